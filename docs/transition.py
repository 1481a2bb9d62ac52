# Draws docs/transition.svg: the 3-D model of an off-centre transition and its development. The development
# is read from fyr-razv's CSV of the same input:
#   fyr-razv --offset-x 80 --offset-y -40 --csv dev.csv && python3 docs/transition.py dev.csv docs/transition.svg
import math, csv, sys

L2, L1, H, Dn, ex, ey, N = 400.0, 300.0, 290.0, 199.5, 80.0, -40.0, 16
r = Dn / 2

pts, lines = {}, []
with open(sys.argv[1]) as f:
    section = None
    for row in csv.reader(f):
        if row[0] in ('point', 'line'):
            section = row[0]; continue
        if section == 'point':
            pts[row[0]] = (float(row[1]), float(row[2]))
        else:
            lines.append(row[0].split('-'))

out = []
W, Hc = 760, 900
def add(s): out.append(s)
def f(v): return f"{v:.1f}"

add(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{Hc}" viewBox="0 0 {W} {Hc}" '
    'font-family="Liberation Sans, Arial, sans-serif" font-size="13">')
add('<title>The transition: its 3-D model on the neutral layer and its development</title>')
add('<rect width="100%" height="100%" fill="white"/>')
add('<defs><marker id="arrow" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="7" markerHeight="7" '
    'orient="auto-start-reverse"><path d="M0,0 L10,5 L0,10 z" fill="#444"/></marker></defs>')

# ---- the 3-D model, cabinet oblique: y recedes up and to the right
s3, ox, oy = 1.0, 335, 390
ca, sa, k = math.cos(math.radians(40)), math.sin(math.radians(40)), 0.75
def P(x, y, z):
    return (ox + s3 * (x + k * y * ca), oy - s3 * (z + k * y * sa))
def poly(points, **attrs):
    a = ' '.join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    d = ' '.join(f'{f(x)},{f(y)}' for x, y in points)
    add(f'<polyline points="{d}" {a}/>')
def line(p, q, **attrs):
    poly([p, q], **attrs)
def text(p, s, dx=0, dy=0, **attrs):
    a = ' '.join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    add(f'<text x="{f(p[0] + dx)}" y="{f(p[1] + dy)}" {a}>{s}</text>')
def dot(p, rad=2.6, fill='#222'):
    add(f'<circle cx="{f(p[0])}" cy="{f(p[1])}" r="{rad}" fill="{fill}"/>')

add('<text x="20" y="28" font-size="16" font-weight="bold">The model: rectangle in z = 0, circle of diameter Dn in z = H</text>')

a2, a1 = L2 / 2, L1 / 2
node = {'0': (0, -a1, 0), 'A': (a2, -a1, 0), 'B': (a2, a1, 0), 'C, C1': (0, a1, 0),
        'A1': (-a2, -a1, 0), 'B1': (-a2, a1, 0)}
def div(kk):
    t = 2 * math.pi * kk / N
    return (ex + r * math.sin(t), ey - r * math.cos(t), H)
def divname(kk):
    kk %= N
    if kk == 0: return '1'
    if kk <= N // 2 - 1: return str(kk + 1)
    if kk == N // 2: return '9, 19'
    return '1' + str(N - kk + 1)

# every generator of the triangulation, thin: the fans of the four corners and the side triangles
fans = {'A': range(0, 5), 'B': range(4, 9), 'A1': range(-4, 1), 'B1': range(-8, -3)}
for c, ks in fans.items():
    for kk in ks:
        line(P(*node[c]), P(*div(kk)), stroke='#bbb', stroke_width='0.8')
for a, b, kk in (('0', 'A', 0), ('0', 'A1', 0), ('B', 'C, C1', 8), ('B1', 'C, C1', 8)):
    line(P(*node[a]), P(*div(kk)), stroke='#bbb', stroke_width='0.8')

# a side's triangle: A, B and the division point facing that side (5)
add('<polygon points="{}" fill="#f5b041" fill-opacity="0.45" stroke="#d35400" stroke-width="1.4"/>'.format(
    ' '.join(f'{f(x)},{f(y)}' for x, y in (P(*node['A']), P(*node['B']), P(*div(4))))))
