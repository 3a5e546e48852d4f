#!/usr/bin/env python3
"""The floor-standing scaffold of the 2022 set by hand: JGJ 130-2011 (4.2, 5.2, 5.5, Tables 4.2.1-2, 4.2.2, 5.1.7,
5.1.9, 5.2.8, A.0.1, A.0.6), GB 51210-2016 (Tables 3.2.1, 3.2.3, 6.1.7-1), GB 55023-2022 (4.2.4) and
GB 50009-2012 (Table 8.2.1, Table E.5), with the tables of data/refdata.

Independent of the program: every value from the codes' formulas and the reference CSVs. Run it to print the
values the book tests compare with (tests/calc/TestGroundScaffold2022.cpp): sets S1 to S5.
"""
import csv
import math
import os

REF = os.path.join(os.path.dirname(__file__), "..", "..", "..", "data", "refdata")


def table(name):
    with open(os.path.join(REF, name + ".csv"), encoding="utf-8") as f:
        return list(csv.DictReader(f))


TUBES = {int(r["TypeId"]): r for r in table("TraitOfPole")}
PHI = {int(r["x"]): float(r["Value"]) for r in table("valueOfFyAboutFittings")}
GK = {(int(r["TypeId"]), float(r["h"]), float(r["La"])): float(r["Value"]) for r in table("ValueOfgk2022")}
UZ = [(float(r["h"]), int(r["type"]), float(r["value"])) for r in table("Uz2022")]
WO = {r["City"]: float(r["Value"]) for r in table("Wo2022")}
MU = [(int(r["linecount"]), float(r["Lb"]), int(r["WallLinkerLay"]), float(r["Value"]))
      for r in table("CoefficientOfLengthComputedOfPole")]
RAIL = {int(r["TypeId"]): float(r["Value"]) for r in table("DeadWeightOfHandrail2022")}
FASTENER = {int(r["TypeId"]): float(r["Value"]) for r in table("FastenerCapacity2016")}
QK_FLOOR = {int(r["TypeId"]): float(r["Value"]) for r in table("ConstructingloadSTD")}


def half_up(x, n):
    """The book's rounding of a printed or looked-up value: a half away from zero."""
    q = 10 ** n
    return math.floor(abs(x) * q + 0.5 + 1e-9) / q * (1 if x >= 0 else -1)


def half_even(x):
    return int(round(x))


def gk(line, h, la):
    """Table A.0.1, bilinear inside the grid (its note), rounded to 4 decimals."""
    hs = sorted({k[1] for k in GK})
    las = sorted({k[2] for k in GK})

    def bracket(grid, x):
        lo = max(g for g in grid if g <= x)
        hi = min(g for g in grid if g >= x)
        return lo, hi

    h1, h2 = bracket(hs, h)
    l1, l2 = bracket(las, la)
    th = 0 if h2 == h1 else (h - h1) / (h2 - h1)
    tl = 0 if l2 == l1 else (la - l1) / (l2 - l1)
    v = ((1 - th) * (1 - tl) * GK[(line, h1, l1)] + th * (1 - tl) * GK[(line, h2, l1)]
         + (1 - th) * tl * GK[(line, h1, l2)] + th * tl * GK[(line, h2, l2)])
    return half_up(v, 4)


def mu(line, lb, lay):
    """Table 5.2.8, linear between the lb rows, the edge row outside them; 两步两跨 takes the 二步三跨 row."""
    lay = 0 if lay == 2 else lay
    rows = sorted((r[1], r[3]) for r in MU if r[0] == line and r[2] == lay)
    if lb <= rows[0][0]:
        return rows[0][1]
    if lb >= rows[-1][0]:
        return rows[-1][1]
    for (a, va), (b, vb) in zip(rows, rows[1:]):
        if a <= lb <= b:
            return half_up(va + (vb - va) * (lb - a) / (b - a), 3)


def uz(high, terrain):
    """Table 8.2.1: the first row at or above the height."""
    return min((h, v) for h, t, v in UZ if t == terrain and h >= high)[1]


