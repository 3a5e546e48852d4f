#!/usr/bin/env python3
"""The formwork support (kind 5), the slab high support (kind 6) and the beam high support (kind 7) of the 2022 set
by hand: JGJ 130-2011 §5.4.6 with Tables 5.4.6, A.0.3, A.0.6, C-2…C-5, 5.1.7 and 5.1.9; GB 51210-2016 Tables 3.2.1,
3.2.3, 6.1.7-1 and §6.2.9, §6.2.11; GB 55023-2022 Tables 4.2.4-2, 4.3.5 and §4.4.12; JGJ 162-2008 §4.1.1, §4.1.2
and Table C.1-2; GB 50010-2010 Table 4.1.4 with ξb of 6.2.7; with the tables of data/refdata.

Independent of the program: every value from the codes' formulas and the reference CSVs. The 2001 models stay and
are imported: the three-span supporting tube under its point loads (force method, formwork_by_hand.three_spans),
the beam-bottom strip and the transverse tube on several supports (beam_high_by_hand.continuous), the slab's
moment coefficient and the early-age fc (formwork_by_hand.flinch / fc_of). What changes in 2022 is worked here:

- Loads: Q1 ≥ 2.5 kN/m² (GB 55023-2022 Table 4.2.4-2, a lower value raised), Q2 the vibration load (JGJ 162-2008
  4.1.2-2). Members: M1 = 1.2MG + 1.4MQ, M2 = 1.35MG + 0.98MQ (GB 51210-2016 6.2.9), then the second case of JGJ
  162-2008 4.1.2-1: 2.5 kN at mid-span in place of Q1 (Q2 kept), M3 = max of both forms; the largest governs σ and τ
  with its own factors and point; γ0 on σ and τ. Deflections under the permanent standard loads, l/400.
- The supporting tube takes P = γG(q1 + q2)l + γQp1 of the uniform case's governing form; its deflection
  (q1 + q2)l at each member, limit l/400. Fastener: γ0R ≤ 8c (single) or 12c (double).
- Pole: N = max(1.2NG + 1.4(NQ1 + 0.7NQ2), 1.35NG + 0.98(NQ1 + NQ2)) (GB 51210-2016 6.2.11-1/-2); gk of Table A.0.3;
  l0 = kμ1(h + 2a) on top, kμ2h below (JGJ 130-2011 5.4.6), k by H (Table 5.4.6), μ by bracing, step and the
  larger spacing (Appendix C); 0.2 < a < 0.5: φ of a = 0.2 and of a = 0.5 interpolated in a; [λ] = 210 with k = 1.
  Kind 7 takes N over the standard components of the reaction the pole carries, plus the frame's gk·H.
- Slabs below (kind 5): q = max(1.2G + 1.4Q, 1.35G + 0.98Q), fc of C(age) interpolated, α1 = 1, the storeys
  suffice when ΣMi > γ0·Mmax.

Rounding: full precision throughout except the table values read between rows (gk to 4, μ and the φ interpolated in
a to 3, φ = 7320/λ² above λ 250 to 3) and the slab check's steps (q, qL to 2, Mmax to 4, the age grade to 2, ξ, αs
to 3), each a half away from zero on the decimal value; λ to the nearest whole number, a half to the even one.

Findings (where this calculation and the worked sets differ beyond the last printed digit):
- None beyond the last printed digit: every number of sets A to J, the three extra cases of the book tests (kind 6
  with the battens over Lb 1.5 at 800 mm and Q1 3.0: M1 4.586 > M3 4.009; layout 4 with B 1.5, D 0.5, la 1.5,
  s 800: Pt·la/4 10.236 > M3 10.053; set E with D 1.5: M3 4.682 by 1.35/0.98) and the hand check of JGJ 130-2011
  5.4.6 (l0 = 1.155 × 1.540 × 1.9 = 3.3795 m) come out as given.
- The supporting tube's model matters in the last digit. The given A to D tube numbers (A: Qmax 16.182,
  σ 316.478, V 2.080; B: σ 143.952; C: σ 429.770, γ0R 21.975) are those of the frame solver's layout, which puts
  a load standing on the first support into it and a load on any other support 0.1 mm before it. The 2001 hand
  calculation (formwork_by_hand.three_spans) puts the latter 0.1 mm after it and gives 16.183, 316.497, 2.081;
  143.964; 429.795, 21.976. With the loads exactly on the supports A gives Mmax 1.66445, σ 316.436, V 2.080. The
  0.1 mm is a modelling gap, not a code rule; this script follows the solver's side (three_spans below), the
  given numbers are right for the model the books use.
- Remark, not a difference: Table C.1-2 (JGJ 162-2008) gives M1 0.213Fl and V(B左) 0.675F in its row 活载最大, the
  point pattern of its note 4 (points in spans 1 and 3, or in the two spans beside B). One 2.5 kN point at the middle
  of an end span gives 0.200Fl and 0.600F (force method), so the worked M3 are on the safe side: E 3.433 (3.378
  with 0.200), F 0.967 (0.926). The numbers below keep 0.213/0.675 as decided for the books.
- Remark: the μ of Appendix C assume the load reaches the pole through an adjustable head (JGJ 130-2011 5.4.1 and
  the commentary of 5.4.1-5.4.6); kinds 5 and 6 pass it through couplers (section 四), which the table does not
  cover. Left open, as the books leave it.

Run it to print every number of sets A to J and the hand check of JGJ 130-2011 5.4.6.
"""
import csv
import decimal
import math
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the sibling scripts
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import beam_high_by_hand as bh01  # noqa: E402  the strip across the beam and the tube on several supports
import formwork_by_hand as fw01  # noqa: E402  the three-span tube, mx of the slab, fc by grade

