/*
 * Drives the counterparty export and import windows against a test database and checks the rows,
 * files, button states and message boxes that result. Each test queues answers in a message box
 * script and a file dialog script, then clicks buttons or calls the click slots, which use up
 * those answers. An import goes through three steps: choosing a file, loading it into a list of
 * valid rows and a list of refused ones, and inserting the valid rows. The expected boxes must be
 * queued before the step that opens them, because that step does not return until they are
 * answered. The scripts collect mismatches as failures, so a test has to look at them at its end.
 */
#include "tests/counterparties/PartnerFixtures.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RefusedImportFile.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/WriteFault.h"

#include "common/MsgBox.h"
#include "common/Services.h"
#include "counterparties/PartnerModel.h"
#include "counterparties/frmEksportWP.h"
#include "counterparties/frmImportWP.h"
#include "library/core/ImportLines.h"
#include "library/core/cDataGateway.h"
#include "library/counterparties/PartnerFile.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// WriteOnly truncates, so a second call on the same path replaces the content, which importWindow
// relies on for bad.csv. Without the Text flag the CRLF and control bytes reach the disk as given.
// The file is closed when f goes out of scope, so a window can read all of it once this returns.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Chooses a file and lists it, by clicks as a person does.
void load(frmImportWP &w, FileDialogScript &files, const QString &file)
{
    // The answer is queued first because the click on cmdGetFile opens the dialog that takes it.
    // The click on cmdLoad then reads the chosen file, so any box expected from loading must be
    // queued before this helper is called.
    files.answer(file);
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdGetFile")), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdLoad")), Qt::LeftButton);
}

// The eight column titles with their CRLF, so that records can be appended directly. The export
// test compares written bytes with it and the import tests put it at the top of their input.
const QByteArray Header = "NPWP Wajib Pajak;Nama Wajib Pajak;Kode Faktur;Jenis WP;Alamat Wajib Pajak;Kode Pos WP;"
                          "No. Telepon WP;Merek Usaha WP\r\n";

// The import window open over a fresh database, its boxes and file dialog
// answered from scripts.
struct ImportWindow
{
    // Members are built in this order and destroyed in reverse, so the database and the folder
    // exist before the window and outlive it.
    TestDb db;
    QTemporaryDir dir;
    frmImportWP w;
    MsgBoxScript boxes;
    FileDialogScript files;

    // The constructor body runs after all members are built, so both scripts are already in place
    // when the window is shown.
    ImportWindow() { w.showChild(); }
    QString file(const QByteArray &bytes, const QString &name = QStringLiteral("wp.csv"))
    {
        // The default name is the same for each call, so a second file made without a name of its
        // own replaces the first.
        const QString path = dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }
    // The leading :: is needed: an unqualified load would find this one-argument member and not
    // the free function.
    void load(const QString &path) { ::load(w, files, path); }
    bool mayInsert() const { return w.findChild<QPushButton *>(QStringLiteral("cmdInsert"))->isEnabled(); }
};
} // namespace

