#!/usr/bin/env python3
"""The cantilever scaffold's beam worked out by hand, independently of the program, for the book tests.

The beam with ropes or struts is solved by the force method: the overhanging beam on the anchor B and the wall
support A is the primary structure, the rope or strut points are the redundants, and the displacements are the
integrals of M·m (EI cancels; Simpson's rule is exact on each piece between loads, where M·m is at most cubic).
Everything else follows the design-code formulas as the book prints them. Run it to print the values the tests
compare with; the tables' values it needs (gk, sections, φ, concrete) are copied from data/refdata by hand."""
import math


def overhanging_moment(l, forces, q, total):
    """Moment (sagging positive) along a beam pinned at x=0 (B) and supported at x=l (A), overhanging to total,
    under point forces [(x, F downward)] and q over its whole length. Returns M(x) and the reactions."""
    # Moments about B: RA·l = Σ F·x + q·total²/2
    RA = (sum(F * x for x, F in forces) + q * total * total / 2) / l
    RB = sum(F for _, F in forces) + q * total - RA

    def M(x):
        m = RB * x - q * x * x / 2
        for xf, F in forces:
            if xf < x:
                m -= F * (x - xf)
        if x > l:
            m += RA * (x - l)
        return m

    return M, RA, RB


def integrate(f, breaks):
    s = 0.0
    for a, b in zip(breaks, breaks[1:]):
        if b > a:
            s += (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b))
    return s


def beam(l, m, m1, m2, points, N, q):
    """points: distances from A of the rope/strut points. Returns point reactions (upward), RA, RB, max |M|."""
    total = l + m
    loads = [(l + m1, N), (l + m2, N)]
    breaks = sorted({0, l, total, l + m1, l + m2, *[l + p for p in points]})
    M0, _, _ = overhanging_moment(l, loads, q, total)
    units = [overhanging_moment(l, [(l + p, -1.0)], 0, total)[0] for p in points]
    n = len(points)
    F = [[integrate(lambda x: units[i](x) * units[j](x), breaks) for j in range(n)] for i in range(n)]
    d = [-integrate(lambda x: units[i](x) * M0(x), breaks) for i in range(n)]
    # Gaussian elimination
    for i in range(n):
        for k in range(i + 1, n):
            r = F[k][i] / F[i][i]
            for j in range(i, n):
                F[k][j] -= r * F[i][j]
            d[k] -= r * d[i]
    X = [0.0] * n
    for i in reversed(range(n)):
        X[i] = (d[i] - sum(F[i][j] * X[j] for j in range(i + 1, n))) / F[i][i]
    forces = loads + [(l + p, -X[i]) for i, p in enumerate(points)]
    M, RA, RB = overhanging_moment(l, forces, q, total)
    fine = [total * k / 20000 for k in range(20001)] + breaks
    Mmax = max(abs(M(x)) for x in fine)
    return X, RA, RB, Mmax


def phi_table():
    import csv, os
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "../../../data/refdata/valueOfFyAboutFittings.csv")) as f:
        return {int(r["x"]): float(r["Value"]) for r in csv.DictReader(f)}


PHI = phi_table()


def report(name, **v):
    print(name)
    for k, x in v.items():
        print(f"  {k} = {x:.6f}" if isinstance(x, float) else f"  {k} = {x}")


def free_end_deflection(l, m, m1, m2, N, q, E, I):
    """The single span's free end C (mm) by virtual work: N (kN) at m1, m2 from A, q (kN/m) on the whole beam."""
    total = l + m
    M, _, _ = overhanging_moment(l, [(l + m1, N), (l + m2, N)], q, total)
    unit, _, _ = overhanging_moment(l, [(total, 1.0)], 0, total)
    breaks = sorted({0, l, l + m1, l + m2, total})
    # kN·m³ / (N/mm² · cm⁴) → mm: 1e3 N·1e9 mm³ / (E·1e4 mm⁴)
    return integrate(lambda x: M(x) * unit(x), breaks) * 1e12 / (E * I * 1e4)


def loads(gk, H, La, Lb, layers=4, board=0.3, rail=0.11, net=0.005, Qk=3.0, storeys=2):
    NG = gk * H + board * layers * La * (Lb + 0.3) / 2 + rail * layers * La / 2 + net * La * H
    NQ = Qk * La * Lb * storeys / 2
    return NG, NQ


