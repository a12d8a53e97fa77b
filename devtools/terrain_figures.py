#!/usr/bin/env python3
"""Writes the terrain pages' figures: resources/images/<form>/<list>/<n>.svg.

Each figure is a slope section drawn to one geometry, with every quantity the
page asks for labelled by the page's own symbol.  Run it again after a change:
  python3 devtools/terrain_figures.py
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")
W, H = 480, 360
FONT = "IPAGothic, IPAPGothic, sans-serif"
INK = "#202020"
DIM = "#1a4f9c"
SLIP = "#c0392b"


class Svg:
    def __init__(self):
        self.parts = []

    def add(self, s):
        self.parts.append(s)

    def line(self, x1, y1, x2, y2, stroke=INK, width=1.5, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
                 f'stroke-width="{width}"{d}/>')

    def poly(self, pts, fill="none", stroke=INK, width=1.5, closed=True):
        p = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        tag = "polygon" if closed else "polyline"
        self.add(f'<{tag} points="{p}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>')

    def path(self, d, fill="none", stroke=INK, width=1.5, dash=None):
        ds = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"{ds}/>')

    def text(self, x, y, s, size=15, color=INK, anchor="middle", weight="normal"):
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" fill="{color}" '
                 f'text-anchor="{anchor}" font-weight="{weight}">{s}</text>')

    def symbol(self, x, y, main, index="", color=DIM, size=16):
        """A symbol with a lowered index, centred on x."""
        if not index:
            self.text(x, y, main, size, color)
            return
        w = size * 0.6 * len(main)
        self.text(x - 3, y, main, size, color)
        self.text(x - 3 + w * 0.55 + 4, y + size * 0.3, index, size * 0.7, color)

    def arrow_head(self, x, y, angle, color=DIM, size=7):
        a1, a2 = angle + math.radians(155), angle - math.radians(155)
        self.poly([(x, y), (x + size * math.cos(a1), y + size * math.sin(a1)),
                   (x + size * math.cos(a2), y + size * math.sin(a2))], fill=color, stroke=color, width=1)

    def dimension(self, x1, y1, x2, y2, color=DIM):
        """A dimension line with arrow heads at both ends."""
        self.line(x1, y1, x2, y2, color, 1.1)
        a = math.atan2(y2 - y1, x2 - x1)
        self.arrow_head(x2, y2, a, color)
        self.arrow_head(x1, y1, a + math.pi, color)

    def arc(self, cx, cy, r, a_from, a_to, color=DIM):
        """An angle arc from a_from to a_to (degrees, counter-clockwise on paper)."""
        x1, y1 = cx + r * math.cos(math.radians(a_from)), cy - r * math.sin(math.radians(a_from))
        x2, y2 = cx + r * math.cos(math.radians(a_to)), cy - r * math.sin(math.radians(a_to))
        self.path(f"M {x1:.1f} {y1:.1f} A {r} {r} 0 0 0 {x2:.1f} {y2:.1f}", stroke=color, width=1.1)

    def write(self, form, lst, n):
        folder = os.path.join(ROOT, form, lst)
        os.makedirs(folder, exist_ok=True)
        body = "\n  ".join(self.parts)
        with open(os.path.join(folder, f"{n}.svg"), "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
                    f'viewBox="0 0 {W} {H}">\n  <rect width="{W}" height="{H}" fill="#ffffff"/>\n  {body}\n</svg>\n')


# The slope: toe, crest, and the ground beyond them.
TOE = (120.0, 300.0)
CREST = (240.0, 90.0)
THETA = math.degrees(math.atan2(TOE[1] - CREST[1], CREST[0] - TOE[0]))


def along(t):
    """The point a fraction t up the face from the toe."""
    return TOE[0] + (CREST[0] - TOE[0]) * t, TOE[1] + (CREST[1] - TOE[1]) * t


def normal_out():
    """Unit normal of the face pointing out of the ground (up-left)."""
    dx, dy = CREST[0] - TOE[0], CREST[1] - TOE[1]
    length = math.hypot(dx, dy)
    return dy / length, -dx / length


def ground(s, hatch_to=None):
    """Ground line, the mass under it lightly shaded."""
    s.poly([(20, TOE[1]), TOE, CREST, (W - 20, CREST[1]), (W - 20, H - 20), (20, H - 20)],
           fill="#efe6d4", stroke="none")
    s.poly([(20, TOE[1]), TOE, CREST, (W - 20, CREST[1])], stroke=INK, width=2, closed=False)


def frame_on_face(s, catalogue=False, shoulder=None):
    """The lattice frame on the face: a thick band with the cross members, or
    precast blocks for the catalogue methods; shoulder 'A' ends at the crest,
    'B' wraps over it."""
    nx, ny = normal_out()
    t_end = 0.93 if shoulder == "A" else 1.0
    p0, p1 = along(0.02), along(t_end)
    if catalogue:
        for i in range(7):
            a, b = along(0.04 + i * 0.135), along(0.04 + i * 0.135 + 0.1)
            s.poly([a, b, (b[0] + nx * 9, b[1] + ny * 9), (a[0] + nx * 9, a[1] + ny * 9)], fill="#9aa3ad",
                   stroke=INK, width=1)
        return
    s.line(p0[0] + nx * 4, p0[1] + ny * 4, p1[0] + nx * 4, p1[1] + ny * 4, "#6d7680", 7)
    for i in range(6):
        q = along(0.08 + i * 0.16)
        if shoulder == "A" and 0.08 + i * 0.16 > t_end:
            continue
        s.poly([(q[0] + nx * 0, q[1] + ny * 0), (q[0] + nx * 12, q[1] + ny * 12)], stroke=INK, width=3,
               closed=False)
    if shoulder == "A":
        # The frame stops short of the shoulder, which is rounded off.
        c = along(0.93)
        s.path(f"M {c[0]:.1f} {c[1]:.1f} Q {CREST[0]:.1f} {CREST[1]:.1f} {CREST[0] + 22:.1f} {CREST[1]:.1f}",
               stroke=INK, width=1.2, dash="4 3")
    elif shoulder == "B":
        # The frame turns over the shoulder onto the crest.
        s.line(CREST[0], CREST[1] - 4, CREST[0] + 38, CREST[1] - 4, "#6d7680", 7)


def shoulder_caption(s, shoulder):
    if shoulder:
        s.text(W - 30, H - 30, f"{shoulder}タイプ", 15, INK, "end", "bold")


def angle_theta(s, r=46):
    s.line(TOE[0], TOE[1], TOE[0] + 110, TOE[1], DIM, 1, "5 3")
    s.arc(TOE[0], TOE[1], r, 0, THETA)
    m = math.radians(THETA / 2)
    s.symbol(TOE[0] + (r + 14) * math.cos(m), TOE[1] - (r + 6) * math.sin(m) + 4, "θ")


def gradient(s, t=0.36):
    """1 : n on the face."""
    a = along(t)
    k = 26
    b = (a[0], a[1] - k)
    c = (a[0] + k * (CREST[0] - TOE[0]) / (TOE[1] - CREST[1]), b[1])
    s.poly([a, b, c], stroke=DIM, width=1, closed=False)
    s.text(a[0] - 5, a[1] - 8, "1", 13, DIM, "end")
    s.text((a[0] + c[0]) / 2, b[1] - 5, "n", 13, DIM)


def height(s, index="", x=52):
    s.line(TOE[0] - 8, TOE[1], x - 8, TOE[1], DIM, 0.8)
    s.line(CREST[0] - 8, CREST[1], x - 8, CREST[1], DIM, 0.8)
    s.dimension(x, TOE[1], x, CREST[1])
    s.symbol(x - 20, (TOE[1] + CREST[1]) / 2 + 5, "H", index)


def face_length(s, t0, t1, index="", offset=34, label_side=16):
    nx, ny = normal_out()
    a, b = along(t0), along(t1)
    for p in (a, b):
        s.line(p[0] + nx * 6, p[1] + ny * 6, p[0] + nx * (offset + 4), p[1] + ny * (offset + 4), DIM, 0.8)
    s.dimension(a[0] + nx * offset, a[1] + ny * offset, b[0] + nx * offset, b[1] + ny * offset)
    m = ((a[0] + b[0]) / 2 + nx * (offset + label_side), (a[1] + b[1]) / 2 + ny * (offset + label_side) + 5)
    s.symbol(m[0], m[1], "L", index)


def surcharge(s, x0, x1):
    y = CREST[1]
    s.line(x0, y - 34, x1, y - 34, SLIP, 1.2)
    for i in range(7):
        x = x0 + (x1 - x0) * i / 6
        s.line(x, y - 34, x, y - 6, SLIP, 1.2)
        s.arrow_head(x, y - 4, math.pi / 2, SLIP, 6)
    s.text((x0 + x1) / 2, y - 42, "q′", 16, SLIP)


def straight(form, lst, n, shoulder, with_q, catalogue=False):
    s = Svg()
    ground(s)
    exit_x = CREST[0] + 105
    alpha = math.degrees(math.atan2(TOE[1] - CREST[1], exit_x - TOE[0]))
    s.poly([TOE, CREST, (exit_x, CREST[1])], fill="#f2c9a0", stroke="none")
    s.line(TOE[0], TOE[1], exit_x, CREST[1], SLIP, 2, "7 4")
    frame_on_face(s, catalogue, shoulder)
    angle_theta(s)
    s.arc(TOE[0], TOE[1], 82, 0, alpha)
    m = math.radians(alpha / 2)
    s.symbol(TOE[0] + 96 * math.cos(m), TOE[1] - 90 * math.sin(m) + 6, "α")
    gradient(s)
    height(s, "1")
    face_length(s, 0.0, 1.0, "1", 58, 16)
    # L2: behind the crest, horizontally.
    y = CREST[1] - (62 if with_q else 22)
    for x in (CREST[0], exit_x):
        s.line(x, CREST[1] - 4, x, y - 4, DIM, 0.8)
    s.dimension(CREST[0], y, exit_x, y)
    s.symbol((CREST[0] + exit_x) / 2, y - 6, "L", "2")
    if with_q:
        surcharge(s, exit_x - 95, W - 40)
    s.text(exit_x + 30, CREST[1] + 120, "すべり面", 13, SLIP)
    shoulder_caption(s, shoulder)
    s.write(form, lst, n)


def circular(form, lst, n, shoulder, catalogue=False):
    s = Svg()
    ground(s)
    t_top, t_bottom = 0.78, 0.22  # the collapse between these points of the face
    a, b = along(t_top), along(t_bottom)
    nx, ny = normal_out()
    chord = math.hypot(a[0] - b[0], a[1] - b[1])
    depth = 22.0
    r = (chord ** 2 / 4 + depth ** 2) / (2 * depth)
    s.path(f"M {a[0]:.1f} {a[1]:.1f} A {r:.1f} {r:.1f} 0 0 1 {b[0]:.1f} {b[1]:.1f} Z", fill="#f2c9a0",
           stroke=SLIP, width=2)
    frame_on_face(s, catalogue, shoulder)
    angle_theta(s)
    gradient(s, 0.13)
    height(s)
    face_length(s, 0.0, 1.0, "", 58, 16)
    face_length(s, t_bottom, t_top, "1", 28, 14)
    face_length(s, t_top, 1.0, "3", 28, 14)
    # L2: the deepest point of the arc, square to the face.
    mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    deep = (mid[0] - nx * depth, mid[1] - ny * depth)
    s.dimension(mid[0], mid[1], deep[0], deep[1])
    s.symbol(deep[0] + 22, deep[1] + 14, "L", "2")
    s.text(deep[0] + 70, deep[1] + 40, "円弧すべり", 13, SLIP)
    shoulder_caption(s, shoulder)
    s.write(form, lst, n)


def slope_only(form, lst, n, shoulder, catalogue=False, bolts=False):
    s = Svg()
    ground(s)
    if bolts:
        nx, ny = normal_out()
        for t in (0.2, 0.45, 0.7):
            p = along(t)
            s.line(p[0], p[1], p[0] - nx * 85 + 20, p[1] - ny * 85 + 12, "#5b6b2f", 2.5)
    frame_on_face(s, catalogue, shoulder)
    angle_theta(s)
    gradient(s)
    height(s)
    face_length(s, 0.0, 1.0, "", 58, 16)
    shoulder_caption(s, shoulder)
    s.write(form, lst, n)


def dim_h(s, x0, x1, y, main, index="", ext_from=None):
    """A horizontal dimension at height y, with extension lines up from ext_from."""
    if ext_from is not None:
        for x in (x0, x1):
            s.line(x, ext_from - 4, x, y - 4, DIM, 0.8)
    s.dimension(x0, y, x1, y)
    s.symbol((x0 + x1) / 2, y - 6, main, index)


def dim_v(s, x, y0, y1, main, index="", label_dx=-20, ext_from=None):
    """A vertical dimension at x, with extension lines across from ext_from."""
    if ext_from is not None:
        for y in (y0, y1):
            s.line(ext_from, y, x + (6 if x > ext_from else -6), y, DIM, 0.8)
    s.dimension(x, y0, x, y1)
    s.symbol(x + label_dx, (y0 + y1) / 2 + 5, main, index)


def angle_at(s, p, direction, main, index="", r=40, base=0):
    """An angle from the horizontal `base` (0 rightwards, 180 leftwards) to
    `direction` (degrees, counter-clockwise on paper) at p."""
    s.line(p[0], p[1], p[0] + (70 if base == 0 else -70), p[1], DIM, 1, "5 3")
    if base == 180 and direction < 0:
        direction += 360
    lo, hi = sorted((base, direction))
    s.arc(p[0], p[1], r, lo, hi)
    m = math.radians((lo + hi) / 2)
    s.symbol(p[0] + (r + 16) * math.cos(m), p[1] - (r + 8) * math.sin(m) + 5, main, index)


def direction(p, q):
    """The paper direction from p to q in degrees, counter-clockwise."""
    return math.degrees(math.atan2(p[1] - q[1], q[0] - p[0]))


def wedge(form, lst, n, shoulder, with_q, catalogue=False, type_a=False):
    s = Svg()
    ground(s)
    b, hd = 92.0, 52.0
    top_end = (CREST[0] + b, CREST[1])
    if type_a:
        p = (top_end[0], CREST[1] + hd)
        s.poly([TOE, CREST, top_end, p], fill="#f2c9a0", stroke="none")
        s.line(TOE[0], TOE[1], p[0], p[1], SLIP, 2, "7 4")
        s.line(p[0], p[1], top_end[0], top_end[1], SLIP, 1.2, "3 3")
        angle_at(s, TOE, direction(TOE, p), "α", r=84)
        hd_x = top_end[0] + 18
        dim_v(s, hd_x, CREST[1], p[1], "H", "d", 22, None)
    else:
        p = (CREST[0], CREST[1] + hd)
        s.poly([TOE, CREST, top_end, p], fill="#f2c9a0", stroke="none")
        s.line(TOE[0], TOE[1], p[0], p[1], SLIP, 2, "7 4")
        s.line(p[0], p[1], top_end[0], top_end[1], SLIP, 2, "7 4")
        angle_at(s, TOE, direction(TOE, p), "α", "1", r=84)
        angle_at(s, top_end, direction(top_end, p), "α", "2", r=36, base=180)
        s.line(CREST[0], CREST[1], p[0], p[1], DIM, 0.8, "2 3")
        dim_v(s, CREST[0] + 14, CREST[1], p[1], "H", "d", 24, None)
    frame_on_face(s, catalogue, shoulder)
    angle_theta(s)
    gradient(s)
    height(s)
    face_length(s, 0.0, 1.0, "", 58, 16)
    y = CREST[1] - (62 if with_q else 22)
    dim_h(s, CREST[0], top_end[0], y, "B", "", CREST[1])
    if with_q:
        surcharge(s, top_end[0] - 70, W - 40)
    s.text(top_end[0] + 40, CREST[1] + 130, "すべり面", 13, SLIP)
    shoulder_caption(s, shoulder)
    s.write(form, lst, n)


def mid_wedge(form, lst, n, shoulder, catalogue=False):
    """The wedge inside the face: a plane at α from the lower end of the
    collapse, a back plane up to its upper end, depth L2 square to the face."""
    s = Svg()
    ground(s)
    t_bottom, t_top = 0.22, 0.74
    lo, hi = along(t_bottom), along(t_top)
    alpha = THETA - 24
    depth = 30.0
    run = depth / math.sin(math.radians(THETA - alpha))
    apex = (lo[0] + run * math.cos(math.radians(alpha)), lo[1] - run * math.sin(math.radians(alpha)))
    s.poly([lo, apex, hi], fill="#f2c9a0", stroke=SLIP, width=2)
    frame_on_face(s, catalogue, shoulder)
    angle_theta(s, 40)
    angle_at(s, lo, alpha, "α", r=54)
    gradient(s, 0.13)
    height(s)
    face_length(s, 0.0, 1.0, "", 58, 16)
    face_length(s, t_bottom, t_top, "1", 28, 14)
    face_length(s, t_top, 1.0, "3", 28, 14)
    nx, ny = normal_out()
    foot = (apex[0] + nx * depth, apex[1] + ny * depth)
    s.line(foot[0], foot[1], apex[0], apex[1], DIM, 1.1)
    s.arrow_head(apex[0], apex[1], math.atan2(apex[1] - foot[1], apex[0] - foot[0]))
    s.arrow_head(foot[0], foot[1], math.atan2(foot[1] - apex[1], foot[0] - apex[0]))
    s.symbol(apex[0] + 24, apex[1] + 4, "L", "2")
    s.text(apex[0] + 70, apex[1] + 40, "くさび崩壊", 13, SLIP)
    if catalogue:
        s.text(W - 30, H - 30, "RTフレーム", 15, INK, "end", "bold")
    shoulder_caption(s, shoulder)
    s.write(form, lst, n)


# The two-stage slope: lower toe, lower crest, upper toe, upper crest.
T_TOE, T_TOP1, T_TOE2, T_TOP2 = (48.0, 322.0), (138.0, 212.0), (206.0, 212.0), (262.0, 102.0)


def face_frame(s, p0, p1, catalogue, shoulder=None):
    """The frame on one face from p0 (toe) to p1 (crest)."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    length = math.hypot(dx, dy)
    nx, ny = dy / length, -dx / length

    def at(t):
        return p0[0] + dx * t, p0[1] + dy * t

    if catalogue:
        for i in range(5):
            a, b = at(0.05 + i * 0.19), at(0.05 + i * 0.19 + 0.14)
            s.poly([a, b, (b[0] + nx * 8, b[1] + ny * 8), (a[0] + nx * 8, a[1] + ny * 8)], fill="#9aa3ad",
                   stroke=INK, width=1)
        return
    t_end = 0.92 if shoulder == "A" else 1.0
    a, b = at(0.03), at(t_end)
    s.line(a[0] + nx * 4, a[1] + ny * 4, b[0] + nx * 4, b[1] + ny * 4, "#6d7680", 6)
    for i in range(4):
        q = at(0.12 + i * 0.24)
        s.line(q[0], q[1], q[0] + nx * 11, q[1] + ny * 11, INK, 3)
    if shoulder == "B":
        s.line(p1[0], p1[1] - 4, p1[0] + 32, p1[1] - 4, "#6d7680", 6)
    elif shoulder == "A":
        c = at(0.92)
        s.path(f"M {c[0]:.1f} {c[1]:.1f} Q {p1[0]:.1f} {p1[1]:.1f} {p1[0] + 18:.1f} {p1[1]:.1f}",
               stroke=INK, width=1.2, dash="4 3")


