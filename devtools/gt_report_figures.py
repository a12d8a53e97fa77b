#!/usr/bin/env python3
"""Writes the figures of the GT-frame report (resources/figures/*.svg, in mm):

- HyouKeijyouEnko, HyouKeijyouKusabi, HyouKeijyouKusabiJyousai: the collapse
  shapes of the summary, in section, with L, D, θ (and H1, α, q);
- SayouEnko=n_m, SayouKusabi=n_m (n, m = 1-3): the slope in section and the
  slide L × Lx × D seen from the front over n horizontal and m vertical
  frames, the weights W1 (soil), W2 (frames), W3 (vegetation base);
- PdEnko, PdKusabi: the load P along the slip and the design load Pd, with
  θ (arc) or α (shoulder);
- PwEnko, PwKusabi: the frame's own weight Pw and the design load's part
  Pr normal to the slope, with the 2.0 m anchorage beyond the slide;
- PEnko_xy=n_m, PKusabi_xy=n_m: Pd shared out to the frame members, Pxd on
  each horizontal and (arc) Pyd on each vertical member;
- Pxd: the GT form of a horizontal member across the slide width Lx under
  Pxd, its central displacement f and its angle ζ at the slide's edges;
- Pud: the GT form of a vertical member bent by the slide, its upper and
  lower angles ζ1, ζ2 and Tud along both legs against Pud.

Run it again after a change:  python3 devtools/gt_report_figures.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "figures")
W, H = 120, 80  # every figure of the chapter, mm
INK, DIM, SLIDE, LOAD, FRAME = "#000", "#1a4f9c", "#c0392b", "#b03020", "#6b6b6b"
MASS, FACE, VEG = "#f2d9b8", "#f3eddc", "#cfe5b4"


class Svg:
    def __init__(self, w=W, h=H):
        self.w, self.h = w, h
        self.out = []

    def add(self, s):
        self.out.append(s)

    def line(self, x1, y1, x2, y2, color=INK, width=0.35, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{x2:.2f}" y2="{y2:.2f}" stroke="{color}" stroke-width="{width}"{d}/>')

    def poly(self, pts, fill="none", color=INK, width=0.35, closed=True):
        p = " ".join(f"{x:.2f},{y:.2f}" for x, y in pts)
        tag = "polygon" if closed else "polyline"
        self.add(f'<{tag} points="{p}" fill="{fill}" stroke="{color}" stroke-width="{width}"/>')

    def path(self, d, fill="none", color=INK, width=0.35, dash=None):
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<path d="{d}" fill="{fill}" stroke="{color}" stroke-width="{width}"{extra}/>')

    def rect(self, x, y, w, h, fill="none", color=INK, width=0.3):
        self.add(f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" fill="{fill}" stroke="{color}" stroke-width="{width}"/>')

    def text(self, x, y, s, size=3.2, color=INK, anchor="middle", sub=""):
        t = (f'<text x="{x:.2f}" y="{y:.2f}" font-size="{size}" fill="{color}" stroke="none" '
             f'text-anchor="{anchor}">{s}')
        if sub:
            t += f'<tspan font-size="{size * 0.7:.2f}" dy="{size * 0.3:.2f}">{sub}</tspan>'
        self.add(t + "</text>")

    def arrow(self, x1, y1, x2, y2, color=LOAD, width=0.5, head=1.8):
        """A force from (x1, y1) to its head at (x2, y2)."""
        self.line(x1, y1, x2, y2, color, width)
        a = math.atan2(y2 - y1, x2 - x1)
        for s in (-1, 1):
            self.line(x2, y2, x2 - head * math.cos(a + s * 0.4), y2 - head * math.sin(a + s * 0.4), color, width)

    def dim(self, x1, y1, x2, y2, label, sub="", off=(0, -1.2)):
        """A dimension line with its two heads and its label at the middle."""
        self.line(x1, y1, x2, y2, DIM, 0.25)
        a = math.atan2(y2 - y1, x2 - x1)
        for (x, y, s) in ((x1, y1, 1), (x2, y2, -1)):
            for t in (-0.45, 0.45):
                self.line(x, y, x + s * 1.4 * math.cos(a + t), y + s * 1.4 * math.sin(a + t), DIM, 0.25)
        self.text((x1 + x2) / 2 + off[0], (y1 + y2) / 2 + off[1], label, 3.2, DIM, "middle", sub)

    def write(self, name):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}mm" height="{self.h}mm" '
                f'viewBox="0 0 {self.w} {self.h}">\n<rect width="{self.w}" height="{self.h}" fill="#ffffff"/>\n'
                f'<g fill="none" stroke="#000" stroke-width="0.35" font-family="IPAMincho, serif">')
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(head + "\n" + "\n".join(self.out) + "\n</g>\n</svg>\n")


# --- the slope in section: toe (TX, TY), shoulder (SX, SY) at 45°.
def slope(f, tx, ty, sx, sy, right=None, left=None):
    right = right if right is not None else sx + 20
    left = left if left is not None else tx - 12
    f.poly([(left, ty), (tx, ty), (sx, sy), (right, sy)], "none", INK, 0.45, False)
    # hatching on the ground side
    n = int(math.hypot(sx - tx, sy - ty) / 3)
    for i in range(1, n):
        x = tx + (sx - tx) * i / n
        y = ty + (sy - ty) * i / n
        f.line(x, y, x + 1.4, y + 1.4, INK, 0.2)


def theta_mark(f, tx, ty, sx, sy, label="θ"):
    a = math.atan2(ty - sy, sx - tx)
    r = 7
    f.path(f"M {tx + r:.2f} {ty:.2f} A {r} {r} 0 0 0 {tx + r * math.cos(a):.2f} {ty - r * math.sin(a):.2f}", "none", DIM, 0.25)
    f.text(tx + r + 2.2, ty - 1.6, label, 3.2, DIM, "start")


def arc_slide(f, tx, ty, sx, sy, t0=0.25, t1=0.75, depth=6.0):
    """A circular slide in the middle of the slope: chord from t0 to t1 of
    the face, its deepest point depth below the chord; returns the chord
    ends and the arc's middle."""
    ax, ay = tx + (sx - tx) * t0, ty + (sy - ty) * t0
    bx, by = tx + (sx - tx) * t1, ty + (sy - ty) * t1
    L = math.hypot(bx - ax, by - ay)
    r = (L * L / 4 + depth * depth) / (2 * depth)
    f.path(f"M {ax:.2f} {ay:.2f} A {r:.2f} {r:.2f} 0 0 0 {bx:.2f} {by:.2f} Z", MASS, SLIDE, 0.45)
    nx, ny = (by - ay) / L, -(bx - ax) / L  # normal into the ground (down-right)
    if ny < 0:
        nx, ny = -nx, -ny
    mx, my = (ax + bx) / 2 + nx * depth, (ay + by) / 2 + ny * depth
    return (ax, ay), (bx, by), (mx, my), (nx, ny)


