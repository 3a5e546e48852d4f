#!/usr/bin/env python3
"""The door-frame scaffold of the 2022 set by hand: JGJ/T 128-2019 (4.2.4, 5.1.5, 5.1.6, 5.2.1-5.2.5, 5.3.1,
5.3.4, 5.5.1, 5.5.3, 6.2.1, 6.2.11, Tables B.0.1-B.0.6), GB 55023-2022 (4.2.4, 4.4.7), GB 51210-2016
(Table 6.1.7-1) and GB 50009-2012 (Table 8.2.1), with the tables of data/refdata.

Independent of the program: every value from the codes' formulas and the reference CSVs. Run it to print the
values of sets D1 to D5 and of the commentary's examples 1 and 2 (JGJ/T 128-2019 条文说明 5.2.1-5.2.5).

Method
- Dead loads per metre of height (N_Gk1, N_Gk2): the 2001 model of door_by_hand.py, unchanged (fittings of one
  step and span over h; two bracing diagonals per frame over their steps; horizontal tubes; fasteners; appendix
  and handrail), run on the 2022 tables (TraitOfPoleOfDoor2022, UnitWeightOfFittingsOfdoor2022,
  DoorFrameList2022, deadWeightOfTheFittingsDoor2022). The tie's capacity N_f = 0.85·φ·A·f of the strengthening
  tube 0.3 m long (5.3.1-2) is the same model, also taken from there.
- Bracing (GB 55023-2022 4.4.7-1): width = spans × l within 4-6 spans and 6-9 m, α = arctan(steps·h/(spans·l))
  within 45°-60°.
- Construction load (GB 55023-2022 4.2.4): Q_k ≥ 2.0 per level; for two levels or more ΣQ_k = max(n·Q_k, 5.0).
  N_Q = ΣQ_k·b·l.
- Wind (JGJ/T 128-2019 4.2.4): w_k = μz·μs·w0, w0 ≥ 0.20; μz from Uz2022 at the terrain class, the first row at
  or above H.
- γ0 (Tables 5.1.5/5.1.6): 1.1 above 40 m, 1.0 up to it.
- N = 1.2(N_Gk1 + N_Gk2)H + 1.4ΣN_Qik (5.2.2); M_wk = 0.05·ξ1·w_k·l·H1² with ξ1 0.25 (ties every 2 steps) or
  0.15 (3 steps), M_w = 1.4×0.6·M_wk (5.2.3); I = I0 + I1·h1/h0, i = √(I/A1), λ = k·h0/i with k of Table 5.2.4
  (AdjustFactorOfDoor2022), λ rounded to the nearest integer (a half to the even one); φ of Table B.0.6
  (valueOfFyAboutFittings; 7320/λ² above 250); σ = γ0N/(φA) + γ0M_w/W ≤ f = 205 (5.2.1-2).
- Height (5.2.5): H_d1 = (φAf − 1.4γ0ΣN_Q)/(1.2γ0N_G), H_d2 = (φA(f − γ0M_w/W) − 1.4γ0ΣN_Q)/(1.2γ0N_G), each
  found band by band over (0,30] k 1.13 γ0 1.0, (30,40] 1.17/1.0, (40,45] 1.17/1.1, (45,60] 1.22/1.1 (the band
  edges are those of Table 5.2.4 and of the 40 m grade limit): the first band whose top is not exceeded gives
  max(H_d, its bottom) (the bottom from the second band on), past 60 m the result is 60 m. M_w is that of the
  entered H. H_s = min of the two; cap of 6.2.1: 45 m when w0 ≤ 0.4 and ΣQ_k > 2.0, else 60 m.
- Ties (5.3.1, 5.3.4, Table 6.2.11): N_w = 1.4·w_k·L1·H1, N_l = N_w + 3.0, γ0·N_l against N_f, against the
  coupler (8.0 single, 12.0 double: FastenerCapacity2016) or the weld (γ0·N_l/(π·d·t) ≤ 185); area H1·L1 ≤ 33
  (3 steps, H ≤ 40 m) or ≤ 22 m² (2 steps), 3 steps not allowed above 40 m, H1 ≤ 6 m.
- Foundation (5.5.1, 5.5.3): N_k = N/1.254, A_d = min(a, 2×0.25), p = N_k/A_d ≤ f_a = k_c·f_ak.

Findings: where the worked figures and this calculation differ beyond their last printed digit, each settled from
the codes' formulas (the script marks every such number with "≠" in its output):

- Commentary example 2, second trial with wind (k 1.17, γ0 1.0, μz 1.52, M_wk taken as 0.16): the commentary
  prints H_d = 48.28 m; its own inputs (φ 0.316, A 620 mm², M_wk 0.16, ΣN_Q 6.70, N_G 0.297 + 0.077) give
  48.2894, i.e. 48.29 m: 48.28 is the value cut, not rounded. With ΣN_Q unrounded (3×1.22×1.83 = 6.6978) and
  M_wk 0.16 it is 48.30 m; with M_wk unrounded too (0.15542, set D4's second band) 48.88 m.

Remarks (no difference, but easy to get wrong):
- Example 2, first trial with wind (k 1.22, γ0 1.1, μz 1.665): 34.72 m is reproduced from the rounded M_wk 0.170.
  With M_wk unrounded (w_k = 1.665×0.3 = 0.4995, M_wk = 0.17024) and the commentary's rounded loads it is 34.69 m;
  34.71 m needs N_G and ΣN_Q unrounded as well (0.37395, 6.6978 of set D4).
- Example 2 windless (k 1.22, γ0 1.1): 54.79 m from the rounded inputs, 54.81 m unrounded (set D4, band 4).
- λ at k 1.22 for the Φ42×2.5 frame is 1.22×193/1.5240136 = 154.49993, so 154 (φ 0.294, Table B.0.5-1); taken with
  i as printed (1.524, or the commentary's 15.24 mm) it would be 154.501 and round to 155 (φ 0.291). λ must be
  formed from the unrounded i. (The commentary writes 15.25 mm in example 2, which gives 154.4.)
- Set D4 splits N_G as 0.279 + 0.095 kN/m (the book's model: the horizontal tube and the fasteners in N_Gk2), the
  commentary as 0.297 + 0.077 (its fasteners and horizontal tube among the fittings); the sum 0.374 is the same.
- Every number of sets D1-D5 and of example 1 agrees with the worked figures to their printed digits, the
  conclusions included (the checks that fail are listed per set as "failing").
"""
import contextlib
import csv
import decimal
import math
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the sibling scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import door_by_hand as d01  # noqa: E402  the 2001 model of the dead loads and of the tie's capacity

