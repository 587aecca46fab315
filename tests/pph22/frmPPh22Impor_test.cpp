// The import payment entry windows on the May 2007 fixture, driven by keys
// and clicks.
#include "tests/pph22/ImportFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/AppState.h"
#include "common/WindowRegistry.h"
#include "pph22/frmPPh22Impor.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace ImportFixture;

namespace {
// Expected wherever a number already carried by a stored payment is typed: the rows of ntppChecks
// and the repeat entry at the end of selfPaidTypesAndSaves.
const QString Used = QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP");

int listsShown = 0;
// Takes the place of both list windows, which is why the name is a parameter here. The entry
// window creates its list by name through the registry, and constructing this class is the
// evidence that it did.
class ListStandIn : public ChildWindow
{
public:
    explicit ListStandIn(const QString &name) : ChildWindow(name, QStringLiteral("list"), 0) { ++listsShown; }
};

// The window as the list's Baru (or Ubah, when `ntpp` is given) hands it over.
QPointer<PaymentWindow> open(bool self, const QString &ntpp = {}, int seq = 0,
                             const QString &jnsWP = QStringLiteral("Pemungut"), bool editable = true)
{
    registerAllWindows();
    // OR IGNORE lets a test call open() twice on the same database, as collectorTypesAndSaves
    // does. importer() types this number and relies on the row being there.
    cDataGateway().ExecSQL(
        QStringLiteral("INSERT OR IGNORE INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER,"
                       " JENIS_WP_PARTNER, ALAMAT_PARTNER) VALUES ('013121660091000',"
                       " 'CV SUMBER REJEKI', '-', 2, 'JL. PASAR BARU 5 KUDUS')"));
    WindowRegistry::add(QStringLiteral("frmD113203"), [] { return new ListStandIn(QStringLiteral("frmD113203")); });
    WindowRegistry::add(QStringLiteral("frmDPPh22DbyrSdr"),
                        [] { return new ListStandIn(QStringLiteral("frmDPPh22DbyrSdr")); });
    listsShown = 0;
    windowPeriod(self ? ImportPayment::selfPaid().kdForm : ImportPayment::collected().kdForm, editable);
    AppState &s = App();
    // For the self-paid window the jnsWP argument has no effect: the taxpayer is set as
    // NotCollector whatever the caller passes.
    s.strJnsWP = self ? NotCollector : jnsWP;
    s.strNamaWP = Nama;
    s.strAlamatWP = Alamat;
    s.dtTglSetting = Setting;
    // A given number switches the shared state from new to change and names the payment to open.
    // The caller has to pass the matching seq as well: 4444444444444444 goes with 1.
    if (!ntpp.isEmpty()) {
        s.intBaru = 0;
        s.intUbah = 1;
        s.intDariDaftar = 1;
        s.strNoBukti = ntpp;
    }
    auto *w = qobject_cast<PaymentWindow *>(
        WindowRegistry::create(self ? QStringLiteral("frmPPh22DbyrSdr") : QStringLiteral("frmPPh22Impor")));
    // Set between creation and showing, so that the window has its sequence number by the time it
    // is shown. A new payment goes in with 0.
    w->dSeqNumber = seq;
    Drive::show(w);
    return w;
}

// The boxes are told apart by index only: 0 is the NTPP, 4 the value, 6 the PPh, 9 the PPh in
// words, 13 the PIB, 2 the importer's name, 32 and 33 the collector's name and NPWP.
QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

// The party of a collector's payment: a registered importer, then the focus in the NTPP box.
void importer(QWidget *w)
{
    // open() has put this number in the register, so a single Enter is enough to reach the NTPP
    // box. A QCOMPARE failing in a helper leaves only the helper; the calling test goes on with
    // the failure recorded.
    Drive::typeIn(Drive::find(w, "mskNPWPLT"), QStringLiteral("013121660091000"));
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
}

// NTPP, the draft's date, value and PPh by Enter.
void amounts(QWidget *w, const QString &ntpp, const QString &value, const QString &pph)
{
    // Each Enter runs the check of the box being left, and the focus compared after it shows that
    // the check passed. The plain type() calls below rely on that focus, as they name no box.
    Drive::typeIn(box(w, 0), ntpp);
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker3"));
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
    Drive::type(value);
    Drive::enter();
    // Typing an empty string would leave the draft's own figure in the box, so the box is emptied
    // by a key first.
    if (pph.isEmpty())
        Drive::key(Qt::Key_Backspace);
    Drive::type(pph);
    // Where the focus lands now is for the caller to check: amountChecks expects the next box
    // after a good PPh and this same box after a refused one.
    Drive::enter();
}

// The window's first box reached: the importer typed in, or (self-paid) the NTPP box already holds the focus.
void start(QWidget *w, bool self)
{
    // The self-paid window has no party to fill in, so there is nothing to type here, only the
    // starting focus to confirm.
    if (self)
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
    else
        importer(w);
}

// The queries select a constant under a full WHERE clause, so the count alone tells whether a row
// with exactly those values exists.
int rows(const QString &sql, const QVariantList &params = {})
{
    return cDataGateway().OpenRecordset(sql, params).RecordCount();
}
} // namespace

