/*
 * Reads reference tables from an SQLite file through Qt SQL and turns them into design values.
 * Impl owns a uniquely named connection and a cache of prepared statements, and each lookup runs
 * through Impl::rows or run, which throw YsError when the file failed to open or a statement
 * fails. Most getters find their table case-insensitively with tableName, place the argument on
 * the table's grid and interpolate. They mostly return kNoRow for a missing table, row or cell,
 * and kOutOfRange for a result checkValue rejects. One shared instance is created on first use by
 * referenceData and closed by a post routine.
 */
#include "ReferenceData.h"

#include "ReferenceTables.h"

#include "core/AppPaths.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "core/YsError.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Gives each instance a distinct connection name within the process.
QAtomicInt g_connectionCounter;

QString dataError(const QSqlError& e)
{
    return QStringLiteral("读取参考数据出错：%1").arg(e.text());
}

// Rounds by formatting with `decimals` fixed decimals and parsing the text back, and keeps x if
// the text does not parse. The two markers pass through unchanged so that callers can still
// compare them exactly.
double roundTo(double x, int decimals)
{
    if (x == ReferenceData::kOutOfRange || x == ReferenceData::kNoRow) {
        return x;
    }
    return textToReal(formatFixedDecimals(x, decimals)).value_or(x);
}

QString openFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("无法打开参考数据库“%1”：%2").arg(path, reason);
}

// A grade number from the characters 2 and 3 of a grade text ("C30" → 30).
std::optional<double> gradeNumber(const QString& type)
{
    return textToReal(type.mid(1, 2));
}

// A stored value as a number; none for a missing cell, a null or a text that is not a number.
std::optional<double> storedNumber(const QVariant& v)
{
    if (v.isNull()) {
        return std::nullopt;
    }
    bool ok = false;
    const double x = v.toDouble(&ok);
    return ok ? std::optional<double>(x) : std::nullopt;
}

// The column among `allowed` that `column` names, without regard to case, spelt as the table spells it; empty when
// it names none. Only such a name is put into a statement.
QString allowedColumn(const QString& column, std::initializer_list<const char*> allowed)
{
    for (const char* name : allowed) {
        if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(name);
        }
    }
    return {};
}

// A step or spacing this close to a grid value is that value.
constexpr double kOnGrid = 1e-9;

// The grid values around x in an ascending grid of distinct values: the same value twice on (or within kOnGrid of) a
// grid value, none outside the grid or for a value that is not a number.
std::optional<ReferenceData::Bracket> gridBracket(const std::vector<double>& grid, double x)
{
    // Scans upward. A hit within kOnGrid gives a collapsed bracket, and the first grid value above
    // x closes the bracket with its predecessor. E.g. for the grid {1.2, 1.5, 1.8}, x 1.6 gives
    // {1.5, 1.8}, while x 1.0 (below the first value) and x 2.0 (past the end) give none. NaN
    // fails every comparison and falls through to none.
    for (size_t i = 0; i < grid.size(); ++i) {
        if (std::abs(x - grid[i]) <= kOnGrid) {
            return ReferenceData::Bracket{grid[i], grid[i]};
        }
        if (x < grid[i]) {
            return i == 0 ? std::nullopt
                          : std::optional<ReferenceData::Bracket>(ReferenceData::Bracket{grid[i - 1], grid[i]});
        }
    }
    return std::nullopt;
}

// The value at x on the line through (b.lower, lower) and (b.upper, upper); lower itself on a collapsed bracket.
double along(const ReferenceData::Bracket& b, double x, double lower, double upper)
{
    // E.g. the bracket {1.5, 1.8} with x 1.6 and values 10 and 13 gives 10 + 0.1 / 0.3 × 3 = 11.
    if (b.lower == b.upper) {
        return lower;
    }
    return lower + (x - b.lower) / (b.upper - b.lower) * (upper - lower);
}

