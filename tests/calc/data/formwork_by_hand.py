#!/usr/bin/env python3
"""The formwork support's book worked out by hand, independently of the program, for the book tests.

The supporting tube over three equal spans under point loads every s from its start is solved by the force method:
the simple beam over the whole length is the primary structure, the two inner supports the redundants, and the
displacements are the integrals of M·m (Simpson's rule, exact on each piece between loads). Everything else follows
the design-code formulas as the book prints them. The tables' values it needs (tube, gk, μ, φ, mx, fc) are copied
from data/refdata by hand."""
import csv
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "../../../data/refdata")


def table(name, key, value):
    with open(os.path.join(DATA, name)) as f:
        return {float(r[key]): float(r[value]) for r in csv.DictReader(f)}


PHI = {int(k): v for k, v in table("valueOfFyAboutFittings.csv", "x", "Value").items()}
MX = table("FlinchCoefficient.csv", "lx", "mx")


def simple_moment(total, forces):
    """Moment (sagging positive) of a simple beam on [0, total] under point forces [(x, F down)]."""
    RB = sum(F * x for x, F in forces) / total
    RA = sum(F for _, F in forces) - RB

    def M(x):
        return RA * x - sum(F * (x - xf) for xf, F in forces if xf < x)

    return M, RA, RB


def integrate(f, breaks):
    s = 0.0
    for a, b in zip(breaks, breaks[1:]):
        if b > a:
            s += (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b))
    return s


def three_spans(L, spacing, P, I_cm4, E=2.06e5):
    """Reactions, largest |M| (kN·m) and largest deflection (mm) of three spans L (m) under P (kN) every spacing
    (m) from the start; a load on a support goes into it (the solver keeps it 0.1 mm off)."""
    total = 3 * L
    n = int(math.floor(total / spacing + 1e-7))
    xs = [k * spacing for k in range(n + 1)]
    eps = 1e-4
    loads = []
    for x in xs:
        for s in (0, L, 2 * L, 3 * L):
            if abs(x - s) < 1e-9:
                x = s + eps if s < total else s - eps
        loads.append((x, P))
    supports = [L, 2 * L]
    breaks = sorted({0, total, *supports, *[x for x, _ in loads]})
    M0, _, _ = simple_moment(total, loads)
    units = [simple_moment(total, [(s, -1.0)])[0] for s in supports]
    F = [[integrate(lambda x: units[i](x) * units[j](x), breaks) for j in range(2)] for i in range(2)]
    d = [-integrate(lambda x: units[i](x) * M0(x), breaks) for i in range(2)]
    det = F[0][0] * F[1][1] - F[0][1] * F[1][0]
    X = [(d[0] * F[1][1] - d[1] * F[0][1]) / det, (F[0][0] * d[1] - F[1][0] * d[0]) / det]
    forces = loads + [(s, -X[i]) for i, s in enumerate(supports)]
    M, RA, RD = simple_moment(total, forces)
    fine = sorted(set([total * k / 3000 for k in range(3001)] + breaks))
    Mmax = max(abs(M(x)) for x in fine)
    EI = E * I_cm4 * 1e4  # N·mm²

    def deflection(at):
        unit = simple_moment(total, [(at, 1.0)])[0]
        # the redundant structure: virtual unit load on the primary structure suffices (reduction theorem)
        return integrate(lambda x: M(x) * unit(x), sorted(set(breaks + [at]))) * 1e12 / EI

    Vmax = max(abs(deflection(total * k / 600)) for k in range(1, 600))
    return [RA, X[0], X[1], RD], Mmax, Vmax


def report(name, **v):
    print(name)
    for k, x in v.items():
        print(f"  {k} = {x:.6f}" if isinstance(x, float) else f"  {k} = {x}")


def timber(name, b=80, h=100, d=None, s=0.3, L=1.2, gamma=25, t=0.12, g=0.35, c=1, k=1, E=9500):
    if d is None:
        W = (b / 10) * (h / 10) ** 2 / 6
        I = (b / 10) * (h / 10) ** 3 / 12
    else:
        W = math.pi * (d / 10) ** 3 / 32
        I = math.pi * (d / 10) ** 4 / 64
    q1, q2, p1 = gamma * s * t, g * s, (c + k) * L * s
    q, p = 1.2 * (q1 + q2), 1.4 * p1
    M = p * L / 4 + q * L * L / 8
    N = p / 2 + q * L / 2
    Q = q * L / 2 + p / 2
    T = 3 * Q * 1e3 / (2 * b * h) if d is None else 4 * Q * 1e3 / (3 * math.pi * d * d / 4)
    l = 1000 * L
    EI = E * I * 1e4
    V = 5 * (q1 + q2) * l ** 4 / (384 * EI) + 1000 * p1 * l ** 3 / (48 * EI)
    report(name, W=W, I=I, q=q, p=p, M=M, sigma=M * 1e6 / (W * 1e3), Q=Q, T=T, V=V, P=q * L + p)
    return q * L + p


