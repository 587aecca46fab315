// The three Pasal 15 certificate windows driven by keys and clicks: each kind's
// caption, blocks, focus and list side; the number, amount and rate rules; the
// save's checks in order, its answers and the next draft; a read-only revision.
#include "tests/pph15/Pph15Windows.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/MsgBox.h"
#include "counterparties/Register.h"
#include "library/pph15/cD113209.h"
#include "pph15/frmF113313.h"
#include "pph15/frmF113314.h"
#include "pph15/frmF113315.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace Pph15Windows;

namespace {
// Where one certificate window keeps the boxes that eachKind drives, so that a single pass serves
// three layouts. The constants below fill it by position, so a member added or moved here has to
// be added or moved in each of them too.
struct Form
{
    // Database table of the certificate. It is also the key formOf looks up and the argument of
    // stored() and drafts().
    const char *table;
    // Indexes for box(). They differ by window: the number is box 2 in Shipping but 11 in the
    // other two, and the tax is box 8, 8 and 6.
    int number, gross, rate, tax, remarks;
    // Name and address boxes of the two party blocks. The left address is not held here; eachKind
    // picks its index itself for the swapped kinds.
    int leftName, rightName, rightAddress;
    // Object names for Drive::find: the button that saves and the box with the amount in words.
    const char *save, *words;
};
const Form Shipping = {"F113313", 2, 6, 7, 8, 34, 1, 4, 5, "cmdUpdate", "txtFld(9)"};
const Form Foreign = {"F113314", 11, 6, 7, 8, 14, 2, 4, 5, "cmdUpdate", "txtTerbilang"};
const Form Airline = {"F113315", 11, 4, 5, 6, 19, 10, 2, 3, "cmdUpdateF", "txtTerbilang"};

// Any name other than the two compared gives Airline, so a misspelt table in a data row would be
// driven with the airline's boxes instead of failing here.
const Form &formOf(const QString &table)
{
    return table == QLatin1String("F113313") ? Shipping : table == QLatin1String("F113314") ? Foreign : Airline;
}

// The windows take no kind as an argument, so it has to be in AppState before open() constructs
// one. Shipping and foreign use separate fields; for the airline the argument is ignored. Call
// this after period(), which resets AppState and would come too late otherwise.
QPointer<CertificateWindow> openForm(const QString &table, int kind)
{
    if (table == QLatin1String("F113313")) {
        App().intJenisBukti = qint16(kind);
        // open() gives a QPointer of the window's own class. Going through data() rewraps it as
        // one to the base class, which Qt still clears when the window is destroyed.
        return QPointer<CertificateWindow>(open<frmF113313>().data());
    }
    if (table == QLatin1String("F113314")) {
        App().intJenisBukti2 = qint16(kind);
        return QPointer<CertificateWindow>(open<frmF113314>().data());
    }
    return QPointer<CertificateWindow>(open<frmF113315>().data());
}

// The taxpayer and the return of the period, with no certificate yet. Tests that need a number
// already in use add one with shipping() afterwards.
void fixture()
{
    profile();
    setUpReturn();
}
} // namespace