def wedge_slide(f, tx, ty, sx, sy, t0=0.45, back=14.0):
    """A planar slide from the slope shoulder: the slip plane from a point
    of the face to the top surface back from the shoulder."""
    ax, ay = tx + (sx - tx) * t0, ty + (sy - ty) * t0
    bx, by = sx + back, sy
    f.poly([(ax, ay), (sx, sy), (bx, by)], MASS, SLIDE, 0.45)
    return (ax, ay), (bx, by)


def frames_on_face(f, x, y, w, h, n, m, slide=None):
    """The slope face from the front: n horizontal and m vertical frames
    crossing the slide (an ellipse, or a rectangle for the shoulder)."""
    f.rect(x, y, w, h, FACE, "#8c7a55", 0.3)
    if slide == "rect":
        f.rect(x + w * 0.18, y, w * 0.64, h * 0.62, MASS, SLIDE, 0.4)
        sx0, sx1, sy0, sy1 = x + w * 0.18, x + w * 0.82, y, y + h * 0.62
    else:
        f.add(f'<ellipse cx="{x + w / 2:.2f}" cy="{y + h / 2:.2f}" rx="{w * 0.33:.2f}" ry="{h * 0.36:.2f}" '
              f'fill="{MASS}" stroke="{SLIDE}" stroke-width="0.4"/>')
        sx0, sx1, sy0, sy1 = x + w * 0.17, x + w * 0.83, y + h * 0.14, y + h * 0.86
    # horizontal frames crossing the slide, then the vertical ones
    for i in range(n):
        yy = sy0 + (sy1 - sy0) * (i + 0.5) / n if slide != "rect" else sy0 + (sy1 - sy0) * (i + 0.6) / (n + 0.2)
        f.rect(x + 1, yy - 0.8, w - 2, 1.6, "#cfcfcf", FRAME, 0.25)
    for j in range(m):
        xx = sx0 + (sx1 - sx0) * (j + 0.5) / m
        f.rect(xx - 0.8, y + 1, 1.6, h - 2, "#cfcfcf", FRAME, 0.25)
    return sx0, sx1, sy0, sy1


