#!/usr/bin/env python3
"""Draws the figures of the GT-frame terrain and frame pages:
resources/images/frmTikeiGTFrameEnko/ImageList/1.svg (the circular surface
slip mid-slope with L, D, Lx, theta and 1 : n),
resources/images/frmTikeiGTFrameKusabi/ImageList/1..2.svg (the slip at the
slope shoulder with L, D, Lx, theta, H and alpha; without and with the
surcharge q) and resources/images/frmGTFrameWaku/ImageList/1.svg (the GT
frame section b x h and the geogrid form with its member width bGT).
Run from the repository root."""
import math
import os

BLUE = "#1a3f8f"
RED = "#c0392b"
GREEN = "#2f6b22"
SOIL = "#efe3c8"
SOIL_EDGE = "#8c7a55"
MASS = "#f6d3cc"
FONT = 'font-family="IPAGothic"'
W, H = 380, 300


def head(w=W, h=H):
    return [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
            f'<rect width="{w}" height="{h}" fill="#ffffff"/>']


def pts(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def text(out, x, y, s, size=12, anchor="start", fill=BLUE, italic=False, weight=None):
    style = ' font-style="italic"' if italic else ""
    bold = f' font-weight="{weight}"' if weight else ""
    out.append(f'<text x="{x:.1f}" y="{y:.1f}" {FONT} font-size="{size}" text-anchor="{anchor}"{style}{bold} '
               f'fill="{fill}">{s}</text>')


def arrow_head(out, tip, frm, size=6, color=BLUE):
    dx, dy = tip[0] - frm[0], tip[1] - frm[1]
    d = math.hypot(dx, dy) or 1
    ux, uy = dx / d, dy / d
    bx, by = tip[0] - ux * size, tip[1] - uy * size
    px, py = -uy * size * 0.45, ux * size * 0.45
    out.append(f'<polygon points="{pts([tip, (bx + px, by + py), (bx - px, by - py)])}" fill="{color}"/>')


def dim(out, a, b, color=BLUE, width=0.9):
    """A dimension line with arrow heads at both ends."""
    out.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="{color}" '
               f'stroke-width="{width}"/>')
    arrow_head(out, a, b, color=color)
    arrow_head(out, b, a, color=color)


def thin(out, a, b, color="#777", dash="3,2", width=0.6):
    out.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="{color}" '
               f'stroke-width="{width}" stroke-dasharray="{dash}"/>')


def angle_arc(out, centre, r, a0, a1, label, color=BLUE, label_r=None):
    """Arc from angle a0 to a1 (degrees, counter-clockwise as drawn, y up)."""
    cx, cy = centre
    steps = 16
    arc = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
            cy - r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
    out.append(f'<polyline points="{pts(arc)}" fill="none" stroke="{color}" stroke-width="1"/>')
    mid = math.radians((a0 + a1) / 2)
    lr = label_r or r + 10
    text(out, cx + lr * math.cos(mid), cy - lr * math.sin(mid) + 4, label, 13, "middle", color, True)


def hatch_ground(out, points, step=12):
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        length = math.hypot(x2 - x1, y2 - y1)
        for t in range(6, int(length) - 2, step):
            px, py = x1 + (x2 - x1) * t / length, y1 + (y2 - y1) * t / length
            out.append(f'<line x1="{px:.1f}" y1="{py:.1f}" x2="{px + 4:.1f}" y2="{py + 6:.1f}" stroke="#999" '
                       f'stroke-width="0.6"/>')


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines + ["</svg>"]) + "\n")


def gradient_mark(out, toe, theta, along=60, size=40):
    """The 1 : n triangle under the face."""
    c, s = math.cos(math.radians(theta)), math.sin(math.radians(theta))
    p = (toe[0] + along * c, toe[1] - along * s)
    q = (toe[0] + (along + size) * c, toe[1] - (along + size) * s)
    corner = (q[0], p[1])
    out.append(f'<polyline points="{pts([p, corner, q])}" fill="none" stroke="{BLUE}" stroke-width="0.8"/>')
    text(out, corner[0] + 4, (p[1] + q[1]) / 2 + 4, "1", 11, "start")
    text(out, (p[0] + corner[0]) / 2, p[1] + 13, "n", 11, "middle", italic=True)