REF = os.path.join(HERE, "..", "..", "..", "data", "refdata")
# The 2022 support tables until they sit in data/refdata beside the others.
REF_2022 = os.path.join(HERE, "..", "..", "..", "..", "shared", "refdata-2022")


def table(name):
    for folder in (REF, REF_2022):
        path = os.path.join(folder, name + ".csv")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                return list(csv.DictReader(f))
    raise FileNotFoundError(name)


def text(x, n=3):
    """The book's rounding: the value's 15 significant digits, then half away from zero to n decimals."""
    return str(decimal.Decimal(format(x, ".15g")).quantize(decimal.Decimal(1).scaleb(-n), decimal.ROUND_HALF_UP))


def half_up(x, n):
    return float(text(x, n))


TUBE = next(r for r in table("TraitOfPole") if r["TypeId"] == "6")  # Φ48.3×3.6
A_TUBE, I_TUBE, W_TUBE, i_TUBE = (float(TUBE[k]) for k in ("A", "I", "W", "iOfPole"))
F_STEEL, E_STEEL = 205.0, 2.06e5  # IntensionAndFlexibilityOfSteel
PHI = {int(r["x"]): float(r["Value"]) for r in table("valueOfFyAboutFittings")}
MU = [dict(bracing=int(r["Bracing"]), h=float(r["h"]), s=float(r["Spacing"]), mu1_05=float(r["Mu1A05"]),
           mu1_02=float(r["Mu1A02"]), mu2=float(r["Mu2"])) for r in table("SupportFrameMu")]
K = [(float(r["HeightAbove"]), float(r["HeightUpTo"]), float(r["Value"])) for r in table("SupportFrameK")]
GK = {(float(r["h"]), float(r["lb"]), float(r["La"])): float(r["Value"]) for r in table("SupportFrameGk")}
BARS = {int(r["TypeId"]): (float(r["Value"]), float(r["Xib"])) for r in table("ValueOffy2010")}
FASTENER = {int(r["TypeId"]): float(r["Value"]) for r in table("FastenerCapacity2016")}
FC = {int(r["TypeId"]): r["Type"] for r in table("ValueOffcm")}
SINGLE, DOUBLE = 8.0, 12.0  # JGJ 130-2011 Table 5.1.7; GB 51210-2016 Table 6.1.7-1
HEAD = 40.0                 # adjustable head, JGJ 130-2011 Table 5.1.7
LAMBDA_MAX = 210            # JGJ 130-2011 Table 5.1.9
EPS = 1e-9


# ---- the tables of JGJ 130-2011 ----

def k_of(H):
    """Table 5.4.6 by the height; none above 30 m."""
    for lo, hi, v in K:
        if lo < H <= hi + EPS or (lo == 0 and H <= hi):
            return v
    return None


def mu_column(bracing, h, s):
    """μ1(a 0.5), μ1(a 0.2), μ2 of a tabulated step at spacing s: the column itself, or between two columns the
    larger of the two; None where the step has no column there."""
    cols = sorted((r["s"], r) for r in MU if r["bracing"] == bracing and abs(r["h"] - h) < EPS)
    keys = [c for c, _ in cols]
    exact = [r for c, r in cols if abs(c - s) < EPS]
    if exact:
        r = exact[0]
        return r["mu1_05"], r["mu1_02"], r["mu2"]
    lower = [r for c, r in cols if c < s]
    upper = [r for c, r in cols if c > s]
    if not lower or not upper or s > max(keys) or s < min(keys):
        return None
    a, b = lower[-1], upper[0]
    return tuple(max(a[k], b[k]) for k in ("mu1_05", "mu1_02", "mu2"))