# --- the collapse shapes of the summary
def hyou_keijyou(kind):
    f = Svg()
    tx, ty, sx, sy = 18, 70, 70, 18
    slope(f, tx, ty, sx, sy, right=112, left=4)
    theta_mark(f, tx, ty, sx, sy)
    if kind == "enko":
        a, b, mid, n = arc_slide(f, tx, ty, sx, sy, 0.22, 0.78, 7.5)
        f.dim(a[0] - 4.5, a[1] - 4.5, b[0] - 4.5, b[1] - 4.5, "L", "", (-3, -2))
        cx, cy = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        f.dim(cx, cy, mid[0], mid[1], "D", "", (3.2, 1))
        f.text(95, 40, "円弧すべり", 3.2)
        f.text(95, 45, "（のり中間部）", 3.2)
    else:
        a, b = wedge_slide(f, tx, ty, sx, sy, 0.42, 18)
        f.dim(a[0] - 4.5, a[1] - 4.5, sx - 4.5, sy - 4.5, "L", "", (-3, -2))
        # D: the depth normal to the face at the shoulder's foot of the plane
        f.dim(sx, sy + 0.5, sx + 8.5, sy + 9, "D", "", (3, 0))
        f.dim(a[0] + 38, a[1], a[0] + 38, sy, "H", "1", (3.5, 0))
        f.line(a[0], a[1], a[0] + 40, a[1], DIM, 0.2, "1,1")
        ang = math.atan2(a[1] - b[1], b[0] - a[0])
        r = 9
        f.path(f"M {a[0] + r:.2f} {a[1]:.2f} A {r} {r} 0 0 0 {a[0] + r * math.cos(ang):.2f} {a[1] - r * math.sin(ang):.2f}", "none", DIM, 0.25)
        f.text(a[0] + r + 2, a[1] - 1.2, "α", 3.2, DIM, "start")
        if kind == "jyousai":
            for x in range(int(sx + 3), int(b[0] + 10), 4):
                f.arrow(x, sy - 8, x, sy - 0.6, LOAD, 0.35, 1.2)
            f.line(sx + 3, sy - 8, x, sy - 8, LOAD, 0.35)
            f.text(b[0] + 14, sy - 5, "q", 3.4, LOAD, "start")
        f.text(98, 52, "のり肩部の", 3.2)
        f.text(98, 57, "表層すべり", 3.2)
    f.write({"enko": "HyouKeijyouEnko", "kusabi": "HyouKeijyouKusabi", "jyousai": "HyouKeijyouKusabiJyousai"}[kind])


