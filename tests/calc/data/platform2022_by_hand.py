#!/usr/bin/env python3
"""The floor-standing operating platform (kind 8) and the cantilevered unloading platform (kind 17) of the 2022 set
by hand, with the tables of data/refdata and the 2022 tables (shared/refdata-2022 until they sit in data/refdata).

Kind 8, a 满堂脚手架 (JGJ 80-2016 §6.3, through 6.3.3 JGJ 130-2011 §5.3):
- Live load q_k = construction + material, not below 2.0 kN/m² (GB 55023-2022 Table 4.2.4-1); H ≤ 15 m, H/B ≤ 3,
  q_k ≤ 2.0 (JGJ 80-2016 6.3.1; above 2.0 a notice: a receiving platform); γ0 1.0, 1.1 above 16 m (GB 51210-2016
  Tables 3.2.1, 3.2.3).
- Deck tube: three-span coefficients (JGJ 130-2011 5.2.1-5.2.4), q1 = 1.2(rail + board·s), q2 = 1.4·q_k·s,
  M = 0.1q1L² + 0.117q2L², N = 1.1q1L + 1.2q2L, σ = γ0M/W; deflection (0.677q + 0.990p)L⁴/(100EI), limit l/150 and
  10 mm (Table 5.1.8).
- Transverse tube: the 2001 model kept (three spans of Lb under N every s, a load on a support put 10⁻⁴ m before
  it; ground_plat_by_hand.three_span), σ = γ0M/W; its deflection scaled to P_k = 1.1q11·La + 1.2p1·La.
- Fastener: γ0R ≤ 8c (single, JGJ 130-2011 Table 5.1.7) or 12c (double, GB 51210-2016 Table 6.1.7-1).
- Pole: N_G = gk·H + rail·Lb + board·La·Lb, gk of Table A.0.2 (满堂脚手架); N_Q = q_k·La·Lb; N = 1.2N_G + 1.4N_Q
  (5.2.7); l0 = kμh (5.3.4), k of Table 5.3.4, μ of Table C-1 (grid: the larger spacing rounded up to a column;
  h linear between rows that both have a value; the least spans of the column); λ to the nearest whole number,
  [λ] = 250 with k = 1 (Table 5.1.9); φ of Table A.0.6, above 250 7320/λ² to three decimals; σ = γ0N/(φA) ≤ f.
- Ground: p_k = (N_G + N_Q)/A ≤ f_g = f_gk (×0.4 backfill) (JGJ 130-2011 5.5.1, 5.5.2).

Kind 17 (JGJ 80-2016 §6.4 and Appendix C):
- Floors of C.0.2 and C.0.4-2: deck ≥ 0.4 kN/m², uniform ≥ 2.0 kN/m², point ≥ 15 kN, K ≥ 10; the uniform load and
  the point load are alternatives, never added. Limits of 6.4.2 (overhang ≤ 5 m, entered uniform ≤ 5.5 kN/m²,
  entered point ≤ 15 kN). γ0 1.1, γG 1.2, γQ 1.4 (GB 51210-2016 3.2.3, Table 6.1.11).
- Secondary beam (C.0.2, B.0.1): q_ch = deck·s + channel, M_A = 1.2q_chL²/8 + 1.4q_ckL²/8, M_B = 1.2q_chL²/8 +
  1.4FL/4, the larger; σ = γ0M/W_n (A.0.2-2, no γx), f of GB 50017-2017 Table 4.4.1 by the flange t; stability of a
  strong-axis channel: φb = 570bt/(l1h)·235/fy (GB 50017-2017 C.0.3), φb' = 1.07 − 0.282/φb ≤ 1.0,
  σ = γ0M/(φb·Wx).
- Main beam: q = 1.2(rail + channel); the secondary beams placed as the program's beam solver places them (every f
  back from the free end, one at the wall when the remainder exceeds Lsecgirder2); pinned or fixed at the wall,
  hung from the outer rope (statics, or the force method with the rope as the redundant). Case A: every beam
  (1.2q_ch + 1.4q_ck)L/2; case B: every beam 1.2q_chL/2, one in turn also 1.4F/2, the largest Mmax governs.
  σ = γ0(N/A + M/W_n) with N = R1·(Li + Lio)/lw; σb = γ0M/(φb·Wx) over l1 = Lraise.
- Ropes (C.0.4-1, 6.4.3): standard loads, the outer rope alone and the inner rope alone, cases A and B, T =
  R1k/sin(atan(lw/x)); d = √(K·T/(0.5·0.82)), the whole part plus 1; clamps of the commentary to 6.4.7 at that
  diameter, not below 4.
- Ring (GB 50010-2010 9.7.6): N = T, 65 N/mm² on two sections: D = √(4N/(π·65·2)), σ = N/(2·πd²/4) at the stored d.

Rounding: full precision throughout except the table values read between rows (gk to 4 decimals, μ to 3, φ above
λ 250 to 3), each a half away from zero on the decimal value; λ to the nearest whole number, a half to the even one.

Findings (where this calculation and the worked sets differ beyond the last printed digit), each settled against
the code texts (JGJ 80-2016 6.3.1, 6.4.2, B.0.1, C.0.2-C.0.4, A.0.2-2; JGJ 130-2011 5.3.4, Tables 5.3.4, A.0.2,
C-1, 5.5.1) and the program's beam solver:
- The transverse tube's deflection is a grid value. The solver reports the largest deflection at the nodes of its
  refined beam (every 0.05 m and the load points); the curve peaks between them. The worked numbers are the grid's:
  K8-1 V_k 2.082 (true peak 2.083), K8-5 V_k 3.128 (3.131), and the cross-check's 6.112 of the 2001 default (6.114,
  as ground_plat_by_hand.py gives); K8-3's 4.343 (4.345) is not listed. Every check passes either way; the worked
  V_k are right for the model the books use, and both are printed below ("tube Vk(grid)" and "tube Vk").
- No other difference: every listed number of K8-1…K8-5, K17-1…K17-4 and of the solver cross-check comes out as
  given at its printed digits, and so does each count of conclusions (K8-5's four: section 一's missing-data line,
  which adds a conclusion of its own, then the slenderness, the stability and the ground failing for μ and gk).
- The main beam's largest moment is at a node in every set (the moment between nodes, sampled densely, never
  exceeds the nodes' by 0.0005 kN·m), so the solver's node values are the true maxima here.
- Remarks, not differences: JGJ 80-2016 C.0.2-1 and C.0.3-1 name fixed self-weights for a [10 secondary beam
  (0.1 kN/m) and a [20 main beam (0.26 kN/m); the books take the channel table's g (10号 0.0981, 20a 0.2218 kN/m),
  the actual section. C.0.4-1 (T = QL/(2 sin α)) is the rope force of an equivalent uniform load; the books take
  the reaction of the beam solver under the actual standard loads, each rope alone (6.4.3), which is the same
  mechanics for the real supports. C.0.4-2 prints "K ≤ [K]"; it is read as K ≥ [K] = 10.
"""
import csv
import decimal
import math
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the sibling scripts
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import ground_plat_by_hand as g01  # noqa: E402  the three-span transverse tube (force method)
import raise_plat_by_hand as r01  # noqa: E402  the channel sections by caption and orientation