def two_stage(form, lst, n, shoulder, with_q, catalogue=False, type_a=False):
    s = Svg()
    right = W - 20
    s.poly([(10, T_TOE[1]), T_TOE, T_TOP1, T_TOE2, T_TOP2, (right, T_TOP2[1]), (right, H - 10), (10, H - 10)],
           fill="#efe6d4", stroke="none")
    hd1, hd2, b2 = 40.0, 34.0, 78.0
    p1 = (T_TOE2[0], T_TOE2[1] + hd1)
    if type_a:
        p2 = (T_TOP2[0] + b2, T_TOP2[1] + hd2)
        end = (p2[0], T_TOP2[1])
        block = [T_TOE, T_TOP1, T_TOE2, T_TOP2, end, p2, p1]
    else:
        p2 = (T_TOP2[0], T_TOP2[1] + hd2)
        end = (T_TOP2[0] + b2, T_TOP2[1])
        block = [T_TOE, T_TOP1, T_TOE2, T_TOP2, end, p2, p1]
    s.poly(block, fill="#f2c9a0", stroke="none")
    s.poly([(10, T_TOE[1]), T_TOE, T_TOP1, T_TOE2, T_TOP2, (right, T_TOP2[1])], stroke=INK, width=2, closed=False)
    s.poly([T_TOE, p1, p2, end], stroke=SLIP, width=2, closed=False)
    if type_a:
        s.line(p2[0], p2[1], end[0], end[1], SLIP, 1.2, "3 3")
    face_frame(s, T_TOE, T_TOP1, catalogue)
    face_frame(s, T_TOE2, T_TOP2, catalogue, shoulder)
    # The angles of both faces, and of the slip segments.
    angle_at(s, T_TOE, direction(T_TOE, T_TOP1), "θ", "0", r=34)
    angle_at(s, T_TOE2, direction(T_TOE2, T_TOP2), "θ", "1", r=26)
    angle_at(s, T_TOE, direction(T_TOE, p1), "α", "1", r=70)
    angle_at(s, p1, direction(p1, p2), "α", "2", r=44)
    if not type_a:
        angle_at(s, end, direction(end, p2), "α", "3", r=30, base=180)
    # Heights at the left, widths above, depths beside the slip points.
    dim_v(s, 24, T_TOE[1], T_TOP1[1], "H", "1", 0, None)
    s.line(T_TOP1[0] - 6, T_TOP1[1], 30, T_TOP1[1], DIM, 0.8, "2 3")
    dim_v(s, T_TOE2[0] - 26, T_TOE2[1], T_TOP2[1], "H", "2", -16, None)
    s.line(T_TOP2[0] - 6, T_TOP2[1], T_TOE2[0] - 32, T_TOP2[1], DIM, 0.8, "2 3")
    dim_h(s, T_TOP1[0], T_TOE2[0], T_TOP1[1] - 14, "B", "1")
    y = T_TOP2[1] - (58 if with_q else 18)
    b2_from, b2_to = T_TOP2[0], T_TOP2[0] + b2
    dim_h(s, b2_from, b2_to, y, "B", "2", T_TOP2[1])
    s.line(p1[0], T_TOE2[1], p1[0], p1[1], DIM, 0.8, "2 3")
    dim_v(s, p1[0] - 12, T_TOE2[1], p1[1], "H", "d1", -28, None)
    dim_x = p2[0] + 12
    s.line(p2[0], T_TOP2[1], p2[0], p2[1], DIM, 0.8, "2 3")
    if type_a:
        dim_v(s, dim_x, T_TOP2[1], p2[1], "H", "d2", 24, None)
    else:
        # Below its dimension, clear of α3 at the slip's end above it.
        s.dimension(dim_x, T_TOP2[1], dim_x, p2[1])
        s.symbol(dim_x + 22, p2[1] + 20, "H", "d2")
    # The slope lengths along both faces, outside.
    for a, b, idx in ((T_TOE, T_TOP1, "1"), (T_TOE2, T_TOP2, "2")):
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy)
        nx, ny = dy / length, -dx / length
        off = 26
        s.dimension(a[0] + nx * off, a[1] + ny * off, b[0] + nx * off, b[1] + ny * off)
        s.symbol((a[0] + b[0]) / 2 + nx * (off + 14), (a[1] + b[1]) / 2 + ny * (off + 14) + 5, "L", idx)
    s.text(110, 120, "上位のり面", 13, INK)
    s.text(60, 196, "下位のり面", 13, INK)
    if with_q:
        surcharge_at(s, end[0] - 40, right - 10, T_TOP2[1])
    s.text(end[0] + 56, T_TOP2[1] + 120, "すべり面", 13, SLIP)
    shoulder_caption(s, shoulder)
    s.write(form, lst, n)