std::vector<double> sortedDistinct(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // std::unique removes only adjacent duplicates, so the sort must come first.
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// std::map yields its keys ascending and distinct, so the result can go straight to a bracket
// finder.
template<typename Map> std::vector<double> keysOf(const Map& m)
{
    std::vector<double> keys;
    keys.reserve(m.size());
    for (const auto& entry : m) {
        keys.push_back(entry.first);
    }
    return keys;
}

// gridBracket, but a value below the grid reads its first value (the safe side of a table that grows with it).
std::optional<ReferenceData::Bracket> gridBracketFromBelow(const std::vector<double>& grid, double x)
{
    // Only the low side is widened; x above the last value still gets none from gridBracket.
    if (!grid.empty() && x < grid.front()) {
        return ReferenceData::Bracket{grid.front(), grid.front()};
    }
    return gridBracket(grid, x);
}

// The smallest value of an ascending grid at or above x (within kOnGrid); none above the grid or for a value that is
// not a number.
std::optional<double> gridAtOrAbove(const std::vector<double>& grid, double x)
{
    for (const double g : grid) {
        // Rounds x up onto the grid. E.g. for the grid {0.9, 1.2, 1.5}, x 1.0 gives 1.2 and x 1.6
        // gives none.
        if (x <= g + kOnGrid) {
            return g;
        }
    }
    return std::nullopt;
}

// A stored count: a whole number from 1 up; none otherwise.
std::optional<int> storedCount(const QVariant& v)
{
    const std::optional<double> n = storedNumber(v);
    // The negated comparison also rejects NaN. The 1e6 cap keeps the cast within int range, and
    // the floor test rejects fractions such as 2.5.
    if (!n || !(*n >= 1) || *n > 1e6 || std::floor(*n) != *n) {
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

// gk of a table of steps h, 横距 lb (rows) and 纵距 la (columns), read from `r` (h, lb, la, value): linear in each
// spacing at a step, `bracket` placing a spacing on its grid; between steps linear between the nearest ones below and
// above that have a value for lb; four decimals. kNoRow where the table gives no value.
using BracketFinder = std::optional<ReferenceData::Bracket> (*)(const std::vector<double>&, double);
double gkOfSteps(const SqlRows& r, double h, double lb, double la, BracketFinder bracket)
{
    // step → 横距 → 纵距 → value (none for an empty cell)
    using Row = std::map<double, std::optional<double>>;
    using Step = std::map<double, Row>;
    std::map<double, Step> table;
    // The 纵距 of the whole table, so a row lacking one of them has a missing cell there rather than a wider span.
    std::vector<double> lengthwiseGrid;
    for (int i = 0; i < r.count(); ++i) {
        const std::optional<double> step = storedNumber(r.value(i, 0));
        const std::optional<double> across = storedNumber(r.value(i, 1));
        const std::optional<double> lengthwise = storedNumber(r.value(i, 2));
        // Rows lacking a step, 横距 or 纵距 are dropped. A missing value is still stored as an empty
        // cell, so it blocks interpolation instead of vanishing.
        if (step && across && lengthwise) {
            table[*step][*across][*lengthwise] = storedNumber(r.value(i, 3));
            lengthwiseGrid.push_back(*lengthwise);
        }
    }
    // The 纵距 bracket is found once on the whole table's grid and serves every row.
    const std::optional<ReferenceData::Bracket> laBracket = bracket(sortedDistinct(lengthwiseGrid), la);
    const auto inRow = [&](const Row& row) -> std::optional<double> {
        const auto lower = laBracket ? row.find(laBracket->lower) : row.end();
        const auto upper = laBracket ? row.find(laBracket->upper) : row.end();
        // A missing or empty corner makes the row give none, which ends the lookup in kNoRow.
        if (lower == row.end() || upper == row.end() || !lower->second || !upper->second) {
            return std::nullopt;
        }
        return along(*laBracket, la, *lower->second, *upper->second);
    };
    const auto inStep = [&](const Step& step) -> std::optional<double> {
        const std::optional<ReferenceData::Bracket> b = bracket(keysOf(step), lb);
        if (!b) {
            return std::nullopt;
        }
        // at cannot throw here, because the bracket ends are keys of this step's map.
        const std::optional<double> lower = inRow(step.at(b->lower));
        const std::optional<double> upper = inRow(step.at(b->upper));
        if (!lower || !upper) {
            return std::nullopt;
        }
        return along(*b, lb, *lower, *upper);
    };
    // The nearest steps at or below and at or above h that have a value for lb.
    const std::pair<const double, Step>* below = nullptr;
    const std::pair<const double, Step>* above = nullptr;
    // The map iterates in ascending order, so `below` ends at the last qualifying step at or under
    // h and `above` stops at the first one at or over it; both are the same step when h lies on
    // it. E.g. steps 1.2, 1.5 and 1.8 with h 1.6 pick 1.5 and 1.8. A step whose 横距 grid cannot
    // place lb is passed over for the next one out.
    for (const auto& step : table) {
        if (!bracket(keysOf(step.second), lb)) {
            continue;
        }
        if (step.first <= h + kOnGrid) {
            below = &step;
        }
        if (step.first >= h - kOnGrid && !above) {
            above = &step;
        }
    }
    if (!below || !above) {
        return ReferenceData::kNoRow;
    }
    const std::optional<double> lower = inStep(below->second);
    const std::optional<double> upper = inStep(above->second);
    if (!lower || !upper) {
        return ReferenceData::kNoRow;
    }
    // When h lies within kOnGrid of a step, both ends are that step and along returns its value
    // unchanged.
    const ReferenceData::Bracket hb = below == above ? ReferenceData::Bracket{below->first, below->first}
                                                     : ReferenceData::Bracket{below->first, above->first};
    return roundTo(along(hb, h, *lower, *upper), 4);
}

} // namespace

// Per-instance state: the file path, the named connection, the failure message that puts the
// instance into its failed state, and the statement cache keyed by SQL text.
struct ReferenceData::Impl
{
    QString path;
    QString connection;
    QString openError;
    QSqlDatabase db;
    // Prepared statements by text; the lookups run the same few statements again and again.
    struct Prepared
    {
        std::unique_ptr<QSqlQuery> query;
        qsizetype parameterCount = -1; // known after the first run
    };
    std::map<QString, Prepared> prepared;

    void ensureOpen() const
    {
        // A failure recorded at construction or by a failed reopen makes every later statement
        // throw with that message.
        if (!openError.isEmpty()) {
            throw YsError(openError);
        }
    }

    Prepared& statement(const QString& sql)
    {
        ensureOpen();
        auto it = prepared.find(sql);
        if (it == prepared.end()) {
            // Callers hand in their own statements; keep the cache from growing without bound.
            if (prepared.size() >= 128) {
                // Clearing drops every cached query at once; each one is prepared again on its
                // next use.
                prepared.clear();
            }
            auto q = std::make_unique<QSqlQuery>(db);
            // Forward-only suits rows, which reads each result once and in order.
            q->setForwardOnly(true);
            if (!q->prepare(sql)) {
                throw YsError(dataError(q->lastError()));
            }
            // parameterCount stays -1 until the first successful run records it.
            it = prepared.emplace(sql, Prepared{std::move(q)}).first;
        }
        return it->second;
    }

    QSqlQuery& run(const QString& sql, const QVariantList& params)
    {
        Prepared& p = statement(sql);
        QSqlQuery& q = *p.query;
        // A prepared statement keeps the values of its last run, so a call with fewer values would silently reuse
        // them; the driver checks the count on the first run, later runs must pass as many.
        if (p.parameterCount >= 0 && params.size() != p.parameterCount) {
            throw YsError(QStringLiteral("读取参考数据出错：语句需要 %1 个参数，给出了 %2 个（%3）。")
                              .arg(p.parameterCount)
                              .arg(params.size())
                              .arg(sql));
        }
        // Values bind by position, so params[i] fills the i-th ? placeholder, counted from 0.
        for (qsizetype i = 0; i < params.size(); ++i) {
            q.bindValue(static_cast<int>(i), params[i]);
        }
        if (!q.exec()) {
            const QSqlError e = q.lastError();
            // The statement is finished before throwing so the cached query can run again.
            q.finish();
            throw YsError(dataError(e));
        }
        // Recorded only after success, so a first run that fails leaves the count unknown.
        p.parameterCount = params.size();
        return q;
    }

    SqlRows rows(const QString& sql, const QVariantList& params)
    {
        QSqlQuery& q = run(sql, params);
        // Column names come from the result record, so SqlRows can look cells up by name.
        const QSqlRecord rec = q.record();
        QStringList columns;
        for (int c = 0; c < rec.count(); ++c) {
            columns << rec.fieldName(c);
        }
        std::vector<QVariantList> data;
        while (q.next()) {
            QVariantList row;
            row.reserve(rec.count());
            for (int c = 0; c < rec.count(); ++c) {
                row << q.value(c);
            }
            data.push_back(std::move(row));
        }
        // next returning false can mean an error as well as the end, so the error is checked after
        // the loop.
        const QSqlError e = q.lastError();
        q.finish();
        if (e.isValid()) {
            throw YsError(dataError(e));
        }
        return SqlRows(std::move(columns), std::move(data));
    }
};

ReferenceData::ReferenceData(const QString& path)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->path = path;
    // fetchAndAddRelaxed returns the old value, so the first instance is named yunshan-refdata-0.
    m_impl->connection = QStringLiteral("yunshan-refdata-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    // These failures are not thrown. The message is kept in openError, and each later statement
    // throws it through ensureOpen.
    const auto fail = [&](const QString& reason) { m_impl->openError = openFailure(path, reason); };
    // The driver would create an empty database where the file is missing; the data folder stays untouched.
    if (!QFileInfo(path).isFile()) {
        fail(QStringLiteral("文件不存在。"));
        return;
    }
    // The connection is registered under its unique name, and the destructor removes it by that
    // name.
    m_impl->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_impl->connection);
    m_impl->db.setDatabaseName(path);
    if (!m_impl->db.open()) {
        fail(m_impl->db.lastError().text());
        return;
    }
    // A file that opens but cannot list its tables, or lists none, is treated as a failure too.
    QSqlQuery probe(m_impl->db);
    if (!probe.exec(QStringLiteral("select count(*) from sqlite_master where type = 'table'")) || !probe.next()) {
        fail(probe.lastError().text());
    } else if (probe.value(0).toInt() == 0) {
        fail(QStringLiteral("文件中没有数据表。"));
    }
}

ReferenceData::~ReferenceData()
{
    // The prepared queries and the handle are released before removeDatabase, because Qt expects
    // no query or handle still to use a connection that is being removed.
    m_impl->prepared.clear();
    // db is still invalid when the file was missing, so nothing was registered and nothing is
    // removed.
    if (m_impl->db.isValid()) {
        m_impl->db.close();
        m_impl->db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_impl->connection);
    }
}

