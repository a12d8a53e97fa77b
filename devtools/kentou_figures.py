#!/usr/bin/env python3
"""Writes the figures of the reference study: on its result page
resources/images/frmKentouKekka/PictureEnko/1.svg (a circular collapse in
the middle of the slope) and resources/images/frmKentouKekka/PictureNorikata/1.svg
(a wedge from the slope shoulder), and the same two drawings as the
collapse-shape figures of its report, resources/figures/NoriArc.svg and
NoriWedge.svg (in mm, the report's Mincho face). Each shows the collapse in
section with the sizes of the result table (d, L, and H or L3, θ) and, on
the right, the standard frame in plan (lx, ly, lc) and its member in
section (b, h, d, the filling t).

Run it again after a change:  python3 devtools/kentou_figures.py
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")
FIGURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "figures")
FONT = "IPAGothic, IPAPGothic, sans-serif"
REPORT_FONT = "IPAMincho, serif"
REPORT_HEIGHT_MM = 50  # what the page leaves below the result table; the width keeps the proportions
INK, DIM, SLIDE, BAR = "#202020", "#1a4f9c", "#c0392b", "#6d4c41"
CONCRETE, SOIL, MASS, FILL = "#c9ced4", "#efe6d4", "#f2c9a0", "#e8dcb5"


class Figure:
    def __init__(self, w, h):
        self.w, self.h, self.out = w, h, []

    def el(self, tag, **attrs):
        a = " ".join(f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items())
        self.out.append(f"<{tag} {a}/>")

    def line(self, x1, y1, x2, y2, color=INK, width=1.5, dash=None):
        extra = {"stroke_dasharray": dash} if dash else {}
        self.el("line", x1=f"{x1:.1f}", y1=f"{y1:.1f}", x2=f"{x2:.1f}", y2=f"{y2:.1f}", stroke=color,
                stroke_width=width, **extra)

    def poly(self, pts, fill, color=INK, width=1.2, closed=True):
        p = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        self.el("polygon" if closed else "polyline", points=p, fill=fill, stroke=color, stroke_width=width)

    def path(self, d, fill, color=INK, width=1.5):
        self.el("path", d=d, fill=fill, stroke=color, stroke_width=width)

    def rect(self, x, y, w, h, fill, color=INK, width=1.0):
        self.el("rect", x=f"{x:.1f}", y=f"{y:.1f}", width=f"{w:.1f}", height=f"{h:.1f}", fill=fill, stroke=color,
                stroke_width=width)

    def circle(self, x, y, r, fill, color=INK, width=1.0):
        self.el("circle", cx=f"{x:.1f}", cy=f"{y:.1f}", r=f"{r:.1f}", fill=fill, stroke=color, stroke_width=width)

    def label(self, x, y, s, size=13, color=DIM, anchor="middle", sub=""):
        t = (f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" fill="{color}" '
             f'text-anchor="{anchor}">{s}')
        if sub:
            t += f'<tspan font-size="{size * 0.7:.1f}" dy="{size * 0.3:.1f}">{sub}</tspan>'
        self.out.append(t + "</text>")

    def head(self, x, y, dx, dy, color=DIM, size=6):
        # A filled arrow head at (x, y) pointing along the unit vector (dx, dy).
        px, py = -dy, dx
        self.poly([(x, y), (x - dx * size + px * size * 0.45, y - dy * size + py * size * 0.45),
                   (x - dx * size - px * size * 0.45, y - dy * size - py * size * 0.45)], color, color, 1)

    def dim(self, x1, y1, x2, y2, color=DIM):
        """A dimension line with both heads and short end ticks across it."""
        length = math.hypot(x2 - x1, y2 - y1)
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        self.line(x1, y1, x2, y2, color, 1.0)
        self.head(x2, y2, ux, uy, color)
        self.head(x1, y1, -ux, -uy, color)
        for x, y in ((x1, y1), (x2, y2)):
            self.line(x - uy * 4, y + ux * 4, x + uy * 4, y - ux * 4, color, 1.0)

    def write(self, form, lst, n):
        folder = os.path.join(ROOT, form, lst)
        os.makedirs(folder, exist_ok=True)
        self.save(os.path.join(folder, f"{n}.svg"), f'width="{self.w}" height="{self.h}"', FONT)

    def write_report(self, name):
        """The report's figure: the same drawing given its size in mm."""
        w = REPORT_HEIGHT_MM * self.w / self.h
        self.save(os.path.join(FIGURES, f"{name}.svg"), f'width="{w:.1f}mm" height="{REPORT_HEIGHT_MM}mm"', REPORT_FONT)

    def save(self, path, size, font):
        body = "\n  ".join(self.out).replace(f'font-family="{FONT}"', f'font-family="{font}"')
        with open(path, "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" {size} '
                    f'viewBox="0 0 {self.w} {self.h}">\n  <rect width="{self.w}" height="{self.h}" '
                    f'fill="#ffffff"/>\n  {body}\n</svg>\n')