# --- the circular surface slip mid-slope (case 20) -------------------------------

def enko():
    out = head()
    theta = 38.0
    c, s = math.cos(math.radians(theta)), math.sin(math.radians(theta))
    toe = (30.0, 250.0)
    face_len = 300.0
    shoulder = (toe[0] + face_len * c, toe[1] - face_len * s)
    ground = [(8, toe[1]), toe, shoulder, (W - 8, shoulder[1])]
    out.append(f'<polygon points="{pts(ground + [(W - 8, H - 8), (8, H - 8)])}" fill="{SOIL}" stroke="none"/>')
    out.append(f'<polyline points="{pts(ground)}" fill="none" stroke="{SOIL_EDGE}" stroke-width="1.4"/>')
    hatch_ground(out, [(8, toe[1]), toe])
    text(out, 12, 20, "《 断面 》", 11, fill="#444")

    # the slip: an arc below the face from A to B, depth D at its middle
    a_at, b_at = 80.0, 220.0
    A = (toe[0] + a_at * c, toe[1] - a_at * s)
    B = (toe[0] + b_at * c, toe[1] - b_at * s)
    chord = b_at - a_at
    depth = 30.0
    radius = (chord * chord / 4 + depth * depth) / (2 * depth)
    mid = ((A[0] + B[0]) / 2, (A[1] + B[1]) / 2)
    inward = (s, c)  # into the ground, perpendicular to the face
    centre = (mid[0] - inward[0] * (radius - depth), mid[1] - inward[1] * (radius - depth))
    half = math.asin(chord / 2 / radius)
    base = math.atan2(inward[1], inward[0])
    arc = [(centre[0] + radius * math.cos(base + half * (2 * i / 30 - 1)),
            centre[1] + radius * math.sin(base + half * (2 * i / 30 - 1))) for i in range(31)]
    arc.sort(key=lambda p: p[0])
    out.append(f'<polygon points="{pts(arc)}" fill="{MASS}" stroke="none"/>')
    out.append(f'<polyline points="{pts(arc)}" fill="none" stroke="{RED}" stroke-width="1.6" '
               f'stroke-dasharray="6,3"/>')
    # the GT frame on the face
    out.append(f'<line x1="{toe[0] + 40 * c:.1f}" y1="{toe[1] - 40 * s:.1f}" x2="{toe[0] + 262 * c:.1f}" '
               f'y2="{toe[1] - 262 * s:.1f}" stroke="#6b6b6b" stroke-width="5"/>')
    text(out, toe[0] + 258 * c - 10, toe[1] - 258 * s - 12, "GTフレーム", 10, "end", "#333")

    # L along the face, on the air side
    off = (-s * 20, -c * 20)
    a2, b2 = (A[0] + off[0], A[1] + off[1]), (B[0] + off[0], B[1] + off[1])
    thin(out, A, (a2[0] - s * 4, a2[1] - c * 4))
    thin(out, B, (b2[0] - s * 4, b2[1] - c * 4))
    dim(out, a2, b2)
    text(out, (a2[0] + b2[0]) / 2 - 8, (a2[1] + b2[1]) / 2 - 6, "L", 14, "end", italic=True)
    # D perpendicular to the face at the middle of the slip
    bottom = (mid[0] + inward[0] * depth, mid[1] + inward[1] * depth)
    dim(out, mid, bottom)
    text(out, bottom[0] + 6, bottom[1] - 4, "D", 14, "start", italic=True)
    # the slope angle at the toe and its gradient
    thin(out, toe, (toe[0] + 70, toe[1]))
    angle_arc(out, toe, 40, 0, theta, "θ", label_r=52)
    gradient_mark(out, toe, theta, along=236)
    text(out, shoulder[0] - 4, shoulder[1] - 8, "のり肩", 10, "end", "#555")
    text(out, toe[0] + 2, toe[1] + 16, "のり尻", 10, "start", "#555")

    # front view: the slip's outline on the face, L by Lx
    fx, fy, fw, fh = 258.0, 150.0, 110.0, 130.0
    out.append(f'<rect x="{fx}" y="{fy}" width="{fw}" height="{fh}" fill="#f7f3e8" stroke="{SOIL_EDGE}" '
               f'stroke-width="1"/>')
    text(out, fx, fy - 6, "《 正面図 》", 11, fill="#444")
    ex, ey, rx, ry = fx + fw / 2, fy + fh / 2 + 2, 36.0, 44.0
    out.append(f'<ellipse cx="{ex}" cy="{ey}" rx="{rx}" ry="{ry}" fill="{MASS}" stroke="{RED}" stroke-width="1.4" '
               f'stroke-dasharray="5,3"/>')
    dim(out, (ex - rx, fy + fh - 10), (ex + rx, fy + fh - 10))
    text(out, ex, fy + fh - 14, "L<tspan font-size=\"10\" dy=\"3\">x</tspan>", 13, "middle", italic=True)
    dim(out, (fx + 10, ey - ry), (fx + 10, ey + ry))
    text(out, fx + 14, ey + 5, "L", 13, "start", italic=True)
    thin(out, (fx + 6, ey - ry), (ex, ey - ry))
    thin(out, (fx + 6, ey + ry), (ex, ey + ry))
    write("resources/images/frmTikeiGTFrameEnko/ImageList/1.svg", out)