bool ReferenceData::reopen(const QString& path, QString* error)
{
    const auto fail = [&](const QString& reason) {
        if (error) {
            *error = openFailure(path, reason);
        }
        return false;
    };
    // Refuses while the instance is in its failed state and reports the stored message; a missing
    // file at construction leaves db invalid.
    if (!m_impl->openError.isEmpty() || !m_impl->db.isValid()) {
        return fail(m_impl->openError);
    }
    if (!QFileInfo(path).isFile()) {
        return fail(QStringLiteral("文件不存在。"));
    }
    const QString previous = m_impl->path;
    m_impl->prepared.clear(); // prepared statements belong to the file being closed
    m_impl->db.close();
    m_impl->db.setDatabaseName(path);
    if (m_impl->db.open()) {
        // path changes only on success.
        m_impl->path = path;
        return true;
    }
    // On failure the previous file is opened again so that the instance keeps working. Only if
    // that also fails does it enter the failed state, after which every statement throws.
    const QString reason = m_impl->db.lastError().text();
    m_impl->db.setDatabaseName(previous);
    if (!m_impl->db.open()) {
        m_impl->openError = openFailure(previous, m_impl->db.lastError().text());
    }
    return fail(reason);
}

bool ReferenceData::isOpen() const
{
    return m_impl->openError.isEmpty();
}

const QString& ReferenceData::openError() const
{
    return m_impl->openError;
}

const QString& ReferenceData::path() const
{
    return m_impl->path;
}

QString ReferenceData::connectionName() const
{
    return m_impl->connection;
}

SqlRows ReferenceData::openSql(const QString& sql, const QVariantList& params)
{
    return m_impl->rows(sql, params);
}

double ReferenceData::getSqlValue(const QString& sql, const QVariantList& params)
{
    const SqlRows r = m_impl->rows(sql, params);
    // Only the first cell of the first row counts; no row at all gives kNoRow.
    if (r.isEmpty()) {
        return kNoRow;
    }
    return r.value(0, 0).toDouble();
}

SqlRows ReferenceData::openQueryOrFail(const QString& sql, const QVariantList& params, const QString& message)
{
    try {
        return m_impl->rows(sql, params);
    } catch (const YsError&) {
        throw YsError(message);
    }
}

void ReferenceData::execSql(const QString& sql, const QVariantList& params)
{
    // Finishing releases the result at once, since no rows are read back.
    m_impl->run(sql, params).finish();
}

void ReferenceData::checkValue(double& value)
{
    // Accepts only values strictly between 0 and 1000. Zero, negatives, 1000 and above, and NaN
    // (which fails the comparison) all become kOutOfRange.
    if (!(value > 0 && value < 1000)) {
        value = kOutOfRange;
    }
}

std::optional<ReferenceData::Bracket> ReferenceData::findBracket(const QString& sql, const QVariantList& params,
                                                                 double x)
{
    const SqlRows r = m_impl->rows(sql, params);
    if (r.isEmpty()) {
        return std::nullopt;
    }
    // Expects the grid ascending in column 0 and clamps instead of failing: x below the first
    // value gives {first, first} and x past the last gives {last, last}, and only an empty result
    // gives none. E.g. values 1.2, 1.5, 1.8 with x 1.6 give {1.5, 1.8}. Repeated values, as from a
    // column over every row, do no harm. Equality is exact, with no kOnGrid allowance.
    double lower = r.value(0, 0).toDouble();
    for (int i = 0; i < r.count(); ++i) {
        const double v = r.value(i, 0).toDouble();
        if (x < v) {
            return Bracket{lower, v};
        }
        if (x == v) {
            return Bracket{v, v};
        }
        lower = v;
    }
    return Bracket{lower, lower};
}

double ReferenceData::interpolate2D(double x1, double x2, double a1, double a2, double b1, double b2, double V11,
                                    double V21, double V12, double V22)
{
    // Weight of each grid line; on a collapsed axis both corners are the same point and both count.
    const double wa1 = a1 == a2 ? 1.0 : (x1 - a2) / (a1 - a2);
    const double wa2 = a1 == a2 ? 1.0 : (a1 - x1) / (a1 - a2);
    const double wb1 = b1 == b2 ? 1.0 : (x2 - b2) / (b1 - b2);
    const double wb2 = b1 == b2 ? 1.0 : (b1 - x2) / (b1 - b2);
    // A kNoRow corner fails the result only if it carries weight. On a collapsed axis both weights
    // are 1, so both corners there must exist; at x1 equal to a1, the a2 corners weigh nothing.
    const auto weighs = [](double v, double w) { return v == kNoRow && w != 0.0; };
    if (weighs(V11, wa1 * wb1) || weighs(V21, wa2 * wb1) || weighs(V12, wa1 * wb2) || weighs(V22, wa2 * wb2)) {
        return kOutOfRange;
    }
    // A corner without weight takes no part, so a missing one cannot disturb the sum through rounding.
    const auto alongFirst = [&](double lo, double hi) {
        if (a1 == a2) {
            // On a collapsed axis the two corners stand for the same grid point, and the larger
            // one is taken.
            return std::max(lo, hi);
        }
        if (wa2 == 0.0) {
            return lo;
        }
        if (wa1 == 0.0) {
            return hi;
        }
        // Linear in x1, giving hi at a2 and lo at a1. E.g. a1 1.2, a2 1.5, x1 1.3, lo 10 and hi 13
        // give 13 + (−0.2)(−3) / (−0.3) = 11.
        return hi + (x1 - a2) * (lo - hi) / (a1 - a2);
    };
    const double A = alongFirst(V11, V21);
    const double B = alongFirst(V12, V22);
    // On a collapsed second axis the larger of A and B is taken. getMu and getFlinchCoefficient
    // pass zero corners there, so a positive interpolated A wins over them.
    if (b1 == b2) {
        return std::max(A, B);
    }
    if (wb2 == 0.0) {
        return A;
    }
    if (wb1 == 0.0) {
        return B;
    }
    // The same line again, along the second axis between the two first-axis results.
    return B + (x2 - b2) * (A - B) / (b1 - b2);
}

double ReferenceData::getGk(int typeId, double h, double la, double d)
{
    // h is held to 1.2–2.0 before the lookup, and the D51 factor applies.
    return getGk(QStringLiteral("ValueOfgk"), typeId, std::clamp(h, 1.2, 2.0), la, d, true);
}

double ReferenceData::getGk(const QString& table, int typeId, double h, double la, double d, bool applyD51)
{
    // An unknown table gives kNoRow. The name used is the stored spelling that tableName returns,
    // never the caller's text.
    const QString t = tableName(table);
    if (t.isEmpty()) {
        return kNoRow;
    }
    // The grids come from every row of the table, not only typeId's. A corner missing for this
    // type reads kNoRow and, if it carries weight, makes the result kOutOfRange.
    const auto hb = findBracket(QStringLiteral("select h from %1 order by h").arg(t), {}, h);
    const auto lb = findBracket(QStringLiteral("select la from %1 order by la").arg(t), {}, la);
    if (!hb || !lb) {
        return kOutOfRange;
    }
    const auto corner = [&](double hh, double ll) {
        return getSqlValue(QStringLiteral("select Value from %1 where typeid = ? and h = ? and la = ?").arg(t),
                           {typeId, hh, ll});
    };
    double v = interpolate2D(h, la, hb->lower, hb->upper, lb->lower, lb->upper, corner(hb->lower, lb->lower),
                             corner(hb->upper, lb->lower), corner(hb->lower, lb->upper), corner(hb->upper, lb->upper));
    // d is compared exactly with 51, and the factor applies before checkValue and rounding.
    if (applyD51 && d == 51) {
        v *= 0.96; // the frame of Φ51 tubes
    }
    checkValue(v);
    return roundTo(v, 4);
}

