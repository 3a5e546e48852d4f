#!/usr/bin/env python3
"""The cantilevered unloading platform by hand (GB 50017-2003 4.1.1, 4.2.2 and appendix B; the rope after the
cantilever scaffold's book), with the channels of data/refdata.

Independent of the program: the main beam by statics (pinned at the wall) or by the force method (fixed at the
wall, the rope point's reaction as the redundant), its moment and deflection by integrating M/EI along the beam.
Run it to print the values tests/calc/TestPlatformBooks.cpp compares with.
"""
import csv
import math
import os

REF = os.path.join(os.path.dirname(__file__), "..", "..", "..", "data", "refdata")
with open(os.path.join(REF, "SlotSteelParaOfHoriGirder.csv"), encoding="utf-8") as f:
    CHANNELS = {r["TypeCaption"].replace(" ", ""): r for r in csv.DictReader(f)}
E = 2.06e5  # N/mm²
F = 205.0


def channel(caption, across):
    r = CHANNELS[caption.replace(" ", "")]
    v = {k: float(r[k]) for k in ("A", "b", "h", "t", "g")}
    v["I"], v["W"] = (float(r["Ix"]), float(r["Wx"])) if across else (float(r["iy"]), float(r["Wy"]))
    return v


def phi_b(t, b, h, l):
    raw = 570 * t * b * 235 / (1000 * l * h * 235)
    return raw, min(1.07 - 0.282 / raw, 1.0) if raw > 0.6 else raw


def platform(**kw):
    p = dict(board=0.3, rail=0.15, live=2.0, pile=10.0, Li=1.0, Lio=0.5, Lw=5.0, fixed=False, Lraise=2.5,
             width=3.0, main=("5号槽钢", True), sec=("5号槽钢", False), f=1.0, e=0.0, K=10.0)
    p.update(kw)
    v = {}
    s = channel(*p["sec"])
    L = p["width"]
    Q1 = p["board"] * p["f"]
    Q2 = p["pile"] / p["Lraise"] / L * p["f"]
    Q3 = s["g"] * 9.8e-3
    v["Q1"], v["Q2"], v["Q3"] = Q1, Q2, Q3
    q = v["SecQ"] = 1.2 * (Q1 + Q2 + Q3)
    P = v["SecP"] = 1.4 * p["live"] * p["f"] * L
    M = v["M"] = q * L ** 2 / 8 + P * L / 4
    v["sigma"] = 1000 * M / (1.05 * s["W"])
    v["phiB0"], v["phiB"] = phi_b(s["t"], s["b"], s["h"], L)
    v["sigmaB"] = 1000 * M / (v["phiB"] * s["W"])

    m = channel(*p["main"])
    qm = v["mq"] = 1.2 * (p["rail"] + m["g"] * 9.8e-3)
    Pm = v["mP"] = (q * L + P) / 2
    Lt = p["Lraise"]
    # Secondary beams every f back from the free end; a remainder longer than e at the wall gets one there.
    n_whole = math.floor(round(Lt / p["f"] * 1000) / 1000)
    rest = Lt - n_whole * p["f"]
    loads = [Lt - k * p["f"] for k in range(n_whole + 1)]
    if rest > p["e"] + 1e-9:
        loads.append(0.0)
    loads = [max(x, 0.0) for x in loads]  # x from the wall
    a = p["Li"] + p["Lio"]
    EI = E * m["I"] * 1e-5  # kN·m²

    def moment(x, R):  # sagging positive, from the free end's side
        mm = -qm * (Lt - x) ** 2 / 2
        mm -= sum(Pm * (b - x) for b in loads if b > x)
        if a > x:
            mm += R * (a - x)
        return mm

    if not p["fixed"]:
        R = (Pm * sum(loads) + qm * Lt ** 2 / 2) / a
    else:
        # Force method on the cantilever fixed at the wall: the rope point's deflection under the loads and under
        # a unit upward force.
        def at_a(b):
            return a ** 2 * (3 * b - a) / 6 if b >= a else b ** 2 * (3 * a - b) / 6
        load_defl = sum(Pm * at_a(b) for b in loads) + qm * a ** 2 * (6 * Lt ** 2 - 4 * Lt * a + a ** 2) / 24
        R = load_defl / (a ** 3 / 3)
    total = Pm * len(loads) + qm * Lt
    v["R1"], v["R2"] = R, total - R
    n = 50000
    xs = [Lt * i / n for i in range(n + 1)]
    ms = [moment(x, R) for x in xs]
    v["Mmax"] = max(abs(x) for x in ms)
    # Deflection: integrate M/EI twice from the wall; pinned: v(0) = 0, v(a) = 0; fixed: v(0) = v'(0) = 0.
    h = Lt / n
    slope = [0.0]
    for i in range(n):
        slope.append(slope[-1] + (ms[i] + ms[i + 1]) / 2 * h / EI)
    defl = [0.0]
    for i in range(n):
        defl.append(defl[-1] + (slope[i] + slope[i + 1]) / 2 * h)
    if not p["fixed"]:
        ia = round(a / h)
        c = -defl[ia] / a
        defl = [d + c * x for d, x in zip(defl, xs)]
    v["V"] = max(abs(d) for d in defl) * 1000
    v["Rmax"] = max(abs(v["R1"]), abs(v["R2"]))
    N = v["Naxial"] = (a * 1000 * v["Rmax"]) / p["Lw"]
    v["mSigma"] = 1e6 * v["Mmax"] / (1.05 * 1000 * m["W"]) + N / (100 * m["A"])
    v["mPhiB0"], v["mPhiB"] = phi_b(m["t"], m["b"], m["h"], Lt)
    v["mSigmaB"] = 1e6 * v["Mmax"] / (v["mPhiB"] * 1000 * m["W"])
    v["RU"] = R / math.sin(math.atan2(p["Lw"], a))
    v["d"] = math.sqrt(v["RU"] * p["K"] / (0.5 * 0.82))
    v["ringD"] = math.sqrt(4 * 1000 * v["RU"] / (math.pi * 50 * 2))
    return v


CASES = {
    "default": {},
    "passing, fixed": dict(main=("16a号槽钢", True), sec=("10号槽钢", True), width=2.0, Lraise=3.0, f=0.8,
                           Li=1.2, Lio=1.3, Lw=3.5, fixed=True, pile=8, e=0.5),
    "passing, pinned, no beam at the wall": dict(main=("16a号槽钢", True), sec=("10号槽钢", True), width=2.0,
                                                 Lraise=3.0, f=0.8, Li=1.2, Lio=1.3, Lw=3.5, pile=8, e=0.7),
    "overloaded": dict(main=("12.6号槽钢", True), sec=("8号槽钢", True), width=2.5, Lraise=4.0, f=1.0, Li=1.5,
                       Lio=1.0, Lw=3.0, pile=30, live=3.0, fixed=True),
    "narrow": dict(main=("14a号槽钢", True), sec=("18a号槽钢", True), width=0.5, Lraise=2.0, f=0.5, Li=0.8,
                   Lio=0.7, pile=2),
}

if __name__ == "__main__":
    for name, kw in CASES.items():
        print(name)
        for key, value in platform(**kw).items():
            print(f"    {key:8s} {value:.6f}")