# --- the design conditions: section and front view with the counts
def sayou(enko, n, m):
    f = Svg()
    tx, ty, sx, sy = 8, 66, 50, 24
    slope(f, tx, ty, sx, sy, right=58, left=2)
    theta_mark(f, tx, ty, sx, sy)
    if enko:
        a, b, mid, _ = arc_slide(f, tx, ty, sx, sy, 0.22, 0.8, 6)
        wx, wy = (a[0] + b[0]) / 2 + 2, (a[1] + b[1]) / 2 + 2.5
    else:
        a, b = wedge_slide(f, tx, ty, sx, sy, 0.45, 8)
        wx, wy = sx - 2, sy + 8
    # the vegetation base and the frames on the face
    f.line(tx + 1.2, ty - 1.2, sx + 1.2, sy - 1.2, "#5f8f3a", 0.9)
    f.text(wx, wy, "W", 3.2, INK, "middle", "1")
    f.text((tx + sx) / 2 - 8, (ty + sy) / 2 - 6, "W", 3.0, "#5f8f3a", "middle", "3")
    f.text((tx + sx) / 2 - 13, (ty + sy) / 2 - 1, "W", 3.0, FRAME, "middle", "2")
    # front view
    x, y, w, h = 64, 12, 52, 54
    sx0, sx1, sy0, sy1 = frames_on_face(f, x, y, w, h, n, m, None if enko else "rect")
    f.dim(sx0, y + h + 3.5, sx1, y + h + 3.5, "L", "x", (0, -1.2))
    f.dim(x - 3, sy0, x - 3, sy1, "L", "", (-2.5, 1))
    f.text(x + w / 2, y - 2.5, "横枠と縦枠がすべり部分を横切る", 2.8)
    f.text(x + w / 2, 79, "正面（すべり部分）", 3.0)
    f.text(26, 79, "断面", 3.0)
    f.text(4, 6, "表層すべり L × L", 3.0, DIM, "start")
    f.text(27.6, 6.8, "x", 2.1, DIM, "start")
    f.text(29.3, 6, " × D", 3.0, DIM, "start")
    f.write(("SayouEnko=" if enko else "SayouKusabi=") + f"{n}_{m}")


# --- the load along the slip
def pd(enko):
    f = Svg()
    tx, ty, sx, sy = 14, 70, 72, 12
    slope(f, tx, ty, sx, sy, right=112, left=4)
    theta_mark(f, tx, ty, sx, sy)
    if enko:
        a, b, mid, _ = arc_slide(f, tx, ty, sx, sy, 0.2, 0.8, 8)
        cx, cy = (a[0] + b[0]) / 2 + 2, (a[1] + b[1]) / 2 + 3
        ang = math.atan2(ty - sy, sx - tx)
    else:
        a, b = wedge_slide(f, tx, ty, sx, sy, 0.4, 22)
        cx, cy = sx - 3, sy + 10
        ang = math.atan2(a[1] - b[1], b[0] - a[0])
        r = 9
        f.line(a[0], a[1], a[0] + 14, a[1], DIM, 0.2, "1,1")
        f.path(f"M {a[0] + r:.2f} {a[1]:.2f} A {r} {r} 0 0 0 {a[0] + r * math.cos(ang):.2f} {a[1] - r * math.sin(ang):.2f}", "none", DIM, 0.25)
        f.text(a[0] + r + 2, a[1] - 1.5, "α", 3.2, DIM, "start")
    f.text(cx + 3, cy - 2, "W", 3.2, INK, "middle")
    f.arrow(cx, cy, cx, cy + 13, INK, 0.45)
    # P along the slip (down the slope), Pd the design load
    L = 14
    ex, ey = cx - L * math.cos(ang), cy + 5 + L * math.sin(ang)
    f.arrow(cx, cy + 5, ex, ey, LOAD, 0.6)
    # the label above the arrow's head, clear of the angle's mark
    lx, ly = ex - 1, ey - 4
    f.text(lx, ly, "P ，P", 3.2, LOAD, "middle")
    f.text(lx + 5.6, ly + 0.8, "d", 2.2, LOAD, "start")
    f.text(92, 52, "P ＝ ⊿Fs・W・sin" + ("θ" if enko else "α"), 3.0, INK)
    f.text(92, 58, "P", 3.0, INK, "end")
    f.text(92.3, 58.8, "d", 2.1, INK, "start")
    f.text(94, 58, " ＝ γ", 3.0, INK, "start")
    f.text(101.2, 58.8, "f", 2.1, INK, "start")
    f.text(102.5, 58, "・P", 3.0, INK, "start")
    f.write("PdEnko" if enko else "PdKusabi")