HERE = os.path.dirname(os.path.abspath(__file__))
REF = os.path.join(HERE, "..", "..", "..", "data", "refdata")
REF_2022 = "/work/shared/refdata-2022"


def table(name):
    """A table of data/refdata, or of the shared 2022 set while it is not yet copied there."""
    path = os.path.join(REF, name + ".csv")
    if not os.path.exists(path):
        path = os.path.join(REF_2022, name + ".csv")
    with open(path, encoding="utf-8") as f:
        return list(csv.DictReader(f))


TUBES = {int(r["TypeId"]): r for r in table("TraitOfPoleOfDoor2022")}
FRAMES = {int(r["TypeId"]): r for r in table("DoorFrameList2022")}
UNIT_ROWS = table("UnitWeightOfFittingsOfdoor2022")
FASTENER_WEIGHT = {r["Name"]: float(r["DeadWeight"]) / 1000 for r in table("deadWeightOfTheFittingsDoor2022")}
K_TABLE = sorted((float(r["HMax"]), float(r["k"])) for r in table("AdjustFactorOfDoor2022"))
KC = {int(r["TypeId"]): float(r["Value"]) for r in table("GroundDownRateDoor2022")}
UZ = [(float(r["h"]), int(r["type"]), float(r["value"])) for r in table("Uz2022")]
WO = {r["City"]: float(r["Value"]) for r in table("Wo2022")}
COUPLER = {int(r["TypeId"]): float(r["Value"]) for r in table("FastenerCapacity2016")}
PHI = d01.PHI  # Table B.0.6 equals the 2001 table valueOfFyAboutFittings

