#!/usr/bin/env python3
"""Writes the figures of the RT-frame and trapezoid-frame pages:
resources/images/frmNoriwakuRTFrame/PicRTFrame/{1,2,3}.svg (RT section: RTI, the others, with stirrup),
resources/images/frmNoriwakuRTFrame/Picture1/1.svg (outline of the frame with its spans),
resources/images/frmNoriwakuDaikei/ImageList1/{1,2}.svg (vertical and trapezoid horizontal frame; with box-out D)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from catalogue_figures import CONCRETE, ground, leader, write  # noqa: E402
from frame_figures import INK, DIM, BAR, STIR, HEAD, text, arrow_h, arrow_v, ext  # noqa: E402


def rt_section(image):
    # image 1: the low RTI section, one bar layer at mid height; 2: the
    # taller sections, bars low in the section; 3: 2 with a stirrup.
    w, h = 400, 260
    cx, bottom = 175, 180
    b1, b2 = 96, 236
    height = 64 if image == 1 else 112
    top = bottom - height
    depth = height * (0.5 if image == 1 else 0.72)
    out = [HEAD.format(w=w, h=h)]
    ground(out, 20, 340, bottom)
    xl1, xr1, xl2, xr2 = cx - b1 / 2, cx + b1 / 2, cx - b2 / 2, cx + b2 / 2
    out.append(f'<polygon points="{xl1},{top} {xr1},{top} {xr2},{bottom} {xl2},{bottom}" fill="{CONCRETE}" stroke="{INK}" stroke-width="2"/>')

    def width_at(y):
        t = (y - top) / (bottom - top)
        return xl1 + (xl2 - xl1) * t, xr1 + (xr2 - xr1) * t

    y_bar = top + depth
    bl, br = width_at(y_bar)
    bars = [round(bl + 26, 1), round(br - 26, 1)]
    if image == 3:
        y_up = top + 16
        ul, ur = width_at(y_up)
        up = [round(ul + 14, 1), round(ur - 14, 1)]
        out.append(f'<polygon points="{up[0] - 8},{y_up - 8} {up[1] + 8},{y_up - 8} {bars[1] + 8},{y_bar + 8} {bars[0] - 8},{y_bar + 8}" fill="none" stroke="{STIR}" stroke-width="2.2" stroke-linejoin="round"/>')
        for x in up:
            out.append(f'<circle cx="{x}" cy="{y_up}" r="3.5" fill="{STIR}"/>')
    for x in bars:
        out.append(f'<circle cx="{x}" cy="{y_bar:.1f}" r="5.5" fill="{BAR}"/>')
    # b1 above the top face, b2 below the ground line
    out += [ext(xl1, top, xl1, top - 34), ext(xr1, top, xr1, top - 34), arrow_h(xl1, xr1, top - 26, "b1")]
    out += [ext(xl2, bottom, xl2, bottom + 40), ext(xr2, bottom, xr2, bottom + 40),
            arrow_h(xl2, xr2, bottom + 34, "b2", above=False)]
    # h on the left, d on the right, from the top face
    out += [ext(xl1, top, 24, top), ext(xl2, bottom, 24, bottom), arrow_v(32, top, bottom, "h")]
    out += [ext(xr1, top, 330, top), ext(bars[1], y_bar, 330, round(y_bar, 1)),
            arrow_v(322, top, round(y_bar, 1), "d", left=False)]
    # b, the effective width, across the upper part of the section
    # (above the bars of the low section, so that its label stays clear)
    yb = {1: top + height * 0.22, 2: top + height * 0.3, 3: top + height * 0.42}[image]
    wl, wr = width_at(yb)
    out.append(arrow_h(round(wl, 1), round(wr, 1), round(yb, 1), "b", above=image == 1))
    leader(out, bars[1], y_bar, 344, round(y_bar + (24 if image == 1 else -24), 1), "主鉄筋")
    if image == 3:
        leader(out, up[1] + 8, top + 8, 262, top - 22, "スターラップ")
    out.append("</svg>")
    return "\n".join(out)


def rt_outline():
    # The frame on the slope: vertical frames lx apart, horizontal frames ly
    # apart, no overhangs at the ends.
    w, h = 400, 260
    xs = [70, 150, 230, 310]
    ys = [50, 120, 190]
    out = [HEAD.format(w=w, h=h)]
    out.append(f'<rect x="{xs[0] - 30}" y="{ys[0] - 22}" width="{xs[-1] - xs[0] + 60}" height="{ys[-1] - ys[0] + 44}" fill="#efe6d4"/>')
    for y in ys:
        out.append(f'<rect x="{xs[0] - 7}" y="{y - 7}" width="{xs[-1] - xs[0] + 14}" height="14" fill="#9aa3ad" stroke="{INK}" stroke-width="1"/>')
    for x in xs:
        out.append(f'<rect x="{x - 7}" y="{ys[0] - 7}" width="14" height="{ys[-1] - ys[0] + 14}" fill="#9aa3ad" stroke="{INK}" stroke-width="1"/>')
    out.append(text(190, 18, "のり肩", 13))
    out.append(text(190, h - 8, "のり尻", 13))
    out.append(ext(xs[1], ys[-1], xs[1], ys[-1] + 36))
    out.append(ext(xs[2], ys[-1], xs[2], ys[-1] + 36))
    out.append(arrow_h(xs[1], xs[2], ys[-1] + 30, "l<tspan font-size=\"11\" dy=\"3\">x</tspan>", above=False))
    out.append(ext(xs[-1], ys[0], xs[-1] + 40, ys[0]))
    out.append(ext(xs[-1], ys[1], xs[-1] + 40, ys[1]))
    out.append(arrow_v(xs[-1] + 32, ys[0], ys[1], "l<tspan font-size=\"11\" dy=\"3\">y</tspan>", left=False))
    leader(out, xs[0], (ys[1] + ys[2]) / 2, 24, (ys[1] + ys[2]) / 2 + 42, "", "end")
    out.append(text(24, (ys[1] + ys[2]) / 2 + 58, "y：縦枠", 13, "middle"))
    leader(out, (xs[0] + xs[1]) / 2, ys[0], (xs[0] + xs[1]) / 2 - 10, 22, "", "end")
    out.append(text((xs[0] + xs[1]) / 2 - 34, 27, "x：横枠", 13, "middle"))
    out.append("</svg>")
    return "\n".join(out)


def daikei_sections(box_out):
    # Left the vertical frame (b x h), right the trapezoid horizontal frame
    # (b', B, h); d from the top face to the bars; with box-out D in both.
    w, h = 600, 300
    top, bottom = 90, 200
    out = [HEAD.format(w=w, h=h)]
    ground(out, 20, 580, bottom)
    out.append(text(150, 24, "縦枠", 16))
    out.append(text(430, 24, "横枠", 16))
    hole = 34

    def bars_box_out(x1, x2):
        out.append(f'<rect x="{(x1 + x2) / 2 - hole / 2}" y="{top}" width="{hole}" height="{bottom - top}" fill="#ffffff" stroke="{INK}" stroke-width="1" stroke-dasharray="5 3"/>')
        out.append(arrow_h((x1 + x2) / 2 - hole / 2, (x1 + x2) / 2 + hole / 2, top + 30, "D"))

    # vertical frame
    left, right = 90, 210
    out.append(f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" fill="{CONCRETE}" stroke="{INK}" stroke-width="2"/>')
    y_bar = bottom - 26
    vbars = [left + 22, right - 22]
    if box_out:
        bars_box_out(left, right)
    for x in vbars:
        out.append(f'<circle cx="{x}" cy="{y_bar}" r="5.5" fill="{BAR}"/>')
    out += [ext(left, top, left, top - 32), ext(right, top, right, top - 32), arrow_h(left, right, top - 24, "b")]
    out += [ext(left, top, left - 36, top), ext(left, bottom, left - 36, bottom), arrow_v(left - 28, top, bottom, "h")]
    out += [ext(right, top, right + 40, top), ext(vbars[1], y_bar, right + 40, y_bar),
            arrow_v(right + 32, top, y_bar, "d", left=False)]
    # trapezoid horizontal frame
    cx, bt, bb = 430, 110, 200
    xl1, xr1, xl2, xr2 = cx - bt / 2, cx + bt / 2, cx - bb / 2, cx + bb / 2
    out.append(f'<polygon points="{xl1},{top} {xr1},{top} {xr2},{bottom} {xl2},{bottom}" fill="{CONCRETE}" stroke="{INK}" stroke-width="2"/>')
    if box_out:
        bars_box_out(xl1, xr1)
    hbars = [cx - 62, cx + 62]
    for x in hbars:
        out.append(f'<circle cx="{x}" cy="{y_bar}" r="5.5" fill="{BAR}"/>')
    out += [ext(xl1, top, xl1, top - 32), ext(xr1, top, xr1, top - 32), arrow_h(xl1, xr1, top - 24, "b'")]
    out += [ext(xl2, bottom, xl2, bottom + 44), ext(xr2, bottom, xr2, bottom + 44),
            arrow_h(xl2, xr2, bottom + 38, "B", above=False)]
    out += [ext(xl1, top, xl2 - 30, top), ext(xl2, bottom, xl2 - 30, bottom), arrow_v(xl2 - 22, top, bottom, "h")]
    out += [ext(xr1, top, xr2 + 34, top), ext(hbars[1], y_bar, xr2 + 34, y_bar),
            arrow_v(xr2 + 26, top, y_bar, "d", left=False)]
    leader(out, vbars[0], y_bar, 70, bottom + 52, "主鉄筋", "end")
    out.append("</svg>")
    return "\n".join(out)


if __name__ == "__main__":
    for image in (1, 2, 3):
        write(f"frmNoriwakuRTFrame/PicRTFrame/{image}.svg", rt_section(image))
    write("frmNoriwakuRTFrame/Picture1/1.svg", rt_outline())
    write("frmNoriwakuDaikei/ImageList1/1.svg", daikei_sections(False))
    write("frmNoriwakuDaikei/ImageList1/2.svg", daikei_sections(True))