def surcharge_at(s, x0, x1, y):
    s.line(x0, y - 34, x1, y - 34, SLIP, 1.2)
    for i in range(6):
        x = x0 + (x1 - x0) * i / 5
        s.line(x, y - 34, x, y - 6, SLIP, 1.2)
        s.arrow_head(x, y - 4, math.pi / 2, SLIP, 6)
    s.text((x0 + x1) / 2, y - 42, "q′", 16, SLIP)


def ground_with(s, beta=0.0):
    """Ground line with the surface behind the crest rising at beta."""
    far = (W - 20, CREST[1] - (W - 20 - CREST[0]) * math.tan(math.radians(beta)))
    s.poly([(20, TOE[1]), TOE, CREST, far, (W - 20, H - 20), (20, H - 20)], fill="#efe6d4", stroke="none")
    s.poly([(20, TOE[1]), TOE, CREST, far], stroke=INK, width=2, closed=False)
    return far


def meet(p, alpha, beta):
    """Where the plane from p at alpha meets the surface from the crest at beta."""
    ta, tb = math.tan(math.radians(alpha)), math.tan(math.radians(beta))
    # p.y - (x - p.x) ta = CREST.y - (x - CREST.x) tb
    x = (p[1] - CREST[1] + p[0] * ta - CREST[0] * tb) / (ta - tb)
    return x, CREST[1] - (x - CREST[0]) * tb