F = 205.0               # N/mm², Q235
GAMMA_U = 1.254         # 5.5.1, the variable-governed combination
N0 = 3.0                # kN, 5.3.1
XI = {0: 0.25, 1: 0.15}  # 5.2.3, ties every 2 / 3 steps
QK_LEVEL_MIN = 2.0      # GB 55023-2022 Table 4.2.4-1, the smallest of a work scaffold
QK_TOTAL_MIN = 5.0      # GB 55023-2022 4.2.4-2
WO_MIN = 0.20           # JGJ/T 128-2019 4.2.4
AD_MAX = 0.50           # 5.5.1: 2 × 0.25 m²
GRADE_HEIGHT = 40.0     # Table 5.1.5, 落地作业脚手架
WELD = 185.0
TOL = 1e-9


def text(x, n=3):
    """The book's rounding: the value's 15 significant digits, then half away from zero to n decimals."""
    return str(decimal.Decimal(format(x, ".15g")).quantize(decimal.Decimal(1).scaleb(-n), decimal.ROUND_HALF_UP))


def half_even(x):
    return int(round(x))


@contextlib.contextmanager
def tables_2022():
    """The 2001 model with the 2022 tables in place of its own."""
    saved = d01.TUBES, d01.UNIT, d01.UNIT_BY_NAME, d01.FRAMES, d01.FASTENER
    d01.TUBES = TUBES
    d01.UNIT = [float(r["Value"]) for r in UNIT_ROWS]
    d01.UNIT_BY_NAME = {r["Name"]: float(r["Value"]) for r in UNIT_ROWS}
    d01.FRAMES = FRAMES
    d01.FASTENER = FASTENER_WEIGHT
    try:
        yield
    finally:
        d01.TUBES, d01.UNIT, d01.UNIT_BY_NAME, d01.FRAMES, d01.FASTENER = saved


def gamma0(H):
    return 1.1 if H > GRADE_HEIGHT + TOL else 1.0


def adjust(H):
    """Table 5.2.4: the k of the first row whose HMax is not exceeded; None above the table."""
    for hmax, k in K_TABLE:
        if H <= hmax + TOL:
            return k
    return None


def bands():
    """The bands of constant k and γ0: the edges of Table 5.2.4 and the 40 m of Table 5.1.5."""
    edges = sorted({h for h, _ in K_TABLE} | {GRADE_HEIGHT})
    out, bottom = [], 0.0
    for top in edges:
        out.append((bottom, top, adjust(top), gamma0(top)))
        bottom = top
    return out


def uz(H, terrain):
    """GB 50009-2012 Table 8.2.1: the first row at or above the height."""
    return min((h, v) for h, t, v in UZ if t == terrain and h >= H - TOL)[1]


def phi_of(lam):
    return PHI[lam] if lam <= 250 else float(text(7320 / lam ** 2, 3))


def band_rule(values):
    """values: [(bottom, top, Hd)] in band order. The first band whose top Hd does not exceed gives
    max(Hd, bottom) (the bottom from the second band on); past the last band its top."""
    for j, (bottom, top, hd) in enumerate(values):
        if hd <= top + TOL:
            return max(hd, bottom) if j > 0 else hd
    return values[-1][1]


DEFAULTS = dict(b=1219, b1=750, H0=1930, H1=1536, H2=80, h=1950, la=1830, High=40, frame=0, stand=2, strength=5,
                lay=0, connection=0, double=False, hs_step=1, hs_span=4, hf_step=5, hf_set=4, bd_step=5, bd_set=1,
                br_step=4, br_span=4, hs_tube=2, br_tube=2, right=1, swivel=4, appendix=0.02, handrail=0.01,
                counts=list(d01.NEW_COUNTS), Qk=2.5, n=2, Wo=0.55, city=None, terrain=2, Us=1.0,
                A=0.25, fgk=170, Kc=0.4)


