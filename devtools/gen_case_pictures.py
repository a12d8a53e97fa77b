#!/usr/bin/env python3
"""Writes the case pictures of the selection dialog and the site page:
resources/images/SenNoriDlg/ImageList1/<case + 1>.svg (sprayed, GT and
trapezoid frames), ImageList2/<n>.svg (the catalogue-frame methods) and
GTFrame/1.svg (a GT-frame construction example).

Each picture is the slope in section: the ground, the collapse (the sliding
mass and its slip surface), the frame on the face and, for the combined
cases, the rock bolts or ground anchors crossing the slip surface, which
are laid out here so that they always reach past it.

    devtools/gen_case_pictures.py [RESOURCES_DIR]
"""
import math
import os
import sys

W, H = 240, 180

GROUND = "#e9d6ae"
GROUND_LINE = "#5b4326"
MASS = "#f2ad74"
SLIP = "#c8102e"
FRAME = "#7a7a7a"
FRAME_DARK = "#3c3c3c"
GT_FRAME = "#5d8a2e"
CATALOG = "#c99a2e"
CATALOG_DARK = "#6b5113"
STEEL = "#1d3f91"
GREEN = "#2f8a36"
SKY = "#f3f8fc"

# Surface profiles from the high side (left) to the toe (right), and the
# indexes of their slope faces (segments that carry the frame).
SINGLE = ([(0, 50), (70, 50), (170, 140), (240, 140)], [1])
BERM = ([(0, 22), (22, 22), (58, 55), (86, 55), (176, 140), (240, 140)], [3])
UPPER = ([(0, 22), (72, 56), (166, 140), (240, 140)], [1])
TWO = ([(0, 26), (26, 26), (76, 66), (102, 66), (160, 126), (240, 126)], [1, 3])


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def surface_y(profile, x):
    for a, b in zip(profile, profile[1:]):
        if a[0] <= x <= b[0] and b[0] > a[0]:
            return a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0])
    return profile[-1][1]


def on_face(profile, seg, t):
    return lerp(profile[seg], profile[seg + 1], t)


def unit(v):
    n = math.hypot(v[0], v[1])
    return (v[0] / n, v[1] / n)


def arc(a, b, sag, steps=24):
    """Points of a circular arc from a to b bulging sag to the right of a->b
    (into the ground for a face falling to the right)."""
    d = (b[0] - a[0], b[1] - a[1])
    c = math.hypot(*d)
    r = (c * c / 4 + sag * sag) / (2 * sag)
    u = unit(d)
    right = (-u[1], u[0])
    mid = lerp(a, b, 0.5)
    centre = (mid[0] - right[0] * (r - sag), mid[1] - right[1] * (r - sag))
    a0 = math.atan2(a[1] - centre[1], a[0] - centre[0])
    a1 = math.atan2(b[1] - centre[1], b[0] - centre[0])
    # the short way round, through the bulge
    while a1 - a0 > math.pi:
        a1 -= 2 * math.pi
    while a0 - a1 > math.pi:
        a1 += 2 * math.pi
    return [(centre[0] + r * math.cos(a0 + (a1 - a0) * i / steps),
             centre[1] + r * math.sin(a0 + (a1 - a0) * i / steps)) for i in range(steps + 1)]


def fmt(p):
    return "%.1f,%.1f" % p


def path(points, close=False):
    s = "M" + " L".join(fmt(p) for p in points)
    return s + (" Z" if close else "")


def mass_polygon(profile, slip):
    """The sliding mass: the surface from the slip's head to its toe, back
    along the slip surface."""
    head, toe = slip[0], slip[-1]
    top = [head] + [p for p in profile if head[0] < p[0] < toe[0]] + [toe]
    return top + list(reversed(slip[1:-1]))


