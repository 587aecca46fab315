// The Pasal 23 certificate window under real keys and clicks.
#include "tests/pph23/Pph23Window.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/Formats.h"
#include "library/pph23/cF113306.h"
#include "pph23/frmF113306.h"

#include <QLabel>

using namespace Win23;

namespace {
// Simpan asks this question. Asked further down is a different one: it comes up when Tutup is
// clicked while there are changes that were not saved.
const QString Question = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
const QString Saved = QStringLiteral("Data Berhasil Disimpan");
const QString Asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
// The three captions go with the three lists of services. Which one shows depends on the date of
// the certificate, so the caption also tells which list is in use.
const QString Per70 = QStringLiteral("Jasa lain ex. PER Norvadi No. PER-70/QV./2007 :");
const QString Per178 = QStringLiteral("Jasa lain ex. PER Norvadi No. PER-178/QV./2006 :");
const QString Kep170 = QStringLiteral("Jasa lain ex. SK Norvadi No. KEP-170/QV./2002 :");

// The caption sits on the label named Label3(34), the index that the return window uses for its
// own caption of other services.
QString caption(QWidget *w)
{
    return w->findChild<QLabel *>(QStringLiteral("Label3(34)"))->text();
}

// Reads the window's record and not its boxes, so a test can tell a value that was taken over from
// one that is merely displayed. Amounts come back as text and are converted by the caller.
QString field(CertificateWindow *w, const char *f)
{
    return w->record()->get(QString::fromLatin1(f)).toString();
}

// The service of the code chosen in a combo with the arrow keys, then Enter.
void chooseService(QWidget *w, int row, const QString &code)
{
    // The choice is made with real keys and not with setCurrentIndex, because the window acts on
    // the keys: an arrow applies the service and Enter moves on to its gross.
    QComboBox *c = combo(w, row);
    c->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // A code that the list does not hold leaves this at 0, so the first entry is chosen without a
    // complaint. Check the code against the list of the date when a test behaves oddly.
    int at = 0;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toStringList().value(0) == code)
            at = i;
    QTest::keyClick(c, Qt::Key_Home);
    // Home has been pressed before the index is read, so the number of steps does not depend on
    // what was chosen earlier.
    for (int i = c->currentIndex(); i < at; ++i)
        QTest::keyClick(c, Qt::Key_Down);
    QTest::keyClick(c, Qt::Key_Return);
    QApplication::processEvents();
}

// Stores a finished certificate without a window. Its tax can be checked by hand: 5,000,000 ×
// 26.66 % × 15 % = 199,950. Recalc comes before SaveRecord so that the computed amounts are stored
// too. The percentage is passed with a decimal point, while the boxes show a comma.
QString storeOne(const QString &number, const QString &serviceCode = QStringLiteral("05"))
{
    cF113306 r;
    newDraft(r);
    counterparty(r);
    r.LetA8a2(serviceCode);
    r.LetA8a4(QStringLiteral("26.66"));
    r.LetA8a3(5000000);
    r.LetNoBukti(number);
    r.Recalc(1);
    r.SaveRecord();
    return number;
}
} // namespace