def book(**kw):
    p = dict(DEFAULTS)
    p.update(kw)
    v = {}
    h, la, b = p["h"] / 1000, p["la"] / 1000, p["b"] / 1000
    H = p["High"]
    g0 = v["gamma0"] = gamma0(H)
    v["grade"] = "Ⅰ" if g0 > 1.0 else "Ⅱ"

    # 二.1 the dead loads: the 2001 model on the 2022 tables.
    with tables_2022():
        s = d01.book(**{k: p[k] for k in ("b", "h", "la", "H0", "H1", "High", "stand", "strength", "frame", "lay",
                                          "hs_step", "hs_span", "hf_step", "hf_set", "bd_step", "bd_set",
                                          "br_step", "br_span", "hs_tube", "br_tube", "right", "swivel", "counts")},
                     appendix=p["appendix"], handrail=p["handrail"])
    for key in ("T", "NGk1", "tanA", "gBr", "gHs", "gF", "NGk2", "NG"):
        v[key] = s[key]
    NG = v["NG"]
    # GB 55023-2022 4.4.7-1: the bracing's width and angle.
    width = p["br_span"] * la
    alpha = math.degrees(math.atan(v["tanA"]))
    v["bracing_width"], v["bracing_alpha"] = width, alpha
    v["bracing_ok"] = (4 <= p["br_span"] <= 6 and 6 - TOL <= width <= 9 + TOL
                       and 45 - TOL <= float(text(alpha, 1)) <= 60 + TOL)

    # 二.2 the construction load.
    n = p["n"]
    qk = max(p["Qk"], QK_LEVEL_MIN) if n >= 1 else p["Qk"]
    v["Qk_used"] = qk
    total = max(n * qk, QK_TOTAL_MIN) if n >= 2 else (qk if n == 1 else 0.0)
    v["sumQk_entered"], v["sumQk"] = n * qk, total
    NQ = v["NQ"] = total * b * la

    # 二.3 the wind.
    wo = WO[p["city"]] if p["city"] else p["Wo"]
    wo = v["wo"] = max(wo, WO_MIN)
    mz = v["uz"] = uz(H, p["terrain"])
    wk = v["Wk"] = mz * p["Us"] * wo

    # 三 the frame's stability.
    steps = 2 if p["lay"] == 0 else 3
    H1 = v["H1"] = steps * h
    L1 = v["L1"] = 3 * la
    v["N"] = N = 1.2 * NG * H + 1.4 * NQ
    xi = v["xi1"] = XI[0 if p["lay"] == 0 else 1]
    Mwk = v["Mwk"] = 0.05 * xi * wk * la * H1 ** 2
    Mw = v["Mw"] = 1.4 * 0.6 * Mwk
    st, sg = TUBES[p["stand"]], TUBES[p["strength"]]
    A1, I0, I1, W = float(st["A"]), float(st["i"]), float(sg["i"]), float(st["W"])
    h0, h1 = p["H0"] / 1000, p["H1"] / 1000
    I = v["I"] = I0 + I1 * h1 / h0
    i = v["i"] = math.sqrt(I / A1)
    A = 2 * A1  # cm²

    def capacity(k):
        lam = half_even(k * h0 * 100 / i)
        phi = phi_of(lam)
        return lam, phi, phi * A * F / 10  # kN

    k = v["k"] = adjust(H)
    v["lambda"], v["phi"], v["Nd"] = capacity(k)
    v["sigmaN"] = g0 * N * 1e3 / (v["phi"] * A * 100)
    v["sigmaM"] = g0 * Mw * 1e6 / (W * 1e3)
    v["sigma"] = v["sigmaN"] + v["sigmaM"]
    v["stability_ok"] = v["sigma"] <= F + TOL

    # 四 the height, band by band.
    rows1, rows2 = [], []
    for bottom, top, kb, gb in bands():
        lam, phi, phiAf = capacity(kb)
        hd1 = (phiAf - 1.4 * gb * NQ) / (1.2 * gb * NG)
        hd2 = (phi * A * (F - gb * Mw * 1e6 / (W * 1e3)) / 10 - 1.4 * gb * NQ) / (1.2 * gb * NG)
        rows1.append((bottom, top, kb, gb, lam, phi, phiAf, hd1))
        rows2.append((bottom, top, kb, gb, lam, phi, phiAf, hd2))

    def visited(rows):
        out = []
        for r in rows:
            out.append(r)
            if r[-1] <= r[1] + TOL:
                break
        return out

    v["bands_Hd1"], v["bands_Hd2"] = visited(rows1), visited(rows2)
    v["Hd1"] = band_rule([(r[0], r[1], r[-1]) for r in rows1])
    v["Hd2"] = band_rule([(r[0], r[1], r[-1]) for r in rows2])
    v["Hs"] = min(v["Hd1"], v["Hd2"])
    v["cap"] = 45.0 if wo <= 0.4 + TOL and total > QK_LEVEL_MIN + TOL else 60.0
    v["[H]"] = min(v["Hs"], v["cap"])
    v["height_ok"] = H <= v["[H]"] + TOL

    # 五 the ties.
    v["Nw"] = Nw = 1.4 * wk * L1 * H1
    v["Nl"] = Nl = Nw + N0
    v["g0Nl"] = g0 * Nl
    v["Nf"] = s["Nf"]
    v["tie_ok"] = v["g0Nl"] <= v["Nf"] + TOL
    v["area"] = H1 * L1
    limit = 33.0 if steps == 3 else 22.0
    v["tie_table_ok"] = (not (steps == 3 and H > GRADE_HEIGHT)) and v["area"] <= limit + TOL and H1 <= 6 + TOL
    if p["connection"] == 0:
        v["Rc"] = COUPLER[1 if p["double"] else 0]
        v["coupler_ok"] = v["g0Nl"] <= v["Rc"] + TOL
    elif p["connection"] == 1:
        v["weld_sigma"] = v["g0Nl"] * 1e3 / (math.pi * float(sg["d"]) * float(sg["t"]))
        v["weld_ok"] = v["weld_sigma"] <= WELD + TOL

    # 六 the foundation.
    v["Nk"] = N / GAMMA_U
    v["Ad"] = min(p["A"], AD_MAX)
    v["p"] = v["Nk"] / v["Ad"]
    v["fa"] = p["Kc"] * p["fgk"]
    v["ground_ok"] = v["p"] <= v["fa"] + TOL
    v["failing"] = [name for name in ("bracing_ok", "stability_ok", "height_ok", "tie_ok", "tie_table_ok",
                                      "coupler_ok", "weld_ok", "ground_ok") if v.get(name) is False]
    return v