def tubes(name, s, L=1.2, gamma=25, t=0.12, g=0.35, c=1, k=1, W=5.08, I=12.19, E=2.06e5):
    q11, q12, q2k = gamma * s * t, g * s, (c + k) * s
    q1, q2 = 1.2 * (q11 + q12), 1.4 * q2k
    M = L * L * (0.1 * q1 + 0.117 * q2)
    N = (1.1 * q1 + 1.2 * q2) * L
    l = 1000 * L
    V = (0.677 * (q11 + q12) + 0.990 * q2k) * l ** 4 / (100 * E * I * 1e4)
    report(name, q11=q11, q12=q12, q2k=q2k, M=M, N=N, sigma=M * 1e6 / (W * 1e3), V=V)
    return N


def axial(name, gk, H=3.6, La=1.2, Lb=1.2, g=0.35, gamma=25, t=0.12, c=1, k=1):
    NG1, NG2, NG3 = gk * H, g * La * Lb, gamma * t * La * Lb
    NG, NQ = NG1 + NG2 + NG3, (c + k) * La * Lb
    N = 1.2 * NG + 1.4 * NQ
    report(name, NG1=NG1, NG=NG, NQ=NQ, N=N)
    return NG1, N


def stability(name, N, mu, h=1.2, a=0.1, i=1.58, A=4.89, limit=210):
    out = {}
    for n, l0 in ((1, 1.155 * mu * h), (2, h + 2 * a)):
        lam = round(1000 * l0 / (10 * i))
        if lam >= limit:
            out[n] = (l0, lam, None, None)
            continue
        phi = PHI[lam]
        out[n] = (l0, lam, phi, 1000 * N / (phi * 100 * A))
    report(name, f1=out[1], f2=out[2])


def flinch(lx):
    """mx interpolated in lx, held to the table's edges, 4 decimals."""
    keys = sorted(MX)
    lx = min(max(lx, keys[0]), keys[-1])
    for a, b in zip(keys, keys[1:]):
        if a <= lx <= b:
            return round(MX[a] + (lx - a) * (MX[b] - MX[a]) / (b - a), 4)
    return MX[keys[-1]]


def r(x, n):
    """四舍五入 to n decimals (as the book carries the slab values)."""
    from decimal import Decimal, ROUND_HALF_UP
    return float(Decimal(repr(x)).quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP))


def fc_of(grade):
    """fc by grade: C10 4.8 … C80, interpolated; below C10 along C10–C15, never below 0."""
    with open(os.path.join(DATA, "ValueOffcm.csv")) as f:
        rows = sorted((float(x["Type"][1:]), float(x["fc"])) for x in csv.DictReader(f))
    if grade <= rows[0][0]:
        (g0, v0), (g1, v1) = rows[0], rows[1]
        return max(0.0, round(v0 - (g0 - grade) * (v1 - v0) / (g1 - g0), 3))
    for (g0, v0), (g1, v1) in zip(rows, rows[1:]):
        if g0 <= grade <= g1:
            return round(v0 + (grade - g0) * (v1 - v0) / (g1 - g0), 3)
    return rows[-1][1]


def slab(name, NG1, D=5, As=1440, fy=300, xib=0.55, width=4, height=0.12, span=4.5, La=1.2, Lb=1.2, g28=25,
         g=0.35, gamma=25, t=0.12, c=1, k=1):
    b, ho = 1000 * width, 1000 * height - 20
    Lmax, Lmin = max(span, width), min(span, width)
    nx, ny = math.trunc(span / Lb) + 1, math.trunc(width / La) + 1
    mx = flinch(Lmin / Lmax)
    total = 0.0
    for n in range(2, 11):
        days = D * (n - 1)
        q = r(n * 1.2 * (g + gamma * t) + (n - 1) * 1.2 * (NG1 * nx * ny / span / width) + 1.4 * (c + k), 2)
        qL = r(Lmax * q, 2)
        Mmax = r(Lmin * Lmin * mx * qL, 4)
        ratio = min(1.0, math.log(days) / math.log(28))
        ge = r(g28 * ratio, 2)
        fcm = fc_of(ge)
        xi = r(As * fy / (b * ho * fcm), 3)
        xu = min(xi, xib)
        a = r(xu * (1 - 0.5 * xu), 3)
        Mi = a * b * ho * ho * fcm * 1e-6
        total += Mi
        report(f"{name} storey {n}", days=days, q=q, qL=qL, mx=mx, Mmax=Mmax, ge=ge, fcm=fcm, xi=xi, alpha=a, Mi=Mi,
               sum=total)
        if total > Mmax:
            break


