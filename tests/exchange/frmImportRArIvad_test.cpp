// The certificate import window, driven by clicks and keys.
#include "tests/exchange/ImportDb.h"
#include "tests/exchange/ImportWindowDrive.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/ImportRowsModel.h"
#include "common/Services.h"
#include "exchange/frmImportRArIvad.h"
#include "library/core/ImportLines.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

using ImportDb::count;

namespace {
// Drives the window that imports withholding certificates, in which each family has its own line
// layout and its own columns. A file is chosen, its lines are checked into a valid and a refused
// list, and the valid ones are stored after a question, followed by an offer to update the table
// of counterparties. The tests build lines of family 21 from the sample and the helper here, and
// follow the state by t.buttons(): "100" at the start, "110" with a file, "111" with lines to
// store. They check above all what survives a failure, a cancel or a change on the form.
const QByteArray Andi =
    "F113301;05;2007;0;013121660091000;ANDI WIJAYA;JL. MELATI 1 BANDUNG;BP21-101;10/05/2007;0;0;0;22;1.650.000;5,00;"
    "34833;30000000;10,00;1750000;0;0,00;0;0;0,00;0;0;0;0;0,00;0;0;0,00;0;0;0;0;0;0,00;0;10000000;50,00;15,00;750000;"
    "0;0;0;0;0;0;0;99;INV-1";

using ImportWindowDrive::pick;

// Builds a line of 52 fields in which those not set stay empty. The number tells the lines apart,
// another NPWP makes another counterparty, and month "13" makes a line that is refused.
QByteArray final21(const char *number, const char *npwp = "013121660091000", const char *month = "05")
{
    QStringList f(52, QString());
    f[0] = "F113302";
    f[1] = month;
    f[2] = "2007";
    f[3] = "0";
    f[4] = npwp;
    f[5] = "ANDI WIJAYA";
    f[6] = "JL. MELATI 1 BANDUNG";
    f[7] = number;
    f[8] = "10/05/2007";
    // The three amounts agree with each other: 1000000 at 15 per cent is 150000.
    f[16] = "1000000"; // row 2: gross, rate and tax
    f[17] = "15";
    f[18] = "150000";
    return f.join(';').toLatin1();
}

struct Window : ImportWindowDrive::Window<frmImportRArIvad>
{
    // The period of the fixture, chosen by keys as a person does.
    Window() : ImportWindowDrive::Window<frmImportRArIvad>(QStringLiteral("impor"))
    {
        // The NPWP and the kind of taxpayer are set before the form opens; the column headers of
        // family 22 depend on the latter.
        App().strNPWP = ImportDb::Npwp;
        App().strJnsWP = QStringLiteral("Pemungut");
        open();
        choosePeriod();
    }
};
} // namespace

class FrmImportRArIvadTest : public QObject
{
    Q_OBJECT
private slots:
    void buttonsFollowTheWindowsState()
    {
        Window t;
        QCOMPARE(t.buttons(), QStringLiteral("100"));
        // A line of family 21 has 52 fields; the running number makes 53 columns, and the refused
        // list adds the reason as column 53 counted from 0.
        QCOMPARE(t.w->validModel()->columnCount(), 53);
        QCOMPARE(t.w->errorModel()->columnCount(), 54);
        QCOMPARE(Drive::find<QTableView>(t.w, "lvError")->columnWidth(53), 333);
        {
            Drive::Boxes boxes;
            t.files.answer(QString()); // cancelled with no file: said so
            boxes.answer(MsgResult::Ok, QStringLiteral("Nama File Masih Kosong"));
            Drive::click(Drive::find(t.w, "cmdBrowse"));
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        }
        // With no file chosen before, the dialog starts in the home folder.
        QCOMPARE(t.files.shownDirs().value(0), QDir::homePath());
        t.choose(t.file("header\r\n" + Andi + "\r\n" + final21("X-1", "013121660091000", "13") + "\r\n"));
        QCOMPARE(t.buttons(), QStringLiteral("110"));
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdLoad"));
        t.load();
        QCOMPARE(t.buttons(), QStringLiteral("111"));
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdInsert"));
        QCOMPARE(t.valid(), 1);
        QCOMPARE(t.refused(), 1);
        // The place named is the line in the file, not the row in this list, which is 0.
        QCOMPARE(t.w->errorModel()->cell(0, 53), QStringLiteral("Zuzo Pajak Tidak Valid; (Baris Ke: 3)"));
        QCOMPARE(t.w->validModel()->cell(0, 0), QStringLiteral("1"));
        QCOMPARE(t.w->validModel()->cell(0, 8), QStringLiteral("BP21-101")); // column p + 2, counted from 1
        // Another file: the lists stay, storing waits for its load.
        t.choose(t.file("header only"));
        // Choosing a file leaves the old lists in view but takes storing away, so lines of one
        // file cannot be stored under the name of another.
        QCOMPARE(t.buttons(), QStringLiteral("110"));
        QCOMPARE(t.valid(), 1);
        {
            Drive::Boxes boxes; // a header alone: said so, nothing listed
            boxes.answer(MsgResult::Ok, QStringLiteral("File Tidak Berisi Data"));
            t.load();
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        }
        QCOMPARE(t.buttons(), QStringLiteral("110"));
        QCOMPARE(t.valid() + t.refused(), 0);
        // Another family empties the lists and the file.
        pick(t.w, 3);
        // The lines were checked by the rules of another family, so the window goes back to its
        // start and builds other columns.
        QCOMPARE(t.buttons(), QStringLiteral("100"));
        QCOMPARE(t.fileName(), QString());
        QCOMPARE(t.w->validModel()->columnCount(), 60);
        QCOMPARE(t.w->errorModel()->columnCount(), 61);
    }

