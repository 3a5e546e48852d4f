#!/usr/bin/env python3
"""The cantilever scaffolds of the 2022 set by hand (普通悬挑架 A, 联梁悬挑架 B): JGJ 130-2011 §5.6 (Fig. 5.6.5,
formulas 5.6.3-5.6.6), Table 5.1.8 and §6.10; GB 51210-2016 Tables 3.2.1/3.2.3 (γ0), §3.2.4 and §6.2.20 (ropes);
GB 50017-2017 Appendix C (C.0.1, C.0.3, C.0.4, Table C.0.2), formula D.0.5, §7.6.1 and Table 4.4.5; GB 50010-2010
§8.3.1, §9.7.6 and Appendix D.5.1; with the tables of data/refdata.

Independent of the program: every value from the codes' formulas and the reference CSVs. Section 五's loads come
from the floor-standing hand calculation (ground2022_by_hand.py), the overhanging beam's statics, the rope/strut
continuous beam (force method) and the free-end deflection (virtual work) from cantilever_by_hand.py. Run it to
print the values of sets W1 to W5.

Where the worked sets' figures and this calculation differ, each settled from the codes' formulas:

- φb of I18 over 1.5 m (W1, W2): worked 2.767, here 2.766. C.0.1-1 at full precision: ξ = 0.94858, βb = 0.21 +
  0.67ξ = 0.84555, λy 75.000, Ah/Wx 2.99248, root 1.42362, φb = 2.76646. 2.767 comes from βb taken with ξ already
  rounded to 0.949 (0.84583). φ′b = 0.968 and σ = 85.833 / 108.605 are the same either way.
- The rope point's reaction of W1 under standard loads: worked 7.974 kN, here 7.973 (7.97346 by the force method,
  and the same by a beam-element stiffness solution); the worked RU 12.252 = 7.97346/sin 40.60° agrees with it.
- W5's rope point. W5 is W4 with the overhang cut to m = 1.5 m; W4's rope point DisLeaveWall1 = 1.55 m would then
  lie beyond the free end (a refused geometry: the outermost point must stay inside the overhang). The worked
  values (RU 28.638 kN, d 21 mm) are those of a point at 1.40 m (θU = atan(1.2/1.4) = 40.60°); at 1.55 m the
  force method gives RU 26.765 kN at 37.75°. So W5 stores SteelWire.DisLeaveWall1 = 1.4 as well.
- The strut's φ at λ 170 (W3): GB 50017-2017 formula D.0.5 (class b, fy 235, E 206000) gives 0.24854, used
  unrounded (σ 252.306 agrees). The code's own Table D.0.2 prints 0.248 there, not 0.249; a remark only, the
  formula being the rule.
- Exact halves: W2's N = 11.5905 kN and η = 0.6 + 0.0015×129 = 0.7935 print as 11.591 and 0.794 by the book's
  rounding (15 significant digits, then half away from zero), which `text` below follows; a plain %.3f of the
  binary value would give 11.590 and 0.793.
- W3's φb 0.458 is C.0.3's 0.45771 printed; σ = 212.958 uses the unrounded value (0.458 itself would give 212.823).
- The "2001 split" of W2 that the 2022 book must not print (RU 6.906, RD 9.886) splits the standard-load reaction
  for the rope and the design-load one for the strut; the 2001 book split the design reaction for both (RU 8.884).
  Both are printed below.
"""
import csv
import decimal
import math
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the sibling scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cantilever_by_hand as c01  # noqa: E402  the force method and the overhanging beam's statics
import ground2022_by_hand as g22  # noqa: E402  section 五 of the 2022 floor-standing book

REF = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "refdata")


def table(name):
    with open(os.path.join(REF, name + ".csv"), encoding="utf-8") as f:
        return list(csv.DictReader(f))


def squeeze(caption):
    return "".join(caption.split())


