#!/usr/bin/env python3
"""Writes the outline figures of the soil-crete / easy-shelf frame page:
resources/images/frmNoriwakuKani/PicImage/1.svg (one stage: spans l, totals L, L'),
resources/images/frmNoriwakuKani/PicImage/2.svg (the same with a rock bolt at every crossing, rows n),
resources/images/frmNoriwakuKani/Picture2/1.svg (two stages: lower slope L1', upper slope L2', bolts)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from frame_figures import INK, DIM, BAR, HEAD, text, arrow_h, arrow_v, ext, write  # noqa: E402

SOIL = "#efe6d4"
MEMBER = "#9aa3ad"
LDASH = "#b03020"
W = 12  # member width


def member(x, y, w, h):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{MEMBER}" stroke="{INK}" stroke-width="1"/>'


def bolt(x, y):
    return (f'<circle cx="{x}" cy="{y}" r="5" fill="#ffffff" stroke="{BAR}" stroke-width="2"/>'
            f'<line x1="{x - 3}" y1="{y - 3}" x2="{x + 3}" y2="{y + 3}" stroke="{BAR}" stroke-width="1.6"/>'
            f'<line x1="{x - 3}" y1="{y + 3}" x2="{x + 3}" y2="{y - 3}" stroke="{BAR}" stroke-width="1.6"/>')


def ldash(x, y1, y2, label):
    return "\n".join([
        f'<line x1="{x}" y1="{y1}" x2="{x}" y2="{y2}" stroke="{LDASH}" stroke-width="1.4"/>',
        f'<polygon points="{x},{y1} {x - 3},{y1 + 7} {x + 3},{y1 + 7}" fill="{LDASH}"/>',
        f'<polygon points="{x},{y2} {x - 3},{y2 - 7} {x + 3},{y2 - 7}" fill="{LDASH}"/>',
        text(x + 7, (y1 + y2) / 2 + 5, label, 15, "start", LDASH, True)])


def frame(out, xs, ys, bolts):
    """A frame whose vertical members stand at xs and horizontal members at
    ys (centre lines): the vertical members end at the outer faces of the
    outer horizontal members, the horizontal ones at those of the outer
    vertical members."""
    x1, x2 = xs[0] - W / 2, xs[-1] + W / 2
    y1, y2 = ys[0] - W / 2, ys[-1] + W / 2
    for y in ys:
        out.append(member(x1, y - W / 2, x2 - x1, W))
    for x in xs:
        out.append(member(x - W / 2, y1, W, y2 - y1))
    if bolts:
        for x in xs:
            for y in ys:
                out.append(bolt(x, y))
    return x1, x2, y1, y2


def slope(out, x1, y1, x2, y2, top, bottom):
    out.append(f'<rect x="{x1}" y="{y1}" width="{x2 - x1}" height="{y2 - y1}" fill="{SOIL}"/>')
    out.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y1}" stroke="{INK}" stroke-width="1.5"/>')
    out.append(f'<line x1="{x1}" y1="{y2}" x2="{x2}" y2="{y2}" stroke="{INK}" stroke-width="1.5"/>')
    out.append(text((x1 + x2) / 2, y1 - 6, top, 13))
    out.append(text((x1 + x2) / 2, y2 + 17, bottom, 13))


def one_stage(bolts):
    w, h = 460, 350
    out = [HEAD.format(w=w, h=h)]
    slope(out, 30, 34, 350, 300, "のり肩", "のり尻")
    xs = [70, 140, 210, 280]
    ys = [52, 112, 172, 232]
    x1, x2, y1, y2 = frame(out, xs, ys, bolts)
    # spans between centre lines
    out.append(arrow_h(xs[1], xs[2], ys[1] + 30, "l<tspan font-size='11' dy='3'>x</tspan>"))
    out.append(arrow_v(xs[2] + 30, ys[2], ys[3], "l<tspan font-size='11' dy='3'>y</tspan>", left=False))
    # totals: half a member width beyond the outer centre lines
    out += [ext(x2, y1, 390, y1), ext(x2, y2, 390, y2), arrow_v(380, y1, y2, "L", left=False)]
    out += [ext(x1, y2, x1, 284), ext(x2, y2, x2, 284), arrow_h(x1, x2, 278, "L<tspan font-size='11' dy='3'>x</tspan>",
                                                                 above=True)]
    out.append(ldash(425, 34, 300, "L'"))
    out.append(text(xs[0] - 14, ys[0] + 40, "縦枠", 12, "end"))
    out.append(text((xs[-2] + xs[-1]) / 2, ys[1] - W / 2 - 4, "横枠", 12))
    if bolts:
        out.append(bolt(48, 328))
        out.append(text(60, 333, "ロックボルト（枠の交点ごと、段数 n）", 12, "start"))
    out.append("</svg>")
    return "\n".join(out)


def two_stage():
    w, h = 460, 380
    out = [HEAD.format(w=w, h=h)]
    xs = [70, 140, 210, 280]
    # upper slope, a berm, the lower slope
    slope(out, 30, 30, 350, 158, "上位のり面", "")
    out.append(f'<rect x="30" y="158" width="320" height="26" fill="#f7f2e6"/>')
    out.append(text(190, 176, "小段", 12))
    slope(out, 30, 184, 350, 340, "", "のり尻")
    out.append(text(190, 196, "下位のり面", 13))
    upper = frame(out, xs, [46, 96, 146], True)
    lower = frame(out, xs, [210, 256, 302], True)
    out.append(ldash(415, 30, 158, "L2'"))
    out.append(ldash(415, 184, 340, "L1'"))
    for (x1, x2, y1, y2), label in ((upper, "L<tspan font-size='11' dy='3'>y2</tspan>"),
                                    (lower, "L<tspan font-size='11' dy='3'>y</tspan>")):
        out += [ext(x2, y1, 388, y1), ext(x2, y2, 388, y2), arrow_v(380, y1, y2, label, left=False)]
    out.append(arrow_h(xs[1], xs[2], 121, "l<tspan font-size='11' dy='3'>x</tspan>"))
    out.append(arrow_v(xs[2] + 30, 256, 302, "l<tspan font-size='11' dy='3'>y</tspan>", left=False))
    out.append(arrow_v(xs[2] + 30, 46, 96, "l<tspan font-size='11' dy='3'>y2</tspan>", left=False))
    out.append(bolt(48, 364))
    out.append(text(60, 369, "ロックボルト（段数 ny1 + ny2 = n）", 12, "start"))
    out.append("</svg>")
    return "\n".join(out)


if __name__ == "__main__":
    write("frmNoriwakuKani/PicImage/1.svg", one_stage(False))
    write("frmNoriwakuKani/PicImage/2.svg", one_stage(True))
    write("frmNoriwakuKani/Picture2/1.svg", two_stage())
