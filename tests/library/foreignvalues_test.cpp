// A database holding values the program never writes: a restore refuses the
// file naming the cell; met later in the live database, every reader refuses
// it as damage and writes nothing; a restore, and in the live database the
// period's first reader, make the running totals again.
#include "tests/library/Taxpayer.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/DbMaintenance.h"
#include "library/core/LibraryError.h"
#include "library/core/ValueCheck.h"
#include "library/core/cDataGateway.h"
#include "library/documents/ReturnFamily.h"
#include "library/pph21/cD113201.h"
#include "library/pph21/cF113201.h"
#include "library/pph21/cF113301.h"
#include "library/printing/cLaporExporter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <functional>

using namespace Taxpayer;

namespace {
const QString Draft = QStringLiteral("TempleteKodeNoBukti");

// A Pasal 21 certificate of 05/2007 with `gross` in row 3 at 5 %.
void store(const QString &number, const QString &gross)
{
    cF113301 r;
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, Draft, 0, QStringLiteral("JL. MERDEKA 1"));
    r.OpenNew(Npwp, 5, 2007, Draft, 0);
    r.InitNew();
    r.set(QStringLiteral("NOBUKTI"), number);
    r.set(QStringLiteral("Dtp"), QDate(2007, 5, 10));
    ValidCertificate::set(r, ValidCertificate::counterparty());
    ValidCertificate::set(r, {{QStringLiteral("B33"), gross}, {QStringLiteral("B35"), QStringLiteral("5")}});
    r.SaveRecord();
}

QByteArray digest(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

qint64 rowidOf(const QString &number)
{
    return count(QStringLiteral("SELECT rowid FROM F113301 WHERE NOBUKTI = ?"), {number});
}

// The list of the period, every row read as its pages show them.
void readList()
{
    cD113201 list;
    list.OpenList(Npwp, 5, 2007, 0);
    for (const std::shared_ptr<CertificateListRows> &rows : list.sections())
        for (int i = 0; i < rows->RecordCount(); ++i)
            rows->field(i, 9);
}

void recalcReturn()
{
    cF113201 r;
    r.OpenRecord(Npwp, 5, 2007, 0);
    r.Recalc(1);
}
} // namespace

class ForeignValuesTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDb>();
        profile();
        createReturn(*ReturnFamily::byPasal(21));
        store(QStringLiteral("BP-1"), QStringLiteral("1000000"));
        store(QStringLiteral("BP-2"), QStringLiteral("2000000"));
    }
    void cleanup() { m_db.reset(); }

    // A value no writer leaves, in a copy restored over the live database:
    // refused with the file, table, column and row named; both files keep
    // their bytes.
    void restoreRefusesTheCell_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("fault");
        QTest::newRow("amount as a text") << "F113301"
                                          << "B33"
                                          << "'SERIBU'"
                                          << "teks";
        QTest::newRow("amount as a real") << "F113301"
                                          << "B36"
                                          << "2500.5"
                                          << "bilangan pecahan";
        QTest::newRow("amount of 30 digits") << "F113301"
                                             << "B33"
                                             << "123456789012345678901234567890"
                                             << "bilangan lebih dari 15 digit";
        QTest::newRow("amount of 16 digits") << "F113301"
                                             << "B33"
                                             << "1000000000000000"
                                             << "bilangan lebih dari 15 digit";
        QTest::newRow("negative amount") << "F113301"
                                         << "B33"
                                         << "-5"
                                         << "bilangan di bawah batasnya";
        QTest::newRow("negative count") << "F113301"
                                        << "JMLHARIKERJA"
                                        << "-1"
                                        << "bilangan di bawah batasnya";
        QTest::newRow("month 13") << "F113301"
                                  << "MS_PAJAK"
                                  << "13"
                                  << "bulan di luar 1-12";
        QTest::newRow("return amount as a text") << "F113201"
                                                 << "JmlB164"
                                                 << "'SERIBU'"
                                                 << "teks";
        QTest::newRow("return count below 0") << "F113201" << cF113201::countCell(3) << "-2"
                                              << "bilangan di bawah batasnya";
    }
    void restoreRefusesTheCell()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, fault);
        const QString copy = QDir(m_db->dir()).filePath(QStringLiteral("copy.mdb"));
        DbMaintenance::backup(m_db->dbFile(), copy, false);
        const qint64 row = table == QLatin1String("F113301")
                               ? rowidOf(QStringLiteral("BP-1"))
                               : count(QStringLiteral("SELECT rowid FROM F113201 WHERE MS_PAJAK = 5"));
        OtherProgram::plant(
            copy, QStringLiteral("UPDATE %1 SET \"%2\" = %3 WHERE rowid = %4").arg(table, column, value).arg(row));
        store(QStringLiteral("BP-3"), QStringLiteral("3000000")); // the live database moves on
        const QByteArray live = digest(m_db->dbFile()), source = digest(copy);

        const QString error = errorOf([&] { DbMaintenance::restore(copy, m_db->dbFile()); });

        QVERIFY2(error.contains(QStringLiteral("File [%1]").arg(copy)), qPrintable(error));
        const QString cell =
            QStringLiteral("tabel %1, kolom %2, baris %3 berisi %4").arg(table, column).arg(row).arg(fault);
        QVERIFY2(error.contains(cell), qPrintable(error + QStringLiteral(" | ") + cell));
        QCOMPARE(digest(m_db->dbFile()), live);
        QCOMPARE(digest(copy), source);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE NOBUKTI <> ?"), {Draft}), 3);
    }

    // Running totals that disagree with the certificates never come through
    // a restore: the list, the return and the report file give the
    // certificates' own sums.
    void restoreMakesTheTotalsAgain()
    {
        const QString copy = QDir(m_db->dir()).filePath(QStringLiteral("copy.mdb"));
        DbMaintenance::backup(m_db->dbFile(), copy, false);
        OtherProgram::plant(copy, QStringLiteral("UPDATE F113301_TOTAL SET B33 = B33 + 999, JmlB6 = JmlB6 + 999"));
        DbMaintenance::restore(copy, m_db->dbFile());

        QCOMPARE(count(QStringLiteral("SELECT SUM(B33) FROM F113301_TOTAL")), 3000000);
        cD113201 list;
        list.OpenList(Npwp, 5, 2007, 0);
        QCOMPARE(list.rsListA()->sumObjek(), 3000000);
        QCOMPARE(list.rsListA()->sumPph(), 150000);
        cF113201 r;
        r.OpenRecord(Npwp, 5, 2007, 0);
        r.Recalc(1);
        QCOMPARE(r.amount(cF113201::grossCell(13)), 3000000);
        QCOMPARE(r.amount(QStringLiteral("JmlB164")), 3000000);
        LaporRequest q;
        q.masa = QStringLiteral("05");
        q.tahun = QStringLiteral("2007");
        q.status = 1;
        q.npwp = Npwp;
        q.amount = 150000;
        const QByteArray file = cLaporExporter::content(QStringLiteral("F113201"), q);
        QVERIFY2(file.contains(";3000000;") && file.contains(";150000;"), file.constData());
        QVERIFY2(!file.contains("3000999") && !file.contains("150999"), file.constData());
    }

    // Certificates each within fifteen digits whose sums pass them (no save
    // lets a period come to that): refused at the restore, naming the
    // total, before any reader calls the live database damaged.
    void restoreRefusesSumsPastFifteenDigits()
    {
        const QString copy = QDir(m_db->dir()).filePath(QStringLiteral("copy.mdb"));
        DbMaintenance::backup(m_db->dbFile(), copy, false);
        OtherProgram::plant(copy, QStringLiteral("UPDATE F113301 SET B33 = 999999999999999"));
        const QByteArray live = digest(m_db->dbFile()), source = digest(copy);

        const QString error = errorOf([&] { DbMaintenance::restore(copy, m_db->dbFile()); });

        QVERIFY2(error.contains(QStringLiteral("File [%1] berisi dokumen yang jumlahnya").arg(copy)) &&
                     error.contains(QStringLiteral("tabel F113301_TOTAL, kolom B33")) &&
                     error.contains(QStringLiteral("bilangan lebih dari 15 digit")),
                 qPrintable(error));
        QCOMPARE(digest(m_db->dbFile()), live);
        QCOMPARE(digest(copy), source);
        QCOMPARE(count(QStringLiteral("SELECT SUM(B33) FROM F113301_TOTAL")), 3000000);
    }

    // The same foreign values met by the readers of the live database: each
    // refuses in the program's words, naming the cell (the period's readers
    // hold the period first; a certificate opened alone names its number),
    // and the report file is never written.
    void laterReadsRefuseTheDamage_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("named"); // in the refusal
        const QString text = QStringLiteral("UPDATE F113301 SET B33 = 'SERIBU' WHERE NOBUKTI = 'BP-1'");
        const QString huge = QStringLiteral("UPDATE F113301 SET B33 = 123456789012345678901234567890"
                                            " WHERE NOBUKTI = 'BP-1'");
        const QString cell = QStringLiteral("Tabel F113301, Kolom B33, Baris %1 Berisi ");
        for (const char *reader : {"list", "return", "report"}) {
            QTest::addRow("text, %s", reader) << text << reader << cell + QStringLiteral("teks");
            QTest::addRow("30 digits, %s", reader)
                << huge << reader << cell + QStringLiteral("bilangan lebih dari 15 digit");
        }
        QTest::newRow("text, certificate") << text << "certificate"
                                           << "Kolom B33 (bukti potong BP-1) Berisi teks";
    }
    void laterReadsRefuseTheDamage()
    {
        QFETCH(QString, planted);
        QFETCH(QString, reader);
        QFETCH(QString, named);
        named = named.arg(rowidOf(QStringLiteral("BP-1")));
        OtherProgram::plant(m_db->dbFile(), planted);
        const QString path = QDir(m_db->dir()).filePath(QStringLiteral("lapor.csv"));
        const QString error = errorOf([&] {
            if (reader == QLatin1String("list"))
                readList();
            else if (reader == QLatin1String("return"))
                recalcReturn();
            else if (reader == QLatin1String("certificate"))
                cF113301().OpenRecord(Npwp, 5, 2007, QStringLiteral("BP-1"), 0);
            else
                cLaporExporter().TulisLapor21(QStringLiteral("05"), QStringLiteral("2007"), 0, path, 1, Npwp, 0);
        });
        QVERIFY2(error.contains(QStringLiteral("Rusak")), qPrintable(error));
        QVERIFY2(error.contains(named), qPrintable(error + QStringLiteral(" | ") + named));
        QVERIFY(!QFileInfo::exists(path));
    }

    // Running totals of the live database that disagree with the
    // certificates (one at the 64-bit maximum): the period's first reader
    // makes them again, and the list and the return give the certificates'
    // own sums, never the stored total.
    void laterReadsMakeTheTotalsAgain_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("list") << "list";
        QTest::newRow("return") << "return";
    }
    void laterReadsMakeTheTotalsAgain()
    {
        QFETCH(QString, reader);
        OtherProgram::plant(m_db->dbFile(), QStringLiteral("UPDATE F113301_TOTAL SET B33 = 9223372036854775807"));
        qint64 gross = 0;
        QCOMPARE(errorOf([&] {
                     if (reader == QLatin1String("list")) {
                         cD113201 list;
                         list.OpenList(Npwp, 5, 2007, 0);
                         gross = list.rsListA()->sumObjek();
                     } else {
                         cF113201 r;
                         r.OpenRecord(Npwp, 5, 2007, 0);
                         r.Recalc(1);
                         gross = r.amount(cF113201::grossCell(13));
                     }
                 }),
                 QString());
        QCOMPARE(gross, 3000000);
        QCOMPARE(count(QStringLiteral("SELECT SUM(B33) FROM F113301_TOTAL")), 3000000);
    }

    // A return the document index holds without its own row (the row a
    // damaged index no longer finds): the report file is refused as damage,
    // never written with empty cells.
    void aReturnWithoutItsRowIsNeverReported()
    {
        cDataGateway().ExecSQL(QStringLiteral("DELETE FROM F113201"));
        const QString path = QDir(m_db->dir()).filePath(QStringLiteral("lapor.csv"));
        const QString error = errorOf(
            [&] { cLaporExporter().TulisLapor21(QStringLiteral("05"), QStringLiteral("2007"), 0, path, 1, Npwp, 0); });
        QVERIFY2(error.contains(QStringLiteral("Rusak: SPT F113201")), qPrintable(error));
        QVERIFY(!QFileInfo::exists(path));
    }

    // The entry a file from elsewhere goes through: a sound file is admitted
    // and its totals made again; a foreign value is found by table, column
    // and row.
    void admitChecksAndRecomputes()
    {
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("UPDATE F113301_TOTAL SET B33 = 1"));
        ValueCheck::admit(gw.database(), m_db->dbFile());
        QCOMPARE(count(QStringLiteral("SELECT SUM(B33) FROM F113301_TOTAL")), 3000000);
        OtherProgram::plant(m_db->dbFile(), QStringLiteral("UPDATE F113301 SET B13 = 'X' WHERE NOBUKTI = 'BP-2'"));
        const ValueCheck::Finding f = ValueCheck::firstFault(gw.database());
        QCOMPARE(f.table, QStringLiteral("F113301"));
        QCOMPARE(f.column, QStringLiteral("B13"));
        QCOMPARE(f.row, rowidOf(QStringLiteral("BP-2")));
        QCOMPARE(f.fault, StoredValue::Fault::Text);
    }

private:
    std::unique_ptr<TestDb> m_db;
};

ZZ_TEST(ForeignValuesTest)
#include "foreignvalues_test.moc"