# a corner's fan: A to the division points of its quarter, 1 to 5
for kk in range(0, 5):
    line(P(*node['A']), P(*div(kk)), stroke='#1f61b4', stroke_width='1.6')

# the rectangle: the back edges dashed
rect = [node['A1'], node['A'], node['B'], node['B1'], node['A1']]
poly([P(*q) for q in rect[:3]], fill='none', stroke='#222', stroke_width='1.6')
poly([P(*q) for q in (node['B'], node['B1'], node['A1'])], fill='none', stroke='#222',
     stroke_width='1.2', stroke_dasharray='5 3')
# the circle
circ = [P(*div(i / 8)) for i in range(0, 8 * N + 1)]
poly(circ, fill='none', stroke='#222', stroke_width='1.6')
for kk in range(N):
    dot(P(*div(kk)), 2.4)

# the centres, the offsets ex, ey in the rectangle's plane, and H up to the circle's centre
O, F, Oc = P(0, 0, 0), P(ex, ey, 0), P(ex, ey, H)
dot(O, 2); text(O, 'O', -16, 4, fill='#444')
Ox = P(ex, 0, 0)
line(O, Ox, stroke='#c0392b', stroke_width='1.4', marker_end='url(#arrow)')
line(Ox, F, stroke='#c0392b', stroke_width='1.4', marker_end='url(#arrow)')
text(O, 'ex', 28, -6, fill='#c0392b', font_style='italic')
text(Ox, 'ey', -40, 22, fill='#c0392b', font_style='italic')
line(F, Oc, stroke='#444', stroke_width='1', stroke_dasharray='3 3')
text(P(ex, ey, H * 0.55), 'H', 5, 0, font_style='italic', fill='#444')
dot(Oc, 2)
line(P(ex - r, ey, H), P(ex + r, ey, H), stroke='#444', stroke_width='0.8', stroke_dasharray='2 2')
text(P(ex - r * 0.45, ey, H), 'Dn', 0, -4, font_style='italic', fill='#444')
# axes at the rectangle's centre
for (dx, dy, dz, name) in ((0, 110, 0, 'y'), (-110, 0, 0, '')):
    if name:
        line(O, P(dx, dy, dz), stroke='#444', stroke_width='1', marker_end='url(#arrow)')
        text(P(dx, dy, dz), name, 4, 4, font_style='italic', fill='#444')
line(Ox, P(130, 0, 0), stroke='#444', stroke_width='1', marker_end='url(#arrow)')
text(P(130, 0, 0), 'x', 4, 4, font_style='italic', fill='#444')

# names of the rectangle's points
offsets = {'0': (-4, 18), 'A': (6, 16), 'B': (8, 4), 'C, C1': (-16, -8), 'A1': (-22, 16), 'B1': (-24, -4)}
for name, q in node.items():
    dot(P(*q), 3)
    text(P(*q), name, *offsets[name], font_weight='bold')
# names of the division points, outward from the circle's centre
for kk in range(N):
    x, y, z = div(kk)
    p = P(x, y, z)
    c = P(ex, ey, H)
    dx, dy = p[0] - c[0], p[1] - c[1]
    n = math.hypot(dx, dy)
    lab = divname(kk)
    tx, ty = p[0] + dx / n * 16 - 3.5 * len(lab), p[1] + dy / n * 13 + 4
    add(f'<text x="{f(tx)}" y="{f(ty)}" font-size="12">{lab}</text>')
# sides and diameter
text(P(0, -a1, 0), 'L2', 60, 18, font_style='italic')
text(P(a2, 0, 0), 'L1', 10, 18, font_style='italic')

# legend
ly = 500
add(f'<line x1="30" y1="{ly}" x2="60" y2="{ly}" stroke="#1f61b4" stroke-width="1.6"/>')
add(f'<text x="68" y="{ly + 4}">the fan of corner A: to the division points 1 … 5 of its quarter</text>')
add(f'<rect x="30" y="{ly + 12}" width="30" height="12" fill="#f5b041" fill-opacity="0.45" stroke="#d35400"/>')
add(f'<text x="68" y="{ly + 22}">the triangle of side AB: to point 5, which faces it</text>')