double ReferenceData::getPhi(double lambda)
{
    // Above 250 the formula 7320 / λ² replaces the table; otherwise λ must equal a stored x
    // exactly, with no interpolation. E.g. λ 300 gives 7320 / 90000 ≈ 0.081.
    double v = lambda > 250
        ? 7320 / (lambda * lambda)
        : getSqlValue(QStringLiteral("select Value from valueOfFyAboutFittings where x = ?"), {lambda});
    checkValue(v);
    return roundTo(v, 3);
}

double ReferenceData::getMu(int lineCount, int wallLinkerLay, double lb)
{
    const auto b = findBracket(QStringLiteral("select lb from CoefficientOfLengthComputedOfPole where linecount = ? "
                                              "and walllinkerlay = ? order by lb"),
                               {lineCount, wallLinkerLay}, lb);
    if (!b) {
        return kOutOfRange;
    }
    const auto value = [&](double at) {
        return getSqlValue(QStringLiteral("select Value from CoefficientOfLengthComputedOfPole where linecount = ? "
                                          "and walllinkerlay = ? and lb = ?"),
                           {lineCount, wallLinkerLay, at});
    };
    // Interpolates along lb only; the second axis is collapsed at 0 with zero corners. findBracket
    // clamps, so an lb beyond the table reads the end value.
    double v = interpolate2D(lb, 0, b->lower, b->upper, 0, 0, value(b->lower), value(b->upper), 0, 0);
    checkValue(v);
    return roundTo(v, 3);
}

double ReferenceData::getK1(double h)
{
    // Takes the first tabled h at or above the argument, with no interpolation; above the last h
    // the result is kOutOfRange.
    const SqlRows r = openSql(QStringLiteral("select Value from k1 where h >= ? order by h limit 1"), {h});
    return r.isEmpty() ? kOutOfRange : r.number(0, QStringLiteral("Value"));
}

double ReferenceData::getK2(double h1, double hv)
{
    h1 = std::clamp(h1, 1.35, 2.7);
    hv = std::clamp(hv, 4.0, 40.0);
    // The h and Hv grids come from separate scans of every row. A corner that is missing and
    // carries weight gives kOutOfRange.
    const auto hb = findBracket(QStringLiteral("select h from k2 order by h"), {}, h1);
    const auto vb = findBracket(QStringLiteral("select Hv from k2 order by Hv"), {}, hv);
    if (!hb || !vb) {
        return kOutOfRange;
    }
    const auto corner = [&](double hh, double vv) {
        return getSqlValue(QStringLiteral("select Value from k2 where h = ? and Hv = ?"), {hh, vv});
    };
    double v = interpolate2D(h1, hv, hb->lower, hb->upper, vb->lower, vb->upper, corner(hb->lower, vb->lower),
                             corner(hb->upper, vb->lower), corner(hb->lower, vb->upper), corner(hb->upper, vb->upper));
    checkValue(v);
    return roundTo(v, 3);
}

double ReferenceData::getFlinchCoefficient(double lx)
{
    // Ordered here rather than trusting the stored order, so a row appended in the tables editor cannot break
    // the bracket.
    const auto b = findBracket(QStringLiteral("select lx from FlinchCoefficient order by lx"), {}, lx);
    if (!b) {
        return kOutOfRange;
    }
    const auto value
        = [&](double at) { return getSqlValue(QStringLiteral("select mx from FlinchCoefficient where lx = ?"), {at}); };
    // No checkValue is applied here. A result outside (0, 1000) comes back as computed, and a
    // missing corner that carries weight as kOutOfRange.
    return roundTo(interpolate2D(lx, 0, b->lower, b->upper, 0, 0, value(b->lower), value(b->upper), 0, 0), 4);
}

void ReferenceData::getPoleTrait(int typeId, TubeSection& pole)
{
    const SqlRows r = openSql(QStringLiteral("select * from TraitOfPole where typeid = ?"), {typeId});
    // A missing tube reads as zeros, which checkValue turns into -1.
    pole.DeadWeightSTD = r.number(0, QStringLiteral("m")) * 10 * 1e-3; // kg/m to kN/m
    pole.d = r.number(0, QStringLiteral("d"));
    pole.t = r.number(0, QStringLiteral("t"));
    pole.W = r.number(0, QStringLiteral("w"));
    pole.I = r.number(0, QStringLiteral("i"));
    pole.iOfPole = r.number(0, QStringLiteral("iOfPole"));
    pole.A = r.number(0, QStringLiteral("A"));
    for (double* v : {&pole.DeadWeightSTD, &pole.d, &pole.t, &pole.W, &pole.I, &pole.iOfPole, &pole.A}) {
        checkValue(*v);
    }
}

QString ReferenceData::getConcreteType(int typeId)
{
    const SqlRows r = openSql(QStringLiteral("select type from valueoffcm where typeid = ?"), {typeId});
    // The text "-1" stands for no row, so it differs from any real stored type text.
    return r.isEmpty() ? QStringLiteral("-1") : r.text(0, QStringLiteral("type"));
}

double ReferenceData::getConcreteStrength(bool isFc, double grade)
{
    const SqlRows r = openSql(isFc ? QStringLiteral("select type, fc from valueoffcm order by type")
                                   : QStringLiteral("select type, ft from valueoffcm order by type"));
    std::optional<std::pair<double, double>> below; // the last stored grade under the requested one
    std::optional<std::pair<double, double>> above; // the first stored grade over it
    std::optional<std::pair<double, double>> highest;
    std::vector<std::pair<double, double>> lowestTwo; // the two weakest stored grades
    // One pass. An exact grade returns at once; otherwise the loop keeps the last smaller grade
    // and the first larger grade in row order, the highest grade, and the two lowest.
    for (int i = 0; i < r.count(); ++i) {
        const std::optional<double> g = gradeNumber(r.text(i, QStringLiteral("type")));
        if (!g) {
            continue;
        }
        // Column 1 is fc or ft, whichever the statement selected.
        const double v = r.value(i, 1).toDouble();
        if (*g == grade) {
            return roundTo(v, 3);
        }
        if (*g < grade) {
            below = {*g, v};
        } else if (!above) {
            above = {*g, v};
        }
        if (!highest || *g > highest->first) {
            highest = {*g, v};
        }
        // Re-sorted on each row and trimmed, so at most the two smallest grades stay.
        lowestTwo.emplace_back(*g, v);
        std::sort(lowestTwo.begin(), lowestTwo.end());
        if (lowestTwo.size() > 2) {
            lowestTwo.pop_back();
        }
    }
    if (below && above && above->first != below->first) {
        const auto [gL, vL] = *below;
        const auto [gH, vH] = *above;
        // Linear between the neighbours. E.g. stored 25 → 11.9 and 30 → 14.3 with grade 28 give
        // 14.3 − 2 × 2.4 / 5 = 13.34.
        return roundTo(vH - (gH - grade) * (vH - vL) / (gH - gL), 3);
    }
    // Above every stored grade the strongest stored grade is a safe lower bound.
    if (below && !above) {
        return roundTo(highest->second, 3);
    }
    // Below every stored grade (young concrete) the line through the two weakest grades, never below 0.
    if (above && lowestTwo.size() == 2 && lowestTwo[1].first != lowestTwo[0].first) {
        const auto [g0, v0] = lowestTwo[0];
        const auto [g1, v1] = lowestTwo[1];
        // E.g. stored 15 → 7.2 and 20 → 9.6 with grade 10 give 7.2 − 5 × 2.4 / 5 = 4.8.
        return roundTo(std::max(0.0, v0 - (g0 - grade) * (v1 - v0) / (g1 - g0)), 3);
    }
    // Reached when no row parses as a grade, or when only one grade lies above the request and
    // none below it.
    return kOutOfRange;
}