    void emptyAndMalformedFiles()
    {
        Window t;
        Drive::Boxes boxes;
        // No bytes at all, not even a header: the file is dropped and must be chosen again.
        t.choose(t.file(QByteArray()));
        boxes.answer(MsgResult::Ok, QStringLiteral("File Yang Akan DiImpor Masih Kosong (Tidak Ada Isinya)"));
        t.load();
        QCOMPARE(t.buttons(), QStringLiteral("100"));
        QCOMPARE(t.fileName(), QString());
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdBrowse"));

        const QByteArray five = "header\r\n" + Andi + "\r\n" + final21("A-2") + "\r\n" + final21("A-3") + "\r\n" +
                                final21("A-4", "013121660091000", "13") + "\r\n";
        for (const QByteArray &sixth : {QByteArray("\r\n"), final21("A-6") + ";\r\n"}) {
            t.choose(t.file(five + sixth + final21("A-7") + "\r\n"));
            boxes.answer(MsgResult::Ok,
                         QStringLiteral("Format File Tidak Valid, Cek Kembali Validitas File Yang Akan "
                                        "DiImpor !! (Baris Ke: 6)\r\n\r\nProses Impor Bukti Potong Dibatalkan"));
            t.load();
            // Neither the valid nor the refused lines before the break may stay listed.
            QCOMPARE(t.valid() + t.refused(), 0);
            QCOMPARE(t.buttons(), QStringLiteral("100"));
            QCOMPARE(t.fileName(), QString());
        }
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
    }

    // A file of more refused lines than a list shows: the first ones listed
    // in full, the rest counted in the list's last row; the valid line stays
    // to be stored.
    void manyRefusedLinesListTheFirstAndCountTheRest()
    {
        Window t;
        // Three more than the list shows. With a limit of 1000 that makes 1003 refused lines.
        const int refused = ImportLines::ShownRefusals + 3;
        QByteArray body = "header\r\n" + Andi + "\r\n";
        // The temporary array lives until the end of the whole expression, so its pointer is valid
        // while final21 copies the text.
        for (int i = 0; i < refused; ++i)
            body += final21(QByteArray("R-" + QByteArray::number(i)).constData(), "013121660091000", "13") + "\r\n";
        t.choose(t.file(body));
        t.load();
        QCOMPARE(t.valid(), 1);
        // This counter holds the full 1003, while the list below stops at 1000 rows and one for
        // the rest.
        QCOMPARE(t.w->loaded().refusedLines, refused);
        QCOMPARE(t.refused(), ImportLines::ShownRefusals + 1);
        const ImportRowsModel *m = t.w->errorModel();
        const int reasons = m->columnCount() - 1;
        // The header is line 1, the valid line 2: the last listed is line 1002.
        QCOMPARE(m->cell(ImportLines::ShownRefusals - 1, 0), QString::number(ImportLines::ShownRefusals));
        QVERIFY(m->cell(ImportLines::ShownRefusals - 1, reasons).endsWith(lineMark(ImportLines::ShownRefusals + 2)));
        // The closing row stands for several lines, so it has no number of its own; its text
        // counts 1003 - 1000 = 3.
        QCOMPARE(m->cell(ImportLines::ShownRefusals, 0), QString());
        QCOMPARE(m->cell(ImportLines::ShownRefusals, reasons),
                 QStringLiteral("Dan 3 Baris Lain Juga Ditolak (Tidak Ditampilkan)"));
        QCOMPARE(t.buttons(), QStringLiteral("111"));
    }

