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


if __name__ == "__main__":
    main()