double ReferenceData::heightFactor(double heightM, int category)
{
    return heightFactor(QStringLiteral("Uz"), heightM, category);
}

double ReferenceData::heightFactor(const QString& table, double heightM, int category)
{
    const QString t = tableName(table);
    if (t.isEmpty()) {
        return kNoRow;
    }
    // Steps up to the first tabled height at or above heightM for this category, with no
    // interpolation.
    const SqlRows r
        = openSql(QStringLiteral("select value from %1 where h >= ? and type = ? order by h limit 1").arg(t),
                  {heightM, category});
    if (!r.isEmpty()) {
        return r.value(0, 0).toDouble();
    }
    // The top row of the table stands for every height above it.
    return getSqlValue(QStringLiteral("select value from %1 where type = ? order by h desc limit 1").arg(t),
                       {category});
}

double ReferenceData::basicWindPressure(const QString& city)
{
    return basicWindPressure(QStringLiteral("Wo"), city);
}

double ReferenceData::basicWindPressure(const QString& table, const QString& city)
{
    const QString t = tableName(table);
    if (t.isEmpty()) {
        return kNoRow;
    }
    // The city must match exactly; an unknown city gives kNoRow.
    return getSqlValue(QStringLiteral("select Value from %1 where City = ?").arg(t), {city});
}

double ReferenceData::typeValue(const QString& table, int typeId)
{
    const QString t = tableName(table);
    if (t.isEmpty()) {
        return kNoRow;
    }
    return getSqlValue(QStringLiteral("select Value from %1 where TypeId = ?").arg(t), {typeId});
}

double ReferenceData::steelStrength2017(const QString& grade, double thicknessMm, const QString& column)
{
    const QString c = allowedColumn(column, {"f", "fv", "fce", "fy", "fu"});
    const QString t = tableName(QStringLiteral("SteelStrength2017"));
    // The negated comparison also turns away NaN, and infinity is checked separately.
    if (c.isEmpty() || t.isEmpty() || !(thicknessMm > 0) || !std::isfinite(thicknessMm)) {
        return kNoRow;
    }
    // Bands are open below and closed above (tMin < t ≤ tMax), so a thickness on a boundary
    // belongs to the thinner band. E.g. bands 0–16 and 16–40 put 16 mm in the first.
    const SqlRows r = openSql(
        QStringLiteral("select %2 from %1 where Grade = ? and tMin < ? and ? <= tMax order by tMin limit 1").arg(t, c),
        {grade, thicknessMm, thicknessMm});
    // A cell that is null or not a number gives kNoRow.
    return storedNumber(r.value(0, 0)).value_or(kNoRow);
}

double ReferenceData::iSectionWeakRadius2022(const QString& caption)
{
    const QString t = tableName(QStringLiteral("ISectionWeakAxis2022"));
    if (t.isEmpty()) {
        return kNoRow;
    }
    // Spaces are stripped from both captions before comparison, so "I 20a" finds "I20a".
    return storedNumber(sectionByCaption(t, caption).value(0, QStringLiteral("i_y"))).value_or(kNoRow);
}

double ReferenceData::phiBSimpleI2017(int item, double hCm, double lM)
{
    const QString t = tableName(QStringLiteral("GB50017_2017_TableC02"));
    // Lengths above 10 m lie outside the columns l2–l10. h in cm picks the row whose hMin–hMax
    // range, both ends included, holds it.
    if (t.isEmpty() || !std::isfinite(hCm) || !(lM > 0) || lM > 10) {
        return kNoRow;
    }
    const SqlRows r = openSql(QStringLiteral("select l2, l3, l4, l5, l6, l7, l8, l9, l10 from %1 "
                                             "where Item = ? and hMin <= ? and ? <= hMax order by hMin limit 1")
                                  .arg(t),
                              {item, hCm, hCm});
    if (r.isEmpty()) {
        return kNoRow;
    }
    // Column k holds the length k + 2 m; a free length below 2 m takes the 2 m value.
    const double l = std::max(lM, 2.0);
    // E.g. l 4.3 gives k 2 (column l4) and w 0.3, so l4 + 0.3 × (l5 − l4). For l 10 the floor is
    // capped at 9, giving k 7 (l9) and w 1, which reads l10 alone.
    const int k = std::min(static_cast<int>(std::floor(l)), 9) - 2;
    const double w = l - (k + 2);
    const std::optional<double> lower = storedNumber(r.value(0, k));
    const std::optional<double> upper = storedNumber(r.value(0, k + 1));
    // A missing cell is tolerated when its weight is zero, as at a whole length or at 10 m.
    if ((!lower && w != 1) || (!upper && w != 0)) {
        return kNoRow;
    }
    const double v = w == 0 ? *lower : (w == 1 ? *upper : *lower + w * (*upper - *lower));
    return roundTo(v, 3);
}

std::optional<std::array<ReferenceData::BetaBLine, 3>> ReferenceData::betaBCantileverI2017(int item)
{
    const QString t = tableName(QStringLiteral("GB50017_2017_TableC04"));
    if (t.isEmpty()) {
        return std::nullopt;
    }
    const SqlRows r = openSql(QStringLiteral("select a1, b1, a2, b2, a3, b3 from %1 where Item = ?").arg(t), {item});
    std::array<BetaBLine, 3> lines;
    // Columns come as (a, b) pairs, one pair per line. A null or non-numeric cell in any pair
    // fails the whole item.
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> a = storedNumber(r.value(0, 2 * i));
        const std::optional<double> b = storedNumber(r.value(0, 2 * i + 1));
        if (!a || !b) {
            return std::nullopt;
        }
        lines[i] = {*a, *b};
    }
    return lines;
}

std::optional<ReferenceData::StabilityAlphas> ReferenceData::stabilityAlphas2017(const QString& sectionClass)
{
    const QString t = tableName(QStringLiteral("GB50017_2017_TableD05"));
    if (t.isEmpty()) {
        return std::nullopt;
    }
    const SqlRows r
        = openSql(QStringLiteral("select alpha1, alpha2, alpha3 from %1 where Class = ?").arg(t), {sectionClass});
    const std::optional<double> a1 = storedNumber(r.value(0, 0));
    const std::optional<double> a2 = storedNumber(r.value(0, 1));
    const std::optional<double> a3 = storedNumber(r.value(0, 2));
    // All three values are required; a partial row gives none.
    if (!a1 || !a2 || !a3) {
        return std::nullopt;
    }
    return StabilityAlphas{*a1, *a2, *a3};
}

double ReferenceData::barStrength2010(int typeId, const QString& column)
{
    // The column is always one of the three listed spellings, so the caller's text never reaches
    // the statement.
    const QString c = allowedColumn(column, {"Value", "Es", "Xib"});
    const QString t = tableName(QStringLiteral("ValueOffy2010"));
    if (c.isEmpty() || t.isEmpty()) {
        return kNoRow;
    }
    const SqlRows r = openSql(QStringLiteral("select %2 from %1 where TypeId = ?").arg(t, c), {typeId});
    return storedNumber(r.value(0, 0)).value_or(kNoRow);
}