def mu_of(bracing, h, la, lb):
    """Tables C-2…C-5: by the larger spacing (0.9 × 0.6 as 0.75 × 0.75), linear between steps, 3 decimals."""
    pair = sorted((round(la, 6), round(lb, 6)))
    s = 0.75 if pair == [0.6, 0.9] else max(la, lb)
    steps = sorted({r["h"] for r in MU if r["bracing"] == bracing})
    if h < steps[0] - EPS or h > steps[-1] + EPS:
        return None
    lo = max(x for x in steps if x <= h + EPS)
    hi = min(x for x in steps if x >= h - EPS)
    a, b = mu_column(bracing, lo, s), mu_column(bracing, hi, s)
    if a is None or b is None:
        return None
    t = 0 if hi == lo else (h - lo) / (hi - lo)
    return tuple(half_up(x + (y - x) * t, 3) for x, y in zip(a, b))


def gk_of(h, lb, La):
    """Table A.0.3: lb the 横距, La the 纵距; linear in each; between steps only steps whose rows cover lb."""
    steps = sorted({k[0] for k in GK})

    def at_step(step):
        lbs = sorted({k[1] for k in GK if k[0] == step})
        Las = sorted({k[2] for k in GK if k[0] == step})
        if not (lbs[0] - EPS <= lb <= lbs[-1] + EPS and Las[0] - EPS <= La <= Las[-1] + EPS):
            return None
        b1 = max(x for x in lbs if x <= lb + EPS)
        b2 = min(x for x in lbs if x >= lb - EPS)
        a1 = max(x for x in Las if x <= La + EPS)
        a2 = min(x for x in Las if x >= La - EPS)
        tb = 0 if b2 == b1 else (lb - b1) / (b2 - b1)
        ta = 0 if a2 == a1 else (La - a1) / (a2 - a1)
        return ((1 - tb) * (1 - ta) * GK[(step, b1, a1)] + tb * (1 - ta) * GK[(step, b2, a1)]
                + (1 - tb) * ta * GK[(step, b1, a2)] + tb * ta * GK[(step, b2, a2)])

    covering = [x for x in steps if at_step(x) is not None]
    if any(abs(x - h) < EPS for x in covering):
        return half_up(at_step(next(x for x in covering if abs(x - h) < EPS)), 4)
    below = [x for x in covering if x < h]
    above = [x for x in covering if x > h]
    if not below or not above:
        return None
    lo, hi = below[-1], above[0]
    v = at_step(lo) + (at_step(hi) - at_step(lo)) * (h - lo) / (hi - lo)
    return half_up(v, 4)


def three_spans(L, spacing, P, EI=E_STEEL * I_TUBE * 1e4):
    """The supporting tube over three spans L under P every spacing from its start (the 2001 model): a load on the
    first support goes into it, a load on another support stands 0.1 mm before it, as the frame solver keeps it.
    Returns the reactions, the largest |M| and the largest deflection (force method of beam_high_by_hand)."""
    total = 3 * L
    count = int(math.floor(total / spacing + 1e-7))
    loads = []
    for k in range(count + 1):
        x = k * spacing
        for s in (L, 2 * L, 3 * L):
            if abs(x - s) <= 1e-5:
                x = s - 1e-4
        loads.append((x, P))
    return bh01.continuous(total, [L, 2 * L], loads, EI=EI)


def slenderness(l0):
    return int(round(1000 * l0 / (10 * i_TUBE)))  # to the nearest, a half to the even one


def phi_of(lam):
    return PHI[lam] if lam <= 250 else half_up(7320 / lam ** 2, 3)


def grade(H, load, limit):
    """GB 51210-2016 Tables 3.2.1/3.2.3: grade II up to 8 m and the load limit (standard values)."""
    return ("II", 1.0) if H <= 8 + EPS and load <= limit + EPS else ("I", 1.1)


def combine(G, Q1, Q2, pole):
    """GB 51210-2016: 6.2.9 for members (Q1 + Q2 under 1.4), 6.2.11 for poles (Q2 with ψc 0.7 in the first)."""
    first = 1.2 * G + 1.4 * (Q1 + (0.7 if pole else 1.0) * Q2)
    second = 1.35 * G + 0.98 * (Q1 + Q2)
    return first, second


