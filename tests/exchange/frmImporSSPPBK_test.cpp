// The SSP and PBK import window, driven by clicks and keys.
#include "tests/exchange/ImportDb.h"
#include "tests/exchange/ImportWindowDrive.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/ImportRowsModel.h"
#include "common/Services.h"
#include "exchange/frmImporSSPPBK.h"
#include "library/documents/ReturnClasses.h"
#include "library/documents/ReturnRecord.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using ImportDb::count;

namespace {
// Drives the window that imports SSP and PBK lines from a text file, through its three steps of
// choosing, loading and storing. Loading splits the lines into a valid and a refused list, checked
// against the family, month and year on the form; storing writes the valid ones after a question.
// The tests build files from the sample lines here and follow the state by t.buttons(), where
// "100" is the start, "110" a file chosen and "111" lines ready to store. Any change that makes
// the checked lines doubtful has to take the window back a step.
const QByteArray Ssp = "SSP21;05;2007;1234567890123456;15/05/2007;1.500.000;0111;100";
// A nil payment: sixteen zeros as its number and the amount 0. The blanks around the month test
// the trimming, and the closing semicolon keeps the eighth field present though empty.
const QByteArray Nihil = "SSP21; 5 ;2007;0000000000000000;01/05/2007;0;0171;";
// The amount has no dots here, unlike the 1.500.000 of the SSP line; both ways of writing it must
// be accepted.
const QByteArray Pbk = "PBK21;05;2007;PBK-001/2007;20/04/2007;250000;0111;100";
const QByteArray Three = "header\r\n" + Ssp + "\r\n" + Nihil + "\r\n" + Pbk + "\r\n";

using ImportWindowDrive::pick;

struct Window : ImportWindowDrive::Window<frmImporSSPPBK>
{
    Window() : ImportWindowDrive::Window<frmImporSSPPBK>(QStringLiteral("ssp"))
    {
        // Storing needs a return of the same family and period, so one for May 2007, revision 0,
        // is saved before the window opens. Only this family gets one here.
        std::unique_ptr<ReturnRecord> r = ReturnClasses::open(QStringLiteral("F113201"), ImportDb::Npwp, 5, 2007, 0);
        r->set(QStringLiteral("chkC1"), QStringLiteral("1"));
        r->SaveRecord();
        App().strNPWP = ImportDb::Npwp;
        open();
        choosePeriod();
        // The tests start from this focus, with the period already chosen.
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdBrowse"));
    }
};
} // namespace

