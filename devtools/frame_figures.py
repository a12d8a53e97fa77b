#!/usr/bin/env python3
"""Writes the figures of the frame-section pages:
resources/images/frmJouken/ImageList/{1,2}.svg (section with box-out D),
resources/images/frmNoriwaku/ImageList/{1,2}.svg (section without box-out),
resources/images/frmNoriwaku/Picture1/1.svg (outline of the frame)."""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "images")
FONT = 'font-family="IPAGothic, IPAPGothic, sans-serif"'
INK = "#202020"
DIM = "#1a4f9c"
BAR = "#b03020"
STIR = "#2e7d32"


def text(x, y, s, size=15, anchor="middle", color=INK, italic=False):
    style = ' font-style="italic"' if italic else ""
    return f'<text x="{x}" y="{y}" {FONT} font-size="{size}" text-anchor="{anchor}" fill="{color}"{style}>{s}</text>'


def heads(x1, y1, x2, y2, color=DIM):
    # Filled arrowheads at both ends of a horizontal or vertical line.
    k = 7
    if y1 == y2:
        return (f'<polygon points="{x1},{y1} {x1 + k},{y1 - 3} {x1 + k},{y1 + 3}" fill="{color}"/>'
                f'<polygon points="{x2},{y2} {x2 - k},{y2 - 3} {x2 - k},{y2 + 3}" fill="{color}"/>')
    return (f'<polygon points="{x1},{y1} {x1 - 3},{y1 + k} {x1 + 3},{y1 + k}" fill="{color}"/>'
            f'<polygon points="{x2},{y2} {x2 - 3},{y2 - k} {x2 + 3},{y2 - k}" fill="{color}"/>')


def arrow_h(x1, x2, y, label, above=True):
    ty = y - 6 if above else y + 17
    return "\n".join([
        f'<line x1="{x1}" y1="{y}" x2="{x2}" y2="{y}" stroke="{DIM}" stroke-width="1.2"/>', heads(x1, y, x2, y),
        text((x1 + x2) / 2, ty, label, 16, color=DIM, italic=True)])


def arrow_v(x, y1, y2, label, left=True):
    tx = x - 8 if left else x + 8
    return "\n".join([
        f'<line x1="{x}" y1="{y1}" x2="{x}" y2="{y2}" stroke="{DIM}" stroke-width="1.2"/>', heads(x, y1, x, y2),
        text(tx, (y1 + y2) / 2 + 5, label, 16, "end" if left else "start", DIM, True)])


def ext(x1, y1, x2, y2):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{DIM}" stroke-width="0.8" stroke-dasharray="3 2"/>'