def pole_stability(v, N, g0, bracing, h, a, H, la, lb):
    """JGJ 130-2011 5.4.6: the top segment kμ1(h + 2a), the others kμ2h; [λ] with k = 1."""
    k = k_of(H)
    mu = mu_of(bracing, h, la, lb)
    v["k"] = k if k is not None else "missing (H > 30 m)"
    v["a_limit"] = "a = %s m %s 0.5" % (text(a), "<=" if a <= 0.5 + EPS else "> FAIL")
    v["H_limit"] = "H = %s m %s 30" % (text(H, 1), "<=" if H <= 30 + EPS else "> FAIL")
    if mu is None:
        v["mu"] = "missing"
        return
    mu1_05, mu1_02, mu2 = mu
    forms = []
    if a <= 0.2 + EPS:
        forms.append((0.2, mu1_02, a))
    elif a < 0.5 - EPS:
        forms += [(0.2, mu1_02, 0.2), (0.5, mu1_05, 0.5)]
    elif a <= 0.5 + EPS:
        forms.append((0.5, mu1_05, a))
    top_lams = []
    phis = []
    for col, mu1, a_used in forms:
        tag = "top(a%s)" % text(col, 1) if len(forms) > 1 else "top"
        v[tag + " mu1"] = mu1
        l0k1 = mu1 * (h + 2 * a_used)
        top_lams.append(slenderness(l0k1))
        if k is not None:
            l0 = k * l0k1
            lam = slenderness(l0)
            v[tag + " l0"] = l0
            v[tag + " lambda"] = lam
            v[tag + " phi"] = phi_of(lam)
            phis.append((a_used, phi_of(lam)))
    if forms:
        v["top [lambda] k=1"] = "%d %s 210" % (max(top_lams), "<=" if max(top_lams) <= LAMBDA_MAX else "> FAIL")
    else:
        v["top"] = "mu1 missing (a > 0.5 m, beyond Tables C-2…C-5): fails"
    if k is not None and phis:
        if len(phis) == 2:
            (a1, p1), (a2, p2) = phis
            phi = half_up(p1 + (p2 - p1) * (a - a1) / (a2 - a1), 3)
            v["top phi(a)"] = phi
        else:
            phi = phis[0][1]
        s = g0 * N * 1e3 / (phi * A_TUBE * 100)
        v["top sigma"] = "%s %s 205" % (text(s), "<=" if s <= F_STEEL else "> FAIL")
    elif forms:
        v["top sigma"] = "k missing: fails"
    v["other mu2"] = mu2
    lamk1 = slenderness(mu2 * h)
    v["other [lambda] k=1"] = "%d %s 210" % (lamk1, "<=" if lamk1 <= LAMBDA_MAX else "> FAIL")
    if k is not None:
        l0 = k * mu2 * h
        lam = slenderness(l0)
        phi = phi_of(lam)
        s = g0 * N * 1e3 / (phi * A_TUBE * 100)
        v.update({"other l0": l0, "other lambda": lam, "other phi": phi})
        v["other sigma"] = "%s %s 205" % (text(s), "<=" if s <= F_STEEL else "> FAIL")
    else:
        v["other sigma"] = "k missing: fails"


def hazard(H, design, surface=True):
    big, huge = (10, 15) if surface else (15, 20)
    if H >= 8 or design >= huge:
        return "超过一定规模 (%s)" % text(design)
    if H >= 5 or design >= big:
        return "危大 (%s)" % text(design)
    return "not 危大 (%s)" % text(design)


# ---- kinds 5 and 6 ----

SLAB = dict(span=4.5, width=4.0, height=0.12, As=1440, days=5, concrete=2, bar=2)
BASE56 = dict(kind=5, La=1.2, Lb=1.2, h=1.2, H=3.6, a=0.1, bracing=0, bw=80, hw=100, s=300, f=13, fv=1.3, E=9500,
              g=0.3, gamma=25.1, t=0.12, Q1=2.5, Q2=2.0, twin=False, c=0.8, slab=SLAB)
KIND6 = dict(kind=6, H=20, bw=50, hw=80, t=0.2, slab=None)


