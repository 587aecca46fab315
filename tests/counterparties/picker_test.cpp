/*
 * Drives the counterparty picker, the quick-add dialog and the NPWP check with simulated input,
 * then looks at what reached the waiting window. The parts are linked by the shared App() state: a
 * test puts the caller's code and kinds there, the dialogs work from it and leave the chosen
 * values in it, and those fields decide which boxes are filled. That state must therefore be set
 * before a window or dialog is made. Steps inside a modal dialog and answers to message boxes are
 * queued before the action that opens them.
 */
#include "tests/counterparties/PartnerFixtures.h"
#include "tests/screens/OpenPeriods.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/AppState.h"
#include "common/CertificateWindow.h"
#include "common/CounterpartyCheck.h"
#include "common/CounterpartyWriteBack.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "common/WindowRegistry.h"
#include "counterparties/PickerModel.h"
#include "counterparties/Register.h"
#include "counterparties/frmDaftarWajibPajak.h"
#include "counterparties/frmInputDataWP.h"
#include "library/core/TransactionGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
// A stand-in for a document window that waits for a counterparty: every control
// the write-back table can name.
std::unique_ptr<QWidget> callerWindow(const QString &name)
{
    // The write-back finds its boxes by object name, so bare controls with the right names are
    // enough. They are children of the window and are deleted with it.
    auto w = std::make_unique<QWidget>();
    w->setObjectName(name);
    for (const char *n : {"mskNPWPLT", "mskNPWP"})
        (new NpwpEdit(w.get()))->setObjectName(QString::fromLatin1(n));
    // Indexes 0 to 39 take in the highest txtFld number used in Cases, which is 37.
    for (int i = 0; i < 40; ++i)
        (new QLineEdit(w.get()))->setObjectName(QStringLiteral("txtFld(%1)").arg(i));
    w->show();
    return w;
}

// The window waiting for a counterparty: the certificate window of the
// caller's form, shown in the May 2007 returns, or the stand-in of a caller
// with rows in the write-back table (or with none at all).
std::unique_ptr<QWidget> waitingWindow(const QString &caller, const QString &name)
{
    // ruleFor() reads App(), so callerState() has to run before this function. A caller without a
    // rule may still be a certificate form, whose window knows its own boxes.
    if (!CounterpartyWriteBack::ruleFor(caller, App())) {
        std::unique_ptr<ChildWindow> w(WindowRegistry::create(name));
        if (qobject_cast<CertificateWindow *>(w.get())) {
            Drive::show(w.get());
            return w;
        }
    }
    return callerWindow(name);
}