def shoulder_straight(form, lst, n, shoulder, with_q, catalogue=False, deep=False, beta=0.0, depth_box=True,
                      l2=False, whole=False):
    """The shoulder collapse: from a point of the face a plane at α up to the
    ground behind the crest (level, or rising at β); `whole`: the collapse
    takes the whole face, its height is the slope's."""
    s = Svg()
    ground_with(s, beta)
    t0 = 0.0 if whole else 0.5 if deep else 0.62
    lo = along(t0)
    alpha = THETA - (12 if whole else 30 if deep else 20)
    end = meet(lo, alpha, beta)
    s.poly([lo, CREST, end], fill="#f2c9a0", stroke="none")
    s.line(lo[0], lo[1], end[0], end[1], SLIP, 2, "7 4")
    frame_on_face(s, catalogue, shoulder)
    angle_theta(s, 40)
    angle_at(s, lo, alpha, "α", r=50)
    if beta:
        angle_at(s, CREST, beta, "θ", "1", r=60)
    gradient(s, 0.3 if not whole else 0.5)
    if not whole:
        height(s)
        face_length(s, 0.0, 1.0, "", 58, 16)
    face_length(s, t0, 1.0, "1", 28 if not whole else 40, 14)
    # H1 beside the block.
    x = end[0] + 22
    s.line(lo[0] + 6, lo[1], x + 6, lo[1], DIM, 0.8, "2 3")
    if not beta:
        s.line(CREST[0] + 6, CREST[1], x + 6, CREST[1], DIM, 0.8, "2 3")
    s.dimension(x, lo[1], x, CREST[1])
    s.symbol(x + 20, (lo[1] + CREST[1]) / 2 + 5, "H", "1")
    if l2:
        y = CREST[1] - (62 if with_q else 22)
        dim_h(s, CREST[0], end[0], y, "L", "2", CREST[1])
    if depth_box:
        # The depth square to the face: from the crest onto the plane.
        ux, uy = math.cos(math.radians(alpha)), -math.sin(math.radians(alpha))
        k = (CREST[0] - lo[0]) * ux + (CREST[1] - lo[1]) * uy
        foot = (lo[0] + k * ux, lo[1] + k * uy)
        s.line(CREST[0], CREST[1], foot[0], foot[1], DIM, 1.1)
        a = math.atan2(foot[1] - CREST[1], foot[0] - CREST[0])
        s.arrow_head(foot[0], foot[1], a)
        s.arrow_head(CREST[0], CREST[1], a + math.pi)
        color = SLIP if deep else DIM
        s.symbol((CREST[0] + foot[0]) / 2 + 14, (CREST[1] + foot[1]) / 2 + 4, "d", "", color)
        if deep:
            s.text(W - 30, 30, "d ＞ 1.5m", 15, SLIP, "end", "bold")
    if with_q:
        q_y = CREST[1] - (end[0] - CREST[0]) * math.tan(math.radians(beta)) if beta else CREST[1]
        surcharge_at(s, end[0] - 40, min(end[0] + 110, W - 30), q_y)
    shoulder_caption(s, shoulder)
    s.write(form, lst, n)