# --- the own-weight resistance: Pw and Pr normal to the slope, 2.0 m of
# frame anchored beyond the slide at each end
def pw(enko):
    f = Svg()
    tx, ty, sx, sy = 12, 72, 76, 8
    slope(f, tx, ty, sx, sy, right=112, left=2)
    theta_mark(f, tx, ty, sx, sy)
    if enko:
        a, b, mid, nrm = arc_slide(f, tx, ty, sx, sy, 0.3, 0.7, 6)
    else:
        a, b = wedge_slide(f, tx, ty, sx, sy, 0.55, 12)
        b = (sx, sy)
    ux, uy = (sx - tx), (sy - ty)
    ul = math.hypot(ux, uy)
    ux, uy = ux / ul, uy / ul
    nx, ny = uy, -ux  # out of the face (up-left)
    if ny > 0:
        nx, ny = -nx, -ny
    anch = 11.0  # the 2.0 m drawn
    ends = [(a[0] - ux * anch, a[1] - uy * anch), a]
    if enko:
        ends.append(b)
        ends.append((b[0] + ux * anch, b[1] + uy * anch))
    # the frame over the face: drawn thick, the anchorage parts darker
    f0 = ends[0]
    f1 = ends[-1] if enko else b
    f.line(f0[0] + nx * 1.1, f0[1] + ny * 1.1, f1[0] + nx * 1.1, f1[1] + ny * 1.1, FRAME, 1.6)
    f.line(ends[0][0] + nx * 1.1, ends[0][1] + ny * 1.1, ends[1][0] + nx * 1.1, ends[1][1] + ny * 1.1, "#333333", 1.6)
    f.dim(ends[0][0] + nx * 5, ends[0][1] + ny * 5, ends[1][0] + nx * 5, ends[1][1] + ny * 5, "2.0m", "", (-4.5, -2))
    if enko:
        f.line(ends[2][0] + nx * 1.1, ends[2][1] + ny * 1.1, ends[3][0] + nx * 1.1, ends[3][1] + ny * 1.1, "#333333", 1.6)
        f.dim(ends[2][0] + nx * 5, ends[2][1] + ny * 5, ends[3][0] + nx * 5, ends[3][1] + ny * 5, "2.0m", "", (-4.5, -2))
    # Pw into the slope, Pr out of it, at the middle of the slide
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    f.arrow(mx + nx * 14, my + ny * 14, mx + nx * 2.2, my + ny * 2.2, INK, 0.55)
    f.text(mx + nx * 16 - 3, my + ny * 16, "P", 3.2, INK, "middle")
    f.text(mx + nx * 16 - 1.4, my + ny * 16 + 0.9, "w", 2.2, INK, "start")
    qx, qy = mx + ux * 6, my + uy * 6
    f.arrow(qx + nx * 0.5, qy + ny * 0.5, qx + nx * 12, qy + ny * 12, LOAD, 0.55)
    f.text(qx + nx * 14 + 4, qy + ny * 14 + 1, "P", 3.2, LOAD, "middle")
    f.text(qx + nx * 14 + 5.6, qy + ny * 14 + 1.9, "r", 2.2, LOAD, "start")
    f.text(96, 60, "P", 3.0, INK, "end")
    f.text(96.3, 60.8, "w", 2.1, INK, "start")
    f.text(98.5, 60, "≧ P", 3.0, INK, "start")
    f.text(104.3, 60.8, "r", 2.1, INK, "start")
    f.text(96, 66, "（のり面に直角方向）", 2.8, INK)
    f.write("PwEnko" if enko else "PwKusabi")