def book(**kw):
    p = dict(la=1.2, lb=1.05, h=1.5, H=20, double=True, tube=6, big_above=True, n=2, board=0.3, layers=4,
             qk=2.0, purpose=0, floors=2, net=0.01, rail=0, coef=0.8, twin=False, lay=0, wall=0.3, wind=False,
             city=None, terrain=2, high=18.6, us=1.2, tie_twin=False, soil=0, fgk=170, area=0.25)
    p.update(kw)
    v = {}
    t = TUBES[p["tube"]]
    A, I, W, i, g = float(t["A"]), float(t["I"]), float(t["W"]), float(t["iOfPole"]), float(t["M"]) / 100
    E, f = 2.06e5, 205.0
    la, lb, h, H, n = p["la"], p["lb"], p["h"], p["H"], p["n"]
    v["gamma0"] = g0 = 1.1 if H > 40 else 1.0  # GB 51210-2016 Tables 3.2.1 and 3.2.3, 落地作业脚手架 40 m
    v["gk"] = gk_ = gk(1 if p["double"] else 0, min(h, 2.0), max(la, 1.2))
    qk = max(p["qk"], QK_FLOOR[p["purpose"]])  # Table 4.2.2
    total = max(p["floors"] * qk, 5.0) if p["floors"] >= 2 else qk  # GB 55023-2022 4.2.4-2
    v["total"] = total
    v["total_fails"] = p["double"] and p["floors"] * qk > 5.0  # JGJ 130-2011 4.2.3
    net = max(p["net"], 0.01)
    rail = RAIL[p["rail"]]

    # The ledgers on the transoms: three spans under q1 (dead) and q2 (live), Table 5.2.4 coefficients.
    P1, P2, Q = g, p["board"] * lb / (n + 1), qk * lb / (n + 1)
    q1, q2 = 1.2 * (P1 + P2), 1.4 * Q
    M1 = 0.08 * q1 * la ** 2 + 0.10 * q2 * la ** 2
    M2 = 0.10 * q1 * la ** 2 + 0.117 * q2 * la ** 2
    v["ledger_sigma"] = g0 * max(M1, M2) * 1e6 / (W * 1e3)
    L = la * 1e3
    v["ledger_v"] = (0.677 * (P1 + P2) + 0.990 * Q) * L ** 4 / (100 * E * I * 1e4)
    # The transom: a simple span lb under its weight and the ledgers' reactions at the third points (n = 2).
    Pt1, Pt2, Qt = g * la, p["board"] * lb * la / (n + 1), qk * lb * la / (n + 1)
    P = 1.2 * (Pt1 + Pt2) + 1.4 * Qt
    Mq = 1.2 * g * lb ** 2 / 8
    Mp = P * lb / 3
    v["transom_sigma"] = g0 * (Mq + Mp) * 1e6 / (W * 1e3)
    Lt = lb * 1e3
    Vq = 5 * g * Lt ** 4 / (384 * E * I * 1e4)
    Pk = (Pt1 + Pt2 + Qt) * 1e3
    Vp = Pk * Lt * (3 * Lt ** 2 - 4 * Lt ** 2 / 9) / (72 * E * I * 1e4)
    v["transom_v"] = Vq + Vp
    if not p["big_above"]:
        # The transoms on the ledgers: the transom a simple span lb under its weight, the boards and the live load
        # of la/(n+1); the ledger three spans la under the transoms' loads P = (1.2P1 + 1.2P2 + 1.4Q)/2 (n = 2:
        # 0.267·P·la) and its weight (0.08·g·la²).
        q = 1.2 * g + 1.2 * p["board"] * la / (n + 1) + 1.4 * qk * la / (n + 1)
        v["transom_sigma"] = g0 * q * lb ** 2 / 8 * 1e6 / (W * 1e3)
        Pl = (1.2 * g * lb + 1.2 * p["board"] * lb * la / (n + 1) + 1.4 * qk * lb * la / (n + 1)) / 2
        v["ledger_sigma"] = g0 * (0.08 * g * la ** 2 + 0.267 * Pl * la) * 1e6 / (W * 1e3)
        del v["ledger_v"], v["transom_v"]
    # The fastener: R of one bar end (the bar on top spans lb, the other la), γ0·R against c·8.0 (single) or c·12.0
    # (double, GB 51210-2016 Table 6.1.7-1).
    span = lb if p["big_above"] else la
    R = 1.2 * (g * span + p["board"] * lb * la / 2) + 1.4 * qk * lb * la / 2
    v["gamma0R"] = g0 * R
    v["fastener_capacity"] = p["coef"] * (12.0 if p["twin"] else 8.0)

    # Loads on one standing tube (standard values).
    NG1 = gk_ * H
    NG2 = p["layers"] * p["board"] * (lb + 0.3) * la / 2
    NG3 = rail * p["layers"] * la  # the outer upright carries the rail of one span
    NG4 = net * la * H
    NG = NG1 + NG2 + NG3 + NG4
    NQ = total * lb * la / 2
    v.update(NG1=NG1, NG2=NG2, NG3=NG3, NG4=NG4, NG=NG, NQ=NQ)
    v["N"] = N = 1.2 * NG + 1.4 * NQ
    v["NWind"] = NW = 1.2 * NG + 0.9 * 1.4 * NQ
    wo = WO[p["city"]] if p["city"] else 0.55
    mz = uz(p["high"], p["terrain"])
    wk = mz * p["us"] * wo  # JGJ 130-2011 4.2.5
    v["wk"] = wk
    Mw = 0.9 * 1.4 * wk * la * h ** 2 / 10
    v["Mw"] = Mw

    m = mu(1 if p["double"] else 0, lb, p["lay"])
    v["mu"] = m
    lam = half_even(1.155 * m * h * 100 / i)
    v["lambda"] = lam
    v["lambda_k1"] = half_even(m * h * 100 / i)
    phi = PHI[lam] if lam <= 250 else half_up(7320 / lam ** 2, 3)
    v["phi"] = phi
    v["sigma"] = g0 * N * 1e3 / (phi * A * 100)
    v["sigma_wind"] = g0 * (NW * 1e3 / (phi * A * 100) + Mw * 1e6 / (W * 1e3))
    NG2K = NG2 + NG3 + NG4
    v["Hs"] = (phi * A * f * 0.1 / g0 - (1.2 * NG2K + 1.4 * NQ)) / (1.2 * gk_)
    Mwk = wk * la * h ** 2 / 10
    v["HsWind"] = (phi * A * f * 0.1 / g0 - (1.2 * NG2K + 0.9 * 1.4 * (NQ + phi * A * Mwk * 100 / W))) / (1.2 * gk_)

    # The tie: N0 2 / 3 kN, wind 1.4·wk·Aw over the steps and spans of its layout; resistance 0.85·φ·A·f.
    N0 = 3.0 if p["double"] else 2.0
    steps = 3 if p["lay"] == 1 else 2
    spans = 2 if p["lay"] == 2 else 3
    Aw = h * steps * la * spans
    v["Nl"] = Nl = (1.4 * wk * Aw if p["wind"] else 0) + N0
    tie_lam = half_even(p["wall"] * 1000 / (i * 10))
    v["Nf"] = 0.85 * PHI[tie_lam] * A * f * 0.1
    v["gamma0Nl"] = g0 * Nl
    # A welded tie: γ0·Nl over the tube's outline π·d and wall t, against 185 N/mm².
    v["weld_sigma"] = g0 * Nl * 1e3 / (math.pi * float(t["d"]) * float(t["t"]))

    # The ground: standard Nk over the area against fgk (0.4 of it for backfill).
    v["Nk"] = NG + NQ
    v["pk"] = (NG + NQ) / p["area"]
    v["fg"] = p["fgk"] * (0.4 if p["soil"] == 4 else 1.0)
    return v


SETS = {
    "S1": dict(),
    "S2": dict(city="北京市", terrain=2, high=30, us=0.8, H=30, la=1.5, h=1.8, tie_twin=True, soil=4, fgk=200,
               wind=True),
    "S3": dict(H=45, la=1.8, lb=1.55, h=1.8, lay=1, purpose=1, qk=3.0, city="深圳市", terrain=1, high=45, us=1.0,
               soil=4, fgk=150, wind=True),
    "S4": dict(double=False, lb=1.2, la=1.5, H=24, city="上海市", terrain=1, high=24, us=0.8, tie_twin=True,
               wind=True),
    "S5": dict(tube=0, net=0.005, purpose=1, qk=3.0),
    # The transoms on the ledgers, grade Ⅰ, double fasteners, a welded tie.
    "S6": dict(big_above=False, H=45, twin=True),
}

if __name__ == "__main__":
    for name, kw in SETS.items():
        v = book(**kw)
        print(name, ", ".join("%s %.3f" % (k, x) if isinstance(x, float) else "%s %s" % (k, x) for k, x in v.items()))