// The export and import windows around the counterparty file.
class ExchangeWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Walks one export window through its states in order: empty table, cancelled dialog, first
    // export, refused overwrite, failed write. The later steps depend on the file and rows left by
    // the earlier ones.
    void exportWindow()
    {
        TestDb db;
        QTemporaryDir dir;
        frmEksportWP w;
        w.showChild();
        auto *eksport = w.findChild<QPushButton *>(QStringLiteral("cmdEksport"));
        MsgBoxScript boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Data WP Masih Kosong"));
        w.cmdLoad_Click();
        QVERIFY(!eksport->isEnabled());
        // The row is inserted behind the window's back, so the list has to be loaded again before
        // the export button becomes enabled.
        cPartnerInfo().insert(partner(realNpwp(1), QStringLiteral("PT A"), QStringLiteral("JL. A"), 1));
        w.cmdLoad_Click();
        QVERIFY(eksport->isEnabled());

        const QString file = dir.filePath(QStringLiteral("wp"));
        FileDialogScript files;
        files.answer(QString()); // Cancel ends the export, silently
        w.cmdEksport_Click();
        QVERIFY(!QFile::exists(file));
        files.answer(file);
        boxes.answer(MsgResult::Ok, QStringLiteral("Eksport Tabel Wajib Pajak Berhasil"));
        w.cmdEksport_Click();
        // The fixture sets the invoice code to "-" and leaves postcode, phone and brand empty,
        // which gives the three semicolons at the end. The eight fields therefore always need
        // seven separators.
        const QByteArray written = Header + realNpwp(1).toLatin1() + ";PT A;-;1;JL. A;;;\r\n";
        QVERIFY(!QFile::exists(file)); // a name typed without one gets the filter's extension
        QFile f(file + QStringLiteral(".csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), written);
        // The same QFile object is opened again after the refused overwrite, and opening a QFile
        // that is still open fails.
        f.close();
        // Overwrite answered No leaves the file as it was.
        cPartnerInfo().insert(partner(realNpwp(2), QStringLiteral("PT B"), QStringLiteral("JL. B")));
        // With PT B in the table, an export that went ahead despite the No would write two records
        // and no longer match the one-record bytes in written.
        w.cmdLoad_Click();
        // The name is again given without an extension, and only wp.csv exists. The overwrite
        // question therefore shows that the extension is added before the window looks for an
        // existing file.
        files.answer(file);
        boxes.answer(MsgResult::No, QStringLiteral("Telah ada , Apakah File Tersebut Akan di OverWrite?"));
        w.cmdEksport_Click();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), written);
        f.close();
        // A failure ends with its own message, never the success one.
        files.answer(dir.filePath(QStringLiteral("no/such/folder/wp.csv")));
        boxes.answer(MsgResult::Ok, QStringLiteral("Eksport Tabel Wajib Pajak Gagal"));
        w.cmdEksport_Click();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
        QVERIFY(files.failures().isEmpty());
    }

    // A full disk in the middle of a large export (30,000 counterparties, a
    // file of several pieces): the window says why and never that it
    // succeeded; the earlier file stays as it was.
    void aFailedExportKeepsTheEarlierFile()
    {
        TestDb db;
        FakeHost host;
        QTemporaryDir dir;
        // The recursive query counts i from 1 to 30000 and gives NPWPs 100000000000001 to
        // 100000000030000, each with 15 digits and distinct. The rows go in by plain SQL, without
        // check digits, since the export is what is tested here.
        cDataGateway().ExecSQL(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000)"
                           " INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER,"
                           " JENIS_WP_PARTNER, ALAMAT_PARTNER) SELECT printf('%015d', 100000000000000 + i),"
                           " 'PT REKANAN NOMOR ' || i, '-', 1, 'JL. PANJANG SEKALI NOMOR ' || i FROM n"));
        const QString file = dir.filePath(QStringLiteral("wp.csv"));
        // The old content is short and recognisable. It makes the window ask about overwriting,
        // and it is what must still be there after the failure.
        writeBytes(file, "lama\r\n");
        auto *w = new frmEksportWP;
        w->showChild();
        Drive::show(w);
        Drive::Boxes boxes;
        FileDialogScript files;
        Drive::click(Drive::find(w, "cmdLoad"));
        files.answer(file);
        // Both answers are queued before the click on cmdEksport, which runs the whole export: Yes
        // lets the write begin, and the second box must give the reason and the full path.
        boxes.answer(MsgResult::Yes, QStringLiteral("Telah ada , Apakah File Tersebut Akan di OverWrite?"))
            .answer(MsgResult::Ok,
                    QStringLiteral("Eksport Tabel Wajib Pajak Gagal\r\nRuang Disk Tidak Cukup Untuk File ") + file);
        {
            // The block limits the life of the fault to this one click, so the checks below run
            // after it is gone.
            WriteFault fault(SafeWrite::Step::Write, 2);
            Drive::click(Drive::find(w, "cmdEksport"));
        }
        // Nothing pending means that both the overwrite question and the failure message were
        // really shown.
        QCOMPARE(boxes.pending(), 0);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // "Berhasil" is the word that marks the success message in exportWindow, so it may not
        // appear in any box of this run.
        QVERIFY(!boxes.texts().join(QLatin1Char('|')).contains(QStringLiteral("Berhasil")));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("lama\r\n"));
        // Looking at the whole folder, and not only at wp.csv, shows that the broken export left
        // no partial file beside the old one.
        QCOMPARE(WriteFault::filesIn(dir.path()), QStringList{"wp.csv"});
        QVERIFY(files.failures().isEmpty());
        w->closeWindow();
    }

    // Runs one window through a good file, a file with a broken line, one without a header and one
    // that does not exist. The window is kept throughout, so each step also checks that the
    // previous file's state was replaced.
    void importWindow()
    {
        TestDb db;
        QTemporaryDir dir;
        cPartnerInfo().insert(
            partner(QStringLiteral("000000000000000"), QStringLiteral("ANI"), QStringLiteral("JL. A")));
        const QString good = dir.filePath(QStringLiteral("good.csv"));
        writeBytes(good, Header + "000000000000000;ANI;;2;JL. A;;;\r\n" // already registered
                             + "000000000000000;BUDI;;2;JL. A;;;\r\n"   // another nil counterparty
                             + "\r\n"                                   // blank lines are skipped
                             + realNpwp(3).toLatin1() + ";;;9;JL. C;;;\r\n" + realNpwp(4).toLatin1() +
                             ";PT D;;1;JL. D;12345;021-1;MEREK D\r\n" + realNpwp(4).toLatin1() +
                             ";PT D2;;1;JL. D;;;\r\n");
        frmImportWP w;
        w.showChild();
        auto *insert = w.findChild<QPushButton *>(QStringLiteral("cmdInsert"));
        MsgBoxScript boxes;
        FileDialogScript files;
        boxes.answer(MsgResult::Ok, QStringLiteral("Nama File Masih Kosong!"));
        // No file has been chosen yet, so loading only brings up the message queued above.
        w.cmdLoad_Click();
        files.answer(good);
        w.cmdGetFile_Click();
        w.cmdLoad_Click();
        // The valid rows are BUDI, PT D and PT D2; the refused ones are ANI and the line without a
        // name. PT D2 counts as valid here because a repeat inside the file is only raised when
        // inserting.
        QCOMPARE(w.validModel()->rowCount(), 3);
        QCOMPARE(w.errorModel()->rowCount(), 2);
        QCOMPARE(w.errorModel()->row(0).last(), QStringLiteral("NPWP Sudah Ada; "));
        // One line can break several rules. Its reasons are joined in the last cell, each closed
        // by "; ", so the text ends with a separator too.
        QCOMPARE(w.errorModel()->row(1).last(),
                 QStringLiteral("Nama WP Harus Diisi; Jenis Wajib Pajak Harus Digit Angka (1 atau 2); "));
        // Cells stand one place to the right of the file's fields: the invoice code is field 2
        // counted from zero and cell 3, the brand field 7 and cell 8. BUDI's empty invoice code is
        // already shown as "-".
        QCOMPARE(w.validModel()->row(0).at(3), QStringLiteral("-"));
        QCOMPARE(w.validModel()->row(1).at(8), QStringLiteral("MEREK D"));
        // Refused lines do not block the import as long as the file's format is right; the valid
        // rows can still be stored.
        QVERIFY(insert->isEnabled());

        // The same NPWP twice in the file: the database refuses the second; No ends
        // the import keeping what was stored before it.
        boxes.answer(MsgResult::No,
                     QStringLiteral("NPWP: %1  Sudah Ada , Lanjutkan Proses Selanjutnya??").arg(realNpwp(4)));
        // The two stored are BUDI and PT D, the rows before the repeated NPWP. With ANI,
        // registered at the start, the table then holds three.
        boxes.answer(MsgResult::Ok,
                     QStringLiteral("Insert Tabel Wajib Pajak Selesai\r\nJumlah Data Yang Disimpan : 2"));
        w.cmdInsert_Click();
        QCOMPARE(cPartnerInfo().count(), 3);
        // PT D2 has no brand, so finding MEREK D shows that the first of the two records was kept.
        QCOMPARE(cPartnerInfo().find(realNpwp(4))->merek, QStringLiteral("MEREK D"));

        // Another file clears the lists; a format error keeps the records before it
        // but allows no import.
        const QString bad = dir.filePath(QStringLiteral("bad.csv"));
        writeBytes(bad, Header + realNpwp(5).toLatin1() + ";PT E;;1;JL. E;;;\r\n1;2;3\r\n");
        files.answer(bad);
        w.cmdGetFile_Click();
        // Choosing a file is enough to empty the lists and disable the insert button, before
        // anything is loaded. Otherwise rows of the old file could be stored under the name of the
        // new one.
        QCOMPARE(w.validModel()->rowCount(), 0);
        QVERIFY(!insert->isEnabled());
        boxes.answer(MsgResult::Ok,
                     QStringLiteral("Format File Tidak Valid, Cek Kembali Validitas Dari File Yang Akan Diimpor"));
        w.cmdLoad_Click();
        QCOMPARE(w.validModel()->rowCount(), 1);
        QVERIFY(!insert->isEnabled());
        // A file without the header line is refused at line 1.
        writeBytes(bad, realNpwp(5).toLatin1() + ";PT E;;1;JL. E;;;\r\n");
        boxes.answer(MsgResult::Ok, QStringLiteral("Format File Tidak Valid"));
        // The window still holds the path of bad.csv, so loading again without choosing reads the
        // new content. The missing header stops it at once, and PT E from the previous load must
        // be gone as well.
        w.cmdLoad_Click();
        QCOMPARE(w.validModel()->rowCount(), 0);
        // A file that does not exist.
        files.answer(dir.filePath(QStringLiteral("gone.csv")));
        w.cmdGetFile_Click();
        // This answer is queued after the file was chosen, so the message has to come from
        // loading: a missing file is accepted in the first step and refused in the second.
        boxes.answer(MsgResult::Ok, QStringLiteral("Nama File tidak valid"));
        w.cmdLoad_Click();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
    }

    void fileWithoutDataSaysSo_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header alone") << Header;
        // Lines that are empty or hold only blanks are skipped before the header is looked for, so
        // this file counts as one without data and not as one with a wrong format.
        QTest::newRow("blank lines") << QByteArray("\r\n   \r\n");
        QTest::newRow("header and blank lines") << Header + "\r\n\r\n";
    }
    void fileWithoutDataSaysSo()
    {
        QFETCH(QByteArray, content);
        TestDb db;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wp.csv"));
        writeBytes(file, content);
        frmImportWP w;
        w.showChild();
        MsgBoxScript boxes;
        FileDialogScript files;
        boxes.answer(MsgResult::Ok, QStringLiteral("File Tidak Berisi Data"));
        load(w, files, file);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
        // Exactly one box: a file without data must not bring up a format message as well.
        QCOMPARE(boxes.shown().size(), 1);
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdInsert"))->isEnabled());
    }

    // A line with a control character is refused with its line and column; a
    // file that is not UTF-8 has its lines named as read in the code page as
    // soon as it is loaded, and again in the summary.
    void controlCharactersAndTheCodePage()
    {
        TestDb db;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wp.csv"));
        writeBytes(file, Header + realNpwp(1).toLatin1() + ";PT M\xDCLLER;;1;JL. A;;;\r\n" + realNpwp(2).toLatin1() +
                             QByteArray(";PT N\0UL;;1;JL. B;;;\r\n", 22) + realNpwp(3).toLatin1() +
                             ";PT C;;1;JL.\x01"
                             "C;;;\r\n");
        frmImportWP w;
        w.showChild();
        MsgBoxScript boxes;
        FileDialogScript files;
        const QString note =
            QStringLiteral("1 Baris Bukan UTF-8 Yang Valid, Dibaca Sebagai Windows-1252 (Baris Ke: 2)");
        // Only the code page note opens a box while loading. The two control characters are
        // reported in the error list alone.
        boxes.answer(MsgResult::Ok, note);
        load(w, files, file);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
        QCOMPARE(w.validModel()->rowCount(), 1);
        QCOMPARE(w.validModel()->row(0).at(2), QStringLiteral("PT MÜLLER"));
        QCOMPARE(w.errorModel()->rowCount(), 2);
        QCOMPARE(w.errorModel()->row(0).last(), QStringLiteral("Baris 3 Kolom 2 Berisi Karakter Kontrol; "));
        QCOMPARE(w.errorModel()->row(1).last(), QStringLiteral("Baris 4 Kolom 5 Berisi Karakter Kontrol; "));
        boxes.answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Disimpan : 1\r\nJumlah Data Yang Dilewati : 0"
                                                   "\r\nJumlah Data Yang Ditolak : 2\r\n") +
                                        note);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdInsert")), Qt::LeftButton);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
        QCOMPARE(cPartnerInfo().count(), 1);
        QCOMPARE(cPartnerInfo().find(realNpwp(1))->nama, QStringLiteral("PT MÜLLER"));
    }

    // A file of more refused lines than a list shows: the first ones listed
    // in full, the rest counted in a last row and in the summary.
    void manyRefusedLinesListTheFirstAndCountTheRest()
    {
        ImportWindow t;
        // Two more than the list shows. Calling the limit N, the list has N rows plus one closing
        // row, while refusedLines() counts all N + 2.
        const int refused = ImportLines::ShownRefusals + 2;
        QByteArray bytes = Header + realNpwp(1).toLatin1() + ";PT A;;1;JL. A;;;\r\n";
        for (int i = 0; i < refused; ++i)
            bytes += realNpwp(2).toLatin1() + ";;;1;JL. B;;;\r\n"; // no name
        t.load(t.file(bytes));
        frmImportWP &w = t.w;
        QCOMPARE(w.validModel()->rowCount(), 1);
        QCOMPARE(w.refusedLines(), refused);
        QCOMPARE(w.errorModel()->rowCount(), ImportLines::ShownRefusals + 1);
        // The first cell carries the running number, so the last line listed in full shows N
        // itself. The closing row is no single line and has an empty first cell.
        QCOMPARE(w.errorModel()->row(ImportLines::ShownRefusals - 1).first(),
                 QString::number(ImportLines::ShownRefusals));
        QCOMPARE(w.errorModel()->row(ImportLines::ShownRefusals).first(), QString());
        QCOMPARE(w.errorModel()->row(ImportLines::ShownRefusals).last(),
                 QStringLiteral("Dan 2 Baris Lain Juga Ditolak (Tidak Ditampilkan)"));
        // The summary must give the full number of refused lines, N + 2, and not the N + 1 rows in
        // the list.
        t.boxes.answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Disimpan : 1\r\nJumlah Data Yang Dilewati : 0"
                                                     "\r\nJumlah Data Yang Ditolak : %1")
                                          .arg(refused));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdInsert")), Qt::LeftButton);
        QVERIFY2(t.boxes.failures().isEmpty(), qPrintable(t.boxes.failures().join('|')));
        QCOMPARE(cPartnerInfo().count(), 1);
    }

    // Each control byte refuses its record with the line and the field; a tab
    // is text.
    void everyControlByteIsRefused_data()
    {
        // The position counts fields from 0 while the reason counts columns from 1: position 4,
        // the address, is reported as column 5.
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("reason"); // empty: the record is valid
        // The length 7 keeps the NUL and the two letters after it; taken as a C string the value
        // would end after "PT N".
        QTest::newRow("NUL in the name") << 1 << QByteArray("PT N\0UL", 7)
                                         << "Baris 2 Kolom 2 Berisi Karakter Kontrol; ";
        QTest::newRow("SOH in the address") << 4
                                            << QByteArray("JL.\x01"
                                                          "A")
                                            << "Baris 2 Kolom 5 Berisi Karakter Kontrol; ";
        // The literal is split because the digits 0 and 1 would otherwise be read as part of the
        // hex escape. The SOH row above is split for the same reason, its A being a hex digit.
        QTest::newRow("ESC in the invoice code") << 2
                                                 << QByteArray("\x1B"
                                                               "01")
                                                 << "Baris 2 Kolom 3 Berisi Karakter Kontrol; ";
        QTest::newRow("DEL in the brand")
            << 7 << QByteArray("MEREK\x7F") << "Baris 2 Kolom 8 Berisi Karakter Kontrol; ";
        QTest::newRow("tab in the name") << 1 << QByteArray("PT\tTAB") << "Baris 2 Kolom 2 Berisi Karakter Kontrol; ";
        // Tabs at the ends of a value leave the record valid, while the row above shows that one
        // between two words refuses it.
        QTest::newRow("tabs around the name") << 1 << QByteArray("\tPT TAB\t") << QString();
    }
    void everyControlByteIsRefused()
    {
        QFETCH(int, position);
        QFETCH(QByteArray, value);
        QFETCH(QString, reason);
        ImportWindow t;
        // Splitting a valid record gives its eight fields, of which one is replaced. None of the
        // test values contains a semicolon, so joining them gives eight fields again and the
        // format check cannot be what refuses the line.
        QList<QByteArray> f = QByteArray(realNpwp(1).toLatin1() + ";PT A;;1;JL. A;;;").split(';');
        f[position] = value;
        t.load(t.file(Header + f.join(';') + "\r\n"));
        QVERIFY2(t.boxes.failures().isEmpty(), qPrintable(t.boxes.failures().join('|')));
        QCOMPARE(t.w.validModel()->rowCount(), reason.isEmpty() ? 1 : 0);
        QCOMPARE(t.w.errorModel()->rowCount(), reason.isEmpty() ? 0 : 1);
        // A valid record leaves the error list empty, so there is no row 0 to read in that case.
        if (!reason.isEmpty())
            QCOMPARE(t.w.errorModel()->row(0).last(), reason);
    }

    // Mostly UTF-8 with one byte of the code page: each line read as UTF-8
    // where it is valid UTF-8 and in the code page otherwise, the lines read
    // in the code page named as soon as the file is loaded, before anything
    // is stored, so that the clerk can stop there; the summary says it again.
    void aMostlyUtf8FileIsNamed()
    {
        ImportWindow t;
        const QString note =
            QStringLiteral("1 Baris Bukan UTF-8 Yang Valid, Dibaca Sebagai Windows-1252 (Baris Ke: 3)");
        t.boxes.answer(MsgResult::Ok, note);
        t.load(t.file(Header + realNpwp(1).toLatin1() +
                      ";ANDI \xC3\x9C"
                      "BER;;1;JL. A;;;\r\n" +
                      realNpwp(2).toLatin1() + ";PT M\xDCLLER;;1;JL. B;;;\r\n"));
        QVERIFY2(t.boxes.failures().isEmpty(), qPrintable(t.boxes.failures().join('|')));
        // The note has been shown, yet the table is still empty: the warning comes before anything
        // is stored.
        QCOMPARE(t.boxes.texts(), QStringList{note});
        QCOMPARE(cPartnerInfo().count(), 0);
        QCOMPARE(t.w.validModel()->rowCount(), 2);
        // Both spellings of Ü must give the same letter, which shows that the encoding is chosen
        // for each line and not once for the file.
        QCOMPARE(t.w.validModel()->row(0).at(2), QStringLiteral("ANDI ÜBER"));
        QCOMPARE(t.w.validModel()->row(1).at(2), QStringLiteral("PT MÜLLER"));
        t.boxes.answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Disimpan : 2\r\nJumlah Data Yang Dilewati : 0"
                                                     "\r\nJumlah Data Yang Ditolak : 0\r\n") +
                                          note);
        QTest::mouseClick(t.w.findChild<QPushButton *>(QStringLiteral("cmdInsert")), Qt::LeftButton);
        QVERIFY2(t.boxes.failures().isEmpty(), qPrintable(t.boxes.failures().join('|')));
        QCOMPARE(cPartnerInfo().find(realNpwp(1))->nama, QStringLiteral("ANDI ÜBER"));
        QCOMPARE(cPartnerInfo().find(realNpwp(2))->nama, QStringLiteral("PT MÜLLER"));
    }

    // A line longer than any counterparty's is refused by its number unread,
    // and the lines after it are listed and stored.
    void aLineOverTheCapIsRefusedByItsNumber()
    {
        ImportWindow t;
        // The name alone is 3 << 20 = 3,145,728 bytes. The line after it shows that reading finds
        // the next line start and goes on.
        t.load(t.file(Header + realNpwp(1).toLatin1() + ";" + QByteArray(3 << 20, 'X') + ";;1;JL. A;;;\r\n" +
                      realNpwp(2).toLatin1() + ";PT B;;1;JL. B;;;\r\n"));
        QVERIFY2(t.boxes.failures().isEmpty(), qPrintable(t.boxes.failures().join('|')));
        QCOMPARE(t.w.validModel()->rowCount(), 1);
        QCOMPARE(t.w.errorModel()->rowCount(), 1);
        // The limit in the message is taken from PartnerFile, so this check follows if the limit
        // changes.
        QCOMPARE(t.w.errorModel()->row(0).last(),
                 QStringLiteral("Baris Terlalu Panjang (Paling Panjang %1 Byte); (Baris Ke: 2)")
                     .arg(PartnerFile::longestLine()));
        t.boxes.answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Disimpan : 1"));
        QTest::mouseClick(t.w.findChild<QPushButton *>(QStringLiteral("cmdInsert")), Qt::LeftButton);
        QVERIFY2(t.boxes.failures().isEmpty(), qPrintable(t.boxes.failures().join('|')));
        QCOMPARE(cPartnerInfo().count(), 1);
        QVERIFY(cPartnerInfo().find(realNpwp(2)));
    }

    // A FIFO, a folder or a file past the limit is refused by its name before
    // a byte is read, and the window takes the next file.
    void filesThatAreNotRead_data()
    {
        QTest::addColumn<QString>("what");
        // Each kind becomes a row of its own, named after it, so a kind added to the support class
        // is tested without a change here.
        for (const QString &what : RefusedImportFile::kinds())
            QTest::newRow(qPrintable(what)) << what;
    }
    void filesThatAreNotRead()
    {
        QFETCH(QString, what);
        ImportWindow t;
        // The good file is written first because the refused one is made with its path, and it is
        // loaded afterwards to show that the window recovered.
        const QString good = t.file(Header + realNpwp(1).toLatin1() + ";PT A;;1;JL. A;;;\r\n");
        {
            const RefusedImportFile refused(what, t.dir, good);
            t.boxes.answer(MsgResult::Ok, refused.message);
            t.load(refused.path);
        }
        QVERIFY2(t.boxes.failures().isEmpty(), qPrintable(t.boxes.failures().join('|')));
        QCOMPARE(t.w.validModel()->rowCount(), 0);
        QVERIFY(!t.mayInsert());
        t.load(good);
        QCOMPARE(t.w.validModel()->rowCount(), 1);
        QVERIFY(t.mayInsert());
    }

    // One NPWP repeated: asked once before the store, with the count; another
    // writer is not locked out while the question is open.
    void duplicatesAreAskedBeforeStoring()
    {
        TestDb db;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wp.csv"));
        QByteArray content = Header + realNpwp(7).toLatin1() + ";PT A;;1;JL. A;;;\r\n";
        // 200 records share one NPWP. The first, PT R0, is no repeat, so 199 are; with the records
        // before and after them the list has 202 rows and 3 can be stored.
        for (int i = 0; i < 200; ++i)
            content += realNpwp(1).toLatin1() + ";PT R" + QByteArray::number(i) + ";;1;JL. R;;;\r\n";
        content += realNpwp(8).toLatin1() + ";PT Z;;1;JL. Z;;;\r\n";
        writeBytes(file, content);
        frmImportWP w;
        w.showChild();
        MsgBoxScript boxes;
        FileDialogScript files;
        load(w, files, file);
        QCOMPARE(w.validModel()->rowCount(), 202);
        bool otherWrote = false;
        QString otherError;
        boxes.answer(
            MsgResult::YesToAll,
            QStringLiteral("NPWP: %1  Sudah Ada , Lanjutkan Proses Selanjutnya??\r\n(NPWP Yang Sudah Ada: 1 Dari 199)")
                .arg(realNpwp(1)),
            [&] {
                // This runs while the question is on screen. It opens a second connection to the
                // same database file, as another program would.
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
                other.setDatabaseName(db.dbFile());
                other.open();
                QSqlQuery q(other);
                // With no waiting time a lock held by the import fails the write at once and is
                // seen here, instead of being waited for.
                q.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
                // The second statement runs only if the first succeeded, so the error text taken
                // below belongs to the statement that failed.
                otherWrote = q.exec(QStringLiteral("CREATE TABLE OTHER_WRITER (x)")) &&
                             q.exec(QStringLiteral("INSERT INTO OTHER_WRITER VALUES (1)"));
                otherError = q.lastError().text();
            });
        boxes.answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Disimpan : 3\r\nJumlah Data Yang Dilewati : 199"
                                                   "\r\nJumlah Data Yang Ditolak : 0"));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdInsert")), Qt::LeftButton);
        // The connection is removed only now, when the database and query objects inside the
        // callback are gone; Qt warns if a connection is removed while still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QVERIFY2(otherWrote, qPrintable(otherError));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
        // One question and one summary: the single YesToAll covered all 199 repeats.
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(cPartnerInfo().count(), 3);
        QCOMPARE(cPartnerInfo().find(realNpwp(1))->nama, QStringLiteral("PT R0"));

        // "Tidak Untuk Semua" stores nothing, and the summary says the user stopped.
        TestDb fresh;
        // The window still lists the 202 rows, so the import can be started again without loading,
        // now against the fresh, empty database. A part of the question's text is enough for the
        // script to match it.
        boxes.answer(MsgResult::NoToAll, QStringLiteral("1 Dari 199"));
        boxes.answer(MsgResult::Ok,
                     QStringLiteral("Jumlah Data Yang Disimpan : 0\r\nJumlah Data Yang Dilewati : 0"
                                    "\r\nJumlah Data Yang Ditolak : 0\r\nProses Impor Dihentikan Oleh Pengguna"));
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdInsert")), Qt::LeftButton);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
        QCOMPARE(boxes.pending(), 0);
        // The stop covers the whole file: even the record before the first repeat is not stored.
        QCOMPARE(cPartnerInfo().count(), 0);
    }
};

ZZ_TEST(ExchangeWindowTest)
#include "exchange_window_test.moc"
