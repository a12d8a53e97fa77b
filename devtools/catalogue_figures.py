#!/usr/bin/env python3
"""Writes the figures of the catalogue dialogs:
resources/images/DlgRTFrame/ImageList1/1.svg (RT-frame section: b1, b2, h, b, d, cover, bars, stirrups),
resources/images/DlgDaikeiFrame/ImageList1/1.svg (trapezoid-frame section: b', B, h, d),
resources/images/DlgGTFrame/ImageList1/1.svg (GT-frame section: b, h),
resources/images/DlgGTFormGrid/ImageList1/1.svg (geogrid: member width bGT, standard mesh)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from frame_figures import ROOT, INK, DIM, BAR, STIR, HEAD, text, arrow_h, arrow_v, ext  # noqa: E402

SOIL = "#efe6d4"
CONCRETE = "#dcdcdc"


def ground(out, x1, x2, y):
    out.append(f'<rect x="{x1}" y="{y}" width="{x2 - x1}" height="22" fill="{SOIL}"/>')
    for x in range(x1, x2 - 10, 12):
        out.append(f'<line x1="{x}" y1="{y + 22}" x2="{x + 12}" y2="{y}" stroke="#8a7a5a" stroke-width="1"/>')
    out.append(f'<line x1="{x1}" y1="{y}" x2="{x2}" y2="{y}" stroke="{INK}" stroke-width="1.5"/>')


def leader(out, x1, y1, x2, y2, label, anchor="start"):
    out.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{INK}" stroke-width="1"/>')
    dx = 4 if anchor == "start" else -4
    out.append(text(x2 + dx, y2 + 5, label, 13, anchor))


def rt_section():
    # A trapezoid: the narrower top face b1, the ground face b2, height h;
    # main bars top and bottom inside a stirrup, the effective width b at
    # the level of the upper bars.
    w, h = 360, 250
    top, bottom, cx = 70, 190, 165
    b1, b2 = 110, 150
    out = [HEAD.format(w=w, h=h)]
    ground(out, 20, 350, bottom)
    xl1, xr1, xl2, xr2 = cx - b1 / 2, cx + b1 / 2, cx - b2 / 2, cx + b2 / 2
    out.append(f'<polygon points="{xl1},{top} {xr1},{top} {xr2},{bottom} {xl2},{bottom}" fill="{CONCRETE}" stroke="{INK}" stroke-width="2"/>')
    y_up, y_low = top + 24, bottom - 24
    bx1, bx2 = cx - 38, cx + 38
    out.append(f'<rect x="{bx1 - 10}" y="{y_up - 10}" width="{bx2 - bx1 + 20}" height="{y_low - y_up + 20}" rx="6" fill="none" stroke="{STIR}" stroke-width="2.2"/>')
    for x in (bx1, bx2):
        for y in (y_up, y_low):
            out.append(f'<circle cx="{x}" cy="{y}" r="5.5" fill="{BAR}"/>')
    # b1 above, b2 below the ground line
    out += [ext(xl1, top, xl1, top - 34), ext(xr1, top, xr1, top - 34), arrow_h(xl1, xr1, top - 26, "b1")]
    out += [ext(xl2, bottom, xl2, bottom + 40), ext(xr2, bottom, xr2, bottom + 40),
            arrow_h(xl2, xr2, bottom + 34, "b2", above=False)]
    # h on the left, d on the right
    out += [ext(xl1, top, 22, top), ext(xl2, bottom, 22, bottom), arrow_v(30, top, bottom, "h")]
    out += [ext(xr1, top, 342, top), ext(bx2, y_low, 342, y_low), arrow_v(334, top, y_low, "d", left=False)]
    # b, the effective width, across the section at the level of the upper bars
    yb = y_up + 22
    t = (yb - top) / (bottom - top)
    wl, wr = xl1 + (xl2 - xl1) * t, xr1 + (xr2 - xr1) * t
    out.append(arrow_h(round(wl, 1), round(wr, 1), yb, "b", above=False))
    # the cover, from the top face down to the upper bar
    cx_ = bx1
    out.append(f'<line x1="{cx_}" y1="{top}" x2="{cx_}" y2="{y_up - 5.5}" stroke="{DIM}" stroke-width="1"/>')
    out.append(f'<line x1="{cx_ - 4}" y1="{top}" x2="{cx_ + 4}" y2="{top}" stroke="{DIM}" stroke-width="1"/>')
    out.append(f'<line x1="{cx_}" y1="{top + 8}" x2="{xl1 - 10}" y2="{top + 8}" stroke="{DIM}" stroke-width="0.8"/>')
    out.append(text(xl1 - 12, top + 13, "かぶり", 13, "end", DIM))
    leader(out, bx2, y_up, 232, 104, "主鉄筋")
    leader(out, bx2 + 10, y_low - 10, 232, 150, "スターラップ")
    out.append("</svg>")
    return "\n".join(out)


def daikei_section():
    w, h = 300, 230
    top, bottom, cx = 60, 170, 150
    bt, bb = 100, 180
    out = [HEAD.format(w=w, h=h)]
    ground(out, 20, 280, bottom)
    xl1, xr1, xl2, xr2 = cx - bt / 2, cx + bt / 2, cx - bb / 2, cx + bb / 2
    out.append(f'<polygon points="{xl1},{top} {xr1},{top} {xr2},{bottom} {xl2},{bottom}" fill="{CONCRETE}" stroke="{INK}" stroke-width="2"/>')
    y_up, y_low = top + 22, bottom - 22
    for x in (cx - 30, cx + 30):
        for y in (y_up, y_low):
            out.append(f'<circle cx="{x}" cy="{y}" r="5.5" fill="{BAR}"/>')
    out += [ext(xl1, top, xl1, top - 32), ext(xr1, top, xr1, top - 32), arrow_h(xl1, xr1, top - 24, "b'")]
    out += [ext(xl2, bottom, xl2, bottom + 40), ext(xr2, bottom, xr2, bottom + 40),
            arrow_h(xl2, xr2, bottom + 34, "B", above=False)]
    out += [ext(xl1, top, 24, top), ext(xl2, bottom, 24, bottom), arrow_v(32, top, bottom, "h")]
    out += [ext(xr1, top, 282, top), ext(cx + 30, y_low, 282, y_low), arrow_v(268, top, y_low, "d", left=False)]
    leader(out, cx + 30, y_up, 212, top - 8, "主鉄筋")
    out.append("</svg>")
    return "\n".join(out)


def gt_section():
    # The frame: improved soil held in the GT form (geogrid), sprayed on the slope.
    w, h = 220, 200
    left, right, top, bottom = 60, 170, 60, 140
    out = [HEAD.format(w=w, h=h)]
    ground(out, 10, 210, bottom)
    out.append(f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" fill="#d9c7a0" stroke="none"/>')
    for i in range(8):
        x = left + 6 + i * 14
        out.append(f'<circle cx="{x}" cy="{top + 18 + (i % 3) * 20}" r="1.6" fill="#8a7a5a"/>')
    # the form around the soil, drawn as a mesh line
    out.append(f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" fill="none" stroke="{STIR}" stroke-width="2.4" stroke-dasharray="7 3"/>')
    out += [ext(left, top, left, top - 30), ext(right, top, right, top - 30), arrow_h(left, right, top - 22, "b")]
    out += [ext(left, top, 22, top), ext(left, bottom, 22, bottom), arrow_v(30, top, bottom, "h")]
    leader(out, right - 12, bottom - 3, 120, bottom + 34, "GTフォーム")
    out.append(text((left + right) / 2, top + 50, "改良土", 13))
    out.append("</svg>")
    return "\n".join(out)


def geogrid():
    # A plan of the geogrid: square meshes between ribs; the member width
    # bGT across the sheet, the standard mesh between two ribs.
    w, h = 220, 200
    left, right, top, bottom = 40, 180, 50, 160
    n = 5
    step = (right - left) / n
    out = [HEAD.format(w=w, h=h)]
    out.append(f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" fill="#f4f4f4" stroke="none"/>')
    for i in range(n + 1):
        x = left + i * step
        out.append(f'<line x1="{x:.1f}" y1="{top}" x2="{x:.1f}" y2="{bottom}" stroke="{STIR}" stroke-width="3"/>')
    y = top
    while y <= bottom + 0.1:
        out.append(f'<line x1="{left}" y1="{y:.1f}" x2="{right}" y2="{y:.1f}" stroke="{STIR}" stroke-width="3"/>')
        y += step
    out += [ext(left, top, left, top - 30), ext(right, top, right, top - 30), arrow_h(left, right, top - 22, "bGT")]
    x1, x2 = left + step, left + 2 * step
    out += [ext(x1, bottom, x1, bottom + 28), ext(x2, bottom, x2, bottom + 28),
            arrow_h(x1, x2, bottom + 22, "", above=False)]
    out.append(text(x2 + 8, bottom + 34, "標準目合", 13, "start", DIM))
    out.append("</svg>")
    return "\n".join(out)


def write(path, content):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(content + "\n")


if __name__ == "__main__":
    write("DlgRTFrame/ImageList1/1.svg", rt_section())
    write("DlgDaikeiFrame/ImageList1/1.svg", daikei_section())
    write("DlgGTFrame/ImageList1/1.svg", gt_section())
    write("DlgGTFormGrid/ImageList1/1.svg", geogrid())