# --- Pd shared out to the frame members
def p_xy(enko, n, m):
    f = Svg()
    x, y, w, h = 22, 10, 76, 58
    sx0, sx1, sy0, sy1 = frames_on_face(f, x, y, w, h, n, m, None if enko else "rect")
    # one arrow down the slope on each member, inside the slide
    for i in range(n):
        yy = sy0 + (sy1 - sy0) * (i + 0.5) / n if enko else sy0 + (sy1 - sy0) * (i + 0.6) / (n + 0.2)
        xm = x + w / 2 + (6 if enko and m % 2 == 1 else 0)
        f.arrow(xm, yy - 6, xm, yy - 1.1, LOAD, 0.5, 1.4)
        f.text(xm + 1.5, yy - 3, "P", 2.8, LOAD, "start")
        f.text(xm + 3.4, yy - 2.2, "xd", 1.9, LOAD, "start")
    if enko:
        for j in range(m):
            xx = sx0 + (sx1 - sx0) * (j + 0.5) / m
            yb = sy1 - 2
            f.arrow(xx, yb - 7, xx, yb, LOAD, 0.5, 1.4)
            f.text(xx - 4.5, yb - 3.5, "P", 2.8, LOAD, "end")
            f.text(xx - 4.4, yb - 2.7, "yd", 1.9, LOAD, "start")
    f.text(x + w / 2, y - 3, "のり肩", 2.8)
    f.text(x + w / 2, y + h + 5, "横枠と縦枠に分担" if enko else "横枠のみに分担", 3.0)
    f.text(x + w + 3, y + h / 2, "↓のり尻", 2.6, INK, "start")
    f.write(("PEnko_xy=" if enko else "PKusabi_xy=") + f"{n}_{m}")


# --- the models of the tension check
def sub_label(f, x, y, base, sub, color=INK, size=3.2):
    f.text(x, y, base, size, color, "end")
    f.text(x + 0.2, y + size * 0.3, sub, size * 0.68, color, "start")


def pxd():
    """The horizontal member seen from above the slope face: the GT form
    anchored in the frame beyond the slide, pushed out by Pxd over Lx."""
    f = Svg(120, 56)
    x0, x1, y0, sag = 22.0, 98.0, 24.0, 12.0
    xm = (x0 + x1) / 2
    # the slide behind the form, the frame beyond it on both sides
    f.rect(x0, 9, x1 - x0, y0 - 9, MASS, SLIDE, 0.35)
    f.text(xm, 6, "GTフォーム（横枠）", 2.8)
    for (a, b) in ((4.0, x0), (x1, 116.0)):
        f.rect(a, y0 - 3.2, b - a, 6.4, VEG, FRAME, 0.3)
        f.line(a, y0, b, y0, INK, 0.9)
    f.text(13, y0 - 4.6, "定着部", 2.6)
    f.text(107, y0 - 4.6, "定着部", 2.6)
    # the form at 10 % strain (a parabola) below its straight line
    f.line(x0, y0, x1, y0, INK, 0.25, "1.2,0.9")
    curve = lambda t: y0 + 4 * sag * t * (1 - t)
    f.poly([(x0 + (x1 - x0) * i / 40, curve(i / 40)) for i in range(41)], "none", INK, 0.9, False)
    # Pxd spread over the slide, pushing the form out
    for i in (1, 2, 3, 5, 6, 7):
        t = i / 8
        x = x0 + (x1 - x0) * t
        f.arrow(x, curve(t) - 9, x, curve(t) - 0.9, LOAD, 0.45, 1.3)
    sub_label(f, xm + 1, y0 - 4, "P", "xd", LOAD)
    # the tension along the tangents toward the anchorage, the angle ζ
    k = 4 * sag / (x1 - x0)
    for (x, s) in ((x0, 1), (x1, -1)):
        ux, uy = s / math.hypot(1, k), k / math.hypot(1, k)
        f.arrow(x + ux * 13, y0 + uy * 13, x + ux * 3, y0 + uy * 3, DIM, 0.45, 1.3)
        r = 8.0
        end = (x + ux * r, y0 + uy * r)
        sweep = 1 if s > 0 else 0
        f.path(f"M {x + s * r:.2f} {y0:.2f} A {r} {r} 0 0 {sweep} {end[0]:.2f} {end[1]:.2f}", "none", DIM, 0.25)
        f.text(x + s * (r + 2.6), y0 + 3.4, "ζ", 3.0, DIM)
        sub_label(f, x + s * 11 + 1, y0 + 12.5, "T", "ud", DIM, 3.0)
    # the central displacement and the slide width
    f.dim(xm, y0, xm, y0 + sag, "f", "", (2.6, 1))
    f.dim(x0, 50.5, x1, 50.5, "L", "x", (0, -1.2))
    f.line(x0, y0 + 3.2, x0, 52.5, DIM, 0.2)
    f.line(x1, y0 + 3.2, x1, 52.5, DIM, 0.2)
    f.write("Pxd")


