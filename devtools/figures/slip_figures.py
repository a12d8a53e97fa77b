#!/usr/bin/env python3
"""Draws the slip-surface figures of the slip-angle picker
(resources/images/DlgSankouAlpha/ImageList1/1..4: wedge B, two-stage B,
wedge A, two-stage A, with their angles) and of the C = h picker
(resources/images/DlgSankouCh/ImageList1/1..6: straight, wedge B,
two-stage B, wedge A, two-stage A, upper slope, with the largest vertical
layer thickness h). Run from the repository root."""
import math
import os

BLUE = "#1a3f8f"
RED = "#c62828"
FONT = 'font-family="IPAGothic"'
W, H = 360, 260


def shapes():
    # ground profile (left to right), slip polyline (toe to surface), names
    wedge_ground = [(10, 220), (40, 220), (180, 80), (350, 80)]
    two_ground = [(10, 235), (30, 235), (100, 165), (140, 165), (220, 75), (350, 75)]
    return {
        "straight": ("直線すべり", wedge_ground, [(40, 220), (250, 80)]),
        "wedgeB": ("くさびＢ", wedge_ground, [(40, 220), (180, 130), (270, 80)]),
        "wedgeA": ("くさびＡ", wedge_ground, [(40, 220), (270, 130), (270, 80)]),
        "twoB": ("２段Ｂ", two_ground, [(30, 235), (140, 200), (220, 115), (300, 75)]),
        "twoA": ("２段Ａ", two_ground, [(30, 235), (140, 200), (300, 115), (300, 75)]),
        "upper": ("上部斜面", [(10, 220), (40, 220), (170, 90), (350, 40)], [(40, 220), (280, 59.4)]),
    }


def surface_y(ground, x):
    for (x1, y1), (x2, y2) in zip(ground, ground[1:]):
        if x1 <= x <= x2 and x2 > x1:
            return y1 + (y2 - y1) * (x - x1) / (x2 - x1)
    return None


def slip_y(slip, x):
    for (x1, y1), (x2, y2) in zip(slip, slip[1:]):
        if x1 <= x <= x2 and x2 > x1:
            return y1 + (y2 - y1) * (x - x1) / (x2 - x1)
    return None


def base(name, ground, slip):
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           f'<rect width="{W}" height="{H}" fill="#ffffff"/>']
    # the sliding mass, shaded
    mass = [p for p in ground if slip[0][0] <= p[0] <= slip[-1][0]]
    poly = [slip[0]] + [p for p in mass if p != slip[0]] + ([slip[-1]] if slip[-1] not in mass else [])
    poly += list(reversed(slip))[1:-1]
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in poly)
    out.append(f'<polygon points="{pts}" fill="#f3e1c7" stroke="none"/>')
    gpts = " ".join(f"{x:.1f},{y:.1f}" for x, y in ground)
    out.append(f'<polyline points="{gpts}" fill="none" stroke="#333" stroke-width="2"/>')
    # hatching on the ground side of the surface
    for (x1, y1), (x2, y2) in zip(ground, ground[1:]):
        length = math.hypot(x2 - x1, y2 - y1)
        for t in range(6, int(length) - 2, 12):
            px, py = x1 + (x2 - x1) * t / length, y1 + (y2 - y1) * t / length
            out.append(f'<line x1="{px:.1f}" y1="{py:.1f}" x2="{px + 4:.1f}" y2="{py + 6:.1f}" stroke="#888" stroke-width="0.6"/>')
    spts = " ".join(f"{x:.1f},{y:.1f}" for x, y in slip)
    out.append(f'<polyline points="{spts}" fill="none" stroke="{RED}" stroke-width="1.8" stroke-dasharray="7,3"/>')
    out.append(f'<text x="12" y="20" {FONT} font-size="13" fill="#222">{name}</text>')
    out.append(f'<text x="{W - 12}" y="{H - 10}" {FONT} font-size="10" text-anchor="end" fill="{RED}">- - - すべり面</text>')
    return out


def angle_marks(out, slip):
    for i, ((x1, y1), (x2, y2)) in enumerate(zip(slip, slip[1:])):
        a = math.degrees(math.atan2(y1 - y2, x2 - x1))
        r = 30 if i == 0 else 24
        # horizontal reference ray and the arc from it to the segment
        out.append(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x1 + r + 14:.1f}" y2="{y1:.1f}" stroke="{BLUE}" stroke-width="0.7" stroke-dasharray="3,2"/>')
        ex, ey = x1 + r * math.cos(math.radians(a)), y1 - r * math.sin(math.radians(a))
        large = 0
        out.append(f'<path d="M {x1 + r:.1f},{y1:.1f} A {r},{r} 0 {large} 0 {ex:.1f},{ey:.1f}" fill="none" stroke="{BLUE}" stroke-width="1"/>')
        mid = math.radians(a / 2)
        tx, ty = x1 + (r + 10) * math.cos(mid), y1 - (r + 10) * math.sin(mid) + 4
        label = f"α{i + 1}" + (" = 90°" if abs(a - 90) < 0.5 else "")
        out.append(f'<text x="{tx:.1f}" y="{ty:.1f}" {FONT} font-size="12" fill="{BLUE}">{label}</text>')


def h_mark(out, ground, slip):
    best = (0, None)
    x = slip[0][0]
    while x <= slip[-1][0]:
        s, g = slip_y(slip, x), surface_y(ground, x)
        if s is not None and g is not None and s - g > best[0]:
            best = (s - g, x)
        x += 0.5
    _, x = best
    top, bottom = surface_y(ground, x), slip_y(slip, x)
    out.append(f'<line x1="{x:.1f}" y1="{top:.1f}" x2="{x:.1f}" y2="{bottom:.1f}" stroke="{BLUE}" stroke-width="1.2"/>')
    for y, d in ((top, 1), (bottom, -1)):
        out.append(f'<polygon points="{x:.1f},{y:.1f} {x - 3:.1f},{y + 7 * d:.1f} {x + 3:.1f},{y + 7 * d:.1f}" fill="{BLUE}"/>')
    out.append(f'<text x="{x - 6:.1f}" y="{(top + bottom) / 2 + 5:.1f}" {FONT} font-size="14" font-style="italic" text-anchor="end" fill="{BLUE}">h</text>')
    out.append(f'<text x="12" y="38" {FONT} font-size="10" fill="{BLUE}">h：最大垂直層厚</text>')


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines + ["</svg>"]) + "\n")


def main():
    s = shapes()
    for i, key in enumerate(["wedgeB", "twoB", "wedgeA", "twoA"]):
        name, ground, slip = s[key]
        out = base(name, ground, slip)
        angle_marks(out, slip)
        write(f"resources/images/DlgSankouAlpha/ImageList1/{i + 1}.svg", out)
    for i, key in enumerate(["straight", "wedgeB", "twoB", "wedgeA", "twoA", "upper"]):
        name, ground, slip = s[key]
        out = base(name, ground, slip)
        h_mark(out, ground, slip)
        write(f"resources/images/DlgSankouCh/ImageList1/{i + 1}.svg", out)


if __name__ == "__main__":
    main()