REF = os.path.join(HERE, "..", "..", "..", "data", "refdata")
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


def half_even(x):
    return int(round(x))


EPS = 1e-9
E = 2.06e5  # N/mm²
TUBE = next(r for r in table("TraitOfPole") if r["TypeId"] == "6")  # Φ48.3×3.6
A_T, I_T, W_T, i_T = (float(TUBE[k]) for k in ("A", "I", "W", "iOfPole"))
F_TUBE = 205.0
PHI = {int(r["x"]): float(r["Value"]) for r in table("valueOfFyAboutFittings")}
GK = {(float(r["h"]), float(r["Lb"]), float(r["La"])): float(r["Value"]) for r in table("ValueOfgkFullFrame")}
MU = [(float(r["h"]), float(r["Spacing"]), int(r["MinSpans"]), float(r["Value"])) for r in table("MuOfFullFrame")]
KF = sorted((float(r["HMax"]), float(r["Value"])) for r in table("KOfFullFrame"))
RULES = {int(r["TypeId"]): float(r["Value"]) for r in table("PlatformRules2022")}
CLAMPS = sorted((float(r["dMax"]), int(r["Value"])) for r in table("RopeClamps2022"))
STEEL = [r for r in table("SteelStrength2017") if r["Grade"] == "Q235"]
FASTENER = {int(r["TypeId"]): float(r["Value"]) for r in table("FastenerCapacity2016")}