def book56(**kw):
    p = dict(BASE56)
    if kw.get("kind") == 6:
        p.update(KIND6)
    p.update(kw)
    v = {}
    # kind 5: members over ExPara.La, tube over Lb; kind 6: members over Lb, tube over La.
    lm, lt = (p["La"], p["Lb"]) if p["kind"] == 5 else (p["Lb"], p["La"])
    Q1 = p["Q1"]
    if Q1 < 2.5:
        v["Q1"] = "%s raised to 2.500 (GB 55023-2022 Table 4.2.4-2)" % text(Q1)
        Q1 = 2.5
    Q2, g, gamma, t = p["Q2"], p["g"], p["gamma"], p["t"]
    G_area = g + gamma * t
    v["grade"], g0 = grade(p["H"], G_area + Q1 + Q2, 15)
    v["gamma0"] = g0
    v["standard area load"] = G_area + Q1 + Q2
    v["hazard"] = hazard(p["H"], max(combine(G_area, Q1, Q2, False)))

    # 二: the battens, simply supported over lm, live load as a mid-span point.
    s = p["s"] / 1000
    b, hw = p["bw"], p["hw"]
    W = (b / 10) * (hw / 10) ** 2 / 6
    I = (b / 10) * (hw / 10) ** 3 / 12
    q1, q2, p1 = gamma * s * t, g * s, (Q1 + Q2) * lm * s
    v.update(q1=q1, q2=q2, p1=p1)
    MG, MQ = (q1 + q2) * lm ** 2 / 8, p1 * lm / 4
    M1, M2 = 1.2 * MG + 1.4 * MQ, 1.35 * MG + 0.98 * MQ
    v.update(M1=M1, M2=M2)
    uniform = (1.2, 1.4) if M1 >= M2 else (1.35, 0.98)
    v["uniform case"] = "由可变荷载控制" if M1 >= M2 else "由永久荷载控制"
    p3 = 2.5 + Q2 * lm * s
    MP = p3 * lm / 4
    M3a, M3b = 1.2 * MG + 1.4 * MP, 1.35 * MG + 0.98 * MP
    M3 = max(M3a, M3b)
    v.update(p3=p3, M3a=M3a, M3b=M3b, M3=M3)
    if M3 > max(M1, M2):
        (gG, gQ), P, M = ((1.2, 1.4) if M3a >= M3b else (1.35, 0.98)), p3, M3
        v["governs"] = "point case"
    else:
        (gG, gQ), P, M = uniform, p1, max(M1, M2)
        v["governs"] = "uniform case"
    sigma = g0 * M * 1e6 / (W * 1e3)
    Q = gG * (q1 + q2) * lm / 2 + gQ * P / 2
    tau = g0 * 3 * Q * 1e3 / (2 * b * hw)
    V = 5 * (q1 + q2) * (1000 * lm) ** 4 / (384 * p["E"] * I * 1e4)
    v["member sigma"] = "%s %s %s" % (text(sigma), "<=" if sigma <= p["f"] else "> FAIL", p["f"])
    v["member Q"] = Q
    v["member tau"] = "%s %s %s" % (text(tau), "<=" if tau <= p["fv"] else "> FAIL", p["fv"])
    Qu = uniform[0] * (q1 + q2) * lm / 2 + uniform[1] * p1 / 2
    v["member tau (uniform case)"] = g0 * 3 * Qu * 1e3 / (2 * b * hw)
    v["member V"] = "%s %s %s" % (text(V), "<=" if V <= 1000 * lm / 400 else "> FAIL", text(1000 * lm / 400))

    # 三: the supporting tube over three spans lt, a point every s.
    gG, gQ = uniform
    Pt = gG * (q1 + q2) * lm + gQ * p1
    R, Mt, _ = three_spans(lt, s, Pt)
    _, _, Vt = three_spans(lt, s, (q1 + q2) * lm)
    st = g0 * Mt * 1e6 / (W_TUBE * 1e3)
    Qmax = max(R)
    v.update({"tube P": Pt, "tube Qmax": Qmax, "tube Mmax": Mt})
    v["tube sigma"] = "%s %s 205" % (text(st), "<=" if st <= F_STEEL else "> FAIL")
    v["tube V"] = "%s %s %s" % (text(Vt), "<=" if Vt <= 1000 * lt / 400 else "> FAIL", text(1000 * lt / 400))

    # 四: the fastener.
    Rd = (DOUBLE if p["twin"] else SINGLE) * p["c"]
    v["fastener"] = "γ0R %s %s %s" % (text(g0 * Qmax), "<=" if g0 * Qmax <= Rd else "> FAIL", text(Rd))
    if not p["twin"] and g0 * Qmax > Rd:
        v["fastener"] += " (double %s: %s)" % (text(DOUBLE * p["c"]),
                                                 "suggested" if g0 * Qmax <= DOUBLE * p["c"] else "not enough")

    # 五: the pole's axial force (the 横距 is the tube span, the 纵距 the member span).
    gk = gk_of(p["h"], lt, lm)
    NG1 = gk * p["H"]
    NG2, NG3 = g * lm * lt, gamma * t * lm * lt
    NG = NG1 + NG2 + NG3
    NQ1, NQ2 = Q1 * lm * lt, Q2 * lm * lt
    N1, N2 = combine(NG, NQ1, NQ2, True)
    N = max(N1, N2)
    v.update(gk=gk, NG1=NG1, NG2=NG2, NG3=NG3, NG=NG, NQ1=NQ1, NQ2=NQ2, N1=N1, N2=N2, N=N)

    # 六: stability.
    pole_stability(v, N, g0, p["bracing"], p["h"], p["a"], p["H"], p["La"], p["Lb"])
    if p.get("B"):
        v["H/B"] = "%s %s 3" % (text(p["H"] / p["B"], 2), "<=" if p["H"] / p["B"] <= 3 + EPS else "> FAIL")

    # 七: the slabs below (kind 5).
    if p["slab"]:
        slab = dict(SLAB)
        slab.update(p["slab"])
        v.update(slabs(slab, NG1, g, gamma, t, Q1, Q2, g0, p["La"], p["Lb"]))
    return v


