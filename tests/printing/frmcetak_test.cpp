// The print window under real keys and clicks.
#include "tests/printing/PrintFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "common/WindowRegistry.h"
#include "library/core/Clock.h"
#include "library/documents/ReturnFamily.h"
#include "printing/PrintListModel.h"
#include "printing/Register.h"
#include "printing/frmCetakPPh.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace PrintFixture;

namespace {
// Brings the window to rest after an input. Outside a running event loop processEvents() does not
// carry out deleteLater(), so the deferred deletions are sent separately, and the second pass
// handles what they in turn have posted.
void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Makes the window by its registered name, as the program does, so registerPrintingWindows() must
// have run before. The events are settled here, so a caller sees the list as it stands after
// opening.
frmCetakPPh *open()
{
    auto *w = WindowRegistry::create(QStringLiteral("frmCetakPPh"));
    w->showChild();
    settle();
    return qobject_cast<frmCetakPPh *>(w);
}

// Finds a control at any depth by type and object name, for example "optPajak(0)". A wrong name or
// type ends the whole run with the name in the message, so callers need no null check.
template <class T> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

QCheckBox *box(QWidget *w, const QString &name)
{
    return child<QCheckBox>(w, name);
}
QLineEdit *edit(QWidget *w, const QString &name)
{
    return child<QLineEdit>(w, name);
}

// A click on a check box's indicator, as a person makes it.
void clickBox(QWidget *w, const QString &name)
{
    QCheckBox *c = box(w, name);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    settle();
}

// A push button reacts over its whole area, so its centre is hit; clickBox() has to aim at the
// indicator near the left edge.
void clickButton(QWidget *w, const QString &name)
{
    QPushButton *b = child<QPushButton>(w, name);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    settle();
}

// Sends the key to whatever control has the focus, not to a named one. A test must first place the
// focus, with focusOn() or by an earlier Tab, and can so follow where the window moves it.
void key(int k)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
    settle();
}

// With the mouse as the reason a line edit does not select its text, as it would after a Tab.
// Tests that replace a text therefore call selectAll() themselves.
void focusOn(QWidget *control)
{
    control->setFocus(Qt::MouseFocusReason);
    settle();
}

// Gives "form number" for each row, from columns 5 and 3 of the model, in list order. It reads
// what the model shows and not what the database holds, so a list that was not refreshed is still
// seen as the old one.
QStringList listed(frmCetakPPh *w)
{
    QStringList out;
    PrintListModel *m = w->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->data(m->index(r, 5), Qt::DisplayRole).toString() + QLatin1Char(' ') +
                   m->data(m->index(r, 3), Qt::DisplayRole).toString();
    return out;
}

// Checks row r with the space bar, the way the keyboard does.
void checkRow(frmCetakPPh *w, int r)
{
    auto *view = child<QTableView>(w, QStringLiteral("lvData"));
    // key() types into the focused control, so the table needs the focus and the row must be
    // current before the space bar is pressed.
    focusOn(view);
    view->setCurrentIndex(w->model()->index(r, 0));
    key(Qt::Key_Space);
}

// Adds a certificate behind the back of an open window. Whether it then appears in listed() tells
// if the window has read its list again.
void storeCertificateNow(const QString &noBukti, int revision = Revision)
{
    numbered(QStringLiteral("F113301"), noBukti, revision);
}
} // namespace

