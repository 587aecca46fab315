// The Pasal 21/26 certificate list on the stored fixture period.
#include "tests/pph21/CertWindowFixture.h"
#include "tests/pph21/ReturnFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/MsgBox.h"
#include "common/WindowRegistry.h"
#include "library/core/TransactionGuard.h"
#include "library/printing/cReportPrinter.h"
#include "pph21/Register.h"
#include "pph21/frmD113201.h"

#include "common/Formats.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace ReturnFixture;

namespace {
// Window names whose registry entries cleanupTestCase() overwrites with null. A further window
// opened by these tests has to be added here as well.
const QStringList Windows = {"frmD113201", "frmF113301", "frmF113302", "frmF113308_A", "frmInputPTKP"};

// Finds an open child window by its object name, or returns null. Tests use it both to get a
// window and to prove that one has gone.
ChildWindow *shown(FakeHost &host, const QString &name)
{
    for (QMdiSubWindow *sub : host.mdiArea()->subWindowList()) {
        auto *w = qobject_cast<ChildWindow *>(sub->widget());
        // A closed window can stay in the sub-window list until its deletion is processed, so
        // isClosed() has to be checked too.
        if (w && w->objectName() == name && !w->isClosed())
            return w;
    }
    return nullptr;
}

// Opens the list through the registry, as the program does by name, and lets pending events run
// before looking it up. The result is null if the window did not stay open, so callers check it or
// use it straight away. The database and the period must be set up first.
frmD113201 *openList(FakeHost &host)
{
    WindowRegistry::create(QStringLiteral("frmD113201"))->showChild();
    CertWin::settle();
    return qobject_cast<frmD113201 *>(shown(host, QStringLiteral("frmD113201")));
}

// Certificate numbers in display order. The model holds just the current page, so this is not the
// whole section once there are more than 100 rows.
QStringList numbers(ListSection *s)
{
    QStringList out;
    for (int r = 0; r < s->model()->rowCount(); ++r)
        out << s->model()->row(r).noBukti;
    return out;
}

} // namespace