// Each test prepares the database, the period and the host before it opens the window, since the
// window reads them as it opens. Unless a stored certificate was picked with fromList, opening
// creates a draft that saving or closing has to deal with. Answers are queued in the script before
// the click that raises the message, and its failures are checked afterwards.
class FrmF113306Test : public QObject
{
    Q_OBJECT
private slots:
    // Follows a draft from opening to closing. The draft exists in the database as soon as the
    // window is open, and the host's menus are locked for as long; closing with No has to undo
    // both.
    void menuOpensADraft()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113306> w = open<frmF113306>();
        QCOMPARE(w->windowTitle(), QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23"));
        QVERIFY(drafted(cF113306::Form()));
        QCOMPARE(App().strNoBukti, Draft);
        QVERIFY(host.menusLocked());
        QCOMPARE(focused(), npwpBox(w));
        QVERIFY(npwpBox(w)->digits().isEmpty());
        QVERIFY(box(w, 7)->text().isEmpty());
        // Print and new are hidden on a draft. storedCertificateFromTheList finds the print button
        // visible once the certificate is a stored one.
        QVERIFY(button(w, "cmdCetak")->isHidden());
        QVERIFY(button(w, "cmdBaru")->isHidden());
        QCOMPARE(button(w, "cmdLampiran")->text(), QStringLiteral("&Lampiran Bukti Potong Pasal 23"));
        QVERIFY(button(w, "cmdCari")); // "Tabel &WP"
        QCOMPARE(box(w, 42)->text(), QStringLiteral("15,00"));
        QCOMPARE(box(w, 49)->text(), QStringLiteral("15,00"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(combo(w, i)->count(), 34); // the list of today's date
            QVERIFY(combo(w, i)->currentText().isEmpty());
        }
        QCOMPARE(caption(w), Per70);
        QVERIFY(box(w, 15)->isReadOnly()); // row 3 comes from the attachment
        // Filling in the header moves the focus to the first gross, cell 11, and the date entered
        // there keeps the list on PER-70.
        header(w);
        QCOMPARE(focused(), box(w, 11));
        QCOMPARE(caption(w), Per70);
        script.answer(MsgResult::No, Asked); // typed, not saved: Tidak drops the draft
        click(w, "cmdTutup");
        // Pending events are processed first; the QPointer turns null when the window has really
        // been deleted, not merely closed.
        settle();
        QVERIFY(w.isNull());
        QVERIFY(!drafted(cF113306::Form()));
        QVERIFY(host.menusUnlocked());
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
    }

    void theListFollowsTheDate()
    {
        TestDb db;
        period();
        // The period is April because the list changes within that month. It is set before the
        // window opens, so that both 8 and 9 April are days of the period.
        App().strMasaPajak23 = QStringLiteral("04");
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113306> w = open<frmF113306>();
        enterNpwp(w, QStringLiteral("000000000000000"));
        typeEnter(QStringLiteral("budi"));
        typeEnter(QStringLiteral("jl. mawar"));
        typeEnter(QStringLiteral("1"));
        // 8 April 2007 still belongs to the PER-178 list with its 19 entries. The next day takes
        // PER-70 with 34.
        enterDate(w, QDate(2007, 4, 8));
        QCOMPARE(caption(w), Per178);
        QCOMPARE(combo(w, 0)->count(), 19);
        // A service is chosen and given a gross before the date changes, so that there is
        // something to keep on 7 April and something to lose on 9 April.
        chooseService(w, 0, QStringLiteral("02"));
        QCOMPARE(field(w, "A8a2"), QStringLiteral("02"));
        QCOMPARE(focused(), box(w, 28));
        typeEnter(QStringLiteral("1000000"));
        // Another day of the same list keeps the services.
        enterDate(w, QDate(2007, 4, 7));
        QCOMPARE(field(w, "A8a2"), QStringLiteral("02"));
        QCOMPARE(combo(w, 0)->currentText(), QStringLiteral("Jasa perencanaan konstruksi"));
        // A day of another list: the services are chosen again.
        script.answer(MsgResult::Ok,
                      QStringLiteral("Jenis Jasa Lain Harus Dipilih Kembali Sesuai Tanggal Bukti Pemotongan"));
        enterDate(w, QDate(2007, 4, 9));
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(caption(w), Per70);
        QCOMPARE(combo(w, 0)->count(), 34);
        QVERIFY(combo(w, 0)->currentText().isEmpty());
        // A change of list clears the row in the record as well as on the screen: the code goes
        // back to "00" and the gross to zero. A code left standing could name another service in
        // the new list.
        QCOMPARE(field(w, "A8a2"), QStringLiteral("00"));
        QCOMPARE(field(w, "A8a3").toLongLong(), 0);
        QCOMPARE(box(w, 28)->text(), QStringLiteral("0"));
        QCOMPARE(box(w, 27)->text(), QStringLiteral("00"));
        script.answer(MsgResult::No, Asked);
        click(w, "cmdTutup");
        // A December 2006 return takes the KEP-170 list.
        period();
        // Month and year are set after period(), so that they replace its values before the second
        // window opens.
        App().strMasaPajak23 = QStringLiteral("12");
        App().strTahunPajak23 = QStringLiteral("2006");
        w = open<frmF113306>();
        enterNpwp(w, QStringLiteral("000000000000000"));
        typeEnter(QStringLiteral("budi"));
        typeEnter(QStringLiteral("jl. mawar"));
        typeEnter(QStringLiteral("2"));
        enterDate(w, QDate(2006, 12, 31));
        QCOMPARE(caption(w), Kep170);
        // The number of entries is compared with what the gateway returns for the same day, and
        // not with a fixed count as for the other two lists.
        QCOMPARE(combo(w, 0)->count(), cDataGateway().GetTarifJasa(31, 12, 2006).RecordCount());
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        script.answer(MsgResult::No, Asked);
        click(w, "cmdTutup");
    }

    void servicesAreChosenFromTheList()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113306> w = open<frmF113306>();
        header(w);
        QComboBox *c = combo(w, 1);
        c->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(c, Qt::Key_Down); // the arrows choose and apply
        QCOMPARE(field(w, "A8b2"), QStringLiteral("01"));
        QCOMPARE(box(w, 31)->text(), QStringLiteral("01"));
        // Choosing the service also fills in its net percentage, so the gross is the one value
        // left to type.
        QCOMPARE(box(w, 33)->text(), QStringLiteral("30,00"));
        QTest::keyClicks(c, QStringLiteral("jp")); // typing chooses nothing
        // The index is still that of service 01: the letters typed into the combo did not move the
        // choice.
        QCOMPARE(c->currentIndex(), 1);
        QTest::keyClick(c, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(focused(), box(w, 32));
        typeEnter(QStringLiteral("2000000"));
        QCOMPARE(field(w, "A8b6").toLongLong(), 90000); // 2,000,000 × 30 % × 15 %
        // The "no service" entry empties the row's gross.
        chooseService(w, 1, QStringLiteral("00"));
        // Both the gross and the tax go back to zero, so an amount cannot stay behind in a row
        // that has no service.
        QCOMPARE(field(w, "A8b2"), QStringLiteral("00"));
        QCOMPARE(field(w, "A8b3").toLongLong(), 0);
        QCOMPARE(field(w, "A8b6").toLongLong(), 0);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w, "cmdTutup");
    }

