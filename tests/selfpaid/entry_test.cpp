// The self-paid payment entry windows, driven by keys and clicks: the cells'
// rules, the save's checks and calls, the trade office's importer and NTPP.
#include "tests/selfpaid/SelfPaidWindows.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/HelpViewer.h"
#include "common/HelpWindow.h"
#include "common/PaymentWindow.h"

#include "library/core/LibraryCallLog.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace SelfPaidWindows;

namespace {
// Drives the entry windows through their widgets. `open` sets the shared AppState, registers the
// windows and shows one. `typeIn` walks the cells with Enter and checks where the focus lands, and
// `save` clicks Simpan with its answers ready. Answers to message boxes go into Drive::Boxes
// before the key or click that raises the box, and boxes.failures() is read afterwards. Results
// are checked in the widgets, in the logged library calls and in the stored rows. Each test makes
// its TestDb and FakeHost before it opens a window.
const QString Lower = QStringLiteral("Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString Higher = QStringLiteral("Jumlah PPh Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Penjualan");
const QString Used = QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP");

// A list window as the entry window shows it again.
QStringList listsShown;
// Registered under the names of the four real lists, so that reopening one leaves its name in
// listsShown and loads no list data. The name is noted on construction, which makes the order in
// listsShown the order of creation.
class ListStandIn : public ChildWindow
{
public:
    explicit ListStandIn(const QString &name) : ChildWindow(name, QStringLiteral("list"), 0) { listsShown << name; }
};

// Gives the name under which the registry creates the entry window. The switch has no default, so
// a compiler can warn when a kind is added. The trade office leaves the switch and takes the last
// return, which also covers the path the compiler sees after it.
QString entryOf(Kind kind)
{
    switch (kind) {
    case Kind::Rent:
        return QStringLiteral("frmFSewaTanahBangunan");
    case Kind::Construction:
        return QStringLiteral("frmFJasaKonstruksi");
    case Kind::Shipping:
        return QStringLiteral("frmFImbalanPelPenLN");
    case Kind::TradeOffice:
        break;
    }
    return QStringLiteral("frmFWklDagang");
}

// The entry window as the list's Baru (or, with an NTPP, Ubah) hands over.
QPointer<PaymentWindow> open(Kind kind, const QString &ntpp = {}, int seq = 0, bool editable = true, int month = Month)
{
    registerAllWindows();
    // The list is shared by all tests and by several openings within one test. Without this, names
    // from an earlier window would still be in it.
    listsShown.clear();
    // The lambda keeps a copy of the pointer, not of the text. That holds after the loop because
    // the names are string literals.
    for (const char *l : {"frmDSewaTanahBangunan", "frmDJasaKonstruksi", "frmDImbalanPelPenLN", "frmDWklDagang"})
        WindowRegistry::add(QString::fromLatin1(l), [l] { return new ListStandIn(QString::fromLatin1(l)); });
    // Resets the whole AppState, so it has to come before the fields of a stored payment are set
    // below.
    windowPeriod(kind, editable, month);
    // An NTPP means a stored payment: it replaces the draft's key in strNoBukti, and the flags say
    // that the window was reached from the list. Without one, the state stays as windowPeriod left
    // it.
    if (!ntpp.isEmpty()) {
        AppState &s = App();
        s.intBaru = 0;
        s.intUbah = 1;
        s.intDariDaftar = 1;
        s.strNoBukti = ntpp;
    }
    auto *w = qobject_cast<PaymentWindow *>(WindowRegistry::create(entryOf(kind)));
    // Set before the window is shown. Sequence and NTPP together name a stored payment, for
    // example 1 with 1111222233334444; a new payment passes 0.
    w->dSeqNumber = seq;
    Drive::show(w);
    return w;
}

// NTPP and date by Enter, then (rent) the location, gross and tax.
void typeIn(QWidget *w, Kind kind, const QString &ntpp, const QString &gross, const QString &tax)
{
    // A failed QCOMPARE in this helper returns from the helper only. The calling test is marked as
    // failed but runs on, so later failures may just follow from the first one reported here.
    Drive::typeIn(box(w, 0), ntpp);
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker3"));
    Drive::enter();
    // Only the rent window has a location cell between the date and the gross; in the others,
    // Enter on the date goes straight to txtFld(4).
    if (kind == Kind::Rent) {
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(1)"));
        // Lower case, a semicolon and a plus are typed on purpose. The cell is expected to turn
        // this into RUKO BLOKA, which newPaymentSavedThenNext looks up in the table.
        Drive::type(QStringLiteral("ruko; blok+a"));
        Drive::enter();
    }
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
    Drive::typeIn(box(w, 4), gross);
    Drive::enter();
    Drive::typeIn(box(w, 6), tax);
    // An empty text sends no keys and would leave the cell's old value standing, so Backspace
    // clears it. The "empty" row of amounts depends on this.
    if (tax.isEmpty())
        Drive::key(Qt::Key_Backspace);
    // This Enter leaves the tax cell and so sets off the check of the two amounts. The focus is
    // not compared here because callers expect different results: txtFld(13) when accepted,
    // txtFld(6) when refused.
    Drive::enter();
}

// The answers are queued before the click, since the boxes come up while the click is still being
// handled. The success message is expected after Yes alone; No and Cancel end without it.
void save(QWidget *w, Drive::Boxes &boxes, MsgResult answer)
{
    boxes.answer(answer, QStringLiteral("Akan Disimpan"));
    if (answer == MsgResult::Yes)
        boxes.answer(MsgResult::Ok, QStringLiteral("Berhasil Disimpan"));
    Drive::click(Drive::find(w, "cmdSimpan"));
}

// Filters by the prefix of the class name, case-sensitively, and keeps the order of the calls, so
// that tests can compare positions as well as presence.
QStringList selfPaidCalls(const LibraryCallLog &log)
{
    QStringList out;
    for (const QString &c : log.calls())
        if (c.startsWith(QLatin1String("cF")) || c.startsWith(QLatin1String("cD")))
            out << c;
    return out;
}
} // namespace

// Qt Test runs the private slots one by one. A slot ending in _data fills a table, and the slot of
// the same name runs once for each row, with a new database and a new window every time.
class SelfPaidEntryTest : public QObject
{
    Q_OBJECT
private slots:
    // No window of a test outlives it.
    void cleanup()
    {
        // Runs after every test and every data row, also after a failed QCOMPARE has returned
        // before the test's own closeWindow. By then the test's TestDb and FakeHost are already
        // gone, which is why tests close their windows themselves before they end. topLevelWidgets
        // returns its list by value, so closing windows does not disturb the loop.
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<ChildWindow *>(top); c && !c->isClosed())
                c->closeWindow();
        Drive::settle();
    }

