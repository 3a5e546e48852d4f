/*
 * Turns the words after "beam" into one of the five beam descriptions, has a FrameSolver solve it,
 * and prints the shear, moment and deflection curves, the reactions and three maxima. Args reads
 * the words strictly in sequence after the operation name, so each operation must read its fields
 * in the order the usage text lists them. Malformed input is thrown as UsageError and caught in
 * runBeam. runBeam maps that and the solver's status to the exit codes 0, 1 and 2.
 */
#include "BeamCommand.h"

#include "analysis/FrameSolver.h"
#include "core/NumberText.h"

#include <QTextStream>
#include <optional>

namespace {

// Exit status: 0 solved and printed, 1 the solver refused the layout or found it unstable, 2 the
// arguments were malformed.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Each line lists the words in the order solve reads them; a change to one must follow the other.
const char* const kBeamUsage = "用法: yunshan-cli beam 类型 参数...\n"
                               "  multi-support n Lm(mm) L(mm) 荷载1,…,荷载n+2 A I\n"
                               "  continuous n L(mm) q P A I [E]\n"
                               "  three-span 跨度 荷载间距(mm) A I P\n"
                               "  cantilever n x0 Lt s dh g f0 A I P q\n"
                               "  platform m 端部(1铰支) Lt s x1 f e A I P q\n"
                               "  长度单位m(另注明者除外)，A单位cm2，I单位cm4，荷载向下为正(kN, kN/m)\n";

// Thrown by Args and solve for malformed arguments; runBeam prints the text followed by the usage.
struct UsageError
{
    QString text;
};

class Args
{
public:
    // words[0] is the operation, so the count excludes it. For example, continuous (expected 6,
    // optional 1) accepts 6 or 7 words after its name. The message names only the expected count.
    Args(const QStringList& words, int expected, int optional = 0)
        : m_words(words)
    {
        const int given = static_cast<int>(words.size()) - 1;
        if (given < expected || given > expected + optional) {
            throw UsageError{QStringLiteral("%1需要%2个参数").arg(words[0]).arg(expected)};
        }
    }

    double real()
    {
        const QString& w = next();
        const std::optional<double> v = textToReal(w);
        if (!v) {
            throw UsageError{QStringLiteral("%1不是数值").arg(w)};
        }
        return *v;
    }

    int integer()
    {
        const QString& w = next();
        bool ok = false;
        // The word is trimmed first, so surrounding spaces are accepted.
        const int v = w.trimmed().toInt(&ok);
        if (!ok) {
            throw UsageError{QStringLiteral("%1不是整数").arg(w)};
        }
        return v;
    }

    // A comma-separated list of reals.
    std::vector<double> reals()
    {
        // Every comma-separated part must parse; one bad part rejects the whole word, which the
        // message quotes in full.
        const QString& w = next();
        std::vector<double> v;
        for (const QString& part : w.split(QLatin1Char(','))) {
            const std::optional<double> x = textToReal(part);
            if (!x) {
                throw UsageError{QStringLiteral("%1不是以逗号分隔的数值").arg(w)};
            }
            v.push_back(*x);
        }
        return v;
    }

private:
    // Pre-increments, so the first read returns words[1]. The constructor's count check keeps
    // reads inside the list as long as an operation reads no more words than it declared.
    const QString& next() { return m_words[++m_at]; }

