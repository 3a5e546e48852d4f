#!/usr/bin/env python3
"""The floor-standing operating platform by hand (JGJ130-2001 5.2 and 5.3 with the high-support factors k1, k2),
with the tables of data/refdata.

Independent of the program: the longitudinal tube by the three-span coefficients, the transverse tube (three spans
of the transverse spacing under the longitudinal tubes' forces) by the force method on a simply supported beam
with the two inner supports as redundants. Run it to print the values tests/calc/TestPlatformBooks.cpp compares
with.
"""
import csv
import math
import os

REF = os.path.join(os.path.dirname(__file__), "..", "..", "..", "data", "refdata")


def table(name):
    with open(os.path.join(REF, name + ".csv"), encoding="utf-8") as f:
        return list(csv.DictReader(f))


TUBE = {int(r["TypeId"]): r for r in table("TraitOfPole")}
PHI = {int(r["x"]): float(r["Value"]) for r in table("valueOfFyAboutFittings")}
GK = {(float(r["h"]), float(r["La"])): float(r["Value"]) for r in table("ValueOfgk") if r["TypeId"] == "1"}
MU = sorted((float(r["Lb"]), float(r["Value"])) for r in table("CoefficientOfLengthComputedOfPole")
            if r["linecount"] == "1" and r["WallLinkerLay"] == "1")
K1 = sorted((float(r["h"]), float(r["Value"])) for r in table("k1"))
K2 = {(float(r["h"]), float(r["Hv"])): float(r["Value"]) for r in table("k2")}
E = 2.06e5
F = 205.0


def lookups(h, La, Lb, a, High):
    """gk (a grid point of the double-row table), μ along Lb (three steps three spans), k1 of the first band
    reaching h, k2 between the grid's h + 2a and heights (held to 1.35–2.7 and 4–40), each as the tables give it."""
    gk = GK[(h, La)]
    lo = max((x for x in MU if x[0] <= Lb), default=MU[0])
    hi = min((x for x in MU if x[0] >= Lb), default=MU[-1])
    mu = lo[1] if hi[0] == lo[0] else lo[1] + (hi[1] - lo[1]) * (Lb - lo[0]) / (hi[0] - lo[0])
    k1 = next(v for band, v in K1 if band >= h)
    h1, hv = min(max(h + 2 * a, 1.35), 2.7), min(max(High, 4), 40)
    hs = sorted({k[0] for k in K2})
    vs = sorted({k[1] for k in K2})
    def bracket(grid, x):
        return max(g for g in grid if g <= x), min(g for g in grid if g >= x)
    (h0, h2), (v0, v2) = bracket(hs, h1), bracket(vs, hv)
    def lerp(x0, x2, y0, y2, x):
        return y0 if x2 == x0 else y0 + (y2 - y0) * (x - x0) / (x2 - x0)
    k2 = lerp(v0, v2, lerp(h0, h2, K2[(h0, v0)], K2[(h2, v0)], h1), lerp(h0, h2, K2[(h0, v2)], K2[(h2, v2)], h1), hv)
    return gk, round(mu, 3), k1, round(k2, 3)


def sb_deflection(Lt, a, x):
    """Deflection (per unit load, per EI) of a simply supported beam of length Lt at x under a load at a."""
    b = Lt - a
    if x <= a:
        return b * x * (Lt ** 2 - b ** 2 - x ** 2) / (6 * Lt)
    return a * (Lt - x) * (Lt ** 2 - a ** 2 - (Lt - x) ** 2) / (6 * Lt)