SETS = {
    "D1 defaults": dict(),
    "D2 passing": dict(High=24, Wo=0.30, n=1, Qk=3.0, connection=1, Kc=0.5, fgk=200, A=0.40),
    "D3 failing": dict(High=50, lay=1, double=True, Wo=0.45, terrain=1, n=2, Qk=2.0, A=0.60, br_span=3),
    "D4 commentary example": dict(b=1220, h=1930, Wo=0.30, terrain=1, Us=1.0, n=1, Qk=3.0,
                                  counts=[1, 2, 1, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0], right=0, swivel=0,
                                  hs_step=4, hs_span=1, appendix=0.022, handrail=0.0),
    "D5 MF1219(Φ48)": dict(frame=2, b=1200, b1=800, H0=1900, H1=1550, H2=100, h=1900, stand=0, High=30, Wo=0.25,
                           connection=2, Kc=1.0),
}

# The worked figures, as printed (a string keeps its digits); a band list gives H_d band by band.
GIVEN = {
    "D1 defaults": dict(T="0.502", NGk1="0.257", NGk2="0.225", NG="0.482", gBr="0.067", gF="0.037",
                        bracing_width="7.32", bracing_alpha="46.8", sumQk="5.000", NQ="11.154", uz="1.000",
                        Wk="0.550", N="38.761", Mwk="0.191", Mw="0.161", I="7.20", i="1.524", k="1.17",
                        **{"lambda": "148"}, phi="0.316", Nd="40.164", sigmaN="197.84", sigmaM="55.62",
                        sigma="253.46", bands_Hd1=["46.82", "42.42", "36.11"], Hd1="40.00",
                        bands_Hd2=["26.79"], Hd2="26.79", Hs="26.79", cap="60", **{"[H]": "26.79"},
                        Nw="16.486", Nl="19.486", g0Nl="19.486", Nf="30.053", area="21.41", Rc="8.0",
                        Nk="30.910", p="123.638", fa="68.000", conclusions="4"),
    "D2 passing": dict(uz="0.880", Wk="0.264", NQ="6.692", N="23.256", Mwk="0.092", Mw="0.077", k="1.13",
                       **{"lambda": "143"}, phi="0.336", Nd="42.706", sigmaN="111.64", sigmaM="26.70",
                       sigma="138.34", bands_Hd1=["57.61", "53.22", "46.91", "42.52"], Hd1="45.00",
                       bands_Hd2=["48.00", "44.18", "37.87"], Hd2="40.00", cap="45", **{"[H]": "40.00"},
                       Nw="7.914", Nl="10.914", weld_sigma="51.849", Nk="18.546", p="46.364", fa="100.000",
                       conclusions="0"),
    "D3 failing": dict(bracing_width="5.49", bracing_alpha="54.9", sumQk_entered="4.000", sumQk="5.000",
                       NQ="11.154", NG="0.475", uz="1.620", Wk="0.729", N="44.113", xi1="0.15", H1="5.85",
                       Mwk="0.342", Mw="0.288", k="1.22", **{"lambda": "154"}, phi="0.294", Nd="37.367",
                       sigmaN="266.21", sigmaM="109.48", sigma="375.69", bands_Hd1=["47.53", "43.07", "36.66"],
                       Hd1="40.00", Hd2="11.15", **{"[H]": "11.15"}, Nw="32.778", Nl="35.778", g0Nl="39.356",
                       Nf="30.053", area="32.12", Rc="12.0", Ad="0.500", Nk="35.178", p="70.356", fa="68.000",
                       conclusions="7"),
    "D4 commentary example": dict(NG="0.374", NQ="6.698", N="27.327", Mwk="0.155", Mw="0.131", I="7.20",
                                  i="1.524", **{"lambda": "148"}, phi="0.316", sigmaN="139.48", sigmaM="45.17",
                                  sigma="184.65", bands_Hd1=["74.27", "68.61", "60.47", "54.81"], Hd1="54.81",
                                  bands_Hd2=["53.30", "48.88", "40.75"], Hd2="40.75", cap="45",
                                  **{"[H]": "40.75"}, g0Nl="16.529", Rc="8.0", p="87.166", fa="68",
                                  conclusions="2"),
    "D5 MF1219(Φ48)": dict(T="0.548", NG="0.517", NQ="10.980", uz="0.880", Wk="0.220", N="33.997", I="13.35",
                           i="1.652", **{"lambda": "130"}, phi="0.396", Nd="79.394", sigmaN="87.78",
                           sigmaM="12.02", sigma="99.80", Hd1="60.00", Hd2="60.00", cap="45",
                           **{"[H]": "45.00"}, Nl="9.425", p="108.445", fa="170", conclusions="0"),
}

