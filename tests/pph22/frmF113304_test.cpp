// The industry and exporters certificate window on the May 2007 fixture,
// driven by keys and clicks.
#include "tests/pph22/Pph22Fixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/NpwpEdit.h"
#include "common/WindowRegistry.h"
#include "library/counterparties/cPartnerInfo.h"
#include "library/printing/cReportPrinter.h"
#include "pph22/Register.h"
#include "pph22/frmF113304.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace Pph22Fixture;

namespace {
const QString Info = QStringLiteral("INFORMASI");

// Returns a QPointer so that a test can see the window destroyed: it turns null by itself after
// the close button.
QPointer<frmF113304> open()
{
    registerPph22Windows();
    auto *w = qobject_cast<frmF113304 *>(WindowRegistry::create(QStringLiteral("frmF113304")));
    Drive::show(w);
    return w;
}

QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

void typeAndEnter(QWidget *w, int i, const QString &text)
{
    Drive::typeIn(box(w, i), text);
    Drive::enter();
}

// A counterparty without NPWP, its name and address typed; then the number.
void counterpartyAndNumber(QWidget *w, const QString &number)
{
    Drive::typeIn(Drive::find(w, "mskNPWPLT"), QStringLiteral("000000000000000"));
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(2)"));
    Drive::type(QStringLiteral("toko kaca"));
    Drive::enter();
    Drive::type(QStringLiteral("jl. kaca 1"));
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
    Drive::type(number);
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker2"));
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
}

// The draft carries the number '-' and isn't counted; the fixture itself brings two certificates.
int storedCount()
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113304 WHERE NOBUKTI <> '-'")).toInt();
}

ChildWindow *shown(FakeHost &host, const QString &name)
{
    for (QMdiSubWindow *sub : host.mdiArea()->subWindowList())
        if (auto *w = qobject_cast<ChildWindow *>(sub->widget()); w && w->objectName() == name && !w->isClosed())
            return w;
    return nullptr;
}
} // namespace