double ReferenceData::supportFrameK(double heightM)
{
    const QString t = tableName(QStringLiteral("SupportFrameK"));
    if (t.isEmpty() || !(heightM > 0) || !std::isfinite(heightM)) {
        return kNoRow;
    }
    // Bands run HeightAbove < h ≤ HeightUpTo, and the lowest matching band wins if bands overlap.
    const SqlRows r = openSql(
        QStringLiteral("select Value from %1 where HeightAbove < ? and ? <= HeightUpTo order by HeightAbove limit 1")
            .arg(t),
        {heightM, heightM});
    return storedNumber(r.value(0, 0)).value_or(kNoRow);
}

double ReferenceData::supportFrameMu(int bracing, bool top, double h, double la, double lb, bool a05)
{
    const QString t = tableName(QStringLiteral("SupportFrameMu"));
    if (t.isEmpty() || !std::isfinite(h) || !(la > 0) || !(lb > 0) || !std::isfinite(la) || !std::isfinite(lb)) {
        return kNoRow;
    }
    // The top flag and a05 choose which μ column is read.
    const QString column = top ? (a05 ? QStringLiteral("Mu1A05") : QStringLiteral("Mu1A02")) : QStringLiteral("Mu2");
    const SqlRows r
        = openSql(QStringLiteral("select h, Spacing, %2 from %1 where Bracing = ?").arg(t, column), {bracing});
    // The steps and columns of the bracing's table; a cell without a value is not among the cells.
    std::vector<double> steps;
    std::vector<double> spacings;
    std::map<std::pair<double, double>, double> cells;
    for (int i = 0; i < r.count(); ++i) {
        const std::optional<double> step = storedNumber(r.value(i, 0));
        const std::optional<double> spacing = storedNumber(r.value(i, 1));
        if (!step || !spacing) {
            continue;
        }
        // Each row with a step and a spacing adds to the grids even if its μ is empty, so an empty
        // cell at a grid point gives kNoRow rather than a wider bracket.
        steps.push_back(*step);
        spacings.push_back(*spacing);
        if (const std::optional<double> mu = storedNumber(r.value(i, 2))) {
            cells[{*step, *spacing}] = *mu;
        }
    }
    // Notes of Tables C-2 to C-5: the larger spacing heads the column, 0.9 × 0.6 reads the 0.75 × 0.75 column.
    double spacing = std::max(la, lb);
    if (std::abs(spacing - 0.9) <= kOnGrid && std::abs(std::min(la, lb) - 0.6) <= kOnGrid) {
        spacing = 0.75;
    }
    // gridBracket gives none outside either grid, so there is no extrapolation: an h or spacing
    // beyond the table returns kNoRow.
    const std::optional<Bracket> hb = gridBracket(sortedDistinct(steps), h);
    const std::optional<Bracket> sb = gridBracket(sortedDistinct(spacings), spacing);
    if (!hb || !sb) {
        return kNoRow;
    }
    // Between two columns the larger μ of the two.
    const auto atStep = [&](double step) -> std::optional<double> {
        const auto lower = cells.find({step, sb->lower});
        const auto upper = cells.find({step, sb->upper});
        if (lower == cells.end() || upper == cells.end()) {
            return std::nullopt;
        }
        return std::max(lower->second, upper->second);
    };
    const std::optional<double> lower = atStep(hb->lower);
    const std::optional<double> upper = atStep(hb->upper);
    if (!lower || !upper) {
        return kNoRow;
    }
    // Linear in h between the two steps. E.g. steps 1.2 and 1.5 with μ 1.9 and 1.6 give 1.8 at h
    // 1.3.
    return roundTo(along(*hb, h, *lower, *upper), 3);
}

double ReferenceData::supportFrameGk(double h, double lb, double la)
{
    const QString t = tableName(QStringLiteral("SupportFrameGk"));
    if (t.isEmpty() || !std::isfinite(h) || !std::isfinite(lb) || !std::isfinite(la)) {
        return kNoRow;
    }
    // The plain gridBracket is used, so a spacing outside the table's grids gives kNoRow.
    return gkOfSteps(openSql(QStringLiteral("select h, lb, La, Value from %1").arg(t)), h, lb, la, gridBracket);
}

std::optional<ReferenceData::SupportGradeLimits> ReferenceData::supportSafetyGrade()
{
    const QString t = tableName(QStringLiteral("SupportSafetyGrade"));
    if (t.isEmpty()) {
        return std::nullopt;
    }
    const QString sql
        = QStringLiteral("select MaxHeight, MaxAreaLoad, MaxLineLoad, MaxPointLoad, Gamma0 from %1 where Grade = ?")
              .arg(t);
    const SqlRows two = openSql(sql, {QStringLiteral("II")});
    const SqlRows one = openSql(sql, {QStringLiteral("I")});
    const std::optional<double> values[]
        = {storedNumber(two.value(0, 0)), storedNumber(two.value(0, 1)), storedNumber(two.value(0, 2)),
           storedNumber(two.value(0, 3)), storedNumber(one.value(0, 4)), storedNumber(two.value(0, 4))};
    // Any value that is null or not a number gives none.
    for (const std::optional<double>& v : values) {
        if (!v) {
            return std::nullopt;
        }
    }
    return SupportGradeLimits{*values[0], *values[1], *values[2], *values[3], *values[4], *values[5]};
}

double ReferenceData::formworkSelfWeight(int typeId, bool steel)
{
    const QString t = tableName(QStringLiteral("FormworkSelfWeight"));
    if (t.isEmpty()) {
        return kNoRow;
    }
    // The column is one of two fixed names, never the caller's text.
    const SqlRows r = openSql(QStringLiteral("select %2 from %1 where TypeId = ?")
                                  .arg(t, steel ? QStringLiteral("Steel") : QStringLiteral("Timber")),
                              {typeId});
    return storedNumber(r.value(0, 0)).value_or(kNoRow);
}

double ReferenceData::supportConstructionLoad(int typeId)
{
    return typeValue(QStringLiteral("SupportConstructionLoad"), typeId);
}

std::optional<ReferenceData::DoorFrameType> ReferenceData::doorFrame(const QString& table, int typeId)
{
    const QString t = tableName(table);
    if (t.isEmpty()) {
        return std::nullopt;
    }
    const SqlRows r = openSql(QStringLiteral("select DoorFrameName, b, b1, H0, H1, H2, StandPoleTypeId, "
                                             "StrengthPoleTypeId, Weight from %1 where TypeId = ?")
                                  .arg(t),
                              {typeId});
    // No row or a null name gives none, and all eight numbers must be finite.
    if (r.isEmpty() || r.value(0, 0).isNull()) {
        return std::nullopt;
    }
    std::array<double, 8> v{};
    for (int c = 1; c <= 8; ++c) {
        const std::optional<double> x = storedNumber(r.value(0, c));
        if (!x || !std::isfinite(*x)) {
            return std::nullopt;
        }
        v[static_cast<size_t>(c - 1)] = *x;
    }
    // A tube's TypeId is a whole number from 0 that fits an int.
    for (const double id : {v[5], v[6]}) {
        if (id != std::floor(id) || id < 0 || id > 1e6) {
            return std::nullopt;
        }
    }
    DoorFrameType f;
    f.name = r.value(0, 0).toString();
    f.b = v[0];
    f.b1 = v[1];
    f.h0 = v[2];
    f.h1 = v[3];
    f.h2 = v[4];
    f.standTube = static_cast<int>(v[5]);
    f.strengthTube = static_cast<int>(v[6]);
    f.weight = v[7];
    return f;
}