# Digits the book prints where they are not three decimals.
DIGITS = dict(I=2, bracing_width=2, bracing_alpha=1, sigmaN=2, sigmaM=2, sigma=2, Hd1=2, Hd2=2, Hs=2, cap=2,
              area=2, k=2, xi1=2, H1=3, gamma0=1, Rc=1)
DIGITS["[H]"] = 2


def decimals(given):
    return len(given.split(".")[1]) if "." in given else 0


def compare(mine, given):
    """The number printed to the given one's digits, with "≠" when they differ."""
    if given is None:
        return None
    return "" if text(mine, decimals(given)) == given else " ≠ given %s" % given


def show(name, v, given):
    out = []
    for key, x in v.items():
        g = given.get(key)
        if key.startswith("bands_"):
            parts = []
            for j, r in enumerate(x):
                bottom, top, kb, gb, lam, phi, phiAf, hd = r
                mark = compare(hd, g[j]) if g and j < len(g) else None
                parts.append("(%g,%g] k %.2f γ0 %.1f λ %d Φ %.3f φAf %s → %s%s"
                             % (bottom, top, kb, gb, lam, phi, text(phiAf), text(hd, 2), mark or ""))
            if g and len(g) != len(x):
                parts.append("≠ given %d bands" % len(g))
            out.append("    %-14s %s" % (key, "; ".join(parts)))
            continue
        if isinstance(x, bool) or isinstance(x, str) or isinstance(x, list):
            shown = ("pass" if x else "FAIL") if isinstance(x, bool) else ", ".join(x) if isinstance(x, list) else x
            out.append("    %-14s %s" % (key, shown))
            continue
        if isinstance(x, int):
            out.append("    %-14s %d%s" % (key, x, compare(x, g) or ""))
            continue
        n = DIGITS.get(key, 3)
        if g is not None:
            n = max(n, decimals(g))
        out.append("    %-14s %s%s" % (key, text(x, n), compare(x, g) or ""))
    conclusions = len(v["failing"])
    g = given.get("conclusions")
    out.append("    %-14s %d%s" % ("conclusions", conclusions,
                                   "" if g is None or int(g) == conclusions else " ≠ given %s" % g))
    print(name)
    print("\n".join(out))