// Each test builds its own database and host, then opens the window on them. An expected message
// is queued in Drive::Boxes before the key or click that raises it, and boxes.failures() is looked
// at afterwards, so both a missing and an unexpected message show up there.
class FrmPPh22ImporTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs the same seven cases on both windows. The uniqueness rule reaches across the two forms:
    // the number refused in one window is the one stored by the other.
    void ntppChecks_data()
    {
        QTest::addColumn<bool>("self");
        QTest::addColumn<QString>("stored"); // the payment opened (empty: a new one)
        QTest::addColumn<int>("seq");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        // What the NTPP box holds after the check. A number of the wrong length stays for
        // correction, while a used one is replaced: by nothing on a new payment, by the payment's
        // own number on a stored one. With 4444444444444444 open, typing 5555555555555555 ends in
        // 4444444444444444 again.
        QTest::addColumn<QString>("after");
        for (bool self : {false, true}) {
            // The prefix keeps the row names of the two passes distinct.
            const char *w = self ? "self-paid: " : "collected: ";
            const QString own = self ? QStringLiteral("5555555555555555") : QStringLiteral("4444444444444444");
            const QString other = self ? QStringLiteral("4444444444444444") : QStringLiteral("5555555555555555");
            // Gives back a pointer because a lambda with a deduced return type would otherwise
            // return QTestData by value, and that class cannot be copied. The temporary name only
            // has to last for the call, since newRow() keeps its own copy.
            auto row = [&](const char *name) { return &QTest::newRow((QByteArray(w) + name).constData()); };
            *row("empty") << self << "" << 0 << ""
                          << "NTPP Harus Diisi"
                          << "";
            *row("15 digits") << self << "" << 0 << "123456789012345"
                              << "Data NTPP Harus 16 Digit"
                              << "123456789012345";
            *row("nil, carried by others") << self << "" << 0 << Nil << "" << Nil;
            *row("another form's, new payment") << self << "" << 0 << other << Used << "";
            *row("free") << self << "" << 0 << "6666666666666666"
                         << ""
                         << "6666666666666666";
            *row("another's, stored payment") << self << own << 1 << other << Used << own;
            *row("its own") << self << own << 1 << own << "" << own;
        }
    }
    void ntppChecks()
    {
        QFETCH(bool, self);
        QFETCH(QString, stored);
        QFETCH(int, seq);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, after);
        TestDb db;
        FakeHost host;
        // Both payments are stored before the window opens, one per form, so each pass has a
        // number of its own and one belonging to the other form.
        collected();
        paySelf(QStringLiteral("5555555555555555"), 50000000, 1250000, QStringLiteral("PIB-000123"));
        QPointer<PaymentWindow> w = open(self, stored, seq);
        Drive::Boxes boxes;
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        // A new collected payment needs its importer first. A stored one is opened with its data,
        // so the box can be clicked straight away.
        if (stored.isEmpty())
            start(w, self);
        else
            Drive::click(box(w, 0));
        // The suffix is added in each row, and no expected text contains it. Were the letters let
        // in, the 16-digit rows would fail on length and the 15-digit one would no longer read
        // 123456789012345.
        Drive::typeIn(box(w, 0), typed + QStringLiteral("ab;")); // letters never arrive
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(box(w, 0)->text(), after);
        QCOMPARE(Drive::focusName(), refusal.isEmpty() ? QStringLiteral("DTPicker3") : QStringLiteral("txtFld(0)"));
        w->closeWindow();
    }

    // The PPh must be above 0 and below the value, with one exception: 0 against 0 passes the box.
    // So 1000/999 is accepted, 1000/1000 is refused as too high, and 0/5 is refused with the same
    // text because 5 is not below 0.
    void amountChecks_data()
    {
        QTest::addColumn<bool>("self");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pph");
        QTest::addColumn<QString>("refusal");
        for (bool self : {false, true}) {
            // The two windows apply the same limits and differ only in what they call the amount,
            // so the messages are put together from this subject.
            const QString subject = self ? QStringLiteral("Jumlah PPh") : QStringLiteral("PPh Yang Dipungut");
            const QString lower = subject + QStringLiteral(" Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
            const QString higher =
                subject + QStringLiteral(" Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan");
            const char *w = self ? "self-paid: " : "collected: ";
            auto row = [&](const char *name) { return &QTest::newRow((QByteArray(w) + name).constData()); };
            *row("1000/999") << self << "1000"
                             << "999"
                             << "";
            *row("1000/1000") << self << "1000"
                              << "1000" << higher;
            *row("0/5") << self << "0"
                        << "5" << higher;
            *row("1000/0") << self << "1000"
                           << "0" << lower;
            *row("0/0") << self << "0"
                        << "0"
                        << "";
            *row("empty") << self << "1000"
                          << ""
                          << "Invalid Number Format";
        }
    }
    // Types one pair of amounts and checks that a refusal keeps the focus in the PPh box. The 0/0
    // row goes on to a save, since that pair gets past the boxes but not past the save.
    void amountChecks()
    {
        QFETCH(bool, self);
        QFETCH(QString, value);
        QFETCH(QString, pph);
        QFETCH(QString, refusal);
        TestDb db;
        FakeHost host;
        collected();
        QPointer<PaymentWindow> w = open(self);
        Drive::Boxes boxes;
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        start(w, self);
        // Nil is accepted although other payments carry it, so the NTPP check stays out of the way
        // of the amounts.
        amounts(w, Nil, value, pph);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), refusal.isEmpty() ? QStringLiteral("txtFld(13)") : QStringLiteral("txtFld(6)"));
        // The focus is in the PIB box at this point. The self-paid save asks for a missing PIB
        // before anything else, so some text is needed there for the completeness message to be
        // reached.
        if (value == QLatin1String("0") && pph == QLatin1String("0")) {
            // Both boxes passed; the save stops at completeness.
            Drive::type(QStringLiteral("x"));
            boxes.answer(MsgResult::Ok, self ? QStringLiteral("*  NTPP Harus Diisi (Tidak Boleh Kosong)")
                                             : QStringLiteral("*  NTPP dan/atau Identitas Wajib Pajak Dipungut"));
            Drive::click(Drive::find(w, "cmdSimpan"));
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        }
        w->closeWindow();
    }

    // The lower limit is the first day of the period, 1 May 2007, and that day itself is accepted.
    // 30 April is refused, while a date after the period's month is allowed.
    void dates_data()
    {
        QTest::addColumn<bool>("self");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("accepted");
        for (bool self : {false, true}) {
            QTest::addRow("%s first day", self ? "self" : "collected") << self << QDate(2007, 5, 1) << true;
            QTest::addRow("%s a later month", self ? "self" : "collected") << self << QDate(2007, 7, 15) << true;
            QTest::addRow("%s day before", self ? "self" : "collected") << self << QDate(2007, 4, 30) << false;
        }
    }
    void dates()
    {
        QFETCH(bool, self);
        QFETCH(QDate, date);
        QFETCH(bool, accepted);
        TestDb db;
        FakeHost host;
        collected();
        QPointer<PaymentWindow> w = open(self);
        Drive::Boxes boxes;
        if (!accepted)
            boxes.answer(MsgResult::Ok, QStringLiteral("Tanggal Pembayaran SSP Tidak Valid"));
        start(w, self);
        Drive::type(Nil);
        Drive::enter();
        // The date goes in as eight digits without separators: 15 July 2007 is typed as 15072007.
        Drive::type(date.toString(QStringLiteral("ddMMyyyy")));
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), accepted ? QStringLiteral("txtFld(4)") : QStringLiteral("DTPicker3"));
        // A refused date does not stay in the picker: it goes back to the day the draft started
        // with.
        QCOMPARE(Drive::find<QDateEdit>(w, "DTPicker3")->date(), accepted ? date : Setting);
        w->closeWindow();
    }

    // A collector types a payment and saves it: the importer from the
    // register, the API mark, the next draft; then a stored one changed keeps
    // its sequence and goes back to the list.
    void collectorTypesAndSaves()
    {
        TestDb db;
        FakeHost host;
        collected();
        QPointer<PaymentWindow> w = open(false);
        Drive::Boxes boxes;
        QCOMPARE(w->windowTitle(), QStringLiteral("Input SSP Atas PPh Pasal 22 Impor Oleh Bank Devisa dan "
                                                  "Bendaharawan/Badan Usaha Tertentu Yang Ditunjuk"));
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT"));
        // The collector is the taxpayer, whose number is shown with its punctuation.
        QCOMPARE(box(w, 33)->text(), QStringLiteral("01.020.304.0-506.000"));
        importer(w);
        // Only the number was typed, so the name can only have come from the register.
        QCOMPARE(box(w, 2)->text(), QStringLiteral("CV SUMBER REJEKI"));
        amounts(w, QStringLiteral("7777777777777777"), QStringLiteral("2000000"), QStringLiteral("150000"));
        QCOMPARE(box(w, 9)->text(), QStringLiteral("seratus lima puluh ribu Rupiah"));
        // The PIB box turns letters into capitals and drops the # sign but keeps the blank, so
        // "pib #7" becomes "PIB 7".
        Drive::type(QStringLiteral("pib #7"));
        QCOMPARE(box(w, 13)->text(), QStringLiteral("PIB 7"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdSimpan"));
        // The answers are queued in the order the boxes come up: the question first, then the
        // notice of success.
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"))
            .answer(MsgResult::Ok, QStringLiteral("Berhasil Disimpan"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT")); // the next draft
        // The new payment is numbered after those already stored, here 5, and is looked for
        // together with its mark, remark and collector, so a wrong value in any of them gives 0
        // rows.
        QCOMPARE(
            rows(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE NOBUKTI = '7777777777777777' AND SEQ = 5 AND API = 0"
                                " AND KETERANGAN = 'PIB 7' AND NPWP_PMG = ?"),
                 {Npwp}),
            1);
        w->closeWindow();
        // Saving a new payment stays in the window for the next draft. Only closing it leads to
        // the list.
        QCOMPARE(listsShown, 1);

        // The second open() sets listsShown back to 0, which is why 1 is expected again below.
        QPointer<PaymentWindow> e = open(false, QStringLiteral("4444444444444444"), 1);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(box(e, 6)->text(), QStringLiteral("2.500.000"));
        Drive::typeIn(box(e, 6), QStringLiteral("2499999"));
        Drive::enter();
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"))
            .answer(MsgResult::Ok, QStringLiteral("Berhasil Disimpan"));
        Drive::click(Drive::find(e, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // A window that has closed may already be deleted, which empties the QPointer, or may
        // still exist in its closed state. Either one counts as closed.
        QVERIFY(!e || e->isClosed());
        QCOMPARE(listsShown, 1);
        // Number, sequence and new PPh are matched in one row, so a change stored under a fresh
        // sequence number would not be found.
        QCOMPARE(rows(QStringLiteral(
                     "SELECT 1 FROM DAT_SSP_PPh22 WHERE NOBUKTI = '4444444444444444' AND SEQ = 1 AND PPH = 2499999")),
                 1);
    }

    // Not a collector: the importer's box off, the picker focused; a nil
    // collector and a missing one stop the save.
    void notACollector()
    {
        TestDb db;
        FakeHost host;
        profile();
        notCollector();
        setUpReturn();
        QPointer<PaymentWindow> w = open(false, {}, 0, NotCollector);
        Drive::Boxes boxes;
        QVERIFY(!Drive::find(w, "mskNPWPLT")->isEnabled());
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdNext"));
        QCOMPARE(box(w, 2)->text(), Nama); // the taxpayer is the importer
        // The focus starts on the picker, so the NTPP box has to be clicked before amounts() takes
        // over.
        Drive::click(box(w, 0));
        amounts(w, QStringLiteral("5555555555555555"), QStringLiteral("1000"), QStringLiteral("25"));
        // The amounts are valid, 25 against 1000, so the collector not yet chosen is what stops
        // the save.
        boxes.answer(MsgResult::Ok,
                     QStringLiteral("*  NTPP dan/atau Identitas Pemungut Pajak Harus Diisi Dengan Lengkap"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));

        // The number begins with nine zeros, which the save below refuses as nil even though the
        // collector has a name and an address.
        cDataGateway().ExecSQL(
            QStringLiteral("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER,"
                           " JENIS_WP_PARTNER, ALAMAT_PARTNER) VALUES ('000000000123000', 'BANK KECIL',"
                           " '-', 1, 'JL. BANK 1')"));
        // Has to be set up before the click on cmdNext, since that click brings the dialog up. A
        // QCOMPARE failing inside the handler leaves only the handler.
        Drive::whenShown(QStringLiteral("frmDaftarWajibPajak"), [](QWidget *dlg) {
            auto *grid = Drive::find<QTableView>(dlg, QStringLiteral("TabelData1"));
            // Finds the row by the name in column 1, so the test does not depend on how the list
            // is sorted. The click then goes to the viewport, because visualRect() gives viewport
            // coordinates.
            const QModelIndexList hit = grid->model()->match(grid->model()->index(0, 1), Qt::DisplayRole,
                                                             QStringLiteral("BANK KECIL"), 1, Qt::MatchExactly);
            QCOMPARE(hit.size(), 1);
            Drive::click(grid->viewport(), grid->visualRect(hit.first()).center());
            Drive::alt('O');
        });
        Drive::click(Drive::find(w, "cmdNext"));
        QCOMPARE(box(w, 32)->text(), QStringLiteral("BANK KECIL"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The focus goes to the picker, where another collector can be chosen.
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdNext"));
        w->closeWindow();
    }

    // A PIB of blanks is as empty on leaving the box as it is to the save,
    // whichever way the box is left.
    void blanksAreNoPib_data()
    {
        QTest::addColumn<QString>("way");
        // Each way of leaving is a row of its own, because keys and mouse move the focus
        // differently and the check must not depend on Enter.
        for (const char *way : {"Enter", "Tab", "Backtab", "click"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void blanksAreNoPib()
    {
        QFETCH(QString, way);
        TestDb db;
        FakeHost host;
        profile();
        notCollector();
        setUpReturn();
        QPointer<PaymentWindow> w = open(true);
        Drive::Boxes boxes;
        Drive::type(QStringLiteral("5555555555555555"));
        Drive::enter();
        // The second Enter accepts the draft's date and moves on to the value.
        Drive::enter();
        Drive::type(QStringLiteral("50000000"));
        Drive::typeIn(box(w, 13), QStringLiteral("   "));
        // Looked at before the refusal is queued, so a message raised on the way into the PIB box
        // is not mistaken for the one expected on leaving it.
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        boxes.answer(MsgResult::Ok, QStringLiteral("Nomor PIB Harus Diisi"));
        if (way == QLatin1String("Enter"))
            Drive::enter();
        else if (way == QLatin1String("Tab"))
            Drive::tab();
        else if (way == QLatin1String("Backtab"))
            Drive::backtab();
        else
            Drive::click(box(w, 0));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Exactly one message: putting the focus back in the box must not raise the refusal a
        // second time.
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(13)"));
        w->closeWindow();
    }

    // The self-paid window: no parties, the PIB required before an empty
    // NTPP's message, in capitals; saved and listed.
    void selfPaidTypesAndSaves()
    {
        TestDb db;
        FakeHost host;
        profile();
        notCollector();
        setUpReturn();
        QPointer<PaymentWindow> w = open(true);
        Drive::Boxes boxes;
        QCOMPARE(w->windowTitle(), QStringLiteral("Input SSP Atas PPh Pasal 22 Impor (Dibayar Sendiri)"));
        // No party block: its NPWP box and picker are never shown.
        for (const char *name : {"mskNPWPLT", "cmdNext"}) {
            // The control may be missing altogether or exist without being shown, and both are
            // accepted.
            const QWidget *c = w->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY(!c || !c->isVisible());
        }
        QCOMPARE(box(w, 33)->text(), QStringLiteral("01.020.304.0-506.000"));
        // The taxpayer pays for itself, so its own name and number stand where the other window
        // shows the collector.
        QCOMPARE(box(w, 32)->text(), Nama);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
        Drive::type(QStringLiteral("5555555555555555"));
        Drive::enter();
        Drive::enter();
        Drive::type(QStringLiteral("50000000"));
        // Saved with no PIB and no PPh: the PIB is asked for first.
        boxes.answer(MsgResult::Ok, QStringLiteral("Nomor PIB Harus Diisi"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(13)"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Nomor PIB Harus Diisi"));
        Drive::enter(); // left empty: refused
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(13)"));
        Drive::type(QStringLiteral("pib-000123"));
        QCOMPARE(box(w, 13)->text(), QStringLiteral("PIB-000123"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdSimpan"));
        // Goes back to the PPh that was skipped. Enter then leads to the PIB box, which is already
        // filled, so the next Enter passes without a message.
        Drive::typeIn(box(w, 6), QStringLiteral("1250000"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(13)"));
        QCOMPARE(box(w, 9)->text(), QStringLiteral("satu juta dua ratus lima puluh ribu Rupiah"));
        Drive::enter();
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"))
            .answer(MsgResult::Ok, QStringLiteral("Berhasil Disimpan"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)")); // the next one
        // NPWP_PMG holds the taxpayer's own number here, and the PIB is stored in KETERANGAN, the
        // column that also takes the collected form's remark.
        QCOMPARE(rows(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE KD_FORM = 'PPh22ImporDbyrSdr' AND SEQ = 1"
                                     " AND KETERANGAN = 'PIB-000123' AND NPWP_PMG = ?"),
                      {Npwp}),
                 1);
        // A second one under the same NTPP is refused at the box.
        boxes.answer(MsgResult::Ok, Used);
        Drive::type(QStringLiteral("5555555555555555"));
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
        QCOMPARE(listsShown, 1);
        // A draft is kept under '-' in place of a number. Closing the window has to remove it,
        // otherwise an unsaved payment would stay in the table.
        QCOMPARE(
            rows(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE NOBUKTI = '-' AND KD_FORM = 'PPh22ImporDbyrSdr'")),
            0);
    }
};

// The moc include has to follow the class, because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same file, after the definition.
ZZ_TEST(FrmPPh22ImporTest)
#include "frmPPh22Impor_test.moc"
