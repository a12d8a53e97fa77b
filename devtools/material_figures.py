#!/usr/bin/env python3
"""Writes the figures of the unit-weight and reference-study pages:
resources/images/frmGanma/PicImage/{1,2}.svg and
resources/images/frmKentouJouken/Picture1/{1,2}.svg.

Every quantity the page asks for is labelled with the page's own symbol.
Run it again after a change:  python3 devtools/material_figures.py
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")
FONT = "IPAGothic, IPAPGothic, sans-serif"
INK, DIM, SLIP = "#202020", "#1a4f9c", "#c0392b"
SOIL, CONCRETE, FILL, SNOW = "#efe6d4", "#b8bec6", "#d8c49a", "#dcefff"


class Figure:
    def __init__(self, w, h):
        self.w, self.h, self.out = w, h, []
        self.text_scale = 1.0  # the page shows the figure smaller than drawn

    def el(self, tag, **attrs):
        a = " ".join(f'{k.rstrip("_").replace("_", "-")}="{v}"' for k, v in attrs.items())
        self.out.append(f"<{tag} {a}/>")

    def line(self, x1, y1, x2, y2, color=INK, width=1.5, dash=None):
        extra = {"stroke_dasharray": dash} if dash else {}
        self.el("line", x1=f"{x1:.1f}", y1=f"{y1:.1f}", x2=f"{x2:.1f}", y2=f"{y2:.1f}", stroke=color,
                stroke_width=width, **extra)

    def shape(self, pts, fill, color=INK, width=1.5, closed=True):
        p = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        self.el("polygon" if closed else "polyline", points=p, fill=fill, stroke=color, stroke_width=width)

    def path(self, d, fill="none", color=INK, width=1.5, dash=None):
        extra = {"stroke_dasharray": dash} if dash else {}
        self.el("path", d=d, fill=fill, stroke=color, stroke_width=width, **extra)

    def label(self, x, y, s, size=15, color=DIM, anchor="middle", sub="", weight="normal"):
        size *= self.text_scale
        t = (f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" fill="{color}" '
             f'text-anchor="{anchor}" font-weight="{weight}">{s}')
        if sub:
            t += f'<tspan font-size="{size * 0.7:.1f}" dy="{size * 0.3:.1f}">{sub}</tspan>'
        self.out.append(t + "</text>")

    def head(self, x, y, angle, color=DIM, size=7):
        a1, a2 = angle + math.radians(155), angle - math.radians(155)
        self.shape([(x, y), (x + size * math.cos(a1), y + size * math.sin(a1)),
                    (x + size * math.cos(a2), y + size * math.sin(a2))], color, color, 1)

    def dim(self, x1, y1, x2, y2, color=DIM):
        self.line(x1, y1, x2, y2, color, 1.1)
        a = math.atan2(y2 - y1, x2 - x1)
        self.head(x2, y2, a, color)
        self.head(x1, y1, a + math.pi, color)

    def write(self, form, lst, n):
        folder = os.path.join(ROOT, form, lst)
        os.makedirs(folder, exist_ok=True)
        body = "\n  ".join(self.out)
        with open(os.path.join(folder, f"{n}.svg"), "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                    f'viewBox="0 0 {self.w} {self.h}">\n  <rect width="{self.w}" height="{self.h}" '
                    f'fill="#ffffff"/>\n  {body}\n</svg>\n')


def hatch_soil(f, x1, x2, y, depth):
    f.shape([(x1, y), (x2, y), (x2, y + depth), (x1, y + depth)], SOIL, "none", 0)
    for x in range(int(x1) + 8, int(x2), 22):
        f.line(x, y + 6, x - 10, y + 16, "#b9a27a", 1)


def frame_section():
    """Frame members of height h on the slope surface, the fill he between
    them and the snow hs on top, with the unit weight of each."""
    f = Figure(480, 320)
    f.text_scale = 1.25
    ground, top, fill_top, snow_top = 228, 128, 176, 92
    hatch_soil(f, 20, 460, ground, 72)
    f.line(20, ground, 460, ground, INK, 2)
    f.label(240, 286, "移動土塊", 14, INK, sub="")
    f.label(300, 286, "γ", 15, DIM, "start", "t")
    # Snow over the whole surface, depth hs above the frame tops.
    f.shape([(30, top), (450, top), (450, snow_top), (30, snow_top)], SNOW, "#6aa5d8", 1)
    f.label(200, 116, "積雪", 14, INK)
    f.label(232, 116, "γ", 15, DIM, "start", "s")
    # Fill between the members.
    f.shape([(140, ground), (340, ground), (340, fill_top), (140, fill_top)], FILL, INK, 1)
    for x in range(150, 340, 16):
        for y in range(fill_top + 10, ground, 14):
            f.el("circle", cx=x + (y % 28) / 4, cy=y, r=1.6, fill="#9c8455")
    f.label(215, 208, "中詰め材", 14, INK)
    f.label(254, 208, "γ", 15, DIM, "start", "e")
    for x1 in (80, 340):
        f.shape([(x1, ground), (x1 + 60, ground), (x1 + 60, top), (x1, top)], CONCRETE, INK, 1.5)
    f.label(110, 184, "のり枠", 13, INK)
    f.label(110, 204, "γ", 15, DIM, "middle", "c")
    f.label(370, 184, "のり枠", 13, INK)
    f.label(370, 204, "γ", 15, DIM, "middle", "c")
    # Dimensions.
    f.line(78, top, 48, top, DIM, 0.8)
    f.line(78, ground, 48, ground, DIM, 0.8)
    f.dim(56, top, 56, ground)
    f.label(40, 184, "h", 16)
    f.dim(318, fill_top, 318, ground)
    f.label(312, 206, "he", 15, DIM, "end")
    f.line(452, snow_top, 470, snow_top, DIM, 0.8)
    f.line(452, top, 470, top, DIM, 0.8)
    f.dim(462, snow_top, 462, top)
    f.label(458, 84, "hs", 15, DIM, "end")
    f.label(240, 20, "のり枠の断面（横断方向）", 13, INK)
    f.write("frmGanma", "PicImage", 1)


def catalogue_frame():
    """A catalogue frame on the slope: horizontal members held by main
    anchors, snow of depth hs on the slope and on the members."""
    f = Figure(480, 320)
    f.text_scale = 1.25
    # Slope down to the right; s runs along it.
    x0, y0, x1, y1 = 40, 70, 440, 270
    ang = math.atan2(y1 - y0, x1 - x0)
    ux, uy = math.cos(ang), math.sin(ang)
    nx, ny = uy, -ux  # outward normal
    f.shape([(x0, y0), (x1, y1), (460, y1), (460, 310), (20, 310), (20, y0)], SOIL, "none", 0)
    f.line(20, y0, x0, y0, INK, 2)
    f.line(x0, y0, x1, y1, INK, 2)
    f.label(80, 210, "移動土塊", 14, INK)
    f.label(110, 232, "γ", 15, DIM, "start", "t")
    hs = 22
    f.shape([(x0, y0), (x1, y1), (x1 + nx * hs, y1 + ny * hs), (x0 + nx * hs, y0 + ny * hs)], SNOW, "#6aa5d8", 1)
    for s in (70, 190, 310):
        px, py = x0 + ux * s, y0 + uy * s
        # The main anchor into the ground, square to the slope.
        f.line(px, py, px - nx * 70, py - ny * 70, "#5b6470", 4)
        # The horizontal member across the slope, seen in section.
        w, h = 34, 26
        pts = [(px - ux * w / 2, py - uy * w / 2), (px + ux * w / 2, py + uy * w / 2)]
        pts += [(px + ux * w / 3 + nx * h, py + uy * w / 3 + ny * h), (px - ux * w / 3 + nx * h, py - uy * w / 3 + ny * h)]
        f.shape(pts, CONCRETE, INK, 1.5)
    px, py = x0 + ux * 70, y0 + uy * 70
    f.line(px + nx * 26, py + ny * 26, px + nx * 44, py + ny * 44, INK, 0.8)
    f.label(px + nx * 50 - 10, py + ny * 50, "横枠", 14, INK, "middle")
    f.label(px + nx * 50 + 22, py + ny * 50, "γ", 15, DIM, "start", "c")
    px, py = x0 + ux * 190, y0 + uy * 190
    ax, ay = px - nx * 62, py - ny * 62
    f.line(ax, ay, ax + 14, ay + 18, INK, 0.8)
    f.label(ax + 12, ay + 36, "主アンカー", 14, INK, "start")
    s = 360
    px, py = x0 + ux * s, y0 + uy * s
    f.dim(px, py, px + nx * hs, py + ny * hs)
    f.label(px + nx * hs + 14, py + ny * hs - 2, "hs", 15, DIM, "start")
    px, py = x0 + ux * 250, y0 + uy * 250
    f.label(px + nx * 62, py + ny * 62, "積雪", 14, INK, "start")
    f.label(px + nx * 62 + 44, py + ny * 62, "γ", 15, DIM, "start", "s")
    f.label(240, 24, "積雪は横枠・主アンカーに計上", 13, INK)
    f.write("frmGanma", "PicImage", 2)


def slope(f, toe, crest):
    f.shape([(10, toe[1]), toe, crest, (310, crest[1]), (310, 230), (10, 230)], SOIL, "none", 0)
    f.shape([(10, toe[1]), toe, crest, (310, crest[1])], "none", INK, 2, closed=False)


def theta(f, toe, crest):
    f.line(toe[0], toe[1], toe[0] + 60, toe[1], DIM, 1, "5 3")
    a = math.atan2(toe[1] - crest[1], crest[0] - toe[0])
    r = 34
    f.path(f"M {toe[0] + r:.1f} {toe[1]:.1f} A {r} {r} 0 0 0 {toe[0] + r * math.cos(a):.1f} "
           f"{toe[1] - r * math.sin(a):.1f}", color=DIM, width=1.1)
    f.label(toe[0] + r + 10, toe[1] - 8, "θ", 15)


def shoulder_collapse():
    """The collapse of the slope surface starting at the shoulder."""
    f = Figure(320, 240)
    toe, crest = (70, 200), (190, 50)
    slope(f, toe, crest)
    f.path(f"M {crest[0]:.1f} {crest[1]:.1f} L {crest[0] + 26:.1f} {crest[1]:.1f} "
           f"L {toe[0] + 22:.1f} {toe[1] - 2:.1f} L {toe[0]:.1f} {toe[1]:.1f} Z", fill="#f2c9a0", color=SLIP, width=2)
    f.line(toe[0], toe[1], crest[0], crest[1], INK, 2)
    theta(f, toe, crest)
    f.label(200, 130, "崩壊", 13, SLIP, "start")
    f.label(160, 26, "のり肩からの崩壊", 13, INK)
    f.write("frmKentouJouken", "Picture1", 1)


def arc_collapse():
    """A circular collapse starting L3 below the shoulder, along the slope."""
    f = Figure(320, 240)
    toe, crest = (70, 200), (190, 50)
    slope(f, toe, crest)
    ux, uy = toe[0] - crest[0], toe[1] - crest[1]
    n = math.hypot(ux, uy)
    ux, uy = ux / n, uy / n
    start = (crest[0] + ux * 55, crest[1] + uy * 55)
    end = (crest[0] + ux * 160, crest[1] + uy * 160)
    f.path(f"M {start[0]:.1f} {start[1]:.1f} A 80 80 0 0 1 {end[0]:.1f} {end[1]:.1f} Z", fill="#f2c9a0", color=SLIP,
           width=2)
    f.line(toe[0], toe[1], crest[0], crest[1], INK, 2)
    theta(f, toe, crest)
    # L3 along the slope, outside it.
    ox, oy = -uy * 16, ux * 16
    f.line(crest[0], crest[1], crest[0] + ox * 1.4, crest[1] + oy * 1.4, DIM, 0.8)
    f.line(start[0], start[1], start[0] + ox * 1.4, start[1] + oy * 1.4, DIM, 0.8)
    f.dim(crest[0] + ox, crest[1] + oy, start[0] + ox, start[1] + oy)
    mx, my = (crest[0] + start[0]) / 2 + ox * 2.2, (crest[1] + start[1]) / 2 + oy * 2.2
    f.label(mx, my, "L", 15, DIM, "middle", "3")
    f.label(200, 140, "円弧崩壊", 13, SLIP, "start")
    f.label(160, 26, "のり中間からの崩壊", 13, INK)
    f.write("frmKentouJouken", "Picture1", 2)


if __name__ == "__main__":
    frame_section()
    catalogue_frame()
    shoulder_collapse()
    arc_collapse()
