// A database file from elsewhere holding values the program never writes,
// running totals that disagree with their certificates, a table too few or an
// index on another table's pages, taken in each of the three ways a file
// comes in (a restore, the start-up, the data source pointed at it): each is
// refused or mended the same way three times over. A refused file is named
// with what it holds where (the cell, the table) and keeps its bytes, as the
// live database does; an accepted one gives in its list, return, printed list
// and report file the certificates' own sums. The program's own file after
// the engine's maintenance (ANALYZE, VACUUM, REINDEX, a write-ahead log, a
// page size of its own) comes in with its figures as they were.
#include "tests/library/Taxpayer.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/IncomingFile.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/Clock.h"
#include "library/core/EngineFailure.h"
#include "library/payments/cSSP.h"
#include "library/pph21/cD113201.h"
#include "library/pph21/cF113201.h"
#include "library/pph21/cF113301.h"
#include "library/pph4/cF113204.h"
#include "library/printing/ReportRequest.h"
#include "library/printing/cLaporExporter.h"
#include "library/printing/cReportPrinter.h"

#include <QTest>
#include <functional>

using IncomingFile::Way;

using Taxpayer::errorOf;
using Taxpayer::saveCertificate;

namespace {
const QString Number1 = QStringLiteral("000001/PPh21/2007");

// The taxpayer, its returns of 05/2007 of Pasal 21/26, 4 ayat (2) and 15, two
// certificates and an SSP.
void storeSomeWork()
{
    Taxpayer::profile();
    for (int pasal : {21, 4, 15})
        Taxpayer::createReturn(*ReturnFamily::byPasal(pasal));
    saveCertificate(Number1, 1000000);
    saveCertificate(QStringLiteral("000002/PPh21/2007"), 2000000);
    cSSP().AddSSP(21, Taxpayer::Npwp, QStringLiteral("052007"), QStringLiteral("0111"),
                  QStringLiteral("1111222233334444"), 750000, QStringLiteral("100"), QStringLiteral("10/06/2007"), 0);
}

LaporRequest request()
{
    LaporRequest q;
    q.masa = QStringLiteral("05");
    q.tahun = QStringLiteral("2007");
    q.status = 1;
    q.npwp = Taxpayer::Npwp;
    q.amount = 150000;
    return q;
}

// What the period of Pasal 21/26 shows, prints and reports: each reader's
// figures, or its refusal.
struct Figures
{
    QStringList refusals;
    qint64 listGross = 0, listTax = 0, returnGross = 0, returnTax = 0;
    QString printedList;
    QByteArray reportFile;

    void read()
    {
        auto reader = [&](const std::function<void()> &work) {
            if (const QString e = errorOf(work); !e.isEmpty())
                refusals << e;
        };
        reader([&] {
            cD113201 list;
            list.OpenList(Taxpayer::Npwp, 5, 2007, 0);
            listGross = list.rsListA()->sumObjek();
            listTax = list.rsListA()->sumPph();
        });
        reader([&] {
            cF113201 r;
            r.OpenRecord(Taxpayer::Npwp, 5, 2007, 0);
            r.Recalc(1);
            returnGross = r.amount(QStringLiteral("JmlB164"));
            returnTax = r.amount(QStringLiteral("JmlB165"));
        });
        reader([&] {
            ReportRequest p;
            p.npwp = Taxpayer::Npwp;
            p.kdForm = QStringLiteral("D113201");
            p.masa = 5;
            p.tahun = 2007;
            printedList = cReportPrinter::html(p);
        });
        reader([&] { reportFile = cLaporExporter::content(QStringLiteral("F113201"), request()); });
    }
};

qint64 certificates(const char *column)
{
    return Taxpayer::count(QStringLiteral("SELECT SUM(%1) FROM F113301 WHERE NOBUKTI <> ?").arg(QLatin1String(column)),
                           {cF113301::Form().draftNumber});
}

// What a case expects of the file: taken as it is, its totals made again,
// or refused (at its opening, or at the first figure taken from its period).
enum class Outcome { Taken, Mended, RefusedAtOpening, RefusedAtFigures };
} // namespace

class ForeignFileTest : public QObject
{
    Q_OBJECT

    // The figures the sound database gives, before it is made hostile.
    Figures m_sound;