# ---- JGJ 130-2011 tables for a 满堂脚手架 ----

def gk_of(h, lb, la):
    """Table A.0.2 by step h, 横距 lb (rows) and 纵距 la (columns): bilinear at a step, a spacing below the step's
    smallest taking the smallest, above its largest no value; between steps linear between the nearest steps
    below and above that have a value; 4 decimals."""
    steps = sorted({k[0] for k in GK})
    if h < steps[0] - EPS or h > steps[-1] + EPS:
        return None

    def at(step):
        rows = sorted({k[1] for k in GK if k[0] == step})
        cols = sorted({k[2] for k in GK if k[0] == step})
        if lb > rows[-1] + EPS or la > cols[-1] + EPS:
            return None
        b, a = max(lb, rows[0]), max(la, cols[0])
        b1 = max(x for x in rows if x <= b + EPS)
        b2 = min(x for x in rows if x >= b - EPS)
        a1 = max(x for x in cols if x <= a + EPS)
        a2 = min(x for x in cols if x >= a - EPS)
        tb = 0 if b2 == b1 else (b - b1) / (b2 - b1)
        ta = 0 if a2 == a1 else (a - a1) / (a2 - a1)
        return ((1 - tb) * (1 - ta) * GK[(step, b1, a1)] + tb * (1 - ta) * GK[(step, b2, a1)]
                + (1 - tb) * ta * GK[(step, b1, a2)] + tb * ta * GK[(step, b2, a2)])

    exact = [s for s in steps if abs(s - h) < EPS]
    if exact:
        v = at(exact[0])
        return None if v is None else half_up(v, 4)
    below = [s for s in steps if s < h and at(s) is not None]
    above = [s for s in steps if s > h and at(s) is not None]
    if not below or not above:
        return None
    lo, hi = below[-1], above[0]
    return half_up(at(lo) + (at(hi) - at(lo)) * (h - lo) / (hi - lo), 4)


def mu_of(h, la, lb):
    """Table C-1: the grid is the larger spacing rounded up to a column (below 0.9 the 0.9 column), h linear
    between rows that both have the column; 3 decimals. Returns (μ, least spans, grid) or None."""
    grids = sorted({m[1] for m in MU})
    s = max(la, lb)
    up = [g for g in grids if g >= s - EPS]
    if not up:
        return None
    grid = up[0]
    rows = sorted((m[0], m[3], m[2]) for m in MU if m[1] == grid)
    steps = sorted({m[0] for m in MU})
    if h < steps[0] - EPS or h > steps[-1] + EPS:
        return None
    spans = rows[0][2]
    have = {r[0]: r[1] for r in rows}
    exact = [x for x in steps if abs(x - h) < EPS]
    if exact:
        return (have[exact[0]], spans, grid) if exact[0] in have else None  # a "—" cell
    h1, h2 = max(x for x in steps if x < h), min(x for x in steps if x > h)
    if h1 not in have or h2 not in have:
        return None  # a "—" cell on either side: nothing is interpolated
    v1, v2 = have[h1], have[h2]
    return half_up(v1 + (v2 - v1) * (h - h1) / (h2 - h1), 3), spans, grid


def k_of(H):
    for hmax, v in KF:
        if H <= hmax + EPS:
            return v
    return None


def phi_of(lam):
    return PHI[lam] if lam <= 250 else half_up(7320 / lam ** 2, 3)


# ---- the transverse tube (the 2001 model, with its deflection curve) ----

