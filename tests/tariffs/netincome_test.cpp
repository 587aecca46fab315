// The net-income lists of other services: completing a list by code, the three
// windows' cells, checks and save, the preview and the printed list.
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/tariffs/TariffFixture.h"

#include "common/AppState.h"
#include "common/Services.h"
#include "library/core/LibraryError.h"
#include "library/core/ProgramFolder.h"
#include "library/printing/cReportPrinter.h"
#include "library/tariffs/NetIncomeList.h"
#include "library/tariffs/RefJasa.h"
#include "tariffs/frmNettoPPh23.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace TariffFix;

namespace {
// Used for the PROFILE row, App().strNPWP and the request of the printed list, so that all three
// name the same taxpayer.
const QString Npwp = QStringLiteral("092542943407000");

// The table name is put into the SQL text because a name cannot be bound as a parameter. The PASAL
// filter matters for JENIS_KOMODITI, where the tests also store Pasal 22 rows.
int rowsOf(const QString &table, int pasal = 23)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PASAL = ?").arg(table), {pasal}).toInt();
}

// Gives the percentage as the table holds it, with a decimal point ("26.66"), where the window
// shows a comma ("26,66").
QString percentOf(const QString &table, const QString &code)
{
    return scalar(QStringLiteral("SELECT TARIF_NETTO FROM %1 WHERE PASAL = 23 AND KODE_KOMODITI = ?").arg(table),
                  {code})
        .toString();
}

// The QPointer does not own the window. Tests close it and call settle(), which delivers pending
// deferred deletes, while their database and host still exist.
QPointer<frmNettoPPh23> openList(NetIncomeList::Regulation r)
{
    return show(new frmNettoPPh23(r));
}

// Leaves exactly one PROFILE row. The name contains &, < and >, which have a meaning in HTML, so a
// report that put it into markup unescaped would print it differently.
void profile()
{
    exec(QStringLiteral("DELETE FROM PROFILE"));
    exec(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, ?, ?)"),
         {Npwp, QStringLiteral("PT ZUZO & <REKAN>"), QStringLiteral("JL. MERDEKA 1")});
    App().strNPWP = Npwp;
}