    void comeIn(Way way, const QStringList &hostile, Outcome outcome, const QString &named)
    {
        TestDb db;
        storeSomeWork();
        m_sound = Figures();
        m_sound.read();
        QVERIFY2(m_sound.refusals.isEmpty(), qPrintable(m_sound.refusals.join('|')));
        QCOMPARE(m_sound.listGross, certificates("B33"));
        const QString incoming = IncomingFile::make(db, way);
        IncomingFile::runRaw(incoming, QStringList{QStringLiteral("PRAGMA ignore_check_constraints = 1")} + hostile);
        if (QTest::currentTestFailed())
            return;
        QByteArray incomingBytes = DamagedFile::digest(incoming), liveBytes = DamagedFile::digest(db.dbFile());

        MsgBoxScript boxes;
        const bool refusedThere =
            outcome == Outcome::RefusedAtOpening || (outcome == Outcome::RefusedAtFigures && way == Way::Restore);
        if (way == Way::StartUp && refusedThere)
            boxes.answer(MsgResult::Ok, incoming);
        const QString refusal = IncomingFile::takeIn(way, db, incoming, boxes);
        QCOMPARE(boxes.failures(), QStringList());
        if (refusedThere) {
            QVERIFY2(refusal.contains(incoming) && refusal.contains(named, Qt::CaseInsensitive), qPrintable(refusal));
            IncomingFile::inOurWords(refusal);
            DataSource::close();
            QCOMPARE(DamagedFile::digest(incoming), incomingBytes);
            QCOMPARE(DamagedFile::digest(db.dbFile()), liveBytes);
            return;
        }
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        const QString inUse = way == Way::Pointed ? incoming : db.dbFile();
        if (way == Way::Restore)
            QCOMPARE(DamagedFile::digest(incoming), incomingBytes); // read, never written

        Figures now;
        if (outcome == Outcome::RefusedAtFigures) {
            // The file is in use; what its period shows is taken from it.
            DataSource::close();
            const QByteArray before = DamagedFile::digest(inUse);
            now.read();
            QCOMPARE(now.refusals.size(), 4);
            for (const QString &e : std::as_const(now.refusals)) {
                QVERIFY2(e.contains(inUse) && e.contains(QStringLiteral("Rusak")) &&
                             e.contains(named, Qt::CaseInsensitive),
                         qPrintable(e));
                IncomingFile::inOurWords(e);
            }
            DataSource::close();
            QCOMPARE(DamagedFile::digest(inUse), before);
            return;
        }
        now.read();
        QVERIFY2(now.refusals.isEmpty(), qPrintable(now.refusals.join('|')));
        QCOMPARE(now.listGross, certificates("B33"));
        QCOMPARE(now.listTax, certificates("JmlB6"));
        QCOMPARE(now.listGross, m_sound.listGross);
        QCOMPARE(now.listTax, m_sound.listTax);
        QCOMPARE(now.returnGross, m_sound.returnGross);
        QCOMPARE(now.returnTax, m_sound.returnTax);
        QCOMPARE(now.printedList, m_sound.printedList);
        QCOMPARE(now.reportFile, m_sound.reportFile);
        if (outcome == Outcome::Mended)
            QCOMPARE(Taxpayer::count(QStringLiteral("SELECT SUM(B33) FROM F113301_TOTAL")), certificates("B33"));
    }

private slots:
    // The report file's first line tells when it was made.
    void init() { Clock::set(QDateTime(QDate(2007, 6, 1), QTime(9, 0))); }
    void cleanup()
    {
        DataSource::close();
        Clock::reset();
    }