I_SECTIONS = {int(r["TypeId"]): r for r in table("OtherSteelParaOfHoriGirder")}
CHANNELS = {int(r["TypeId"]): r for r in table("SlotSteelParaOfHoriGirder")}
I_WEAK = {squeeze(r["TypeCaption"]): float(r["i_y"]) for r in table("ISectionWeakAxis2022")}
STEEL = [r for r in table("SteelStrength2017") if r["Grade"] == "Q235"]
C02 = table("GB50017_2017_TableC02")
C04 = {int(r["Item"]): r for r in table("GB50017_2017_TableC04")}
D05 = {r["Class"]: r for r in table("GB50017_2017_TableD05")}
ANGLES = {int(r["TypeId"]): r for r in table("AngleIronSpec")}
CONCRETE = {int(r["TypeId"]): r for r in table("ValueOffcm")}
BARS = {r["Type"]: r for r in table("ValueOffy2010")}

E = 2.06e5          # N/mm², GB 50017-2017 Table 4.4.8
DENSITY = 78.5      # kN/m³ of steel
TOL = 1e-9          # a boundary met exactly passes (entered decimals must not slip by binary rounding)


def steel(t):
    """f and fy of Q235 by thickness (GB 50017-2017 Table 4.4.1): tMin < t ≤ tMax."""
    for r in STEEL:
        if float(r["tMin"]) < t <= float(r["tMax"]):
            return float(r["f"]), float(r["fy"])
    raise ValueError(t)


def section(kind, code):
    """A rolled beam: kind 0 channel, 1 I-section. A cm², I cm⁴, W cm³, t b h mm, i_y cm (I-sections)."""
    r = (I_SECTIONS if kind == 1 else CHANNELS)[code]
    s = dict(caption=r["TypeCaption"], kind=kind, A=float(r["A"]), I=float(r["Ix"]), W=float(r["Wx"]),
             t=float(r["t"]), b=float(r["b"]), h=float(r["h"]))
    s["f"], s["fy"] = steel(s["t"])
    s["iy"] = I_WEAK.get(squeeze(s["caption"])) if kind == 1 else None
    return s


def weight(s, factor=1.0):
    return factor * s["A"] * 1e-4 * DENSITY


# ---- GB 50017-2017 Appendix C: the beams' overall stability ----

def reduced(phi):
    """Formula C.0.1-7 above 0.6."""
    return min(1.07 - 0.282 / phi, 1.0) if phi > 0.6 else phi


def phib_channel(s, l1):
    """Formula C.0.3 (any load): 570·b·t/(l1·h)·εk², l1 in m."""
    return 570 * s["b"] * s["t"] / (l1 * 1e3 * s["h"]) * 235 / s["fy"]


def phib_i_cantilever(s, l1):
    """C.0.4: formula C.0.1-1 with ηb = 0, l1 the overhang, βb of Table C.0.4 item 1 (free-end point load on the
    top flange); ξ below 0.60 on the first line extended, above 3.10 held at 3.10."""
    row = C04[1]
    xi = l1 * 1e3 * s["t"] / (s["b"] * s["h"])
    x = min(xi, 3.10)
    k = 1 if x <= 1.24 else (2 if x <= 1.96 else 3)
    beta = float(row["a%d" % k]) + float(row["b%d" % k]) * x
    lam = l1 * 1e3 / (s["iy"] * 10)
    ah_w = s["A"] * 1e2 * s["h"] / (s["W"] * 1e3)
    root = math.sqrt(1 + (lam * s["t"] / (4.4 * s["h"])) ** 2)
    phi = beta * 4320 / lam ** 2 * ah_w * root * 235 / s["fy"]
    return dict(xi=xi, betaB=beta, lambdaY=lam, AhW=ah_w, root=root, phib0=phi, phib=reduced(phi))


