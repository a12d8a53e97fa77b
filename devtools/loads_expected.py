#!/usr/bin/env python3
"""Expected figures of the load and member-force tests, from the formulas.

Every stored value is rounded as the program stores it: the value's
15-significant-digit text rounded half away from zero to the pattern's
decimals. Later steps use the rounded values.
"""
from decimal import Decimal, ROUND_HALF_UP, ROUND_CEILING
from math import sin, cos, tan, asin, pi, radians, degrees, sqrt


def R(v, n):
    return float(Decimal('%.15g' % v).quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP))


def up(v, n):
    return float(Decimal('%.15g' % v).quantize(Decimal(1).scaleb(-n), rounding=ROUND_CEILING))


S = lambda d: sin(radians(d))
C = lambda d: cos(radians(d))
T = lambda d: tan(radians(d))

# Common frame and unit weights of the frame-only cases.
lx, bV, bH, hV, hH = 2.0, 0.3, 0.3, 0.3, 0.3
g_soil, g_frame, g_fill, tf, g_snow, d_snow = 18, 24, 14, 0.1, 3.5, 1.0
th0, dFs, r1 = 45, 0.2, 0.5  # koubaiHi 0.8 gives 50 %


def show(name, **kv):
    print(name, ' '.join('%s=%r' % i for i in kv.items()))


# Case 1, circular arc: L1 6, L2 1, L3 1 -> N 3.
L1, L2, N = 6.0, 1.0, 3
Rr = R(1 / (2 * L2) * (L1 ** 2 / 4 + L2 ** 2), 3)
x = L1 / (2 * Rr)
Al = R(2 * degrees(asin(x)), 4)
Wt = R((Al / 360 * pi * Rr ** 2 - 0.5 * L1 * (Rr - L2)) * lx * g_soil, 2)
We = R((L1 - bH * N) * (lx - bV) * tf * g_fill, 2)
Ws = R(L1 * C(th0) * d_snow * r1 * lx * g_snow, 2)
W = R(Wt + We + Ws, 2)
P = R(dFs * W * S(th0), 2)
Pr = R(P * cos(radians(180 - Al) / 2), 2)
show('case1', R=Rr, x=x, Alpha=Al, Wt=Wt, We=We, Ws=Ws, W=W, P=P, Pr=Pr)

# Horizontal members of the same frame: l = ly 2.0, hV == hH.
l = 2.0
Wc = R(((l - bH) * bV * hV + lx * bH * hH) * g_frame, 2)
Wey = R((lx - bV) * (l - bH) * tf * g_fill, 2)
Wsy = R(lx * l * C(th0) * d_snow * r1 * g_snow, 2)
Wy = R(Wc + Wey + Wsy, 2)
Q = R(Wy * sin(th0 * pi / 180), 2)
w = R(Q / lx, 2)
show('yoko', Wc=Wc, We=Wey, Ws=Wsy, W=Wy, Q=Q, w=w)
# The horizontal members of the frame with hx 400 (senDanmen 1): hV < hH.
Wc2 = R(((l - bH) * bV * hV + lx * bH * 0.4) * g_frame, 2)
show('yoko hV<hH', Wc=Wc2)

# Case 2, wedge: alpha 30, L1 6, L2 1.5, L3 1 -> N 3.
a, L1, L2, N = 30, 6.0, 1.5, 3
Wt = R(L1 * L2 / 2 * lx * g_soil, 2)
We = R((L1 - bH * N) * (lx - bV) * tf * g_fill, 2)
Ws = R(L1 * C(th0) * d_snow * r1 * lx * g_snow, 2)
W = R(Wt + We + Ws, 2)
P = R(dFs * W * S(a), 2)
Pr = R(P * S(th0 - a), 2)
w = R(Pr / L1, 2)
show('case2', Wt=Wt, We=We, Ws=Ws, W=W, P=P, Pr=Pr, w=w)


def shoulder(name, Wt, L1, N, Tsnow, hHx=0.3, r2=None):
    if hV >= hHx:
        Wcy = R(bV * hV * L1 * g_frame, 2)
        Wcx = R(bH * hHx * (lx - bV) * N * g_frame, 2)
    else:
        Wcy = R(bV * hV * (L1 - bH * N) * g_frame, 2)
        Wcx = R(bH * hHx * lx * N * g_frame, 2)
    Wc = R(Wcy + Wcx, 2)
    We = R((L1 - bH * N) * (lx - bV) * tf * g_fill, 2)
    top = Tsnow * d_snow * (1 if r2 is None else r2)
    Ws = R((L1 * C(th0) * d_snow * r1 + top) * lx * g_snow, 2)
    W = R(Wt + Wc + We + Ws, 2)
    P = R(dFs * W * S(30), 2)
    Pr = R(P * S(th0 - 30), 2)
    show(name, Wt=Wt, Wcy=Wcy, Wcx=Wcx, Wc=Wc, We=We, Ws=Ws, W=W, P=P, Pr=Pr)