class FrmImporSSPPBKTest : public QObject
{
    Q_OBJECT
private slots:
    void buttonsFollowTheWindowsState()
    {
        Window t;
        QCOMPARE(t.buttons(), QStringLiteral("100"));
        QCOMPARE(t.w->windowTitle(), QStringLiteral("Impor Surat Setoran Pajak (SSP) Dan Bukti Pemindah Bukuan (PBK)"));
        // Eight fields and a running number in front make 9 columns; the refused list adds the
        // reason as a tenth.
        QCOMPARE(t.w->validModel()->columnCount(), 9);
        QCOMPARE(t.w->errorModel()->columnCount(), 10);
        QCOMPARE(t.w->errorModel()->headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Keterangan Tidak Valid"));
        {
            // This script lives only for the block, so its failures are checked before the next
            // step.
            Drive::Boxes boxes;
            // A cancel with no file chosen yet brings a message; once a file is chosen, a cancel
            // is silent.
            t.files.answer(QString());
            boxes.answer(MsgResult::Ok, QStringLiteral("Nama File Masih Kosong"));
            Drive::click(Drive::find(t.w, "cmdBrowse"));
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        }
        // Adds a fifth line whose month 13 does not exist, so three lines are valid and one is
        // refused.
        t.choose(t.file(Three + with6(Nihil, "13") + "\r\n"));
        QCOMPARE(t.buttons(), QStringLiteral("110"));
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdLoad"));
        t.files.answer(QString()); // a cancel with a file chosen changes nothing
        Drive::click(Drive::find(t.w, "cmdBrowse"));
        QCOMPARE(t.buttons(), QStringLiteral("110"));
        QVERIFY(!t.fileName().isEmpty());
        t.load();
        QCOMPARE(t.buttons(), QStringLiteral("111"));
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdInsert"));
        QCOMPARE(t.valid(), 3);
        QCOMPARE(t.refused(), 1);
        QCOMPARE(t.w->validModel()->cell(1, 0), QStringLiteral("2"));
        // Column 2 is the month, field 1 of the line moved by the running number in front.
        QCOMPARE(t.w->validModel()->cell(1, 2), QStringLiteral("5")); // trimmed
        QCOMPARE(t.w->errorModel()->cell(0, 0), QStringLiteral("1"));
        QCOMPARE(t.w->errorModel()->cell(0, 9), QStringLiteral("Zuzo Pajak Tidak Valid; (Baris Ke: 5)"));

        // A header alone: said so, nothing listed, nothing to store.
        t.choose(t.file("header only\r\n"));
        QCOMPARE(t.valid(), 3); // the lists stay until the next load
        {
            Drive::Boxes boxes;
            boxes.answer(MsgResult::Ok, QStringLiteral("File Tidak Berisi Data"));
            t.load();
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        }
        // The file stays chosen after this message, unlike a file of no bytes, which is dropped.
        QCOMPARE(t.buttons(), QStringLiteral("110"));
        QCOMPARE(t.valid() + t.refused(), 0);

        // Refused lines only: listed, nothing to store; the first data line is line 2.
        t.choose(t.file("header\r\n" + with6(Ssp, "06") + "\r\n"));
        // Month 06 exists but is not the month on the form, and it is refused with the same reason
        // as month 13.
        t.load();
        QCOMPARE(t.buttons(), QStringLiteral("110"));
        QCOMPARE(t.w->errorModel()->cell(0, 9), QStringLiteral("Zuzo Pajak Tidak Valid; (Baris Ke: 2)"));

        // Another family after a load empties the lists; the file must be chosen again.
        t.load();
        pick(t.w, 2);
        QCOMPARE(t.buttons(), QStringLiteral("100"));
        QCOMPARE(t.fileName(), QString());
        QCOMPARE(t.valid() + t.refused(), 0);
    }

    void emptyAndMalformedFiles()
    {
        Window t;
        Drive::Boxes boxes;
        // A file without a single byte is dropped and the focus returns to choosing.
        t.choose(t.file(QByteArray()));
        boxes.answer(MsgResult::Ok, QStringLiteral("File Yang Akan DiImpor Masih Kosong (Tidak Ada Isinya)"));
        t.load();
        QCOMPARE(t.buttons(), QStringLiteral("100"));
        QCOMPARE(t.fileName(), QString());
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdBrowse"));

        // Lines 2 to 5 are checked (one refused), then line 6 stops the load.
        const QByteArray five = Three + with6(Nihil, "13") + "\r\n";
        // Three ways for a line to have the wrong shape: blank, nine fields because of an extra
        // semicolon, and only three fields.
        for (const QByteArray &sixth : {QByteArray("\r\n"), Ssp + ";\r\n", QByteArray("SSP21;05;2007\r\n")}) {
            t.choose(t.file(five + sixth + Pbk + "\r\n"));
            boxes.answer(MsgResult::Ok, QStringLiteral("Format File Tidak Valid, Cek Kembali Validitas File Yang Akan "
                                                       "DiImpor !! (Baris Ke: 6)\r\n\r\nProses Impor SSP Dan PBK "
                                                       "Dibatalkan"));
            t.load();
            QCOMPARE(t.valid() + t.refused(), 0);
            QCOMPARE(t.buttons(), QStringLiteral("100"));
            QCOMPARE(t.fileName(), QString());
            QCOMPARE(Drive::focusName(), QStringLiteral("cmdBrowse"));
        }
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.shown().last().icon, MsgIcon::Critical);
        QCOMPARE(boxes.shown().last().title, QStringLiteral("PERINGATAN"));
    }