std::optional<TubeSection> ReferenceData::doorTube2022(int typeId)
{
    const QString t = tableName(QStringLiteral("TraitOfPoleOfDoor2022"));
    if (t.isEmpty()) {
        return std::nullopt;
    }
    const SqlRows r
        = openSql(QStringLiteral("select d, t, A, i, W, iOfpole, m from %1 where TypeId = ?").arg(t), {typeId});
    std::array<double, 7> v{};
    // Any missing or non-finite field gives none here, not a checkValue marker as in getPoleTrait.
    for (int c = 0; c < 7; ++c) {
        const std::optional<double> x = storedNumber(r.value(0, c));
        if (!x || !std::isfinite(*x)) {
            return std::nullopt;
        }
        v[static_cast<size_t>(c)] = *x;
    }
    TubeSection pole;
    pole.d = v[0];
    pole.t = v[1];
    pole.A = v[2];
    pole.I = v[3];
    pole.W = v[4];
    pole.iOfPole = v[5];
    pole.DeadWeightSTD = v[6] * 10 * 1e-3; // kg/m to kN/m
    return pole;
}

std::array<double, ReferenceData::kDoorFittingCount> ReferenceData::doorFittingWeights(const QString& table)
{
    std::array<double, kDoorFittingCount> weights;
    // Each slot starts as kNoRow, so a missing table or a short one leaves the remaining slots
    // marked.
    weights.fill(kNoRow);
    const QString t = tableName(table);
    if (t.isEmpty()) {
        return weights;
    }
    const SqlRows r
        = openSql(QStringLiteral("select Value from %1 order by rowid limit ?").arg(t), {kDoorFittingCount});
    for (int f = 0; f < kDoorFittingCount && f < r.count(); ++f) {
        weights[static_cast<size_t>(f)] = storedNumber(r.value(f, 0)).value_or(kNoRow);
    }
    return weights;
}

double ReferenceData::doorFittingWeight(const QString& table, const QString& name)
{
    const QString t = tableName(table);
    if (t.isEmpty()) {
        return kNoRow;
    }
    const SqlRows r
        = openSql(QStringLiteral("select Value from %1 where Name = ? order by rowid limit 1").arg(t), {name});
    return storedNumber(r.value(0, 0)).value_or(kNoRow);
}

double ReferenceData::fittingWeightKn(const QString& table, const QString& name)
{
    const QString t = tableName(table);
    if (t.isEmpty()) {
        return kNoRow;
    }
    const SqlRows r = openSql(QStringLiteral("select DeadWeight from %1 where Name = ?").arg(t), {name});
    const std::optional<double> n = storedNumber(r.value(0, 0));
    // The stored DeadWeight is scaled by 10⁻³ for the kN result, e.g. 38.4 becomes 0.0384.
    return n ? *n * 1e-3 : kNoRow;
}

double ReferenceData::doorAdjustFactor2022(double heightM)
{
    const QString t = tableName(QStringLiteral("AdjustFactorOfDoor2022"));
    if (t.isEmpty() || !(heightM > 0) || !std::isfinite(heightM)) {
        return kNoRow;
    }
    const SqlRows r
        = openSql(QStringLiteral("select k from %1 where HMax >= ? order by HMax limit 1").arg(t), {heightM - kOnGrid});
    return storedNumber(r.value(0, 0)).value_or(kNoRow);
}

double ReferenceData::fullFrameGk(double h, double lb, double la)
{
    const QString t = tableName(QStringLiteral("ValueOfgkFullFrame"));
    if (t.isEmpty() || !std::isfinite(h) || !(lb > 0) || !(la > 0) || !std::isfinite(lb) || !std::isfinite(la)) {
        return kNoRow;
    }
    // A spacing below the table's smallest reads the smallest: gk grows with the spacings (the safe side).
    return gkOfSteps(openSql(QStringLiteral("select h, Lb, La, Value from %1 where TypeId = 0").arg(t)), h, lb, la,
                     gridBracketFromBelow);
}

double ReferenceData::fullFrameMu(double h, double la, double lb)
{
    const QString t = tableName(QStringLiteral("MuOfFullFrame"));
    if (t.isEmpty() || !std::isfinite(h) || !(la > 0) || !(lb > 0) || !std::isfinite(la) || !std::isfinite(lb)) {
        return kNoRow;
    }
    const SqlRows r = openSql(QStringLiteral("select h, Spacing, Value from %1 where TypeId = 0").arg(t));
    // The steps and grids of the table; a cell without a value is not among the cells.
    std::vector<double> steps;
    std::vector<double> grids;
    std::map<std::pair<double, double>, double> cells;
    for (int i = 0; i < r.count(); ++i) {
        const std::optional<double> step = storedNumber(r.value(i, 0));
        const std::optional<double> grid = storedNumber(r.value(i, 1));
        if (!step || !grid) {
            continue;
        }
        steps.push_back(*step);
        grids.push_back(*grid);
        if (const std::optional<double> mu = storedNumber(r.value(i, 2))) {
            cells[{*step, *grid}] = *mu;
        }
    }
    // The larger spacing is rounded up to the next tabled grid, not interpolated; only the step is
    // interpolated. E.g. grids 0.9, 1.2 and 1.5 with la 0.8 and lb 1.0 read the 1.2 column.
    const std::optional<double> grid = gridAtOrAbove(sortedDistinct(grids), std::max(la, lb));
    const std::optional<Bracket> hb = gridBracket(sortedDistinct(steps), h);
    if (!grid || !hb) {
        return kNoRow;
    }
    const auto lower = cells.find({hb->lower, *grid});
    const auto upper = cells.find({hb->upper, *grid});
    // A step without a value at that grid gives kNoRow.
    if (lower == cells.end() || upper == cells.end()) {
        return kNoRow;
    }
    return roundTo(along(*hb, h, lower->second, upper->second), 3);
}

double ReferenceData::fullFrameMuGrid(double la, double lb)
{
    const QString t = tableName(QStringLiteral("MuOfFullFrame"));
    if (t.isEmpty() || !(la > 0) || !(lb > 0) || !std::isfinite(la) || !std::isfinite(lb)) {
        return kNoRow;
    }
    const SqlRows r = openSql(QStringLiteral("select Spacing from %1 where TypeId = 0").arg(t));
    std::vector<double> grids;
    for (int i = 0; i < r.count(); ++i) {
        if (const std::optional<double> grid = storedNumber(r.value(i, 0))) {
            grids.push_back(*grid);
        }
    }
    // Returns the grid column fullFrameMu would read, or kNoRow when the larger spacing lies above
    // every grid.
    return gridAtOrAbove(sortedDistinct(grids), std::max(la, lb)).value_or(kNoRow);
}

int ReferenceData::fullFrameMinSpans(double la, double lb)
{
    const double grid = fullFrameMuGrid(la, lb);
    // kNoRow covers a missing table, invalid spacings and a spacing beyond the grid.
    if (grid == kNoRow) {
        return -1;
    }
    const QString t = tableName(QStringLiteral("MuOfFullFrame"));
    const SqlRows r
        = openSql(QStringLiteral("select MinSpans from %1 where TypeId = 0 and Spacing = ?").arg(t), {grid});
    // The largest valid count over all rows of that grid, across every step; -1 when no row holds
    // a whole number from 1 up.
    int spans = -1;
    for (int i = 0; i < r.count(); ++i) {
        if (const std::optional<int> n = storedCount(r.value(i, 0))) {
            spans = std::max(spans, *n);
        }
    }
    return spans;
}