# --- the slip at the slope shoulder (case 21) --------------------------------------

def kusabi(with_load):
    out = head()
    theta = 52.0
    c, s = math.cos(math.radians(theta)), math.sin(math.radians(theta))
    shoulder = (190.0, 110.0)
    face_len = 230.0
    toe = (shoulder[0] - face_len * c, shoulder[1] + face_len * s)
    ground = [(8, toe[1]), toe, shoulder, (W - 8, shoulder[1])]
    out.append(f'<polygon points="{pts(ground + [(W - 8, H - 8), (8, H - 8)])}" fill="{SOIL}" stroke="none"/>')
    out.append(f'<polyline points="{pts(ground)}" fill="none" stroke="{SOIL_EDGE}" stroke-width="1.4"/>')
    hatch_ground(out, [(8, toe[1]), toe])
    text(out, 12, 20, "《 断面 》", 11, fill="#444")

    length = 150.0
    P = (shoulder[0] - length * c, shoulder[1] + length * s)
    depth = 80.0
    Q = (shoulder[0] + depth, shoulder[1])
    out.append(f'<polygon points="{pts([P, shoulder, Q])}" fill="{MASS}" stroke="none"/>')
    out.append(f'<line x1="{P[0]:.1f}" y1="{P[1]:.1f}" x2="{Q[0]:.1f}" y2="{Q[1]:.1f}" stroke="{RED}" '
               f'stroke-width="1.6" stroke-dasharray="6,3"/>')
    text(out, (P[0] + Q[0]) / 2 + 14, (P[1] + Q[1]) / 2 + 16, "すべり面", 10, "start", RED)
    # the GT frame on the face
    out.append(f'<line x1="{shoulder[0] - 200 * c:.1f}" y1="{shoulder[1] + 200 * s:.1f}" '
               f'x2="{shoulder[0] - 4 * c:.1f}" y2="{shoulder[1] + 4 * s:.1f}" stroke="#6b6b6b" stroke-width="5"/>')
    text(out, shoulder[0] - 196 * c - 8, shoulder[1] + 196 * s + 4, "GTフレーム", 10, "end", "#333")
    text(out, shoulder[0] - 4, shoulder[1] - 8, "のり肩", 10, "end", "#555")

    # L along the face from the shoulder, on the air side
    n = (-s, -c)
    off = 22
    p2 = (P[0] + n[0] * off, P[1] + n[1] * off)
    s2 = (shoulder[0] + n[0] * off, shoulder[1] + n[1] * off)
    thin(out, P, (p2[0] + n[0] * 4, p2[1] + n[1] * 4))
    thin(out, shoulder, (s2[0] + n[0] * 4, s2[1] + n[1] * 4))
    dim(out, p2, s2)
    text(out, (p2[0] + s2[0]) / 2 - 10, (p2[1] + s2[1]) / 2 - 2, "L", 14, "end", italic=True)
    # D behind the shoulder, above the top surface
    top_y = shoulder[1] - (40 if with_load else 20)
    thin(out, shoulder, (shoulder[0], top_y - 4))
    thin(out, Q, (Q[0], top_y - 4))
    dim(out, (shoulder[0], top_y), (Q[0], top_y))
    text(out, (shoulder[0] + Q[0]) / 2, top_y - 5, "D", 14, "middle", italic=True)
    # H: the height of the slipping face, beside the mass
    hx = Q[0] + 40
    thin(out, P, (hx + 4, P[1]))
    thin(out, Q, (hx + 4, Q[1]))
    dim(out, (hx, P[1]), (hx, Q[1]))
    text(out, hx + 6, (P[1] + Q[1]) / 2 + 5, "H", 14, "start", italic=True)
    # the slip-plane angle at its foot and the slope angle at the toe
    thin(out, P, (P[0] + 80, P[1]))
    alpha = math.degrees(math.atan2(P[1] - Q[1], Q[0] - P[0]))
    angle_arc(out, P, 46, 0, alpha, "α", RED, label_r=58)
    thin(out, toe, (toe[0] + 60, toe[1]))
    angle_arc(out, toe, 24, 0, theta, "θ", label_r=34)
    gradient_mark(out, toe, theta, along=44, size=30)

    if with_load:
        x0, x1 = shoulder[0] + 6, W - 20
        out.append(f'<line x1="{x0:.1f}" y1="{shoulder[1] - 26:.1f}" x2="{x1:.1f}" y2="{shoulder[1] - 26:.1f}" '
                   f'stroke="{GREEN}" stroke-width="1"/>')
        x = x0
        while x <= x1 + 0.1:
            out.append(f'<line x1="{x:.1f}" y1="{shoulder[1] - 26:.1f}" x2="{x:.1f}" y2="{shoulder[1] - 4:.1f}" '
                       f'stroke="{GREEN}" stroke-width="1"/>')
            arrow_head(out, (x, shoulder[1] - 1), (x, shoulder[1] - 20), 6, GREEN)
            x += 18
        text(out, x1, shoulder[1] - 58, "上載荷重 q", 12, "end", GREEN)

    # the width across the slope
    text(out, W - 12, H - 26, "L<tspan font-size=\"9\" dy=\"3\">x</tspan><tspan dy=\"-3\">：表層すべりの幅</tspan>",
         11, "end", BLUE)
    text(out, W - 12, H - 12, "（のり面の横断方向）", 10, "end", BLUE)
    write(f"resources/images/frmTikeiGTFrameKusabi/ImageList/{2 if with_load else 1}.svg", out)