def three_span(L, spacing, P, I):
    """Three spans of L under P at 0, s, 2s, … (a load on a support moved 10⁻⁴ m towards the start)."""
    s = spacing / 1000
    g = math.floor(3 * L / s + 1e-7)
    loads = []
    for k in range(g + 1):
        x = k * s
        if k > 0 and any(abs(x - j * L) <= 1e-5 for j in (1, 2, 3)):
            x -= 1e-4
        loads.append(x)
    Lt = 3 * L
    EI = E * I * 1e-5
    # Redundants: the inner supports' reactions X1 at L, X2 at 2L (upward) on the simply supported beam.
    d11, d12, d22 = sb_deflection(Lt, L, L), sb_deflection(Lt, 2 * L, L), sb_deflection(Lt, 2 * L, 2 * L)
    D1 = sum(P * sb_deflection(Lt, a, L) for a in loads)
    D2 = sum(P * sb_deflection(Lt, a, 2 * L) for a in loads)
    det = d11 * d22 - d12 * d12
    X1 = (D1 * d22 - D2 * d12) / det
    X2 = (d11 * D2 - d12 * D1) / det
    total = P * len(loads)
    moment_about_end = sum(P * (Lt - a) for a in loads) - X1 * (Lt - L) - X2 * (Lt - 2 * L)
    RA = moment_about_end / Lt
    RD = total - X1 - X2 - RA
    forces = [(a, -P) for a in loads] + [(0, RA), (L, X1), (2 * L, X2)]

    def M(x):
        return sum(f * (x - a) for a, f in forces if a < x)

    n = 36000
    xs = [Lt * i / n for i in range(n + 1)] + loads + [L, 2 * L]
    Mmax = max(abs(M(x)) for x in xs)
    V = max(abs((sum(P * sb_deflection(Lt, a, x) for a in loads) - X1 * sb_deflection(Lt, L, x)
                 - X2 * sb_deflection(Lt, 2 * L, x)) / EI) for x in xs[:n + 1]) * 1000
    return Mmax, V, max(abs(RA), abs(X1), abs(X2), abs(RD))


def platform(**kw):
    p = dict(La=1.2, Lb=1.2, h=1.5, High=20, a=0.3, tube=0, s=300, double=False, c=0.8, board=0.3, rail=0.15,
             dump=5.0, live=1.0)
    p.update(kw)
    gk, mu, k1, k2 = lookups(p["h"], p["La"], p["Lb"], p["a"], p["High"])
    t = TUBE[p["tube"]]
    W, I, i, A = float(t["W"]), float(t["I"]), float(t["iOfPole"]), float(t["A"])
    v = {}
    s = p["s"] / 1000
    L = p["La"]
    v["q11"] = p["rail"] + p["board"] * s
    v["q12"] = p["dump"] * s
    v["p1"] = p["live"] * s
    q1 = v["q1"] = 1.2 * v["q11"] + 1.2 * v["q12"]
    q2 = v["q2"] = 1.4 * v["p1"]
    v["M"] = 0.1 * q1 * L * L + 0.117 * q2 * L * L
    v["N"] = 1.1 * q1 * L + 1.2 * q2 * L
    v["sigma"] = 1e6 * v["M"] / (1000 * W)
    v["V"] = (0.677 * (v["q11"] + v["q12"]) + 0.990 * v["p1"]) * (1000 * L) ** 4 / (100 * E * 1e4 * I)
    v["Mmax"], v["Vmax"], v["Qmax"] = three_span(p["Lb"], p["s"], v["N"], I)
    v["sigmaT"] = 1e6 * v["Mmax"] / (1000 * W)
    v["Rd"] = p["c"] * (16 if p["double"] else 8)
    v["gk"], v["mu"], v["k1"], v["k2"] = gk, mu, k1, k2
    NG = gk * p["High"] + p["rail"] * p["Lb"] + (p["board"] + p["dump"]) * p["La"] * p["Lb"]
    NQ = p["live"] * p["La"] * p["Lb"]
    v["NG"], v["NQ"] = NG, NQ
    N = v["Npole"] = 1.2 * NG + 1.4 * NQ
    hh = p["h"]
    l0s = [k1 * mu * hh, hh + 2 * p["a"]] + ([k1 * k2 * (hh + 2 * p["a"])] if p["High"] > 4 else [])
    for k, l0 in enumerate(l0s, 1):
        lam = round(1000 * l0 / (10 * i))
        v[f"lambda{k}"] = lam
        if lam < 210:
            v[f"sigma{k}"] = 1000 * N / (PHI[lam] * 100 * A)
    return v


CASES = {
    "default": {},
    "double fasteners": dict(double=True),
    "passing, double fasteners, 4 m": dict(Lb=1.05, s=150, dump=2.0, double=True, c=1.0, High=4),
    "overloaded, formula (2) too slender": dict(h=1.8, a=0.8, dump=10, live=3, High=30),
}

if __name__ == "__main__":
    for name, kw in CASES.items():
        print(name)
        for key, value in platform(**kw).items():
            print(f"    {key:8s} {value:.6f}")