def phib_i_simple(s, L, n):
    """Table C.0.2, item 1 (集中荷载, 上翼缘) for one tube in the span (n = 2), item 3 (均布荷载, 上翼缘) for more
    (note 3 of Table C.0.1); linear between lengths, the 2 m value below 2 m, rounded to 3 decimals."""
    item = "1" if n == 2 else "3"
    digits = "".join(ch for ch in s["caption"] if ch.isdigit() or ch == ".")
    number = float(digits.rstrip("."))
    row = next(r for r in C02 if r["Item"] == item and float(r["hMin"]) <= number <= float(r["hMax"]))
    if L > 10:
        return None
    Lc = max(L, 2.0)
    lo = int(math.floor(Lc)) if Lc < 10 else 9
    v = float(row["l%d" % lo]) + (float(row["l%d" % (lo + 1)]) - float(row["l%d" % lo])) * (Lc - lo)
    return g22.half_up(v, 3)


# ---- GB 50017-2017 formula D.0.5 and §7.6.1: the strut ----

def phi_d05(lam, fy, cls="b"):
    a = D05[cls]
    a1, a2, a3 = float(a["alpha1"]), float(a["alpha2"]), float(a["alpha3"])
    ln = lam / math.pi * math.sqrt(fy / E)
    if ln <= 0.215:
        return 1 - a1 * ln * ln
    s = a2 + a3 * ln + ln * ln
    return (s - math.sqrt(s * s - 4 * ln * ln)) / (2 * ln * ln)


# ---- the beams ----

def single_span(l, m, m1, m2, P, q):
    """JGJ 130-2011 Fig. 5.6.5 by statics: P at m1 and m2 beyond A, q on the whole length l + m."""
    M, RA, RB = c01.overhanging_moment(l, [(l + m1, P), (l + m2, P)], q, l + m)
    return RA, RB, -M(l)  # hogging moment at A, positive


def link_beam(n, la, P, q):
    """The link beam: a simple span L = n·la, the tubes at la, 2la, …; the tube over a main beam goes straight
    down. Returns the support reaction (with that tube), the force on a main beam (two link beams and the tube)
    and the largest moment."""
    L = n * la
    inner = [k * la for k in range(1, n)]
    R = sum(P * (L - a) / L for a in inner) + q * L / 2

    def M(x):
        return R * x - q * x * x / 2 - sum(P * (x - a) for a in inner if a < x)

    Mmax = max(M(x) for x in inner + [L / 2])
    return R + P, 2 * R + P, Mmax


def link_deflection(n, la, Pk, qk, I):
    """Mid-span deflection (mm) of the link beam by virtual work: kN, m, cm⁴."""
    L = n * la
    inner = [k * la for k in range(1, n)]
    R = sum(Pk * (L - a) / L for a in inner) + qk * L / 2

    def M(x):
        return R * x - qk * x * x / 2 - sum(Pk * (x - a) for a in inner if a < x)

    def unit(x):
        return x / 2 if x <= L / 2 else (L - x) / 2

    breaks = sorted({0.0, L, L / 2, *inner})
    return c01.integrate(lambda x: M(x) * unit(x), breaks) * 1e12 / (E * I * 1e4)


# ---- the sets ----

BASE = dict(kind="A", la=1.2, lb=1.05, h=1.5, H=15, tube=6, purpose=0, qk=2.0, net=0.01, rail=0, wind=True,
            outer=0.3, main=(1, 4), link=None, n=2, m=1.5, l=2.0, d=20, concrete=4,
            ropes=True, up_style=1, up_dis=1.2, up_angle=30, points=1, hold_dis=0.6, first=1.4, K=6,
            struts=False, down_style=1, down_dis=1.5, down_angle=30, angle=20)