    void hostileFiles_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QStringList>("hostile");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("named"); // in every refusal
        struct Case
        {
            const char *name;
            QStringList sql;
            Outcome outcome;
            QString named;
        };
        const QString first = QStringLiteral(" WHERE NOBUKTI = '%1'").arg(Number1);
        const QList<Case> cases = {
            {"running totals off by 999",
             {"UPDATE F113301_TOTAL SET B33 = B33 + 999, JmlB6 = JmlB6 + 999"},
             Outcome::Mended,
             {}},
            {"a certificate counted twice in its totals", {"UPDATE F113301_TOTAL SET N = N + 1"}, Outcome::Mended, {}},
            {"an amount as a text",
             {QStringLiteral("UPDATE F113301 SET B33 = 'SERIBU'") + first},
             Outcome::RefusedAtFigures,
             "tabel F113301, kolom B33"},
            {"a negative amount",
             {QStringLiteral("UPDATE F113301 SET B33 = -5") + first},
             Outcome::RefusedAtFigures,
             "tabel F113301, kolom B33"},
            {"a payment as a real",
             {"UPDATE DATSSP SET JmlByr = 750000.5"},
             Outcome::RefusedAtFigures,
             "tabel DATSSP, kolom JmlByr"},
            {"a return's count below 0",
             {QStringLiteral("UPDATE F113201 SET %1 = -2").arg(cF113201::countCell(3))},
             Outcome::RefusedAtFigures,
             QStringLiteral("tabel F113201, kolom %1").arg(cF113201::countCell(3))},
            {"a table dropped",
             {"DROP TABLE DATSSP"},
             Outcome::RefusedAtOpening,
             "bukan database program ini (tabel DATSSP tidak ada)"},
            {"a column dropped",
             {"ALTER TABLE KPP DROP COLUMN NM_KPP"},
             Outcome::RefusedAtOpening,
             "bukan database program ini (kolom KPP.NM_KPP tidak ada)"},
            // The engine's own maintenance of the program's file.
            {"ANALYZE", {"ANALYZE"}, Outcome::Taken, {}},
            {"VACUUM", {"VACUUM"}, Outcome::Taken, {}},
            {"REINDEX", {"REINDEX"}, Outcome::Taken, {}},
            {"a write-ahead log", {"PRAGMA journal_mode = WAL"}, Outcome::Taken, {}},
            {"a page size of its own", {"PRAGMA page_size = 8192", "VACUUM"}, Outcome::Taken, {}},
        };
        for (const Case &c : cases)
            for (const auto &[way, wayName] : IncomingFile::Ways)
                QTest::addRow("%s, %s", c.name, wayName) << int(way) << c.sql << int(c.outcome) << c.named;
    }

    void hostileFiles()
    {
        QFETCH(int, way);
        QFETCH(QStringList, hostile);
        QFETCH(int, outcome);
        QFETCH(QString, named);
        comeIn(Way(way), hostile, Outcome(outcome), named);
    }

    // The Pasal 4 ayat (2) return's key index on the pages of the Pasal 15
    // return's (the engine's full check: "row 1 missing from index"). A
    // restore checks the file whole and refuses it as damaged. In use at the
    // start-up or through the data source, the return that the index misses
    // is found in its table before anything is written: refused as damage,
    // naming the index, never opened empty nor stored a second time, and the
    // file takes no change for the rest of the run. Each way, the file and
    // the live database keep their bytes.
    void returnIndexOnAnotherTablesPages_data()
    {
        QTest::addColumn<int>("way");
        for (const auto &[way, wayName] : IncomingFile::Ways)
            QTest::newRow(wayName) << int(way);
    }
    void returnIndexOnAnotherTablesPages()
    {
        QFETCH(int, way);
        TestDb db;
        storeSomeWork();
        const QString incoming = IncomingFile::make(db, Way(way));
        const int pasal15Index = DamagedFile::rootPage(incoming, QStringLiteral("sqlite_autoindex_F113205_1"));
        QVERIFY(pasal15Index > 1);
        IncomingFile::runRaw(incoming, {QStringLiteral("PRAGMA writable_schema = ON"),
                                        QStringLiteral("UPDATE sqlite_master SET rootpage = %1 WHERE name = "
                                                       "'sqlite_autoindex_F113204_1'")
                                            .arg(pasal15Index)});
        QVERIFY(DamagedFile::integrity(incoming).contains(QStringLiteral("missing from index")));
        MsgBoxScript boxes;
        if (Way(way) == Way::Restore) {
            const QByteArray incomingBytes = DamagedFile::digest(incoming), live = DamagedFile::digest(db.dbFile());
            const QString refusal = IncomingFile::takeIn(Way(way), db, incoming, boxes);
            QVERIFY2(refusal.startsWith(QStringLiteral("File [%1] rusak").arg(incoming)), qPrintable(refusal));
            DataSource::close();
            QCOMPARE(DamagedFile::digest(incoming), incomingBytes);
            QCOMPARE(DamagedFile::digest(db.dbFile()), live);
            EngineFailure::forget(incoming);
            return;
        }
        QCOMPARE(IncomingFile::takeIn(Way(way), db, incoming, boxes), QString());
        const QString inUse = Way(way) == Way::Pointed ? incoming : db.dbFile();
        auto rows = [&] {
            DataSource::close();
            const int n = int(Taxpayer::count(QStringLiteral("SELECT COUNT(*) FROM F113204 NOT INDEXED")));
            return n;
        };
        auto openAndSave = [] {
            cF113204 r;
            r.OpenRecord(Taxpayer::Npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2007, 0,
                         QStringLiteral("-"), QStringLiteral("113"));
            r.Recalc(1);
            r.SaveRecord();
        };
        DataSource::close();
        const QByteArray before = DamagedFile::digest(inUse);
        const QString opened = errorOf([&] { openAndSave(); });
        const QString reported = errorOf([] { cLaporExporter::content(QStringLiteral("F113204"), request()); });
        for (const QString &e : {opened, reported}) {
            QVERIFY2(e.contains(QStringLiteral("Database %1 Rusak").arg(inUse)), qPrintable(e));
            QVERIFY2(!e.contains(QStringLiteral("Simpan")), qPrintable(e));
        }
        QVERIFY(EngineFailure::isDamaged(inUse));
        // No change reaches the file any more, not even another family's.
        QVERIFY(!errorOf([] { saveCertificate(QStringLiteral("000003/PPh21/2007"), 3000000); }).isEmpty());
        QCOMPARE(rows(), 1);
        QCOMPARE(DamagedFile::digest(inUse), before);
        EngineFailure::forget(inUse);
    }
};

ZZ_TEST(ForeignFileTest)
#include "foreignfile_test.moc"