# --- the GT frame section and the geogrid form ----------------------------------------

def waku():
    w, h = 400, 300
    out = head(w, h)
    text(out, 100, 24, "GTフレーム", 13, "middle", "#222", weight="bold")
    text(out, 300, 24, "ジオグリッド（GTフォーム）", 13, "middle", "#222", weight="bold")
    out.append(f'<line x1="200" y1="40" x2="200" y2="{h - 16}" stroke="#ccc" stroke-width="1"/>')

    # the frame on the ground, in section: improved soil in the geogrid form
    gx0, gx1, gy = 14, 186, 200
    out.append(f'<rect x="{gx0}" y="{gy}" width="{gx1 - gx0}" height="40" fill="{SOIL}" stroke="none"/>')
    out.append(f'<line x1="{gx0}" y1="{gy}" x2="{gx1}" y2="{gy}" stroke="{SOIL_EDGE}" stroke-width="1.4"/>')
    hatch_ground(out, [(gx0, gy), (gx1, gy)])
    bx0, bx1, top = 50.0, 150.0, 130.0
    out.append(f'<rect x="{bx0}" y="{top}" width="{bx1 - bx0}" height="{gy - top}" fill="#e9dcc0" '
               f'stroke="none"/>')
    seed = 7
    for _ in range(70):
        seed = (seed * 1103515245 + 12345) % 2147483648
        x = bx0 + 6 + (seed >> 8) % 88
        seed = (seed * 1103515245 + 12345) % 2147483648
        y = top + 10 + (seed >> 8) % 56
        if 70 < x < 130 and top + 28 < y < top + 58:
            continue  # keep the caption clear
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="0.9" fill="#a08c64"/>')
    # the geogrid form around the soil, tied at the top
    form = [(bx0, top + 6), (bx0, gy), (bx1, gy), (bx1, top + 6)]
    out.append(f'<polyline points="{pts(form)}" fill="none" stroke="{GREEN}" stroke-width="2.2" '
               f'stroke-dasharray="7,2"/>')
    out.append(f'<polyline points="{pts([(bx0, top + 6), (bx0 + 30, top), (bx1 - 30, top), (bx1, top + 6)])}" '
               f'fill="none" stroke="{GREEN}" stroke-width="2.2" stroke-dasharray="7,2"/>')
    text(out, 100, top + 40, "改良土", 11, "middle", "#6b5a35")
    text(out, 100, top + 54, "（短繊維混合補強砂）", 9, "middle", "#6b5a35")
    # b under the ground line, h at the right
    thin(out, (bx0, gy), (bx0, gy + 30))
    thin(out, (bx1, gy), (bx1, gy + 30))
    dim(out, (bx0, gy + 26), (bx1, gy + 26))
    text(out, 100, gy + 22, "b", 14, "middle", italic=True)
    thin(out, (bx1, top), (bx1 + 24, top))
    dim(out, (bx1 + 20, top), (bx1 + 20, gy))
    text(out, bx1 + 25, (top + gy) / 2 + 5, "h", 14, "start", italic=True)
    text(out, 100, 276, "枠断面積 A", 11, "middle", BLUE)

    # the geogrid form laid out: a mesh strip of width bGT
    sx0, sx1, sy0, sy1 = 250.0, 350.0, 56.0, 236.0
    out.append(f'<rect x="{sx0}" y="{sy0}" width="{sx1 - sx0}" height="{sy1 - sy0}" fill="#eef6ea" '
               f'stroke="{GREEN}" stroke-width="1.6"/>')
    step = 12.5
    x = sx0 + step
    while x < sx1 - 0.1:
        out.append(f'<line x1="{x:.1f}" y1="{sy0}" x2="{x:.1f}" y2="{sy1}" stroke="{GREEN}" stroke-width="0.8"/>')
        x += step
    y = sy0 + step
    while y < sy1 - 0.1:
        out.append(f'<line x1="{sx0}" y1="{y:.1f}" x2="{sx1}" y2="{y:.1f}" stroke="{GREEN}" stroke-width="0.8"/>')
        y += step
    # torn ends: the strip runs on along the frame
    for yy in (sy0, sy1):
        out.append(f'<polyline points="{pts([(sx0 - 4, yy), (sx0 + 20, yy - 4), (sx0 + 50, yy + 3), (sx1 - 20, yy - 3), (sx1 + 4, yy)])}" '
                   f'fill="none" stroke="#fff" stroke-width="3"/>')
    thin(out, (sx0, sy1), (sx0, sy1 + 30))
    thin(out, (sx1, sy1), (sx1, sy1 + 30))
    dim(out, (sx0, sy1 + 24), (sx1, sy1 + 24))
    text(out, 300, sy1 + 20, "b<tspan font-size=\"10\" dy=\"3\">GT</tspan>", 14, "middle", italic=True)
    text(out, 300, 276, "部材幅", 11, "middle", BLUE)
    write("resources/images/frmGTFrameWaku/ImageList/1.svg", out)


def main():
    enko()
    kusabi(False)
    kusabi(True)
    waku()


if __name__ == "__main__":
    main()
