#!/usr/bin/env python3
"""Draws the arrangement sketches of the vertical-layout aids as SVG:
resources/images/DlgHojyoTatehari/ImageList1/1..6 and, for the rock-bolt
and anchor aids, ImageList1 (no shoulder treatment) and ImageList2 (with
it), 1..8 each. Run from the repository root."""
import math
import os

ANGLE = 50.0               # slope drawn at 50 degrees
TOE = (92.0, 292.0)        # toe of the slope on the canvas
LS = 250.0                 # slope length in drawing units
KATA = 34.0                # the shoulder treatment's share of the slope
B = 14.0                   # member width b
BLUE = "#1a3f8f"
FONT = 'font-family="IPAGothic"'


def esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Fig:
    def __init__(self):
        self.out = []
        self.local = []

    def g(self, s):
        self.out.append(s)

    def l(self, s):
        self.local.append(s)

    def dim(self, x1, x2, y, label, level_text_above=True):
        """A dimension along the slope at offset y (negative: air side)."""
        if x2 - x1 < 0.5:
            return
        self.l(f'<line x1="{x1:.1f}" y1="0" x2="{x1:.1f}" y2="{y - 3:.1f}" stroke="{BLUE}" stroke-width="0.5" stroke-dasharray="2,2"/>')
        self.l(f'<line x1="{x2:.1f}" y1="0" x2="{x2:.1f}" y2="{y - 3:.1f}" stroke="{BLUE}" stroke-width="0.5" stroke-dasharray="2,2"/>')
        self.l(f'<line x1="{x1:.1f}" y1="{y:.1f}" x2="{x2:.1f}" y2="{y:.1f}" stroke="{BLUE}" stroke-width="0.8"/>')
        a = min(5.0, (x2 - x1) / 3)
        self.l(f'<polygon points="{x1:.1f},{y:.1f} {x1 + a:.1f},{y - 2:.1f} {x1 + a:.1f},{y + 2:.1f}" fill="{BLUE}"/>')
        self.l(f'<polygon points="{x2:.1f},{y:.1f} {x2 - a:.1f},{y - 2:.1f} {x2 - a:.1f},{y + 2:.1f}" fill="{BLUE}"/>')
        ty = y - 3 if level_text_above else y + 10
        self.l(f'<text x="{(x1 + x2) / 2:.1f}" y="{ty:.1f}" {FONT} font-size="10" text-anchor="middle" fill="{BLUE}">{esc(label)}</text>')

    def svg(self, title):
        w, h = 340, 330
        c, s = math.cos(math.radians(ANGLE)), math.sin(math.radians(ANGLE))
        sx, sy = TOE[0] + LS * c, TOE[1] - LS * s
        parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
                 f'<rect width="{w}" height="{h}" fill="#ffffff"/>']
        # ground at the toe and at the shoulder, hatched on the ground side
        parts.append(f'<line x1="12" y1="{TOE[1]}" x2="{TOE[0]}" y2="{TOE[1]}" stroke="#333" stroke-width="1.6"/>')
        parts.append(f'<line x1="{sx:.1f}" y1="{sy:.1f}" x2="332" y2="{sy:.1f}" stroke="#333" stroke-width="1.6"/>')
        for x in range(16, int(TOE[0]), 10):
            parts.append(f'<line x1="{x}" y1="{TOE[1]}" x2="{x + 6}" y2="{TOE[1] + 6}" stroke="#777" stroke-width="0.6"/>')
        for x in range(int(sx) + 6, 330, 10):
            parts.append(f'<line x1="{x}" y1="{sy:.1f}" x2="{x + 6}" y2="{sy + 6:.1f}" stroke="#777" stroke-width="0.6"/>')
        parts += self.out
        parts.append(f'<g transform="translate({TOE[0]},{TOE[1]}) rotate({-ANGLE})">')
        parts += self.local
        parts.append('</g>')
        parts.append(f'<text x="10" y="18" {FONT} font-size="12" fill="#222">{esc(title)}</text>')
        parts.append('</svg>')
        return "\n".join(parts) + "\n"


def slope(f, kata):
    """The slope line; with shoulder treatment its upper part is rounded off
    and the effective length ends below it."""
    end = LS - KATA if kata else LS
    f.l(f'<line x1="0" y1="0" x2="{end:.1f}" y2="0" stroke="#333" stroke-width="1.8"/>')
    if kata:
        # rounded shoulder, drawn in local coordinates up to the shoulder point
        f.l(f'<path d="M {end:.1f},0 Q {LS - 6:.1f},2 {LS:.1f},{0:.1f}" fill="none" stroke="#333" stroke-width="1.8"/>')
        f.l(f'<text x="{LS - KATA / 2:.1f}" y="22" {FONT} font-size="9" text-anchor="middle" fill="#555">肩処理</text>')
    for x in range(4, int(LS) - 4, 9):
        f.l(f'<line x1="{x}" y1="0.8" x2="{x + 5}" y2="6" stroke="#777" stroke-width="0.6"/>')
    return end


