#!/usr/bin/python3
"""Reference values of the general construction for tst_general, worked out from the 3-D model alone.

Run as `/usr/bin/python3 tests/calc/general_reference.py` (standard library only); it prints the points
that tst_general pins to 0.01 mm. With `--exact` it prints the points of the exact development (each
corner's fan laid as its developed cone, found as the limit of ever thinner triangles), with `--bends`
each bend line's true length and bend angle, with `--quarters` the pattern in four pieces as JSON
(see `quarters`). It shares no code and no method with calc/general.cpp:

- 60-digit decimal arithmetic instead of the extended type;
- which rectangle point each triangle takes comes from the convex hull of rectangle and circle: a side
  meets the circle point its outward normal points to, a chord of the circle the corner that lies
  farthest in the chord's outward direction;
- each triangle is unfolded by projecting its new 3-D vertex onto the line it shares with the one laid
  before (the distance along that line and the distance from it), not by intersecting circles.

The neutral diameter is taken as Dv - S, which is the neutral-layer rule for sheet thin against its
bend (relative radius (Dv/2 - S)/S above 10), or given as calc::DiamNeitr computes it where the case is
about the laying alone.
"""

from decimal import Decimal as D, getcontext

getcontext().prec = 60


def compute_pi():
    getcontext().prec += 10
    a, b, t, p = D(1), D(1) / D(2).sqrt(), D(1) / 4, D(1)
    for _ in range(12):
        an = (a + b) / 2
        b = (a * b).sqrt()
        t -= p * (a - an) ** 2
        a, p = an, p * 2
    getcontext().prec -= 10
    return (a + b) ** 2 / (4 * t)


PI = compute_pi()


def sin(x):
    x = x % (2 * PI)
    total, term, n = D(0), x, 1
    while abs(term) > D(10) ** -70:
        total += term
        term = -term * x * x / ((n + 1) * (n + 2))
        n += 2
    return total


def cos(x):
    return sin(x + PI / 2)


def sub(a, b):
    return tuple(p - q for p, q in zip(a, b))


def dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def norm(a):
    return dot(a, a).sqrt()


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def develop(S, Dv, H, L1, L2, N, ex, ey, seam, Dn=None, digits=4, fan_parts=1, quarters=False):
    S, Dv, H, L1, L2, ex, ey = (D(repr(v)) for v in (S, Dv, H, L1, L2, ex, ey))
    if Dn is None:
        assert (Dv / 2 - S) / S > 10
        Dn = Dv - S
    else:
        Dn = D(repr(Dn))
    bend = D("1.421") * S
    l2 = L2 - 2 * bend + PI * bend / 2
    l1 = L1 - 2 * bend + PI * bend / 2
    x, y = l2 / 2, l1 / 2
    # The rectangle counter-clockwise seen from above, the middles of the sides between the corners.
    o = D(0)
    ring = [("BR", (x, -y, o)), ("Mr", (x, o, o)), ("TR", (x, y, o)), ("Mt", (o, y, o)),
            ("TL", (-x, y, o)), ("Ml", (-x, o, o)), ("BL", (-x, -y, o)), ("Mb", (o, -y, o))]
    zero, end, start_angle = {"L2": ("Mb", "Mt", D(0)), "L1": ("Ml", "Mr", -PI / 2),
                              "corner": ("BL", "TR", -PI / 4)}[seam]
    # A side's middle is a point of the ring where the pattern is cut: at 0, at the seam and, in
    # quarters with the seam in the middle of a side, in the middle of every side.
    keep_middles = quarters and seam != "corner"
    ring = [(n, p) for n, p in ring if not n.startswith("M") or n in (zero, end) or keep_middles]
    names = [n for n, _ in ring]
    where = dict(ring)

    def angle(k):  # the angle of division point k, from -y toward +x
        return start_angle + 2 * PI * k / N

    def circle(k):
        a = angle(k)
        return (ex + Dn / 2 * sin(a), ey - Dn / 2 * cos(a), H)

    def chord_corner(k, step):  # the corner farthest out in the outward direction of chord k, k + step
        a = (angle(k) + angle(k + step)) / 2
        out = (sin(a), -cos(a), D(0))
        corners = [n for n in names if not n.startswith("M")]
        return max(corners, key=lambda n: dot(where[n], out))

    def facing(a_name, b_name):  # whether the side a-b meets division point k: its outward normal there
        a, b = where[a_name], where[b_name]
        d = sub(b, a)
        return (d[1], -d[0], D(0))  # outward for a counter-clockwise ring

    def half(step):
        # Generators as (rectangle point, division index), from point 0 to the seam.
        i = names.index(zero)
        node, k = zero, 0
        chain = [(node, k)]
        while not (node == end and k == step * N // 2):
            nxt_i = (i + step) % len(names)
            if not node.startswith("M") and chord_corner(k, step) == node and abs(k) < N // 2:
                k += step
            else:
                out = facing(node, names[nxt_i]) if step > 0 else facing(names[nxt_i], node)
                # The next rectangle point takes over once the current division point faces the side.
                a = angle(k)
                direction = (sin(a), -cos(a), D(0))
                assert abs(cross(out, direction)[2]) < D(10) ** -40 or node.startswith("M"), (node, k)
                i, node = nxt_i, names[nxt_i]
            chain.append((node, k))
        return chain

    def lay(chain, step, shared):
        flat_node, flat_div, area = {}, {}, D(0)
        flat_node[zero] = (D(0), D(0))
        first = 0
        if zero.startswith("M"):
            corner = chain[1][0]
            flat_node[corner] = (step * norm(sub(where[corner], where[zero])), D(0))
            if shared is None:
                shared = unfold(where[zero], where[corner], flat_node[zero], flat_node[corner],
                                circle(0), step > 0)
            flat_div[0] = shared
            area += norm(cross(sub(where[corner], where[zero]), sub(circle(0), where[zero]))) / 2
            first = 1
        else:
            flat_div[0] = (D(0), norm(sub(circle(0), where[zero])))
        for (n0, k0), (n1, k1) in zip(chain[first:], chain[first + 1:]):
            if n1 == n0:
                # A corner's fan: the triangle to the next division point, or `parts` thinner ones
                # through points of the circle between them, which tend to the developed cone.
                here, at = flat_div[k0], D(k0)
                for i in range(1, parts + 1):
                    to = D(k0) + D(k1 - k0) * i / parts
                    here = unfold(where[n0], circle(at), flat_node[n0], here, circle(to), step < 0)
                    at = to
                flat_div[k1] = here
            else:
                new = where[n1]
                flat_node[n1] = unfold(where[n0], circle(k0), flat_node[n0], flat_div[k0], new, step < 0)
            new = circle(k1) if n1 == n0 else where[n1]
            area += norm(cross(sub(circle(k0), where[n0]), sub(new, where[n0]))) / 2
        return flat_node, flat_div, area

    parts = fan_parts
    right, left = half(+1), half(-1)
    r_nodes, r_div, r_area = lay(right, +1, None)
    l_nodes, l_div, l_area = lay(left, -1, r_div[0])
    return right, left, r_nodes, r_div, l_nodes, l_div, r_area + l_area, N, where, circle


def unfold(p3, q3, p2, q2, new3, on_the_left):
    """The flat place of new3 beside the laid line p-q: as far along it and as far from it as in 3-D."""
    e = sub(q3, p3)
    u = tuple(c / norm(e) for c in e)
    v = sub(new3, p3)
    along = dot(v, u)
    across = norm(sub(v, tuple(along * c for c in u)))
    d2 = sub(q2, p2)
    length = (d2[0] ** 2 + d2[1] ** 2).sqrt()
    ux, uy = d2[0] / length, d2[1] / length
    nx, ny = (-uy, ux) if on_the_left else (uy, -ux)
    return (p2[0] + along * ux + across * nx, p2[1] + along * uy + across * ny)


def names_of(result):
    """The names of each half's rectangle points and division points, as the pattern gives them."""
    right, left, r_nodes, r_div, l_nodes, l_div, area, N = result[:8]
    width = len(str(N // 2 + 1))
    halves = []
    for chain, suffix in ((right, ""), (left, "1")):
        order = []
        for n, _ in chain:
            if n not in order:
                order.append(n)
        node_names, letters = {}, iter("AB")
        for i, n in enumerate(order):
            if i == 0:
                node_names[n] = "0"
            elif i == len(order) - 1:
                node_names[n] = "C" + suffix
            else:
                node_names[n] = ("M" if n.startswith("M") else next(letters)) + suffix
        def division_name(k, suffix=suffix):
            j = abs(k) + 1
            return str(j) if not suffix or j == 1 else "1" + str(j).zfill(width)
        halves.append((node_names, division_name))
    return halves


def named(result):
    right, left, r_nodes, r_div, l_nodes, l_div, area, N = result[:8]
    points = {}
    for (node_names, division_name), nodes, divs in zip(names_of(result), (r_nodes, l_nodes), (r_div, l_div)):
        for n, p in nodes.items():
            points[node_names[n]] = p
        for k, p in divs.items():
            points[division_name(k)] = p
    return points, area


def exact(case, m=16):
    """The exact development: each corner's fan laid as the developed cone, the limit of laying it in
    m, 2m, 4m and 8m thin triangles a division, by Richardson extrapolation (the error runs in even
    powers of 1/m), point by point."""
    runs = [named(develop(**case, fan_parts=m * 2 ** i))[0] for i in range(4)]
    points = {}
    for name in runs[0]:
        table = [run[name] for run in runs]
        for power in (2, 4, 6):
            f = D(2) ** power
            table = [tuple((f * q - p) / (f - 1) for p, q in zip(coarse, fine))
                     for coarse, fine in zip(table, table[1:])]
        points[name] = table[0]
    return points


def bend_angles(result):
    """Each generator line of the pattern with its true length and its bend angle in degrees: the angle
    between the normals of the two triangles of the 3-D model that meet along it (180° less the angle
    between their half-planes). The line at point 0 lies between the first triangles of the two halves;
    the line at the seam has one triangle only and is a cut edge, not a bend line."""
    right, left = result[0], result[1]
    where, circle = result[8], result[9]

    def ends(g):
        n, k = g
        return where[n], circle(k)

    def third(g, h):  # the vertex of the triangle of neighbours g, h that is not on g
        return where[h[0]] if h[0] != g[0] else circle(h[1])

    def bend(g, before, after):
        p, q = ends(g)
        e = sub(q, p)
        u = tuple(c / norm(e) for c in e)

        def across(x):
            v = sub(x, p)
            along = dot(v, u)
            return tuple(a - along * c for a, c in zip(v, u))
        a, b = across(before), across(after)
        cos_between = dot(a, b) / (norm(a) * norm(b))
        sin_between = norm(cross(a, b)) / (norm(a) * norm(b))
        return 180 - angle_of(sin_between, cos_between) * 180 / PI

    lines = []
    for (node_names, division_name), chain, other in zip(names_of(result), (right, left), (left, right)):
        for i, g in enumerate(chain[:-1]):
            if i == 0 and chain is left:
                continue  # the line at 0 is listed once, with the right half
            before = third(g, chain[i - 1]) if i > 0 else third(g, other[1])
            after = third(g, chain[i + 1])
            p, q = ends(g)
            lines.append((node_names[g[0]], division_name(g[1]), norm(sub(q, p)), bend(g, before, after)))
    return lines


def angle_of(s, c):
    """The angle in [0, π] of the given sine (not negative) and cosine."""
    if c > abs(s):
        return atan(s / c)
    if -c > abs(s):
        return PI - atan(s / -c)
    return PI / 2 - atan(c / s)


def atan(x):
    """The arctangent of x: the argument halved until small, then the series."""
    if x < 0:
        return -atan(-x)
    halvings = 0
    while x > D("0.01"):
        x = x / (1 + (1 + x * x).sqrt())
        halvings += 1
    total, term, n = D(0), x, 1
    while abs(term) > D(10) ** -70:
        total += term / n
        term = -term * x * x
        n += 2
    return total * 2 ** halvings


def quarters(case, exact_development=False):
    """The pattern in four pieces: each half cut at its division N/4 + 1 along the line from the point
    of the rectangle facing it (a side's middle, or the corner with the corner seam), the pieces in the
    order right 0 to the cut, right cut to seam, then the left ones alike, each moved along x so that it
    lies 20 mm right of the extent of its named points before it. For each piece: its points, every
    line of the triangulation it holds (generator lines, sides, chords) with its 3-D length, its split
    line, the area of its 3-D triangles; and the area of the whole pattern laid in one piece."""
    case = dict(case, quarters=True)
    result = develop(**case)
    right, left, where, circle, N = result[0], result[1], result[8], result[9], case["N"]
    laid = exact(case) if exact_development else named(result)[0]

    def triangle(a, b, c):
        return norm(cross(sub(b, a), sub(c, a))) / 2

    pieces = []
    for (node_names, division_name), chain in zip(names_of(result), (right, left)):
        cut = [i for i, (n, k) in enumerate(chain) if abs(k) == N // 4]
        split = cut[len(cut) // 2]
        for span in (chain[:split + 1], chain[split:]):
            lines = {}
            area = D(0)

            def line(a, b, length):
                lines["-".join(sorted((a, b)))] = length
            for n, k in span:
                line(node_names[n], division_name(k), norm(sub(circle(k), where[n])))
            for (n0, k0), (n1, k1) in zip(span, span[1:]):
                if n0 == n1:
                    line(division_name(k0), division_name(k1), norm(sub(circle(k1), circle(k0))))
                    area += triangle(where[n0], circle(k0), circle(k1))
                else:
                    line(node_names[n0], node_names[n1], norm(sub(where[n1], where[n0])))
                    area += triangle(where[n0], where[n1], circle(k0))
            names = {node_names[n] for n, _ in span} | {division_name(k) for _, k in span}
            n, k = chain[split]
            pieces.append({"points": {name: laid[name] for name in names}, "lines": lines, "area": area,
                           "split": "-".join(sorted((node_names[n], division_name(k))))})
    right_edge = None
    for piece in pieces:
        xs = [p[0] for p in piece["points"].values()]
        by = D(0) if right_edge is None else right_edge + 20 - min(xs)
        piece["points"] = {name: (x + by, y) for name, (x, y) in piece["points"].items()}
        right_edge = max(xs) + by
    whole = develop(**dict(case, quarters=False))[6]
    return pieces, whole


QUARTERS = {
    "centred, seam in the middle of L2, N = 16":
        dict(S=1, Dv=1000, H=800, L1=1200, L2=1600, N=16, ex=0, ey=0, seam="L2"),
    "off-centre, seam in the middle of L2, N = 16":
        dict(S=1, Dv=200, H=290, L1=300, L2=400, N=16, ex=60, ey=-30, seam="L2"),
    "off-centre, seam in the middle of L1, N = 12":
        dict(S=0.8, Dv=250, H=200, L1=320, L2=500, N=12, ex=100, ey=20, seam="L1"),
    "off-centre, seam at a corner, N = 24":
        dict(S=1.5, Dv=300, H=350, L1=420, L2=600, N=24, ex=-80, ey=40, seam="corner"),
}


def quarters_json():
    """Every case of QUARTERS, laid by triangulation and exactly, as JSON for tst_general_quarters."""
    import json
    out = []
    for title, case in QUARTERS.items():
        for exact_development in (False, True):
            pieces, whole = quarters(case, exact_development)
            out.append({
                "title": title + (", exact" if exact_development else ""),
                "input": dict(case, exact=exact_development),
                "pieces": [{"points": {n: [float(x), float(y)] for n, (x, y) in p["points"].items()},
                            "lines": {n: float(v) for n, v in p["lines"].items()},
                            "area": float(p["area"]), "split": p["split"]} for p in pieces],
                "wholeArea": float(whole)})
    return json.dumps(out, indent=1)


CASES = {
    "off-centre, seam in the middle of L2, N = 16, one piece":
        dict(S=1, Dv=200, H=290, L1=300, L2=400, N=16, ex=60, ey=-30, seam="L2"),
    "off-centre, seam in the middle of L1, N = 12, one piece":
        dict(S=0.8, Dv=250, H=200, L1=320, L2=500, N=12, ex=100, ey=20, seam="L1"),
    "off-centre, seam at a corner, N = 24, halves laid as one":
        dict(S=1.5, Dv=300, H=350, L1=420, L2=600, N=24, ex=-80, ey=40, seam="corner"),
    # The window's case with a round end 1/4800 of L2 on a piece 3.9·L2 tall: here the window's closed
    # formula lands 5.5e-5 mm (1.4e-9 of the size) off the development.
    "tiny round end, tall and wide, the window's case":
        dict(S=0.46388404693775054, Dv=2.5406934726610069, H=38255.628987650853, L1=4.5718413917697953,
             L2=9745.3813008468223, N=16, ex=0, ey=0, seam="L2", Dn=2.0276725973821179, digits=7),
}

# The large transition of the shops' example: Ø1000 on 1200 × 1600, 800 high, sheet 1.
LARGE = dict(S=1, Dv=1000, H=800, L1=1200, L2=1600, N=16, ex=0, ey=0, seam="L2")


def print_points(points, digits):
    for name in sorted(points, key=lambda n: (not n[0].isalpha(), len(n), n)):
        x, y = points[name]
        print(f"    {name:>4} {x:16.{digits}f} {y:16.{digits}f}")


if __name__ == "__main__":
    import sys
    cases = dict(CASES, **{"the large transition": LARGE})
    if "--quarters" in sys.argv:
        print(quarters_json())
    elif "--exact" in sys.argv:
        # The exact development, the fans laid as developed cones.
        for title, case in cases.items():
            print(title)
            print_points(exact(case), case.get("digits", 4) + 4)
    elif "--bends" in sys.argv:
        # Each bend line: its ends, its true length and its bend angle in degrees.
        for title, case in cases.items():
            print(title)
            for a, b, length, angle in bend_angles(develop(**case)):
                print(f"    {a:>3}-{b:<4} {length:16.6f} {angle:14.9f}")
    else:
        for title, case in CASES.items():
            points, area = named(develop(**case))
            print(title)
            print_points(points, case.get("digits", 4))
            print(f"    area {area:.2f}")
