// An import whose lines are each within fifteen digits but whose period's
// sums would pass them: refused whole, in the program's words, nothing
// stored; up to the limit the lines go in.
#include "tests/exchange/ImportDb.h"
#include "tests/exchange/ImportFile.h"
#include "tests/exchange/ImportFixtures.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"

#include <QTest>

using ImportDb::count;
using namespace ImportFile;

namespace {
// `n` Pasal 21 lines, each with `gross` in row 3 at 5 % (its tax as the
// file states it).
QByteArray lines(int n, const QStringList &grosses)
{
    QByteArray body;
    for (int i = 0; i < n; ++i) {
        const QString gross = grosses.at(i % grosses.size());
        const QString number = QStringLiteral("BP-%1").arg(i + 1);
        body += line(52, plus(plus(lead("F113301", number.toLatin1().constData()),
                                   {{9, "0"}, {10, "0"}, {11, "0"}, {12, "0"}, {25, "0"}, {33, "0"}, {35, "0"}}),
                              {{16, gross}, {17, "5,00"}, {18, QString::number(gross.toLongLong() / 20)}}));
    }
    return body;
}

QString refusalOf(Imported &i)
{
    try {
        cImporRArIvad lib;
        lib.store(ImportDb::Npwp, 5, 2007, 0, i.ctx, i.load.valid);
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}
} // namespace

class ImportSumsTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDb>();
        ImportDb::all();
    }
    void cleanup() { m_db.reset(); }

    void sumsAtTheLimit_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("grosses");
        QTest::addColumn<QString>("refusal"); // empty: stored
        QTest::newRow("up to 999.999.999.999.999") << 3 << QStringList{"333333333333333"} << QString();
        QTest::newRow("one rupiah past it") << 2 << QStringList{"999999999999980", "20"}
                                            << "Jumlah B33 bukti potong F113301 masa pajak 05/2007 melebihi 15 digit "
                                               "dan tidak dapat disimpan";
        // So many lines that a running total would leave the engine's
        // integers: the totals' guard stops the store, and the sum it stopped
        // at is named.
        QTest::newRow("a thousand and one of the largest")
            << 1001 << QStringList{"999999999999999"} << "bukti potong F113301 masa pajak 05/2007 melebihi 15 digit";
    }
    void sumsAtTheLimit()
    {
        QFETCH(int, n);
        QFETCH(QStringList, grosses);
        QFETCH(QString, refusal);
        Imported i = loadFile(21, lines(n, grosses));
        QCOMPARE(i.load.valid.size(), n);
        const QString why = refusalOf(i);
        if (refusal.isEmpty()) {
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QCOMPARE(count("SELECT COUNT(*) FROM F113301 WHERE NOBUKTI LIKE 'BP-%'"), n);
            QCOMPARE(count("SELECT SUM(B33) FROM F113301_TOTAL"), 999999999999999LL);
            return;
        }
        QVERIFY2(why.contains(refusal), qPrintable(why));
        QCOMPARE(count("SELECT COUNT(*) FROM F113301 WHERE NOBUKTI <> 'TempleteKodeNoBukti'"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM F113301_TOTAL"), 0);
    }

    // Ten thousand lines of each family whose period's sums pass what a total
    // holds: the guard stops the store, nothing is stored, and the refusal
    // names the sum and the period, never the engine's words.
    void aGuardedTotalNamesItsSum_data()
    {
        QTest::addColumn<int>("pasal");
        QTest::addColumn<QString>("form");
        QTest::newRow("Pasal 21") << 21 << "F113301";
        QTest::newRow("Pasal 22") << 22 << "F113303";
        QTest::newRow("Pasal 23") << 23 << "F113306";
        QTest::newRow("Pasal 4 ayat (2)") << 4 << "F113309";
        QTest::newRow("Pasal 15") << 15 << "F113313";
    }
    void aGuardedTotalNamesItsSum()
    {
        QFETCH(int, pasal);
        QFETCH(QString, form);
        // The form's taxed row a hundred million times over: 10^14 a line.
        ValidCertificate::Cells cells = ValidCertificate::cells(form);
        for (auto &[field, value] : cells)
            if (!value.contains(QLatin1Char(',')) && value.toLongLong() > 100)
                value += QStringLiteral("00000000");
        QByteArray body;
        for (int i = 0; i < 10050; ++i) {
            QStringList f = ImportFixtures::line(form, {{7, QStringLiteral("BP-%1").arg(i + 1)}});
            ValidCertificate::setLine(f, cells);
            body += f.join(QLatin1Char(';')).toLatin1() + "\r\n";
        }
        Imported i = loadFile(pasal, body);
        QCOMPARE(i.load.refusedLines, 0);
        const QString why = refusalOf(i);
        QVERIFY2(why.contains(QStringLiteral("masa pajak 05/2007")) &&
                     why.contains(QStringLiteral("melebihi 15 digit")),
                 qPrintable(why));
        QVERIFY2(!why.contains(QStringLiteral("Masa Pajak Tersebut")), qPrintable(why));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NOBUKTI LIKE 'BP-%'").arg(form)), 0);
    }

private:
    std::unique_ptr<TestDb> m_db;
};

ZZ_TEST(ImportSumsTest)
#include "importsums_test.moc"