// Every caller's rows, by the state they apply under: a certificate window's
// own boxes of its kind, the table's rows of the other callers, a code of
// neither.
struct Case
{
    // row labels the case in the test output, caller is the code put into AppState and window is
    // the name used to create the window. The last two differ for F113301 and frmF113301, but are
    // the same for forms such as frmPPh22Impor.
    const char *row, *caller, *window;
    // Copied to intJenisBukti and intJenisBukti2, which choose between the boxes of one form:
    // F113312 expects mskNPWPLT for jenis 1, mskNPWP for 3 and no box for 4.
    int jenis, jenis2;
    // jnsWP is matched exactly: "Pemungut" selects the collector's boxes, while "pemungut" in
    // lower case gives those of a non-collector. Empty box names mean that nothing in the window
    // may change.
    const char *jnsWP, *npwpBox, *nameBox, *addressBox;
    // True when the filled name and address boxes must end with Qt::ClickFocus, which the mouse
    // can reach and Tab skips.
    bool outOfTabOrder;
};
// clang-format off
const Case Cases[] = {
    {"F113301", "F113301", "frmF113301", 0, 0, "", "mskNPWPLT", "txtFld(4)", "txtFld(5)", true},
    {"F113302", "F113302", "frmF113302", 0, 0, "", "mskNPWPLT", "txtFld(1)", "txtFld(0)", true},
    {"F113303", "F113303", "frmF113303", 0, 0, "", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"F113304", "F113304", "frmF113304", 0, 0, "", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"F113305", "F113305", "frmF113305", 0, 0, "", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"F113306", "F113306", "frmF113306", 0, 0, "", "mskNPWPLT", "txtFld(9)", "txtFld(10)", true},
    {"F113307", "F113307", "frmF113307", 0, 0, "", "mskNPWPLT", "txtFld(9)", "txtFld(10)", true},
    {"F113308", "F113308", "frmF113308", 0, 0, "", "mskNPWPLT", "txtFld(9)", "txtFld(10)", true},
    {"F113308_A", "F113308_A", "frmF113308_A", 0, 0, "", "mskNPWPLT", "txtFld(37)", "txtFld(2)", true},
    {"F113309", "F113309", "frmF113309", 0, 0, "", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"F113310", "F113310", "frmF113310", 2, 0, "", "mskNPWPLT", "txtFld(5)", "txtFld(4)", true},
    {"F113311", "F113311", "frmF113311", 0, 0, "", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"F113312 kind 1", "F113312", "frmF113312", 1, 0, "", "mskNPWPLT", "txtFld(37)", "txtFld(0)", true},
    {"F113312 kind 3", "F113312", "frmF113312", 3, 0, "", "mskNPWP", "txtFld(32)", "txtFld(35)", true},
    {"F113312 kind 4", "F113312", "frmF113312", 4, 0, "", "", "", "", false},
    {"F113313 kind 2", "F113313", "frmF113313", 2, 0, "", "mskNPWPLT", "txtFld(4)", "txtFld(5)", true},
    {"F113313 kind 4", "F113313", "frmF113313", 4, 0, "", "mskNPWP", "txtFld(1)", "txtFld(27)", true},
    {"F113313 other", "F113313", "frmF113313", 5, 0, "", "mskNPWP", "txtFld(1)", "txtFld(27)", true},
    {"F113314 kind2 1", "F113314", "frmF113314", 0, 1, "", "mskNPWPLT", "txtFld(4)", "txtFld(5)", true},
    {"F113314 kind2 3", "F113314", "frmF113314", 0, 3, "", "mskNPWP", "txtFld(2)", "txtFld(18)", true},
    {"F113314 other", "F113314", "frmF113314", 0, 0, "", "mskNPWP", "txtFld(2)", "txtFld(18)", true},
    {"F113315", "F113315", "frmF113315", 0, 0, "", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"F113316 kind2 2", "F113316", "frmF113316", 0, 2, "", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"F113316 kind2 3", "F113316", "frmF113316", 0, 3, "", "mskNPWP", "txtFld(32)", "txtFld(35)", true},
    {"F113316 other", "F113316", "frmF113316", 0, 4, "", "", "", "", false},
    {"F113317", "F113317", "frmF113317", 0, 0, "", "mskNPWPLT", "txtfld(2)", "txtfld(3)", true},
    {"oil and gas final, collector", "frmPPh22MigasFinal", "frmPPh22MigasFinal", 0, 0, "Pemungut", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"oil and gas final, not collector", "frmPPh22MigasFinal", "frmPPh22MigasFinal", 0, 0, "", "txtFld(33)", "txtFld(32)", "txtFld(35)", false},
    {"oil and gas, collector", "frmPPh22MigasTdkFinal", "frmPPh22MigasTdkFinal", 0, 0, "Pemungut", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"oil and gas, not collector", "frmPPh22MigasTdkFinal", "frmPPh22MigasTdkFinal", 0, 0, "Bukan Pemungut", "txtFld(33)", "txtFld(32)", "txtFld(35)", false},
    {"import, collector", "frmPPh22Impor", "frmPPh22Impor", 0, 0, "Pemungut", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"import, not collector", "frmPPh22Impor", "frmPPh22Impor", 0, 0, "pemungut", "txtFld(33)", "txtFld(32)", "txtFld(35)", false},
    {"trade office", "frmFWklDagang", "frmFWklDagang", 0, 0, "", "mskNPWPLT", "txtFld(2)", "txtFld(3)", true},
    {"D113202", "D113202", "frmD113202", 0, 0, "", "mskNPWP", "txtFld(7)", "txtFld(0)", false},
    {"D113203", "D113203", "frmD113203", 0, 0, "", "mskNPWP", "txtFld(7)", "txtFld(4)", false},
    {"unknown code", "F999999", "frmF999999", 0, 0, "", "", "", "", false},
};
// clang-format on