// The box numbers follow the form's rows. Rows 1 to 4 take three boxes each for price, rate and
// tax, from 4 to 15; rows 5 to 7 take four, with one more in front, from 16 to 27. So row 5 is 16
// to 19 and row 6 is 20 to 23, which the numbers in the tests below rely on. Box 28 is the total.
class FrmF113304Test : public QObject
{
    Q_OBJECT
private slots:
    // A certificate typed by keys from the counterparty to the remarks, saved,
    // and the next draft ready.
    void typedSavedAndTheNextDraft()
    {
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113304"));
        QPointer<frmF113304> w = open();
        Drive::Boxes boxes;
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("BUKTI PEMUNGUTAN PPh Pasal 22 (Oleh Badan Usaha Industri /Eksportir Tertentu )"));
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT"));
        QCOMPARE(box(w, 30)->text(), QStringLiteral("01.020.304.0-506.000"));
        QVERIFY(Drive::find<QPushButton>(w, "cmdCetak")->isHidden());
        counterpartyAndNumber(w, QStringLiteral("7"));
        QCOMPARE(box(w, 0)->text(), number(7));
        // 100,000,000 at 0,25 % proposes 250,000, which the total then shows with separators.
        Drive::type(QStringLiteral("100000000"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(5)"));
        QCOMPARE(box(w, 5)->text(), QStringLiteral("0,25")); // the tariff, typed over or not
        Drive::enter();
        QCOMPARE(box(w, 6)->text(), QStringLiteral("250000")); // proposed, bare while typed
        Drive::enter();
        QCOMPARE(box(w, 28)->text(), QStringLiteral("250.000"));
        QCOMPARE(Drive::find<QLineEdit>(w, "txtTerbilang")->text(), QStringLiteral("dua ratus lima puluh ribu Rupiah"));
        QStringList path;
        // Rows 2 to 4 give 9 boxes and rows 5 to 7 give 12, so 21 Enters lead from box 7 past box
        // 27 to the remarks. Row 5 therefore starts at position 9 and row 6 at 13.
        for (int i = 0; i < 21; ++i) {
            path << Drive::focusName();
            if (Drive::focusName() == QLatin1String("txtFld(17)"))
                Drive::type(QStringLiteral("0")); // row 5 left without a price: no rate needed
            Drive::enter();
        }
        QCOMPARE(path.first(), QStringLiteral("txtFld(7)"));
        QCOMPARE(path.at(9), QStringLiteral("txtFld(16)"));
        QCOMPARE(path.at(13), QStringLiteral("txtFld(20)"));
        QCOMPARE(path.last(), QStringLiteral("txtFld(27)"));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(49)"));
        Drive::type(QStringLiteral("inv-7"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdSimpan"));
        // The question and the confirmation are queued together, since both appear during the one
        // click.
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(storedCount(), 3);
        cF113304 stored;
        open(stored, number(7));
        // In B15 the first digit is the row and the second the column, 5 being the tax.
        QCOMPARE(amount(stored, "B15"), qint64(250000));
        QCOMPARE(stored.get(QStringLiteral("INVOICE")).toString(), QStringLiteral("INV-7"));
        QCOMPARE(stored.get(QStringLiteral("NmWPLT")).toString(), QStringLiteral("TOKO KACA"));
        // The next draft: empty number, the focus back in the NPWP box.
        QVERIFY(box(w, 0)->text().isEmpty());
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT"));
        w->closeWindow();
        QCOMPARE(storedCount(), 3); // the draft left behind is dropped
    }

    // An empty refusal means the text is accepted. A refused text leaves the focus in its cell,
    // except where row 5 lacks its name: then the focus goes to the box to be filled in.
    void cellChecks_data()
    {
        QTest::addColumn<QStringList>("before"); // box=text pairs typed first
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("focusAfter");
        const QString rateLow = QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        const QString low = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        const QString high = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Harga");
        QTest::newRow("price emptied") << QStringList() << 4 << ""
                                       << "Invalid Number Format"
                                       << "txtFld(4)";
        QTest::newRow("rate 100") << QStringList() << 8 << "100"
                                  << "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"
                                  << "txtFld(8)";
        // Row 3 refuses a rate of 0 even with no price. Row 5 is more lenient, as the next two
        // rows show: 0 passes while its price is 0 and is refused once the price is 1000.
        QTest::newRow("rate 0 without price") << QStringList() << 11 << "0" << rateLow << "txtFld(11)";
        QTest::newRow("row 5 rate 0 without price") << QStringList() << 18 << "0" << QString() << "txtFld(19)";
        QTest::newRow("row 5 rate 0 with a price") << QStringList{"17=1000"} << 18 << "0" << rateLow << "txtFld(18)";
        // With a price of 1000 the tax has to lie above 0 and below the price: 0 and 1000 are
        // refused, 999 passes.
        QTest::newRow("tax 0 with a price") << QStringList{"4=1000"} << 6 << "0" << low << "txtFld(6)";
        QTest::newRow("tax equal to price") << QStringList{"4=1000"} << 6 << "1000" << high << "txtFld(6)";
        QTest::newRow("tax below price") << QStringList{"4=1000"} << 6 << "999" << QString() << "txtFld(7)";
        // Against a price of 0 a tax of 5 is already too high, so it gets the upper-bound text.
        QTest::newRow("tax without a price") << QStringList{"7=0"} << 9 << "5" << high << "txtFld(9)";
        // 500 is a valid tax for a price of 1000; what stops it is the empty name in box 16. Row
        // 6, tried next, passes 15 with its sector in box 20 left empty.
        QTest::newRow("row 5 tax without a name") << QStringList{"17=1000", "18=0,5"} << 19 << "500"
                                                  << "Jenis Industri Harus Diisi"
                                                  << "txtFld(16)";
        QTest::newRow("row 6 tax without a sector")
            << QStringList{"21=1000"} << 23 << "15" << QString() << "txtFld(24)";
    }
    void cellChecks()
    {
        QFETCH(QStringList, before);
        QFETCH(int, cell);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, focusAfter);
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113304"));
        QPointer<frmF113304> w = open();
        Drive::Boxes boxes;
        counterpartyAndNumber(w, QStringLiteral("9"));
        for (const QString &b : before)
            typeAndEnter(w, b.section('=', 0, 0).toInt(), b.section('=', 1));
        // Taken after the pairs and before the text under test, to show later that the record kept
        // its value. Only the case of the empty name uses it: box 19 gives row (19 - 1) / 4 + 1 =
        // 5, and with column 5 that is B55.
        const QVariant stored = w->record()->get(cF113304::cell((cell - 1) / 4 + 1, 5));
        // Queued only now, so a box raised by the preparatory pairs can't use up the answer.
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        typeAndEnter(w, cell, text);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(Drive::focusName(), focusAfter);
        if (refusal == QLatin1String("Jenis Industri Harus Diisi"))
            QCOMPARE(w->record()->get(QStringLiteral("B55")), stored); // not stored, though the focus moved
        w->closeWindow();
    }

    // Simpan checks completeness; Cancel goes back to the NPWP box and No
    // drops the draft.
    void saveChecksAndAnswers()
    {
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113304"));
        QPointer<frmF113304> w = open();
        Drive::Boxes boxes;
        counterpartyAndNumber(w, QStringLiteral("8"));
        boxes.answer(MsgResult::Ok, QStringLiteral("*  Nomor Bukti Potong")); // no tax yet
        Drive::click(Drive::find(w, "cmdSimpan"));
        QCOMPARE(boxes.shown().last().title, QStringLiteral("PERINGATAN"));
        Drive::click(box(w, 4));
        Drive::type(QStringLiteral("1000000"));
        Drive::tab();                               // the rate as proposed
        Drive::tab();                               // the tax as proposed: 2.500
        typeAndEnter(w, 6, QStringLiteral("2600")); // typed over
        // 2,000 at 0,25 % is 5, and this replaces the 2600 typed by hand.
        typeAndEnter(w, 4, QStringLiteral("2000")); // a price set after its tax proposes the tax again
        QCOMPARE(box(w, 6)->text(), QStringLiteral("5"));
        // Cancel stores nothing but keeps the entries, so the second click can ask the same
        // question again; No then gives an empty draft, with the number cleared and the tax at 0.
        boxes.answer(MsgResult::Cancel, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT"));
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(storedCount(), 2);
        QVERIFY(box(w, 0)->text().isEmpty()); // a new draft
        QCOMPARE(box(w, 6)->text(), QStringLiteral("0"));
        w->closeWindow();
    }

    // Opened from the list: Cetak shows, its own number passes, another's is
    // refused and its own comes back; Tutup returns to the list.
    void fromTheListAndBack()
    {
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113304"));
        // Sets up by hand the state for opening certificate 1 as a stored one that came from the
        // list. It has to be in place before the window is created, which reads it while opening.
        AppState &s = App();
        s.intBaru = 0;
        s.intUbah = 1;
        s.intDariDaftar = 1;
        s.strNoBukti = number(1);
        Partner p;
        p.npwp = QStringLiteral("013121660091000");
        p.nama = QStringLiteral("CV SUMBER REJEKI");
        p.alamat = QStringLiteral("JL. PASAR BARU 5 KUDUS");
        p.kodeFaktur = QStringLiteral("-");
        cPartnerInfo().insert(p);
        // Catches the preview as text, to be compared below. The sink is shared by the whole
        // program and is therefore removed at the end.
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        QPointer<frmF113304> w = open();
        Drive::Boxes boxes;
        QCOMPARE(box(w, 0)->text(), number(1));
        QCOMPARE(box(w, 28)->text(), QStringLiteral("1.520.000"));
        QVERIFY(!Drive::find<QPushButton>(w, "cmdCetak")->isHidden());
        // Number 2 is another stored certificate, so the box falls back to number 1.
        boxes.answer(MsgResult::Ok, QStringLiteral("Telah Dipakai"));
        typeAndEnter(w, 0, QStringLiteral("2"));
        QCOMPARE(box(w, 0)->text(), number(1));
        typeAndEnter(w, 0, QStringLiteral("1"));
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker2"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QCOMPARE(sink->calls, QStringList{"preview F.1.1.33.04 05/2007 " + number(1)});
        // Closing destroys the window, so the QPointer is null, and brings up the list, which this
        // test never opened itself. That list is then closed here too.
        Drive::click(Drive::find(w, "cmdClose"));
        QVERIFY(!w);
        QVERIFY(shown(host, QStringLiteral("frmD113204")));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        cReportPrinter::setSink(nullptr);
        shown(host, QStringLiteral("frmD113204"))->closeWindow();
    }

    // With the last argument of windowPeriod false the window still opens, but saving is disabled
    // and no draft row is added. The fixture already has one '-' row in this table, so the count
    // stays at 1 and not 0.
    void olderRevisionMakesNoDraft()
    {
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113304"), false);
        QPointer<frmF113304> w = open();
        QVERIFY(!Drive::find<QPushButton>(w, "cmdSimpan")->isEnabled());
        cDataGateway gw;
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113304 WHERE NOBUKTI = '-'")).toInt(),
                 1); // the fixture's own
        w->closeWindow();
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file, and
// it must come after the class.
ZZ_TEST(FrmF113304Test)
#include "frmF113304_test.moc"