def slabs(sl, NG1, g, gamma, t, Q1, Q2, g0, La, Lb):
    """The storeys of slabs below share the load (GB 50666-2011 4.3.13 commentary); mx of a slab fixed on four
    sides; fc of the age grade; ξb and fy of GB 50010-2010."""
    out = {}
    fy, xib = BARS[sl["bar"]]
    g28 = float(FC[sl["concrete"]][1:])
    b, ho = 1000 * sl["width"], 1000 * sl["height"] - 20
    Lmax, Lmin = max(sl["span"], sl["width"]), min(sl["span"], sl["width"])
    nx, ny = math.trunc(sl["span"] / Lb) + 1, math.trunc(sl["width"] / La) + 1
    mx = fw01.flinch(Lmin / Lmax)
    total = 0.0
    for n in range(2, 11):
        days = sl["days"] * (n - 1)
        G = n * (g + gamma * t) + (n - 1) * NG1 * nx * ny / (sl["span"] * sl["width"])
        qa, qb = 1.2 * G + 1.4 * (Q1 + Q2), 1.35 * G + 0.98 * (Q1 + Q2)
        q = half_up(max(qa, qb), 2)
        qL = half_up(Lmax * q, 2)
        Mmax = half_up(Lmin ** 2 * mx * qL, 4)
        ratio = min(1.0, math.log(days) / math.log(28))
        ge = half_up(g28 * ratio, 2)
        fc = fw01.fc_of(ge)
        xi = half_up(As_fy(sl["As"], fy) / (b * ho * fc), 3)
        xu = min(xi, xib)
        alpha = half_up(xu * (1 - 0.5 * xu), 3)
        Mi = alpha * b * ho * ho * fc * 1e-6
        total += Mi
        tag = "storey %d" % n
        out[tag] = ("days %d, nx×ny %d×%d, G %s, q = max(%s, %s) → %s, qL %s, mx %s, Mmax %s, C%s, fc %s, "
                    "ξ %s (ξb %s), αs %s, M%d %s, ΣM %s %s γ0·Mmax %s"
                    % (days, nx, ny, text(G), text(qa), text(qb), text(q, 2), text(qL, 2), text(mx, 4), text(Mmax),
                       text(ge, 2), text(fc), text(xi), text(xib), text(alpha), n - 1, text(Mi), text(total),
                       ">" if total > g0 * Mmax else "<=", text(g0 * Mmax)))
        if total > g0 * Mmax:
            out["slabs"] = "sufficient from storey %d (%d days)" % (n, days)
            break
    else:
        out["slabs"] = "insufficient at storey 10: FAIL"
    return out


def As_fy(As, fy):
    return As * fy


# ---- kind 7 ----

BASE7 = dict(layout=0, B=1.0, D=1.0, la=1.2, lb=1.2, h=1.2, H=20, a=0.3, bracing=0, poles=2, s=300, bw=50, hw=80,
             f=13, fv=1.3, E=9500, g=0.5, gamma=25.5, Q1=2.5, Q2=2.0, twin=False, c=0.8)


def strip(n, B, q, P):
    """The beam bottom over n + 1 spans on n + 2 members, P at B/2 + 0.01 (the 2001 model); both edge members take
    the last edge's reaction."""
    inner = [B * j / (n + 1) for j in range(1, n + 1)]
    R, _, _ = bh01.continuous(B, inner, [(B / 2 + 0.01, P)], q) if P else bh01.continuous(B, inner, [], q)
    return [R[-1]] + R[1:]


def tube7(n, B, la, N, EI=None):
    """The transverse tube over la on its supports under the members' forces (the 2001 model)."""
    c0 = (la - B) / 2
    sp = B / (n + 1)
    off = min(0.03, sp / 2)
    loads = [(c0, N[0])] + [(c0 + j * sp + off, N[j]) for j in range(1, n + 1)] + [(la - c0, N[-1])]
    loads = [(min(max(x, 1e-4), la - 1e-4), F) for x, F in loads]
    inner = [c0 + j * sp for j in range(1, n + 1)]
    R, M, V = bh01.continuous(la, inner, loads, EI=EI)
    spans = [y - x for x, y in zip([0.0] + inner, inner + [la])]
    return R, M, V, max(spans)