// The state a caller's row applies under, every family's period open.
void callerState(const QString &caller, int jenis = 0, int jenis2 = 0, const QString &jnsWP = QString())
{
    openPeriods();
    // All four fields are written on each call, with 0 and an empty string as defaults, so that a
    // kind left by an earlier test cannot select the wrong row.
    AppState &s = App();
    s.strCallerForm = caller;
    s.intJenisBukti = qint16(jenis);
    s.intJenisBukti2 = qint16(jenis2);
    s.strJnsWP = jnsWP;
}

// Opens the picker over the waiting window, clicks the first row and "&OK".
void pickFirstRow(QWidget *caller)
{
    // showModal() below does not return until the picker is closed, so the clicks are queued first
    // and run when the window of this name appears.
    Drive::whenShown(QStringLiteral("frmDaftarWajibPajak"), [](QWidget *dlg) {
        auto *grid = Drive::find<QTableView>(dlg, QStringLiteral("TabelData1"));
        QVERIFY(grid->model()->rowCount() > 0);
        // visualRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the view. Column 1 is the name.
        Drive::click(grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
        Drive::click(Drive::find(dlg, QStringLiteral("cmdOK")));
    });
    // The picker lives on the stack, so it still exists after showModal() and can be asked whether
    // it is visible.
    frmDaftarWajibPajak picker;
    picker.showModal(caller);
    QVERIFY(!picker.isVisible());
}

// An NpwpEdit is asked for its digits, so the result compares with a plain number. Another box
// gives its text as shown, which for the number in txtFld(33) includes dots and dash.
QString text(QWidget *w, const QString &name)
{
    if (auto *n = w->findChild<NpwpEdit *>(name))
        return n->digits();
    // The name has to exist in w: findChild() returns null for an unknown one, and the result is
    // used directly.
    return w->findChild<QLineEdit *>(name)->text();
}
} // namespace

