#!/usr/bin/env python3
"""Writes the figures of the rock-bolt and ground-anchor pages:
resources/images/frmRockbolt/PicBox/{1,2}.svg and
resources/images/frmAnchor/Picture1/1.svg.

A bolt or anchor through the frame on a cut slope, drawn along its own axis
(the slope face left, the ground right), with every length and diameter the
page asks for labelled with the page's symbol.
Run it again after a change:  python3 devtools/bolt_figures.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from material_figures import Figure, INK, DIM, SLIP, SOIL, CONCRETE  # noqa: E402

STABLE = "#e2d6bd"
GROUT = "#c9ced6"
STEEL = "#555a60"
W, H = 480, 320
AXIS = 150  # the bolt's axis


FACE = {"x0": 120}  # where the face crosses the middle; the soil-crete figure moves it right


def face_x(y, x0=None, top=20, bottom=300, lean=70):
    """The slope face, leaning into the ground as it rises."""
    x0 = FACE["x0"] if x0 is None else x0
    return x0 + lean * (bottom - y) / (bottom - top) - lean / 2


def slip_x(y):
    return face_x(y, x0=270, lean=60)


def ground(f, slip=True):
    top, bottom = 20, 280
    f.shape([(face_x(top), top), (W - 10, top), (W - 10, bottom), (face_x(bottom), bottom)], SOIL, "none", 0)
    if slip:
        f.shape([(slip_x(top), top), (W - 10, top), (W - 10, bottom), (slip_x(bottom), bottom)], STABLE, "none", 0)
        f.line(slip_x(top), top, slip_x(bottom), bottom, SLIP, 1.8, "8,5")
    f.line(face_x(top), top, face_x(bottom), bottom, INK, 2)


def length_dims(f, marks, y, labels):
    """Dimension lines between successive x marks at height y."""
    for x in marks:
        f.line(x, AXIS + 14, x, y + 6, DIM, 0.8)
    for (x1, x2), text in zip(zip(marks, marks[1:]), labels):
        if text:
            f.dim(x1, y, x2, y)
            f.label((x1 + x2) / 2, y - 5, text, 16)


def rock_bolt(soil_crete):
    f = Figure(W, H)
    f.text_scale = 1.0
    FACE["x0"] = 165 if soil_crete else 120
    ground(f)
    fx, sx, end = face_x(AXIS), slip_x(AXIS), 440
    if soil_crete:
        # A continuous sprayed frame on the face, the bolt head beyond it.
        thick = 40
        f.shape([(face_x(20) - thick, 20), (face_x(20), 20), (face_x(280), 280), (face_x(280) - thick, 280)],
                CONCRETE, INK, 1.2)
        outer = fx - thick
        head = outer - 32
    else:
        thick = 30
        f.shape([(fx - thick, AXIS - 26), (fx, AXIS - 26), (fx, AXIS + 26), (fx - thick, AXIS + 26)], CONCRETE, INK,
                1.5)
        outer = fx - thick
        head = outer - 12
    # Grout body of diameter da, the bar of diameter ds, plate and nut.
    f.shape([(fx, AXIS - 9), (end, AXIS - 9), (end, AXIS + 9), (fx, AXIS + 9)], GROUT, INK, 1)
    f.shape([(head, AXIS - 3), (end - 4, AXIS - 3), (end - 4, AXIS + 3), (head, AXIS + 3)], STEEL, STEEL, 1)
    f.shape([(outer - 5, AXIS - 16), (outer, AXIS - 16), (outer, AXIS + 16), (outer - 5, AXIS + 16)], STEEL, INK, 1)
    f.shape([(head, AXIS - 8), (outer - 5, AXIS - 8), (outer - 5, AXIS + 8), (head, AXIS + 8)], STEEL, INK, 1)
    # Diameters near the end of the bolt.
    f.line(end + 4, AXIS - 9, end + 24, AXIS - 9, DIM, 0.8)
    f.line(end + 4, AXIS + 9, end + 24, AXIS + 9, DIM, 0.8)
    f.dim(end + 18, AXIS - 9, end + 18, AXIS + 9)
    f.label(end + 24, AXIS - 16, "da", 16, DIM, "end")
    f.line(400, AXIS, 400, AXIS - 34, DIM, 0.8)
    f.label(400, AXIS - 38, "ds", 16)
    if soil_crete:
        length_dims(f, [head, outer, fx, sx, end], 214, ["L0", "枠高", "Lf′", "La"])
        length_dims(f, [head, sx], 250, ["Lf"])
        f.label(205, 60, "移動層", 15, INK)
        f.label(205, 80, "τ1", 16)
        f.label(380, 60, "不動層", 15, INK)
        f.label(380, 80, "τ2", 16)
        f.label(face_x(30) - thick - 6, 34, "ソイルクリート", 13, INK, "end")
    else:
        length_dims(f, [head, sx, end], 214, ["Lf", "La"])
        f.label(205, 60, "移動土塊", 15, INK)
        f.label(380, 60, "不動地山", 15, INK)
        f.label(fx - 15, AXIS - 34, "のり枠", 13, INK)
    length_dims(f, [head, end], 280 if soil_crete else 250, ["L"])
    f.label(slip_x(40) + 6, 40, "すべり面", 13, SLIP, "start")
    f.write("frmRockbolt", "PicBox", 2 if soil_crete else 1)
    FACE["x0"] = 120


def ground_anchor():
    f = Figure(W, H)
    ground(f, slip=False)
    fx = face_x(AXIS)
    body, end = 300, 440
    f.shape([(fx - 30, AXIS - 30), (fx, AXIS - 30), (fx, AXIS + 30), (fx - 30, AXIS + 30)], CONCRETE, INK, 1.5)
    outer, head = fx - 30, fx - 50
    # Sheathed tendon over the free length, grout body of diameter da.
    f.shape([(fx, AXIS - 5), (body, AXIS - 5), (body, AXIS + 5), (fx, AXIS + 5)], "#f4f4f4", INK, 1)
    f.shape([(body, AXIS - 14), (end, AXIS - 14), (end, AXIS + 14), (body, AXIS + 14)], GROUT, INK, 1.2)
    f.shape([(head, AXIS - 2), (end - 6, AXIS - 2), (end - 6, AXIS + 2), (head, AXIS + 2)], STEEL, STEEL, 1)
    f.shape([(outer - 6, AXIS - 20), (outer, AXIS - 20), (outer, AXIS + 20), (outer - 6, AXIS + 20)], STEEL, INK, 1)
    f.shape([(head, AXIS - 10), (outer - 6, AXIS - 10), (outer - 6, AXIS + 10), (head, AXIS + 10)], STEEL, INK, 1)
    f.line(end + 4, AXIS - 14, end + 24, AXIS - 14, DIM, 0.8)
    f.line(end + 4, AXIS + 14, end + 24, AXIS + 14, DIM, 0.8)
    f.dim(end + 18, AXIS - 14, end + 18, AXIS + 14)
    f.label(end + 24, AXIS - 20, "da", 16, DIM, "end")
    length_dims(f, [head, body, end], 214, ["自由長 Lf", "アンカー体長 La"])
    length_dims(f, [head, end], 250, ["アンカー長 L"])
    f.label(head - 4, AXIS - 40, "アンカー頭部", 13, INK, "start")
    f.label((fx + body) / 2, AXIS - 14, "テンドン", 13, INK)
    f.label(370, 60, "地山", 15, INK)
    f.write("frmAnchor", "Picture1", 1)


if __name__ == "__main__":
    rock_bolt(False)
    rock_bolt(True)
    ground_anchor()