def pud():
    """The vertical member in section along the slope: the GT form bent by
    the slide, its upper leg at ζ1 and its lower leg at ζ2 to the face."""
    f = Svg(120, 62)
    # the face along the slope, drawn level; up the slope to the left
    y0 = 36.0
    f.line(4, y0, 116, y0, INK, 0.45)
    n = int(112 / 3)
    for i in range(1, n):
        x = 4 + 112 * i / n
        f.line(x, y0, x + 1.4, y0 + 1.4, INK, 0.2)
    a, b, kx, ky = 20.0, 100.0, 58.0, 16.0
    # the slide below the face between a and b, the bent form above it
    f.path(f"M {a:.2f} {y0:.2f} Q {kx:.2f} {y0 + 26:.2f} {b:.2f} {y0:.2f} Z", MASS, SLIDE, 0.4)
    f.line(4, y0 - 0.9, a, y0 - 0.9, INK, 0.9)
    f.line(b, y0 - 0.9, 116, y0 - 0.9, INK, 0.9)
    f.poly([(a, y0 - 0.9), (kx, ky), (b, y0 - 0.9)], "none", INK, 0.9, False)
    f.text(12, y0 - 3.2, "定着部", 2.6)
    f.text(108, y0 - 3.2, "定着部", 2.6)
    f.text(9, y0 + 7, "のり肩側", 2.6)
    f.text(111, y0 + 7, "のり尻側", 2.6)
    # Tud along both legs holds the bend with Pud against the slide
    f.arrow(kx, ky + 1.2, kx, ky + 14, LOAD, 0.55)
    sub_label(f, kx + 5.4, ky + 11, "P", "ud", LOAD)
    for (ex, s) in ((a, -1), (b, 1)):
        dx, dy = ex - kx, (y0 - 0.9) - ky
        l = math.hypot(dx, dy)
        f.arrow(kx + dx / l * 3, ky + dy / l * 3, kx + dx / l * 15, ky + dy / l * 15, DIM, 0.45, 1.3)
    sub_label(f, kx - 9.5, ky + 0.8, "T", "ud", DIM, 3.0)
    sub_label(f, kx + 13.5, ky + 0.8, "T", "ud", DIM, 3.0)
    # the angles at the slide's edges
    for (ex, s, name) in ((a, 1, "1"), (b, -1, "2")):
        dx, dy = kx - ex, ky - (y0 - 0.9)
        l = math.hypot(dx, dy)
        r = 10.0
        end = (ex + dx / l * r, y0 - 0.9 + dy / l * r)
        sweep = 0 if s > 0 else 1
        f.path(f"M {ex + s * r:.2f} {y0 - 0.9:.2f} A {r} {r} 0 0 {sweep} {end[0]:.2f} {end[1]:.2f}", "none", DIM, 0.25)
        sub_label(f, ex + s * (r + 3.2) + 0.8, y0 - 3.0, "ζ", name, DIM, 3.0)
    f.dim(a, 56, b, 56, "すべり範囲", "", (0, -1.2))
    f.line(a, y0, a, 58, DIM, 0.2)
    f.line(b, y0, b, 58, DIM, 0.2)
    f.text(kx, 8, "GTフォーム（縦枠）", 2.8)
    f.write("Pud")


def main():
    os.makedirs(OUT, exist_ok=True)
    for kind in ("enko", "kusabi", "jyousai"):
        hyou_keijyou(kind)
    for enko in (True, False):
        for n in (1, 2, 3):
            for m in (1, 2, 3):
                sayou(enko, n, m)
                p_xy(enko, n, m)
        pd(enko)
        pw(enko)
    pxd()
    pud()


if __name__ == "__main__":
    main()