// Keeps what a preview would show: a title and its text stand at the same index of the two lists.
// Printing is ignored, so a report sent there leaves no trace here.
struct TextSink : ReportSink
{
    QStringList titles, texts;
    void print(QTextDocument &, const QString &) override {}
    void preview(QTextDocument &d, const QString &title) override
    {
        titles << title;
        // The text is copied out because the document is the caller's and may be gone when the
        // test looks.
        texts << d.toPlainText();
    }
};
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows of its
// namesake. The window tests create database, host and script in that order, and queue the answer
// to a message box before the key or click that raises it. Afterwards they check that the script
// has no failures and, where answers were queued, that none is left over.
class NetIncomeTest : public QObject
{
    Q_OBJECT
private slots:
    void emptyTablesFillSilently_data()
    {
        QTest::addColumn<int>("regulation");
        // Counts the stored rows including code 00, which has no box in the window: 38 rows give
        // 37 boxes.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("planning"); // service of "Jasa perencanaan konstruksi"
        QTest::addColumn<bool>("twoPages");
        QTest::newRow("KEP-170") << int(NetIncomeList::Kep170) << 38 << 33 << true;
        QTest::newRow("PER-178") << int(NetIncomeList::Per178) << 19 << 2 << false;
        QTest::newRow("PER-70") << int(NetIncomeList::Per70) << 34 << 5 << true;
    }
    // Opening the window on an empty table must fill it without a message, unlike a partly filled
    // table, whose added codes are announced.
    void emptyTablesFillSilently()
    {
        QFETCH(int, regulation);
        QFETCH(int, rows);
        QFETCH(int, planning);
        QFETCH(bool, twoPages);
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        const NetIncomeList list{NetIncomeList::Regulation(regulation)};
        // KEP-170 shares this table with Pasal 22. The row has the code of a service too, so just
        // its PASAL tells them apart; the count at the end shows the filling left it alone.
        exec(QStringLiteral("INSERT OR REPLACE INTO JENIS_KOMODITI VALUES ('01', 'PREMIUM', '0.30', 22)"));
        QPointer<frmNettoPPh23> w = openList(list.regulation());
        QVERIFY2(script.shown().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(rowsOf(list.tableName()), rows);
        QCOMPARE(w->txtNetto.size(), rows - 1);
        QCOMPARE(percentOf(list.tableName(), QStringLiteral("00")), QStringLiteral("0.00"));
        // Services count from 1 and boxes from 0: service 33 is at index 32.
        QCOMPARE(w->txtKodeJasa.at(planning - 1)->text(), NetIncomeList::code(planning));
        QCOMPARE(w->txtNamaJasa.at(planning - 1)->text(), QStringLiteral("Jasa perencanaan konstruksi"));
        QCOMPARE(w->txtNetto.at(planning - 1)->text(), QStringLiteral("26,66"));
        QCOMPARE(percentOf(list.tableName(), NetIncomeList::code(planning)), QStringLiteral("26.66"));
        QCOMPARE(bool(w->SSTab1), twoPages);
        if (twoPages) {
            QCOMPARE(w->SSTab1->tabText(1), QStringLiteral("Bagian &2"));
            QCOMPARE(w->txtNetto.at(21)->parentWidget()->isVisible(), false); // service 22 starts page 2
        }
        // The window opens for viewing: the focus is on the button that starts editing, and the
        // boxes look read-only until it is clicked.
        QCOMPARE(focused(), w->cmdUbah);
        QVERIFY(Look::isReadOnlyLook(w->txtNetto.first()) && Look::isReadOnlyLook(w->txtNamaJasa.first()));
        QCOMPARE(rowsOf(QStringLiteral("JENIS_KOMODITI"), 22), 1);
        w->closeWindow();
        settle();
    }

    // Fills the table first, then damages it in several ways: two codes deleted, one percentage
    // changed, one row emptied and one unknown code added. Opening the window must repair the gaps
    // and leave the rest.
    void aListMissingCodesIsCompletedKeepingWhatIsStored()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        NetIncomeList list(NetIncomeList::Kep170);
        list.Repair();
        exec(QStringLiteral("INSERT INTO JENIS_KOMODITI VALUES ('01', 'SOLAR', '0.30', 22)"));
        exec(QStringLiteral("DELETE FROM JENIS_KOMODITI WHERE PASAL = 23 AND KODE_KOMODITI IN ('00', '07')"));
        exec(QStringLiteral(
            "UPDATE JENIS_KOMODITI SET TARIF_NETTO = '45.50' WHERE PASAL = 23 AND KODE_KOMODITI = '05'"));
        // The row still exists, so 09 does not count as a missing code, but the window has to show
        // the shipped name and percentage in place of the nulls.
        exec(QStringLiteral("UPDATE JENIS_KOMODITI SET NAMA_KOMODITI = NULL, TARIF_NETTO = NULL"
                            " WHERE PASAL = 23 AND KODE_KOMODITI = '09'"));
        exec(QStringLiteral("INSERT INTO JENIS_KOMODITI VALUES ('40', 'LAIN', '5.00', 23)"));
        QCOMPARE(list.missingCodes(), (QStringList{"00", "07"}));
        script.answer(MsgResult::Ok, QStringLiteral("Daftar Jasa Dilengkapi Dengan Kode: 00, 07"));
        QPointer<frmNettoPPh23> w = openList(NetIncomeList::Kep170);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        // 38 rows less the two deleted plus code 40 make 37; putting back 00 and 07 gives 39.
        QCOMPARE(rowsOf(QStringLiteral("JENIS_KOMODITI")), 39); // the other code stays, unshown
        // Index 4 is code 05, whose changed percentage must survive; index 6 below is code 07,
        // back with its shipped value.
        QCOMPARE(w->txtNetto.at(4)->text(), QStringLiteral("45,50"));
        QCOMPARE(w->txtNetto.at(6)->text(), QStringLiteral("40,00"));
        QCOMPARE(w->txtNamaJasa.at(8)->text(), QStringLiteral("Jasa perancang alat-alat transfortasi/kendaraan"));
        QCOMPARE(w->txtNetto.at(8)->text(), QStringLiteral("40,00"));
        QCOMPARE(scalar(QStringLiteral("SELECT NAMA_KOMODITI FROM JENIS_KOMODITI WHERE PASAL = 22")).toString(),
                 QStringLiteral("SOLAR"));
        w->closeWindow();
        settle();
        // Any stored row is a list the start-up leaves alone.
        exec(QStringLiteral("INSERT INTO REF_JASA_PER70_2007 VALUES ('03', 'X', '1.00', 23)"));
        QVERIFY(RefJasa::isPresent(RefJasa::Per70));
        // Opening the KEP-170 window filled its own table and not those of the other regulations.
        QVERIFY(!RefJasa::isPresent(RefJasa::Per178));
    }