    void thePasal22HeadersNameTheParty()
    {
        Window t;
        pick(t.w, 1);
        // Column 5 is the NPWP, field 4 of the line moved by the running number.
        QCOMPARE(t.w->validModel()->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("NPWP WP Dipungut"));
        // The header texts are made when a family is picked. Going to another family and back
        // makes the window build them again for the new kind of taxpayer.
        App().strJnsWP = QStringLiteral("Bukan Pemungut");
        pick(t.w, 0);
        pick(t.w, 1);
        QCOMPARE(t.w->validModel()->headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Alamat WP Pemungut"));
        QCOMPARE(t.w->validModel()->columnCount(), 40);
    }

    void theRevisionBoxTakesDigitsAndFallsBackToZero()
    {
        Window t;
        auto *box = Drive::find<QLineEdit>(t.w, "TxtPembetulan");
        QCOMPARE(Drive::focusName(), QStringLiteral("TxtPembetulan"));
        // The dot and the letter are refused while typing, so "1.a2" leaves "12".
        Drive::typeIn(box, QStringLiteral("1.a2"));
        QCOMPARE(box->text(), QStringLiteral("12"));
        // Selecting the text lets one Backspace empty the box; leaving it with Enter then puts in
        // "0".
        box->selectAll();
        Drive::key(Qt::Key_Backspace);
        Drive::enter();
        QCOMPARE(box->text(), QStringLiteral("0"));
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdBrowse"));
        // Enter walks from a family option through the period.
        pick(t.w, 2);
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmbMsPajak"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("DtThPajak"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("TxtPembetulan"));
    }

    void aChangedPeriodWaitsForAnotherLoad()
    {
        Window t;
        t.choose(t.file("header\r\n" + Andi + "\r\n"));
        t.load();
        QCOMPARE(t.buttons(), QStringLiteral("111"));
        // The lines were checked for revision 0, so another revision requires a new load. The list
        // itself stays in view.
        Drive::typeIn(Drive::find(t.w, "TxtPembetulan"), QStringLiteral("1"));
        QCOMPARE(t.buttons(), QStringLiteral("110"));
        QCOMPARE(t.valid(), 1);
    }

    void importStoresAndOffersTheCounterparties()
    {
        Window t;
        // The second line has the NPWP of the first, the other two have their own, so four
        // certificates name three counterparties.
        t.choose(t.file("header\r\n" + Andi + "\r\n" + final21("A-2") + "\r\n" + final21("A-3", "010000131093000") +
                        "\r\n" + final21("A-4", "000000000123000") + "\r\n"));
        t.load();
        QCOMPARE(t.valid(), 4);
        QCOMPARE(t.w->partnerBaru().size(), 3);
        Drive::Boxes boxes;
        // The first click is refused, to show that a No stores nothing and keeps the lines ready.
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan DiImpor Ke Dalam Basis Data ?"));
        Drive::click(Drive::find(t.w, "cmdInsert"));
        QCOMPARE(t.buttons(), QStringLiteral("111"));
        QCOMPARE(count("SELECT COUNT(*) FROM F113302"), 0);
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan DiImpor"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Data Berhasil DiImpor Sebanyak 4 Baris (Record)"));
        // This second question comes only after the certificates are stored, and its answer
        // concerns the counterparties alone.
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Pada Tabel WP Akan Diupdate ? "));
        boxes.answer(MsgResult::Ok, QStringLiteral("Data Tabel WP Berhasil Diupdate"));
        Drive::click(Drive::find(t.w, "cmdInsert"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The first line is an F113301 certificate and goes to its own table, which leaves three
        // here.
        QCOMPARE(count("SELECT COUNT(*) FROM F113302"), 3);
        // The total is added up from the three tax amounts of the line: 34833 + 1750000 + 750000 =
        // 2534833.
        QCOMPARE(count("SELECT JmlB6 FROM F113301 WHERE NOBUKTI = 'BP21-101'"), 2534833);
        QCOMPARE(count("SELECT COUNT(*) FROM PARTNER_INFO"), 3);
        // After a full store the lists, the file and the counterparties are gone, so the same
        // lines cannot be stored twice by another click.
        QCOMPARE(t.buttons(), QStringLiteral("100"));
        QCOMPARE(t.valid() + t.refused(), 0);
        QVERIFY(t.w->partnerBaru().isEmpty());
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdBrowse"));
    }

    // A store that fails stores nothing and keeps the loaded lines: once what
    // stopped it is gone, Simpan stores them without the file loaded again.
    void aFailureStoresNothingAndKeepsTheLines()
    {
        Window t;
        cDataGateway gw;
        // The trigger refuses the last of the three lines, so the two before it have already been
        // inserted when the failure comes.
        gw.ExecSQL(QStringLiteral("CREATE TRIGGER fail_import BEFORE INSERT ON F113302 WHEN NEW.NOBUKTI = 'A-3'"
                                  " BEGIN SELECT RAISE(ABORT, 'penyimpanan gagal'); END"));
        t.choose(t.file("header\r\n" + Andi + "\r\n" + final21("A-2") + "\r\n" + final21("A-3") + "\r\n"));
        t.load();
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan DiImpor"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Menolak Perintah Program"));
        Drive::click(Drive::find(t.w, "cmdInsert"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The first certificate was inserted before the failure; a count of 0 shows that the whole
        // store is taken back together.
        QCOMPARE(count("SELECT COUNT(*) FROM F113301"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM F113302"), 0);
        QCOMPARE(t.buttons(), QStringLiteral("111"));
        QCOMPARE(t.valid(), 3);
        // The focus must be on this button again, as the Enter further down relies on it.
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdInsert"));
        QVERIFY(!Drive::find(t.w, "pbImpor")->isVisible());
        // Removes the cause, so the same loaded lines can now go through.
        gw.ExecSQL(QStringLiteral("DROP TRIGGER fail_import"));
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan DiImpor"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Data Berhasil DiImpor Sebanyak 3 Baris (Record)"));
        // A No here leaves the counterparties alone but does not undo the stored certificates.
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Pada Tabel WP Akan Diupdate ? "));
        Drive::enter(); // the focused Simpan
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(count("SELECT COUNT(*) FROM F113301"), 1);
        QCOMPARE(count("SELECT COUNT(*) FROM F113302"), 2);
        QCOMPARE(t.buttons(), QStringLiteral("100"));
    }

    void noReturnNoImport()
    {
        Window t;
        // Family 15 has no return in this database, and its lines have another layout of 15
        // fields.
        pick(t.w, 4);
        QStringList f(15, QString());
        f[0] = "F113315";
        f[1] = "05";
        f[2] = "2007";
        f[3] = "0";
        f[4] = "013121660091000";
        f[5] = "A";
        f[6] = "B";
        f[7] = "N-1";
        f[8] = "10/05/2007";
        f[11] = "1000000";
        // The rate has a decimal comma; 1,8 per cent of 1000000 is the 18000 in the next field.
        f[12] = "1,8";
        f[13] = "18000";
        t.choose(t.file("header\r\n" + f.join(';').toLatin1() + "\r\n"));
        t.load();
        // Loading does not look for the return; that check comes only after the Yes to storing.
        QCOMPARE(t.valid(), 1);
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan DiImpor"));
        boxes.answer(MsgResult::Ok,
                     QStringLiteral("SPT RAr Ivad Pasal 15 Tidak Ada Pada Basis Data, \r\n"
                                    "Proses Impor Bukti Potong Tidak Dapat Dilakukan Sebelum SPT Dibuat"));
        Drive::click(Drive::find(t.w, "cmdInsert"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The lines stay loaded, so they can be stored once the return has been made.
        QCOMPARE(t.valid(), 1);
        QCOMPARE(t.buttons(), QStringLiteral("111"));
    }
};
ZZ_TEST(FrmImportRArIvadTest)

#include "frmImportRArIvad_test.moc"