if __name__ == "__main__":
    # Default: battens 80×100 at 300 mm, la = lb = h = 1.2, H 3.6, slab 0.12 m; Φ48×3.5 (A 4.89, I 12.19, W 5.08,
    # i 1.58); gk (double row, h 1.2, la 1.2) = 0.1489; μ (double row, layout 1, lb 1.2) from the table.
    P = timber("default timber")
    R, M, V = three_spans(1.2, 0.3, P, 12.19)
    report("default tube", R=R, Qmax=max(R), Mmax=M, Vmax=V, sigma=M * 1e6 / 5080)
    NG1, N = axial("default axial", 0.1489)
    stability("default stability", N, 1.730)
    slab("default slab", NG1)

    # Steel tubes under the slab every 250 mm (their own spacing is their load width), double fasteners.
    N = tubes("tubes members", 0.25)
    R, M, V = three_spans(1.2, 0.25, N, 12.19)
    report("tubes tube", R=R, Qmax=max(R), Mmax=M, Vmax=V, sigma=M * 1e6 / 5080, Rd=16 * 0.8)

    # Round timber Ø80 with f = 11 at 300 mm under la = 1.3 m (σ between 11 and 13); an over-reinforced strip (As 20000 mm²) limited to ξb = 0.550.
    P = timber("round timber", d=80, L=1.3)
    # gk (double row, h 1.2, la 1.3) = 0.1489 + (0.1611 − 0.1489)/3 = 0.1530
    NG1, N = axial("round timber axial", 0.1530, La=1.3)
    slab("over-reinforced slab", NG1, As=20000, La=1.3)

    # Overloaded: la 2.5, lb 2, h 2, H 4, slab 0.3 m, dumping and construction loads 10 kN/m², battens 40×40 at
    # 800 mm, single fasteners, As 200 mm²: every check fails and the slabs are still insufficient at storey 10.
    P = timber("overloaded timber", b=40, h=40, s=0.8, L=2.5, t=0.3, c=10, k=10)
    R, M, V = three_spans(2.0, 0.8, P, 12.19)
    report("overloaded tube", R=R, Qmax=max(R), Mmax=M, Vmax=V, sigma=M * 1e6 / 5080)
    # gk (double row, h 2.0 held, la 2.0 held) = 0.1292
    NG1, N = axial("overloaded axial", 0.1292, H=4, La=2.5, Lb=2, t=0.3, c=10, k=10)
    stability("overloaded stability", N, 1.8, h=2)  # μ held to lb 1.55
    slab("overloaded slab", NG1, As=200, height=0.3, t=0.3, La=2.5, Lb=2, c=10, k=10)

    # The slab high support, defaults: Lb (纵距) = La (横距) = h = 1.2 m, H 20 m, a 0.1 m, battens 50×80 at 300 mm,
    # a 0.2 m slab under 1 + 2 kN/m². gk by the 纵距 (0.1489), μ by the 横距 (1.73); formula (3) above 4 m with
    # k1 by the step (h 1.2: 1.185) and k2 (h + 2a = 1.4, H 20: between 1.092 and 1.072, 1.081).
    P = timber("high timber", b=50, h=80, s=0.3, L=1.2, t=0.2, c=1, k=2)
    R, M, V = three_spans(1.2, 0.3, P, 12.19)
    report("high tube", R=R, Qmax=max(R), Mmax=M, Vmax=V, sigma=M * 1e6 / 5080)
    NG1, N = axial("high axial", 0.1489, H=20, t=0.2, c=1, k=2)
    stability("high stability", N, 1.73)
    l0 = 1.185 * 1.081 * 1.4
    lam = round(1000 * l0 / 15.8)
    report("high formula 3", l0=l0, lam=lam, phi=PHI[lam], sigma=1000 * N / (PHI[lam] * 489))

    # Spacings exchanged: La (横距) 1.5, Lb (纵距) 1.0, h 1.5: gk by the 纵距 (held to 1.2: 0.1291), μ by the 横距
    # (1.75 + 0.05×0.2/0.25 = 1.79).
    NG1, N = axial("exchanged axial", 0.1291, H=20, La=1.0, Lb=1.5, t=0.2, c=1, k=2)
    stability("exchanged stability", N, 1.79, h=1.5)

    # Slab high support with steel tubes every 300 mm under the slab (their own spacing), double fasteners.
    N = tubes("high tubes members", 0.3, L=1.2, t=0.2, c=1, k=2)
    R, M, V = three_spans(1.2, 0.3, N, 12.19)
    report("high tubes tube", Qmax=max(R), Mmax=M, Vmax=V, sigma=M * 1e6 / 5080)
    # Slab high support on round timber Ø100 at 300 mm.
    P = timber("high round timber", d=100, s=0.3, L=1.2, t=0.2, c=1, k=2)
    # Overloaded slab high support: La (横距) 2.0, Lb (纵距) 3.0, h 2.0, H 30 m, a 0.5 m, a 0.5 m slab under
    # 10 + 10 kN/m², battens 50×80 at 800 mm: gk by the 纵距 held to 2.0 (h 2.0): 0.1292; μ by the 横距 held to 1.55
    # (1.80); k1 (h 2.0): 1.163; k2 (h + 2a = 3.0 held to 2.7, H 30).
    P = timber("overloaded high timber", b=50, h=80, s=0.8, L=3.0, t=0.5, c=10, k=10)
    R, M, V = three_spans(2.0, 0.8, P, 12.19)
    report("overloaded high tube", Qmax=max(R), Mmax=M, sigma=M * 1e6 / 5080)
    NG1, N = axial("overloaded high axial", 0.1292, H=30, La=3.0, Lb=2.0, t=0.5, c=10, k=10)
    stability("overloaded high stability", N, 1.8, h=2.0, a=0.5)