def book7(**kw):
    p = dict(BASE7)
    p.update(kw)
    v = {}
    L = p["layout"]
    B, D, la, lb, H = p["B"], p["D"], p["la"], p["lb"], p["H"]
    gamma, g, Q1, Q2 = p["gamma"], p["g"], max(p["Q1"], 2.5), p["Q2"]
    line = gamma * B * D + g * (2 * D + B) + (Q1 + Q2) * B
    v["line load"] = line
    v["grade"], g0 = grade(H, line, 20)
    v["gamma0"] = g0
    Gl = gamma * B * D + g * (2 * D + B)
    v["hazard"] = hazard(H, max(combine(Gl, Q1 * B, Q2 * B, False)), surface=False)
    bw, hw = p["bw"], p["hw"]
    W = (bw / 10) * (hw / 10) ** 2 / 6
    I = (bw / 10) * (hw / 10) ** 3 / 12
    EI_tube = E_STEEL * I_TUBE * 1e4

    if L in (0, 1, 2, 3):
        n = {0: 0, 1: 1, 2: 2, 3: p["poles"]}[L]
        q1, q2, P1 = gamma * D * lb, g * lb * (2 * D + B) / B, (Q1 + Q2) * B * lb
        first = 1.2 * (q1 + q2) * B + 1.4 * P1
        second = 1.35 * (q1 + q2) * B + 0.98 * P1
        gG, gQ = (1.2, 1.4) if first >= second else (1.35, 0.98)
        v["members combination"] = "%s (%s vs %s)" % ("1.2/1.4" if gG == 1.2 else "1.35/0.98", text(first),
                                                       text(second))
        q, P = gG * (q1 + q2), gQ * P1
        N = strip(n, B, q, P)
        Nmax = max(N)
        v.update(q1=q1, q2=q2, P1=P1, q=q, P=P, N=N, Nmax=Nmax)
        qm = Nmax / lb
        M, Q = 0.1 * qm * lb ** 2, 0.6 * qm * lb
        v.update(qm=qm, M=M)
        cases = []
        for i, (a1, a2) in enumerate(((1.2, 1.4), (1.35, 0.98)), 1):
            Np = max(strip(n, B, a1 * (q1 + q2), a2 * Q2 * B * lb))
            qi, Pi = Np / lb, a2 * 2.5
            cases.append((0.1 * qi * lb ** 2 + 0.213 * Pi * lb, 0.6 * qi * lb + 0.675 * Pi, qi, Pi))
            v["q'%d" % i], v["P'%d" % i] = qi, Pi
        M3, Q3, _, _ = max(cases, key=lambda c: c[0])
        v["M3"] = "max(%s, %s) = %s" % (text(cases[0][0]), text(cases[1][0]), text(M3))
        if M3 > M:
            M, Q = M3, Q3
            v["governs"] = "point case"
        else:
            v["governs"] = "uniform case"
        sigma = g0 * M * 1e6 / (W * 1e3)
        tau = g0 * 3 * Q * 1e3 / (2 * bw * hw)
        NG = strip(n, B, q1 + q2, 0)
        NGmax = max(NG)
        V = 0.677 * (NGmax / lb) * (1000 * lb) ** 4 / (100 * p["E"] * I * 1e4)
        v["member sigma"] = "%s %s %s" % (text(sigma), "<=" if sigma <= p["f"] else "> FAIL", p["f"])
        v["member Q"] = Q
        v["member tau"] = "%s %s %s" % (text(tau), "<=" if tau <= p["fv"] else "> FAIL", p["fv"])
        v["NGmax"] = NGmax
        v["member V"] = "%s %s %s" % (text(V), "<=" if V <= 1000 * lb / 400 else "> FAIL", text(1000 * lb / 400))
        # The tube across: design forces for σ and R, the permanent ones for its deflection.
        R, Mt, _, _ = tube7(n, B, la, N)
        RG, _, Vt, span = tube7(n, B, la, NG, EI=EI_tube)
        RQ, _, _, _ = tube7(n, B, la, strip(n, B, 0.0, P1))
        st = g0 * Mt * 1e6 / (W_TUBE * 1e3)
        j = 0 if L == 0 else max(range(len(R)), key=lambda k: R[k])
        Rpass = R[j]
        v.update({"tube RA": R[0], "tube R": Rpass, "tube Mmax": Mt})
        v["tube sigma"] = "%s %s 205" % (text(st), "<=" if st <= F_STEEL else "> FAIL")
        v["tube V"] = "%s %s %s" % (text(Vt), "<=" if Vt <= 1000 * span / 400 else "> FAIL",
                                    text(1000 * span / 400))
        RGk, RQk = RG[j], RQ[j]
        n3 = 0.72 if L == 0 else 0.0
    elif L == 4:
        s = p["s"] / 1000
        q1, q2, P1 = gamma * B * D * s, g * s * (2 * D + B), (Q1 + Q2) * B * s
        Pa, Pb = 1.2 * (q1 + q2) + 1.4 * P1, 1.35 * (q1 + q2) + 0.98 * P1
        Pt = max(Pa, Pb)
        v.update(q1=q1, q2=q2, P1=P1, Pt=Pt)
        v["members combination"] = "1.2/1.4" if Pa >= Pb else "1.35/0.98"
        M = Pt * la / 4
        P3 = 2.5 + Q2 * B * s
        Pa3, Pb3 = 1.2 * (q1 + q2) + 1.4 * P3, 1.35 * (q1 + q2) + 0.98 * P3
        M3 = max(Pa3, Pb3) * la / 4
        v.update(M=M, P3=P3)
        v["M3"] = "max(%s, %s)×la/4 = %s" % (text(Pa3), text(Pb3), text(M3))
        if M3 > M:
            M, Pc = M3, max(Pa3, Pb3)
            v["governs"] = "point case"
        else:
            Pc = Pt
            v["governs"] = "uniform case"
        sigma = g0 * M * 1e6 / (W * 1e3)
        tau = g0 * 3 * (Pc / 2) * 1e3 / (2 * bw * hw)
        V = (q1 + q2) * 1e3 * (1000 * la) ** 3 / (48 * p["E"] * I * 1e4)
        v["member sigma"] = "%s %s %s" % (text(sigma), "<=" if sigma <= p["f"] else "> FAIL", p["f"])
        v["member tau"] = "%s %s %s" % (text(tau), "<=" if tau <= p["fv"] else "> FAIL", p["fv"])
        v["member V"] = "%s %s %s" % (text(V), "<=" if V <= 1000 * la / 400 else "> FAIL", text(1000 * la / 400))
        nb = max(2, int(round(lb / s)))
        RA = Pt + (nb - 1) / 2 * Pt
        Rpass = nb * Pt
        Mt = (nb * nb - 1) * Pt * lb / (8 * nb) if nb % 2 else nb * Pt * lb / 8
        st = g0 * Mt * 1e6 / (W_TUBE * 1e3)
        v.update({"nb": nb, "tube RA": RA, "tube R": Rpass, "tube Mmax": Mt})
        v["tube sigma"] = "%s %s 205" % (text(st), "<=" if st <= F_STEEL else "> FAIL")
        RGk, RQk = nb * (q1 + q2), nb * P1
        n3 = 0.72
    else:
        raise ValueError("layout %d is not worked here" % L)

    Rd = (DOUBLE if p["twin"] else SINGLE) * p["c"]
    v["fastener"] = "γ0R %s %s %s" % (text(g0 * Rpass), "<=" if g0 * Rpass <= Rd else "> FAIL", text(Rd))

    # The pole: 6.2.11 over the standard components of the reaction it takes, Q1 and Q2 in proportion.
    gk = gk_of(p["h"], min(la, lb), max(la, lb))
    RQ1, RQ2 = RQk * Q1 / (Q1 + Q2), RQk * Q2 / (Q1 + Q2)
    N1, N2 = combine(RGk + gk * H, RQ1, RQ2, True)
    N = max(N1, N2) + n3
    v.update({"gk": gk, "RGk": RGk, "RQ1k": RQ1, "RQ2k": RQ2, "pole N1": N1, "pole N2": N2, "pole N": N})
    v["pole governs"] = "由可变荷载控制" if N1 >= N2 else "由永久荷载控制"
    v["pole N by the member's design reaction (not used)"] = Rpass + 1.2 * gk * H + n3
    pole_stability(v, N, g0, p["bracing"], p["h"], p["a"], H, la, lb)
    return v