def ray_hit(origin, direction, poly):
    """Distance along the ray to the first crossing of the polyline."""
    best = None
    for a, b in zip(poly, poly[1:]):
        ex, ey = b[0] - a[0], b[1] - a[1]
        den = direction[0] * ey - direction[1] * ex
        if abs(den) < 1e-9:
            continue
        wx, wy = a[0] - origin[0], a[1] - origin[1]
        t = (wx * ey - wy * ex) / den
        s = (wx * direction[1] - wy * direction[0]) / den
        if t > 0 and 0 <= s <= 1 and (best is None or t < best):
            best = t
    return best


class Picture:
    def __init__(self):
        self.items = []

    def add(self, s):
        self.items.append(s)

    def svg(self, title):
        body = "\n".join("  " + i for i in self.items)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '  <title>%s</title>\n%s\n</svg>\n' % (W, H, W, H, title, body))


def ground(pic, profile):
    pts = profile + [(W, H), (0, H)]
    pic.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, SKY))
    pic.add('<path d="%s" fill="%s"/>' % (path(pts, True), GROUND))
    # a few strata lines make it read as ground
    for k, y in enumerate((150, 163, 174)):
        x0 = 6 + 9 * k
        pic.add('<path d="M%d,%d h34 M%d,%d h28" stroke="#c9b286" stroke-width="1"/>' % (x0, y, x0 + 60, y + 4))


def surface(pic, profile):
    pic.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>'
            % (path(profile), GROUND_LINE))


def outward(a, b):
    u = unit((b[0] - a[0], b[1] - a[1]))
    return (u[1], -u[0])  # left of the way down the face: out of the ground


