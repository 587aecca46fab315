// The oil-and-gas payment entry windows on the May 2007 fixture, driven by
// keys and clicks.
#include "tests/pph22/MigasFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/AppState.h"
#include "common/WindowRegistry.h"
#include "pph22/frmPPh22Migas.h"

#include "library/core/cDataGateway.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace MigasFixture;

namespace {
// Expected when a number carried by another payment is typed, on a new payment as well as on a
// stored one.
const QString Used = QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP");
// Lower and Higher are the two ends of one rule: the tax has to be above 0 and below the gross.
// Higher is expected from the tax box and again from Simpan.
const QString Lower = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString Higher =
    QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan");

// The list as the entry window hands back to it: a window of that name.
int listsShown = 0;
// Created through the registry when the entry window goes back to its list. Constructing it is
// what counts, so the tests compare listsShown instead of looking for a window.
class ListStandIn : public ChildWindow
{
public:
    ListStandIn() : ChildWindow(QStringLiteral("frmD113202"), QStringLiteral("list"), 0) { ++listsShown; }
};

// The period with the fixture's payments, the entry mode handed over by the
// list's Baru (or Ubah when `ntpp` is given).
QPointer<frmPPh22Migas> open(int section, const QString &penjualan = QStringLiteral("PREMIUM"),
                             const QString &ntpp = {}, int seq = 0, const QString &jnsWP = QStringLiteral("Pemungut"),
                             bool editable = true)
{
    registerAllWindows();
    // The fixture's buyer is in the register.
    cDataGateway().ExecSQL(
        QStringLiteral("INSERT OR IGNORE INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER,"
                       " JENIS_WP_PARTNER, ALAMAT_PARTNER) VALUES ('013121660091000',"
                       " 'CV SUMBER REJEKI', '-', 2, 'JL. PASAR BARU 5 KUDUS')"));
    WindowRegistry::add(QStringLiteral("frmD113202"), [] { return new ListStandIn; });
    // Counting starts anew with each open(), which lets saveRefusalsAndAnswers expect 1 for both
    // of its windows.
    listsShown = 0;
    // Section 0 is the final form; the tests use 1 for the other. The same number picks the
    // window's name below, so period and window belong to the same form.
    windowPeriod(MigasPayment::formOf(section).kdForm, editable);
    AppState &s = App();
    s.strJnsWP = jnsWP;
    s.strNamaWP = Nama;
    s.strAlamatWP = Alamat;
    s.dtTglSetting = Setting;
    // With a number given, the shared state says change instead of new and names the payment. seq
    // has to be that payment's own, as 1 is for 1111111111111111.
    if (!ntpp.isEmpty()) {
        s.intBaru = 0;
        s.intUbah = 1;
        s.intDariDaftar = 1;
        s.strNoBukti = ntpp;
    }
    auto *w = qobject_cast<frmPPh22Migas *>(WindowRegistry::create(
        section == 0 ? QStringLiteral("frmPPh22MigasFinal") : QStringLiteral("frmPPh22MigasTdkFinal")));
    // Commodity and sequence number are handed over before the window is shown, so that both are
    // in place by then.
    w->strPenjualan = penjualan;
    w->dSeqNumber = seq;
    Drive::show(w);
    return w;
}

// The index is all that tells the boxes apart: 0 is the NTPP, 4 the gross, 6 the tax, 9 the tax in
// words, 13 the remark, 2 the buyer's name, 32 and 33 the collector's name and NPWP.
QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

// A nil buyer typed in, the focus then in the NTPP box.
void nilBuyer(QWidget *w, const QString &name = QStringLiteral("toko maju"),
              const QString &address = QStringLiteral("jl. kenanga 3"))
{
    // After a nil number the focus goes to the name box, so name and address are typed by hand.
    // The defaults are in small letters on purpose: typedSavedAndNext finds the name stored in
    // capitals.
    Drive::typeIn(Drive::find(w, "mskNPWPLT"), NilBuyer);
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(2)"));
    Drive::type(name);
    Drive::enter();
    Drive::type(address);
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
}

// NTPP, date (as the draft has it), commodity, gross and tax by Enter.
void amounts(QWidget *w, const QString &ntpp, const QString &gross, const QString &tax)
{
    // The focus compared after each Enter shows that the box just left was accepted. The later
    // type() calls go to whatever holds the focus, so this order has to match the window's.
    Drive::typeIn(box(w, 0), ntpp);
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker3"));
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("Combo1"));
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
    Drive::type(gross);
    Drive::enter();
    if (tax.isEmpty())
        Drive::key(Qt::Key_Backspace); // the draft's 0 goes
    Drive::type(tax);
    // The focus after this Enter is left to the caller, as it depends on whether the tax is
    // accepted.
    Drive::enter();
}

