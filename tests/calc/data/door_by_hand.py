#!/usr/bin/env python3
"""The door-frame scaffold by hand: JGJ128-2000 (5.2, 5.3, 5.4, 5.5 and table B) with the tables of data/refdata.

Independent of the program: every value from the code's formulas and the reference CSVs. Run it to print the
values the book tests compare with (tests/calc/TestDoorBook.cpp).
"""
import csv
import math
import os

REF = os.path.join(os.path.dirname(__file__), "..", "..", "..", "data", "refdata")


def table(name):
    with open(os.path.join(REF, name + ".csv"), encoding="utf-8") as f:
        return list(csv.DictReader(f))


TUBES = {int(r["TypeId"]): r for r in table("TraitOfPoleOfDoor")}
PHI = {int(r["x"]): float(r["Value"]) for r in table("valueOfFyAboutFittings")}
UNIT = [float(r["Value"]) for r in table("UnitWeightOfFittingsOfdoor")]
UNIT_BY_NAME = {r["Name"]: float(r["Value"]) for r in table("UnitWeightOfFittingsOfdoor")}
FRAMES = {int(r["TypeId"]): r for r in table("DoorFrameList")}
FASTENER = {r["Name"]: float(r["DeadWeight"]) / 1000 for r in table("deadWeightOfTheFittings")}

# Fittings in the unit-weight table's order: frame, cross bracing, horizontal frame, board, connecting rod, lock
# arm, fixed base, adjustable base, adjustable bracket, trapezium frame, narrow frame, support frame, ladder.
NEW_COUNTS = [1, 2, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0]


def book(**kw):
    p = dict(b=1219, h=1950, la=1830, H0=1930, H1=1536, High=40, stand=2, strength=5, frame=0, lay=0,
             connection=0, double=False, hs_step=1, hs_span=4, hf_step=5, hf_set=4, bd_step=5, bd_set=1,
             br_step=4, br_span=4, hs_tube=2, br_tube=2, right=1, swivel=4, appendix=0.02, handrail=0.01,
             counts=list(NEW_COUNTS), Qk=2.5, n=2, Wo=0.55, Uz=1.0, Us=1.2, A=0.25, fgk=170, Kc=0.4)
    p.update(kw)
    v = {}
    h, la, b = p["h"] / 1000, p["la"] / 1000, p["b"] / 1000
    weights = list(UNIT[:13])
    weights[0] = UNIT_BY_NAME[FRAMES[p["frame"]]["DoorFrameName"]]
    T = 0
    for k, (num, wt) in enumerate(zip(p["counts"], weights)):
        part = num * wt
        if k == 2:
            part *= p["hf_set"] / p["hf_step"]
        if k == 3:
            part *= p["bd_set"] / p["bd_step"]
        T += part
    v["T"] = T
    v["NGk1"] = T / h
    g = lambda tube: float(TUBES[tube]["m"]) * 10 / 1000
    tan = p["br_step"] * h / (p["br_span"] * la)
    # A diagonal over br_span spans and br_step steps, two per frame, per metre of height.
    diagonal = math.hypot(p["br_span"] * la, p["br_step"] * h)
    v["tanA"] = tan
    v["gBr"] = 2 * g(p["br_tube"]) * diagonal / (p["br_step"] * h)
    v["gHs"] = p["hs_span"] * la * g(p["hs_tube"]) / (p["hs_step"] * h)
    v["gF"] = (p["right"] * FASTENER["直角扣件"] + p["swivel"] * FASTENER["旋转扣件"]) / h
    v["NGk2"] = v["gBr"] + v["gHs"] + p["appendix"] + p["handrail"] + v["gF"]
    NG = v["NG"] = v["NGk1"] + v["NGk2"]
    NQ = v["NQ"] = p["Qk"] * b * la * p["n"]
    Wk = v["Wk"] = 0.7 * p["Wo"] * p["Uz"] * p["Us"]
    VD = (2 if p["lay"] == 0 else 3) * h
    HD = 3 * la
    qk = v["qk"] = Wk * la
    H = p["High"]
    v["N1"] = 1.2 * NG * H + 1.4 * NQ
    wind = 0.85 * 1.4 * (NQ + 2 * qk * VD ** 2 / (10 * b))
    v["N2"] = 1.2 * NG * H + wind
    v["N"] = max(v["N1"], v["N2"])
    s, t = TUBES[p["stand"]], TUBES[p["strength"]]
    A1, I0, I1 = float(s["A"]), float(s["i"]), float(t["i"])
    h0, h1 = p["H0"] / 1000, p["H1"] / 1000
    I = v["I"] = I0 + I1 * h1 / h0
    i = v["i"] = math.sqrt(I / A1)
    A = 2 * A1

    def capacity(k):
        lam = round(h0 * k * 100 / i)
        phi = PHI[lam]
        return lam, phi, phi * A * 205 / 10  # kN, A in cm²

    k = 1.17 if H <= 45 else 1.22
    v["lambda"], v["phi"], v["Nd"] = capacity(k)

    def heights(k):
        Nd = capacity(k)[2]
        return (Nd - 1.4 * NQ) / (1.2 * NG), (Nd - wind) / (1.2 * NG)

    Hs1, Hs2 = heights(1.17)
    v["Hs1"], v["Hs2"], v["Hs"] = Hs1, Hs2, min(Hs1, Hs2)
    if v["Hs"] <= 45:
        v["[H]"] = min(v["Hs"], 60)
    else:
        Hs1b, Hs2b = heights(1.22)
        v["Hs1'"], v["Hs2'"], v["Hs'"] = Hs1b, Hs2b, min(Hs1b, Hs2b)
        v["[H]"] = min(max(v["Hs'"], 45), 60)
    v["Nw"] = 1.4 * Wk * VD * HD
    v["Nl"] = v["Nw"] + 3.0
    iS, AS = float(t["iOfpole"]), float(t["A"])
    lam_t = round(30 / iS)
    v["Nf"] = 0.85 * PHI[lam_t] * AS * 205 / 10
    v["sigmaW"] = v["Nl"] * 1000 / (math.pi * float(t["d"]) * float(t["t"]))
    v["p"] = v["N"] / p["A"]
    v["fg"] = p["Kc"] * p["fgk"]
    return v


CASES = {
    "default": {},
    "mf1217": dict(frame=1, H0=1700, H1=1300, lay=1, connection=1,
                   counts=NEW_COUNTS[:12] + [0.5]),
    "phi48": dict(stand=0, High=24, connection=2),
    "overloaded": dict(High=55, Qk=3, n=2, Wo=0.7, Uz=1.5, Us=1.3, fgk=100),
    "span1524": dict(la=1524, Wo=0.25, double=True),
    "one storey at 45 m": dict(n=1, High=45),
    "one storey at 46 m": dict(n=1, High=46),
}

if __name__ == "__main__":
    for name, kw in CASES.items():
        print(name)
        for key, value in book(**kw).items():
            print(f"    {key:8s} {value:.6f}")