def frame(pic, profile, faces, kind):
    for seg in faces:
        a, b = profile[seg], profile[seg + 1]
        o = outward(a, b)
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        u = unit((b[0] - a[0], b[1] - a[1]))
        if kind == "catalog":
            # precast units with joints between them
            n = int(length // 15)
            for i in range(n):
                s0, s1 = 2 + i * 15, 2 + i * 15 + 12
                p = [(a[0] + u[0] * s0, a[1] + u[1] * s0), (a[0] + u[0] * s1, a[1] + u[1] * s1)]
                q = [(x + o[0] * 6, y + o[1] * 6) for x, y in reversed(p)]
                pic.add('<path d="%s" fill="%s" stroke="%s" stroke-width="0.8"/>'
                        % (path(p + q, True), CATALOG, CATALOG_DARK))
            continue
        colour = GT_FRAME if kind == "gt" else FRAME
        band = [a, b, (b[0] + o[0] * 4, b[1] + o[1] * 4), (a[0] + o[0] * 4, a[1] + o[1] * 4)]
        pic.add('<path d="%s" fill="%s" stroke="%s" stroke-width="0.8"/>' % (path(band, True), colour, FRAME_DARK))
        # the horizontal frames, cut across
        n = max(2, int(length // 20))
        for i in range(n + 1):
            s = 4 + (length - 8) * i / n
            c = (a[0] + u[0] * s, a[1] + u[1] * s)
            sq = [(c[0] - u[0] * 3, c[1] - u[1] * 3), (c[0] + u[0] * 3, c[1] + u[1] * 3)]
            sq += [(x + o[0] * 9, y + o[1] * 9) for x, y in reversed(sq)]
            pic.add('<path d="%s" fill="%s" stroke="%s" stroke-width="0.8"/>'
                    % (path(sq, True), colour, FRAME_DARK))


def vegetation(pic, profile, faces, every=20):
    for seg in faces:
        a, b = profile[seg], profile[seg + 1]
        o = outward(a, b)
        u = unit((b[0] - a[0], b[1] - a[1]))
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        # in the cells between the horizontal frames
        n = max(2, int(length // every))
        for i in range(n):
            s = 4 + (length - 8) * (i + 0.5) / n
            base = (a[0] + u[0] * s + o[0] * 4, a[1] + u[1] * s + o[1] * 4)
            tips = [(o[0] * 7 - u[0] * 3, o[1] * 7 - u[1] * 3), (o[0] * 8, o[1] * 8), (o[0] * 7 + u[0] * 3, o[1] * 7 + u[1] * 3)]
            d = " ".join("M%s l%.1f,%.1f" % (fmt(base), t[0], t[1]) for t in tips)
            pic.add('<path d="%s" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>' % (d, GREEN))


def slip_line(pic, slip, light=False):
    pic.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="6 3" stroke-linejoin="round"/>'
            % (path(slip), SLIP, "1.4" if light else "2.2"))


def mass(pic, profile, slip, opacity=0.8):
    pic.add('<path d="%s" fill="%s" fill-opacity="%.2f"/>' % (path(mass_polygon(profile, slip), True), MASS, opacity))


def nodes(pic, slip):
    for p in slip:
        pic.add('<circle cx="%.1f" cy="%.1f" r="2.4" fill="white" stroke="%s" stroke-width="1.4"/>' % (p[0], p[1], SLIP))


BOLT_DIR = (-math.cos(math.radians(15)), math.sin(math.radians(15)))


def bolts(pic, heads, slip, anchors):
    for h in heads:
        hit = ray_hit(h, BOLT_DIR, slip)
        if hit is None:
            continue
        d = BOLT_DIR
        if anchors:
            length = hit + 44
            free = hit + 6
            end = (h[0] + d[0] * length, h[1] + d[1] * length)
            mid = (h[0] + d[0] * free, h[1] + d[1] * free)
            pic.add('<path d="M%s L%s" stroke="%s" stroke-width="1.6"/>' % (fmt(h), fmt(mid), STEEL))
            pic.add('<path d="M%s L%s" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                    % (fmt(mid), fmt(end), STEEL))
            # the anchor head: a block on the frame
            n = (-d[1], d[0])
            blk = [(h[0] + n[0] * 5, h[1] + n[1] * 5), (h[0] - n[0] * 5, h[1] - n[1] * 5)]
            blk += [(x - d[0] * 6, y - d[1] * 6) for x, y in reversed(blk)]
            pic.add('<path d="%s" fill="%s"/>' % (path(blk, True), STEEL))
        else:
            length = hit + 16
            end = (h[0] + d[0] * length, h[1] + d[1] * length)
            pic.add('<path d="M%s L%s" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>'
                    % (fmt(h), fmt(end), STEEL))
            n = (-d[1], d[0])
            pic.add('<path d="M%s L%s" stroke="%s" stroke-width="3"/>'
                    % (fmt((h[0] + n[0] * 5, h[1] + n[1] * 5)), fmt((h[0] - n[0] * 5, h[1] - n[1] * 5)), STEEL))


def heads_on(profile, seg, ts, out=9):
    """Bolt heads on the outside of the frame of a face, at face fractions."""
    a, b = profile[seg], profile[seg + 1]
    o = outward(a, b)
    return [(p[0] + o[0] * out * 0.5, p[1] + o[1] * out * 0.5) for p in (lerp(a, b, t) for t in ts)]


def scene(profile_def, slip=None, kind="sprayed", reinforce=None, heads=(), green=False, free_nodes=False,
          extra_slips=()):
    profile, faces = profile_def
    pic = Picture()
    ground(pic, profile)
    for s in extra_slips:
        mass(pic, profile, s, 0.35)
    if slip:
        mass(pic, profile, slip)
    surface(pic, profile)
    frame(pic, profile, faces, kind)
    if green or kind == "gt":
        vegetation(pic, profile, faces)
    for s in extra_slips:
        slip_line(pic, s, light=True)
    if slip:
        slip_line(pic, slip)
        if free_nodes:
            nodes(pic, slip)
    if reinforce:
        bolts(pic, list(heads), slip, reinforce == "anchor")
    return pic


P = SINGLE[0]
B = BERM[0]
U = UPPER[0]
T = TWO[0]


def face_pt(profile, x):
    return (x, surface_y(profile, x))


# The collapse of each case, as the slip surface from its head to its toe.
SLIPS = {
    1: arc(on_face(P, 1, 0.15), on_face(P, 1, 0.88), 21),
    2: [on_face(P, 1, 0.15), (108, 106), on_face(P, 1, 0.88)],
    3: [(42, 50), face_pt(P, 140)],
    22: [(42, 50), (42, 76), face_pt(P, 140)],
    "berm": [(64, 55), face_pt(B, 150)],
    "wedgeA": [(64, 55), (64, 80), face_pt(B, 152)],
    "wedgeB": [(62, 55), (78, 88), face_pt(B, 154)],
    "upper": [face_pt(U, 34), face_pt(U, 132)],
    "upperWedge": [face_pt(U, 34), (34, 64), face_pt(U, 134)],
    "twoA": [(16, 26), (16, 46), face_pt(T, 146)],
    "twoB": [(10, 26), (22, 48), face_pt(T, 146)],
    "free": [(40, 50), (50, 74), (72, 96), (104, 112), face_pt(P, 150)],
    20: arc(on_face(P, 1, 0.22), on_face(P, 1, 0.62), 9),
    21: [(56, 50), face_pt(P, 108)],
}

BERM_HEADS = heads_on(B, 3, (0.1, 0.32, 0.54))
UPPER_HEADS = heads_on(U, 1, (0.1, 0.32, 0.55))
TWO_HEADS = heads_on(T, 1, (0.25, 0.7)) + heads_on(T, 3, (0.15, 0.5))
FREE_HEADS = heads_on(P, 1, (0.1, 0.32, 0.55, 0.72))


def case_scene(case, kind):
    """The picture of a design case with the frame of its method."""
    k = "gt" if case in (20, 21) else kind
    bolt = "bolt"
    anchor = "anchor"
    table = {
        0: lambda: scene(SINGLE, kind=k, green=True),
        1: lambda: scene(SINGLE, SLIPS[1], k),
        2: lambda: scene(SINGLE, SLIPS[2], k),
        3: lambda: scene(SINGLE, SLIPS[3], k),
        4: lambda: scene(BERM, SLIPS["berm"], k, bolt, BERM_HEADS),
        5: lambda: scene(BERM, SLIPS["berm"], k, anchor, BERM_HEADS[:2]),
        6: lambda: scene(BERM, SLIPS["wedgeA"], k, bolt, BERM_HEADS),
        7: lambda: scene(BERM, SLIPS["wedgeA"], k, anchor, BERM_HEADS[:2]),
        8: lambda: scene(BERM, SLIPS["wedgeB"], k, bolt, BERM_HEADS),
        9: lambda: scene(BERM, SLIPS["wedgeB"], k, anchor, BERM_HEADS[:2]),
        10: lambda: scene(UPPER, SLIPS["upper"], k),
        11: lambda: scene(TWO, SLIPS["twoA"], k, bolt, TWO_HEADS),
        12: lambda: scene(TWO, SLIPS["twoA"], k, anchor, TWO_HEADS[1:3]),
        13: lambda: scene(TWO, SLIPS["twoB"], k, bolt, TWO_HEADS),
        14: lambda: scene(TWO, SLIPS["twoB"], k, anchor, TWO_HEADS[1:3]),
        15: lambda: scene(SINGLE, SLIPS["free"], k, bolt, FREE_HEADS, free_nodes=True),
        16: lambda: scene(SINGLE, SLIPS["free"], k, anchor, FREE_HEADS[0:3:2], free_nodes=True),
        17: lambda: scene(SINGLE, None, k, extra_slips=[
            arc(on_face(P, 1, 0.08), on_face(P, 1, 0.4), 9),
            arc(on_face(P, 1, 0.08), on_face(P, 1, 0.64), 15),
            arc(on_face(P, 1, 0.08), on_face(P, 1, 0.9), 22)]),
        18: lambda: scene(UPPER, SLIPS["upper"], k, anchor, UPPER_HEADS[:2]),
        19: lambda: scene(UPPER, SLIPS["upper"], k, bolt, UPPER_HEADS),
        20: lambda: scene(SINGLE, SLIPS[20], k),
        21: lambda: scene(SINGLE, SLIPS[21], k),
        22: lambda: scene(SINGLE, SLIPS[22], k),
        23: lambda: scene(UPPER, SLIPS["upperWedge"], k),
    }
    return table[case]()


CASE_TITLES = [
    "緑化基礎工", "のり中間崩壊[円弧]", "のり中間崩壊[くさび]", "のり肩崩壊[直線]",
    "ロックボルト工併用 直線", "グラウンドアンカー工併用 直線", "ロックボルト工併用 くさびA",
    "グラウンドアンカー工併用 くさびA", "ロックボルト工併用 くさびB", "グラウンドアンカー工併用 くさびB",
    "のり肩上部斜面[直線]", "ロックボルト工併用 2段A", "グラウンドアンカー工併用 2段A",
    "ロックボルト工併用 2段B", "グラウンドアンカー工併用 2段B", "ロックボルト工併用 フリー",
    "グラウンドアンカー工併用 フリー", "抑止可能な崩壊規模の算出", "グラウンドアンカー工併用 上部斜面",
    "ロックボルト工併用 上部斜面", "GTフレーム のり中間崩壊[円弧]", "GTフレーム のり肩崩壊[直線]",
    "のり肩崩壊[くさび]", "のり肩上部斜面[くさび]",
]

# The catalogue-frame items by case, in list order.
CATALOG_CASES = [0, 1, 3, 4, 6, 8, 10, 19, 11, 13, 15, 22, 2, 23]


def gt_example():
    """A GT-frame slope seen from its toe: the lattice on the face, greened."""
    pic = Picture()
    pic.add('<rect width="%d" height="%d" fill="#dcecf7"/>' % (W, H))
    pic.add('<path d="M0,150 L240,150 L240,180 L0,180 Z" fill="#b9b39f"/>')
    pic.add('<path d="M0,165 L240,165" stroke="#8c8672" stroke-width="1.5" stroke-dasharray="10 6"/>')
    top_l, top_r, bot_l, bot_r = (52, 28), (188, 28), (8, 150), (232, 150)
    pic.add('<path d="M0,40 L52,28 L188,28 L240,38 L240,150 L0,150 Z" fill="#7aa356"/>')
    pic.add('<path d="%s" fill="#8fbf5f" stroke="#4e6e2e" stroke-width="1.2"/>'
            % path([top_l, top_r, bot_r, bot_l], True))
    rows, cols = 6, 8
    for i in range(rows + 1):
        t = (i / rows) ** 1.25
        l, r = lerp(top_l, bot_l, t), lerp(top_r, bot_r, t)
        pic.add('<path d="M%s L%s" stroke="#e8e2cf" stroke-width="%.1f"/>' % (fmt(l), fmt(r), 1.5 + 3 * t))
    for j in range(cols + 1):
        s = j / cols
        a, b = lerp(top_l, top_r, s), lerp(bot_l, bot_r, s)
        pic.add('<path d="M%s L%s" stroke="#e8e2cf" stroke-width="2.6"/>' % (fmt(a), fmt(b)))
    # vegetation in the cells
    for i in range(rows):
        t = ((i + 0.5) / rows) ** 1.25
        l, r = lerp(top_l, bot_l, t), lerp(top_r, bot_r, t)
        for j in range(cols):
            c = lerp(l, r, (j + 0.5) / cols)
            rr = 1.5 + 3.5 * t
            pic.add('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (c[0], c[1], rr, GREEN))
    return pic.svg("GTフレーム工法 施工例")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    base = os.path.join(root, "images", "SenNoriDlg")

    def write(sub, name, text):
        d = os.path.join(base, sub)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, name), "w", encoding="utf-8") as f:
            f.write(text)

    for case in range(24):
        write("ImageList1", "%d.svg" % (case + 1), case_scene(case, "sprayed").svg(CASE_TITLES[case]))
    for i, case in enumerate(CATALOG_CASES):
        write("ImageList2", "%d.svg" % (i + 1), case_scene(case, "catalog").svg(CASE_TITLES[case]))
    write("GTFrame", "1.svg", gt_example())


if __name__ == "__main__":
    main()