def shoulder_wedge(form, lst, n, shoulder, with_q, catalogue=False, beta=0.0):
    """The wedge at the shoulder: face, top over B, a vertical back face down
    to Hd and the plane α from the face up to its foot."""
    s = Svg()
    ground_with(s, beta)
    t0 = 0.6
    lo = along(t0)
    b = 84.0
    top = (CREST[0] + b, CREST[1] - b * math.tan(math.radians(beta)))
    hd = 46.0
    foot = (top[0], top[1] + hd)
    s.poly([lo, CREST, top, foot], fill="#f2c9a0", stroke="none")
    s.line(lo[0], lo[1], foot[0], foot[1], SLIP, 2, "7 4")
    s.line(foot[0], foot[1], top[0], top[1], SLIP, 2, "7 4")
    frame_on_face(s, catalogue, shoulder)
    angle_theta(s, 40)
    angle_at(s, lo, direction(lo, foot), "α", r=56)
    if beta:
        angle_at(s, CREST, beta, "θ", "1", r=46)
    gradient(s, 0.3)
    height(s)
    face_length(s, 0.0, 1.0, "", 58, 16)
    face_length(s, t0, 1.0, "1", 28, 14)
    idx = "1" if beta else ""
    dim_v(s, foot[0] + 16, top[1], foot[1], "H", "d" + idx, 24, None)
    y = min(CREST[1], top[1]) - (62 if with_q else 22)
    if y < 30:
        # No room above the surcharge: the width goes below the block.
        y = foot[1] + 22
    dim_h(s, CREST[0], top[0], y, "B", idx)
    for x, y0 in ((CREST[0], CREST[1]), (top[0], top[1])):
        s.line(x, y0 - 4, x, y - 4, DIM, 0.8)
    x = foot[0] + 64
    s.line(lo[0] + 6, lo[1], x + 6, lo[1], DIM, 0.8, "2 3")
    s.line(CREST[0] + 6, CREST[1], x + 6, CREST[1], DIM, 0.8, "2 3")
    s.dimension(x, lo[1], x, CREST[1])
    s.symbol(x + 20, (lo[1] + CREST[1]) / 2 + 5, "H", "1")
    if with_q:
        surcharge_at(s, top[0] - 30, min(top[0] + 110, W - 30), top[1] if not beta else top[1])
    shoulder_caption(s, shoulder)
    s.write(form, lst, n)