def column(f, start, end, centres, members, kind):
    """The vertical member from start to end, members in section at
    `members` (centres), bolts or anchors at `centres`."""
    f.l(f'<rect x="{start:.1f}" y="-7" width="{end - start:.1f}" height="7" fill="#d8d8d8" stroke="#444" stroke-width="0.8"/>')
    for m in members:
        f.l(f'<rect x="{m - B / 2:.1f}" y="-{B:.1f}" width="{B:.1f}" height="{B:.1f}" fill="#9e9e9e" stroke="#333" stroke-width="0.9"/>')
    for x in centres:
        if kind == "frame":
            continue
        depth = 40 if kind == "rock" else 52
        f.l(f'<line x1="{x:.1f}" y1="-3" x2="{x:.1f}" y2="{depth}" stroke="#b71c1c" stroke-width="1.6"/>')
        f.l(f'<rect x="{x - 4:.1f}" y="-10" width="8" height="3" fill="#b71c1c"/>')
        if kind == "anchor":
            f.l(f'<rect x="{x - 2.6:.1f}" y="{depth - 18}" width="5.2" height="18" fill="#e57373" stroke="#b71c1c" stroke-width="0.7"/>')


def frame_figure(typ, kata):
    f = Fig()
    end = slope(f, kata)
    n = 4
    hari = 24.0
    half = B / 2
    p = (end - half - hari) / n
    if typ == 0:
        first, start, stop = half, 0.0, end
    elif typ == 1:
        first, start, stop = hari, 0.0, end
    else:
        hari_up, hari_down = 22.0, 22.0
        p = (end - hari_up - hari_down) / n
        first, start, stop = hari_down, 0.0, end
    centres = [first + i * p for i in range(n + 1)]
    column(f, start, stop, centres, centres, "frame")
    chain = []
    if typ == 0:
        chain = [(0, half, "b/2"), (centres[0], centres[-1], "n × p"), (centres[-1], stop, "上張出し")]
    elif typ == 1:
        chain = [(0, centres[0], "下張出し"), (centres[0], centres[-1], "n × p"), (centres[-1], stop, "b/2")]
    else:
        chain = [(0, centres[0], "下張出し"), (centres[0], centres[-1], "n × p"), (centres[-1], stop, "上張出し")]
    for x1, x2, t in chain:
        f.dim(x1, x2, -26, t)
    f.dim(start, stop, -50, "T（縦枠の全長）")
    f.dim(0, end, -74, "有効のり長 L'" if kata else "のり長 L")
    titles = ["のり尻から配置", "のり肩から配置", "任意（上下に張出しを考慮）"]
    return f.svg(titles[typ])


def bolt_figure(kind, typ, up_member, down_member, kata):
    f = Fig()
    end = slope(f, kata)
    n = 5
    half = B / 2
    hari = 30.0
    start, stop = 0.0, end
    if typ == 0:
        first = half
        last = end - hari
    elif typ == 1:
        first = hari
        last = end - half
    else:
        first, last = 28.0, end - 28.0
    p = (last - first) / (n - 1)
    centres = [first + i * p for i in range(n)]
    members = []
    if up_member:
        members.append(stop - B / 2)
    if down_member:
        members.append(start + B / 2)
    column(f, start, stop, centres, members, kind)
    if typ == 0:
        chain = [(0, centres[0], "b/2"), (centres[0], centres[-1], "(n−1) × p"), (centres[-1], stop, "上張出し")]
    elif typ == 1:
        chain = [(0, centres[0], "下張出し"), (centres[0], centres[-1], "(n−1) × p"), (centres[-1], stop, "b/2")]
    else:
        chain = [(0, centres[0], "下張出し"), (centres[0], centres[-1], "(n−1) × p"), (centres[-1], stop, "上張出し")]
    for x1, x2, t in chain:
        f.dim(x1, x2, -26, t)
    f.dim(start, stop, -50, "T（縦枠の全長）")
    f.dim(0, end, -74, "有効のり長 L'" if kata else "のり長 L")
    titles = ["のり尻から配置", "のり肩から配置", "任意（上下に張出しを考慮）"]
    ends = []
    if typ != 1:
        ends.append("上端に横枠あり" if up_member else "上端に横枠なし")
    if typ != 0:
        ends.append("下端に横枠あり" if down_member else "下端に横枠なし")
    f.g(f'<text x="10" y="34" {FONT} font-size="10" fill="#555">{esc("・".join(ends))}</text>')
    return f.svg(titles[typ])


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    root = "resources/images"
    for kata in (0, 1):
        for typ in range(3):
            write(f"{root}/DlgHojyoTatehari/ImageList1/{typ + 1 + 3 * kata}.svg", frame_figure(typ, kata))
    # index: type 0 upper member / none, type 1 lower member / none, type 2 both, upper, lower, neither
    combos = [(0, True, False), (0, False, False), (1, False, True), (1, False, False),
              (2, True, True), (2, True, False), (2, False, True), (2, False, False)]
    for form, kind in (("DlgHojyoTatehariRock", "rock"), ("DlgHojyoTatehariAnchor", "anchor")):
        for kata, lst in ((0, "ImageList1"), (1, "ImageList2")):
            for i, (typ, up, down) in enumerate(combos):
                write(f"{root}/{form}/{lst}/{i + 1}.svg", bolt_figure(kind, typ, up, down, kata))


if __name__ == "__main__":
    main()