    // Held by reference: an Args must not outlive the list it was built from.
    const QStringList& m_words;
    int m_at = 0;
};

// Runs the operation named by words[0]. The braced initialisers below are evaluated in order, so each reads its
// arguments in the order given.
SolveStatus solve(FrameSolver& t, const QStringList& words)
{
    const QString& op = words[0];
    if (op == QLatin1String("multi-support")) {
        Args a(words, 6);
        MultiSupportBeam b;
        b.n = a.integer();
        b.Lm = a.real();
        b.L = a.real();
        const std::vector<double> loads = a.reals();
        // n is checked first so that a negative n never sets the expected count; n = 2 needs four
        // loads, such as "5,6,7,8".
        if (b.n < 0 || static_cast<int>(loads.size()) != b.n + 2) {
            throw UsageError{QStringLiteral("multi-support需要n + 2个荷载")};
        }
        // buildMultiSupportBeam reads loads from index 1, so a zero is put in front: "5,6,7,8"
        // becomes {0, 5, 6, 7, 8}.
        b.loads = {0.0};
        b.loads.insert(b.loads.end(), loads.begin(), loads.end());
        b.A = a.real();
        b.I = a.real();
        return t.solveMultiSupportBeam(b);
    }
    if (op == QLatin1String("continuous")) {
        Args a(words, 6, 1); // the seventh, E, is accepted and not used: the solver's steel modulus applies
        return t.solveContinuousBeam(
            {.n = a.integer(), .L = a.real(), .q = a.real(), .P = a.real(), .A = a.real(), .I = a.real()});
    }
    if (op == QLatin1String("three-span")) {
        Args a(words, 5);
        return t.solveThreeSpanBeam(
            {.span = a.real(), .spacing = a.real(), .A = a.real(), .I = a.real(), .P = a.real()});
    }
    if (op == QLatin1String("cantilever")) {
        Args a(words, 11);
        return t.solveCantileverBeam({.n = a.integer(),
                                      .x0 = a.real(),
                                      .Lt = a.real(),
                                      .s = a.real(),
                                      .dh = a.real(),
                                      .g = a.real(),
                                      .f0 = a.real(),
                                      .A = a.real(),
                                      .I = a.real(),
                                      .P = a.real(),
                                      .q = a.real()});
    }
    if (op == QLatin1String("platform")) {
        Args a(words, 11);
        return t.solvePlatformBeam({.m = a.integer(),
                                    .end = a.integer(),
                                    .Lt = a.real(),
                                    .s = a.real(),
                                    .x1 = a.real(),
                                    .f = a.real(),
                                    .e = a.real(),
                                    .A = a.real(),
                                    .I = a.real(),
                                    .P = a.real(),
                                    .q = a.real()});
    }
    throw UsageError{QStringLiteral("未知的梁类型%1").arg(op)};
}

// Writes a title line, then one tab-separated x and value line per point.
void printCurve(QTextStream& out, const char* title, const ResultCurve& curve)
{
    out << title << '\n';
    for (const ResultPoint& p : curve) {
        out << realToText(p.x) << '\t' << realToText(p.value) << '\n';
    }
}

} // namespace

int runBeam(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty()) {
        err << QString::fromUtf8(kBeamUsage);
        // No operation at all prints only the beam usage and exits with status 2.
        return kUsage;
    }
    FrameSolver t;
    SolveStatus status;
    try {
        status = solve(t, args);
    } catch (const UsageError& e) {
        err << e.text << '\n' << QString::fromUtf8(kBeamUsage);
        return kUsage;
    }
    // Only a solved layout falls through to the printing below; the other two statuses return 1
    // with their own message.
    switch (status) {
    case SolveStatus::Solved:
        break;
    case SolveStatus::InvalidLayout:
        err << QStringLiteral("参数不能构成梁的计算模型(长度、间距须为正，支座和荷载须在梁上)") << '\n';
        return kFailed;
    case SolveStatus::Unstable:
        err << QStringLiteral("梁的支座不足以使其稳定(几何可变)，无法计算") << '\n';
        return kFailed;
    }
    // The results are read from the solver after solving, in a fixed order: the three curves, the
    // reactions one per line, then the maxima as KEY=value lines.
    printCurve(out, "# shear", t.shearingForce());
    printCurve(out, "# moment", t.bendingMoment());
    printCurve(out, "# deflection", t.deflection());
    out << "# reaction\n";
    for (double R : t.reaction()) {
        out << realToText(R) << '\n';
    }
    out << "MaxMoment=" << realToText(t.maxMoment()) << '\n';
    out << "MaxDeflection=" << realToText(t.maxDeflection()) << '\n';
    out << "MaxReaction=" << realToText(t.maxReaction()) << '\n';
    return kOk;
}