    // A new rent payment typed and saved: numbered, posted with "-" and 0,
    // stored; the next draft starts with empty cells, the NTPP focused.
    void newPaymentSavedThenNext()
    {
        TestDb db;
        FakeHost host;
        // Stores the fixture's payments, among them two rents with the sequences 1 and 2. That is
        // why the new one is expected to get 3.
        payments();
        QPointer<PaymentWindow> w = open(Kind::Rent);
        Drive::Boxes boxes;
        QCOMPARE(w->windowTitle(), QStringLiteral("Input PPh Sewa Tanah dan atau Bangunan Yang Dibayar Sendiri"));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
        QCOMPARE(box(w, 33)->text(), QStringLiteral("09.254.294.3-407.000"));
        // Once a new draft is open, intBaru and intUbah read the same as for a stored payment (0
        // and 1). Of these three flags only intDariDaftar tells them apart: 0 here, 1 when `open`
        // was given an NTPP.
        QCOMPARE((QList<qint16>{App().intBaru, App().intUbah, App().intDariDaftar}), (QList<qint16>{0, 1, 0}));
        typeIn(w, Kind::Rent, QStringLiteral("1000000000000009"), QStringLiteral("1000000"), QStringLiteral("100000"));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(13)"));
        // The tax in words: leaving the tax cell with 100000 fills txtFld(9).
        QCOMPARE(box(w, 9)->text(), QStringLiteral("seratus ribu Rupiah"));
        Drive::type(QStringLiteral("lunas"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdSimpan"));
        // The log starts after the typing, so that the first call in it is the first one made by
        // the save.
        LibraryCallLog log;
        save(w, boxes, MsgResult::Yes);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The order matters: the number is fetched and set (highest stored 2, plus 1, gives 3),
        // the list is updated under the draft's key "-" and sequence 0, and the record is saved
        // last. mid(0, 4) leaves out whatever follows, such as the calls that begin the next
        // draft.
        QCOMPARE(selfPaidCalls(log).mid(0, 4),
                 (QStringList{QStringLiteral("cFSewaTnhBgn.NewSeqNumber(5, 2007, 0, 0)"),
                              QStringLiteral("cFSewaTnhBgn.LetSeqNumber(3)"),
                              QStringLiteral("cDSewaTnhBgn.UpdList(DSewaTnhBgn, 5, 2007, 0, -, 0)"),
                              QStringLiteral("cFSewaTnhBgn.SaveRecord()")}));
        // The query selects SEQ, so `count` returns the sequence here and not a number of rows;
        // with no matching row it would give 0. The conditions also prove the cleaned location,
        // the tax without separators and the remark in capitals.
        QCOMPARE(count(QStringLiteral("SELECT SEQ FROM DAT_SSP_PPh22 WHERE NOBUKTI = '1000000000000009'"
                                      " AND LOKASI = 'RUKO BLOKA' AND PPH = 100000 AND KETERANGAN = 'LUNAS'")),
                 3);
        // The next draft.
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
        for (int i : {0, 1, 13})
            QCOMPARE(box(w, i)->text(), QString());
        const PaymentForm &rent = SelfPaidPayment::formOf(Kind::Rent);
        // After the save the window holds a draft again, this time for the next payment. Closing
        // the window has to release it, as checked below, or it would stay behind for this
        // taxpayer and period.
        QVERIFY(Drafts::held(rent, Npwp, Month, Year, Revision));
        w->closeWindow();
        QCOMPARE(listsShown, QStringList{QStringLiteral("frmDSewaTanahBangunan")});
        QVERIFY(!Drafts::held(rent, Npwp, Month, Year, Revision));
        // The row an earlier version left is neither taken nor dropped.
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE NOBUKTI = '-' AND KD_FORM = 'FSewaTnhBgn'"
                                 " AND JMLBRUTO = 999000000")),
            1);
    }

    // A stored payment keeps its sequence; it is posted under the NTPP the
    // list showed, even with a new NTPP typed; then the list returns.
    void storedPaymentKeepsItsSequence()
    {
        TestDb db;
        FakeHost host;
        payments();
        // The sequence has to match the NTPP: in the fixture 1111222233334444 is shipping payment
        // 1.
        QPointer<PaymentWindow> w = open(Kind::Shipping, QStringLiteral("1111222233334444"), 1);
        Drive::Boxes boxes;
        QCOMPARE(box(w, 0)->text(), QStringLiteral("1111222233334444"));
        QCOMPARE(box(w, 6)->text(), QStringLiteral("13.200.000"));
        Drive::typeIn(box(w, 0), QStringLiteral("9999888877776666"));
        Drive::enter();
        // Clicks straight into the tax cell, past the date and the gross. The new tax of 13000000
        // is below the stored gross of 500000000, so the cell accepts it.
        Drive::click(box(w, 6));
        Drive::typeIn(box(w, 6), QStringLiteral("13000000"));
        Drive::enter();
        LibraryCallLog log;
        save(w, boxes, MsgResult::Yes);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // A QPointer turns null when its object is deleted. Both outcomes count as closed: the
        // window already destroyed, or still there but marked as closed.
        QVERIFY(w.isNull() || w->isClosed());
        QCOMPARE(listsShown, QStringList{QStringLiteral("frmDImbalanPelPenLN")});
        const QStringList calls = selfPaidCalls(log);
        // The list is updated under the old NTPP, because that is the key its row still has. The
        // newly typed 9999888877776666 appears in the table only through the saved record.
        QVERIFY(
            calls.contains(QStringLiteral("cDImblnPelPenLN.UpdList(DImblnPelPenLN, 5, 2007, 0, 1111222233334444, 0)")));
        // The calls are joined into one text so that NewSeqNumber is found in any of them,
        // whatever its class or arguments.
        QVERIFY(!calls.join(QLatin1Char(' ')).contains(QStringLiteral("NewSeqNumber")));
        QCOMPARE(count(QStringLiteral(
                     "SELECT SEQ FROM DAT_SSP_PPh22 WHERE NOBUKTI = '9999888877776666' AND PPH = 13000000")),
                 1);
        // Still two payments, as in the fixture: the row was changed in place, and no second one
        // was added under the new NTPP.
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FImblnPelPenLN' AND NOBUKTI <> '-'")),
                 2);
    }

    // No discards a new draft and starts another; Cancel calls nothing; No
    // on a stored payment calls nothing and goes back to the list.
    void noAndCancel()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<PaymentWindow> w = open(Kind::Construction);
        Drive::Boxes boxes;
        typeIn(w, Kind::Construction, QStringLiteral("2000000000000009"), QStringLiteral("500"), QStringLiteral("10"));
        {
            // Each answer has a log of its own in its own block, so the calls after No are not
            // mixed with those after Cancel.
            LibraryCallLog log;
            save(w, boxes, MsgResult::Cancel);
            QCOMPARE(selfPaidCalls(log), QStringList());
            // Cancel returns to the window with the typed values intact, so the same draft can be
            // saved or discarded next.
            QCOMPARE(box(w, 0)->text(), QStringLiteral("2000000000000009"));
        }
        {
            LibraryCallLog log;
            save(w, boxes, MsgResult::No);
            // The old draft is dropped before the next one is added. value() gives an empty string
            // for a missing entry, so too few calls show up as a failed check and not as an index
            // out of range.
            QVERIFY(selfPaidCalls(log).value(0).startsWith(QStringLiteral("cFJasaKonstruksi.CancelNew(")));
            QVERIFY(selfPaidCalls(log).value(1).startsWith(QStringLiteral("cFJasaKonstruksi.AddNew(")));
            QCOMPARE(box(w, 0)->text(), QString());
        }
        w->closeWindow();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The one payment left is the fixture's 2000000000000001; nothing of the discarded draft
        // was stored.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FJasaKonstruksi'"
                                      " AND NOBUKTI <> '-'")),
                 1);
        QVERIFY(!Drafts::held(SelfPaidPayment::formOf(Kind::Construction), Npwp, Month, Year, Revision));

        // `open` empties listsShown again. Closing the first window had already brought its list
        // back, so the single name checked at the end comes from this second window.
        w = open(Kind::Construction, QStringLiteral("2000000000000001"), 1);
        LibraryCallLog log;
        save(w, boxes, MsgResult::No);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(selfPaidCalls(log), QStringList());
        QCOMPARE(listsShown, QStringList{QStringLiteral("frmDJasaKonstruksi")});
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("below the gross") << "1000000"
                                         << "100000"
                                         << "";
        // The tax has to be strictly below the gross, so 1000000 of 1000000 is refused.
        QTest::newRow("equal") << "1000000"
                               << "1000000" << Higher;
        QTest::newRow("zero tax") << "1000000"
                                  << "0" << Lower;
        // A gross of 0 does not excuse the tax: 5 is not below 0, so the upper limit refuses it.
        QTest::newRow("tax without gross") << "0"
                                           << "5" << Higher;
        // The exception: with both amounts at 0 the cell lets the user go on, although 0 is
        // neither above zero nor below the gross. The refusal comes when saving.
        QTest::newRow("both zero") << "0"
                                   << "0"
                                   << "";
        QTest::newRow("empty") << "1000000"
                               << ""
                               << "Invalid Number Format";
    }
    void amounts()
    {
        QFETCH(QString, gross);
        QFETCH(QString, tax);
        QFETCH(QString, refusal);
        TestDb db;
        FakeHost host;
        profile();
        QPointer<PaymentWindow> w = open(Kind::Shipping);
        Drive::Boxes boxes;
        // An answer is queued just for the rows that expect a refusal; for the others no box
        // should come up.
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        typeIn(w, Kind::Shipping, QStringLiteral("1234567890123456"), gross, tax);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // A refusal keeps the focus in the tax cell; an accepted tax moves on to the remark.
        QCOMPARE(Drive::focusName(), refusal.isEmpty() ? QStringLiteral("txtFld(13)") : QStringLiteral("txtFld(6)"));
        if (gross == QLatin1String("0") && tax == QLatin1String("0")) {
            // Accepted by the cell, refused by the save's completeness check.
            boxes.answer(MsgResult::Ok, QStringLiteral("** Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !"));
            Drive::click(Drive::find(w, "cmdSimpan"));
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
            // The completeness check runs before anything is written, so the refused payment has
            // no row.
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE NOBUKTI = '1234567890123456'")), 0);
        }
        w->closeWindow();
    }

    void ntppLength()
    {
        TestDb db;
        FakeHost host;
        profile();
        QPointer<PaymentWindow> w = open(Kind::Construction);
        Drive::Boxes boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Data NTPP Harus 16 Digit"));
        // Fifteen characters with the comma, fourteen digits without it: too short for the 16
        // digits by either count.
        Drive::typeIn(box(w, 0), QStringLiteral("123456789,12345"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
        // Seventeen digits are typed and the cell keeps the first sixteen, so an NTPP that is too
        // long is cut while typing and raises no message.
        Drive::typeIn(box(w, 0), QStringLiteral("12345678901234567"));
        QCOMPARE(box(w, 0)->text(), QStringLiteral("1234567890123456"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker3"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    void dates_data()
    {
        // The period is March 2007 in every row. A self-paid payment may be dated on its first day
        // or months later, but not before it; the trade office's date has to lie inside the month.
        QTest::addColumn<bool>("trade");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("self-paid, month before") << false << QDate(2007, 2, 28) << false;
        QTest::newRow("self-paid, first day") << false << QDate(2007, 3, 1) << true;
        QTest::newRow("self-paid, months later") << false << QDate(2007, 11, 15) << true;
        QTest::newRow("trade office, in the month") << true << QDate(2007, 3, 15) << true;
        QTest::newRow("trade office, month before") << true << QDate(2007, 2, 28) << false;
        QTest::newRow("trade office, month after") << true << QDate(2007, 4, 1) << false;
    }
    void dates()
    {
        QFETCH(bool, trade);
        QFETCH(QDate, date);
        QFETCH(bool, accepted);
        TestDb db;
        FakeHost host;
        profile();
        // Month 3 replaces the fixture's month 5, so the boundary dates in the table belong to
        // March.
        QPointer<PaymentWindow> w = open(trade ? Kind::TradeOffice : Kind::Construction, {}, 0, true, 3);
        Drive::Boxes boxes;
        auto *picker = Drive::find<QDateEdit>(w, "DTPicker3");
        // The trade office window starts in the importer's number. A registered importer brings
        // the focus straight to the NTPP, past the name and address.
        if (trade) {
            Drive::typeIn(Drive::find(w, "mskNPWPLT"), Importer);
            Drive::enter();
        }
        // The nil NTPP may be used any number of times, so no message about the NTPP can get in
        // the way of the date check.
        Drive::typeIn(box(w, 0), Nil);
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker3"));
        const QDate before = picker->date();
        // The draft is dated on the setting day, unless the period cannot hold it.
        QCOMPARE(before, trade ? QDate(2007, 3, 1) : Setting);
        if (!accepted)
            boxes.answer(MsgResult::Ok, QStringLiteral("Tanggal Pembayaran SSP Tidak Valid"));
        Drive::typeDate(picker, date);
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), accepted ? QStringLiteral("txtFld(4)") : QStringLiteral("DTPicker3"));
        // A refused date does not stay in the picker: the date from before the typing comes back.
        QCOMPARE(picker->date(), accepted ? date : before);
        w->closeWindow();
    }

    void tradeOfficeImporter_data()
    {
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("focus");
        // Nine leading zeros make the number nil, and the name then has to be typed in txtFld(2).
        // Digits 10 to 12 are the tax office's code: 000000000123456 has 123 and passes,
        // 000000000000123 has 000 and is refused, yet fifteen zeros pass.
        QTest::newRow("fifteen zeros") << NilImporter << ""
                                       << "txtFld(2)";
        QTest::newRow("nil with an office code") << "000000000123456"
                                                 << ""
                                                 << "txtFld(2)";
        QTest::newRow("nil too short") << "00000000012"
                                       << "Data NPWP Harus 15 Karakter"
                                       << "mskNPWPLT";
        QTest::newRow("nil office 000") << "000000000000123"
                                        << "Kode KPP Tidak Valid"
                                        << "mskNPWPLT";
        // A registered number fills in the importer's name, and the focus skips to the NTPP.
        QTest::newRow("registered") << Importer << ""
                                    << "txtFld(0)";
        QTest::newRow("empty") << ""
                               << "Data NPWP Harus Diisi"
                               << "mskNPWPLT";
    }
    void tradeOfficeImporter()
    {
        QFETCH(QString, npwp);
        QFETCH(QString, refusal);
        QFETCH(QString, focus);
        TestDb db;
        FakeHost host;
        profile();
        QPointer<PaymentWindow> w = open(Kind::TradeOffice);
        Drive::Boxes boxes;
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT"));
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        Drive::typeIn(Drive::find(w, "mskNPWPLT"), npwp);
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), focus);
        if (npwp == Importer)
            QCOMPARE(box(w, 2)->text(), QStringLiteral("PT IMPOR JAYA"));
        w->closeWindow();
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO")),
                 1); // nothing registered by leaving the box
    }

    // F1 opens the trade office entry's own page.
    void tradeOfficeHelp()
    {
        TestDb db;
        FakeHost host;
        profile();
        QPointer<PaymentWindow> w = open(Kind::TradeOffice);
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT"));
        // The key goes to the importer's cell, which has the focus, so F1 has to work from inside
        // a cell.
        Drive::key(Qt::Key_F1);
        auto *help = qobject_cast<HelpWindow *>(HelpViewer::window());
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->currentContext(), 10219);
        help->close();
        Drive::settle();
        w->closeWindow();
    }

    void tradeOfficeNtpp_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("after");
        // Accepted although the test has just stored another trade office payment with the nil
        // NTPP.
        QTest::newRow("nil, twice over") << "" << Nil << "" << Nil;
        // 1111222233334444 belongs to a shipping payment, so the check looks beyond the trade
        // office's own form. A new payment has no earlier NTPP to return to, and its cell is
        // emptied.
        QTest::newRow("another payment's") << ""
                                           << "1111222233334444" << Used << "";
        // A stored payment gets its own NTPP back after the refusal, not an empty cell.
        QTest::newRow("another's, stored payment") << "3000000000000002"
                                                   << "3000000000000001" << Used << "3000000000000002";
        QTest::newRow("its own") << "3000000000000002"
                                 << "3000000000000002"
                                 << ""
                                 << "3000000000000002";
    }
    void tradeOfficeNtpp()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, after);
        TestDb db;
        FakeHost host;
        payments();
        pay(Kind::TradeOffice, {Nil, 10, 100, 1, {}, NilImporter});
        // Sequence 2 goes with the stored NTPP 3000000000000002; an empty `stored` opens a new
        // payment.
        QPointer<PaymentWindow> w = open(Kind::TradeOffice, stored, stored.isEmpty() ? 0 : 2);
        Drive::Boxes boxes;
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        Drive::typeIn(Drive::find(w, "mskNPWPLT"), Importer);
        Drive::enter();
        Drive::typeIn(box(w, 0), typed);
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(box(w, 0)->text(), after);
        QCOMPARE(Drive::focusName(), refusal.isEmpty() ? QStringLiteral("DTPicker3") : QStringLiteral("txtFld(0)"));
        w->closeWindow();
    }

    // A nil importer typed in and saved joins the counterparties once.
    void tradeOfficeSavedWithNilImporter()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<PaymentWindow> w = open(Kind::TradeOffice);
        Drive::Boxes boxes;
        // Both rounds use the same window, so the second one also proves that the draft begun
        // after a save can be filled and saved.
        for (int round = 0; round < 2; ++round) {
            Drive::typeIn(Drive::find(w, "mskNPWPLT"), NilImporter);
            Drive::enter();
            Drive::type(QStringLiteral("cv tanpa npwp"));
            Drive::enter();
            Drive::type(QStringLiteral("jl. kecil 1"));
            Drive::enter();
            QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
            typeIn(w, Kind::TradeOffice, Nil, QStringLiteral("1000"), QStringLiteral("10"));
            save(w, boxes, MsgResult::Yes);
            QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
            QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT"));
            // The masked cell's text includes its separators, so everything but digits is removed
            // before it is compared with empty.
            QCOMPARE(
                Drive::find<QLineEdit>(w, "mskNPWPLT")->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))),
                QString());
        }
        // The fixture already has a nil importer at JL. KECIL 1. Both rounds type that address
        // again, so the entry is reused and the count stays 1.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {NilImporter}), 1);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'FWklDagang' AND NOBUKTI = ?"),
                  {Nil}),
            2);
        // Completeness: the importer's address blank.
        Drive::typeIn(Drive::find(w, "mskNPWPLT"), NilImporter);
        Drive::enter();
        Drive::type(QStringLiteral("cv lain"));
        Drive::enter();
        Drive::type(QStringLiteral(" "));
        Drive::enter();
        typeIn(w, Kind::TradeOffice, Nil, QStringLiteral("1000"), QStringLiteral("10"));
        // The cells let a blank address pass: a single space and Enter lead on to the NTPP. It is
        // the save that asks for the importer's complete identity.
        boxes.answer(MsgResult::Ok, QStringLiteral("Identitas WP Importir Harus Diisi Dengan Lengkap"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // An older revision: no draft, Simpan off, Enter in the remark goes to Tutup.
    void readOnlyRevision()
    {
        TestDb db;
        FakeHost host;
        payments();
        QPointer<PaymentWindow> w = open(Kind::Rent, QStringLiteral("1000000000000001"), 1, false);
        QVERIFY(!Drive::find(w, "cmdSimpan")->isEnabled());
        QCOMPARE(box(w, 1)->text(), QStringLiteral("RUKO BLOK A (120 M2)"));
        // With Simpan disabled, it cannot take the focus after the remark, so Enter goes on to
        // Tutup.
        Drive::click(box(w, 13));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdTutup"));
        w->closeWindow();
        // Opened without an NTPP, which in an editable period would begin a draft. The check comes
        // while the window is still open, so a draft dropped on closing could not hide here.
        w = open(Kind::Rent, {}, 0, false);
        QVERIFY(!Drafts::held(SelfPaidPayment::formOf(Kind::Rent), Npwp, Month, Year, Revision));
        w->closeWindow();
    }
};

ZZ_TEST(SelfPaidEntryTest)
#include "entry_test.moc"