    // An empty message means the value is accepted. A refused value stays in the box as typed, and
    // its empty "stored" makes the test skip the save.
    void percentagesWhileEditing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        const QString above = QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %");
        const QString zero = QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %");
        QTest::newRow("100") << "100"
                             << ""
                             << "100,00"
                             << "100.00";
        QTest::newRow("100,0") << "100,0"
                               << ""
                               << "100,00"
                               << "100.00";
        QTest::newRow("150") << "150" << above << "150"
                             << "";
        QTest::newRow("0") << "0" << zero << "0"
                           << "";
        QTest::newRow("0,00") << "0,00" << zero << "0,00"
                              << "";
        // A third decimal is accepted and lost. 1,234 becomes 1,23 whether cut or rounded, so this
        // row does not tell which.
        QTest::newRow("1,234") << "1,234"
                               << ""
                               << "1,23"
                               << "1.23";
        // The stray point is typed on purpose: it must leave no trace in the value.
        QTest::newRow("13,33") << "13.,33"
                               << ""
                               << "13,33"
                               << "13.33";
    }
    void percentagesWhileEditing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmNettoPPh23> w = openList(NetIncomeList::Per70);
        click(w->cmdUbah);
        QCOMPARE(focused(), w->txtNetto.first());
        // While edited, the box shows 30 rather than 30,00, and its text is selected, so what is
        // typed next replaces it.
        QCOMPARE(w->txtNetto.first()->selectedText(), QStringLiteral("30"));
        QVERIFY(!w->cmdUbah->isEnabled() && w->cmdSimpan->isEnabled() && w->bModeUbah);
        type(typed);
        if (!message.isEmpty())
            script.answer(MsgResult::Ok, message);
        // Leaving the box runs the check, so the answer to its message had to be queued before
        // this key.
        key(Qt::Key_Tab);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        QCOMPARE(w->txtNetto.first()->text(), shown);
        // A refused value keeps the focus in its box; an accepted one lets it move on.
        QCOMPARE(focused() == w->txtNetto.first(), !message.isEmpty());
        if (!stored.isEmpty()) {
            script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
            script.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
            click(w->cmdSimpan);
            QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
            QCOMPARE(percentOf(QStringLiteral("REF_JASA_PER70_2007"), QStringLiteral("01")), stored);
            QVERIFY(!w->bModeUbah && Look::isReadOnlyLook(w->txtNetto.first()));
            QCOMPARE(focused(), w->cmdTutup);
        }
        w->closeWindow();
        settle();
    }

    // Three saves in one window, building on each other: one answered No, one stopped by an
    // unreadable cell, and one that succeeds and writes the 25 typed before the first.
    void saveAnswersAndFailures()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmNettoPPh23> w = openList(NetIncomeList::Per178);
        // Percentages first, then the buttons, then names and codes upwards.
        click(w->txtNetto.last());
        // Tab from the last percentage reaches the buttons, even before editing starts.
        key(Qt::Key_Tab);
        QCOMPARE(focused(), w->cmdCetak);
        click(w->cmdUbah);
        type(QStringLiteral("25"));
        key(Qt::Key_Enter);
        QCOMPARE(focused(), w->txtNetto.at(1));
        script.answer(MsgResult::No, QStringLiteral("Akan Disimpan"));
        click(w->cmdSimpan);
        // After No the table keeps 30.00 while the box keeps the typed 25,00, and editing ends.
        // The last save relies on that leftover value.
        QCOMPARE(percentOf(QStringLiteral("REF_JASA_PER178_2006"), QStringLiteral("01")), QStringLiteral("30.00"));
        QCOMPARE(w->txtNetto.first()->text(), QStringLiteral("25,00"));
        QVERIFY(!w->bModeUbah && w->cmdUbah->isEnabled());

        // An unreadable cell stops the save: nothing written, still editing.
        click(w->cmdUbah);
        // Setting the text directly skips the check made on leaving a box, so the save itself has
        // to find the bad cell. Index 3 is code 04, the one the message names.
        w->txtNetto.at(3)->setText(QStringLiteral(",,"));
        script.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"));
        script.answer(MsgResult::Ok, QStringLiteral("Kode Jasa 04: Nilai Harus Berupa Angka"));
        click(w->cmdSimpan);
        QVERIFY(w->bModeUbah);
        // Code 01 comes before the bad cell and has a changed value in its box, so 30.00 here
        // shows that no part of the list was written.
        QCOMPARE(percentOf(QStringLiteral("REF_JASA_PER178_2006"), QStringLiteral("01")), QStringLiteral("30.00"));
        w->txtNetto.at(3)->setText(QStringLiteral("20"));
        // A save finds a code gone since opening: it is put back with the typed value.
        exec(QStringLiteral("DELETE FROM REF_JASA_PER178_2006 WHERE KODE_KOMODITI = '18'"));
        script.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"));
        script.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w->cmdSimpan);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        QCOMPARE(percentOf(QStringLiteral("REF_JASA_PER178_2006"), QStringLiteral("01")), QStringLiteral("25.00"));
        // The count of 19 includes code 00 and the restored code 18.
        QCOMPARE(rowsOf(QStringLiteral("REF_JASA_PER178_2006")), 19);
        w->closeWindow();
        settle();
    }

    // The preview is built from the table, not from the boxes: the 12 typed but not saved must be
    // absent, and the stored 30,00 present.
    void cetakPreviewsTheStoredList()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        profile();
        auto sink = std::make_shared<TextSink>();
        cReportPrinter::setSink(sink);
        QPointer<frmNettoPPh23> w = openList(NetIncomeList::Per70);
        click(w->cmdUbah);
        type(QStringLiteral("12"));
        click(w->cmdCetak);
        QCOMPARE(sink->titles,
                 QStringList{QStringLiteral("DAFTAR PERKIRAAN PENGHASILAN NETTO JASA LAIN PASAL 23 09/2007")});
        QVERIFY(sink->texts.first().contains(QStringLiteral("30,00")));
        QVERIFY(!sink->texts.first().contains(QStringLiteral("12,00")));
        QVERIFY(sink->texts.first().contains(QStringLiteral("PER-70/QV./2007")));
        // The sink is set on the class and would outlast this test, so it is taken out again.
        cReportPrinter::setSink(nullptr);
        w->closeWindow();
        settle();
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
    }

    // The rows sit on both sides of the changes: PER-178 takes over in 01/2007 and PER-70 in
    // 04/2007. The year alone does not decide, since 2007 has two lists.
    void listInForceByPeriod_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("regulation");
        QTest::newRow("12/2006") << 12 << 2006 << int(NetIncomeList::Kep170);
        QTest::newRow("01/2007") << 1 << 2007 << int(NetIncomeList::Per178);
        QTest::newRow("03/2007") << 3 << 2007 << int(NetIncomeList::Per178);
        QTest::newRow("04/2007") << 4 << 2007 << int(NetIncomeList::Per70);
        QTest::newRow("01/2009") << 1 << 2009 << int(NetIncomeList::Per70);
    }
    void listInForceByPeriod()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, regulation);
        QCOMPARE(int(NetIncomeList::forPeriod(month, year)), regulation);
    }

    void printedListsMatchTheirReferences_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        // Code 00 is not counted as a service, hence 37 here against 38 stored rows for KEP-170.
        QTest::addColumn<int>("services");
        QTest::addColumn<bool>("repaired"); // its window was opened once
        QTest::newRow("KEP-170") << 1 << 2006 << 37 << true;
        QTest::newRow("PER-178") << 1 << 2007 << 18 << true;
        QTest::newRow("PER-70") << 9 << 2007 << 33 << true;
        // Never stored: the print reads the shipped list, as the certificates compute with it.
        QTest::newRow("KEP-170, window never opened") << 1 << 2006 << 37 << false;
    }
    // The reference file is chosen by month and year, so both KEP-170 rows are compared with the
    // same file: a list read from the table and one read from the shipped file must print alike.
    void printedListsMatchTheirReferences()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, services);
        QFETCH(bool, repaired);
        TestDb db;
        profile();
        NetIncomeList list(NetIncomeList::forPeriod(month, year));
        if (repaired)
            list.Repair();
        QCOMPARE(list.services().size(), services);
        ReportRequest r;
        r.npwp = Npwp;
        r.kdForm = QStringLiteral("JenisJasa");
        r.masa = month;
        r.tahun = year;
        checkReport(r,
                    QFileInfo(QStringLiteral(__FILE__))
                        .dir()
                        .filePath(QStringLiteral("golden/JenisJasa_%1_%2.txt").arg(month).arg(year)),
                    QDir(db.dir()).filePath(QStringLiteral("JenisJasa.pdf")));
        if (!repaired)
            QCOMPARE(rowsOf(list.tableName()), 0); // printing stores nothing
    }

    // A line of a services file is taken as the net-income window takes a
    // percentage: above 0 and at most 100, in the stored form.
    void servicesFileLines_data()
    {
        QTest::addColumn<QString>("line");
        // A percentage is held as a whole number of hundredths: 26.66 becomes 2666 and 100 becomes
        // 10000.
        QTest::addColumn<int>("taken"); // hundredths; -1 nothing (header, blank); -2 refused
        QTest::newRow("whole") << "01;Jasa teknik;30" << 3000;
        QTest::newRow("two decimals") << " 02 ; Jasa perencanaan ; 26.66 " << 2666;
        QTest::newRow("100 %, as the window takes it") << "03;Jasa;100" << 10000;
        QTest::newRow("exponent") << "04;Jasa;1e1" << 1000;
        QTest::newRow("header") << "KODE;NAMA;PERSEN" << -1;
        QTest::newRow("blank") << "   " << -1;
        // In hundredths this is -9223372036854775808, the lowest signed 64-bit number, which has
        // no positive counterpart in that type. It must be refused like any negative value.
        QTest::newRow("lowest 64-bit hundredths") << "01;Jasa;-92233720368547758.08" << -2;
        QTest::newRow("negative") << "01;Jasa;-5" << -2;
        QTest::newRow("zero") << "01;Jasa;0.00" << -2;
        QTest::newRow("above 100 %") << "01;Jasa;100.01" << -2;
        // The number exceeds the signed 64-bit range even before it is turned into hundredths.
        QTest::newRow("past 64 bits") << "01;Jasa;99999999999999999999" << -2;
        // Stricter than the window, which takes 1,234 and shortens it; a file line with a third
        // decimal is refused.
        QTest::newRow("three decimals") << "01;Jasa;26.665" << -2;
        // The file uses a decimal point, as the tables do; the comma belongs to the window.
        QTest::newRow("decimal comma") << "01;Jasa;26,66" << -2;
        QTest::newRow("no percentage") << "01;Jasa;" << -2;
        QTest::newRow("two fields") << "01;Jasa" << -2;
        QTest::newRow("four fields") << "01;Jasa;30;x" << -2;
        QTest::newRow("one digit code") << "1;Jasa;30" << -2;
        QTest::newRow("letters for a code") << "AB;Jasa;30" << -2;
    }
    void servicesFileLines()
    {
        QFETCH(QString, line);
        QFETCH(int, taken);
        std::optional<NetIncomeList::Service> s;
        try {
            // There are three outcomes: a service, an empty result for a line with nothing to
            // take, and a LibraryError for a refused line. The last two stand as -1 and -2 in the
            // data.
            s = RefJasa::readLine(line);
        } catch (const LibraryError &) {
            QCOMPARE(taken, -2);
            return;
        }
        QCOMPARE(s ? int(s->percent) : -1, taken);
    }

    // A bad line of a shipped list is named by its file and number wherever
    // the list is read.
    void aBadShippedLineIsNamed()
    {
        QTemporaryDir folder;
        const NetIncomeList list(NetIncomeList::Kep170);
        const QString path = QDir(folder.path()).filePath(list.fileName());
        // Works on a copy in a temporary folder, so the shipped file stays as it is for the other
        // tests.
        QVERIFY(QFile::copy(QDir(programFolder()).filePath(list.fileName()), path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write("38;Jasa baru;-92233720368547758.08\n");
        f.close();
        const QString shipped = programFolder();
        setProgramFolder(folder.path());
        QString refusal;
        try {
            NetIncomeList(NetIncomeList::Kep170).builtIn();
        } catch (const LibraryError &e) {
            refusal = e.description();
        }
        // The program folder is shared by the whole process, and TestDb reuses its prepared
        // database just while that folder is unchanged. It is restored before the comparison
        // because a failing QCOMPARE returns at once.
        setProgramFolder(shipped);
        QCOMPARE(refusal, QStringLiteral("File REF_JASA_KEP170_2002.csv Tidak Valid (Baris Ke: 39)"));
    }
};
// Registers the class during static initialization, before main runs. The moc include below is
// needed because a class with Q_OBJECT is defined in a source file.
ZZ_TEST(NetIncomeTest)
#include "netincome_test.moc"