def book(**kw):
    p = dict(BASE)
    p.update(kw)
    v = {}
    linked = p["kind"] == "B"
    H = p["H"]
    v["gamma0"] = g0 = 1.1 if H > 20 else 1.0  # GB 51210-2016 Tables 3.2.1/3.2.3, 悬挑脚手架 20 m

    # 五: the loads on one standing tube (2022 floor-standing rules).
    s5 = g22.book(la=p["la"], lb=p["lb"], h=p["h"], H=H, tube=p["tube"], purpose=p["purpose"], qk=p["qk"],
                  net=p["net"], rail=p["rail"])
    NG, NQ = s5["NG"], s5["NQ"]
    v.update(gk=s5["gk"], NG1=s5["NG1"], NG2=s5["NG2"], NG3=s5["NG3"], NG4=s5["NG4"], NG=NG,
             total=s5["total"], total_fails=s5["total_fails"], NQ=NQ)
    # JGJ 130-2011 §5.6.2: 5.2.7-1 and 5.2.7-2, the larger.
    v["N"] = N = 1.2 * NG + 1.4 * NQ
    if p["wind"]:
        v["NWind"] = 1.2 * NG + 0.9 * 1.4 * NQ
        N = max(N, v["NWind"])
    Nk = NG + NQ

    beam = section(*p["main"])
    v["beam"] = beam["caption"]
    q, qk = weight(beam, 1.2), weight(beam)
    v.update(q=q, qk=qk)

    # 八 (B): the link beam.
    P, Pk = N, Nk
    if linked:
        lk = section(*p["link"])
        n, la = p["n"], p["la"]
        ql, qlk = weight(lk, 1.2), weight(lk)
        RAl, Pt, Ml = link_beam(n, la, N, ql)
        _, Ptk, _ = link_beam(n, la, Nk, qlk)
        v.update(link_P=N, link_q=ql, link_RA=RAl, Pt=Pt, link_M=Ml, link_f=lk["f"])
        v["link_sigma"] = g0 * Ml * 1e6 / (lk["W"] * 1e3)
        L = n * la
        if lk["kind"] == 0:
            v["link_phib0"] = phib_channel(lk, L)
            v["link_phib"] = reduced(v["link_phib0"])
        else:
            v["link_phib0"] = phib_i_simple(lk, L, n)
            v["link_phib"] = None if v["link_phib0"] is None else reduced(v["link_phib0"])
        if v["link_phib"] is not None:
            v["link_stability"] = g0 * Ml * 1e6 / (v["link_phib"] * lk["W"] * 1e3)
        v["link_Pk"], v["link_qk"] = Nk, qlk
        v["link_v"] = link_deflection(n, la, Nk, qlk, lk["I"])
        v["link_v_limit"] = L * 1e3 / 250  # GB 50017-2017 Table B.1.1
        P, Pk = Pt, Ptk
        v["Pk"] = Pk

    # 八 / 九: the single span of Fig. 5.6.5; ropes and struts not counted (JGJ 130-2011 §6.10.4, §5.6).
    l, m, m1 = p["l"], p["m"], p["outer"]
    m2 = m1 + p["lb"]
    v.update(m=m, l=l, m1=m1, m2=m2, P=P)
    RA, RB, MA = single_span(l, m, m1, m2, P, q)
    v.update(RA=RA, RB=RB, MA=MA)
    v["sigma"] = g0 * MA * 1e6 / (beam["W"] * 1e3)  # (5.6.3), Wn = Wx, no plastic factor
    v["f"] = beam["f"]
    if beam["kind"] == 0:
        v["phib0"] = phib_channel(beam, 2 * m)  # l1 twice the overhang, as the deflection's span
        v["phib"] = reduced(v["phib0"])
    elif beam["iy"] is not None:
        v.update(phib_i_cantilever(beam, m))
    if "phib" in v:
        v["stability"] = g0 * MA * 1e6 / (v["phib"] * beam["W"] * 1e3)  # (5.6.4)
    v["Nk"] = Pk
    v["v"] = c01.free_end_deflection(l, m, m1, m2, Pk, qk, E, beam["I"])
    v["v_limit"] = 2 * m * 1e3 / 250  # JGJ 130-2011 Table 5.1.8 型钢悬挑脚手架悬挑钢梁, l = 2m

    # 十 / 十一: the ropes under standard loads, the struts under design loads, each taking a point's reaction.
    xs = [p["first"] + k * p["hold_dis"] for k in range(p["points"])]
    outer_x = xs[-1]

    def theta(style, dis, angle, x):
        return math.atan2(dis, x) if style == 1 else math.radians(angle)

    if p["ropes"]:
        X, RAs, RBs, _ = c01.beam(l, m, m1, m2, xs, Pk, qk)
        RU = [rc / math.sin(theta(p["up_style"], p["up_dis"], p["up_angle"], x)) for rc, x in zip(X, xs)]
        v.update(rope_RC=X[::-1], rope_RA=RAs, rope_RB=RBs,
                 thetaU=[math.degrees(theta(p["up_style"], p["up_dis"], p["up_angle"], x)) for x in xs][::-1],
                 RU=max(RU))
        v["K"] = K = max(p["K"], 6)  # GB 51210-2016 §3.2.4-2
        v["rope_d_calc"] = math.sqrt(v["RU"] * K / (0.5 * 0.82))
        v["rope_d"] = max(math.trunc(v["rope_d_calc"]) + 1, 14)  # JGJ 130-2011 commentary 6.10.4
        # The rope's lifting ring: HPB300, two sections, 65 N/mm² under standard load (GB 50010-2010 §9.7.6).
        v["ring_calc"] = math.sqrt(v["RU"] * 1e3 * 4 / (math.pi * 65 * 2))
        v["ring_D"] = math.trunc(v["ring_calc"]) + 1  # the whole millimetre above, as the book prints it
        v["ring_d"] = max(v["ring_D"], 20)  # JGJ 130-2011 §6.10.4
    if p["struts"]:
        X, RAd, RBd, _ = c01.beam(l, m, m1, m2, xs, P, q)
        RD = [rc / math.sin(theta(p["down_style"], p["down_dis"], p["down_angle"], x)) for rc, x in zip(X, xs)]
        v.update(strut_RC=X[::-1], strut_RA=RAd, strut_RB=RBd,
                 thetaD=[math.degrees(theta(p["down_style"], p["down_dis"], p["down_angle"], x)) for x in xs][::-1],
                 RD=max(RD))
        a = ANGLES[p["angle"]]
        A, i, b, t = float(a["a"]), float(a["i_y0"]), float(a["b"]), float(a["d"])
        fs, fys = steel(t)
        length = math.hypot(p["down_dis"], outer_x) if p["down_style"] == 1 else \
            outer_x / math.cos(math.radians(p["down_angle"]))
        lam = g22.half_even(100 * length / i)
        phi = phi_d05(lam, fys)
        eta = min(0.6 + 0.0015 * max(lam, 20), 1.0)  # (7.6.1-2), equal angle on one leg
        v.update(strut_l=length, strut_lambda=lam, strut_lambda_ok=lam <= 150, strut_phi=phi, strut_eta=eta,
                 strut_f=fs)
        v["strut_sigma"] = g0 * v["RD"] * 1e3 / (eta * phi * A * 1e2)
        v["weld"] = g0 * v["RD"] * 1e3 / ((2 * b - t) * t)  # against 185 (Table 4.4.5, grade 3 butt weld)
        if p["ropes"]:
            # What the 2022 rule must not give: the 2001 split RU·cosθU = RD·cosθD of the point reactions.
            u, d = math.radians(v["thetaU"][0]), math.radians(v["thetaD"][0])
            v["split_RU_std"] = v["rope_RC"][0] * math.cos(d) / math.sin(u + d)
            v["split_RU_design"] = X[-1] * math.cos(d) / math.sin(u + d)
            v["split_RD_design"] = X[-1] * math.cos(u) / math.sin(u + d)

    # 十二 / 十三: the anchorage (JGJ 130-2011 §5.6.6, GB 50010-2010 §8.3.1 and App. D.5.1).
    d = p["d"]
    c = CONCRETE[p["concrete"]]
    fc, ft = float(c["fc"]), float(c["ft"])
    fy = float(BARS["HPB300"]["Value"])
    Nm = -RB
    v["Nm"] = Nm
    if Nm > 0:
        v["ring_min"] = math.sqrt(g0 * Nm * 1e3 * 4 / (math.pi * 50 * 2))
        v["ring_required"] = max(math.trunc(v["ring_min"]) + 1, 16)
        v["ring_sigma"] = g0 * Nm * 1e3 / (2 * math.pi * d * d / 4)
    v["lab"] = 0.16 * fy / ft * d
    fcc = 0.85 * fc
    plate = (5 * d) ** 2 - math.pi * d * d / 4
    v["plate_Fl"] = g0 * max(Nm, 0)
    v["plate_capacity"] = 1.0 * 1.0 * fcc * plate / 1e3
    v["wall_Fl"] = g0 * RA
    v["wall_capacity"] = 0.75 * 1.0 * fcc * beam["b"] ** 2 / 1e3

    # 十三 / 十四: the detailing of JGJ 130-2011 §6.10.
    end = m - m1 - p["lb"]
    v["details"] = {
        "6.10.1 H<=20": H <= 20 + TOL,
        "6.10.2 depth>=160": beam["h"] >= 160 - TOL,
        "6.10.2 doubly symmetric": beam["kind"] == 1,
        "6.10.5 anchor>=1.25m (%.3f)" % (1.25 * m): l >= 1.25 * m - TOL,
        "6.10.2 ring>=16": d >= 16 - TOL,
        "6.10.7 end>=0.1 (%.3f)" % end: end >= 0.1 - TOL,
        "6.10.12 >=C20": fc >= float(CONCRETE[1]["fc"]),
    }
    if linked:
        v["details"]["6.10.9 one beam per la"] = False
    return v