def tube(L, spacing, P, I=I_T):
    """Three spans of L under P every spacing (mm) from the start, as ground_plat_by_hand.three_span; returns Mmax,
    Qmax, the true largest deflection and the largest at the solver's refined nodes (every 0.05 m and the loads)."""
    Mmax, V, Qmax = g01.three_span(L, spacing, P, I)
    s = spacing / 1000
    g = math.floor(3 * L / s + 1e-7)
    loads = []
    for k in range(g + 1):
        x = k * s
        if k > 0 and any(abs(x - j * L) <= 1e-5 for j in (1, 2, 3)):
            x -= 1e-4
        loads.append(x)
    Lt = 3 * L
    sb = g01.sb_deflection
    d11, d12, d22 = sb(Lt, L, L), sb(Lt, 2 * L, L), sb(Lt, 2 * L, 2 * L)
    D1 = sum(P * sb(Lt, a, L) for a in loads)
    D2 = sum(P * sb(Lt, a, 2 * L) for a in loads)
    det = d11 * d22 - d12 * d12
    X1, X2 = (D1 * d22 - D2 * d12) / det, (d11 * D2 - d12 * D1) / det
    EI = E * I * 1e-5

    def defl(x):
        return abs(sum(P * sb(Lt, a, x) for a in loads) - X1 * sb(Lt, L, x) - X2 * sb(Lt, 2 * L, x)) / EI * 1000

    grid = [k * 0.05 for k in range(int(math.floor(Lt / 0.05 + 1e-9)) + 1)] + loads
    return Mmax, Qmax, V, max(defl(x) for x in grid if 0 <= x <= Lt)


# ---- kind 8 ----

BASE8 = dict(La=1.2, Lb=1.2, h=1.5, H=10.0, B=6.0, s=300, board=0.30, rail=0.16, live=2.0, dump=0.0, double=True,
             c=1.0, fg=120.0, pad=0.25, backfill=False)