class ListD113201Test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerPph21Windows(); }
    // The registry is shared by the whole test program, so the entries made in initTestCase() are
    // overwritten once the last test here has run.
    void cleanupTestCase()
    {
        for (const QString &n : Windows)
            WindowRegistry::add(n, nullptr);
    }
    // Runs after each test and each data row, so that windows closed by one are finished with
    // before the next one starts.
    void cleanup() { CertWin::settle(); }

    // Reads both sections of the stored period in one go. Section 0 holds the BP21 numbers,
    // section 1 the final and the Pasal 26 ones.
    void sectionsHeaderAndTotals()
    {
        TestDb db;
        all();
        CertWin::period();
        FakeHost host;
        frmD113201 *w = openList(host);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPH PASAL 21 DAN ATAU PASAL 26"));
        QVERIFY(host.menusLocked());
        QCOMPARE(numbers(w->section(0)), QStringList({"BP21-001", "BP21-002", "BP21-003", "BP21-004"}));
        QCOMPARE(numbers(w->section(1)), QStringList({"BP21F-001", "BP21F-002", "BP26-001", "BP26-002"}));
        QCOMPARE(w->section(0)->view()->objectName(), QStringLiteral("lvFinal"));
        QCOMPARE(w->findChild<QLabel *>("txtPageTdFinal")->text(), QStringLiteral("Halaman 1 Dari 1 Halaman"));
        // Boxes 1 and 2 are gross and tax of section 0, boxes 3 and 4 those of section 1, and
        // boxes 5 and 6 the sums: 49.650.000 + 167.000.000 = 216.650.000 and 2.874.833 +
        // 16.550.000 = 19.424.833.
        const QList<std::pair<int, QString>> boxes = {{7, "09.254.294.3-407.000"},
                                                      {0, "PT ZUZO & ANAK"},
                                                      {63, "05"},
                                                      {64, "2007"},
                                                      {28, "0"},
                                                      {1, "49.650.000"},
                                                      {2, "2.874.833"},
                                                      {3, "167.000.000"},
                                                      {4, "16.550.000"},
                                                      {5, "216.650.000"},
                                                      {6, "19.424.833"}};
        for (const auto &[i, text] : boxes)
            QCOMPARE(w->txtFld(i)->text(), text);
        ListPageModel *a = w->section(0)->model();
        // Row 1 is the second certificate, BP21-002, since rows and columns count from 0.
        QCOMPARE(a->text(1, 1), QStringLiteral("02.222.222.2-222.000/JL. MAWAR 2"));
        QCOMPARE(a->text(1, 4), QStringLiteral("12/05/2007"));
        QCOMPARE(a->text(1, 5), QStringLiteral("40.000.000"));
        QCOMPARE(a->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Jumlah Objek PPh Pasal 21 dan atau Pasal 26 (Rp) "));
        w->closeWindow();
        QVERIFY(host.menusUnlocked());
    }

    void pagesOfTheStoredCertificates_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("lastRows");
        // An empty section still reads as page 1 of 1, not page 0.
        QTest::newRow("none") << 0 << "Halaman 1 Dari 1 Halaman" << 0;
        // Exactly 100 rows fill one page and must not produce an empty second one.
        QTest::newRow("100") << 100 << "Halaman 1 Dari 1 Halaman" << 100;
        // 250 rows make pages of 100, 100 and 50.
        QTest::newRow("250") << 250 << "Halaman 3 Dari 3 Halaman" << 50;
    }
    void pagesOfTheStoredCertificates()
    {
        QFETCH(int, count);
        QFETCH(QString, last);
        QFETCH(int, lastRows);
        TestDb db;
        // Just the profile is stored and not all(), because the four fixture certificates of
        // section 0 would add to the counted rows.
        profile();
        {
            cDataGateway gw;
            // One transaction covers all the inserts. It is committed and the block left before
            // the window opens, so the list reads finished rows.
            TransactionGuard tx(gw.database());
            // The number is padded to three digits so that text order equals insertion order. The
            // last row of 250 is therefore N-249.
            for (int i = 0; i < count; ++i)
                certificate("F113301", QStringLiteral("N-%1").arg(i, 3, 10, QLatin1Char('0')),
                            with(party("", "WP", "JL", 1 + i % 28), {{"B13", 1000}, {"JmlB6", 50}}));
            tx.commit();
        }
        CertWin::period();
        FakeHost host;
        frmD113201 *w = openList(host);
        CertWin::click(w, "cmdFirstLastPgFinal(1)");
        QCOMPARE(w->section(0)->pageLabel()->text(), last);
        QCOMPARE(w->section(0)->model()->rowCount(), lastRows);
        if (lastRows)
            QCOMPARE(w->section(0)->model()->row(lastRows - 1).noBukti,
                     QStringLiteral("N-%1").arg(count - 1, 3, 10, QLatin1Char('0')));
        // The total covers the whole section and not the page on view: 250 certificates give
        // 250.000 although the last page shows 50.
        QCOMPARE(w->txtFld(1)->text(), Fmt::amount(qint64(count) * 1000));
        w->closeWindow();
    }

    void ubahOpensTheCertificateAndTheListComesBack_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("editable");
        QTest::newRow("not final") << 0 << 1 << "frmF113301"
                                   << "BP21-002" << true;
        QTest::newRow("final") << 1 << 0 << "frmF113302"
                               << "BP21F-001" << true;
        // Section 1 mixes two kinds of certificate, so the editor is chosen by the row and not by
        // the section: row 0 opens frmF113302, row 3 frmF113308_A.
        QTest::newRow("Pasal 26") << 1 << 3 << "frmF113308_A"
                                  << "BP26-002" << true;
        QTest::newRow("read-only: Lihat") << 1 << 0 << "frmF113302"
                                          << "BP21F-001" << false;
    }
    // Follows the round trip from list to certificate and back. The list closes when the editor
    // opens, so w must not be used after that point; the list that returns is looked up again as a
    // new window.
    void ubahOpensTheCertificateAndTheListComesBack()
    {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(QString, editor);
        QFETCH(QString, number);
        QFETCH(bool, editable);
        TestDb db;
        all();
        CertWin::period(editable);
        FakeHost host;
        // No answers are queued, so a message box that appears on the way counts as a failure.
        MsgBoxScript script;
        frmD113201 *w = openList(host);
        QCOMPARE(w->findChild<QPushButton *>("cmdUbah")->text(),
                 editable ? QStringLiteral("&Ubah") : QStringLiteral("&Lihat"));
        w->rowClick(section, row);
        CertWin::click(w, "cmdUbah");
        CertWin::settle();
        QVERIFY(!shown(host, "frmD113201"));
        auto *cert = qobject_cast<CertificateWindow *>(shown(host, editor));
        QVERIFY(cert);
        QCOMPARE(cert->record()->key().noBukti, number);
        QCOMPARE(App().intUbah, qint16(1));
        // A read-only period still opens the certificate, with saving disabled, while the print
        // button stays visible in both cases.
        QCOMPARE(CertWin::button(cert, "cmdSimpan")->isEnabled(), editable);
        QVERIFY(!CertWin::button(cert, "cmdCetak")->isHidden());
        CertWin::click(cert, "cmdTutup");
        CertWin::settle();
        // Back to a list read afresh.
        frmD113201 *back = qobject_cast<frmD113201 *>(shown(host, "frmD113201"));
        QVERIFY(back);
        QCOMPARE(back->section(0)->model()->rowCount(), 4);
        QVERIFY(back->section(1)->model()->checkedRows().isEmpty());
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('|')));
        back->closeWindow();
    }

    void hapusDeletesTheCheckedRowsOfOneSection()
    {
        TestDb db;
        all();
        CertWin::period();
        FakeHost host;
        frmD113201 *w = openList(host);
        w->section(1)->model()->setAllChecked(true);
        // This later check in section 0 decides what is deleted. The four rows checked before it
        // in section 1 survive, and the count reported is 1.
        w->section(0)->model()->setChecked(1, true);
        MsgBoxScript script;
        // Answers are used up in order and must be queued before the click, because the boxes open
        // while cmdClick is still running.
        script.answer(MsgResult::Yes, "Apakah Data Tersebut Akan Dihapus?")
            .answer(MsgResult::Ok, "Data Berhasil Dihapus");
        CertWin::click(w, "cmdHapus");
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.texts().last(), QStringLiteral("Data Berhasil Dihapus\nJumlah Data Yang Dihapus : 1"));
        QCOMPARE(rows("F113301", "BP21-002"), 0);
        QCOMPARE(numbers(w->section(1)).size(), 4);
        // The totals are worked out again after the delete: 49.650.000 less the 40.000.000 of
        // BP21-002.
        QCOMPARE(w->txtFld(1)->text(), QStringLiteral("9.650.000"));
        w->closeWindow();
    }

    // The period is opened just as in the test above, so the stored later revision alone makes the
    // difference. The delete has to consult the database and cannot rely on the writable flag.
    void hapusInASupersededRevisionDeletesNothing()
    {
        TestDb db;
        all();
        // A later revision exists although the period was opened writable.
        cF113201 next;
        // AddNew() fills the record in memory; the revision exists for the list after
        // SaveRecord().
        next.AddNew(Npwp, "F113201", "01", Month, Year, Revision + 1, "-", "111", "PT ZUZO", QString(), QDate(),
                    QDate(Year, Month, 1));
        next.SaveRecord();
        CertWin::period();
        FakeHost host;
        frmD113201 *w = openList(host);
        w->section(0)->selectAll()->setChecked(true);
        MsgBoxScript script;
        // The question is still asked and answered with Yes, and only then does the message say
        // that nothing was deleted.
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, "Tidak Ada Data Yang Dihapus");
        CertWin::click(w, "cmdHapus");
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(w->section(0)->model()->rowCount(), 4);
        QCOMPARE(rows("F113301", "BP21-001"), 1);
        w->closeWindow();
    }

    // Covers three clicks on the same button: no option chosen, the list itself, and the checked
    // certificates. The recording sink stands in for the printer, so it must be set before the
    // first click.
    void cetakPreviewsOrPrints()
    {
        TestDb db;
        all();
        CertWin::period();
        FakeHost host;
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        frmD113201 *w = openList(host);
        MsgBoxScript script;
        script.answer(MsgResult::Ok, "Pilih Salah Satu Menu Cetak Yang Telah Disediakan");
        CertWin::click(w, "cmdCetak");
        w->findChild<QRadioButton *>("Opt(5)")->setChecked(true);
        script.answer(MsgResult::Yes, "Apakah Data Tersebut Akan Di Preview Terlebih Dahulu?");
        CertWin::click(w, "cmdCetak");
        w->findChild<QRadioButton *>("Opt(3)")->setChecked(true);
        w->section(0)->model()->setChecked(0, true);
        w->section(0)->model()->setChecked(2, true);
        // No skips the preview, so each checked certificate goes to the printer as a job of its
        // own. Rows 0 and 2 give BP21-001 and BP21-003.
        script.answer(MsgResult::No);
        CertWin::click(w, "cmdCetak");
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(sink->calls, QStringList({"preview D.1.1.32.01 05/2007", "print F.1.1.33.01 05/2007 BP21-001",
                                           "print F.1.1.33.01 05/2007 BP21-003"}));
        // Printing clears the checks, so a second click does not print the same certificates
        // again.
        QVERIFY(w->section(0)->model()->checkedRows().isEmpty());
        // The sink is static and would otherwise go on recording for the tests that follow.
        cReportPrinter::setSink(nullptr);
        w->closeWindow();
    }
};

ZZ_TEST(ListD113201Test)
#include "frmD113201_test.moc"