def braced(name, l, m, m1, m2, points, P, q, sec, tu=None, td=None):
    """Ropes (angles tu) and/or struts (angles td) at the points, degrees per point from the free end."""
    A, I, W, t, b, h = sec
    X, RA, RB, Mmax = beam(l, m, m1, m2, points, P, q)
    # X is in the order of `points` (from the wall); the book numbers from the free end.
    RC = list(reversed(X))
    RU, RD, axial = [], [], 0.0
    for j, rc in enumerate(RC):
        u = math.radians(tu[j]) if tu else 0
        d = math.radians(td[j]) if td else 0
        if tu and td:
            RU.append(rc * math.cos(d) / math.sin(u + d))
            RD.append(rc * math.cos(u) / math.sin(u + d))
        elif tu:
            RU.append(rc / math.sin(u))
        else:
            RD.append(rc / math.sin(d))
        axial += RU[-1] * math.cos(u) if tu else RD[-1] * math.cos(d)
    sigma = 1e3 * abs(axial) / (1e2 * A) + 1e6 * Mmax / (1.05 * 1e3 * W)
    report(name, RC=RC, RA=RA, RB=RB, Mmax=Mmax, RU=RU, RD=RD, axial=axial, sigma=sigma)
    return RC, RA, RB, Mmax, RU, RD


def stability(name, M, sec, l1, f=215):
    A, I, W, t, b, h = sec
    phib0 = 570 * t * b * 235 / (1e3 * l1 * h * 235)
    phib = min(1.07 - 0.282 / phib0, 1.0) if phib0 > 0.6 else phib0
    report(name, phib0=phib0, phib=phib, sigma=1e6 * M / (1e3 * phib * W), f=f)


def rope(name, RU, K=10):
    d = math.sqrt(RU * K / (0.5 * 0.82))
    D = math.sqrt(1e3 * RU * 4 / (math.pi * 125))
    report(name, d=d, d_book=math.trunc(d) + 1, D=D, D_book=math.trunc(D) + 1)


def strut(name, RD, length, i, A, lw, t):
    lam = round(100 * length / i)
    phi = PHI[lam]
    report(name, l=length, lam=lam, phi=phi, sigma=10 * RD / (phi * A), weld=1e3 * RD / (lw * t))


def anchorage(name, R, d=50, fc=16.7, ft=1.57):
    report(name, R=R, ring=math.sqrt(1e3 * R * 4 / (math.pi * 50 * 2)), depth=1e3 * R / (math.pi * d * ft),
           capacity=((5 * d) ** 2 - math.pi * d * d / 4) * 0.95 * fc / 1e3)


def single(name, l, m, m1, m2, P, q, N, qs, sec):
    A, I, W, t, b, h = sec
    k, k1, k2 = m / l, m1 / l, m2 / l
    RA = (1 + k) ** 2 * q * l / 2 + (2 + k1 + k2) * P
    RB = (1 - k * k) * q * l / 2 - (k1 + k2) * P
    MA = (m1 + m2) * P + q * m * m / 2
    V = free_end_deflection(l, m, m1, m2, N, qs, 2.06e5, I)
    report(name, RA=RA, RB=RB, balance=RA + RB - 2 * P - q * (l + m), MA=MA,
           sigma=1e6 * MA / (1.05 * 1e3 * W), V=V, limit=2000 * m / 400)
    return MA, RB


C20a = (28.837, 1780.0, 178.0, 11.0, 73.0, 200.0)
C126 = (15.692, 391.0, 62.1, 9.0, 53.0, 126.0)
I16 = (26.131, 1130.0, 141.0, 9.9, 88.0, 160.0)


def weight(sec, factor=1.2):
    return factor * sec[0] * 1e-4 * 78.5