def kind8(**kw):
    p = dict(BASE8)
    p.update(kw)
    v, fails = {}, []
    La, Lb, h, H, B = p["La"], p["Lb"], p["h"], p["H"], p["B"]
    g0 = 1.1 if H > 16 + EPS else 1.0
    v["gamma0"] = g0
    v["H/B"] = H / B
    entered = p["live"] + p["dump"]
    qk = max(entered, RULES[20])
    v["qk"] = qk
    if entered < RULES[20] - EPS:
        v["qk raised"] = "%s -> 2.000" % text(entered)
    # 构造要求
    k = k_of(H)
    v["height"] = "H %s %s 15" % (text(H, 2), "<=" if H <= RULES[0] + EPS else "> FAIL")
    if H > RULES[0] + EPS:
        fails.append("height")
    v["aspect"] = "H/B %s %s 3" % (text(H / B, 2), "<=" if H / B <= RULES[1] + EPS else "> FAIL")
    if H / B > RULES[1] + EPS:
        fails.append("aspect")
    elif H / B > 2 + EPS:
        v["aspect"] += " (>2: ties by JGJ 130-2011 6.8.6)"
    if qk > RULES[2] + EPS:
        v["live"] = "%s > 2.0: receiving platform notice" % text(qk)
        fails.append("notice 接料平台")
    # 二: the deck tube over La.
    s, L = p["s"] / 1000, La
    q11 = p["rail"] + p["board"] * s
    p1 = qk * s
    q1, q2 = 1.2 * q11, 1.4 * p1
    M = 0.1 * q1 * L * L + 0.117 * q2 * L * L
    N = 1.1 * q1 * L + 1.2 * q2 * L
    sigma = g0 * M * 1e6 / (1000 * W_T)
    V = (0.677 * q11 + 0.990 * p1) * (1000 * L) ** 4 / (100 * E * 1e4 * I_T)
    limit = min(1000 * L / RULES[5], RULES[6])
    v.update(q11=q11, p1=p1, M=M, N=N, sigma=sigma, V=V, V_limit=limit)
    if sigma > F_TUBE + EPS:
        fails.append("deck tube strength")
    if V > limit + EPS:
        fails.append("deck tube deflection")
    # 三: the transverse tube over Lb.
    Pk = 1.1 * q11 * La + 1.2 * p1 * La
    Mt, Qt, _, _ = tube(Lb, p["s"], N)
    _, _, Vk, Vk_grid = tube(Lb, p["s"], Pk)
    st = g0 * Mt * 1e6 / (1000 * W_T)
    tl = min(1000 * Lb / RULES[5], RULES[6])
    v.update({"tube P": N, "tube Pk": Pk, "tube Mmax": Mt, "tube Qmax": Qt, "tube sigma": st, "tube Vk": Vk,
              "tube Vk(grid)": Vk_grid, "tube V_limit": tl})
    if st > F_TUBE + EPS:
        fails.append("tube strength")
    if Vk_grid > tl + EPS:
        fails.append("tube deflection")
    # 四: the fastener.
    Rc = (FASTENER[1] if p["double"] else FASTENER[0]) * p["c"]
    v["fastener"] = "γ0R %s %s %s" % (text(g0 * Qt), "<=" if g0 * Qt <= Rc + EPS else "> FAIL", text(Rc, 2))
    if g0 * Qt > Rc + EPS:
        fails.append("fastener")
    # 五: the pole's axial force.
    gk = gk_of(h, Lb, La)
    NQ = qk * La * Lb
    NG2, NG3 = p["rail"] * Lb, p["board"] * La * Lb
    v.update(gk=gk if gk is not None else "missing", NG2=NG2, NG3=NG3, NQ=NQ)
    missing = []
    if gk is None:
        missing.append("gk")
    else:
        NG1 = gk * H
        NG = NG1 + NG2 + NG3
        Np = 1.2 * NG + 1.4 * NQ
        v.update(NG1=NG1, NG=NG, Npole=Np)
    # 六: stability.
    mu = mu_of(h, La, Lb)
    v["k"] = k if k is not None else "missing (H > 36 m)"
    if mu is None:
        v["mu"] = "missing"
        missing.append("mu")
        fails += ["slenderness (missing mu)", "stability (missing mu)"]
    else:
        mu_v, least, grid = mu
        v["mu"] = mu_v
        spans = math.floor(B / max(La, Lb) + EPS)
        v["spans"] = "%d (least %d)" % (spans, least)
        if spans < least:
            fails.append("stability: too few spans")
        else:
            lam1 = half_even(1000 * mu_v * h / (10 * i_T))
            v["lambda(k=1)"] = "%d %s 250" % (lam1, "<=" if lam1 <= RULES[4] else "> FAIL")
            if lam1 > RULES[4]:
                fails.append("slenderness")
            if k is None or gk is None:
                fails.append("stability (missing %s)" % ("k" if k is None else "gk"))
            else:
                l0 = k * mu_v * h
                lam = half_even(1000 * l0 / (10 * i_T))
                phi = phi_of(lam)
                sp = g0 * v["Npole"] * 1000 / (phi * 100 * A_T)
                v.update(l0=l0, **{"lambda": lam, "phi": phi, "phi raw": 7320 / lam ** 2 if lam > 250 else phi})
                v["pole sigma"] = "%s %s 205" % (text(sp), "<=" if sp <= F_TUBE + EPS else "> FAIL")
                if sp > F_TUBE + EPS:
                    fails.append("stability")
    # 七: the ground.
    if gk is None:
        fails.append("ground (missing gk)")
    else:
        fgd = p["fg"] * (0.4 if p["backfill"] else 1.0)
        pk = (v["NG"] + NQ) / p["pad"]
        v["pk"] = "%s %s %s" % (text(pk, 2), "<=" if pk <= fgd + EPS else "> FAIL", text(fgd, 2))
        if pk > fgd + EPS:
            fails.append("ground")
    if missing:
        v["missing"] = ", ".join(missing)
        fails.insert(0, "missing data line (%s)" % v["missing"])
    v["conclusions"] = "%d: %s" % (len(fails), "; ".join(fails) if fails else "none")
    return v


# ---- kind 17 ----

