// The PBK list and entry window, driven by keys and clicks.
#include "tests/payments/PaymentDrive.h"
#include "tests/payments/PaymentsFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/HelpViewer.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "payments/frmDaftarPBK.h"
#include "payments/frmPBK.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>

using namespace PaymentsFixture;
using namespace PaymentDrive;

namespace {
// The one window of that class open now.
template <class W> W *openNow()
{
    // A closed window can stay among the widgets until it is deleted, so closed and hidden ones
    // are skipped. Without a match the result is null, which callers check before using it.
    W *found = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (auto *c = qobject_cast<W *>(w); c && !c->isClosed() && c->isVisible())
            found = c;
    return found;
}

frmDaftarPBK *openList()
{
    // The window has no parent and may delete itself once closed, so the tests keep it in a
    // QPointer and accept either null or closed afterwards.
    auto *w = new frmDaftarPBK;
    w->showChild();
    QApplication::processEvents();
    return w;
}

QStringList listed(QWidget *w)
{
    auto *v = get<QTableView>(w, QStringLiteral("lstPBK"));
    QStringList out;
    // A row reads as line number, PBK number, month/year and amount, such as "1 PBK-01 5/2007
    // 150.000". Column 4 is left out.
    for (int r = 0; r < v->model()->rowCount(); ++r)
        out << QStringLiteral("%1 %2 %3/%4 %5")
                   .arg(cell(v, r, 0), cell(v, r, 1), cell(v, r, 2), cell(v, r, 3), cell(v, r, 5));
    return out;
}

// Rows under the dash but the one an earlier version left (the fixture's, of
// 999): a draft is never written.
int drafts()
{
    cDataGateway gw;
    // IS NOT also counts a row whose amount is NULL; with <> such a row would drop out of the
    // count and a written draft could go unnoticed.
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM DATPBK WHERE NoBuktiPBK = '-' AND JumlahPBK IS NOT 999"))
        .toInt();
}

QString name(QWidget *w)
{
    // Nothing may have the focus; the placeholder then shows in the failure text instead of a null
    // pointer being followed.
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Baru closes the list and opens the entry window, so the list passed in must not be used
// afterwards. The result is null if no window came up.
frmPBK *newPbk(frmDaftarPBK *list)
{
    click(list, QStringLiteral("cmdBaru"));
    QApplication::processEvents();
    return openNow<frmPBK>();
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: inside a
// helper it would end only the helper and the test would run on.
#define NO_SURPRISES(script) QVERIFY2((script).failures().isEmpty(), qPrintable((script).failures().join('|')))
} // namespace

// Drives the two windows as a user would. The list opens an entry window and closes, and the entry
// window brings up a new list when it closes, so each test fetches the current window again with
// openNow. Answers to message boxes are queued in a MsgBoxScript before the step that raises them,
// and its failures are checked at the end. What was stored is read back through a new cPBK or
// directly by SQL.
class PbkWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void draftLifeCycle()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmDaftarPBK> list = openList();
        QCOMPARE(list->windowTitle(), QStringLiteral("DAFTAR PEMINDAH BUKUAN (RAr IVAD PASAL 21/26)"));
        QCOMPARE(listed(list), QStringList{"1 PBK-01 5/2007 150.000"});
        QCOMPARE(get<QLineEdit>(list, QStringLiteral("txtJmlPBK"))->text(), QStringLiteral("150.000"));
        QCOMPARE(focus(), get(list, QStringLiteral("cmdBaru")));

        QPointer<frmPBK> w = newPbk(list);
        QVERIFY(w);
        // The two windows take turns; the list does not stay open behind the entry window.
        QVERIFY(list.isNull() || list->isClosed());
        QVERIFY(host.menusLocked());
        QCOMPARE(w->windowTitle(), QStringLiteral("FORMULIR BUKTI PEMINDAH BUKUAN (RAr IVAD PASAL 21/26)"));
        // A fresh draft, held by this run alone: nothing written yet.
        QCOMPARE(drafts(), 0);
        // A cPBK made on the spot finds the draft too, so it is held outside the window's own
        // record object.
        QVERIFY(cPBK().IsPBKAda(Npwp, 21, QStringLiteral("-"), Month, Year));
        QCOMPARE(w->record()->get(QStringLiteral("JumlahPBK")).toLongLong(), 0);
        QCOMPARE(w->txtFld(0)->text(), QString());
        QCOMPARE(w->txtFld(10)->text(), QStringLiteral("PT ZUZO & ANAK"));
        QCOMPARE(w->txtFld(17)->text(), QStringLiteral("0"));
        QCOMPARE(focus(), w->txtFld(0));
        QVERIFY(get<QRadioButton>(w, QStringLiteral("optDasarPBK(1)"))->isChecked());
        QCOMPARE(get<QComboBox>(w, QStringLiteral("cmbKodeJnsPjk(0)"))->currentText(), QStringLiteral("411121(0111)"));
        // The combo shows the new code with the old one in brackets, but the record keeps the old
        // four digits. The first entries of the combos are already in the record before the user
        // touches them.
        QCOMPARE(w->record()->get(QStringLiteral("KodeJnsPjk")).toString(), QStringLiteral("0111"));
        QCOMPARE(w->record()->get(QStringLiteral("OptSKPLB")).toString(), QStringLiteral("STP"));

        // Nothing was typed, so closing asks no question; a message box here would have no answer
        // queued. The draft is dropped on the way.
        click(w, QStringLiteral("cmdTutup"));
        QVERIFY(!cPBK().IsPBKAda(Npwp, 21, QStringLiteral("-"), Month, Year));
        list = openNow<frmDaftarPBK>();
        QVERIFY(list);
        // The menus stay locked while the list is up again and are released only when the list
        // itself is closed.
        QVERIFY(host.menusLocked());
        QCOMPARE(App().intBaru, 1);
        click(list, QStringLiteral("cmdTutup"));
        QVERIFY(host.menusUnlocked());
        NO_SURPRISES(script);
    }

