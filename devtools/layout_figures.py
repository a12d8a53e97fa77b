#!/usr/bin/env python3
"""Writes the layout pictures of the bolt and anchor layout page:
resources/images/frmHaiti2/ImageList1/1.svg ... 12.svg, 395 x 233.

The frame on the slope face seen square-on, the shoulder at the top:
vertical frames down the slope, horizontal frames across it, the bolt
heads at their nodes. Images 1-4 every node, 5-8 staggered (bolts on
alternate nodes, a frame node midway), 9-12 free (a bolt row every second
frame row); within each: no end frame, the shoulder frame, the toe frame,
both. The pitch lp, the span l and the overhangs c, d, a, b are labelled."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from frame_figures import DIM, HEAD, INK, ROOT, arrow_h, arrow_v, ext, text  # noqa: E402

W, H = 395, 233
XL, XR = 72, 318              # ends of the horizontal frames
XS = [102, 150, 198, 246, 294]  # vertical frames
YT, YB = 32, 182              # ends of the vertical frames
YS = [56, 88, 120, 152]       # horizontal frames
FRAME = "#a9b2bc"
BOLT = "#b03020"


def bolts(kind):
    """Nodes (column, row) that carry a bolt."""
    nodes = []
    for i in range(len(XS)):
        for j in range(len(YS)):
            if kind == 0 or (kind == 1 and (i + j) % 2 == 0) or (kind == 2 and j % 2 == 0 and j < 3):
                nodes.append((i, j))
    return nodes


def figure(kind, up, down):
    out = [HEAD.format(w=W, h=H)]
    out.append(f'<rect x="{XL - 14}" y="{YT - 10}" width="{XR - XL + 28}" height="{YB - YT + 20}" fill="#efe6d4"/>')
    rows = list(YS)
    if up:
        rows.insert(0, YT)
    if down:
        rows.append(YB)
    for y in rows:
        out.append(f'<rect x="{XL}" y="{y - 4}" width="{XR - XL}" height="8" fill="{FRAME}" stroke="{INK}" stroke-width="0.8"/>')
    for x in XS:
        out.append(f'<rect x="{x - 4}" y="{YT}" width="8" height="{YB - YT}" fill="{FRAME}" stroke="{INK}" stroke-width="0.8"/>')
    nodes = bolts(kind)
    for i, j in nodes:
        x, y = XS[i], YS[j]
        out.append(f'<rect x="{x - 6}" y="{y - 6}" width="12" height="12" fill="#ffffff" stroke="{BOLT}" stroke-width="1.2"/>')
        out.append(f'<circle cx="{x}" cy="{y}" r="3.6" fill="{BOLT}"/>')
    out.append(text(W - 4, 16, "のり肩", 12, "end"))
    out.append(text(W - 4, H - 6, "のり尻", 12, "end"))

    # Along the slope, on the left: c, lp, d of the bolts in the first column.
    col0 = sorted(j for (i, j) in nodes if i == 0)
    top_bolt, next_bolt, low_bolt = YS[col0[0]], YS[col0[1]], YS[col0[-1]]
    xd = XL - 26
    for y in {YT, top_bolt, next_bolt, low_bolt, YB}:
        out.append(ext(XS[0] - 8, y, xd - 6, y))
    out.append(arrow_v(xd, YT, top_bolt, "c"))
    out.append(arrow_v(xd, top_bolt, next_bolt, "lp"))
    out.append(arrow_v(xd, low_bolt, YB, "d"))
    # One span on the right.
    xs = XR + 16
    out.append(ext(XS[-1] + 6, YS[1], xs + 6, YS[1]))
    out.append(ext(XS[-1] + 6, YS[2], xs + 6, YS[2]))
    out.append(arrow_v(xs, YS[1], YS[2], "l", left=False))

    # Across the slope, below: a, lp, b of the bolts in the first row.
    row0 = sorted(i for (i, j) in nodes if j == 0)
    first, second, last = XS[row0[0]], XS[row0[1]], XS[row0[-1]]
    yd = YB + 14
    for x in {XL, first, second, last, XR}:
        out.append(ext(x, YB + 2, x, yd + 5))
    out.append(arrow_h(XL, first, yd, "a", above=False))
    out.append(arrow_h(first, second, yd, "lp", above=False))
    out.append(arrow_h(last, XR, yd, "b", above=False))
    # One span above.
    out.append(arrow_h(XS[2], XS[3], YT - 16 if not up else YT - 14, "l"))
    out.append("</svg>\n")
    return "\n".join(out)


def main():
    n = 1
    for kind in range(3):
        for up, down in ((False, False), (True, False), (False, True), (True, True)):
            path = os.path.join(ROOT, "frmHaiti2", "ImageList1", f"{n}.svg")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(figure(kind, up, down))
            n += 1


if __name__ == "__main__":
    main()
