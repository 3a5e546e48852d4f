#!/usr/bin/env python3
"""The beam high support's book worked out by hand, independently of the program, for the book tests.

Continuous beams (the beam-bottom strip over its members, the transverse tube on its supports) are solved by the force
method: the simple beam between the end supports is the primary structure, the inner supports the redundants, and
the displacements are the integrals of M·m (Simpson's rule, exact between loads). Everything else follows the
design-code formulas as the book prints them; the tables' values are read from data/refdata."""
import csv
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "../../../data/refdata")


def rows(name):
    with open(os.path.join(DATA, name)) as f:
        return list(csv.DictReader(f))


PHI = {int(r["x"]): float(r["Value"]) for r in rows("valueOfFyAboutFittings.csv")}
K2 = {(float(r["h"]), float(r["Hv"])): float(r["Value"]) for r in rows("k2.csv")}


def bracket(values, x):
    values = sorted(set(values))
    x = min(max(x, values[0]), values[-1])
    for a, b in zip(values, values[1:]):
        if a <= x <= b:
            return a, b, x
    return values[-1], values[-1], x


def k2(h1, hv):
    """k2 by bilinear interpolation, h1 held to 1.35–2.7 and hv to 4–40, 3 decimals."""
    ha, hb, h1 = bracket([h for h, _ in K2], h1)
    va, vb, hv = bracket([v for _, v in K2], hv)
    t = 0 if hb == ha else (h1 - ha) / (hb - ha)
    u = 0 if vb == va else (hv - va) / (vb - va)
    v = (K2[(ha, va)] * (1 - t) * (1 - u) + K2[(hb, va)] * t * (1 - u) + K2[(ha, vb)] * (1 - t) * u
         + K2[(hb, vb)] * t * u)
    return round(v, 3)


def integrate(f, breaks):
    s = 0.0
    for a, b in zip(breaks, breaks[1:]):
        if b > a:
            s += (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b))
    return s


def simple(total, forces, q=0.0):
    RB = (sum(F * x for x, F in forces) + q * total * total / 2) / total
    RA = sum(F for _, F in forces) + q * total - RB

    def M(x):
        return RA * x - q * x * x / 2 - sum(F * (x - xf) for xf, F in forces if xf < x)

    return M, RA, RB


def continuous(total, inner, forces, q=0.0, EI=None):
    """Reactions [end, inner…, end], largest |M| and, with EI (N·mm²), the largest deflection (mm)."""
    breaks = sorted({0, total, *inner, *[x for x, _ in forces]})
    M0, _, _ = simple(total, forces, q)
    units = [simple(total, [(s, -1.0)])[0] for s in inner]
    n = len(inner)
    F = [[integrate(lambda x: units[i](x) * units[j](x), breaks) for j in range(n)] for i in range(n)]
    d = [-integrate(lambda x: units[i](x) * M0(x), breaks) for i in range(n)]
    for i in range(n):
        for k in range(i + 1, n):
            r = F[k][i] / F[i][i]
            for j in range(i, n):
                F[k][j] -= r * F[i][j]
            d[k] -= r * d[i]
    X = [0.0] * n
    for i in reversed(range(n)):
        X[i] = (d[i] - sum(F[i][j] * X[j] for j in range(i + 1, n))) / F[i][i]
    allf = forces + [(s, -X[i]) for i, s in enumerate(inner)]
    M, RA, RB = simple(total, allf, q)
    fine = sorted(set([total * k / 4000 for k in range(4001)] + breaks))
    Mmax = max(abs(M(x)) for x in fine)
    V = None
    if EI:
        def defl(at):
            unit = simple(total, [(at, 1.0)])[0]
            return integrate(lambda x: M(x) * unit(x), sorted(set(breaks + [at]))) * 1e12 / EI
        V = max(abs(defl(total * k / 600)) for k in range(1, 600))
    return [RA] + X + [RB], Mmax, V


def report(name, **v):
    print(name)
    for k, x in v.items():
        print(f"  {k} = {x:.6f}" if isinstance(x, float) else f"  {k} = {x}")


TUBE = dict(A=4.89, I=12.19, W=5.08, i=1.58, E=2.06e5)


def stability(name, N, k1, mu, h, a, H):
    out = {}
    forms = [(1, k1 * mu * h), (2, h + 2 * a)]
    if H > 4:
        forms.append((3, k1 * k2(h + 2 * a, H) * (h + 2 * a)))
    for n, l0 in forms:
        lam = round(1000 * l0 / 15.8)
        if lam >= 210:
            out[n] = (round(l0, 6), lam, "slender")
            continue
        out[n] = (round(l0, 6), lam, PHI[lam], 1000 * N / (PHI[lam] * 489))
    report(name, N=N, **{f"f{k}": v for k, v in out.items()})