# Case 3, straight shoulder: alpha 30, H1 3, L1 4, L2 2, surcharge 10 -> N 2.
L1, L2, H1, q = 4.0, 2.0, 3.0, 10.0
shoulder('case3', R(L2 * H1 / 2 * lx * g_soil + lx * L2 * q, 2), L1, 2, L2)
shoulder('case3 hx400', R(L2 * H1 / 2 * lx * g_soil + lx * L2 * q, 2), L1, 2, L2, hHx=0.4)
# Case 22, wedge shoulder: B 1.5, Hd 1.0, no surcharge.
B, Hd = 1.5, 1.0
shoulder('case22', R(((2 * Hd + B * T(30)) * B / 2 + (B * T(30) + Hd) * L1 * C(th0) / 2) * lx * g_soil, 2),
         L1, 2, B)
# Case 10, upper slope beta 20 (BetaHi 0.8 -> 50 %): L2 recomputed.
b = 20
L2u = R(C(b) * S(th0 - 30) / S(30 - b) * L1, 3)
shoulder('case10', R(0.5 * L1 ** 2 * S(th0 - 30) * S(th0 - b) / S(30 - b) * lx * g_soil, 2), L1, 2, L2u, r2=0.5)
print('case10 L2', L2u)
# Case 23 with surcharge 10.
dt = T(30) - T(b)
shoulder('case23', R(((2 * Hd + B * dt) * B / 2 + L1 * C(th0) * (Hd + B * dt) / 2) * lx * g_soil + lx * B * q, 2),
         L1, 2, B, r2=0.5)
# Soil-crete case 3 with Ac 0.05 and 200 mm members: N 2.
Ac, bs = 0.05, 0.2
Wcy = R(Ac * L1 * g_frame, 2)
Wcx = R(Ac * (lx - bs) * 2 * g_frame, 2)
We = R((L1 - bs * 2) * (lx - bs) * tf * g_fill, 2)
show('soilcrete case3', Wcy=Wcy, Wcx=Wcx, Wc=R(Wcy + Wcx, 2), We=We)

# Design loads. Rock bolt, newer guideline: Pr 50, spacing 2, 4 rows,
# tightening only, beta 60, tan(phi) 0.6.
SS = R(50 * 2 / 4, 1)
J = S(60) * 0.6
Pt = R(SS / J, 1)
show('rock', SS=SS, J=J, Pt=Pt, Tate_w=R(Pt / (2 + 2 - 0.2), 2), w100=R(100 / 3.8, 2))
# Anchor, both effects with the planned factor 1.2 on the restraining term.
J = S(60) * 0.6 + C(60) * 1.2
show('anchor', J=J, Pt=R(50 / J * 2 / 4, 1))

# Free shape, sprayed frame 200 x 200 mm, L 8, lx 2, 5 horizontal members.
L, b2, nxm = 8.0, 0.2, 5


def free(name, PFs, thita, tanf, beta, r1f):
    Wcy = R(L * b2 * b2 * g_frame, 2)
    Wcx = R((lx - b2) * b2 * b2 * nxm * g_frame, 2)
    Wc = R(Wcy + Wcx, 2)
    We = R((L - b2 * nxm) * (lx - b2) * tf * g_fill, 2)
    Ws = R(L * C(th0) * lx * d_snow * r1f * g_snow, 2)
    W = R(Wc + We + Ws, 2)
    dpc = R(PFs * W / lx * S(thita) - W / lx * C(thita) * tanf, 1)
    dp = dpc if dpc > 0 else 0.0
    SS = R((50 + dp) * 2 / 4, 1)
    Pt = R(SS / (S(beta) * tanf), 1)
    show(name, Wcy=Wcy, Wcx=Wcx, Wc=Wc, We=We, Ws=Ws, W=W, DeltaPrCalc=dpc, DeltaPr=dp, SS=SS, Pt=Pt)
    return We, Ws


free('free+', 1.2, 35, 0.6, 60, r1)
free('free-', 1.0, 20, 0.8, 60, r1)
# GT frame: fill and snow without the frame itself.
show('gt fill', We=R((L - 0.2 * nxm) * (lx - 0.2) * tf * g_fill, 2))

# Uniform loads of other spreads and lengths.
show('spread', soil=R(0.7 * 100 / (2 + 2), 2), two=(R(100 / 2, 2), R(100 / 2.5, 2)),
     half=(R(100 / 2 / 2, 2), R(100 / 2 / 2.5, 2)), TateNaga=R(8 / 3, 3), YokoNaga=R(6 / 4, 3),
     w=R(100 / (R(8 / 3, 3) + R(6 / 4, 3) - 0.2), 2))