// Qt Test runs the private slots as tests and feeds each the rows of the slot with the same name
// plus _data, so the pairs have to keep matching names. The .moc include at the end is needed
// because this Q_OBJECT class is declared in a .cpp.
class Pph15CertificatesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerCounterpartyWindows(); }

    // One row for each window and kind. "swapped" means the counterparty is the one who withholds
    // and sits in the left block; "side" is the list the saved certificate must appear in, 0 for
    // rsListA and 1 for rsListB. In these rows the swapped kinds are the ones on side 0.
    void eachKind_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<int>("side");
        const QString received =
            QStringLiteral("BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN PELAYARAN DN (FINAL)");
        const QString foreign = QStringLiteral("BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN "
                                               "PELAYARAN DAN/ATAU PENERBANGAN LN (FINAL)");
        QTest::newRow("shipping 1")
            << "F113313" << 1
            << "BUKTI PEMOTONGAN PPh ATAS IMBALAN YANG DIBAYARKAN/TERUTANG KEPADA PERUSAHAAN PELAYARAN DN (FINAL)"
            << false << 1;
        QTest::newRow("shipping 2") << "F113313" << 2 << received + " (Dari Indonesia)" << false << 1;
        QTest::newRow("shipping 3") << "F113313" << 3 << received + " (Dari Luar Indonesia)" << false << 1;
        QTest::newRow("shipping 4") << "F113313" << 4 << received + " (DIPOTONG PIHAK LAIN)" << true << 0;
        QTest::newRow("foreign 1") << "F113314" << 1
                                   << "BUKTI POTONG PPh ATAS IMBALAN YG DIBAYAR/TERUTANG KEPADA PERUSAHAAN PELAYARAN "
                                      "DAN/ATAU PENERBANGAN LN (FINAL)"
                                   << false << 1;
        QTest::newRow("foreign 2") << "F113314" << 2 << foreign + " (DISETOR SENDIRI)" << false << 1;
        QTest::newRow("foreign 3") << "F113314" << 3 << foreign + " (DIPOTONG PIHAK LAIN)" << true << 0;
        QTest::newRow("airline") << "F113315" << 0
                                 << "BUKTI PEMOTONGAN PAJAK PENGHASILAN ATAS IMBALAN YANG DIBAYARKAN/TERUTANG KEPADA "
                                    "PERUSAHAAN PENERBANGAN DALAM NEGERI"
                                 << false << 1;
    }
    // Follows one certificate from opening to closing. typeEnter() types wherever the focus is, so
    // the focus checks between the steps also make sure that the next text lands in the intended
    // box.
    void eachKind()
    {
        QFETCH(QString, table);
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(bool, swapped);
        QFETCH(int, side);
        const Form &f = formOf(table);
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        fixture();
        period();
        QPointer<CertificateWindow> w = openForm(table, kind);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(host.menusLocked());
        // The counterparty's block takes the focus; the taxpayer's shows, read-only.
        const bool hasLeftNpwp = table != QLatin1String("F113315");
        // mskNPWP belongs to the left block and mskNPWPLT to the right one. The counterparty gets
        // the left only in the swapped kinds, and the taxpayer gets whichever is left over.
        NpwpEdit *theirs = npwpBox(w, swapped ? "mskNPWP" : "mskNPWPLT");
        QCOMPARE(Drive::focused(), theirs);
        const int name = swapped ? f.leftName : f.rightName;
        // The left address is box 27 in F113313 and 18 in F113314. In the airline window box 18 is
        // the taxpayer's own address, but no airline row is swapped.
        const int address = swapped ? (table == QLatin1String("F113313") ? 27 : 18) : f.rightAddress;
        const int ownName = swapped ? f.rightName : f.leftName;
        QCOMPARE(box(w, ownName)->text(), Name);
        if (hasLeftNpwp) {
            NpwpEdit *ours = npwpBox(w, swapped ? "mskNPWPLT" : "mskNPWP");
            QCOMPARE(ours->digits(), Npwp);
            QTest::keyClicks(ours, QStringLiteral("1")); // every key dropped
            QCOMPARE(ours->digits(), Npwp);
        } else {
            // The airline window shows the taxpayer's number in an ordinary text box, so the
            // punctuation is stripped before it is compared with the bare digits.
            QCOMPARE(box(w, 9)->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))), Npwp);
            QCOMPARE(box(w, 18)->text(), Address);
            QVERIFY(box(w, 18)->isReadOnly());
        }
        // A counterparty without NPWP, typed; then number, date, amounts, remark.
        typeNpwp(theirs, QStringLiteral("000000000000000"));
        QCOMPARE(Drive::focused(), box(w, name));
        // The answer is queued before the key that raises the message, because the message comes
        // up while that key is being handled. The refused empty name keeps the focus, which is why
        // the next typeEnter() fills the same box.
        script.answer(MsgResult::Ok,
                      swapped ? QStringLiteral("Nama Pemotong Harus Diisi") : QStringLiteral("Nama WP Harus Diisi"));
        typeEnter(QString());
        // Typed in lower case, while the list row and PARTNER_INFO are later expected to hold PT
        // LAIN.
        typeEnter(QStringLiteral("pt lain"));
        QCOMPARE(Drive::focused(), box(w, address));
        typeEnter(QStringLiteral("jl. laut 1"));
        QCOMPARE(Drive::focused(), box(w, f.number));
        typeEnter(QStringLiteral("7"));
        QCOMPARE(box(w, f.number)->text(), no(7));
        Drive::enter(); // the date
        QCOMPARE(Drive::focused(), box(w, f.gross));
        typeEnter(QStringLiteral("150000000"));
        Drive::enter(); // the tariff's rate
        QCOMPARE(Drive::focused(), box(w, f.tax));
        Drive::enter();
        QCOMPARE(Drive::focused(), box(w, f.remarks));
        // Only the gross was typed; rate and tax were passed with Enter, so these figures come
        // from the window. For 150,000,000 they amount to 1.2 % (1,800,000), 2.64 % (3,960,000)
        // and 1.8 % (2,700,000).
        const qint64 tax = table == QLatin1String("F113313")   ? 1800000
                           : table == QLatin1String("F113314") ? 3960000
                                                               : 2700000;
        // The Indonesian locale groups with dots, so 1800000 is expected as 1.800.000.
        QCOMPARE(box(w, f.tax)->text(), QLocale(QLocale::Indonesian).toString(tax));
        QVERIFY(Drive::find<QLineEdit>(w, QString::fromLatin1(f.words))->text().endsWith(QStringLiteral("Rupiah")));
        typeEnter(QStringLiteral("ket"));
        QCOMPARE(Drive::focused(), Drive::find(w, QString::fromLatin1(f.save)));
        // Answers are used in the order given: first Yes to the save question, then Ok to the
        // message that the data were stored.
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(Drive::find(w, QString::fromLatin1(f.save)));
        // Looked at before the database, so that an unexpected message is reported as such and not
        // as a wrong row count.
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        // stored() leaves out rows whose NOBUKTI is '-', so the draft that follows the save does
        // not disturb the count.
        QCOMPARE(stored(f.table), 1);
        // The next draft of the same kind is open, the boxes empty.
        QCOMPARE(drafts(f.table), 1);
        QCOMPARE(box(w, f.number)->text(), QString());
        QCOMPARE(w->windowTitle(), caption);
        // Stored with its kind, on its side of the list, the counterparty in NPWPLT.
        cD113209 list;
        list.OpenList(Npwp, Month, Year, Revision);
        // The list is opened after the save and read apart from the window, so the row proves what
        // reached the database.
        const CertificateListRows &rows = side == 0 ? *list.rsListA() : *list.rsListB();
        QCOMPARE(rows.RecordCount(), 1);
        QCOMPARE(rows.row(0).nama, QStringLiteral("PT LAIN"));
        QCOMPARE(rows.row(0).objek, 150000000);
        // The airline's row carries 0 because that window has no kinds, so there is nothing to
        // compare for it.
        if (kind > 0)
            QCOMPARE(list.GetJenisBukti(Npwp, no(7), Month, table, Year, Revision), kind);
        cDataGateway gw;
        // Saving also entered the typed counterparty among the partners, exactly once.
        QCOMPARE(
            gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NAMA_WP_PARTNER = 'PT LAIN'")).toInt(),
            1);
        // The save left a new draft open. Closing has to give it up and release the menus, and
        // settle() lets the closing finish before either is looked at.
        w->close();
        Drive::settle();
        QCOMPARE(drafts(f.table), 0);
        QVERIFY(host.menusUnlocked());
    }

    // Up to six digits are padded with zeros and given the suffix; seven digits stay as typed. An
    // empty box takes the next running number, which is 3 because the test first stores number 2.
    void theNumberBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "7"
                               << "000007/PPH15";
        QTest::newRow("six digits") << "123456"
                                    << "123456/PPH15";
        QTest::newRow("seven digits") << "1234567"
                                      << "1234567";
        QTest::newRow("empty") << ""
                               << "000003/PPH15";
    }
    // Works in the airline window against a number stored for a shipping certificate, so it also
    // shows that numbers are shared between the certificate tables.
    void theNumberBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        fixture();
        shipping(1, 2, 1000000); // the running number goes on from 2
        period();
        auto w = open<frmF113315>();
        counterparty(npwpBox(w, "mskNPWPLT"));
        QVERIFY(enter(w, 11, typed));
        QCOMPARE(box(w, 11)->text(), shown);
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker1"));
        // A number another form holds is refused and emptied.
        script.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"));
        // enter() is false when the focus stays in the box. The typed 2 stands for the full number
        // no(2), so the clash is found although only one digit was entered.
        QVERIFY(!enter(w, 11, QStringLiteral("2")));
        QCOMPARE(box(w, 11)->text(), QString());
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
    }

    // An empty column marks a step that is not reached: no tax means the rate is refused, and no
    // gross means the gross itself is. Otherwise the tax must lie above zero and below the gross.
    void theAmountRules_data()
    {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        const QString below = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        const QString above =
            QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Imbalan");
        QTest::newRow("between") << "1500000"
                                 << "2"
                                 << "30000"
                                 << "";
        // The one exception to the rule that the tax must exceed zero: with no gross, no tax is
        // accepted.
        QTest::newRow("both nil") << "0"
                                  << "2"
                                  << "0"
                                  << "";
        QTest::newRow("tax = gross") << "1000"
                                     << "2"
                                     << "1000" << above;
        QTest::newRow("tax nil") << "1000"
                                 << "2"
                                 << "0" << below;
        // A tax of 1 is not below a gross of 0, so this falls under the upper limit, not the lower
        // one.
        QTest::newRow("tax without gross") << "0"
                                           << "2"
                                           << "1" << above;
        // The comma is the decimal sign and the gross is rounded to 1000 first. Unrounded, 1000
        // would be less than 1000,4 and the tax would pass.
        QTest::newRow("gross rounded") << "1000,4"
                                       << "2"
                                       << "1000" << above;
        // The highest rate accepted. The typed tax of 999 stays below the gross of 1000.
        QTest::newRow("rate 99,99") << "1000"
                                    << "99,99"
                                    << "999"
                                    << "";
        QTest::newRow("rate 100") << "1000"
                                  << "100"
                                  << ""
                                  << "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %";
        QTest::newRow("rate 0") << "1000"
                                << "0"
                                << ""
                                << "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol";
        QTest::newRow("empty gross") << ""
                                     << ""
                                     << ""
                                     << "Invalid Number Format";
    }
    void theAmountRules()
    {
        QFETCH(QString, gross);
        QFETCH(QString, rate);
        QFETCH(QString, tax);
        QFETCH(QString, refusal);
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        fixture();
        period();
        App().intJenisBukti = 1;
        auto w = open<frmF113313>();
        counterparty(npwpBox(w, "mskNPWPLT"));
        // Works out from the empty columns which box is meant to refuse, so that the steps after
        // it are skipped and its answer is queued at the right moment.
        const bool grossRefused = gross.isEmpty();
        const bool rateRefused = !grossRefused && tax.isEmpty();
        if (grossRefused)
            script.answer(MsgResult::Ok, refusal);
        QCOMPARE(enter(w, 6, gross), !grossRefused);
        if (grossRefused) {
            QCOMPARE(Drive::focused(), box(w, 6));
        } else {
            if (rateRefused)
                script.answer(MsgResult::Ok, refusal);
            QCOMPARE(enter(w, 7, rate), !rateRefused);
            if (!rateRefused) {
                if (!refusal.isEmpty())
                    script.answer(MsgResult::Ok, refusal);
                // The typed tax replaces whatever the window calculated from gross and rate.
                // Acceptance moves on to the remarks in box 34; a refusal stays in box 8.
                QCOMPARE(enter(w, 8, tax), refusal.isEmpty());
                QCOMPARE(Drive::focused(), refusal.isEmpty() ? box(w, 34) : box(w, 8));
                if (refusal.isEmpty())
                    QCOMPARE(w->record()->get(QStringLiteral("PPhDiptg")).toLongLong(), tax.toLongLong());
            }
        }
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
    }

    // Uses kind 4, where the counterparty is on the left, and goes through the refusals before the
    // question and then its Cancel and No answers. Number 2 is stored beforehand both as the
    // number in use and as the single row that the later counts must still find.
    void theSaveChecksAndAnswers()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        fixture();
        shipping(1, 2, 1000000);
        period();
        App().intJenisBukti = 4;
        auto w = open<frmF113313>();
        NpwpEdit *left = npwpBox(w, "mskNPWP");
        counterparty(left, QStringLiteral("PT PEMOTONG"));
        // Another month's date: refused at the picker.
        auto *picker = Drive::find<QDateEdit>(w, QStringLiteral("DTPicker1"));
        QCOMPARE(picker->date(), Setting);
        script.answer(MsgResult::Ok, QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
        // The first day after May, so just one day outside the period. The refusal puts the
        // earlier date back.
        Drive::typeDate(picker, QDate(2007, 6, 1));
        Drive::enter();
        QCOMPARE(picker->date(), Setting);
        // No number, no tax: the completeness check ("00" is no tax either).
        Drive::typeIn(box(w, 8), QStringLiteral("00"));
        script.answer(MsgResult::Ok, QStringLiteral("*  Nomor Bukti Potong dan/atau Identitas"));
        Drive::click(Drive::find(w, QStringLiteral("cmdUpdate")));
        // A number in use: refused before completeness, the box emptied.
        box(w, 2)->setText(no(2)); // as a paste would leave it
        script.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti Tersebut Telah Dipakai"));
        Drive::click(Drive::find(w, QStringLiteral("cmdUpdate")));
        QCOMPARE(box(w, 2)->text(), QString());
        QCOMPARE(Drive::focused(), box(w, 2));
        // A complete certificate: Cancel goes back to the counterparty's NPWP (left in kind 4).
        Drive::typeIn(box(w, 2), QStringLiteral("9"));
        Drive::enter();
        Drive::enter();
        typeEnter(QStringLiteral("80000000"));
        Drive::enter();
        Drive::enter();
        script.answer(MsgResult::Cancel, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        Drive::click(Drive::find(w, QStringLiteral("cmdUpdate")));
        QCOMPARE(Drive::focused(), left);
        // Still the one certificate that shipping() stored; Cancel wrote nothing.
        QCOMPARE(stored("F113313"), 1);
        // No: the draft is dropped and the next one starts.
        script.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        Drive::click(Drive::find(w, QStringLiteral("cmdUpdate")));
        QCOMPARE(stored("F113313"), 1);
        // drafts() tells only whether a draft is held, 1 or 0. The emptied name in box 1 is what
        // shows that this is a new one.
        QCOMPARE(drafts("F113313"), 1);
        QCOMPARE(box(w, 1)->text(), QString());
        QCOMPARE(Drive::focused(), left);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
    }

    // period(false) clears bEdit15 before the window opens. The window must then come up with its
    // save button disabled and hold no draft.
    void aReadOnlyRevisionMakesNoDraft()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        fixture();
        period(false);
        auto w = open<frmF113315>();
        QVERIFY(!Drive::find<QPushButton>(w, QStringLiteral("cmdUpdateF"))->isEnabled());
        QCOMPARE(drafts("F113315"), 0);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
    }

    // Pins down the draft's fields and their order. The values are set after period(), which would
    // overwrite them, and before the window opens.
    void theAirlinesDraftRowText()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        fixture();
        period();
        App().strNPWP = QStringLiteral("N");
        App().strNamaWP = QStringLiteral("PT A");
        App().strAlamatWP = QStringLiteral("JL B");
        App().bEdit15 = false; // no draft: only the text is looked at
        auto w = open<frmF113315>();
        // Empty fields keep their semicolons, so a field added or dropped shifts everything after
        // it. The month set as "05" comes out as 5 and the date as day/month/year.
        QCOMPARE(static_cast<Pph15Window *>(w.data())->rowText(),
                 QStringLiteral("N;PT A;;;;5;2007;0;14/05/2007;;0;0;0;JL B"));
    }
};

ZZ_TEST(Pph15CertificatesTest)
#include "certificates_test.moc"