    void storingTheThreeLines()
    {
        Window t;
        t.choose(t.file(Three));
        t.load();
        QCOMPARE(t.valid(), 3);
        Drive::Boxes boxes;
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan DiImpor Ke Dalam Basis Data ?"));
        t.insert();
        // A No leaves the table empty and the loaded lines ready to be stored.
        QCOMPARE(count("SELECT COUNT(*) FROM DATSSP"), 0);
        QCOMPARE(t.buttons(), QStringLiteral("111"));
        // Only the beginning of the question is given here; a part of the text is enough to match.
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan DiImpor"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Data Berhasil DiImpor Sebanyak 3 Baris (Record)"));
        t.insert();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The message counts 3 lines, but they go to two tables: two SSPs here and one PBK in
        // DATPBK.
        QCOMPARE(count("SELECT COUNT(*) FROM DATSSP"), 2);
        // The sum is 1.500.000 + 0, so the dots of the file were taken as grouping.
        QCOMPARE(count("SELECT SUM(JmlByr) FROM DATSSP"), 1500000);
        QCOMPARE(count("SELECT JumlahPBK FROM DATPBK WHERE NoBuktiPBK = 'PBK-001/2007'"), 250000);
        QCOMPARE(ReturnClasses::open(QStringLiteral("F113201"), ImportDb::Npwp, 5, 2007, 0)->get("C1").toString(),
                 QStringLiteral("3"));
        QCOMPARE(t.buttons(), QStringLiteral("100"));
        QCOMPARE(t.valid() + t.refused(), 0);
        QCOMPARE(t.fileName(), QString());
        QVERIFY(!Drive::find<QLabel>(t.w, "lblPBInsert")->isVisible());

        // Loaded again, the same lines are in use now.
        t.choose(t.file(Three));
        t.load();
        QCOMPARE(t.valid(), 1); // the nil NTPP
        QCOMPARE(t.w->errorModel()->cell(0, 9), QStringLiteral("NTPP Telah Dipakai; (Baris Ke: 2)"));
        QCOMPARE(t.w->errorModel()->cell(1, 9), QStringLiteral("Nomor Bukti PBK Telah Dipakai; (Baris Ke: 4)"));
    }

    void noReturnOfTheFamilyStoresNothing()
    {
        Window t;
        pick(t.w, 1);
        t.choose(
            t.file(QByteArray(Three).replace("SSP21", "SSP22").replace("PBK21", "PBK22").replace(";0111;", ";0112;")));
        t.load();
        // The missing return does not matter yet: loading accepts the lines, and the return is
        // looked for only when storing.
        QCOMPARE(t.valid(), 3);
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Yes);
        boxes.answer(MsgResult::Ok, QStringLiteral("SPT RAr Ivad Pasal 22 Tidak Ada Pada Basis Data, \r\n"
                                                   "Proses Impor SSP/PBK Tidak Dapat Dilakukan Sebelum SPT Dibuat"));
        t.insert();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.shown().last().icon, MsgIcon::Information);
        QCOMPARE(count("SELECT COUNT(*) FROM DATSSP") + count("SELECT COUNT(*) FROM DATPBK"), 0);
        // Lines, file and buttons stay as they were, so the user can make the return and store
        // without loading again.
        QCOMPARE(t.valid(), 3);
        QCOMPARE(t.buttons(), QStringLiteral("111"));
        QVERIFY(!t.fileName().isEmpty());
    }

    void theMonthIsChosenFromTheListAndAChangeWaitsForALoad()
    {
        Window t;
        t.choose(t.file(Three));
        t.load();
        QCOMPARE(t.buttons(), QStringLiteral("111"));
        auto *month = Drive::find<QComboBox>(t.w, "cmbMsPajak");
        // The click opens the popup and Escape closes it, which leaves the focus on the box for
        // the keys below.
        Drive::click(month);
        Drive::escape();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmbMsPajak"));
        Drive::type(QStringLiteral("1")); // a typed digit picks nothing
        QCOMPARE(month->currentText(), QStringLiteral("05"));
        QCOMPARE(t.buttons(), QStringLiteral("111"));
        Drive::key(Qt::Key_Down); // 06: the lines were checked for May
        QCOMPARE(month->currentText(), QStringLiteral("06"));
        QCOMPARE(t.buttons(), QStringLiteral("110"));
        // The lines remain to be read, but they cannot be stored under another month.
        QCOMPARE(t.valid(), 3);
        Drive::key(Qt::Key_Up);
        t.load(); // a new load under the month shown
        QCOMPARE(t.buttons(), QStringLiteral("111"));
        auto *year = Drive::find<QDateEdit>(t.w, "DtThPajak");
        Drive::click(year);
        // The year has the same effect as the month: stepping from 2007 to 2008 takes storing
        // away.
        Drive::key(Qt::Key_Up);
        QCOMPARE(year->date().year(), 2008);
        QCOMPARE(t.buttons(), QStringLiteral("110"));
    }

private:
    // Puts another month into field 1 and leaves the rest alone, so "SSP21;05;2007;..." with "06"
    // becomes "SSP21;06;2007;...". The line needs at least two fields. It is taken by value, so
    // the shared samples are not changed.
    static QByteArray with6(QByteArray line, const QByteArray &month)
    {
        QList<QByteArray> f = line.split(';');
        f[1] = month;
        return f.join(';');
    }
};
ZZ_TEST(FrmImporSSPPBKTest)

#include "frmImporSSPPBK_test.moc"