def frame_panel(f, x0):
    """The standard frame seen on the slope (the top member, the second one
    lc below it, then ly apart; vertical members lx apart) and its member in
    section with the filling beside it."""
    f.label(x0 + 80, 20, "標準断面", 12, INK)
    top, bw = 42, 7
    xs = [x0 + 22, x0 + 82, x0 + 142]
    ys = [top, top + 22, top + 66, top + 110]
    for x in xs:
        f.rect(x - bw / 2, top - bw / 2, bw, ys[-1] - top + bw, CONCRETE, INK, 0.8)
    for y in ys:
        f.rect(xs[0] - 14, y - bw / 2, xs[-1] - xs[0] + 28, bw, CONCRETE, INK, 0.8)
    # lx across, under the plan; lc and ly down its right side.
    low = ys[-1] + 16
    f.dim(xs[0], low, xs[1], low)
    f.label((xs[0] + xs[1]) / 2, low + 15, "lx", 12)
    right = xs[-1] + 24
    f.dim(right, ys[0], right, ys[1])
    f.label(right + 6, (ys[0] + ys[1]) / 2 + 5, "lc", 12, DIM, "start")
    f.dim(right, ys[1], right, ys[2])
    f.label(right + 6, (ys[1] + ys[2]) / 2 + 5, "ly", 12, DIM, "start")
    f.line(x0 - 4, top + 10, x0 - 4, top + 80, DIM, 1.0)
    f.head(x0 - 4, top + 80, 0, 1, DIM)
    f.label(x0 - 8, top + 96, "のり面下方", 9, DIM, "start")

    # The member: width b, height h, bars at depth d, filling t beside it.
    sx, sy, b, h = x0 + 50, 214, 44, 48
    t = 14
    f.rect(sx - 34, sy + h - t, 34, t, FILL, INK, 0.8)
    f.rect(sx + b, sy + h - t, 34, t, FILL, INK, 0.8)
    f.rect(sx, sy, b, h, CONCRETE, INK, 1.2)
    d = 36
    for bx in (sx + 12, sx + b - 12):
        f.circle(bx, sy + d, 3.5, BAR, BAR, 1)
    f.dim(sx, sy - 8, sx + b, sy - 8)
    f.label(sx + b / 2, sy - 13, "b", 12)
    f.dim(sx + b + 44, sy, sx + b + 44, sy + h)
    f.label(sx + b + 50, sy + h / 2 + 5, "h", 12, DIM, "start")
    f.dim(sx - 44, sy, sx - 44, sy + d)
    f.label(sx - 50, sy + d / 2 + 5, "d", 12, DIM, "end")
    f.dim(sx + b + 20, sy + h - t, sx + b + 20, sy + h)
    f.label(sx + b + 30, sy + h + 14, "t", 12, DIM, "start")
    f.label(sx - 20, sy + h + 14, "中詰め材", 9, INK, "middle")


def along(p, u, s):
    return (p[0] + u[0] * s, p[1] + u[1] * s)


def arc_figure():
    """A circular slip in the middle of the slope: it starts L3 below the
    shoulder, its chord runs L along the slope, d is the depth of the arc
    below the chord."""
    f = Figure(520, 290)
    theta = math.radians(42)
    u = (-math.cos(theta), math.sin(theta))        # down the slope
    n = (math.sin(theta), math.cos(theta))         # into the ground
    shoulder, toe = (262, 44), None
    toe = along(shoulder, u, 290)
    f.poly([(8, toe[1]), toe, shoulder, (312, shoulder[1]), (312, 282), (8, 282)], SOIL, "none", 0)
    f.poly([(8, toe[1]), toe, shoulder, (312, shoulder[1])], "none", INK, 2, closed=False)
    l3, length, depth = 46, 168, 38
    a = along(shoulder, u, l3)
    b = along(a, u, length)
    r = (length * length / 4 + depth * depth) / (2 * depth)
    f.path(f"M {a[0]:.1f} {a[1]:.1f} A {r:.1f} {r:.1f} 0 0 1 {b[0]:.1f} {b[1]:.1f} Z", MASS, SLIDE, 2)
    f.line(a[0], a[1], b[0], b[1], INK, 2)
    # Frame members on the slope face.
    for s in range(8, 290, 26):
        p = along(shoulder, u, s)
        f.rect(p[0] - 3.5, p[1] - 3.5, 7, 7, CONCRETE, INK, 0.8)
    # d from the middle of the chord into the ground.
    mid = along(a, u, length / 2)
    deep = (mid[0] + n[0] * depth, mid[1] + n[1] * depth)
    f.dim(mid[0], mid[1], deep[0], deep[1], SLIDE)
    f.label(deep[0] + 10, deep[1] - 2, "d", 14, SLIDE, "start")
    # L3 and L beside the slope, outside the ground.
    off = -22
    p1, p2 = along(shoulder, n, off), along(a, n, off)
    f.dim(p1[0], p1[1], p2[0], p2[1])
    f.label(p1[0] - 26, (p1[1] + p2[1]) / 2 + 2, "L", 14, DIM, "middle", "3")
    q1, q2 = along(a, n, off), along(b, n, off)
    f.dim(q1[0], q1[1], q2[0], q2[1], SLIDE)
    f.label((q1[0] + q2[0]) / 2 - 14, (q1[1] + q2[1]) / 2 - 6, "L", 14, SLIDE)
    # θ at the toe.
    f.line(toe[0], toe[1], toe[0] + 70, toe[1], DIM, 1, "5 3")
    rr = 44
    e = (toe[0] + rr * math.cos(theta), toe[1] - rr * math.sin(theta))
    f.path(f"M {toe[0] + rr:.1f} {toe[1]:.1f} A {rr} {rr} 0 0 0 {e[0]:.1f} {e[1]:.1f}", "none", DIM, 1.1)
    f.label(toe[0] + rr + 10, toe[1] - 8, "θ", 14)
    f.label(150, 22, "のり中間からの崩壊", 13, INK)
    frame_panel(f, 336)
    return f