if __name__ == "__main__":
    # A: la 1.2, lb 1.05, h 1.5, H 15 m, double row; gk (double row, h 1.5, la 1.2) = 0.1291 kN/m.
    NG, NQ = loads(0.1291, 15, 1.2, 1.05)
    P = 1.2 * NG + 1.4 * NQ
    q = weight(C20a)
    report("A loads", NG=NG, NQ=NQ, P=P, q=q)

    # A default: l 1.5, m 2.5, tubes at 0.3 and 1.35 m, one rope and one strut at 1.2 m; ropes meet 1.2 m above A,
    # struts 1.5 m below it; angle strut 56×3 (a 3.343 cm², i_y0 1.13 cm, weld 2b − d = 109 mm × 3 mm).
    tu, td = math.degrees(math.atan2(1.2, 1.2)), math.degrees(math.atan2(1.5, 1.2))
    RC, RA, RB, M, RU, RD = braced("A default", 1.5, 2.5, 0.3, 1.35, [1.2], P, q, C20a, [tu], [td])
    stability("A default stability", M, C20a, 1.2)
    rope("A default rope", max(RU))
    strut("A default strut", max(RD), math.hypot(1.5, 1.2), 1.13, 3.343, 109, 3)
    anchorage("A default anchorage", abs(RB))

    # A ropes only: two parallel ropes at 60°, points at 1.2 and 2.0 m.
    RC, RA, RB, M, RU, RD = braced("A ropes", 1.5, 2.5, 0.3, 1.35, [1.2, 2.0], P, q, C20a, [60, 60], None)
    stability("A ropes stability", M, C20a, 2.0)
    rope("A ropes rope", max(RU))
    anchorage("A ropes anchorage", abs(RB))

    # A struts only: one parallel 14a channel strut at 45° at 1.4 m: l = 1.4/cos 45°, i_y 1.70 cm, A 18.516 cm²,
    # weld lw 256 mm (h + 2b) × tw 6 mm.
    RC, RA, RB, M, RU, RD = braced("A struts", 1.5, 2.5, 0.3, 1.35, [1.4], P, q, C20a, None, [45])
    stability("A struts stability", M, C20a, 1.4)
    strut("A struts strut", max(RD), 1.4 / math.cos(math.radians(45)), 1.70, 18.516, 256, 6)
    anchorage("A struts anchorage", abs(RB))

    # A neither: the single span, k = 2.5/1.5 > 1.
    MA, RB = single("A single", 1.5, 2.5, 0.3, 1.35, P, q, NG + NQ, weight(C20a, 1), C20a)
    stability("A single stability", MA, C20a, 2 * 2.5)
    anchorage("A single anchorage", abs(RB))

    # B: component defaults la 1.2, lb 1.2, h 1.2, H 20 m; gk (double row, h 1.2, la 1.2) = 0.1489 kN/m.
    NG, NQ = loads(0.1489, 20, 1.2, 1.2)
    P = 1.2 * NG + 1.4 * NQ
    # Link beam 20a over n = 2 spacings: L = 2.4 m.
    ql = weight(C20a)
    L = 2 * 1.2
    RAl = P + P / 2 + ql * L / 2
    Pt = 2 * P + ql * L
    Ml = ql * L * L / 8 + 2 * P * L / 8
    report("B link", NG=NG, NQ=NQ, P=P, ql=ql, RA=RAl, Pt=Pt, M=Ml, sigma=1e6 * Ml / (1e3 * 178))
    tu, td = math.degrees(math.atan2(1.2, 1.2)), math.degrees(math.atan2(1.5, 1.2))
    RC, RA, RB, M, RU, RD = braced("B default", 1.5, 2.5, 0.3, 1.5, [1.2], Pt, weight(C20a), C20a, [tu], [td])
    stability("B default stability", M, C20a, 1.2)
    anchorage("B default anchorage", abs(RB))

    # B over three spacings, I16 main beam, neither ropes nor struts: n = 3, L = 3.6 m.
    L = 3 * 1.2
    Pt = 3 * P + ql * L
    Ml = ql * L * L / 8 + 8 * P * L / 24
    report("B3 link", Pt=Pt, M=Ml, sigma=1e6 * Ml / (1e3 * 178))
    Nstd = 3 * (NG + NQ) + weight(C20a, 1) * L
    MA, RB = single("B3 single", 1.5, 2.5, 0.3, 1.5, Pt, weight(I16), Nstd, weight(I16, 1), I16)
    report("B3 standard", N=Nstd)
    stability("B3 stability", MA, I16, 5.0)

    # Slack: ropes only, parallel at 45°, points at 0.5 and 1.0 m: the inner rope would have to push.
    NG, NQ = loads(0.1291, 15, 1.2, 1.05)
    P = 1.2 * NG + 1.4 * NQ
    braced("A slack", 1.5, 2.5, 0.3, 1.35, [0.5, 1.0], P, weight(C20a), C20a, [45, 45], None)
    # Uplift: one rope exactly at the inner tube (0.3 m), parallel at 45°.
    braced("A uplift", 1.5, 2.5, 0.3, 1.35, [0.3], P, weight(C20a), C20a, [45], None)

    # B ropes only: two parallel ropes at 30° at 1.2 and 1.8 m under the link beam's Pt (n = 2).
    NG, NQ = loads(0.1489, 20, 1.2, 1.2)
    P = 1.2 * NG + 1.4 * NQ
    Pt = 2 * P + weight(C20a) * 2.4
    RC, RA, RB, M, RU, RD = braced("B ropes", 1.5, 2.5, 0.3, 1.5, [1.2, 1.8], Pt, weight(C20a), C20a, [30, 30], None)
    stability("B ropes stability", M, C20a, 1.8)
    rope("B ropes rope", max(RU))
    anchorage("B ropes anchorage", abs(RB))

    # B struts only: a Φ110×8 tube strut meeting the wall 1.5 m below A, at 1.2 m: d = 94 mm,
    # A = π(110² − 94²)/4/100, i = √(110² + 94²)/4/10; weld πD × 8 mm.
    Dt, tt = 110.0, 8.0
    dt = Dt - 2 * tt
    At = math.pi * (Dt * Dt - dt * dt) / 4 / 100
    it = math.sqrt(Dt * Dt + dt * dt) / 4 / 10
    td = math.degrees(math.atan2(1.5, 1.2))
    RC, RA, RB, M, RU, RD = braced("B struts", 1.5, 2.5, 0.3, 1.5, [1.2], Pt, weight(C20a), C20a, None, [td])
    strut("B struts strut", max(RD), math.hypot(1.5, 1.2), it, At, math.pi * Dt, tt)
    anchorage("B struts anchorage", abs(RB))