// Meant for queries whose WHERE clause names all expected values, so that the count is the whole
// answer.
int rows(const QString &sql, const QVariantList &params = {})
{
    return cDataGateway().OpenRecordset(sql, params).RecordCount();
}
} // namespace

// Each test has its own database and host, with the fixture's payments stored before the window
// opens. Messages are queued ahead of the step that raises them, and boxes.failures() then tells
// whether the right ones came.
class FrmPPh22MigasTest : public QObject
{
    Q_OBJECT
private slots:
    // A new payment typed and saved: the sequence drawn, the next draft
    // started for the same commodity; the nil buyer registered once over two saves.
    void typedSavedAndNext()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmPPh22Migas> w = open(1);
        Drive::Boxes boxes;
        QCOMPARE(w->windowTitle(), QStringLiteral("Input SSP Atas Penjualan Migas Oleh Pertamina/Badan Usaha Selain "
                                                  "Pertamina (Pihak Lain) Tidak Final"));
        QCOMPARE(App().intUbah, qint16(1)); // the draft is reopened by a later activation
        QCOMPARE(Drive::find<QComboBox>(w, "Combo1")->currentText(), QStringLiteral("PREMIUM"));
        QCOMPARE(box(w, 33)->text(), QStringLiteral("01.020.304.0-506.000")); // the collector is the taxpayer
        // Two rounds in the same window show that the draft started after a save can be filled in
        // and saved like the first one, and that the same buyer is not registered again.
        for (int round = 0; round < 2; ++round) {
            nilBuyer(w);
            // The comma is the decimal sign, and amounts are rounded to whole rupiah. 1000,6
            // becomes 1.001, where the dot groups thousands, and 1000,4 becomes 1000, which is
            // below 1001 and so accepted. Both rounds may use Nil, as it can be carried by more
            // than one payment.
            amounts(w, Nil, QStringLiteral("1000,6"), QStringLiteral("1000,4"));
            QCOMPARE(box(w, 4)->text(), QStringLiteral("1.001"));
            QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(13)"));
            QCOMPARE(box(w, 9)->text(), QStringLiteral("seribu Rupiah"));
            Drive::type(QStringLiteral("spbu 1"));
            Drive::enter();
            QCOMPARE(Drive::focusName(), QStringLiteral("cmdSimpan"));
            boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"))
                .answer(MsgResult::Ok, QStringLiteral("Berhasil Disimpan"));
            Drive::click(Drive::find(w, "cmdSimpan"));
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
            QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT")); // the next draft
            QCOMPARE(box(w, 0)->text(), QString());
        }
        // The third draft is already in the table under '-', so it has to be left out of the
        // count. What remains is one payment from the fixture and the two saved here.
        Recordset stored = cDataGateway().OpenRecordset(
            QStringLiteral("SELECT SEQ, JMLBRUTO, PPH, NMWPLT, KETERANGAN FROM DAT_SSP_PPh22 WHERE KD_FORM = "
                           "'PPh22MigasTdkFinal' AND PENJUALAN = 'PREMIUM' AND NOBUKTI <> '-' ORDER BY SEQ"));
        QCOMPARE(stored.RecordCount(), 3);
        // Sorted by SEQ, the last record is the one from the second round.
        stored.MoveLast();
        QCOMPARE(stored.value(QStringLiteral("SEQ")).toInt(), 4); // after SOLAR's 2: numbered across the section
        QCOMPARE(stored.value(QStringLiteral("JMLBRUTO")).toLongLong(), qint64(1001));
        QCOMPARE(stored.value(QStringLiteral("PPH")).toLongLong(), qint64(1000));
        QCOMPARE(stored.text(QStringLiteral("NMWPLT")), QStringLiteral("TOKO MAJU"));
        // The nil number alone may belong to several buyers, so the name is part of the condition.
        // One row after two saves means the second save found the buyer already there.
        QCOMPARE(
            rows(QStringLiteral("SELECT 1 FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND NAMA_WP_PARTNER = 'TOKO MAJU'"),
                 {NilBuyer}),
            1);
        boxes.answer(MsgResult::Ok, QString()); // nothing: closing asks nothing
        w->closeWindow();
        QCOMPARE(listsShown, 1);
        // Closing removes the draft that was started after the second save.
        QCOMPARE(
            rows(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE NOBUKTI = '-' AND KD_FORM = 'PPh22MigasTdkFinal'")),
            0);
    }