def main_shoulder():
    for form, beta, l2 in (("frmTikeiJyobuSyamen", 18.0, False), ("frmTikeiNorikata", 0.0, True)):
        for n, shoulder in ((1, "A"), (2, "B")):
            for lst, q in (("ImageList1", False), ("ImageListJyousai", True)):
                shoulder_straight(form, lst, n, shoulder, q, beta=beta, l2=l2)
                shoulder_straight(form, lst, n + 2, shoulder, q, deep=True, beta=beta, l2=l2)
        for n, q, deep in ((1, False, False), (2, True, False), (3, False, True), (4, True, True)):
            shoulder_straight(form, "ImageListKani", n, None, q, True, deep, beta=beta, l2=l2)
    for form, beta in (("frmTikeiJyobuSyamenT", 18.0), ("frmTikeiNorikataT", 0.0)):
        for n, shoulder in ((1, "A"), (2, "B")):
            shoulder_wedge(form, "ImageList1", n, shoulder, False, beta=beta)
            shoulder_wedge(form, "ImageListJyousai", n, shoulder, True, beta=beta)
        shoulder_wedge(form, "ImageListKani", 1, None, False, True, beta=beta)
        shoulder_wedge(form, "ImageListKani", 2, None, True, True, beta=beta)
    form = "frmTikeiHeiyouJyobuSyamen"
    for n, shoulder in ((1, "A"), (2, "B")):
        shoulder_straight(form, "ImageList1", n, shoulder, False, beta=18.0, depth_box=False, whole=True)
        shoulder_straight(form, "ImageListJyousai", n, shoulder, True, beta=18.0, depth_box=False, whole=True)
    shoulder_straight(form, "ImageListKani", 1, None, False, True, beta=18.0, depth_box=False, whole=True)
    shoulder_straight(form, "ImageListKani", 2, None, True, True, beta=18.0, depth_box=False, whole=True)