// Drives the window from outside. A test prepares a database and the taxpayer number, sets up a
// FakeHost and calls open(), then works by clicks and keys and looks at the controls, the list
// model and the recorded output. Reports end in a RecordingSink, so nothing is printed, and a
// MsgBoxScript holds the answers for the message boxes a test expects.
class CetakWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerPrintingWindows();
        m_sink = std::make_shared<RecordingSink>();
        // The printer class receives the same sink the test keeps, which lets the tests read the
        // calls it records.
        cReportPrinter::setSink(m_sink);
    }
    // The sink, the registry entry and the clock are shared by the whole program, so they are put
    // back for the test classes that follow.
    void cleanupTestCase()
    {
        cReportPrinter::setSink(nullptr);
        WindowRegistry::add(QStringLiteral("frmCetakPPh"), nullptr);
        Clock::reset();
    }
    void init()
    {
        // The window opens on the month of the clock. Any day in May 2007 matches the documents
        // the fixture stores; the calls are cleared so that a test counts only its own.
        Clock::set(QDateTime(QDate(2007, 5, 16), QTime(9, 0)));
        m_sink->calls.clear();
    }
    // Runs after a failed test as well, where QCOMPARE or QVERIFY has left the function early.
    void cleanup()
    {
        settle();
        // The hook of dateFormatOfTheProgram() refers to a local variable of that test and must
        // not outlive it.
        RegionalSettings::setOpenHook({});
        // The extra sources name tables such as T_PAY, which a test creates in its own database
        // and which the next one does not have.
        PrintSources::setExtra({});
    }

    // Follows the chain of switches: chkMode enables the choices of kind, the choice of
    // certificates enables the number range, and the range enables its two boxes. Switching
    // chkMode off has to undo the whole chain.
    void opensOnTheCurrentPeriodWithTheRulesOfTheFilter()
    {
        TestDb db;
        rangePeriod();
        App().strNPWP = Npwp;
        FakeHost host;
        QPointer<frmCetakPPh> w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Cetak SPT RAr Ivad"));
        QVERIFY(host.menusLocked());
        QVERIFY(child<QRadioButton>(w, "optPajak(0)")->isChecked());
        // The tag holds the chosen month in the form the query takes.
        QCOMPARE(child<QDateEdit>(w, "dtMsPjk")->property("tag").toString(), QStringLiteral("05/2007"));
        QCOMPARE(edit(w, "txtKdPemb")->text(), QStringLiteral("0"));
        for (const char *b : {"chkFilter(0)", "chkFilter(1)", "chkFilter(2)", "chkFtrNoBukti"})
            QVERIFY2(!box(w, b)->isEnabled(), b);
        for (const char *b : {"txtNoBukti(0)", "txtNoBukti(1)"}) {
            QVERIFY(!edit(w, b)->isEnabled());
            QCOMPARE(edit(w, b)->focusPolicy(), Qt::NoFocus);
            QVERIFY(Look::isReadOnlyLook(edit(w, b)));
        }
        // One list, one return and eight certificates, the same ten rows the query gives for this
        // period when no kind is chosen.
        QCOMPARE(listed(w).size(), 10);
        QCOMPARE(listed(w).mid(0, 2), QStringList({"D113201 -", "F113201 -"}));
        PrintListModel *m = w->model();
        QCOMPARE(m->data(m->index(0, 0), Qt::DisplayRole).toString(),
                 QStringLiteral("Daftar Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26"));
        QCOMPARE(m->data(m->index(2, 0), Qt::DisplayRole).toString(),
                 QStringLiteral("Bukti Pemotongan PPh Pasal 21 (Tidak Final)"));
        QCOMPARE(m->data(m->index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("5"));
        QCOMPARE(w->arrJnsDokumen().size(), 10);

        // Filter mode alone does not open the number range, since a range only makes sense for
        // certificates.
        clickBox(w, "chkMode");
        QVERIFY(box(w, "chkFilter(2)")->isEnabled());
        QVERIFY(!box(w, "chkFtrNoBukti")->isEnabled());
        clickBox(w, "chkFilter(2)");
        QVERIFY(box(w, "chkFtrNoBukti")->isEnabled());
        QVERIFY(!box(w, "chkFtrNoBukti")->isChecked());
        // The list and the return have gone; the eight certificates are left.
        QCOMPARE(listed(w).size(), 8);
        clickBox(w, "chkFtrNoBukti");
        QCOMPARE(edit(w, "txtNoBukti(0)")->text(), QStringLiteral("1"));
        QCOMPARE(edit(w, "txtNoBukti(1)")->text(), QStringLiteral("100"));
        QCOMPARE(QApplication::focusWidget(), edit(w, "txtNoBukti(0)"));
        QVERIFY(!Look::isReadOnlyLook(edit(w, "txtNoBukti(0)")));
        // The bounds 1 and 100 are filled up to 000001 and 000100. Two certificates fall out,
        // neither because of the bounds: 000004/PPH23 has another suffix and 00005/PPH21 is one
        // character short. 000011, outside a range up to 10, is inside this one.
        QCOMPARE(listed(w).size(), 6);

        clickBox(w, "chkMode");
        for (const char *b : {"chkFilter(0)", "chkFilter(1)", "chkFilter(2)", "chkFtrNoBukti"}) {
            QVERIFY2(!box(w, b)->isEnabled(), b);
            QVERIFY2(!box(w, b)->isChecked(), b);
        }
        for (const char *b : {"txtNoBukti(0)", "txtNoBukti(1)"}) {
            QVERIFY(edit(w, b)->text().isEmpty());
            QVERIFY(!edit(w, b)->isEnabled());
        }
        QCOMPARE(listed(w).size(), 10);

        // Another family lists its own documents.
        suffix(23, QStringLiteral("/PPH23"));
        // A radio button is hit on its indicator. The certificate 000004/PPH23 is stored under
        // F113301 and so belongs to the first option in spite of its suffix, which is why this
        // list is empty.
        QTest::mouseClick(child<QRadioButton>(w, "optPajak(2)"), Qt::LeftButton, {}, QPoint(6, 6));
        settle();
        QCOMPARE(listed(w), QStringList());
        clickButton(w, "cmdBtn(2)");
        QVERIFY(host.menusUnlocked());
    }

    // Tells apart the boxes that read the list again when they are left, the revision and the
    // upper number, from the lower number, which does not.
    void revisionBoxAndTheNumberBoxes()
    {
        TestDb db;
        rangePeriod();
        App().strNPWP = Npwp;
        FakeHost host;
        QPointer<frmCetakPPh> w = open();
        QLineEdit *rev = edit(w, "txtKdPemb");
        focusOn(rev);
        rev->selectAll();
        key(Qt::Key_Backspace);
        // Only digits get in, and at most two of them: a, - and x are dropped, 1 and 2 stay, and 3
        // finds no room.
        QTest::keyClicks(rev, "a-1x23");
        settle();
        QCOMPARE(rev->text(), QStringLiteral("12"));
        rev->selectAll();
        key(Qt::Key_Backspace);
        key(Qt::Key_Tab); // a blank revision becomes "0" and the list is read again
        QCOMPARE(rev->text(), QStringLiteral("0"));

        focusOn(rev);
        rev->selectAll();
        QTest::keyClicks(rev, "1");
        key(Qt::Key_Return); // Enter moves on as Tab does
        QVERIFY(QApplication::focusWidget() != rev);
        // Revision 1 has documents of its own; those of revision 0 are not carried over.
        QCOMPARE(listed(w), QStringList({"D113201 -", "F113301 000006/PPH21"}));
        // Back to revision 0, so that the counts below refer to the same certificates as in the
        // first test.
        focusOn(rev);
        rev->selectAll();
        QTest::keyClicks(rev, "0");
        key(Qt::Key_Tab);

        clickBox(w, "chkMode");
        clickBox(w, "chkFilter(2)");
        clickBox(w, "chkFtrNoBukti");
        QCOMPARE(listed(w).size(), 6);
        // 000050 lies within 1 to 100, so the list grows from six rows to seven as soon as it is
        // read again, and not before.
        storeCertificateNow("000050/PPH21");
        QLineEdit *low = edit(w, "txtNoBukti(0)");
        QLineEdit *high = edit(w, "txtNoBukti(1)");
        QCOMPARE(QApplication::focusWidget(), low);
        low->selectAll();
        key(Qt::Key_Backspace);
        key(Qt::Key_Tab); // leaving the lower box: "1", no refresh
        QCOMPARE(low->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), high);
        QCOMPARE(listed(w).size(), 6);
        key(Qt::Key_Tab); // leaving the upper box refreshes
        QCOMPARE(listed(w).size(), 7);
        focusOn(high);
        high->selectAll();
        key(Qt::Key_Backspace);
        key(Qt::Key_Tab);
        // The blank upper bound turns into 1 as well. The range from 1 to 1 leaves one row,
        // because 00000A sorts after 000001.
        QCOMPARE(high->text(), QStringLiteral("1"));
        QCOMPARE(listed(w), QStringList({"F113301 000001/PPH21"}));
        w->closeWindow();
    }

    void skippedCodesNeverAppear()
    {
        TestDb db;
        profile();
        suffix(21, QStringLiteral("/PPH21"));
        storeReturn();
        documentTable("T_PAY");
        // The ten codes are stored alike, with the same kind and in the same table. D113202 is the
        // one that must appear, which proves that the table is read and that the others are
        // missing because of their codes.
        for (const char *f : {"PPh24", "FSewaTnhBgn", "FJasaKonstruksi", "PPh22Impor", "PPh22MigasFinal",
                              "PPh22MigasTdkFinal", "PPh22ImporDbyrSdr", "FImblnPelPenLN", "FWklDagang", "D113202"})
            documentRow("T_PAY", "111", QString::fromLatin1(f), "06", "-");
        PrintSource s;
        s.kdJenisPajak = "111";
        s.table = "T_PAY";
        PrintSources::setExtra({s});
        App().strNPWP = Npwp;
        FakeHost host;
        QPointer<frmCetakPPh> w = open();
        QCOMPARE(listed(w), QStringList({"D113202 -", "F113201 -"}));
        // A list header takes the description of its own kind code; a kind
        // without a description lists with an empty one.
        QCOMPARE(w->arrJnsDokumen(), QStringList({"06", ""}));
        QCOMPARE(w->model()->description(0), QString());
        w->closeWindow();
    }

    // Every kind of document the print list reads, of every family, is
    // listed with its description.
    void everyKindListedHasItsDescription()
    {
        TestDb db;
        profile();
        documentTable("T_KINDS");
        QList<PrintSource> extra;
        for (const ReturnFamily &f : ReturnFamily::all()) {
            int kinds = 0;
            // Copies the form and kind of every known source into one table, so a source added
            // later is covered without a change here.
            for (const PrintSource *s : PrintSources::ofFamily(f.kdJenisPajak)) {
                documentRow("T_KINDS", f.kdJenisPajak, s->kdForm, s->jenisDokumen, QStringLiteral("-"));
                ++kinds;
            }
            // Guards against a family with hardly any sources, for which the checks below would
            // pass while proving little.
            QVERIFY2(kinds >= 5, qPrintable(f.kdForm));
            PrintSource s;
            s.kdJenisPajak = f.kdJenisPajak;
            s.table = QStringLiteral("T_KINDS");
            extra << s;
        }
        // Set after the loop, so ofFamily() is read while no extra source is registered.
        PrintSources::setExtra(extra);
        App().strNPWP = Npwp;
        // As a collector the taxpayer also gets the Pasal 22 documents that are held back from
        // others.
        App().strJnsWP = QStringLiteral("Pemungut");
        FakeHost host;
        QPointer<frmCetakPPh> w = open();
        // The failure text takes the family from ReturnFamily::all() by the option's number, so
        // the radio buttons must stand in the same order as the families.
        for (int option = 0; option < 5; ++option) {
            QTest::mouseClick(child<QRadioButton>(w, QStringLiteral("optPajak(%1)").arg(option)), Qt::LeftButton, {},
                              QPoint(6, 6));
            settle();
            PrintListModel *m = w->model();
            QVERIFY(m->rowCount() >= 5);
            for (int r = 0; r < m->rowCount(); ++r)
                QVERIFY2(!m->data(m->index(r, 0), Qt::DisplayRole).toString().trimmed().isEmpty(),
                         qPrintable(QStringLiteral("%1 %2 of %3 has no description")
                                        .arg(m->row(r).doc.kdForm, m->row(r).doc.jenisDokumen,
                                             ReturnFamily::all().at(option).kdForm)));
        }
        w->closeWindow();
    }

    void checkedRowsPrintInListOrder()
    {
        TestDb db;
        all();
        suffix(21, QStringLiteral("/PPH21"));
        App().strNPWP = Npwp;
        FakeHost host;
        QPointer<frmCetakPPh> w = open();
        QCOMPARE(listed(w).size(), 10);
        {
            // With rows in the list but none checked, the button stays silent. The message of
            // emptyListHasNothingToPrint() belongs to a list without rows.
            MsgBoxScript none; // no row checked: nothing at all
            clickButton(w, "cmdBtn(0)");
            QVERIFY(none.shown().isEmpty());
        }
        QVERIFY(m_sink->calls.isEmpty());
        // Checked from the bottom up on purpose: 4, 1, 0 must come out as 0, 1, 4, so the order of
        // checking has no influence.
        checkRow(w, 4);
        checkRow(w, 1);
        checkRow(w, 0);
        QCOMPARE(w->model()->checkedRows(), QList<int>({0, 1, 4}));
        clickButton(w, "cmdBtn(0)");
        // The reports carry the form code with dots and the period. Only the certificate has its
        // number added, since the list and the return have none.
        QCOMPARE(m_sink->calls, QStringList({"preview D.1.1.32.01 05/2007", "preview F.1.1.32.01 05/2007",
                                             "preview F.1.1.33.01 05/2007 BP21-003"}));
        m_sink->calls.clear();
        clickBox(w, "chkAll");
        QCOMPARE(w->model()->checkedRows().size(), 10);
        // Switches the same button from preview to print, which the first word of the recorded
        // call shows.
        clickBox(w, "chkPrint");
        clickButton(w, "cmdBtn(0)");
        QCOMPARE(m_sink->calls.size(), 10);
        QVERIFY(m_sink->calls.constFirst().startsWith(QStringLiteral("print ")));
        clickBox(w, "chkAll");
        QVERIFY(w->model()->checkedRows().isEmpty());
        w->closeWindow();
    }

    // The added form sorts between the list and the return, so it is the second of the checked
    // rows. The first has gone out by then, and the return behind it must not follow.
    void aFailingRowIsNamedAndStopsThePrinting()
    {
        TestDb db;
        all();
        suffix(21, QStringLiteral("/PPH21"));
        documentTable("T_DOC");
        documentRow("T_DOC", "111", "D113299", "09", "-");
        PrintSource s;
        s.kdJenisPajak = "111";
        s.table = "T_DOC";
        PrintSources::setExtra({s});
        App().strNPWP = Npwp;
        FakeHost host;
        QPointer<frmCetakPPh> w = open();
        QCOMPARE(listed(w).mid(0, 3), QStringList({"D113201 -", "D113299 -", "F113201 -"}));
        clickBox(w, "chkAll");
        // The answer is laid ready before the click, because the message box opens while the click
        // is still being handled.
        MsgBoxScript script;
        script.answer(MsgResult::Ok,
                      QStringLiteral("Laporan D113299 tidak tersedia\r\n(No Bukti -, Kode Form D113299)"));
        clickButton(w, "cmdBtn(0)");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join("; ")));
        // No answer left over means that the expected message really came; the line before it
        // covers texts that do not match.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(m_sink->calls, QStringList({"preview D.1.1.32.01 05/2007"}));
        w->closeWindow();
    }

    void emptyListHasNothingToPrint()
    {
        TestDb db;
        profile();
        suffix(21, QStringLiteral("/PPH21"));
        App().strNPWP = Npwp;
        FakeHost host;
        QPointer<frmCetakPPh> w = open();
        clickBox(w, "chkAll"); // on an empty list the box unchecks itself
        QVERIFY(!box(w, "chkAll")->isChecked());
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data Yang Dapat Dicetak"));
        clickButton(w, "cmdBtn(0)");
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.shown().constFirst().title, QStringLiteral("INFORMASI"));
        w->closeWindow();
    }

    // Only the exact pattern dd/MM/yyyy is accepted. A changed order, single-digit days or months,
    // or a two-digit year are each refused.
    void dateFormatOfTheProgram_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("fits");
        QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy" << true;
        QTest::newRow("MM/dd/yyyy") << "MM/dd/yyyy" << false;
        QTest::newRow("d/M/yyyy") << "d/M/yyyy" << false;
        QTest::newRow("dd/MM/yy") << "dd/MM/yy" << false;
    }
    void dateFormatOfTheProgram()
    {
        QFETCH(QString, format);
        QFETCH(bool, fits);
        TestDb db;
        all();
        suffix(21, QStringLiteral("/PPH21"));
        App().strNPWP = Npwp;
        RegionalSettings::setShortDateFormat(format);
        int opened = 0;
        // The hook counts the requests to open the regional settings, so the test can require
        // exactly one for a wrong format and none for the right one.
        RegionalSettings::setOpenHook([&](const QString &) { ++opened; });
        FakeHost host;
        MsgBoxScript script;
        // The check takes place while the window opens, so the answer has to be ready before
        // open() is called.
        if (!fits)
            script.answer(MsgResult::Ok, QStringLiteral("Format Tanggal Pada Sistem Komputer Tidak Sesuai"));
        QPointer<frmCetakPPh> w = open();
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(opened, fits ? 0 : 1);
        // A wrong format hides the main widget and leaves the list without rows; the right one
        // keeps it visible and lists the ten documents.
        QCOMPARE(host.mainWidget()->isVisible(), fits);
        QCOMPARE(listed(w).size(), fits ? 10 : 0);
        if (w)
            w->closeWindow();
        RegionalSettings::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    }

private:
    std::shared_ptr<RecordingSink> m_sink;
};

// As the Q_OBJECT class is declared in this .cpp, its moc output has to be included after it.
ZZ_TEST(CetakWindowTest)
#include "frmcetak_test.moc"
