#!/usr/bin/env python3
"""Writes the figures of the load and verified-section pages:
resources/images/frmKajyu/PicSayou/{1,2,3,4}.svg (the frame lengths that
carry one bolt's load) and resources/images/frmSyousa/PicSyousaiti/1.svg,
resources/images/frmSyousaHeiyou/PicSyousaiti/1.svg (the shear check
positions).

Run it again after a change:  python3 devtools/condition_figures.py
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")
FONT = "IPAGothic, IPAPGothic, sans-serif"
INK, DIM, LOAD, BOLT = "#202020", "#1a4f9c", "#d35400", "#c0392b"
CONCRETE, SOIL = "#c9ced4", "#efe6d4"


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

    def rect(self, x, y, w, h, fill, color=INK, width=1.2):
        self.el("rect", x=f"{x:.1f}", y=f"{y:.1f}", width=f"{w:.1f}", height=f"{h:.1f}", fill=fill, stroke=color,
                stroke_width=width)

    def circle(self, x, y, r, fill, color=INK, width=1.2):
        self.el("circle", cx=f"{x:.1f}", cy=f"{y:.1f}", r=f"{r:.1f}", fill=fill, stroke=color, stroke_width=width)

    def label(self, x, y, s, size=13, color=DIM, anchor="middle", sub=""):
        t = (f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" fill="{color}" '
             f'text-anchor="{anchor}">{s}')
        if sub:
            t += f'<tspan font-size="{size * 0.7:.1f}" dy="{size * 0.3:.1f}">{sub}</tspan>'
        self.out.append(t + "</text>")

    def arrow_head(self, x, y, dx, dy, color=DIM, size=6):
        # A filled head at (x, y) pointing along (dx, dy), a unit axis vector.
        px, py = -dy, dx
        pts = [(x, y), (x - dx * size + px * size * 0.5, y - dy * size + py * size * 0.5),
               (x - dx * size - px * size * 0.5, y - dy * size - py * size * 0.5)]
        p = " ".join(f"{a:.1f},{b:.1f}" for a, b in pts)
        self.el("polygon", points=p, fill=color, stroke=color, stroke_width=1)

    def dim_h(self, x1, x2, y, color=DIM):
        self.line(x1, y, x2, y, color, 1.1)
        self.arrow_head(x2, y, 1, 0, color)
        self.arrow_head(x1, y, -1, 0, color)
        self.line(x1, y - 5, x1, y + 5, color, 1)
        self.line(x2, y - 5, x2, y + 5, color, 1)

    def dim_v(self, x, y1, y2, color=DIM):
        self.line(x, y1, x, y2, color, 1.1)
        self.arrow_head(x, y2, 0, 1, color)
        self.arrow_head(x, y1, 0, -1, color)
        self.line(x - 5, y1, x + 5, y1, color, 1)
        self.line(x - 5, y2, x + 5, y2, color, 1)

    def write(self, form, lst, n):
        folder = os.path.join(ROOT, form, lst)
        os.makedirs(folder, exist_ok=True)
        body = "\n  ".join(self.out)
        with open(os.path.join(folder, f"{n}.svg"), "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                    f'viewBox="0 0 {self.w} {self.h}">\n  <rect width="{self.w}" height="{self.h}" '
                    f'fill="#ffffff"/>\n  {body}\n</svg>\n')


def sharing(tate_pitch, yoko_pitch):
    """Part of a frame seen on the slope: vertical members (down the slope)
    and horizontal ones (across it), one bolt at a crossing and the member
    lengths that carry its load, each the pitch or the frame length over
    the bolt count."""
    f = Figure(360, 330)
    x0, y0, span, n = 40, 50, 44, 5        # frame of n spans each way
    xs = [x0 + i * span for i in range(n + 1)]
    ys = [y0 + i * span for i in range(n + 1)]
    bw = 8
    for x in xs:
        f.rect(x - bw / 2, y0 - 14, bw, n * span + 28, CONCRETE, INK, 0.8)
    for y in ys:
        f.rect(x0 - 14, y - bw / 2, n * span + 28, bw, CONCRETE, INK, 0.8)
    # Bolts every second crossing; the one studied in the middle.
    for i in (1, 3, 5):
        for j in (1, 3, 5):
            if i <= n and j <= n:
                f.circle(xs[i], ys[j], 4, "#ffffff", BOLT, 1.4)
    bx, by = xs[3], ys[3]
    f.circle(bx, by, 6, BOLT, BOLT, 1)
    pitch = 2 * span
    # l1 along the vertical member through the bolt, l2 along the horizontal one.
    l1 = pitch if tate_pitch else (n * span + 28) / 3
    l2 = pitch if yoko_pitch else (n * span + 28) / 3
    f.rect(bx - bw / 2 - 1, by - l1 / 2, bw + 2, l1, LOAD, LOAD, 0.8)
    f.rect(bx - l2 / 2, by - bw / 2 - 1, l2, bw + 2, LOAD, LOAD, 0.8)
    f.circle(bx, by, 6, BOLT, BOLT, 1)
    # Dimensions: l1 at the right, l2 below.
    right = x0 + n * span + 30
    f.dim_v(right, by - l1 / 2, by + l1 / 2, LOAD)
    f.line(bx + bw, by - l1 / 2, right + 4, by - l1 / 2, LOAD, 0.8, "3 2")
    f.line(bx + bw, by + l1 / 2, right + 4, by + l1 / 2, LOAD, 0.8, "3 2")
    f.label(right + 8, by + 5, "l", 15, LOAD, "start", "1")
    bottom = y0 + n * span + 30
    f.dim_h(bx - l2 / 2, bx + l2 / 2, bottom, LOAD)
    f.line(bx - l2 / 2, by + bw, bx - l2 / 2, bottom + 4, LOAD, 0.8, "3 2")
    f.line(bx + l2 / 2, by + bw, bx + l2 / 2, bottom + 4, LOAD, 0.8, "3 2")
    f.label(bx, bottom + 20, "l", 15, LOAD, "middle", "2")
    # The pitch or the whole length, said in words at the top.
    f.label(12, 22, "l", 13, INK, "start", "1")
    f.label(26, 22, "：" + ("ピッチ" if tate_pitch else "縦枠の全長 ÷ 本数"), 13, INK, "start")
    f.label(190, 22, "l", 13, INK, "start", "2")
    f.label(204, 22, "：" + ("ピッチ" if yoko_pitch else "横枠の全長 ÷ 本数"), 13, INK, "start")
    # Which way the slope runs.
    f.line(14, 80, 14, 150, DIM, 1.2)
    f.arrow_head(14, 150, 0, 1, DIM)
    f.label(24, 168, "のり面下方", 10, DIM, "start")
    return f


def check_positions():
    """A member of height h framing into a crossing member of width b: the
    shear is checked at x from the support's centre line, at b/2 (the face
    of the crossing member) or at b/2 + h/2."""
    f = Figure(400, 270)
    cx, top, bottom = 90, 70, 180        # the crossing member, seen in section
    b = 60
    h = 70
    f.rect(cx - b / 2, top - 20, b, bottom - top + 40, CONCRETE, INK, 1.4)
    f.label(cx, top - 28, "交差する枠", 12, INK)
    # The member checked, running right from the crossing member.
    f.rect(cx + b / 2, bottom - h, 240, h, "#dde3e8", INK, 1.4)
    f.label(cx + b / 2 + 200, bottom - h - 8, "照査する枠", 12, INK)
    # The support's centre line.
    f.line(cx, top - 36, cx, bottom + 60, INK, 1, "8 3 2 3")
    f.label(cx, bottom + 74, "支点", 12, INK)
    # h at the right end.
    xr = cx + b / 2 + 250
    f.dim_v(xr - 12, bottom - h, bottom)
    f.label(xr - 2, bottom - h / 2 + 5, "h", 14, DIM, "start")
    # b at the top of the crossing member.
    f.dim_h(cx - b / 2, cx + b / 2, top - 48 + 4)
    f.label(cx, top - 50, "b", 14)
    # The three positions below the member.
    marks = [(cx + 28, "x", 0), (cx + b / 2, "b/2", 1), (cx + b / 2 + h / 2, "b/2 + h/2", 2)]
    for x, name, row in marks:
        y = bottom + 14 + row * 18
        f.line(x, bottom - h, x, y, BOLT, 1, "3 2")
        f.dim_h(cx, x, y, BOLT if row else DIM)
        f.label(x + 6, y + 4, name, 12, BOLT if row else DIM, "start")
    return f


if __name__ == "__main__":
    for n, (tate, yoko) in {4: (False, False), 3: (True, False), 2: (False, True), 1: (True, True)}.items():
        sharing(tate, yoko).write("frmKajyu", "PicSayou", n)
    fig = check_positions()
    fig.write("frmSyousa", "PicSyousaiti", 1)
    fig.write("frmSyousaHeiyou", "PicSyousaiti", 1)