def main():
    for n, shoulder in ((1, "A"), (2, "B")):
        straight("frmTikeiLine", "ImageList1", n, shoulder, False)
        straight("frmTikeiLine", "ImageListJyousai", n, shoulder, True)
        circular("frmTikeiEnko", "ImageList1", n, shoulder)
        slope_only("frmTikeiRyokuka", "ImageList1", n, shoulder)
        slope_only("frmTikeiFree", "ImageList1", n, shoulder, bolts=True)
    straight("frmTikeiLine", "ImageListKani", 1, None, False, catalogue=True)
    straight("frmTikeiLine", "ImageListKani", 2, None, True, catalogue=True)
    circular("frmTikeiEnko", "ImageListKani", 1, None, catalogue=True)
    slope_only("frmTikeiRyokuka", "ImageList1", 3, None, catalogue=True)
    slope_only("frmTikeiFree", "ImageList1", 3, None, catalogue=True, bolts=True)
    for form, type_a in (("frmTikeiKusabiT1", True), ("frmTikeiKusabi1", False)):
        for n, shoulder in ((1, "A"), (2, "B")):
            wedge(form, "ImageList1", n, shoulder, False, type_a=type_a)
            wedge(form, "ImageListJyousai", n, shoulder, True, type_a=type_a)
        wedge(form, "ImageListKani", 1, None, False, True, type_a)
        wedge(form, "ImageListKani", 2, None, True, True, type_a)
    for n, shoulder in ((1, "A"), (2, "B")):
        mid_wedge("frmTikeiKusabi", "ImageList1", n, shoulder)
    mid_wedge("frmTikeiKusabi", "ImageList1", 3, None, catalogue=True)
    for form, type_a in (("frmTikeiKusabiT2", True), ("frmTikeiKusabi2", False)):
        for n, shoulder in ((1, "A"), (2, "B")):
            two_stage(form, "ImageList1", n, shoulder, False, type_a=type_a)
            two_stage(form, "ImageListJyousai", n, shoulder, True, type_a=type_a)
        two_stage(form, "ImageListKani", 1, None, False, True, type_a)
        two_stage(form, "ImageListKani", 2, None, True, True, type_a)
    main_shoulder()


if __name__ == "__main__":
    main()
