// What both exchange import windows make of the file they read: control
// characters, the code page, a header alone, a name that is no regular file
// and a file past the size limit. Driven by clicks as a person drives them.
#include "tests/exchange/ImportDb.h"
#include "tests/exchange/ImportWindowDrive.h"
#include "tests/support/Drive.h"
#include "tests/support/RefusedImportFile.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/ImportRowsModel.h"
#include "exchange/frmImporSSPPBK.h"
#include "exchange/frmImportRArIvad.h"
#include "library/exchange/CekBarisSSPPBK.h"
#include "library/exchange/ImportLayouts.h"

#include <QDir>
#include <QTest>

using ImportDb::count;

namespace {
enum Kind { Certificates, Payments };

// A valid line of each import with field p replaced.
QByteArray line(int kind, int p = -1, const QByteArray &value = {})
{
    QList<QByteArray> f =
        kind == Certificates
            ? QByteArray("F113302;05;2007;0;013121660091000;ANDI WIJAYA;JL. MELATI 1 BANDUNG;BP-1;10/05/2007")
                  .split(';')
            : QByteArray("PBK21;05;2007;PBK-001/2007;20/04/2007;250000;0111;100").split(';');
    if (kind == Certificates) {
        while (f.size() < 52)
            f << QByteArray();
        f[16] = "1000000"; // row 2: gross, rate and tax
        f[17] = "15";
        f[18] = "150000";
    }
    if (p >= 0)
        f[p] = value;
    return f.join(';');
}

// A file of two valid lines, `first` the first one, the second with its own
// number and field p replaced.
QByteArray twoLines(int kind, const QByteArray &first, int p, const QByteArray &value)
{
    QList<QByteArray> second = line(kind, kind == Certificates ? 7 : 3, "N-2").split(';');
    second[p] = value;
    return "header\r\n" + first + "\r\n" + second.join(';') + "\r\n";
}

struct CertificateWindow : ImportWindowDrive::Window<frmImportRArIvad>
{
    CertificateWindow() : ImportWindowDrive::Window<frmImportRArIvad>(QStringLiteral("bp"))
    {
        App().strNPWP = ImportDb::Npwp;
        App().strJnsWP = QStringLiteral("Pemungut");
        open();
        choosePeriod();
    }
};

struct PaymentWindow : ImportWindowDrive::Window<frmImporSSPPBK>
{
    PaymentWindow() : ImportWindowDrive::Window<frmImporSSPPBK>(QStringLiteral("ssp"))
    {
        App().strNPWP = ImportDb::Npwp;
        open();
        choosePeriod();
    }
};

// The body, given the window of the kind.
template <class Body> void inWindow(int kind, Body &&body)
{
    if (kind == Certificates) {
        CertificateWindow t;
        body(t);
    } else {
        PaymentWindow t;
        body(t);
    }
}

qint64 stored(int kind)
{
    return count(kind == Certificates ? QStringLiteral("SELECT COUNT(*) FROM F113302")
                                      : QStringLiteral("SELECT COUNT(*) FROM DATPBK WHERE NoBuktiPBK <> '-'"));
}

} // namespace