    // In each row the cells under "before" are entered in the order given, then the target. The
    // limits depend on the gross: a net percentage of 0 passes without one and is refused with
    // one, and a tax of 0 likewise. A tax equal to the gross already counts as too high.
    void boxRules_data()
    {
        QTest::addColumn<QStringList>("before"); // "box=text" entered first
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: accepted without a message
        QTest::addColumn<QString>("focusAfter");
        const QString over100 = QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
        const QString rateZero = QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        const QString netOver = QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %");
        const QString netZero =
            QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        const QString taxZero = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        const QString taxOver =
            QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto");
        const QString bad = QStringLiteral("Invalid Number Format");
        auto row = [](const char *name, QStringList before, int target, const char *text, const QString &message,
                      const char *focusAfter) {
            QTest::newRow(name) << before << target << QString::fromLatin1(text) << message
                                << QString::fromLatin1(focusAfter);
        };
        row("rate 99,99", {}, 42, "99,99", QString(), "txtFld(12)");
        row("rate 100", {}, 42, "100", over100, "txtFld(42)");
        row("rate 0 without gross", {}, 42, "0", rateZero, "txtFld(42)");
        row("gross emptied", {}, 11, "", bad, "txtFld(11)");
        row("gross 0,4", {}, 11, "0,4", QString(), "txtFld(42)");
        row("net 100", {}, 22, "100", QString(), "txtFld(47)");
        row("net 100,5", {}, 22, "100,5", netOver, "txtFld(22)");
        row("net 0 without gross", {}, 22, "0", QString(), "txtFld(47)");
        row("net 0 with gross", {"21=1000000"}, 22, "0", netZero, "txtFld(22)");
        row("tax 0 with gross", {"11=1000000"}, 12, "0", taxZero, "txtFld(12)");
        row("tax equal to gross", {"11=1000000"}, 12, "1000000", taxOver, "txtFld(12)");
        row("tax above gross", {"11=1000000"}, 12, "1500000", taxOver, "txtFld(12)");
        row("tax below gross", {"11=1000000"}, 12, "150000", QString(), "txtFld(13)");
        // Without a gross the limit is zero, so even a tax of 1 is not below it and gets the same
        // message as a tax above the gross.
        row("tax without gross", {}, 12, "1", taxOver, "txtFld(12)");
        row("tax 0 without gross", {}, 12, "0", QString(), "txtFld(13)");
        row("tax of row 2", {"13=1000000"}, 14, "150000", QString(), "cmdLampiran");
        // The percentage is entered before the gross on purpose. Zero passes its own check while
        // the gross is still empty, which leaves the fault for the tax to find; it then sends the
        // focus back to cell 22.
        row("row 6 without net income", {"22=0", "21=1000000"}, 23, "100000", netZero, "txtFld(22)");
        // Gross and percentage are typed directly, so the row has amounts but no service. Leaving
        // its tax leads back to the combo of that row.
        row("row 8b without a service", {"32=1000000", "33=30"}, 34, "100000", QStringLiteral("Jenis Jasa Harus Diisi"),
            "cmbJasa(1)");
        row("row 8b empty", {}, 34, "0", QString(), "cmbJasa(2)");
        row("row 8c to the remarks", {}, 38, "0", QString(), "txtFld(52)");
    }
    // Runs one row of the table. The record is looked at before and after the target is entered,
    // because a refusal must leave the stored tax alone as well as show its message.
    void boxRules()
    {
        QFETCH(QStringList, before);
        QFETCH(int, target);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, focusAfter);
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113306> w = open<frmF113306>();
        header(w);
        for (const QString &step : before) {
            const QStringList part = step.split(QLatin1Char('='));
            enter(w, part[0].toInt(), part[1]);
        }
        // Forgets what came up while the earlier cells were filled, so that the count below covers
        // the target cell alone.
        script.clear();
        // Keeps the taxes of the three rows whose tax cell can be refused here: cells 12, 23 and
        // 34, in that order. The index chosen further down relies on this order.
        const QVariantList recordBefore = {w->record()->rsData().value(QStringLiteral("A16")),
                                           w->record()->rsData().value(QStringLiteral("A66")),
                                           w->record()->rsData().value(QStringLiteral("A8b6"))};
        if (!message.isEmpty())
            script.answer(MsgResult::Ok, message);
        enter(w, target, text);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(script.shown().size(), message.isEmpty() ? 0 : 1);
        QVERIFY(focused());
        QCOMPARE(focused()->objectName(), focusAfter);
        if (!message.isEmpty() && (target == 12 || target == 23 || target == 34)) {
            // Refused or sent back: the record keeps its tax, and the box shows it.
            const int at = target == 12 ? 0 : target == 23 ? 1 : 2;
            const char *f = target == 12 ? "A16" : target == 23 ? "A66" : "A8b6";
            QCOMPARE(w->record()->get(QString::fromLatin1(f)), recordBefore[at]);
            // Compared just when the focus has gone to another cell. A cell that still has the
            // focus may show its text as typed, without the dots of a formatted amount.
            if (focusAfter != QStringLiteral("txtFld(%1)").arg(target))
                QCOMPARE(box(w, target)->text(), Fmt::amount(recordBefore[at].toLongLong()));
        }
        if (target == 34 && message.isEmpty()) {
            // An empty service row is reset: no service, no net income.
            QCOMPARE(box(w, 33)->text(), QStringLiteral("0,00"));
            QCOMPARE(w->record()->get(QStringLiteral("A8b2")).toString(), QStringLiteral("00"));
            QVERIFY(combo(w, 1)->currentText().isEmpty());
        }
        click(w, "cmdTutup");
    }

    // Up to six digits are filled with zeros on the left and given the suffix, so 7 becomes 000007
    // plus the suffix. Seven digits or letters stay as typed. An empty box takes the number after
    // the highest one stored, here 000004.
    void numberIsCompletedAndChecked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // "*" stands for the suffix
        QTest::newRow("7") << "7"
                           << "000007*";
        QTest::newRow("six digits") << "123456"
                                    << "123456*";
        QTest::newRow("seven digits") << "1234567"
                                      << "1234567";
        QTest::newRow("letters") << "A12"
                                 << "A12";
        QTest::newRow("empty: the proposal") << ""
                                             << "000004*";
    }
    void numberIsCompletedAndChecked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        // Stored before the window opens. It serves twice: as the number on which the proposal
        // builds and as the one already in use at the end.
        storeOne(QStringLiteral("000003") + suffix());
        QPointer<frmF113306> w = open<frmF113306>();
        enterNpwp(w, QStringLiteral("000000000000000"));
        typeEnter(QStringLiteral("budi"));
        typeEnter(QStringLiteral("jl. mawar"));
        QCOMPARE(focused(), box(w, 7));
        typeEnter(typed);
        QCOMPARE(box(w, 7)->text(), QString(shown).replace(QLatin1Char('*'), suffix()));
        QCOMPARE(focused(), picker(w));
        enterDate(w, QDate(Year, Month, 15));
        // A number in use is refused and emptied.
        box(w, 7)->setFocus(Qt::TabFocusReason);
        script.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"));
        // The 3 is completed before it is looked up, so it meets the stored 000003 with its
        // suffix.
        typeEnter(QStringLiteral("3"));
        QVERIFY(box(w, 7)->text().isEmpty());
        QCOMPARE(focused(), box(w, 7));
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w, "cmdTutup");
    }

    // The amounts are chosen so that rounding shows: 12,345,678 × 30 % × 15 % is 555,555.51 and
    // becomes 555.556, and 3,333,333 × 10 % × 15 % is 49,999.995 and becomes 50.000. The tax cells
    // are passed with Enter, which must keep the computed value.
    void computesTheRowsAsTyped()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113306> w = open<frmF113306>();
        header(w);
        typeEnter(QStringLiteral("10000000")); // row 1
        QCOMPARE(focused(), box(w, 42));
        typeEnter(QStringLiteral("15"));
        QCOMPARE(box(w, 12)->text(), QStringLiteral("1500000")); // entered: bare
        typeEnter(QStringLiteral("1500000"));
        typeEnter(QStringLiteral("2500000")); // row 2
        QTest::keyClick(focused(), Qt::Key_Return);
        QTest::keyClick(focused(), Qt::Key_Return);
        // Row 2 leads to the attachment button, because row 3 is filled from the attachment and
        // cannot be typed.
        QCOMPARE(focused(), button(w, "cmdLampiran"));
        enter(w, 21, QStringLiteral("12345678"));
        typeEnter(QStringLiteral("30"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), box(w, 24));
        typeEnter(QStringLiteral("7777777"));
        typeEnter(QStringLiteral("40"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), combo(w, 0));
        const struct
        {
            const char *code, *gross;
        } services[] = {{"05", "5000000"}, {"25", "20000001"}, {"33", "3333333"}};
        // The net percentage comes with the service: 26,66 for 05, 13,33 for 25 and 10,00 for 33.
        // For service 25 this gives 20,000,001 × 13.33 % × 15 % = 399,900.02, shown as 399.900.
        for (int i = 0; i < 3; ++i) {
            chooseService(w, i, QString::fromLatin1(services[i].code));
            typeEnter(QString::fromLatin1(services[i].gross));
        }
        const struct
        {
            int box;
            const char *text;
        } taxes[] = {{12, "1.500.000"}, {14, "375.000"}, {23, "555.556"}, {26, "466.667"},
                     {30, "199.950"},   {34, "399.900"}, {38, "50.000"}};
        for (const auto &t : taxes)
            QCOMPARE(box(w, t.box)->text(), QString::fromLatin1(t.text));
        // Moves the focus out of the service rows before they are read, since a box that has the
        // focus shows its number without formatting.
        clickInto(box(w, 52));
        QCOMPARE(box(w, 29)->text(), QStringLiteral("26,66"));
        QCOMPARE(box(w, 33)->text(), QStringLiteral("13,33"));
        QCOMPARE(box(w, 37)->text(), QStringLiteral("10,00"));
        // The total adds up the rounded taxes of the rows, which gives 3.547.073. Adding first and
        // rounding once would give 3.547.072, so this value tells the two ways apart.
        QCOMPARE(box(w, 39)->text(), QStringLiteral("3.547.073"));
        QCOMPARE(box(w, 40)->text(),
                 QStringLiteral("tiga juta lima ratus empat puluh tujuh ribu tujuh puluh tiga Rupiah"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w, "cmdTutup");
    }

    // Covers the three answers to the question. Cancel keeps the draft and what was typed, Yes
    // stores it and prepares the next draft, and No drops it and starts a fresh one.
    void saveNoCancelAndTheNextDraft()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113306> w = open<frmF113306>();
        header(w);
        // Nothing withheld: the two-line warning.
        script.answer(MsgResult::Ok,
                      QStringLiteral("** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol "));
        click(w, "cmdSimpan");
        QCOMPARE(script.shown().last().title, QStringLiteral("PERINGATAN"));
        QVERIFY(script.shown().last().text.contains(QStringLiteral("Lengkap !\r\n** Jumlah")));
        enter(w, 11, QStringLiteral("1000000"));
        script.answer(MsgResult::Cancel, Question);
        click(w, "cmdSimpan");
        QCOMPARE(stored(QStringLiteral("F113306")), 0);
        // After Cancel the gross is still there, so the user can go on where the question came up.
        QCOMPARE(field(w, "A13").toLongLong(), 1000000);
        chooseService(w, 0, QStringLiteral("05"));
        script.answer(MsgResult::Yes, Question).answer(MsgResult::Ok, Saved);
        click(w, "cmdSimpan");
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(stored(QStringLiteral("F113306")), 1);
        // The certificate got the first number of an empty database, 000001, followed by the
        // suffix.
        QCOMPARE(rows(QStringLiteral("F113306"), QStringLiteral("000001") + suffix()), 1);
        // The next draft stands ready, its services emptied.
        QVERIFY(drafted(cF113306::Form()));
        QVERIFY(npwpBox(w)->digits().isEmpty());
        QVERIFY(box(w, 7)->text().isEmpty());
        QVERIFY(combo(w, 0)->currentText().isEmpty());
        QCOMPARE(field(w, "A13").toLongLong(), 0);
        QCOMPARE(focused(), npwpBox(w));
        // The number is left empty this time. With one certificate stored, the proposal has to be
        // 000002.
        header(w, QString());
        enter(w, 11, QStringLiteral("2000000"));
        QCOMPARE(box(w, 7)->text(), QStringLiteral("000002") + suffix());
        script.answer(MsgResult::No, Question);
        click(w, "cmdSimpan");
        QCOMPARE(stored(QStringLiteral("F113306")), 1);
        // There is a draft again after No, but its gross is zero: it is a new one and not the
        // draft that was refused.
        QVERIFY(drafted(cF113306::Form())); // a fresh draft
        QCOMPARE(field(w, "A13").toLongLong(), 0);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w, "cmdTutup");
    }

    // A certificate opened from the list is edited in place: closing must not remove it as it
    // would a draft, and opening it must not alter what it holds.
    void storedCertificateFromTheList()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        const QString number = storeOne(QStringLiteral("000001") + suffix());
        // Stored with code 99, which the list of its date does not contain, for the second half of
        // the test.
        const QString odd = storeOne(QStringLiteral("000002") + suffix(), QStringLiteral("99"));
        // Picks the certificate before the window opens; this makes the window show the stored one
        // instead of creating a draft.
        fromList(number);
        QPointer<frmF113306> w = open<frmF113306>();
        QVERIFY(button(w, "cmdCetak")->isVisible());
        QCOMPARE(box(w, 7)->text(), number);
        QCOMPARE(combo(w, 0)->currentText(), QStringLiteral("Jasa perencanaan konstruksi"));
        QCOMPARE(npwpBox(w)->digits(), QStringLiteral("000000000000000"));
        // Another stored number is refused and the own one comes back.
        enter(w, 7, QStringLiteral("2"));
        QCOMPARE(box(w, 7)->text(), number);
        script.answer(MsgResult::No, Question);
        click(w, "cmdSimpan"); // the number box refused first: nothing asked yet
        // Clears the answer that was not used and what came up during the refusal, so that neither
        // affects the steps that follow.
        script.clear();
        click(w, "cmdTutup");
        settle();
        QVERIFY(w.isNull());
        QCOMPARE(rows(QStringLiteral("F113306"), number), 1);
        // A code the date's list does not hold shows no service, without a message.
        fromList(odd);
        w = open<frmF113306>();
        QVERIFY(combo(w, 0)->currentText().isEmpty());
        // The combo is empty, yet the record keeps its 99. The window shows no service without
        // writing "00" over the stored code.
        QCOMPARE(field(w, "A8a2"), QStringLiteral("99"));
        click(w, "cmdTutup");
        settle();
        QCOMPARE(rows(QStringLiteral("F113306"), odd), 1);
        // The gross of 5,000,000 is read from the table itself. Opening and closing has not reset
        // the row, as a change to a date of another list would.
        QCOMPARE(Scaled::readStored(
                     cDataGateway().Scalar(QStringLiteral("SELECT A8a3 FROM F113306 WHERE NOBUKTI = ?"), {odd}), 0)
                     .value,
                 qint64(5000000));
    }
};

ZZ_TEST(FrmF113306Test)
#include "frmF113306_test.moc"