def wedge_figure():
    """A wedge from the slope shoulder: its toe lies L down the slope, H
    below the shoulder, and its slip surface comes out d behind the
    shoulder."""
    f = Figure(520, 290)
    theta = math.radians(52)
    u = (-math.cos(theta), math.sin(theta))
    shoulder = (170, 60)
    toe = along(shoulder, u, 250)
    f.poly([(8, toe[1]), toe, shoulder, (312, shoulder[1]), (312, 282), (8, 282)], SOIL, "none", 0)
    f.poly([(8, toe[1]), toe, shoulder, (312, shoulder[1])], "none", INK, 2, closed=False)
    length, width = 150, 92
    foot = along(shoulder, u, length)
    back = (shoulder[0] + width, shoulder[1])
    f.poly([shoulder, foot, back], MASS, SLIDE, 2)
    f.line(shoulder[0], shoulder[1], foot[0], foot[1], INK, 2)
    for s in range(8, 250, 26):
        p = along(shoulder, u, s)
        f.rect(p[0] - 3.5, p[1] - 3.5, 7, 7, CONCRETE, INK, 0.8)
    # d along the top, behind the shoulder.
    f.dim(shoulder[0], shoulder[1] - 14, back[0], back[1] - 14, SLIDE)
    f.label((shoulder[0] + back[0]) / 2, shoulder[1] - 20, "d", 14, SLIDE)
    # L along the slope, outside the ground.
    n = (math.sin(theta), math.cos(theta))
    p1, p2 = along(shoulder, n, -20), along(foot, n, -20)
    f.dim(p1[0], p1[1], p2[0], p2[1], SLIDE)
    f.label((p1[0] + p2[0]) / 2 - 14, (p1[1] + p2[1]) / 2 - 4, "L", 14, SLIDE)
    # H from the shoulder's level down to the toe of the wedge.
    hx = back[0] + 30
    f.line(back[0] + 4, shoulder[1], hx + 6, shoulder[1], SLIDE, 0.8, "3 2")
    f.line(foot[0] + 8, foot[1], hx + 6, foot[1], SLIDE, 0.8, "3 2")
    f.dim(hx, shoulder[1], hx, foot[1], SLIDE)
    f.label(hx + 8, (shoulder[1] + foot[1]) / 2 + 5, "H", 14, SLIDE, "start")
    f.line(toe[0], toe[1], toe[0] + 70, toe[1], DIM, 1, "5 3")
    rr = 40
    e = (toe[0] + rr * math.cos(theta), toe[1] - rr * math.sin(theta))
    f.path(f"M {toe[0] + rr:.1f} {toe[1]:.1f} A {rr} {rr} 0 0 0 {e[0]:.1f} {e[1]:.1f}", "none", DIM, 1.1)
    f.label(toe[0] + rr + 10, toe[1] - 6, "θ", 14)
    f.label(150, 24, "のり肩からの崩壊", 13, INK)
    frame_panel(f, 336)
    return f


if __name__ == "__main__":
    arc = arc_figure()
    arc.write("frmKentouKekka", "PictureEnko", 1)
    arc.write_report("NoriArc")
    wedge = wedge_figure()
    wedge.write("frmKentouKekka", "PictureNorikata", 1)
    wedge.write_report("NoriWedge")