HEAD = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
<rect width="{w}" height="{h}" fill="#ffffff"/>
"""


def section(box_out, stirrups):
    w, h = 420, 320
    top, bottom, left, right = 100, 240, 90, 330
    out = [HEAD.format(w=w, h=h)]
    out.append(f'<rect x="30" y="{bottom}" width="360" height="24" fill="#efe6d4"/>')
    for x in range(30, 380, 12):
        out.append(f'<line x1="{x}" y1="{bottom + 24}" x2="{x + 12}" y2="{bottom}" stroke="#8a7a5a" stroke-width="1"/>')
    out.append(f'<line x1="30" y1="{bottom}" x2="390" y2="{bottom}" stroke="{INK}" stroke-width="1.5"/>')
    halves = [(left, 180), (240, right)] if box_out else [(left, right)]
    for x1, x2 in halves:
        out.append(f'<rect x="{x1}" y="{top}" width="{x2 - x1}" height="{bottom - top}" fill="#dcdcdc" stroke="{INK}" stroke-width="2"/>')
    bars = []
    for x1, x2 in halves:
        n = 2 if box_out else 4
        step = (x2 - x1 - 44) / (n - 1)
        bars += [x1 + 22 + i * step for i in range(n)]
    y_up, y_low = top + 26, bottom - 30
    if stirrups:
        for x1, x2 in halves:
            out.append(f'<rect x="{x1 + 12}" y="{y_up - 12}" width="{x2 - x1 - 24}" height="{y_low - y_up + 24}" rx="8" fill="none" stroke="{STIR}" stroke-width="2.5"/>')
    for x in bars:
        for y in (y_up, y_low):
            out.append(f'<circle cx="{x:.1f}" cy="{y}" r="6" fill="{BAR}"/>')
    if box_out:
        out.append(f'<rect x="180" y="{top}" width="60" height="{bottom - top}" fill="#ffffff" stroke="{INK}" stroke-width="1" stroke-dasharray="5 3"/>')
        out.append(f'<line x1="210" y1="{top - 30}" x2="210" y2="{bottom + 22}" stroke="#777" stroke-width="1" stroke-dasharray="10 3 2 3"/>')
        out.append(arrow_h(180, 240, (top + bottom) / 2 + 20, "D"))
    # b over the whole member, h on the left, d on the right.
    out.append(ext(left, top, left, top - 38))
    out.append(ext(right, top, right, top - 38))
    out.append(arrow_h(left, right, top - 30, "b"))
    out.append(ext(left, top, left - 36, top))
    out.append(ext(left, bottom, left - 36, bottom))
    out.append(arrow_v(left - 28, top, bottom, "h"))
    out.append(ext(right, top, right + 40, top))
    out.append(ext(bars[-1], y_low, right + 40, y_low))
    out.append(arrow_v(right + 32, top, y_low, "d", left=False))
    # Names.
    out.append(f'<line x1="{bars[0]:.1f}" y1="{y_low}" x2="60" y2="{bottom + 50}" stroke="{INK}" stroke-width="1"/>')
    out.append(text(62, bottom + 66, "主鉄筋", 15, "middle"))
    if stirrups:
        out.append(f'<line x1="{right - 12}" y1="{y_low + 8}" x2="{right + 10}" y2="{bottom + 48}" stroke="{STIR}" stroke-width="1"/>')
        out.append(text(right + 20, bottom + 66, "スターラップ", 15, "middle", STIR))
    out.append("</svg>\n")
    return "\n".join(out)


def outline():
    w, h = 440, 330
    out = [HEAD.format(w=w, h=h)]
    xl, xr = 60, 340          # ends of the horizontal frames
    xs = [100, 180, 260, 300]  # vertical frames
    xs = [100, 173, 246, 300]
    yt, yb = 40, 270          # ends of the vertical frames
    ys = [75, 155, 235]       # horizontal frames
    out.append(f'<rect x="{xl - 20}" y="{yt - 15}" width="{xr - xl + 40}" height="{yb - yt + 30}" fill="#efe6d4"/>')
    for y in ys:
        out.append(f'<rect x="{xl}" y="{y - 6}" width="{xr - xl}" height="12" fill="#9aa3ad" stroke="{INK}" stroke-width="1"/>')
    for x in xs:
        out.append(f'<rect x="{x - 6}" y="{yt}" width="12" height="{yb - yt}" fill="#9aa3ad" stroke="{INK}" stroke-width="1"/>')
    out.append(text(200, 20, "のり肩", 13))
    out.append(text(200, h - 8, "のり尻", 13))
    # Spans.
    out.append(arrow_h(xs[1], xs[2], ys[0] + 40, "l<tspan font-size=\"11\" dy=\"3\">x</tspan>"))
    out.append(arrow_v(xs[2] + 22, ys[1], ys[2], "l<tspan font-size=\"11\" dy=\"3\">y</tspan>", left=False))
    # Overhangs c (upper), d (lower) of the vertical frames; a (left), b (right).
    x0 = xs[0]
    out.append(arrow_v(x0 - 14, yt, ys[0], "c", left=True))
    out.append(arrow_v(x0 - 14, ys[-1], yb, "d", left=True))
    out.append(arrow_h(xl, xs[0], ys[1] + 30, "a", above=False))
    out.append(arrow_h(xs[-1], xr, ys[1] + 30, "b", above=False))
    # Totals: L of the vertical frames against L', L of the horizontal frames.
    out.append(ext(xs[-1], yt, 400, yt))
    out.append(ext(xs[-1], yb, 400, yb))
    out.append(arrow_v(372, yt, yb, "L", left=False))
    out.append(f'<line x1="410" y1="{yt}" x2="410" y2="{yb}" stroke="{BAR}" stroke-width="1.2"/>' + heads(410, yt, 410, yb, BAR))
    out.append(text(414, yt - 8, "L'", 15, "middle", BAR, True))
    out.append(ext(xl, ys[-1], xl, yb + 22))
    out.append(ext(xr, ys[-1], xr, yb + 22))
    out.append(arrow_h(xl, xr, yb + 16, "L", above=False))
    out.append("</svg>\n")
    return "\n".join(out)


def write(rel, content):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


write("frmJouken/ImageList/1.svg", section(True, False))
write("frmJouken/ImageList/2.svg", section(True, True))
write("frmNoriwaku/ImageList/1.svg", section(False, False))
write("frmNoriwaku/ImageList/2.svg", section(False, True))
write("frmNoriwaku/Picture1/1.svg", outline())