    void enterChainAndSave()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmPBK> w = newPbk(openList());
        // Queued before the Enter that raises it. The number is checked on leaving the box, and a
        // refusal keeps the focus there.
        script.answer(MsgResult::Ok,
                      QStringLiteral("Nomor Bukti PemindahBukuan Tersebut Telah Dipakai\r\nSilahkan Ganti"));
        type(QStringLiteral("PBK-01"));
        key(Qt::Key_Return);
        QCOMPARE(focus(), w->txtFld(0));
        script.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti PemindahBukuan Harus Diisi"));
        // A number of blanks alone counts as empty.
        retype(w->txtFld(0), QStringLiteral("   "));
        key(Qt::Key_Return);
        // Letters are raised to capitals while typing, and characters a number may not hold, here
        // # and ;, do not get in.
        retype(w->txtFld(0), QStringLiteral("pbk-02#;"));
        QCOMPARE(w->txtFld(0)->text(), QStringLiteral("PBK-02"));
        key(Qt::Key_Return);
        QCOMPARE(name(focus()), QStringLiteral("optDasarPBK(1)"));

        // Enter through the whole chain, typing where a box wants a value.
        const QHash<QString, QString> typed = {
            {"txtFld(3)", "pt dari, tbk."}, {"txtFld(6)", ""}, {"txtFld(22)", "2007"}, {"txtFld(17)", "1500000"}};
        // Where each Enter must lead, starting from the first option button. txtFld(1) is not
        // among the stops, since it takes text only with option 4, and neither is txtFld(18),
        // which the window fills with the amount in words.
        const QStringList chain = {"txtFld(2)",
                                   "dtpTanggalPBK",
                                   "txtFld(3)",
                                   "txtFld(4)",
                                   "mskNPWP(0)",
                                   "txtFld(5)",
                                   "cmbKodeJnsPjk(0)",
                                   "txtFld(6)",
                                   "txtFld(22)",
                                   "cmbSKPLB",
                                   "txtFld(7)",
                                   "cmbKodeJnsSetoran(0)",
                                   "txtFld(8)",
                                   "txtFld(9)",
                                   "txtFld(10)",
                                   "txtFld(11)",
                                   "txtFld(12)",
                                   "cmbKodeJnsPjk(1)",
                                   "txtFld(13)",
                                   "txtFld(23)",
                                   "cmbSKPKB",
                                   "txtFld(14)",
                                   "cmbKodeJnsSetoran(1)",
                                   "txtFld(15)",
                                   "txtFld(16)",
                                   "dtpTglBerlaku",
                                   "txtFld(17)",
                                   "txtFld(19)",
                                   "dtpTglBuatPBK",
                                   "txtFld(20)",
                                   "txtFld(21)",
                                   "cmdSimpan"};
        for (const QString &next : chain) {
            const QString at = name(focus());
            // The text has to go in before Enter, since the same key checks the box and moves on.
            // Boxes without an entry keep what they hold.
            if (typed.contains(at))
                type(typed.value(at));
            key(Qt::Key_Return);
            QVERIFY2(name(focus()) == next, qPrintable(at + QStringLiteral(" → ") + name(focus())));
            // The fields scroll: the box reached is in sight.
            QWidget *view = get<QScrollArea>(w, QStringLiteral("scrFields"))->viewport();
            // Only boxes inside the scrolling area are checked; a control outside it, such as a
            // button below the fields, does not scroll.
            if (view->isAncestorOf(focus()))
                QVERIFY2(view->rect().contains(QRect(focus()->mapTo(view, QPoint(0, 0)), focus()->size())),
                         qPrintable(next));
        }
        // The comma typed into the name is dropped and the letters become capitals.
        QCOMPARE(w->txtFld(3)->text(), QStringLiteral("PT DARI TBK."));
        QCOMPARE(w->txtFld(17)->text(), QStringLiteral("1.500.000"));
        QVERIFY(w->txtFld(18)->text().endsWith(QStringLiteral(" Rupiah")));
        QVERIFY(w->txtFld(18)->text().startsWith(QStringLiteral("satu juta")));
        // Passing the empty NPWP box with Enter fills in fifteen zeros, and the same value is
        // found in the stored row below.
        QCOMPARE(get<NpwpEdit>(w, QStringLiteral("mskNPWP(0)"))->digits(), QString(15, QLatin1Char('0')));
        QCOMPARE(w->record()->get(QStringLiteral("MsPjk")).toInt(), 0);

