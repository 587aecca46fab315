// The share-sale certificate window: the exchange box and its "Tambah Bursa",
// the two rows and their tax rule, the number from the family's numbering, the
// postings and the way back to the broker list.
#include "tests/pph4/Pph4WindowFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "counterparties/Register.h"
#include "counterparties/frmMaintainBursa.h"
#include "library/core/LibraryCallLog.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "pph4/frmF113311.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Pph4Win;

namespace {
// Checks the share-sale window from an empty or prepared exchange table up to the stored
// certificate. The exchange box comes first in a certificate's flow: exchanges fills its table
// before the window opens, counterpartyNumberAndDate leads the focus to it, and the amounts can be
// reached only once it holds a name. From there each row runs gross, rate, tax, and both taxes add
// up in box 8. Saving stores the record, updates two lists and leaves the window on a new
// certificate.
QComboBox *combo(QWidget *w)
{
    return named<QComboBox>(w, QStringLiteral("Combo1"));
}

// Has to be called after TestDb and before the window is opened, since a new certificate takes its
// first exchange while the window is being built.
void exchanges(std::initializer_list<const char *> names)
{
    for (const char *n : names)
        cF113311().SimpanBursa(QString::fromLatin1(n));
}

// Ends with the focus on the exchange box, where the tests go on. An empty number is allowed and
// leaves it to the window to propose the next one.
void counterpartyNumberAndDate(frmF113311 *w, const QString &number = QStringLiteral("1"))
{
    nilCounterparty(w, named<NpwpEdit>(w, QStringLiteral("mskNPWPLT")), 2, 3);
    typeEnter(number);
    press(focused(), Qt::Key_Return); // the date
    QVERIFY(focused() == combo(w));
}
} // namespace