SETS = {
    "W1": dict(),
    "W2": dict(H=20, la=1.5, h=1.8, struts=True, angle=40, wind=False),
    # Today's A default set to 2022: the 2001 stored values throughout.
    "W3": dict(tube=0, purpose=1, qk=3.0, net=0.005, main=(0, 11), m=2.5, l=1.5, d=50, K=10, first=1.2,
               struts=True, angle=20),
    "W4": dict(kind="B", la=1.2, lb=1.2, h=1.2, H=20, wind=False, main=(1, 9), link=(0, 11), n=2, m=1.6,
               first=1.55),
    # W4 with a shorter overhang: the rope point moves in to 1.4 m (1.55 m would lie beyond the free end).
    "W5": dict(kind="B", la=1.2, lb=1.05, h=1.8, H=24, wind=True, main=(1, 5), link=(0, 11), n=2, m=1.5,
               first=1.4),
}


def self_check_2001():
    """Today's A default with the 2001 loads (gk 0.1291, rail 0.11, net 0.005, Qk 3.0): the continuous beam that
    the 2022 rope/strut sections keep, R 12.940 / 6.698 / −0.138 kN, Mmax 1.611 kN·m."""
    NG, NQ = c01.loads(0.1291, 15, 1.2, 1.05)
    X, RA, RB, M = c01.beam(1.5, 2.5, 0.3, 1.35, [1.2], 1.2 * NG + 1.4 * NQ, c01.weight(c01.C20a))
    return dict(R1=X[0], R2=RA, R3=RB, Mmax=M)


def text(x, n=3):
    """The book's rounding: the value's 15 significant digits, then half away from zero to n decimals."""
    return str(decimal.Decimal(format(x, ".15g")).quantize(decimal.Decimal(1).scaleb(-n), decimal.ROUND_HALF_UP))


def show(x, n=3):
    if isinstance(x, float):
        return text(x, n)
    if isinstance(x, list):
        return "[" + ", ".join(show(y) for y in x) + "]"
    if isinstance(x, dict):
        return "{" + ", ".join("%s: %s" % (k, "pass" if y else "FAIL") for k, y in x.items()) + "}"
    return str(x)


if __name__ == "__main__":
    print("2001 self-check", ", ".join("%s %s" % (k, show(x)) for k, x in self_check_2001().items()))
    for name, kw in SETS.items():
        v = book(**kw)
        print(name, ", ".join("%s %s" % (k, show(x, 4 if k in ("gk", "strut_phi") else 3)) for k, x in v.items()))