# Beams.
show('beams', e_ne_s=R(1 / (8 * 4) * 10 * ((2.6) ** 2 - 0.16) * ((1.4) ** 2 - 0.16), 2),
     S_e_ne_s=R(1 / (2 * 2) * 10 * (4 + 0.36 - 0.16), 2), set2_4M=R(3 / 28 * 10 * 4, 2),
     set2_4S=R(17 / 28 * 10 * 2 - 10 * 0.1, 2), set0_4M=R(10 * 4 / 9, 2), set0_3M=R(10 * 4 / 10, 2),
     arcM=R(4 / (9 * sqrt(6)) * 30 * 6, 2), arcS=R(2 / 3 * 30, 2), shoulderM=R(12.345 * 4 / 3, 2))

# Anchor bar: Q 12.34 kN on 198.6 mm2 with safety factor 2.
print('ancbar', up(12.34 * 1000 / 198.6 * 2, 1))

# Shoulder collapse of a soil-crete frame (Ac 0.05, 200 mm members).
W = R(148 + 9.12 + 9.07 + 23.90, 2)
P = R(0.2 * W * 0.5, 2)
show('soilcrete case3 totals', W=W, P=P, Pr=R(P * S(15), 2))
# Horizontal members of an easy-shelf frame (Ac 0.05).
Wc = R((2 * 0.05 + 1.7 * 0.05) * 24, 2)
W = R(Wc + 4.05 + 4.95, 2)
Q = R(W * S(45), 2)
show('easyshelf yoko', Wc=Wc, W=W, Q=Q, w=R(Q / 2, 2))
show('arc x=1', Wt=R((180 / 360 * pi * 1 - 0.5 * 2 * 0) * 2 * 18, 2))
show('uniform loads of the design forces', older=R(37.123 / 3.8, 2), anchor=R(22.3 / 3.8, 2),
     free=R(53.3 / 3.8, 2), clipped=R(36.1 / 3.8, 2), given=R(100.04 / 3.8, 2), wide=R(100 / 3.7, 2),
     second=R(100 / (2 + 1.5 - 0.2), 2))
# Members of the frame-only cases: wedge w 0.82 over L1 6, shoulder Pr 5.07
# over L1 4; horizontal w 6.01, three spans of 2.0 (set 2), end a 0.5.
show('frame members', wedgeM=R(0.82 * 36 / 8, 2), wedgeS=R(0.82 * 6 / 2, 2), shoulderM=R(5.07 * 4 / 3, 2),
     yokoM1=R(0.1 * 6.01 * 4, 2), yokoS1=R(3 / 5 * 6.01 * 2, 2), yokoM2=R(0.5 * 6.01 * 0.25, 2),
     yokoS2=R(6.01 * 0.5, 2))
# Members of a combined case: w 12.66, one vertical span of 2.0 with ends
# 0.5 / 0.3, three horizontal spans of 2.0 with ends 0.4 / 0.4 (set 2).
w = 12.66
show('bolt members', beam0M=R(w * 4 / 8, 2), beam0S=R(w * 2 / 2, 2),
     beamEndsM=R(1 / (8 * 4) * w * ((2.5) ** 2 - 0.09) * ((1.5) ** 2 - 0.09), 2),
     beamEndsS=R(1 / (2 * 2) * w * (4 + 0.25 - 0.09), 2), cantM=R(0.5 * w * 0.25, 2), cantS=R(w * 0.5, 2),
     yokoM1=R(w * 4 / 10, 2), yokoS1=R(3 / 5 * w * 2, 2), yokoM2=R(0.5 * w * 0.16, 2), yokoS2=R(w * 0.4, 2),
     second=(R(20 * 6.25 / 8, 2), R(5 / 8 * 20 * 2.5, 2)))
# RT frame, straight shoulder: b1 250, b2 350, h 300 -> b0 300; fill between
# the 350 mm faces; five spans along the slope put two members in the block.
Wcy = R(4 * 0.3 * 0.3 * 24, 2)
Wcx = R((2 - 0.3) * 0.3 * 0.3 * 2 * 24, 2)
We = R((4 - 0.35 * 2) * (2 - 0.35) * 0.1 * 14, 2)
W = R(148.00 + R(Wcy + Wcx, 2) + We + 23.90, 2)
P = R(0.2 * W * S(30), 2)
show('rt case3', Wcy=Wcy, Wcx=Wcx, Wc=R(Wcy + Wcx, 2), We=We, W=W, P=P, Pr=R(P * S(15), 2))