def steel(t):
    """f and fy of Q235 by thickness (GB 50017-2017 Table 4.4.1): tMin < t ≤ tMax."""
    for r in STEEL:
        if float(r["tMin"]) < t <= float(r["tMax"]):
            return float(r["f"]), float(r["fy"])
    return None, None


def phib(s, l1):
    raw = 570 * s["b"] * s["t"] / (l1 * 1000 * s["h"]) * 235 / s["fy"]
    return raw, (min(1.07 - 0.282 / raw, 1.0) if raw > 0.6 else raw)


def placement(Lt, f, e):
    """The secondary beams from the wall, as the program's beam solver lays them: every f back from the free end,
    one at the wall when the remainder is longer than e."""
    w = round(Lt / f * 1000)
    whole = math.floor(w / 1000)
    r = (w - whole * 1000) / 1000
    if r * f <= e:
        return [Lt - (whole - k) * f for k in range(whole + 1)]
    return [0.0] + [Lt - (whole - k) * f for k in range(whole + 1)]


def main_beam(Lt, a, loads, q, fixed, I=1.0):
    """The main beam from the wall (x = 0) to the free end at Lt, hung at a, pinned or fixed at the wall, under
    point loads (x, P) and q over its length. Returns R1 (rope), R2 (wall, with any load standing on it), the
    largest |M| at the solver's nodes and the largest |M| along the beam."""
    if not fixed:
        R = (sum(P * x for x, P in loads) + q * Lt ** 2 / 2) / a
    else:
        def at_a(b):  # deflection at a of a cantilever fixed at 0 under a unit load at b (×EI)
            return a ** 2 * (3 * b - a) / 6 if b >= a else b ** 2 * (3 * a - b) / 6
        R = (sum(P * at_a(x) for x, P in loads) + q * a ** 2 * (6 * Lt ** 2 - 4 * Lt * a + a ** 2) / 24) / (a ** 3 / 3)
    total = sum(P for _, P in loads) + q * Lt

    def M(x):
        m = -q * (Lt - x) ** 2 / 2 - sum(P * (b - x) for b, P in loads if b > x)
        return m + (R * (a - x) if a > x else 0.0)

    nodes = sorted({0.0, a, Lt} | {min(max(x, 0.0), Lt) for x, _ in loads})
    n = 60000
    dense = max(abs(M(Lt * i / n)) for i in range(n + 1))
    return R, total - R, max(abs(M(x)) for x in nodes), max(dense, max(abs(M(x)) for x in nodes))


BASE17 = dict(board=0.40, rail=0.16, live=2.0, pile=15.0, Li=1.0, Lio=0.5, lw=3.0, fixed=False, d=20.0,
              Lraise=3.0, width=2.0, main=("16a号槽钢", True), sec=("10号槽钢", True), f=0.6, e=0.0, K=10.0)