SETS = {
    "A": (book56, dict()),
    "B": (book56, dict(La=0.9, Lb=0.9, h=1.5, s=250, twin=True, c=1.0, bracing=1, slab=dict(concrete=3))),
    "C": (book56, dict(kind=6)),
    "D": (book56, dict(kind=6, a=0.5, La=0.9, Lb=0.9, h=1.5, H=9, bracing=1, bw=80, hw=100, s=200, twin=True,
                       c=1.0)),
    "E": (book7, dict()),
    "F": (book7, dict(layout=3, poles=3, B=0.4, D=0.8, la=0.9, lb=0.9, h=1.5, H=7.5, bw=80, hw=100, twin=True,
                      c=1.0)),
    "G": (book7, dict(layout=4, B=0.3, D=0.6, la=0.9, lb=0.9, h=1.5, s=300, H=4.5, bw=80, hw=100, twin=True,
                      c=0.8)),
    "H": (book56, dict(Q1=1.0)),
    "I": (book7, dict(B=0.2, D=0.3, la=0.9, lb=0.9, h=1.5, H=20, a=0.3, bw=80, hw=100)),
    "J": (book56, dict(kind=6, a=0.6, H=32)),
    # The uniform case governing the battens: kind 6 with the members over Lb 1.5 at 800 mm, Q1 3.0.
    "K6 uniform": (book56, dict(kind=6, Lb=1.5, La=0.9, bw=80, hw=100, s=800, Q1=3.0)),
    # Layout 4 with the uniform case governing.
    "L4 uniform": (book7, dict(layout=4, B=1.5, D=0.5, la=1.5, lb=0.9, s=800)),
    # Set E with a deeper beam: the point case by 1.35/0.98.
    "E deep": (book7, dict(D=1.5)),
}


def show(k, x):
    if isinstance(x, float):
        return text(x, 4 if k == "gk" else 3)
    if isinstance(x, list):
        return "[" + ", ".join(text(y) for y in x) + "]"
    return str(x)


if __name__ == "__main__":
    mu = mu_of(0, 1.5, 0.9, 0.9)
    l0 = k_of(6) * mu[1] * (1.5 + 2 * 0.2)
    print("JGJ 130-2011 5.4.6 hand check: 普通型 0.9×0.9, h 1.5, a 0.2, k %s, μ1 %s → l0 = %s m"
          % (text(k_of(6)), text(mu[1]), text(l0, 4)))
    for name, (fn, kw) in SETS.items():
        v = fn(**kw)
        print("Set %s" % name)
        for k, x in v.items():
            print("  %s: %s" % (k, show(k, x)))
