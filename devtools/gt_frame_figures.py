#!/usr/bin/env python3
"""Writes the figures of the GT-frame factor and layout pages:
resources/images/frmGTFrameKeisuu/PicFukituke/1.svg (the vegetation base
sprayed between the frames, thickness d) and
resources/images/frmGTFrameHaiti/ImageList/{1,2,3}.svg (the frames on the
slope seen from the front: constant spacing, individual spacings, trial
ranges; lx, ly, the slip L x Lx and the counts Ny, Nx).

Run it again after a change:  python3 devtools/gt_frame_figures.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from material_figures import CONCRETE, DIM, INK, SLIP, SOIL, Figure, hatch_soil  # noqa: E402

VEGETATION, GRASS = "#cfe5b4", "#5f8f3a"
FRAME_FILL, FRAME_EDGE = "#cfcfcf", "#555555"
SLIP_FILL = "#f6d3cc"


def vegetation_base():
    """The GT frames in section across the slope, the improved soil under
    them and the vegetation base sprayed over the slope to thickness d."""
    f = Figure(300, 200)
    ground, d = 130, 30
    hatch_soil(f, 10, 290, ground, 60)
    f.line(10, ground, 290, ground, INK, 2)
    f.label(150, 180, "すべり土塊", 12, INK)
    f.label(196, 180, "γ", 13, DIM, "start", "1")
    # The vegetation base over the whole surface.
    top = ground - d
    f.shape([(10, ground), (290, ground), (290, top), (10, top)], VEGETATION, GRASS, 1)
    for x in range(18, 290, 14):
        f.line(x, top, x - 3, top - 7, GRASS, 1)
        f.line(x, top, x + 3, top - 7, GRASS, 1)
    f.label(112, top + 20, "植生基材", 12, INK)
    f.label(150, top + 20, "γ", 13, DIM, "start", "3")
    # Two frames in section, standing on the ground, their tops level with
    # the sprayed surface.
    for x1 in (50, 196):
        f.shape([(x1, ground), (x1 + 34, ground), (x1 + 34, top), (x1, top)], CONCRETE, INK, 1.3)
        f.label(x1 + 17, top - 28, "のり枠", 11, INK)
        f.label(x1 + 17, top - 12, "γ", 13, DIM, "middle", "2")
    # The thickness d at the right.
    f.line(250, top, 290, top, DIM, 0.8)
    f.dim(258, top, 258, ground)
    f.label(268, top + 20, "d", 15, DIM, "start")
    f.label(150, 20, "植生基材の吹付厚（断面）", 12, INK)
    f.write("frmGTFrameKeisuu", "PicFukituke", 1)


# The front view: the slope face from x0 to x1 across, y0 (shoulder) to y1
# (toe) down the slope.
X0, X1, Y0, Y1 = 40, 330, 54, 262
FRAME = 7  # drawn width of a frame


def face(f, shoulder_right=False):
    f.shape([(X0, Y0), (X1, Y0), (X1, Y1), (X0, Y1)], "#f3eddc", "#8c7a55", 1.2)
    if shoulder_right:
        f.label(X1, Y0 - 6, "のり肩", 10, INK, "end")
    else:
        f.label(X0, Y0 - 6, "のり肩", 10, INK, "start")


def vertical_frames(f, xs):
    for x in xs:
        f.el("rect", x=f"{x - FRAME / 2:.1f}", y=Y0, width=FRAME, height=Y1 - Y0, fill=FRAME_FILL,
             stroke=FRAME_EDGE, stroke_width=0.9)


def horizontal_frames(f, ys):
    for y in ys:
        f.el("rect", x=X0, y=f"{y - FRAME / 2:.1f}", width=X1 - X0, height=FRAME, fill=FRAME_FILL,
             stroke=FRAME_EDGE, stroke_width=0.9)


def slip(f, x1, x2, y1, y2):
    cx, cy, rx, ry = (x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2
    f.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=SLIP_FILL, fill_opacity="0.75", stroke=SLIP,
         stroke_width=1.4)


def slip_dims(f, x1, x2, y1, y2):
    # Lx across under the slope face, L down at the left.
    f.line(x1, y2, x1, Y1 + 24, DIM, 0.6, "3,2")
    f.line(x2, y2, x2, Y1 + 24, DIM, 0.6, "3,2")
    f.dim(x1, Y1 + 18, x2, Y1 + 18)
    f.label((x1 + x2) / 2, Y1 + 32, "Lx", 12)
    f.line(x1, y1, X0 - 26, y1, DIM, 0.6, "3,2")
    f.line(x1, y2, X0 - 26, y2, DIM, 0.6, "3,2")
    f.dim(X0 - 20, y1, X0 - 20, y2)
    f.label(X0 - 26, (y1 + y2) / 2 + 4, "L", 12, DIM, "end")


def spacing_across(f, xa, xb, y, text, sub=""):
    f.line(xa, Y0, xa, y - 6, DIM, 0.6)
    f.line(xb, Y0, xb, y - 6, DIM, 0.6)
    f.dim(xa, y, xb, y)
    f.label((xa + xb) / 2, y - 4, text, 12, DIM, "middle", sub)


def spacing_down(f, x, ya, yb, text, sub=""):
    f.dim(x, ya, x, yb)
    f.label(x + 5, (ya + yb) / 2 + 4, text, 12, DIM, "start", sub)


def tag(f, x, y, text, color=SLIP):
    """A label on a white ground, readable over the frames."""
    w = 11 * len(text) + 6
    f.el("rect", x=f"{x - w / 2:.1f}", y=f"{y - 11:.1f}", width=f"{w:.1f}", height=15, fill="#ffffff",
         stroke=color, stroke_width=0.6)
    f.label(x, y, text, 10, color)


def legend(f):
    f.label(8, 14, "Ny：すべり幅 Lx に含まれる縦枠の本数", 10, INK, "start")
    f.label(8, 27, "Nx：すべり長 L に含まれる横枠の本数", 10, INK, "start")


def constant_spacing():
    """One spacing lx of the vertical frames across the slope and one ly of
    the horizontal frames down it, the slip L x Lx and the frames it holds."""
    f = Figure(360, 300)
    face(f)
    xs = [X0 + 25 + 48 * i for i in range(6)]
    ys = [Y0 + 18 + 36 * i for i in range(6)]
    sx1, sx2, sy1, sy2 = 95, 260, 80, 232
    slip(f, sx1, sx2, sy1, sy2)
    vertical_frames(f, xs)
    horizontal_frames(f, ys)
    slip_dims(f, sx1, sx2, sy1, sy2)
    spacing_across(f, xs[4], xs[5], Y0 - 6, "lx")
    spacing_down(f, X1 + 6, ys[3], ys[4], "ly")
    tag(f, (sx1 + sx2) / 2, (sy1 + sy2) / 2 - 12, "表層すべり")
    legend(f)
    f.write("frmGTFrameHaiti", "ImageList", 1)


def individual_spacings():
    """Horizontal frames from the shoulder down at spacings of their own,
    row by row, over a slip that starts at the shoulder."""
    f = Figure(360, 300)
    face(f)
    xs = [X0 + 25 + 48 * i for i in range(6)]
    ys = [Y0 + FRAME / 2, Y0 + 34, Y0 + 80, Y0 + 118, Y0 + 170]
    sx1, sx2, sy1, sy2 = 95, 260, Y0, 236
    f.el("path", d=f"M {sx1} {sy1} L {sx1} {sy2 - 60} Q {sx1} {sy2} {(sx1 + sx2) / 2} {sy2} "
                   f"Q {sx2} {sy2} {sx2} {sy2 - 60} L {sx2} {sy1} Z",
         fill=SLIP_FILL, fill_opacity="0.75", stroke=SLIP, stroke_width=1.4)
    vertical_frames(f, xs)
    horizontal_frames(f, ys)
    slip_dims(f, sx1, sx2, sy1, sy2)
    spacing_across(f, xs[4], xs[5], Y0 - 6, "lx")
    for i in range(len(ys) - 1):
        spacing_down(f, X1 + 6, ys[i], ys[i + 1], "ly", str(i + 1))
    tag(f, (sx1 + sx2) / 2, 196, "表層すべり")
    legend(f)
    f.write("frmGTFrameHaiti", "ImageList", 2)


def trial_ranges():
    """The spacings tried: lx from a start to an end in steps of a pitch,
    ly likewise; every pair is one candidate layout."""
    global X0
    saved, X0 = X0, 76
    f = Figure(360, 300)
    face(f, shoulder_right=True)
    # One layout drawn solid, the further spacings of the ranges dashed.
    xs = [X0 + 26 + 56 * i for i in range(5)]
    ys = [Y0 + 24 + 44 * i for i in range(5)]
    vertical_frames(f, xs)
    horizontal_frames(f, ys)
    for k in (1, 2):
        f.line(xs[1] + 14 * k, Y0, xs[1] + 14 * k, Y1, DIM, 0.8, "4,3")
        f.line(X0, ys[1] + 12 * k, X1, ys[1] + 12 * k, DIM, 0.8, "4,3")
    # lx: the start above, the end and the pitch below the face.
    spacing_across(f, xs[0], xs[1], Y0 - 6, "開始", "")
    for x in (xs[0], xs[1] + 28):
        f.line(x, Y1, x, Y1 + 20, DIM, 0.6)
    f.dim(xs[0], Y1 + 14, xs[1] + 28, Y1 + 14)
    f.label((xs[0] + xs[1] + 28) / 2, Y1 + 28, "終了", 11)
    f.dim(xs[1] + 14, Y1 + 34, xs[1] + 28, Y1 + 34)
    f.label(xs[1] + 32, Y1 + 38, "ピッチ", 10, DIM, "start")
    f.label(xs[3] + 20, Y1 + 24, "縦枠間隔 lx", 11, INK)
    # ly: the start and the end at the left, the pitch at the right.
    for y in (ys[0], ys[1], ys[1] + 24):
        f.line(X0 - 40, y, X0, y, DIM, 0.6)
    f.dim(X0 - 8, ys[0], X0 - 8, ys[1])
    f.label(X0 - 11, (ys[0] + ys[1]) / 2 + 4, "開始", 10, DIM, "end")
    f.dim(X0 - 36, ys[0], X0 - 36, ys[1] + 24)
    f.label(X0 - 39, ys[1] + 16, "終了", 10, DIM, "end")
    f.dim(X1 + 8, ys[1] + 12, X1 + 8, ys[1] + 24)
    f.label(X1 + 16, ys[1] + 52, "ピッチ", 10, DIM, "end")
    tag(f, xs[3] + 28, ys[3] + 28, "横枠間隔 ly", INK)
    f.label(8, 14, "lx, ly を開始から終了までピッチごとに変え、", 10, INK, "start")
    f.label(8, 27, "すべての組み合わせを計算します。", 10, INK, "start")
    f.write("frmGTFrameHaiti", "ImageList", 3)
    X0 = saved


if __name__ == "__main__":
    vegetation_base()
    constant_spacing()
    individual_spacings()
    trial_ranges()
