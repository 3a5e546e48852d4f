#pragma once
// What the calculation-book tests share: a kind's book written in memory, a value against the hand calculation,
// and the pinned text dumps.

#include "TempHome.h"
#include "refdata/ReferenceData.h"
#include "report/ReportDocument.h"
#include "report/ReportDump.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// A value against the hand calculation: within `relative` of it (the hand values carry four to six figures), and
// never closer than 5·10⁻⁵.
inline void expectClose(double actual, double expected, const std::string& what, double relative = 2e-4)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * relative, 5e-5)) << what;
}

// The book of one object of `Kind`, with its plain text.
template<class Kind> struct BookOf
{
    std::unique_ptr<Kind> obj = std::make_unique<Kind>();
    std::unique_ptr<ReportDocument> report = std::make_unique<ReportDocument>();
    QString text;
    const auto& w() const { return obj->Work; }
    // The conclusions, from their heading on (empty without one).
    QString conclusions() const
    {
        const int at = text.indexOf(QStringLiteral("、结论和建议:"));
        return at < 0 ? QString() : text.mid(at);
    }
    bool has(const QString& line) const { return text.contains(line); }
    bool has(const char* line) const { return text.contains(QString::fromUtf8(line)); }
};

// A new object of `Kind` captioned `caption`, set up by `setUp`, and its book.
template<class Kind> BookOf<Kind> writeBook(const QString& caption, const std::function<void(Kind&)>& setUp)
{
    BookOf<Kind> b;
    b.obj->Caption = caption;
    setUp(*b.obj);
    b.obj->writeReport(*b.report);
    b.text = b.report->plainText();
    return b;
}

// The book's text dump against the file pinned under tests/calc/data; YUNSHAN_UPDATE_DUMPS=1 writes it anew.
inline void checkPinned(const ReportDocument& report, const char* file)
{
    const QString dump = dumpReport(report.document());
    QFile f(QStringLiteral(YUNSHAN_TEST_DATA "/") + QString::fromLatin1(file));
    if (qEnvironmentVariableIsSet("YUNSHAN_UPDATE_DUMPS")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file;
        f.write(dump.toUtf8());
        f.close();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    EXPECT_EQ(dump, QString::fromUtf8(f.readAll())) << file;
}

// A book test: the reference data open, the program folder a temporary one.
class BookTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(referenceData().isOpen()) << referenceData().openError().toStdString(); }
    TempHome home;
};