    // The columns are the payment opened, the digits typed, the message expected and the text left
    // in the box.
    void ntppChecks_data()
    {
        QTest::addColumn<QString>("stored"); // the payment opened (empty: a new one)
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << ""
                               << ""
                               << "NTPP Harus Diisi"
                               << "";
        // A number that is too short stays in the box, so that the missing digit can be added.
        QTest::newRow("15 digits") << ""
                                   << "123456789012345"
                                   << "Data NTPP Harus 16 Digit"
                                   << "123456789012345";
        QTest::newRow("nil, carried by others") << "" << Nil << "" << Nil;
        // On a new payment there is no earlier number to return to, so the box is emptied.
        QTest::newRow("another's, new payment") << ""
                                                << "3333333333333333" << Used << "";
        QTest::newRow("free") << ""
                              << "4444444444444444"
                              << ""
                              << "4444444444444444";
        // On a stored payment the refused number gives way to the payment's own: 3333333333333333
        // typed over 1111111111111111 ends as 1111111111111111.
        QTest::newRow("another's, stored payment") << "1111111111111111"
                                                   << "3333333333333333" << Used << "1111111111111111";
        // A payment must not count as another user of its own number, or a stored one could not be
        // passed through unchanged.
        QTest::newRow("its own") << "1111111111111111"
                                 << "1111111111111111"
                                 << ""
                                 << "1111111111111111";
    }
    void ntppChecks()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, after);
        TestDb db;
        FakeHost host;
        payments();
        // A stored payment needs its sequence number too, and the one opened here has 1.
        QPointer<frmPPh22Migas> w = open(0, QStringLiteral("PREMIUM"), stored, stored.isEmpty() ? 0 : 1);
        Drive::Boxes boxes;
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        if (stored.isEmpty()) {
            nilBuyer(w);
        } else {
            Drive::click(box(w, 0));
        }
        // Added to each row's digits. If the letters were let in, the accepted 16-digit numbers
        // would come out longer than `after` allows.
        Drive::typeIn(box(w, 0), typed + QStringLiteral("ab;")); // letters never arrive
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(box(w, 0)->text(), after);
        QCOMPARE(Drive::focusName(), refusal.isEmpty() ? QStringLiteral("DTPicker3") : QStringLiteral("txtFld(0)"));
        w->closeWindow();
    }

    // Walks along the limits of the tax: 0 is too low, a tax equal to the gross is too high, and
    // 999 against 1000 is accepted.
    void amountChecks_data()
    {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("tax 0") << "1000"
                               << "0" << Lower;
        QTest::newRow("tax equal") << "1000"
                                   << "1000" << Higher;
        // With a gross of 0 no positive tax can be below it, so 1 is refused as too high.
        QTest::newRow("tax without gross") << "0"
                                           << "1" << Higher;
        QTest::newRow("below") << "1000"
                               << "999"
                               << "";
        // 0 against 0 is let through at the box. saveRefusalsAndAnswers shows the save stopping on
        // it.
        QTest::newRow("both 0") << "0"
                                << "0"
                                << "";
        // Both amounts are rounded before they are compared: 1000,4 and 999,6 each become 1000, so
        // the tax is refused as equal. Unrounded, 999,6 would have passed as the smaller one.
        QTest::newRow("rounded once") << "1000,4"
                                      << "999,6" << Higher;
        QTest::newRow("empty tax") << "1000"
                                   << ""
                                   << "Invalid Number Format";
    }
    void amountChecks()
    {
        QFETCH(QString, gross);
        QFETCH(QString, tax);
        QFETCH(QString, refusal);
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmPPh22Migas> w = open(0);
        Drive::Boxes boxes;
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        nilBuyer(w);
        // Nil passes the NTPP check whoever else carries it, which leaves the tax as the one thing
        // that can be refused.
        amounts(w, Nil, gross, tax);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), refusal.isEmpty() ? QStringLiteral("txtFld(13)") : QStringLiteral("txtFld(6)"));
        w->closeWindow();
    }

    // Only the start of the period is a limit: 1 May 2007 is accepted, the day before is not, and
    // a date more than two years later still is.
    void dates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("first day") << QDate(2007, 5, 1) << true;
        QTest::newRow("years later") << QDate(2009, 9, 15) << true;
        QTest::newRow("day before") << QDate(2007, 4, 30) << false;
    }
    void dates()
    {
        QFETCH(QDate, date);
        QFETCH(bool, accepted);
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmPPh22Migas> w = open(0);
        Drive::Boxes boxes;
        if (!accepted)
            boxes.answer(MsgResult::Ok, QStringLiteral("Tanggal Pembayaran SSP Tidak Valid"));
        nilBuyer(w);
        Drive::type(Nil);
        Drive::enter();
        // Eight digits without separators, so 30 April 2007 is typed as 30042007.
        Drive::type(date.toString(QStringLiteral("ddMMyyyy")));
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        auto *picker = Drive::find<QDateEdit>(w, "DTPicker3");
        // An accepted date moves the focus on to the commodity; a refused one keeps it in the
        // picker.
        QCOMPARE(Drive::focusName(), accepted ? QStringLiteral("Combo1") : QStringLiteral("DTPicker3"));
        QCOMPARE(picker->date(), accepted ? date : Setting); // set back to the draft's day
        w->closeWindow();
    }

    // Simpan's own checks, the answers No and Cancel, a stored payment back to the list.
    void saveRefusalsAndAnswers()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmPPh22Migas> w = open(0);
        Drive::Boxes boxes;
        nilBuyer(w);
        amounts(w, Nil, QStringLiteral("1000"), QStringLiteral("10"));
        // The gross lowered after the tax was accepted: Simpan refuses, on the tax.
        Drive::typeIn(box(w, 4), QStringLiteral("10"));
        // Leaving the gross box does not compare the amounts again, so the tax of 10 now equals
        // the gross of 10 without a message until Simpan checks the pair.
        Drive::click(box(w, 13));
        boxes.answer(MsgResult::Ok, Higher);
        Drive::click(Drive::find(w, "cmdSimpan"));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(6)"));
        // A tax of 0 with a gross of 0 passes the field but not completeness.
        Drive::type(QStringLiteral("5"));
        Drive::enter();
        // The tax was lowered to 5 to get out of its box. Now gross and tax are both set to 0, the
        // pair that the tax box lets through.
        Drive::typeIn(box(w, 4), QStringLiteral("0"));
        Drive::enter();
        Drive::type(QStringLiteral("0"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(13)"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Identitas Wajib Pajak Dipungut Harus Diisi"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        // Valid amounts are put back so that the save gets as far as its question.
        Drive::typeIn(box(w, 4), QStringLiteral("1000"));
        Drive::enter();
        Drive::type(QStringLiteral("10"));
        Drive::enter();
        // Cancel keeps the window as it is, while No below gives up the entry and starts a fresh
        // draft. The gross box tells them apart: 1.000 after the first, 0 after the second.
        boxes.answer(MsgResult::Cancel, QStringLiteral("Akan Disimpan"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("1.000")); // nothing changed
        boxes.answer(MsgResult::No, QStringLiteral("Akan Disimpan"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("0")); // a fresh draft
        // Still the three payments of the fixture: neither answer stored anything, and the draft
        // under '-' is not counted.
        QCOMPARE(
            rows(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE KD_FORM = 'PPh22MigasFinal' AND NOBUKTI <> '-'")),
            3);
        w->closeWindow();
        QCOMPARE(listsShown, 1);

        // A stored payment: saved with its own sequence number, then back to the list.
        QPointer<frmPPh22Migas> e = open(0, QStringLiteral("PREMIUM"), QStringLiteral("1111111111111111"), 1);
        QCOMPARE(box(e, 4)->text(), QStringLiteral("10.000.000"));
        Drive::typeIn(box(e, 6), QStringLiteral("26000"));
        Drive::enter();
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"))
            .answer(MsgResult::Ok, QStringLiteral("Berhasil Disimpan"));
        Drive::click(Drive::find(e, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Saving a stored payment closes the window by itself. It may then be deleted already,
        // leaving the QPointer null, or still exist as closed.
        QVERIFY(!e || e->isClosed());
        QCOMPARE(listsShown, 1);
        // The changed tax has to be in the row that kept number and sequence. A copy under a new
        // SEQ would not match.
        QCOMPARE(rows(QStringLiteral(
                     "SELECT 1 FROM DAT_SSP_PPh22 WHERE NOBUKTI = '1111111111111111' AND SEQ = 1 AND PPH = 26000")),
                 1);
    }

    // A taxpayer that is not a collector picks its collector; a nil one is refused.
    void notACollector()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<frmPPh22Migas> w = open(0, QStringLiteral("SOLAR"), {}, 0, QStringLiteral("Bukan Pemungut"));
        Drive::Boxes boxes;
        // The buyer's number cannot be typed because the buyer is the taxpayer itself. What is
        // missing is the collector, so the focus starts on the button that picks one.
        QVERIFY(!Drive::find(w, "mskNPWPLT")->isEnabled());
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdNext"));
        QCOMPARE(box(w, 2)->text(), Nama); // the taxpayer is collected from
        // A collector without NPWP picked from the register.
        cDataGateway().ExecSQL(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER,"
                           " JENIS_WP_PARTNER, ALAMAT_PARTNER) VALUES ('000000000123000', 'AGEN MINYAK',"
                           " '-', 1, 'JL. DEPO 1')"));
        // Set up ahead of the click on cmdNext, which opens the dialog. The handler selects the
        // row and confirms it with Alt+O.
        Drive::whenShown(QStringLiteral("frmDaftarWajibPajak"), [](QWidget *dlg) {
            auto *grid = Drive::find<QTableView>(dlg, QStringLiteral("TabelData1"));
            // Looks in column 1 for the exact name and stops at the first hit, so the row's place
            // in the list does not matter.
            const QModelIndexList hit = grid->model()->match(grid->model()->index(0, 1), Qt::DisplayRole,
                                                             QStringLiteral("AGEN MINYAK"), 1, Qt::MatchExactly);
            QCOMPARE(hit.size(), 1);
            Drive::click(grid->viewport(), grid->visualRect(hit.first()).center());
            Drive::alt('O');
        });
        Drive::click(Drive::find(w, "cmdNext"));
        QCOMPARE(box(w, 32)->text(), QStringLiteral("AGEN MINYAK"));
        Drive::click(box(w, 0));
        // A tax of 3 against 1000 is in range and the number is free, so the save can only stop on
        // the collector.
        amounts(w, QStringLiteral("5555555555555555"), QStringLiteral("1000"), QStringLiteral("3"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The focus is put on the picker, ready for another collector to be chosen.
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdNext"));
        w->closeWindow();
    }

    // An older revision: no draft, Simpan off, the remark leads to Tutup.
    void readOnlyRevision()
    {
        TestDb db;
        FakeHost host;
        payments();
        // The last argument makes the period read-only; the payment itself is opened in the same
        // way as for a change.
        QPointer<frmPPh22Migas> w = open(0, QStringLiteral("PREMIUM"), QStringLiteral("1111111111111111"), 1,
                                         QStringLiteral("Pemungut"), false);
        QVERIFY(!Drive::find(w, "cmdSimpan")->isEnabled());
        Drive::click(box(w, 13));
        Drive::enter();
        // With Simpan disabled, Enter in the remark has to lead to the next button that can be
        // used.
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdTutup"));
        w->closeWindow();
        // The tax is still the fixture's 25000, so opening and closing the payment left its row as
        // it was.
        QCOMPARE(rows(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE NOBUKTI = '1111111111111111' AND PPH = 25000")),
                 1);
    }
};

// The moc include stays below the class: the generated code for a Q_OBJECT class in a .cpp file
// needs the full definition before it.
ZZ_TEST(FrmPPh22MigasTest)
#include "frmPPh22Migas_test.moc"