double ReferenceData::fullFrameK(double heightM)
{
    const QString t = tableName(QStringLiteral("KOfFullFrame"));
    if (t.isEmpty() || !(heightM > 0) || !std::isfinite(heightM)) {
        return kNoRow;
    }
    // Uses the same rounding allowance as doorAdjustFactor2022: the smallest HMax not below
    // heightM − kOnGrid.
    const SqlRows r = openSql(QStringLiteral("select Value from %1 where HMax >= ? order by HMax limit 1").arg(t),
                              {heightM - kOnGrid});
    return storedNumber(r.value(0, 0)).value_or(kNoRow);
}

double ReferenceData::platformRule2022(int typeId)
{
    const QString t = tableName(QStringLiteral("PlatformRules2022"));
    if (t.isEmpty()) {
        return kNoRow;
    }
    const SqlRows r = openSql(QStringLiteral("select Value from %1 where TypeId = ?").arg(t), {typeId});
    return storedNumber(r.value(0, 0)).value_or(kNoRow);
}

int ReferenceData::ropeClamps2022(double dMm)
{
    const QString t = tableName(QStringLiteral("RopeClamps2022"));
    if (t.isEmpty() || !(dMm > 0) || !std::isfinite(dMm)) {
        return -1;
    }
    const SqlRows r
        = openSql(QStringLiteral("select Value from %1 where dMax >= ? order by dMax limit 1").arg(t), {dMm - kOnGrid});
    // The count must be a whole number from 1 up; anything else gives -1.
    return storedCount(r.value(0, 0)).value_or(-1);
}

ReferenceData::ListFill ReferenceData::fillTubes(const QString& table)
{
    const SqlRows r = openSql(QStringLiteral("select * from %1 order by TypeId").arg(table));
    ListFill fill;
    int standard = -1;
    for (int i = 0; i < r.count(); ++i) {
        const double d = r.number(i, QStringLiteral("d"));
        const double t = r.number(i, QStringLiteral("t"));
        fill.items << QStringLiteral("Φ%1 × %2").arg(realToText(d), realToText(t));
        // The first tube with d 48 and t 3.5 becomes the preselected item. Without one the first
        // item is chosen, and an empty table leaves the index at ListFill's default.
        if (standard < 0 && d == 48 && t == 3.5) {
            standard = i;
        }
    }
    if (!fill.items.isEmpty()) {
        fill.index = std::max(standard, 0);
    }
    return fill;
}

ReferenceData::ListFill ReferenceData::fillPoleTypes()
{
    return fillTubes(QStringLiteral("TraitOfPole"));
}

ReferenceData::ListFill ReferenceData::fillDoorPoleTypes()
{
    return fillTubes(QStringLiteral("TraitOfPoleOfDoor"));
}

ReferenceData::ListFill ReferenceData::fillProvinces()
{
    const SqlRows r = openSql(QStringLiteral("select distinct Province from Wo order by Province"));
    ListFill fill;
    for (int i = 0; i < r.count(); ++i) {
        fill.items << r.value(i, 0).toString();
    }
    return fill;
}

ReferenceData::CityFill ReferenceData::fillCities(const QString& province)
{
    // Cities come in the table's stored order, since the statement has no order by.
    const SqlRows r = openSql(QStringLiteral("select City, Province from Wo where Province = ?"), {province});
    CityFill fill;
    for (int i = 0; i < r.count(); ++i) {
        fill.items << r.value(i, 0).toString();
    }
    if (!fill.items.isEmpty()) {
        fill.index = 0;
        // The first city is preselected and its basic wind pressure filled in. With no city, both
        // keep CityFill's defaults.
        fill.wo = basicWindPressure(fill.items.front());
    }
    return fill;
}

QString ReferenceData::tableName(const QString& table)
{
    // The name is bound as a parameter and compared without regard to case. The spelling returned
    // is the one stored in sqlite_master, e.g. "valueofgk" returns "ValueOfgk" if the table is
    // stored that way.
    const SqlRows t = openSql(
        QStringLiteral("select name from sqlite_master where type = 'table' and name = ? collate nocase"), {table});
    return t.isEmpty() ? QString() : t.value(0, 0).toString();
}

QString ReferenceData::existingTable(const QString& table)
{
    // The same lookup as tableName, but a missing table throws YsError naming it instead of giving
    // an empty name.
    const QString name = tableName(table);
    if (name.isEmpty()) {
        throw YsError(QStringLiteral("读取参考数据出错：没有数据表“%1”。").arg(table));
    }
    return name;
}

ReferenceData::ListFill ReferenceData::fillTypeCaptions(const QString& table)
{
    const SqlRows r = openSql(QStringLiteral("select * from \"%1\" order by TypeId").arg(existingTable(table)));
    ListFill fill;
    for (int i = 0; i < r.count(); ++i) {
        fill.items << r.text(i, QStringLiteral("TypeCaption"));
    }
    if (!fill.items.isEmpty()) {
        // Preselects the sixth caption, or the last one when there are fewer than six; e.g. three
        // captions select index 2.
        fill.index = std::min(5, static_cast<int>(fill.items.size()) - 1);
    }
    return fill;
}

SqlRows ReferenceData::sectionByCaption(const QString& table, const QString& caption)
{
    // Spaces are removed from both the stored TypeCaption and the argument, and with several
    // matches the lowest TypeId wins.
    return openSql(
        QStringLiteral("select * from \"%1\" where replace(TypeCaption, ' ', '') = ? order by TypeId limit 1")
            .arg(existingTable(table)),
        {QString(caption).remove(QLatin1Char(' '))});
}

namespace {

// The module, closed by the application's post routine. A process without an application object (a fuzz target, a
// tool) has no post routine, and at its exit the SQL driver's own statics may be gone before this one: the module
// is then left open for the process's end, still reachable.
ReferenceData* g_leftOpen = nullptr;
struct DataModuleHolder
{
    std::unique_ptr<ReferenceData> module;
    // The release moves the pointer into g_leftOpen, so the module stays reachable and its
    // destructor does not run at exit.
    ~DataModuleHolder()
    {
        if (module && !QCoreApplication::instance()) {
            g_leftOpen = module.release();
        }
    }
};
DataModuleHolder g_holder;
// A reference to the holder's pointer, so closeReferenceData and the holder's destructor act on
// the same object.
std::unique_ptr<ReferenceData>& g_dm1 = g_holder.module;

} // namespace

ReferenceData& referenceData()
{
    if (!g_dm1) {
        // The edited copy is preferred over the shipped file when it exists. A failed open still
        // yields an instance, in its failed state.
        g_dm1 = std::make_unique<ReferenceData>(ReferenceTables::hasEditedCopy() ? ReferenceTables::editedPath()
                                                                                 : ReferenceTables::shippedPath());
        // The connection must close while the application object and its database driver still exist.
        static const bool cleanupRegistered = [] {
            // The static initialiser registers the post routine once per process, even if the
            // module is closed and created again.
            qAddPostRoutine(closeReferenceData);
            return true;
        }();
        Q_UNUSED(cleanupRegistered);
    }
    return *g_dm1;
}

bool openReferenceData()
{
    const bool created = !g_dm1;
    ReferenceData& m = referenceData();
    // Warns only on the call that created the module, so the same failure is not reported again on
    // later calls.
    if (created && !m.isOpen()) {
        warnUser(m.openError());
    }
    return m.isOpen();
}

void closeReferenceData()
{
    // Also runs as the post routine. After it, the next referenceData call creates a fresh module.
    g_dm1.reset();
}
