#!/usr/bin/python3
"""Reference values of the exact development of an oblique cone for calc_cone_test.

Run as `/usr/bin/python3 tests/calc/cone_reference.py` (standard library only). It shares no method with
calc/cone.cpp, which integrates the developed angle: here the cone is triangulated into m thin triangles
(apex, two neighbouring circle points), their angles at the apex are summed, and the sum's limit for m
to infinity is found by Richardson extrapolation over m, 2m, 4m, 8m (the error runs in even powers of
1/m), all in 60-digit decimal arithmetic.
"""

from decimal import Decimal as D

# The 60-digit constants and functions of the construction's reference, beside this file.
from general_reference import PI, atan, cos, sin


def angle_between(u, v):
    """The angle between two vectors, from the length of their cross product and their dot product."""
    cx = u[1] * v[2] - u[2] * v[1]
    cy = u[2] * v[0] - u[0] * v[2]
    cz = u[0] * v[1] - u[1] * v[0]
    c = (cx * cx + cy * cy + cz * cz).sqrt()
    d = u[0] * v[0] + u[1] * v[1] + u[2] * v[2]
    if d > 0:
        return atan(c / d)
    if d < 0:
        return PI - atan(c / -d)
    return PI / 2


def ruling(cone, a):
    dx, dy, dz, r = cone
    return (r * sin(a) - dx, -r * cos(a) - dy, -dz)


def length(v):
    return (v[0] ** 2 + v[1] ** 2 + v[2] ** 2).sqrt()


def fan_angle(cone, a0, a1, m):
    total, previous = D(0), ruling(cone, a0)
    for i in range(1, m + 1):
        current = ruling(cone, a0 + (a1 - a0) * i / m)
        total += angle_between(previous, current)
        previous = current
    return total


def developed_angle(cone, a0, a1, m=256):
    cone = tuple(D(repr(v)) for v in cone)
    a0, a1 = D(repr(a0)), D(repr(a1))
    # Richardson over m, 2m, 4m, 8m: remove the 1/m², 1/m⁴ and 1/m⁶ terms in turn.
    table = [fan_angle(cone, a0, a1, m * 2 ** i) for i in range(4)]
    for power in (2, 4, 6):
        f = D(2) ** power
        table = [(f * fine - coarse) / (f - 1) for coarse, fine in zip(table, table[1:])]
    sign = 1 if a1 >= a0 else -1
    return sign * table[0]


# (name, (apex less centre: dx, dy, dz; radius), from, to): the angles are those of division points.
def cases():
    pi = float(PI)
    return [
        # A corner of the large transition (Ø1000 less S 1 on the neutral layer, 1200 × 1600, H 800),
        # its quarter of 16 divisions (four of them).
        ("large transition, a corner's quarter", (800, -600, -800, 499.75), pi / 2, pi),
        ("large transition, one division", (800, -600, -800, 499.75), pi / 2, pi / 2 + pi / 8),
        # Off-centre: the circle shifted 80 along L2 and −40 along L1, as the command tests' pattern.
        ("off-centre, a far corner", (-280, 190, -290, 99.5), -pi / 2, 0.0),
        # A low piece: the cone nearly flat, its angle far above the rulings' angle in space.
        ("low and wide", (600, 400, -40, 150), 0.0, pi / 2),
        # Tall and narrow: nearly a cylinder's strip, the angle small.
        ("tall and narrow", (60, 60, -3000, 50), pi / 4, 3 * pi / 4),
        # Walked backwards: the same fan, the angle negative.
        ("walked clockwise", (800, -600, -800, 499.75), pi, pi / 2),
    ]


if __name__ == "__main__":
    for name, cone, a0, a1 in cases():
        dx, dy, dz, r = (D(repr(v)) for v in cone)
        start = ruling((dx, dy, dz, r), D(repr(a0)))
        print(f"{name}: from {a0!r} to {a1!r}")
        print(f"    ruling at from {length(start):.25f}")
        print(f"    developed angle {developed_angle(cone, a0, a1):.25f}")