def kind17(**kw):
    p = dict(BASE17)
    p.update(kw)
    v, fails = {}, []
    g0, gG, gQ = RULES[17], RULES[18], RULES[19]
    board = max(p["board"], RULES[12])
    qu = max(p["live"], RULES[10])
    F = max(p["pile"], RULES[11])
    K = max(p["K"], RULES[13])
    raised = [name for name, a, b in (("deck", p["board"], board), ("uniform", p["live"], qu), ("point", p["pile"], F),
                                      ("K", p["K"], K)) if a < b - EPS]
    v["raised"] = ", ".join("%s -> %s" % (n, text({"deck": board, "uniform": qu, "point": F, "K": K}[n], 2))
                            for n in raised) or "none"
    # Limits of 6.4.2.
    for name, val, lim in (("overhang", p["Lraise"], RULES[7]), ("uniform", p["live"], RULES[8]),
                           ("point", p["pile"], RULES[9])):
        if val > lim + EPS:
            fails.append("limit " + name)
    # 二: the secondary beam.
    s = r01.channel(*p["sec"])
    s["f"], s["fy"] = steel(s["t"])
    L, sp = p["width"], p["f"]
    qch = board * sp + s["g"] * 9.8e-3
    qck = qu * sp
    MA = gG * qch * L ** 2 / 8 + gQ * qck * L ** 2 / 8
    MB = gG * qch * L ** 2 / 8 + gQ * F * L / 4
    Ms = max(MA, MB)
    v.update(qch=qch, qck=qck, MA=MA, MB=MB)
    ss = g0 * Ms * 1e3 / s["W"]
    v["sec sigma"] = "%s %s %s" % (text(ss, 2), "<=" if ss <= s["f"] + EPS else "> FAIL", text(s["f"], 0))
    if ss > s["f"] + EPS:
        fails.append("secondary strength")
    if p["sec"][1]:
        raw, pb = phib(s, L)
        sb = g0 * Ms * 1e3 / (pb * s["W"])
        v.update({"sec phib0": raw, "sec phib": pb})
        v["sec sigmaB"] = "%s %s %s" % (text(sb, 2), "<=" if sb <= s["f"] + EPS else "> FAIL", text(s["f"], 0))
        if sb > s["f"] + EPS:
            fails.append("secondary stability")
    else:
        v["sec sigmaB"] = "weak axis: not computed"
    # 三: the main beam on the outer rope.
    m = r01.channel(*p["main"])
    m["f"], m["fy"] = steel(m["t"])
    Lt = p["Lraise"]
    xs = placement(Lt, sp, max(p["e"], 0.0))
    qm = gG * (p["rail"] + m["g"] * 9.8e-3)
    qmk = p["rail"] + m["g"] * 9.8e-3
    outer, inner = p["Li"] + p["Lio"], p["Li"]
    v["beams at"] = "[" + ", ".join(text(x, 2) for x in xs) + "]"
    v["main q"] = qm
    PA = (gG * qch + gQ * qck) * L / 2
    PB = gG * qch * L / 2
    v.update({"main PA": PA, "main PB": PB, "main PB extra": gQ * F / 2})
    cases = {"A": main_beam(Lt, outer, [(x, PA) for x in xs], qm, p["fixed"])}
    best = None
    for j in range(len(xs)):
        res = main_beam(Lt, outer, [(x, PB + (gQ * F / 2 if i == j else 0)) for i, x in enumerate(xs)], qm,
                        p["fixed"])
        if best is None or res[2] > best[1][2] + 1e-12:
            best = (j, res)
    cases["B"] = best[1]
    v["B load on beam"] = best[0] + 1
    px, phibm = phib(m, Lt)
    v.update({"main phib0": px, "main phib": phibm})
    for c, (R1, R2, Mn, Md) in cases.items():
        N = R1 * outer / p["lw"]
        sig = g0 * (N * 1e3 / (m["A"] * 100) + Mn * 1e6 / (m["W"] * 1e3))
        v["%s R1" % c], v["%s R2" % c], v["%s Mmax" % c], v["%s N" % c] = R1, R2, Mn, N
        if Md > Mn + 5e-4:
            v["%s Mmax between nodes" % c] = Md
        v["%s sigma" % c] = "%s %s %s" % (text(sig, 2), "<=" if sig <= m["f"] + EPS else "> FAIL", text(m["f"], 0))
        if sig > m["f"] + EPS:
            fails.append("main strength " + c)
        if p["main"][1]:
            sb = g0 * Mn * 1e6 / (phibm * m["W"] * 1e3)
            v["%s sigmaB" % c] = "%s %s %s" % (text(sb, 2), "<=" if sb <= m["f"] + EPS else "> FAIL",
                                               text(m["f"], 0))
            if sb > m["f"] + EPS:
                fails.append("main stability " + c)
        if R2 < -0.0005:
            fails.append("notice: wall reaction negative (%s)" % c)
        if R1 <= 0:
            fails.append("rope does not pull (%s)" % c)
    # 四: the ropes under standard loads, each alone.
    PAk = (qch + qck) * L / 2
    PBk = qch * L / 2
    T = {}
    for name, x in (("outer", outer), ("inner", inner)):
        Rk = [main_beam(Lt, x, [(y, PAk) for y in xs], qmk, p["fixed"])[0]]
        for j in range(len(xs)):
            Rk.append(main_beam(Lt, x, [(y, PBk + (F / 2 if i == j else 0)) for i, y in enumerate(xs)], qmk,
                                p["fixed"])[0])
        v["R1k " + name] = max(Rk)
        v["sin " + name] = math.sin(math.atan2(p["lw"], x))
        T[name] = max(Rk) / math.sin(math.atan2(p["lw"], x))
        v["T " + name] = T[name]
    Tm = max(T.values())
    v["T"] = Tm
    # 五: the rope.
    d = math.sqrt(K * Tm / (0.5 * 0.82))
    dmin = math.trunc(d) + 1
    row = next((n for dmax, n in CLAMPS if dmax >= dmin - EPS), None)
    v["d"] = "%s -> > %d mm" % (text(d, 1), dmin)
    v["clamps"] = max(row, int(RULES[15])) if row is not None else "missing"
    # 六: the ring.
    Nn = Tm * 1000
    v["ring D"] = text(math.sqrt(4 * Nn / (math.pi * RULES[16] * 2)), 1)
    rs = Nn / (2 * math.pi * p["d"] ** 2 / 4)
    v["ring sigma"] = "%s %s 65" % (text(rs, 2), "<=" if rs <= RULES[16] + EPS else "> FAIL")
    if rs > RULES[16] + EPS:
        fails.append("ring")
    v["conclusions"] = "%d: %s" % (len(fails), "; ".join(fails) if fails else "none")
    return v