def across(name, layout, n, B=1.0, D=1.0, lb=1.2, la=1.2, gamma=25, g=0.35, c=1, k=2, bw=50, hw=80, dw=None,
           E=9500, H=20, h=1.2, a=0.3, gk=0.1489, k1=1.185, mu=1.73):
    """Layouts 0–3 and 6–10: the strip over B on n + 2 members, each member along lb, the tube over la."""
    q1, q2, P1 = gamma * D * lb, g * lb * (2 * D + B) / B, (c + k) * B * lb
    q, P = 1.2 * q1 + 1.2 * q2, 1.4 * P1
    inner = [B * j / (n + 1) for j in range(1, n + 1)]
    R, _, _ = continuous(B, inner, [(B / 2 + 0.01, P)], q)
    N = [R[-1]] + R[1:]  # both edge members take the last edge's reaction
    Nmax = max(N)
    if dw:
        W, I = math.pi * (dw / 10) ** 3 / 32, math.pi * (dw / 10) ** 4 / 64
        T_area = None
    else:
        W, I = (bw / 10) * (hw / 10) ** 2 / 6, (bw / 10) * (hw / 10) ** 3 / 12
    qm = Nmax / lb
    M = 0.1 * qm * lb * lb
    Q = 0.6 * qm * lb
    T = 4 * 1000 * Q / (3 * math.pi * dw * dw / 4) if dw else 3 * 1000 * Q / (2 * bw * hw)
    V = 0.677 * (qm / 1.2) * (1000 * lb) ** 4 / (100 * E * I * 1e4)
    report(f"{name} members", q=q, P=P, N=N, Nmax=Nmax, W=W, I=I, sigma=M * 1e6 / (1000 * W), T=T, V=V)
    if layout == 6:
        R_pass = Nmax
        Naxial = 1.2 * gk * H + Nmax
    else:
        c0 = (la - B) / 2
        s = B / (n + 1)
        off = min(0.03, s / 2)
        loads = [(c0, N[0])] + [(c0 + j * s + off, N[j]) for j in range(1, n + 1)] + [(la - c0, N[-1])]
        # a load on an end support goes straight into it (B = la)
        loads = [(min(max(x, 1e-4), la - 1e-4), F) for x, F in loads]
        tubeR, tubeM, tubeV = continuous(la, [c0 + j * s for j in range(1, n + 1)], loads,
                                         EI=TUBE["E"] * TUBE["I"] * 1e4)
        RA = tubeR[0]
        R_pass = RA if layout == 0 else max(tubeR)
        report(f"{name} tube", R=tubeR, RA=RA, Rpass=R_pass, Mmax=tubeM, Vmax=tubeV,
               sigma=tubeM * 1e6 / (1000 * TUBE["W"]))
        Naxial = 1.2 * gk * H + R_pass + (0.72 if layout in (0, 4, 5, 7) else 0)
    stability(f"{name} stability", Naxial, k1, mu, h, a, H)


if __name__ == "__main__":
    # Layout 0, the defaults: B = D = 1 m, lb = la = h = 1.2 m, a 0.3 m, H 20 m, battens 50×80 (E 9500, f 13,
    # T 1.3); gk (double row, h 1.2, la 1.2) 0.1489, k1 (h 1.2) 1.185, μ (lb 1.2) 1.73.
    across("layout 0", 0, 0)
    # Layout 2: two load-bearing standing tubes, B 0.6 m, la 1.5 m, battens 80×100, H 4 m (no formula (3)).
    across("layout 2", 2, 2, B=0.6, la=1.5, bw=80, hw=100, H=4, gk=0.1611)  # gk by la 1.5
    # Layout 10: five added round-timber members' tubes (np 5), Ø100, B 0.8 m, la 1.2 m.
    across("layout 10", 10, 5, B=0.8, dw=100)
    # Layout 6: np 4 standing tubes on top supports (n = 2), B 0.6 m.
    across("layout 6", 6, 2, B=0.6)

    # Layout 4: battens across the beam spanning la, every s along it; the tube along the beam spans lb under
    # nb = max(2, round(1000·lb/s)) batten loads. Defaults (s 300 mm), then battens at 700 mm on lb 1.0 m.
    for s, lb in ((0.3, 1.2), (0.7, 1.0)):
        B, D, la, gamma, g, c, k, bw, hw, E = 1.0, 1.0, 1.2, 25, 0.35, 1, 2, 50, 80, 9500
        q1, q2, P1 = gamma * B * D * s, g * s * (2 * D + B), (c + k) * B * s
        Pt, Pk = 1.2 * (q1 + q2) + 1.4 * P1, q1 + q2 + P1
        W, I = bw * hw * hw / 6, bw * hw ** 3 / 12
        M = Pt * la / 4
        nb = max(2, round(1000 * lb / (1000 * s)))
        R = Pt + (nb - 1) * Pt
        tubeM = (nb * nb - 1) * Pt * lb / (8 * nb) if nb % 2 else nb * Pt * lb / 8
        report(f"layout 4 s {s} lb {lb}", Pt=Pt, Pk=Pk, sigma=1e6 * M / W, T=3 * 1000 * (Pt / 2) / (2 * bw * hw),
               V=1000 * Pk * (1000 * la) ** 3 / (48 * E * I), nb=nb, RA=Pt + (nb - 1) / 2 * Pt, R=R, Mmax=tubeM,
               sigma_tube=1000 * tubeM / 5.08)
    # Layout 5: the transverse tube over la under q = (1.2(q1 + q2) + 1.4P1)/B over B, its load taken over lb.
    B, D, la, lb = 1.0, 1.0, 1.2, 1.2
    q1, q2, P1 = 25 * B * D * lb, 0.35 * lb * (2 * D + B), 3 * B * lb
    q = (1.2 * (q1 + q2) + 1.4 * P1) / B
    Mmax = 0.125 * q * B * la * (2 - B / la)
    report("layout 5", q=q, Mmax=Mmax, sigma=1000 * Mmax / 5.08, RA=0.5 * q * B)

    # A set that passes everything, with la ≠ lb: layout 3 with np 4 added tubes, B 0.4, D 0.8, la 1.0, lb 0.6,
    # battens 80×100, h 1.5, H 4 m, a 0.1 m, double fasteners (12.8 kN); gk (h 1.5, la 1.0 held to 1.2) 0.1291,
    # k1 (h 1.5) 1.167, μ (lb 0.6 held to 1.05) 1.70.
    across("passing", 3, 4, B=0.4, D=0.8, lb=0.6, la=1.0, bw=80, hw=100, H=4, h=1.5, a=0.1, gk=0.1291, k1=1.167,
           mu=1.70)