class ImportFilesTest : public QObject
{
    Q_OBJECT
private slots:
    // A field holding a control character refuses its line with the line and
    // the field; a tab is text.
    void controlCharacters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("reason"); // empty: the line is valid
        const QByteArray nul("PT N\0UL", 7);
        QTest::newRow("certificates: NUL in the name")
            << int(Certificates) << 5 << nul << "Baris 3 Kolom 6 Berisi Karakter Kontrol; (Baris Ke: 3)";
        QTest::newRow("certificates: SOH in the address") << int(Certificates) << 6 << QByteArray("JL.\x01 A")
                                                          << "Baris 3 Kolom 7 Berisi Karakter Kontrol; (Baris Ke: 3)";
        QTest::newRow("certificates: ESC in the number") << int(Certificates) << 7 << QByteArray("BP\x1B-2")
                                                         << "Baris 3 Kolom 8 Berisi Karakter Kontrol; (Baris Ke: 3)";
        QTest::newRow("certificates: DEL in the name") << int(Certificates) << 5 << QByteArray("ANDI\x7F")
                                                       << "Baris 3 Kolom 6 Berisi Karakter Kontrol; (Baris Ke: 3)";
        QTest::newRow("certificates: tab in the name") << int(Certificates) << 5 << QByteArray("ANDI\tWIJAYA")
                                                       << "Baris 3 Kolom 6 Berisi Karakter Kontrol; (Baris Ke: 3)";
        QTest::newRow("payments: NUL in the PBK number") << int(Payments) << 3 << QByteArray("PBK\0-2", 6)
                                                         << "Baris 3 Kolom 4 Berisi Karakter Kontrol; (Baris Ke: 3)";
        QTest::newRow("payments: SOH in the PBK number") << int(Payments) << 3 << QByteArray("\x01PBK-2")
                                                         << "Baris 3 Kolom 4 Berisi Karakter Kontrol; (Baris Ke: 3)";
        QTest::newRow("payments: ESC in the account code")
            << int(Payments) << 6 << QByteArray("01\x1B") << "Baris 3 Kolom 7 Berisi Karakter Kontrol; (Baris Ke: 3)";
        QTest::newRow("payments: DEL in the PBK number") << int(Payments) << 3 << QByteArray("PBK-2\x7F")
                                                         << "Baris 3 Kolom 4 Berisi Karakter Kontrol; (Baris Ke: 3)";
        QTest::newRow("payments: tab in the PBK number")
            << int(Payments) << 3 << QByteArray("PBK\t2") << "Baris 3 Kolom 4 Berisi Karakter Kontrol; (Baris Ke: 3)";
        QTest::newRow("payments: tabs around the PBK number")
            << int(Payments) << 3 << QByteArray("\tPBK-2\t") << QString();
    }
    void controlCharacters()
    {
        QFETCH(int, kind);
        QFETCH(int, position);
        QFETCH(QByteArray, value);
        QFETCH(QString, reason);
        inWindow(kind, [&](auto &t) {
            t.choose(t.file(twoLines(kind, line(kind), position, value)));
            t.load();
            const int valid = reason.isEmpty() ? 2 : 1;
            QCOMPARE(t.valid(), valid);
            QCOMPARE(t.refused(), 2 - valid);
            if (!reason.isEmpty()) {
                const ImportRowsModel *m = t.w->errorModel();
                QCOMPARE(m->cell(0, m->columnCount() - 1), reason);
            }
            Drive::Boxes boxes;
            boxes.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Sebanyak %1 Baris").arg(valid));
            if (kind == Certificates)
                boxes.answer(MsgResult::No, QStringLiteral("Tabel WP"));
            t.insert();
            QCOMPARE(stored(kind), valid);
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        });
    }

    // Mostly UTF-8 with one byte of the code page: each line is read as
    // UTF-8 where it is valid UTF-8 and in the code page otherwise, and the
    // window names the lines read in the code page as soon as the file is
    // loaded, so that the clerk can stop before anything is stored (and the
    // closing summary says it again); a UTF-8 file says nothing.
    void theCodePageIsNamed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("mixed");
        QTest::newRow("certificates, mixed") << int(Certificates) << true;
        QTest::newRow("certificates, UTF-8") << int(Certificates) << false;
        QTest::newRow("payments, mixed") << int(Payments) << true;
        QTest::newRow("payments, UTF-8") << int(Payments) << false;
    }
    void theCodePageIsNamed()
    {
        QFETCH(int, kind);
        QFETCH(bool, mixed);
        const QString note =
            QStringLiteral("1 Baris Bukan UTF-8 Yang Valid, Dibaca Sebagai Windows-1252 (Baris Ke: 3)");
        inWindow(kind, [&](auto &t) {
            const int p = kind == Certificates ? 5 : 3;
            t.choose(t.file(twoLines(kind,
                                     line(kind, p,
                                          "ANDI \xC3\x9C"
                                          "BER"),
                                     p, mixed ? QByteArray("M\xDCLLER") : QByteArray("M\xC3\x9CLLER"))));
            Drive::Boxes boxes;
            if (mixed)
                boxes.answer(MsgResult::Ok, note);
            t.load();
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
            QCOMPARE(boxes.shown().size(), mixed ? 1 : 0);
            QCOMPARE(t.valid(), 2);
            const ImportRowsModel *m = t.w->validModel();
            QCOMPARE(m->cell(0, p + 1), QStringLiteral("ANDI ÜBER"));
            QCOMPARE(m->cell(1, p + 1), QStringLiteral("MÜLLER"));
            // The clerk who stops at the question stores nothing.
            boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan DiImpor"));
            t.insert();
            QCOMPARE(stored(kind), 0);
            QCOMPARE(t.buttons(), QStringLiteral("111"));
            boxes.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Sebanyak 2 Baris"));
            if (kind == Certificates)
                boxes.answer(MsgResult::No, QStringLiteral("Tabel WP"));
            t.insert();
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
            QCOMPARE(stored(kind), 2);
            QCOMPARE(boxes.shown().at(mixed ? 3 : 2).text,
                     QStringLiteral("Data Berhasil DiImpor Sebanyak 2 Baris (Record)") +
                         (mixed ? QStringLiteral("\r\n") + note : QString()));
        });
    }

    // A line longer than any valid line of the import is refused by its
    // number unread, in the list of refused lines, and the lines after it
    // are loaded and stored.
    void aLineOverTheCapIsRefusedByItsNumber_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("certificates") << int(Certificates);
        QTest::newRow("payments") << int(Payments);
    }
    void aLineOverTheCapIsRefusedByItsNumber()
    {
        QFETCH(int, kind);
        inWindow(kind, [&](auto &t) {
            const int p = kind == Certificates ? 5 : 3;
            t.choose(t.file(twoLines(kind, line(kind, p, QByteArray(3 << 20, 'X')), p, "PT DUA")));
            t.load();
            QCOMPARE(t.valid(), 1);
            QCOMPARE(t.refused(), 1);
            const ImportRowsModel *m = t.w->errorModel();
            const qsizetype cap = kind == Certificates ? ImportLayouts::longestLine(21) : SSPPBKCodes::longestLine();
            QCOMPARE(m->cell(0, m->columnCount() - 1),
                     QStringLiteral("Baris Terlalu Panjang (Paling Panjang %1 Byte); (Baris Ke: 2)").arg(cap));
            Drive::Boxes boxes;
            boxes.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Sebanyak 1 Baris"));
            if (kind == Certificates)
                boxes.answer(MsgResult::No, QStringLiteral("Tabel WP"));
            t.insert();
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
            QCOMPARE(stored(kind), 1);
        });
    }

    void aHeaderAloneSaysSo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("certificates") << int(Certificates) << QByteArray("header only\r\n");
        QTest::newRow("certificates, no line end") << int(Certificates) << QByteArray("header only");
        QTest::newRow("payments") << int(Payments) << QByteArray("header only\r\n");
    }
    void aHeaderAloneSaysSo()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        inWindow(kind, [&](auto &t) {
            t.choose(t.file(bytes));
            Drive::Boxes boxes;
            boxes.answer(MsgResult::Ok, QStringLiteral("File Tidak Berisi Data"));
            t.load();
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
            QCOMPARE(boxes.shown().size(), 1);
            QCOMPARE(boxes.shown().at(0).text, QStringLiteral("File Tidak Berisi Data"));
            QCOMPARE(boxes.shown().at(0).title, QStringLiteral("INFORMASI"));
            QCOMPARE(t.buttons(), QStringLiteral("110"));
            QCOMPARE(t.valid() + t.refused(), 0);
        });
    }

    // A FIFO, a folder or a file past the limit is refused by its name before
    // a byte is read; the window then takes the next file.
    void filesThatAreNotRead_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("what");
        for (int kind : {int(Certificates), int(Payments)})
            for (const QString &what : RefusedImportFile::kinds())
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(kind == Certificates ? "certificates" : "payments", what)))
                    << kind << what;
    }
    void filesThatAreNotRead()
    {
        QFETCH(int, kind);
        QFETCH(QString, what);
        inWindow(kind, [&](auto &t) {
            const QString good = t.file("header\r\n" + line(kind) + "\r\n");
            {
                const RefusedImportFile refused(what, t.dir, good);
                t.choose(refused.path);
                Drive::Boxes boxes;
                boxes.answer(MsgResult::Ok, refused.message);
                t.load();
                QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
            }
            QCOMPARE(t.buttons(), QStringLiteral("100"));
            QCOMPARE(t.fileName(), QString());
            t.choose(good);
            t.load();
            QCOMPARE(t.valid(), 1);
            QCOMPARE(t.buttons(), QStringLiteral("111"));
        });
    }
};
ZZ_TEST(ImportFilesTest)

#include "importfiles_test.moc"