# ---- the development
add(f'<text x="20" y="560" font-size="16" font-weight="bold">The development, seen from outside: point 0 at the origin, x right, y up</text>')
xs = [p[0] for p in pts.values()]; ys = [p[1] for p in pts.values()]
sd = (W - 120) / (max(xs) - min(xs))
dx0 = 60 - sd * min(xs); dy0 = 858
def D(name):
    x, y = pts[name]
    return (dx0 + sd * x, dy0 - sd * y)
# fans dashed, fan of A and triangle A, B, 5 highlighted
add('<polygon points="{}" fill="#f5b041" fill-opacity="0.45" stroke="#d35400" stroke-width="1.4"/>'.format(
    ' '.join(f'{f(x)},{f(y)}' for x, y in (D('A'), D('B'), D('5')))))
for a, b in lines:
    hi = a == 'A'
    line(D(a), D(b), stroke='#1f61b4' if hi else '#888', stroke_width='1.4' if hi else '0.9',
         stroke_dasharray='' if hi else '5 3')
for a, b in (('0', '1'),):
    line(D(a), D(b), stroke='#888', stroke_width='0.9', stroke_dasharray='5 3')
# the contour: curved 1 … 9, straight 9, C, B, A, 0, A1, B1, C1, 19, curved 19 … 12, 1
def smooth(names):
    P_ = [D(n) for n in names]
    d = f'M{f(P_[0][0])},{f(P_[0][1])}'
    for i in range(len(P_) - 1):
        p0 = P_[i - 1] if i > 0 else P_[i]
        p1, p2 = P_[i], P_[i + 1]
        p3 = P_[i + 2] if i + 2 < len(P_) else P_[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f' C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}'
    return d
right = [str(i) for i in range(1, 10)]
left = ['19', '18', '17', '16', '15', '14', '13', '12', '1']
add(f'<path d="{smooth(right)}" fill="none" stroke="#222" stroke-width="1.6"/>')
add(f'<path d="{smooth(left)}" fill="none" stroke="#222" stroke-width="1.6"/>')
poly([D(n) for n in ('9', 'C', 'B', 'A', '0', 'A1', 'B1', 'C1', '19')], fill='none', stroke='#222',
     stroke_width='1.6')
# names, outward from the pattern's middle
cx = sum(D(n)[0] for n in pts) / len(pts); cy = sum(D(n)[1] for n in pts) / len(pts)
for n in pts:
    p = D(n)
    dot(p, 2.2)
    vx, vy = p[0] - cx, p[1] - cy
    m = math.hypot(vx, vy) or 1
    inward = n.isdigit()  # arc points: name inside, below the curved edge
    s = -1 if inward else 1
    tx = p[0] + s * vx / m * 13 - 3.6 * len(n)
    ty = p[1] + s * vy / m * 13 + 4
    if n == '0':
        tx, ty = p[0] - 14, p[1] + 16
    if n == '1':
        tx, ty = p[0] + 2, p[1] + 17
    bold = ' font-weight="bold"' if not n.isdigit() or n == '0' else ''
    add(f'<text x="{f(tx)}" y="{f(ty)}" font-size="12"{bold}>{n}</text>')
# the origin's axes
o = D('0')
add(f'<line x1="{f(o[0])}" y1="{f(o[1])}" x2="{f(o[0] + 60)}" y2="{f(o[1])}" stroke="#444" marker-end="url(#arrow)"/>')
add(f'<line x1="{f(o[0])}" y1="{f(o[1])}" x2="{f(o[0])}" y2="{f(o[1] - 60)}" stroke="#444" marker-end="url(#arrow)"/>')
add(f'<text x="{f(o[0] + 64)}" y="{f(o[1] + 4)}" font-style="italic" fill="#444">x</text>')
add(f'<text x="{f(o[0] - 4)}" y="{f(o[1] - 64)}" font-style="italic" fill="#444">y</text>')
add(f'<text x="20" y="{Hc - 10}" font-size="11" fill="#555">Dv 200, H 290, L1 300, L2 400, S 0.5 mm; '
    f'the round end set off by ex = 80, ey = −40 mm; 16 divisions; seam in the middle of L2; one piece.</text>')
add('</svg>')
open(sys.argv[2], 'w').write('\n'.join(out) + '\n')