        // Two boxes come one after the other, the question and then the confirmation, and are
        // answered in that order.
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        key(Qt::Key_Space); // the focused Simpan
        QPointer<frmDaftarPBK> list = openNow<frmDaftarPBK>();
        QVERIFY(list);
        QCOMPARE(listed(list).size(), 2);
        QVERIFY(listed(list).join('|').contains(QStringLiteral("PBK-02 5/2007 1.500.000")));
        // Saving turned the draft into PBK-02 without ever writing a row under the dash.
        QCOMPARE(drafts(), 0);
        cPBK p;
        p.OpenRecord(Npwp, 21, QStringLiteral("PBK-02"), Month, Year);
        QCOMPARE(p.get(QStringLiteral("Nama")).toString(), QStringLiteral("PT DARI TBK."));
        QCOMPARE(p.get(QStringLiteral("ThPjk")).toInt(), 2007);
        QCOMPARE(p.get(QStringLiteral("NPWP")).toString(), QString(15, QLatin1Char('0')));
        click(list, QStringLiteral("cmdTutup"));
        NO_SURPRISES(script);
    }

    void fieldRefusals()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmPBK> w = newPbk(openList());
        // Option 4 with both the basis and the number empty: only the basis speaks.
        // (Help takes the focus without checking the number box.)
        click(w, QStringLiteral("cmdHelp"));
        // The help window took the focus. It is hidden and the main window made active again, so
        // that the following clicks reach the form.
        HelpViewer::window()->hide();
        FakeHost::activate(host.mainWidget());
        click(get(w, QStringLiteral("optDasarPBK(4)")));
        QCOMPARE(focus(), w->txtFld(1));
        QVERIFY(!w->txtFld(1)->isReadOnly());
        script.answer(MsgResult::Ok, QStringLiteral("Dasar Dilakukannya PemindahBukuan Harus Diisi"));
        click(w, QStringLiteral("cmdSimpan"));
        // One message in all, although the number is empty as well: the basis is checked first and
        // stops the save.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(focus(), w->txtFld(1));
        type(QStringLiteral("BANDING"));
        // Leaving option 4 empties the basis and locks its box, so BANDING cannot be saved along
        // with another option.
        click(get(w, QStringLiteral("optDasarPBK(2)")));
        QVERIFY(w->txtFld(1)->isReadOnly());
        QCOMPARE(w->txtFld(1)->text(), QString());
        retype(w->txtFld(0), QStringLiteral("PBK-09"));
        key(Qt::Key_Return);
        // Enter in the number box leads to the option that is selected, here the second and not
        // the first.
        QCOMPARE(name(focus()), QStringLiteral("optDasarPBK(2)"));

        // A typed 0 is refused as a month here, though an empty box stores 0. The NPWP cases fail
        // at different checks: fourteen digits at the length, then fifteen with 000 as the office
        // code, then fifteen that are refused as a number.
        const struct
        {
            const char *box, *value, *message;
        } cases[] = {
            {"txtFld(6)", "13", "Kode Zuzo Pajak Harus Dalam Kisaran (1 - 12)"},
            {"txtFld(13)", "0", "Kode Zuzo Pajak Harus Dalam Kisaran (1 - 12)"},
            {"mskNPWP(0)", "01234567890123", "Data NPWP Harus 15 Karakter"},
            {"mskNPWP(0)", "012345678000123", "Kode KPP Tidak Valid"},
            {"mskNPWP(0)", "092542944407000", "NPWP Tersebut Tidak Valid"},
        };
        for (const auto &c : cases) {
            QWidget *box = get(w, QLatin1String(c.box));
            script.answer(MsgResult::Ok, QLatin1String(c.message));
            retype(box, QLatin1String(c.value));
            key(Qt::Key_Return);
            // The refused value holds the focus in its box, so the user cannot move on with it.
            QVERIFY2(focus() == box, c.box);
            retype(box, QString()); // empty passes: the month 0, the Dari NPWP fifteen zeros
            key(Qt::Key_Return);
        }
        retype(get(w, QStringLiteral("mskNPWP(0)")), Npwp);
        key(Qt::Key_Return);
        QCOMPARE(w->record()->get(QStringLiteral("NPWP")).toString(), Npwp);
        // Digits and the comma only in the amount, month and year boxes.
        retype(w->txtFld(17), QStringLiteral("12a.5,5-"));
        // The letter, the dot and the minus are dropped while typing, which leaves 125,5; Enter
        // then rounds it to 126.
        QCOMPARE(w->txtFld(17)->text(), QStringLiteral("125,5"));
        key(Qt::Key_Return);
        QCOMPARE(w->txtFld(17)->text(), QStringLiteral("126"));
        // Letters typed into a combo never arrive.
        auto *combo = get<QComboBox>(w, QStringLiteral("cmbSKPLB"));
        click(combo);
        QApplication::processEvents();
        // The click opens the combo's popup, which would catch the keys. It is closed first, so
        // the typing goes to the combo itself.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        type(QStringLiteral("SKPT"));
        QCOMPARE(combo->currentText(), QStringLiteral("STP"));

        // The checks of Simpan in their order.
        retype(w->txtFld(8), QStringLiteral("LAIN"));
        // txtFld(8) is filled while txtFld(9) is still empty. The pair has to be complete, and the
        // focus goes back to the filled box.
        script.answer(MsgResult::Ok, QStringLiteral("Data Belum Lengkap"));
        click(w, QStringLiteral("cmdSimpan"));
        QCOMPARE(focus(), w->txtFld(8));
        retype(w->txtFld(9), QStringLiteral("ISI"));
        // An emptied amount becomes 0 and is refused; the earlier check no longer speaks, since
        // txtFld(9) now has its text.
        retype(w->txtFld(17), QString());
        script.answer(MsgResult::Ok, QStringLiteral("Jumlah PemindahBukuan Harus Lebih Besar Dari Nol"));
        click(w, QStringLiteral("cmdSimpan"));
        QCOMPARE(w->txtFld(17)->text(), QStringLiteral("0"));
        retype(w->txtFld(17), QStringLiteral("5000"));
        // Batal keeps the window open with the entry in it. Tidak, asked for next, closes the
        // window and stores nothing.
        script.answer(MsgResult::Cancel, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        click(w, QStringLiteral("cmdSimpan"));
        QVERIFY(!w->isClosed());
        script.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        click(w, QStringLiteral("cmdSimpan"));
        QVERIFY(w.isNull() || w->isClosed());
        // After Tidak neither the number typed nor a row for the draft is left in the table.
        QVERIFY(!cPBK().IsPBKAda(Npwp, 21, QStringLiteral("PBK-09"), Month, Year));
        QCOMPARE(drafts(), 0);
        click(openNow<frmDaftarPBK>(), QStringLiteral("cmdTutup"));
        NO_SURPRISES(script);
    }

    // A stored PBK's amount typed over, then Tutup: Ya stores it, Tidak
    // keeps the stored one, Batal stays with the focus in the amount; each
    // closed PBK goes back to its list.
    void closingAsksForTypedWork_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<qint64>("stored");
        // The answer is kept as an int, a type the test table already knows, and is turned back
        // into a MsgResult where it is used.
        QTest::newRow("Ya") << int(MsgResult::Yes) << qint64(175000);
        QTest::newRow("Tidak") << int(MsgResult::No) << qint64(150000);
        // Batal alone decides nothing, so the test answers Tidak the second time; that is why this
        // row too ends with the stored 150000.
        QTest::newRow("Batal") << int(MsgResult::Cancel) << qint64(150000);
    }
    void closingAsksForTypedWork()
    {
        QFETCH(int, answer);
        QFETCH(qint64, stored);
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmDaftarPBK> list = openList();
        clickRow(get<QTableView>(list, QStringLiteral("lstPBK")), 0);
        click(list, QStringLiteral("cmdUbah"));
        QApplication::processEvents();
        QPointer<frmPBK> w = openNow<frmPBK>();
        QVERIFY(w);
        // No Enter follows, so the new amount is still only typed when Tutup is clicked; closing
        // has to notice it all the same.
        retype(w->txtFld(17), QStringLiteral("175000"));
        const QString asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
        script.answer(MsgResult(answer), asked);
        click(w, QStringLiteral("cmdTutup"));
        NO_SURPRISES(script);
        if (answer == int(MsgResult::Cancel)) {
            QVERIFY(w && !w->isClosed());
            QCOMPARE(focus(), w->txtFld(17));
            // Staying does not forget the change: the second Tutup asks the same question again.
            script.answer(MsgResult::No, asked);
            click(w, QStringLiteral("cmdTutup"));
        }
        QVERIFY(!w || w->isClosed());
        // No answer may be left over. Without this check, a window that closed without asking
        // would pass the Tidak case, where the stored amount is the same.
        QCOMPARE(script.pending(), 0);
        // Read directly from the table, past the record and the list, so only what was really
        // written counts.
        QCOMPARE(cDataGateway()
                     .Scalar(QStringLiteral("SELECT JumlahPBK FROM DATPBK WHERE NoBuktiPBK = 'PBK-01'"))
                     .toLongLong(),
                 stored);
        list = openNow<frmDaftarPBK>();
        QVERIFY(list);
        click(list, QStringLiteral("cmdTutup"));
        QVERIFY(host.menusUnlocked());
        NO_SURPRISES(script);
    }

    void storedPbkAndTheReadOnlyReturn()
    {
        TestDb db;
        PaymentsFixture::all();
        {
            // Prepares the row while it may still be changed: a basis under option 4, one code
            // that the combo knows (0114) and one that it does not (0999).
            cPBK p;
            p.OpenRecord(Npwp, 21, QStringLiteral("PBK-01"), Month, Year);
            p.LetOptDasarPBK(4);
            p.LetDasarPBK(QStringLiteral("PUTUSAN BANDING"));
            p.LetKodeJnsPjkTertuju(QStringLiteral("0114"));
            p.LetKodeJnsPjk(QStringLiteral("0999"));
            p.SaveRecord(Npwp, 21, Month, Year, QStringLiteral("PBK-01"));
        }
        cF113201 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        r.LetchkC(1, 1);
        r.SaveRecord();
        // From here on the return is read-only: the list offers Lihat in place of Ubah, switches
        // off Baru and Hapus, and puts the focus on the one button of use.
        state(false);
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmDaftarPBK> list = openList();
        QCOMPARE(get<QPushButton>(list, QStringLiteral("cmdUbah"))->text(), QStringLiteral("&Lihat"));
        QVERIFY(!get(list, QStringLiteral("cmdBaru"))->isEnabled());
        QVERIFY(!get(list, QStringLiteral("cmdHapus"))->isEnabled());
        QCOMPARE(focus(), get(list, QStringLiteral("cmdUbah")));
        // Without a selected row the button only gives a message; the row is selected afterwards
        // and the same button then opens the PBK.
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Diubah"));
        click(list, QStringLiteral("cmdUbah"));
        clickRow(get<QTableView>(list, QStringLiteral("lstPBK")), 0);
        click(list, QStringLiteral("cmdUbah"));
        QApplication::processEvents();
        QPointer<frmPBK> w = openNow<frmPBK>();
        QVERIFY(w);
        QVERIFY(!get(w, QStringLiteral("cmdSimpan"))->isEnabled());
        QVERIFY(get<QRadioButton>(w, QStringLiteral("optDasarPBK(4)"))->isChecked());
        QCOMPARE(w->txtFld(1)->text(), QStringLiteral("PUTUSAN BANDING"));
        // Option 4 leaves the basis box open even in a PBK that is only being viewed; it is the
        // disabled Simpan that keeps changes out.
        QVERIFY(!w->txtFld(1)->isReadOnly());
        QCOMPARE(w->txtFld(0)->text(), QStringLiteral("PBK-01"));
        QCOMPARE(get<QComboBox>(w, QStringLiteral("cmbKodeJnsPjk(1)"))->currentText(), QStringLiteral("411124(0114)"));
        QCOMPARE(get<QComboBox>(w, QStringLiteral("cmbKodeJnsPjk(0)"))->currentIndex(), 0); // unknown code
        // The combo falls back to its first entry for a code it does not know, but the record
        // keeps 0999: just opening a PBK must not replace its stored code.
        QCOMPARE(w->record()->get(QStringLiteral("KodeJnsPjk")).toString(), QStringLiteral("0999"));
        QCOMPARE(w->txtFld(6)->text(), QString());                                     // month 0
        QCOMPARE(get<NpwpEdit>(w, QStringLiteral("mskNPWP(0)"))->digits(), QString()); // "-"
        QCOMPARE(w->txtFld(17)->text(), QStringLiteral("150.000"));
        // The number unchanged passes without asking; the chain ends on Tutup.
        click(w->txtFld(21));
        key(Qt::Key_Return);
        // With Simpan disabled, Enter passes over it, where an editable PBK would stop on it.
        QCOMPARE(name(focus()), QStringLiteral("cmdTutup"));
        click(w, QStringLiteral("cmdTutup"));
        QCOMPARE(cPBK().IsPBKAda(Npwp, 21, QStringLiteral("PBK-01"), Month, Year), true);
        list = openNow<frmDaftarPBK>();
        click(list, QStringLiteral("cmdTutup"));
        // Read again from the database after the list has closed, since r still holds the values
        // from its own save above.
        r.OpenRecord(Npwp, Month, Year, Revision);
        QVERIFY(!r.GetC1().isValid()); // a read-only return is left alone
        NO_SURPRISES(script);
    }

    void deleteAndADraftDroppedWithoutAWrite()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmDaftarPBK> list = openList();
        // Nothing is selected yet, so Hapus only asks for a row and does not get to the question.
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Dihapus"));
        click(list, QStringLiteral("cmdHapus"));
        clickRow(get<QTableView>(list, QStringLiteral("lstPBK")), 0);
        script.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Dihapus?"));
        click(list, QStringLiteral("cmdHapus"));
        QCOMPARE(listed(list).size(), 1);
        // The row is not clicked again: answering Tidak left both the row and its selection in
        // place.
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Dihapus?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus"));
        click(list, QStringLiteral("cmdHapus"));
        QCOMPARE(listed(list), QStringList());
        // The total follows the delete at once, without the list being opened again.
        QCOMPARE(get<QLineEdit>(list, QStringLiteral("txtJmlPBK"))->text(), QStringLiteral("0"));

        // The draft was never written: dropping it deletes nothing, so a
        // database refusing deletes has nothing to refuse.
        QPointer<frmPBK> w = newPbk(list);
        // Set up only after the real delete above. From here on, any DELETE that reaches a row of
        // the table is aborted, so a Tutup that tried to remove a draft row would be noticed.
        cDataGateway().ExecSQL(QStringLiteral("CREATE TRIGGER ZZ_NO_DELETE BEFORE DELETE ON DATPBK"
                                              " BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        click(w, QStringLiteral("cmdTutup"));
        QVERIFY(openNow<frmDaftarPBK>()); // the closing went on
        QCOMPARE(App().intBaru, 1);
        click(openNow<frmDaftarPBK>(), QStringLiteral("cmdTutup"));
        NO_SURPRISES(script);
    }
};

ZZ_TEST(PbkWindowTest)
#include "pbkwindow_test.moc"