// The picker, the quick add and the write-back into the waiting window.
class PickerTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once before the other test functions. WindowRegistry::names() and
    // create() depend on the windows registered here.
    void initTestCase() { registerAllWindows(); }

    void writeBack_data()
    {
        // The columns stand in the order in which the loop below streams the values, and their
        // types have to agree with the QFETCH lines of writeBack(). That is why the C strings of
        // Cases are converted to QString.
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("jenis");
        QTest::addColumn<int>("jenis2");
        QTest::addColumn<QString>("jnsWP");
        QTest::addColumn<QString>("npwpBox");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<QString>("addressBox");
        QTest::addColumn<bool>("outOfTabOrder");
        for (const Case &c : Cases)
            QTest::newRow(c.row) << QString::fromLatin1(c.caller) << QString::fromLatin1(c.window) << c.jenis
                                 << c.jenis2 << QString::fromLatin1(c.jnsWP) << QString::fromLatin1(c.npwpBox)
                                 << QString::fromLatin1(c.nameBox) << QString::fromLatin1(c.addressBox)
                                 << c.outOfTabOrder;
    }
    void writeBack()
    {
        QFETCH(QString, caller);
        QFETCH(QString, window);
        QFETCH(int, jenis);
        QFETCH(int, jenis2);
        QFETCH(QString, jnsWP);
        QFETCH(QString, npwpBox);
        QFETCH(QString, nameBox);
        QFETCH(QString, addressBox);
        QFETCH(bool, outOfTabOrder);
        TestDb db;
        FakeHost host;
        // This is the one row in the table, so the first row of the picker is sure to be it.
        const QString npwp = realNpwp(8);
        cPartnerInfo().insert(partner(npwp, QStringLiteral("PT PILIH"), QStringLiteral("JL. PILIH 8")));
        AppState &s = App();
        // Has to come before waitingWindow(), which looks up the caller's rule under this state.
        callerState(caller, jenis, jenis2, jnsWP);
        std::unique_ptr<QWidget> w = waitingWindow(caller, window);
        // What a box shows but its mask; filled: a box that shows something new.
        const auto shown = [](QLineEdit *e) { return e->text().remove(QRegularExpression(QStringLiteral("[._ -]"))); };
        // Taken before the pick, so that the changed boxes can be counted afterwards. The count
        // also catches a value written into a box that the case does not name.
        QHash<QLineEdit *, QString> before;
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            before.insert(e, shown(e));

        pickFirstRow(w.get());
        // The choice is left in the shared state even when the caller has no boxes, so this is
        // checked before the early return below.
        QCOMPARE(s.strNPWPLT, npwp);
        QCOMPARE(s.strNamaLT, QStringLiteral("PT PILIH"));
        int filled = 0;
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            filled += shown(e) == before.value(e) ? 0 : 1;
        // Cases such as F999999 or F113312 kind 4 name no boxes: the pick is made, but the window
        // must look as it did before.
        if (npwpBox.isEmpty()) {
            QCOMPARE(filled, 0);
            return;
        }
        // Number, name and address make three; a fourth changed box would be a stray write.
        QCOMPARE(filled, 3);
        if (npwpBox.startsWith(QLatin1String("msk")))
            QCOMPARE(text(w.get(), npwpBox), npwp);
        else
            QCOMPARE(text(w.get(), npwpBox), npwp.left(2) + '.' + npwp.mid(2, 3) + '.' + npwp.mid(5, 3) + '.' +
                                                 npwp.mid(8, 1) + '-' + npwp.mid(9, 3) + '.' + npwp.mid(12, 3));
        QCOMPARE(text(w.get(), nameBox), QStringLiteral("PT PILIH"));
        QCOMPARE(text(w.get(), addressBox), QStringLiteral("JL. PILIH 8"));
        // Both sides are booleans, so a case with outOfTabOrder false also fails if the box was
        // given ClickFocus.
        QCOMPARE(w->findChild<QWidget *>(nameBox)->focusPolicy() == Qt::ClickFocus, outOfTabOrder);
        QCOMPARE(w->findChild<QWidget *>(addressBox)->focusPolicy() == Qt::ClickFocus, outOfTabOrder);
    }

    // The callers are the table's and the certificate windows' forms; the
    // cases above take each of them and every row of the table.
    void everyCallerHasItsRows()
    {
        TestDb db;
        openPeriods();
        // Callers are gathered from the rule table and from the registered certificate windows. In
        // a set, a caller with several rules counts once.
        QSet<QString> callers;
        for (const CounterpartyWriteBack::Rule &r : CounterpartyWriteBack::table())
            callers.insert(QString::fromLatin1(r.caller));
        for (const QString &name : WindowRegistry::names()) {
            // Each window is created just to read its form code and is destroyed at the end of the
            // pass without being shown.
            std::unique_ptr<ChildWindow> w(WindowRegistry::create(name));
            if (auto *c = qobject_cast<CertificateWindow *>(w.get()))
                callers.insert(c->design().formCode);
        }
        // F113301 to F113317 and F113308_A are 18; the three frmPPh22 forms, frmFWklDagang,
        // D113202 and D113203 bring it to 24. A new caller changes this number and needs its own
        // entry in Cases.
        QCOMPARE(callers.size(), 24);
        // Rules are compared by address, so this relies on ruleFor() returning pointers to the
        // very objects that table() yields, not to copies.
        QSet<const CounterpartyWriteBack::Rule *> rows;
        for (const Case &c : Cases) {
            callerState(QString::fromLatin1(c.caller), c.jenis, c.jenis2, QString::fromLatin1(c.jnsWP));
            // What remains in the set after the loop is a caller that no case covers; the check
            // below prints those names.
            callers.remove(QString::fromLatin1(c.caller));
            // A caller without a rule adds a null pointer. That does not disturb the check, which
            // looks up just the addresses of table entries.
            rows.insert(CounterpartyWriteBack::ruleFor(QString::fromLatin1(c.caller), App()));
        }
        QVERIFY2(callers.isEmpty(), qPrintable(QStringList(callers.values()).join(QLatin1Char(' '))));
        // A rule that no case reaches under its state fails here and is reported by its caller
        // code.
        for (const CounterpartyWriteBack::Rule &r : CounterpartyWriteBack::table())
            QVERIFY2(rows.contains(&r), r.caller);
    }

    void search()
    {
        TestDb db;
        cPartnerInfo t;
        t.insert(partner(realNpwp(1), QStringLiteral("PT ALFA"), QStringLiteral("JL. A")));
        t.insert(partner(realNpwp(2), QStringLiteral("CV BETA"), QStringLiteral("JL. B")));
        App().strCallerForm = QStringLiteral("F113301");
        QPointer<frmDaftarWajibPajak> picker = new frmDaftarWajibPajak;
        // Shown without a modal loop, so control comes back at once and the grid can be checked
        // between the steps.
        Drive::show(picker);
        PickerModel *m = picker->gridModel();
        QCOMPARE(m->rowCount(), 2);
        // Fifteen digits with four dots and one dash make 20 characters.
        QCOMPARE(m->cell(0, 0).size(), 20); // grouped
        Drive::Boxes boxes;
        auto *cari = Drive::find(picker, QStringLiteral("cmdCari"));
        auto *query = Drive::find(picker, QStringLiteral("txtQuery"));
        // Neither option is chosen yet, so the first click on cmdCari brings this message. The
        // answer is queued before the click because the box opens during it.
        boxes.answer(MsgResult::Ok, QStringLiteral("Pilih Kriteria Pencarian"));
        Drive::click(cari);
        Drive::click(Drive::find(picker, QStringLiteral("Option2")));
        // Now a criterion is chosen but the query is still empty, which is refused with a
        // different message.
        boxes.answer(MsgResult::Ok, QStringLiteral("Anda Belum Menentukan Kriteria Pencarian"));
        Drive::click(cari);
        // Option2 searches the number. Seven digits from position 4 show that a part of it is
        // enough.
        Drive::typeIn(query, realNpwp(2).mid(4, 7));
        Drive::enter(); // Enter in the query searches
        QCOMPARE(m->rowCount(), 1);
        QCOMPARE(m->cell(0, 0), realNpwp(2)); // plain digits after a search
        Drive::click(Drive::find(picker, QStringLiteral("Option1")));
        // Option1 searches the name, and no name contains this text.
        Drive::typeIn(query, QStringLiteral("zzz%"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Data Dengan Kriteria Tersebut Tidak Berhasil Ditemukan"));
        Drive::click(cari);
        // A search without a hit empties the grid and does not keep the previous result.
        QCOMPARE(m->rowCount(), 0);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.shown().size(), 3);
        picker->closeWindow();
    }

    // An empty list can be left: OK (clicked or Alt+O) hands empty values over
    // and closes, Escape closes as the close box does and hands nothing over.
    void leftWithNothingChosen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("handsOver");
        QTest::newRow("click on OK") << "click" << true;
        QTest::newRow("Alt+O") << "alt" << true;
        QTest::newRow("Escape") << "escape" << false;
    }

    void leftWithNothingChosen()
    {
        QFETCH(QString, how);
        QFETCH(bool, handsOver);
        TestDb db;
        FakeHost host;
        callerState(QStringLiteral("F113301"));
        // Start values that are not empty make the two outcomes differ: OK has to replace them
        // with empty strings, Escape has to leave them alone.
        App().strNPWPLT = QStringLiteral("unchanged");
        std::unique_ptr<QWidget> caller = waitingWindow(QStringLiteral("F113301"), QStringLiteral("frmF113301"));
        // txtFld(4) is the name box that Cases lists for F113301.
        auto *name = caller->findChild<QLineEdit *>(QStringLiteral("txtFld(4)"));
        name->setText(QStringLiteral("OLD NAME"));
        Drive::Boxes boxes;
        // Capturing by reference is fine here, because the steps run while showModal() below is
        // still active and how is alive.
        Drive::whenShown(QStringLiteral("frmDaftarWajibPajak"), [&](QWidget *dlg) {
            QCOMPARE(Drive::find<QTableView>(dlg, QStringLiteral("TabelData1"))->model()->rowCount(), 0);
            if (how == QLatin1String("click"))
                Drive::click(Drive::find(dlg, QStringLiteral("cmdOK")));
            else if (how == QLatin1String("alt"))
                Drive::alt('O');
            else
                Drive::escape();
        });
        frmDaftarWajibPajak picker;
        picker.showModal(caller.get());
        QVERIFY(!picker.isVisible());
        QCOMPARE(App().strNPWPLT, handsOver ? QString() : QStringLiteral("unchanged"));
        QCOMPARE(name->text(), handsOver ? QString() : QStringLiteral("OLD NAME"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
    }

    // The grid reads its rows in blocks; a search leaves gaps between row numbers.
    void largeListsReadInBlocks()
    {
        TestDb db;
        {
            // The 700 inserts share one transaction. This block ends the guard and the table
            // object before the picker opens and reads the rows.
            cPartnerInfo t;
            TransactionGuard tx(t.database());
            // Names with TUJUH come at i = 0, 7, 14 up to 693, which makes 100 of the 700 rows.
            for (int i = 0; i < 700; ++i)
                t.insert(partner(realNpwp(i), QStringLiteral("WP %1%2").arg(i % 7 == 0 ? "TUJUH " : "").arg(i),
                                 QStringLiteral("JL. %1").arg(i)));
            tx.commit();
        }
        QPointer<frmDaftarWajibPajak> picker = new frmDaftarWajibPajak;
        Drive::show(picker);
        PickerModel *m = picker->gridModel();
        QCOMPARE(m->rowCount(), 700);
        // The last row is read first and then one from the middle, so the model has to jump back
        // and cannot just read forward. 300 is no multiple of 7, so its name is plain.
        QCOMPARE(m->cell(699, 2), QStringLiteral("JL. 699"));
        QCOMPARE(m->cell(300, 1), QStringLiteral("WP 300"));
        Drive::click(Drive::find(picker, QStringLiteral("Option1")));
        Drive::typeIn(Drive::find(picker, QStringLiteral("txtQuery")), QStringLiteral("tujuh"));
        Drive::click(Drive::find(picker, QStringLiteral("cmdCari")));
        QCOMPARE(m->rowCount(), 100);
        // Result row r must be list row r * 7, so row 99 is number 693. Blocks found by counting
        // on from a first row number would return the wrong rows here.
        for (int r = 0; r < 100; ++r)
            QCOMPARE(m->cell(r, 2), QStringLiteral("JL. %1").arg(r * 7));
        QCOMPARE(m->cell(99, 0), realNpwp(693));
        picker->closeWindow();
    }

    // The quick add typed and left as a person does: OK follows the name and
    // the address as they are typed (pasted), an emptied name is refused when
    // it is left.
    void quickAdd()
    {
        TestDb db;
        AppState &s = App();
        // The dialog takes its input from App(), so the number to add and the caller that receives
        // the result are set before it is made.
        s.intTambahWP = 1;
        s.strNPWPBaru = realNpwp(5);
        s.strCallerForm = QStringLiteral("D113202");
        std::unique_ptr<QWidget> caller = callerWindow(QStringLiteral("frmD113202"));
        QPointer<frmInputDataWP> dlg = new frmInputDataWP; // closing deletes it
        Drive::show(dlg);
        Drive::Boxes boxes;
        QCOMPARE(dlg->findChild<QLineEdit *>(QStringLiteral("txtFld(0)"))->text(), realNpwp(5));
        auto *ok = dlg->findChild<QPushButton *>(QStringLiteral("Command1"));
        auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("txtFld(1)"));
        auto *post = dlg->findChild<QLineEdit *>(QStringLiteral("txtFld(3)"));
        auto *phone = dlg->findChild<QLineEdit *>(QStringLiteral("txtFld(4)"));
        QVERIFY(!ok->isEnabled());
        // Typed in lower case and shown in capitals at once, before the box is left.
        Drive::typeIn(name, QStringLiteral("toko sinar"));
        QCOMPARE(name->text(), QStringLiteral("TOKO SINAR"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(2)"));
        QVERIFY(!ok->isEnabled()); // the address is still empty
        // Two lines pasted: stored on one line.
        QApplication::clipboard()->setText(QStringLiteral("jl. satu\nno 2"));
        Drive::key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(ok->isEnabled()); // before the address is left
        Drive::tab();
        QVERIFY(ok->isEnabled());
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(3)"));
        // The post code keeps digits and the dash: the letter and the blank are dropped from
        // "12a-3 4", which leaves "12-34".
        Drive::type(QStringLiteral("12a-3 4"));
        QCOMPARE(post->text(), QStringLiteral("12-34"));
        // OK is enabled by now, yet Enter in this box moves on to the next one as Tab does and
        // does not save.
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
        Drive::type(QStringLiteral("0812-x99"));
        QCOMPARE(phone->text(), QStringLiteral("0812-99"));
        Drive::tab();
        // The message comes when the empty name is left, so its answer is queued before the Tab
        // below.
        boxes.answer(MsgResult::Ok, QStringLiteral("Nama WP Harus Diisi"));
        Drive::typeIn(name, QString());
        QVERIFY(!ok->isEnabled()); // emptied: off at once
        Drive::tab();
        // After the message the focus is back in the name, so the box cannot be left empty.
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(1)"));
        QVERIFY(!ok->isEnabled());
        // One letter is enough to enable OK again, because the address is still filled.
        Drive::type(QStringLiteral("T"));
        QVERIFY(ok->isEnabled());
        Drive::type(QStringLiteral("OKO SINAR"));
        Drive::tab();
        QVERIFY(ok->isEnabled());
        Drive::click(ok);
        // The dialog may already be deleted, which sets the QPointer to null, or just be hidden.
        // Either counts as closed.
        QVERIFY(!dlg || !dlg->isVisible());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.shown().size(), 1);
        const Partner p = *cPartnerInfo().find(realNpwp(5));
        QCOMPARE(p.alamat, QStringLiteral("JL. SATU NO 2"));
        QCOMPARE(p.jenis, 1); // added from the oil-and-gas payment list: a collector
        // Nothing in this test enters this value, yet the row is stored with a dash.
        QCOMPARE(p.kodeFaktur, QStringLiteral("-"));
        QCOMPARE(p.telepon, QStringLiteral("0812-99"));
        QCOMPARE(s.strAlamatLT, QStringLiteral("JL. SATU NO 2"));
        // mskNPWP and txtFld(7) are the boxes that Cases lists for D113202, so the quick add fills
        // the same ones as the picker.
        QCOMPARE(text(caller.get(), QStringLiteral("mskNPWP")), realNpwp(5));
        QCOMPARE(text(caller.get(), QStringLiteral("txtFld(7)")), QStringLiteral("TOKO SINAR"));
    }

    // Alt+O typed in the address as soon as it holds text: the letter does not
    // reach the address; the address is left (its check passes) and OK is
    // pressed. An emptied name instead keeps OK off and the dialog open.
    void quickAddOkByItsKeyFromTheAddress()
    {
        TestDb db;
        App().intTambahWP = 1;
        App().strNPWPBaru = realNpwp(5);
        App().strCallerForm = QStringLiteral("D113202");
        std::unique_ptr<QWidget> caller = callerWindow(QStringLiteral("frmD113202"));
        QPointer<frmInputDataWP> dlg = new frmInputDataWP;
        Drive::show(dlg);
        Drive::Boxes boxes;
        auto *ok = dlg->findChild<QPushButton *>(QStringLiteral("Command1"));
        // Typed without a click or Tab before it, because the name has the focus when the dialog
        // opens.
        Drive::type(QStringLiteral("Toko Sinar"));
        QVERIFY(!ok->isEnabled()); // no address yet
        Drive::tab();
        Drive::type(QStringLiteral("Jl Raya Bogor 9"));
        QVERIFY(ok->isEnabled());
        Drive::alt('O');
        QVERIFY(!dlg || !dlg->isVisible());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The stored address ends in 9 and not in an added O, which shows that the shortcut was
        // not taken as text.
        QCOMPARE(cPartnerInfo().find(realNpwp(5))->alamat, QStringLiteral("JL RAYA BOGOR 9"));

        // The first number is registered by now, so the second dialog needs another one.
        App().strNPWPBaru = realNpwp(6);
        QPointer<frmInputDataWP> second = new frmInputDataWP;
        Drive::show(second);
        auto *name = second->findChild<QLineEdit *>(QStringLiteral("txtFld(1)"));
        Drive::type(QStringLiteral("Toko Bulan"));
        Drive::tab();
        Drive::type(QStringLiteral("Jl Dua"));
        // Goes back to the name with the address already filled, so the emptied name is the one
        // thing that keeps OK off.
        Drive::backtab();
        Drive::typeIn(name, QString());
        boxes.answer(MsgResult::Ok, QStringLiteral("Nama WP Harus Diisi"));
        Drive::alt('O');
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Alt+O brought the message but did not save: the dialog is still open, and the check
        // below finds no row for this number.
        QVERIFY(second && second->isVisible());
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(1)"));
        QVERIFY(!cPartnerInfo().find(realNpwp(6)));
        second->closeWindow();
    }

    void quickAddRefusedByTheDatabase()
    {
        TestDb db;
        // The number is taken before the dialog opens, so the conflict comes up when OK tries to
        // store the row, not while the boxes are filled in.
        cPartnerInfo().insert(partner(realNpwp(5), QStringLiteral("ADA"), QStringLiteral("ADA")));
        App().intTambahWP = 1;
        App().strNPWPBaru = realNpwp(5);
        App().strCallerForm = QStringLiteral("F113301");
        QPointer<frmInputDataWP> dlg = new frmInputDataWP;
        Drive::show(dlg);
        Drive::Boxes boxes;
        Drive::typeIn(Drive::find(dlg, QStringLiteral("txtFld(1)")), QStringLiteral("B"));
        Drive::tab();
        Drive::type(QStringLiteral("C"));
        Drive::tab();
        boxes.answer(MsgResult::Ok, QStringLiteral("Data Tersebut Telah Ada"));
        Drive::alt('O');
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The dialog stays open after the refusal, and the chosen number in App() stays empty, so
        // nothing was handed to the caller.
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(App().strNPWPLT.isEmpty());
        QCOMPARE(cPartnerInfo().count(), 1);
        dlg->closeWindow();
    }

    // The certificates' NPWP check: nil, refused, registered, and unregistered
    // through the quick add, after which the same NPWP is found registered.
    void sharedNpwpCheck()
    {
        TestDb db;
        FakeHost host;
        using R = CounterpartyCheck::Result;
        callerState(QStringLiteral("F113301"));
        std::unique_ptr<QWidget> caller = waitingWindow(QStringLiteral("F113301"), QStringLiteral("frmF113301"));
        // Number, name and address, in the order check() is given them and with the boxes that
        // Cases lists for F113301. Index 1 is used below as the name box.
        QList<QWidget *> boxes = {caller->findChild<QWidget *>(QStringLiteral("mskNPWPLT")),
                                  caller->findChild<QWidget *>(QStringLiteral("txtFld(4)")),
                                  caller->findChild<QWidget *>(QStringLiteral("txtFld(5)"))};
        QCOMPARE(CounterpartyCheck::check(QStringLiteral("000000000123000"), QStringLiteral("F113301"), boxes).result,
                 R::Nil);
        {
            // This script lives in its own block, so it is gone before the second one further down
            // is created.
            MsgBoxScript script;
            // Twelve zeros followed by 456 are not nil by cPartnerInfo::isNilNpwp(). The number
            // has its fifteen characters but is refused for its office code, 000.
            script.answer(MsgResult::Ok, QStringLiteral("Kode KPP Tidak Valid"));
            QCOMPARE(
                CounterpartyCheck::check(QStringLiteral("000000000000456"), QStringLiteral("F113301"), boxes).result,
                R::KppInvalid);
            script.answer(MsgResult::Ok, QStringLiteral("Data NPWP Harus 15 Karakter"));
            QCOMPARE(CounterpartyCheck::check(QStringLiteral("0123"), QStringLiteral("F113301"), boxes).result,
                     R::WrongLength);
            QVERIFY(script.failures().isEmpty());
        }
        const QString npwp = realNpwp(6);
        // An old name in the box shows that the quick add replaces it with CV BARU.
        qobject_cast<QLineEdit *>(boxes[1])->setText(QStringLiteral("OLD NAME"));
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("NPWP Tersebut Tidak Terdaftar, Silahkan Input Data Baru"));
        // check() opens the quick add itself and returns after it has closed, so the typing is
        // queued before the call.
        Drive::whenShown(QStringLiteral("frmInputDataWP"), [](QWidget *dlg) {
            Drive::typeIn(Drive::find(dlg, QStringLiteral("txtFld(1)")), QStringLiteral("CV BARU"));
            Drive::tab();
            Drive::type(QStringLiteral("JL. BARU"));
            Drive::tab();
            Drive::alt('O');
        });
        // The result tells what the lookup found at first. It is Unregistered even though the
        // quick add has stored the row by the time check() returns.
        QCOMPARE(CounterpartyCheck::check(npwp, QStringLiteral("F113301"), boxes).result, R::Unregistered);
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(App().strNPWPBaru, npwp);
        QCOMPARE(App().intTambahWP, qint16(1));
        QCOMPARE(text(caller.get(), QStringLiteral("mskNPWPLT")), npwp);
        QCOMPARE(text(caller.get(), QStringLiteral("txtFld(4)")), QStringLiteral("CV BARU"));
        // No answer or dialog step is queued for this call: a registered number needs neither, and
        // its stored data comes back in partner.
        const CounterpartyCheck::Outcome again = CounterpartyCheck::check(npwp, QStringLiteral("F113301"), boxes);
        QCOMPARE(again.result, R::Registered);
        QCOMPARE(again.partner.alamat, QStringLiteral("JL. BARU"));
    }
};

ZZ_TEST(PickerTest)
#include "picker_test.moc"