def commentary():
    """JGJ/T 128-2019 条文说明 5.2.1-5.2.5, examples 1 and 2, from the rounded figures the commentary uses, and
    again unrounded."""
    e = {}
    NG1, NG2, NQ = 0.297, 0.077, 3 * 1.22 * 1.83
    NQr = float(text(NQ, 1))                                   # 6.7
    l, H1, A1, h0 = 1.83, 2 * 1.93, 310.0, 1930.0
    I0, I1, h1, W = 6.07e4, 1.42e4, 1536.0, 2890.0
    wk = 1.52 * 1.0 * 0.30                                     # μz 1.52 (40 m, class B)
    e["ex1 wk"] = (wk, "0.456")
    Mwk = 0.05 * 0.25 * wk * l * H1 ** 2
    e["ex1 Mwk"] = (Mwk, "0.155")
    N = 1.2 * (NG1 + NG2) * 40 + 1.4 * NQr
    e["ex1 N"] = (N, "27.33")
    Mw = 1.4 * 0.6 * float(text(Mwk, 3))
    e["ex1 Mw"] = (Mw, "0.130")
    I = I0 + I1 * h1 / h0
    e["ex1 I (×10⁴ mm⁴)"] = (I / 1e4, "7.2")
    i = math.sqrt(float(text(I / 1e4, 1)) * 1e4 / A1)
    e["ex1 i (mm)"] = (i, "15.24")
    lam = half_even(1.17 * h0 / i)
    e["ex1 λ"] = (lam, "148")
    phi = PHI[lam]
    e["ex1 φ"] = (phi, "0.316")
    sigma = 1.0 * float(text(N, 2)) * 1e3 / (phi * 2 * A1) + 1.0 * float(text(Mw, 3)) * 1e6 / W
    e["ex1 σ"] = (sigma, "184.48")
    # Example 2: the windless height, k 1.22, γ0 1.1.
    lam2 = half_even(1.22 * h0 / 15.25)
    e["ex2 λ (k 1.22)"] = (lam2, "154")
    phi2 = PHI[lam2]
    e["ex2 φ (k 1.22)"] = (phi2, "0.294")
    A = 2 * A1
    NQ2 = float(text(NQ, 2))                                   # 6.70

    def hd(phi, g0, Mwk, NQ, NG):
        return (phi * A * (F - g0 * 1.4 * 0.6 * Mwk * 1e6 / W) * 1e-3 - 1.4 * g0 * NQ) / (1.2 * g0 * NG)

    e["ex2 Hd windless (k 1.22, γ0 1.1)"] = (hd(phi2, 1.1, 0.0, NQ2, NG1 + NG2), "54.79")
    wk55 = 1.665 * 1.0 * 0.3
    e["ex2 wk at 55 m"] = (wk55, "0.5")
    Mwk55 = 0.05 * 0.25 * wk55 * l * H1 ** 2
    e["ex2 Mwk at 55 m"] = (Mwk55, "0.170")
    e["ex2 Hd wind, 1st trial (Mwk 0.170)"] = (hd(phi2, 1.1, float(text(Mwk55, 3)), NQ2, NG1 + NG2), "34.72")
    e["ex2 Hd wind, 1st trial (Mwk unrounded, loads rounded)"] = (hd(phi2, 1.1, Mwk55, NQ2, NG1 + NG2), None)
    d4 = book(**SETS["D4 commentary example"])
    e["ex2 Hd wind, 1st trial (Mwk and loads unrounded)"] = (hd(phi2, 1.1, Mwk55, d4["NQ"], d4["NG"]), "34.71")
    e["ex2 Mwk at 40 m (taken as 0.16)"] = (Mwk, "0.16")
    e["ex2 Hd wind, 2nd trial (Mwk 0.16)"] = (hd(PHI[148], 1.0, 0.16, NQ2, NG1 + NG2), "48.28")
    e["ex2 Hd wind, 2nd trial (Mwk 0.16, ΣN_Q 6.6978)"] = (hd(PHI[148], 1.0, 0.16, NQ, NG1 + NG2), "48.30")
    e["ex2 Hd wind, 2nd trial (set D4 unrounded)"] = (d4["bands_Hd2"][1][-1], "48.88")
    e["ex2 Hd windless, set D4 band 4"] = (d4["bands_Hd1"][3][-1], "54.81")
    # λ at k 1.22 lies next to a half: formed from the unrounded i, and from i as printed.
    i_full = d4["i"]
    e["λ at k 1.22 from i unrounded"] = (half_even(1.22 * 193 / i_full), "154")
    e["λ at k 1.22 from i = 1.524 (would be)"] = (half_even(1.22 * 193 / 1.524), None)
    print("Commentary examples 1 and 2")
    for key, (x, g) in e.items():
        if isinstance(x, int):
            print("    %-54s %d%s" % (key, x, compare(x, g) or ""))
        else:
            n = decimals(g) if g else 2
            print("    %-54s %s%s" % (key, text(x, max(n, 2) if "Hd" in key else n), compare(x, g) or ""))


def band_rule_agrees():
    """Over entered heights 1-60 m, with the entered height's M_w as the book keeps it, H ≤ H_s exactly when
    section 三 passes (the cap aside)."""
    bad = []
    for name, kw in SETS.items():
        for tenth in range(10, 601, 5):
            H = tenth / 10
            v = book(**dict(kw, High=H))
            if (H <= v["Hs"] + TOL) != v["stability_ok"]:
                bad.append("%s at %.1f m" % (name, H))
    return bad


if __name__ == "__main__":
    print(__doc__[__doc__.index("Findings:"):].rstrip() + "\n")
    for name, kw in SETS.items():
        show(name, book(**kw), GIVEN.get(name, {}))
    commentary()
    bad = band_rule_agrees()
    print("band rule and section 三 agree at every height tried" if not bad else "disagree: " + ", ".join(bad))