SETS8 = {
    "K8-1": dict(),
    "K8-2": dict(La=0.9, Lb=0.9, H=8.0, B=5.4),
    "K8-3": dict(H=15.0, dump=3.0, double=False),
    "K8-4": dict(La=1.0, Lb=1.0, H=15.0, dump=1.0, backfill=True),
    "K8-5": dict(La=1.3, Lb=1.3, h=1.8, B=8.0),
}
SETS17 = {
    "K17-1": dict(),
    "K17-2": dict(sec=("12.6号槽钢", True), main=("18a号槽钢", True), lw=3.5, d=22.0, pile=10.0),
    # The 2001 default object switched to 2022.
    "K17-3": dict(board=0.30, rail=0.15, pile=10.0, lw=5.0, Lraise=2.5, width=3.0, main=("5号槽钢", True),
                  sec=("5号槽钢", False), f=1.0, e=0.0),
    "K17-4": dict(fixed=True, e=0.3, f=1.0, Lraise=4.5, Li=2.0, Lio=1.0, lw=4.0, main=("20a号槽钢", True),
                  sec=("12.6号槽钢", True)),
}


def cross_check():
    """The solvers on the 2001 default loads: the main beam R1 22.216, R2 7.338, Mmax 7.358 (V 98.639 by
    raise_plat_by_hand.py), the transverse tube 1.513 / 6.112 / 14.704."""
    r = r01.platform()
    xs = placement(2.5, 1.0, 0.0)
    R1, R2, Mn, _ = main_beam(2.5, 1.5, [(x, r["mP"]) for x in xs], r["mq"], False)
    g = g01.platform()
    Mt, Qt, V, Vg = tube(1.2, 300, g["N"], float(g01.TUBE[0]["I"]))
    return dict(R1=R1, R2=R2, Mmax=Mn, V=r["V"], tubeM=Mt, tubeV=V, tubeVgrid=Vg, tubeQ=Qt)


def show(k, x):
    if isinstance(x, float):
        return text(x, 4 if k in ("gk", "phi raw") else 3)
    return str(x)


if __name__ == "__main__":
    print("Findings " + __doc__.split("Findings ", 1)[1].strip())
    print()
    print("Cross-check: " + ", ".join("%s %s" % (k, show(k, x)) for k, x in cross_check().items()))
    for name, kw in SETS8.items():
        print(name)
        for k, x in kind8(**kw).items():
            print("    %s: %s" % (k, show(k, x)))
    for name, kw in SETS17.items():
        print(name)
        for k, x in kind17(**kw).items():
            print("    %s: %s" % (k, show(k, x)))