class FrmF113311Test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerCounterpartyWindows(); }

    void theExchangeAndTheTwoRows()
    {
        TestDb db;
        exchanges({"BURSA EFEK JAKARTA", "BURSA EFEK SURABAYA"});
        cDataGateway gw;
        // The numbering row is replaced, so the proposed number depends on this test's own
        // setting: the ending /PPH4 seen in 000042/PPH4 comes from it.
        gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 4"));
        gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (4, '0', '/PPH4')"));
        {
            // Two certificates of different forms are stored, the higher number first. The next
            // number must be 42, one above the highest; going by the certificate stored last, the
            // rent with 7, would give 8. The block ends both records before the window opens.
            cF113311 shares;
            newDraft(shares);
            shares.LetBURSA(QStringLiteral("BURSA EFEK JAKARTA"));
            shares.LetB13(1000000);
            store(shares, QStringLiteral("000041/PPH4"));
            cF113312 rent;
            newDraft(rent, 1);
            rent.LetLokasi(QStringLiteral("JL. MAWAR 1"));
            rent.LetJmlBruto(1000000);
            store(rent, QStringLiteral("000007/PPH4"));
        }
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113311> w = open<frmF113311>();
        // A new certificate carries the first exchange without the box being touched.
        QCOMPARE(combo(w)->currentText(), QStringLiteral("BURSA EFEK JAKARTA"));
        QCOMPARE(w->record()->get(QStringLiteral("BURSA")).toString(), QStringLiteral("BURSA EFEK JAKARTA"));
        counterpartyNumberAndDate(w, QString());
        QCOMPARE(box(w, 0)->text(), QStringLiteral("000042/PPH4")); // the family's numbering
        // Typing picks nothing; the arrow does; Enter hands it over.
        QTest::keyClicks(combo(w), QStringLiteral("bs"));
        QCOMPARE(combo(w)->currentText(), QStringLiteral("BURSA EFEK JAKARTA"));
        // The record is compared only after Return, which is the step that hands the chosen
        // exchange over and lets the focus go on to the first gross.
        press(combo(w), Qt::Key_Down);
        press(combo(w), Qt::Key_Return);
        QCOMPARE(w->record()->get(QStringLiteral("BURSA")).toString(), QStringLiteral("BURSA EFEK SURABAYA"));
        QVERIFY(focused() == box(w, 4));
        // 200.000.000 at 0,50 percent gives 1.000.000. The tax box shows it without dots because
        // it holds the focus at that moment; the total in box 8, which is not being edited, has
        // them.
        typeEnter(QStringLiteral("200000000"));
        QCOMPARE(box(w, 11)->text(), QStringLiteral("0,50"));
        press(focused(), Qt::Key_Return);
        QCOMPARE(box(w, 6)->text(), QStringLiteral("1000000"));
        press(focused(), Qt::Key_Return);
        QVERIFY(focused() == box(w, 5));
        typeEnter(QStringLiteral("1234567890"));
        press(focused(), Qt::Key_Return);
        QCOMPARE(box(w, 7)->text(), QStringLiteral("1234568"));
        press(focused(), Qt::Key_Return);
        QVERIFY(focused() == box(w, 13));
        QCOMPARE(box(w, 8)->text(), QStringLiteral("2.234.568"));
        QCOMPARE(box(w, 9)->text(),
                 QStringLiteral("dua juta dua ratus tiga puluh empat ribu lima ratus enam puluh delapan Rupiah"));
        // Started just before the save, so it holds the calls made by the save and nothing from
        // opening or typing. The comparison covers the order as well: the daily list is posted
        // before the broker list.
        LibraryCallLog log;
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, QStringLiteral("cmdSimpan"));
        expectClean(script);
        QCOMPARE(log.calls(), (QStringList{QStringLiteral("cD113207.UpdList(D113207, 5, 2007, 0, -, 0)"),
                                           QStringLiteral("cD113208.UpdList(D113208, 5, 2007, 0, -, 0)")}));
        cF113311 r;
        // Reads the certificate into a fresh record, which proves the values reached the database
        // and not just the window's own copy.
        open(r, QStringLiteral("000042/PPH4"));
        QCOMPARE(r.GetBURSA().toString(), QStringLiteral("BURSA EFEK SURABAYA"));
        QCOMPARE(r.GetJmlB5().toLongLong(), 2234568);
        // The next certificate starts on the first exchange again.
        QCOMPARE(combo(w)->currentText(), QStringLiteral("BURSA EFEK JAKARTA"));
        click(w, QStringLiteral("cmdTutup"));
        settle();
        // Opened from the broker list: its own exchange; back to that list.
        fromList(QStringLiteral("000042/PPH4"));
        w = open<frmF113311>();
        QCOMPARE(combo(w)->currentText(), QStringLiteral("BURSA EFEK SURABAYA"));
        click(w, QStringLiteral("cmdTutup"));
        settle();
        bool listShown = false;
        // The widget of a subwindow can be null, so it is tested before its name is read. Closing
        // has been settled first, which gives the list time to appear.
        for (QMdiSubWindow *sub : host.mdiArea()->subWindowList())
            listShown |= sub->widget() && sub->widget()->objectName() == QLatin1String("frmD113208");
        QVERIFY(listShown);
        expectClean(script);
    }

    void theTaxRuleOfARow()
    {
        TestDb db;
        exchanges({"BEI"});
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113311> w = open<frmF113311>();
        counterpartyNumberAndDate(w);
        // Return confirms the exchange already shown in the box; without it the amounts could not
        // be entered.
        press(focused(), Qt::Key_Return);
        // The steps run in order on one window and build on each other; a null message means the
        // value is accepted. In the first row, with a gross of 1000, a tax must lie above 0 and
        // below 1000, so 1000 and 0 are refused and 999 passes. In the second row the gross is 0:
        // 5000 is refused, but 0 is accepted.
        const struct
        {
            int index;
            const char *typed, *message;
        } steps[] = {
            {4, "1000", nullptr},
            {6, "1000", "PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Transaksi Penjualan "},
            {6, "0", "PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
            {6, "999", nullptr},
            {5, "0", nullptr},
            {7, "5000", "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Imbalan"},
            {7, "0", nullptr},
            {12, "99,99", nullptr},
        };
        for (const auto &s : steps) {
            if (s.message)
                script.answer(MsgResult::Ok, QString::fromLatin1(s.message));
            // The typed text is given to QVERIFY2 as its message, so a failure names the step of
            // the table that caused it.
            QVERIFY2(enter(w, s.index, QString::fromLatin1(s.typed)) == !s.message, s.typed);
            if (s.message)
                QCOMPARE(script.shown().last().text, QString::fromLatin1(s.message));
        }
        // The tax typed by hand has to outlast the work on the other row, including its new rate;
        // computing the first row again would replace 999.
        QCOMPARE(w->record()->get(QStringLiteral("B15")).toLongLong(), 999);
        expectClean(script);
        click(w, QStringLiteral("cmdTutup"));
    }

    void withoutAnExchangeOneIsAdded()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113311> w = open<frmF113311>();
        QCOMPARE(combo(w)->count(), 0);
        counterpartyNumberAndDate(w);
        script.answer(MsgResult::Ok, QStringLiteral("Nama Bursa Harus Diisi"));
        press(focused(), Qt::Key_Return);
        QVERIFY(focused() == combo(w));
        QVERIFY(enter(w, 4, QStringLiteral("1000000"))); // the click into the box is refused first
        QVERIFY(focused() == combo(w));
        // No answer was queued for the refusal of that click, so the script is emptied before the
        // save is tried.
        script.clear();
        // The save asks for the exchange too.
        script.answer(MsgResult::Ok, QStringLiteral("Nama Bursa Harus Diisi"));
        click(w, QStringLiteral("cmdSimpan"));
        QVERIFY(focused() == combo(w));
        // The name is typed in small letters and must come back in capitals, already selected in
        // the box. The record gets it only with the Return further down.
        inModal<frmTambahBursa>(
            [](frmTambahBursa *d) {
                QTest::keyClicks(named<QLineEdit>(d, QStringLiteral("Text1(0)")), QStringLiteral("bei"));
                QTest::mouseClick(named<QPushButton>(d, QStringLiteral("cmdOK")), Qt::LeftButton);
            },
            [&] { click(w, QStringLiteral("Command1")); });
        QCOMPARE(combo(w)->currentText(), QStringLiteral("BEI"));
        FakeHost::activate(w->window()); // the dialog gone, the window is active again
        QVERIFY(focused() == combo(w));
        press(focused(), Qt::Key_Return);
        QCOMPARE(w->record()->get(QStringLiteral("BURSA")).toString(), QStringLiteral("BEI"));
        typeEnter(QStringLiteral("1000000"));
        // 1.000.000 at half a percent is 5.000, and with the second row empty that is the total
        // too.
        QCOMPARE(box(w, 8)->text(), QStringLiteral("5.000"));
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, QStringLiteral("cmdSimpan"));
        QCOMPARE(stored(QStringLiteral("F113311")), 1);
        expectClean(script);
        click(w, QStringLiteral("cmdTutup"));
    }
};

ZZ_TEST(FrmF113311Test)
#include "frmF113311_test.moc"
