// The rent and construction certificate windows: the party swap by kind (the
// counterparty in the right block, or in the left one when another party
// withheld), their rows, the save and its posting section.
#include "tests/pph4/Pph4WindowFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "counterparties/Register.h"
#include "library/core/LibraryCallLog.h"
#include "library/documents/NoBukti.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113316.h"
#include "pph4/frmF113312.h"
#include "pph4/frmF113316.h"

using namespace Pph4Win;

namespace {
// Holds what differs between the two windows, so that one test body can drive both. The numbers
// are indexes for box(), the pickers are button names, and the caption is the window title without
// the suffix of the kind.
struct Form
{
    const char *window;
    int number, rightName, rightAddress, total;
    const char *rightPicker, *leftPicker, *caption;
};
// The values are matched by position and must keep the order of the struct's fields: number box 1,
// right name 37, right address 0, total 7.
const Form Rent = {"frmF113312",
                   1,
                   37,
                   0,
                   7,
                   "Command1(1)",
                   "Command1(2)",
                   "BUKTI PEMOTONGAN PPh ATAS PERSEWAAN TANAH DAN/ATAU BANGUNAN (FINAL)"};
const Form Construction = {
    "frmF113316", 0, 2, 3, 11, "cmdNext(1)", "cmdNext(2)", "BUKTI PEMOTONGAN PEMUNGUTAN PPh JASA KONSTRUKSI (FINAL)"};

// The kind has to be in the application state before the window opens, and the two windows read it
// from different fields. The QPointer turns null when the window is destroyed, so a test can tell
// a closed window from an open one.
QPointer<CertificateWindow> openForm(const Form &f, int kind)
{
    period();
    // Wrapped in a QByteArray to compare the characters; two plain char pointers would be compared
    // by address.
    if (QByteArray(f.window) == "frmF113312")
        App().intJenisBukti = qint16(kind);
    else
        App().intJenisBukti2 = qint16(kind);
    if (QByteArray(f.window) == "frmF113312")
        return QPointer<CertificateWindow>(open<frmF113312>().data());
    return QPointer<CertificateWindow>(open<frmF113316>().data());
}

// The rows of the form, typed after the date: the rent, or the first two lines of service.
void amounts(CertificateWindow *w, const Form &f)
{
    // The index of the total box tells the forms apart: 7 is the rent, 11 the construction. After
    // location and gross, the two Enters pass the rate and the tax and leave them as calculated.
    if (f.total == 7) {
        typeEnter(QStringLiteral("rumah toko"));
        typeEnter(QStringLiteral("12345678"));
        press(focused(), Qt::Key_Return);
        press(focused(), Qt::Key_Return);
    } else {
        // Construction has three lines, each a gross followed by two boxes passed with Enter. The
        // third line gets 0, so the total comes from the first two.
        for (int line = 0; line < 3; ++line) {
            typeEnter(line < 2 ? QStringLiteral("123456789") : QStringLiteral("0"));
            press(focused(), Qt::Key_Return);
            press(focused(), Qt::Key_Return);
        }
    }
    // Ending in the remarks box proves that the Enters matched the boxes on the way. QVERIFY
    // returns from this helper alone; the calling test goes on, though it is marked as failed.
    QVERIFY(focused() == box(w, w->design().remarks));
}
} // namespace

class RentConstructionTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the registration serves the whole class.
    void initTestCase() { registerCounterpartyWindows(); }

    void thePartiesByKind_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("total");
        // 12345678 at ten percent is 1234567,8, shown rounded up as 1.234.568. Who withholds does
        // not change the tax, so both kinds expect the same total.
        QTest::newRow("rent, tenant withholds") << 0 << 1 << " (PENYEWA SEBAGAI PEMOTONG PAJAK)"
                                                << "1.234.568";
        QTest::newRow("rent, another party withheld") << 0 << 3 << " (PPh YANG DIPOTONG PIHAK LAIN)"
                                                      << "1.234.568";
        // The two lines are rounded before they are added. Together they come to 6 percent of
        // 123456789, which is 7407407,34; rounding just the sum would show 7.407.407, one less
        // than expected here.
        QTest::newRow("construction, withheld") << 1 << 1 << " (PENYEWA SEBAGAI PEMOTONG PAJAK)"
                                                << "7.407.408";
        QTest::newRow("construction, another party withheld") << 1 << 3 << " (PPh YANG DIPOTONG PIHAK LAIN)"
                                                              << "7.407.408";
    }
    // One body covers both windows and both kinds by naming the blocks after their role, theirs
    // and ours, instead of their side. Database, host, message script and call log stand before
    // the window opens.
    void thePartiesByKind()
    {
        QFETCH(int, form);
        QFETCH(int, kind);
        QFETCH(QString, suffix);
        QFETCH(QString, total);
        const Form &f = form == 0 ? Rent : Construction;
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        LibraryCallLog log;
        QPointer<CertificateWindow> w = openForm(f, kind);
        QCOMPARE(w->windowTitle(), QString::fromLatin1(f.caption) + suffix);
        const bool other = kind == 3;
        auto *left = named<NpwpEdit>(w, QStringLiteral("mskNPWP"));
        auto *right = named<NpwpEdit>(w, QStringLiteral("mskNPWPLT"));
        NpwpEdit *theirs = other ? left : right;
        NpwpEdit *ours = other ? right : left;
        // Box 32 is the name in the left block of both windows. With kind 1 the counterparty's
        // name is on the right, in box 37 for the rent and 2 for construction; with kind 3 it
        // moves to 32 and the taxpayer's own name takes the right.
        const int name = other ? 32 : f.rightName;
        const int ownName = other ? f.rightName : 32;
        QVERIFY(focused() == theirs);
        QCOMPARE(ours->digits(), Npwp);
        QVERIFY(ours->isReadOnly());
        QCOMPARE(box(w, ownName)->text(), QStringLiteral("PT ZUZO"));
        QVERIFY(box(w, ownName)->isReadOnly());
        // Just the picker beside the counterparty is offered. isHidden tells whether the button
        // itself was hidden, whatever the state of the window around it.
        QCOMPARE(named<QPushButton>(w, QString::fromLatin1(f.leftPicker))->isHidden(), !other);
        QCOMPARE(named<QPushButton>(w, QString::fromLatin1(f.rightPicker))->isHidden(), other);
        // The taxpayer's own NPWP box drops every key.
        QTest::keyClicks(ours, QStringLiteral("1"));
        QCOMPARE(ours->digits(), Npwp);
        // The counterparty without NPWP: its name and address are typed, with the kind's messages.
        clickInto(theirs);
        // Fifteen zeros stand for a counterparty without an NPWP, and the focus moves on to the
        // name for typing.
        QTest::keyClicks(theirs, QStringLiteral("000000000000000"));
        press(theirs, Qt::Key_Return);
        QVERIFY(focused() == box(w, name));
        // The answer is queued before the key press, because the message comes up inside it. The
        // refused empty entry keeps the focus, so the next typeEnter goes to the same box.
        script.answer(MsgResult::Ok,
                      other ? QStringLiteral("Nama Pemotong Harus Diisi") : QStringLiteral("Nama WP Harus Diisi"));
        typeEnter(QString());
        typeEnter(QStringLiteral("PT PENYEWA"));
        script.answer(MsgResult::Ok,
                      other ? QStringLiteral("Alamat Pemotong Harus Diisi") : QStringLiteral("Alamat WP Harus Diisi"));
        typeEnter(QString());
        typeEnter(QStringLiteral("JL. SUDIRMAN 5"));
        QVERIFY(focused() == box(w, f.number));
        typeEnter(QStringLiteral("5"));
        press(focused(), Qt::Key_Return); // the date
        amounts(w, f);
        QCOMPARE(box(w, f.total)->text(), total);
        QVERIFY(named<QLineEdit>(w, QStringLiteral("txtTerbilang"))->text().endsWith(QStringLiteral(" Rupiah")));
        // The answers are used in this order: Yes to the question before the save, then Ok to the
        // message that it succeeded.
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, QStringLiteral("cmdSimpan"));
        expectClean(script);
        // mid(3) drops "frm" from the window name, which leaves the form code F113312 or F113316.
        QCOMPARE(stored(QString::fromLatin1(f.window).mid(3)), 1);
        // The counterparty's group always holds the counterparty; the section follows the kind.
        std::unique_ptr<CertificateRecord> r;
        if (form == 0)
            r = std::make_unique<cF113312>();
        else
            r = std::make_unique<cF113316>();
        // The 5 typed in the number box was stored as 000005 with the suffix of the article 4
        // setting, so the key is put together the same way.
        open(*r, QStringLiteral("000005") + NoBukti::settingFor(4).value(1));
        QCOMPARE(r->rsData().text(QStringLiteral("NPWPLT")), QStringLiteral("000000000000000"));
        QCOMPARE(r->rsData().text(QStringLiteral("NmWPLT")), QStringLiteral("PT PENYEWA"));
        QCOMPARE(r->rsData().text(QStringLiteral("NmWP")), QStringLiteral("PT ZUZO"));
        QCOMPARE(r->rsData().value(QStringLiteral("JenisBukti")).toInt(), kind);
        // The logged arguments are list, month, year, revision, the dash and the section. Kind 3
        // posts to section 1, kind 1 to section 0.
        QVERIFY(
            log.calls().contains(QStringLiteral("cD113206.UpdList(D113206, 5, 2007, 0, -, %1)").arg(other ? 1 : 0)));
        QCOMPARE(partners(QStringLiteral("000000000000000")), 1);
        // The next draft of the same kind stands ready.
        QVERIFY(focused() == theirs);
        QVERIFY(theirs->digits().isEmpty());
        QCOMPARE(ours->digits(), Npwp);
        click(w, QString::fromLatin1(QByteArray(f.window) == "frmF113312" ? "cmdClose" : "cmd_tutup"));
    }

    // Walks the rent's boxes in order: 4 location, 5 gross, 6 rate, 7 tax, 2 remarks. A refused
    // entry keeps or moves the focus, and the next typing relies on where it went.
    void theRentsOwnRules()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<CertificateWindow> w = openForm(Rent, 1);
        nilCounterparty(w, named<NpwpEdit>(w, QStringLiteral("mskNPWPLT")), 37, 0);
        typeEnter(QStringLiteral("1"));
        // The location never entered: the save asks for it before anything else of its own.
        clickInto(box(w, 5));
        typeEnter(QStringLiteral("2000000"));
        press(focused(), Qt::Key_Return);
        press(focused(), Qt::Key_Return);
        QVERIFY(focused() == box(w, 2));
        script.answer(MsgResult::Ok, QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi"));
        click(w, QStringLiteral("cmdSimpan"));
        QVERIFY(focused() == box(w, 4));
        script.answer(MsgResult::Ok, QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi"));
        typeEnter(QString());
        typeEnter(QStringLiteral("RUKO"));
        // A gross of 0 is accepted when typed and gives a tax of 0; the refusal waits until the
        // tax box is left.
        typeEnter(QStringLiteral("0"));
        press(focused(), Qt::Key_Return);
        QCOMPARE(box(w, 7)->text(), QStringLiteral("0"));
        // Gross and tax 0: the gross first; the tax box does not hold the focus.
        script.answer(MsgResult::Ok,
                      QStringLiteral("Jumlah Bruto Nilai Sewa dan PPh Yang Dipotong Tidak Boleh Sama Dengan Nol"));
        press(focused(), Qt::Key_Return);
        QVERIFY(focused() == box(w, 5));
        typeEnter(QStringLiteral("1000000"));
        // A step without a message is one the box accepts. The limits are tried from both sides: 0
        // and 150 fail as a rate but 99,99 passes, and with a gross of 1000000 a tax of the same
        // amount fails while 100000 passes.
        const struct
        {
            int index;
            const char *typed, *message;
        } steps[] = {
            {6, "150", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"},
            {6, "0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
            {6, "99,99", nullptr},
            {7, "1000000", "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Nilai Sewa"},
            {7, "0", "PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
            {7, "100000", nullptr},
        };
        for (const auto &s : steps) {
            if (s.message)
                script.answer(MsgResult::Ok, QString::fromLatin1(s.message));
            QVERIFY2(enter(w, s.index, QString::fromLatin1(s.typed)) == !s.message, s.typed);
        }
        QVERIFY(focused() == box(w, 2));
        expectClean(script);
        // The typed entries make the close ask first. No drops them, and the draft row must go
        // with the window, or it would stay behind under the dash.
        script.answer(MsgResult::No, QStringLiteral("Data Telah Diubah. Simpan Perubahan?"));
        click(w, QStringLiteral("cmdClose"));
        settle();
        expectClean(script);
        QVERIFY(w.isNull());
        QCOMPARE(drafts(QStringLiteral("F113312")), 0);
    }

    // The certificate is stored through the library first, since the window of an older revision
    // can show one but not save it.
    void anOlderRevisionFocusesTutup()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        {
            cF113316 r;
            newDraft(r, 3);
            r.LetB13(1000000);
            store(r, QStringLiteral("000001/PPH4"));
        }
        period(false);
        // Must be the kind the certificate was drafted with. Kind 3 puts the counterparty BUDI on
        // the left, in box 32, and the taxpayer on the right, in box 2.
        App().intJenisBukti2 = 3;
        fromList(QStringLiteral("000001/PPH4"));
        QPointer<frmF113316> w = open<frmF113316>();
        QCOMPARE(named<NpwpEdit>(w, QStringLiteral("mskNPWP"))->digits(), QStringLiteral("000000000000000"));
        QCOMPARE(box(w, 32)->text(), QStringLiteral("BUDI"));
        QCOMPARE(box(w, 2)->text(), QStringLiteral("PT ZUZO"));
        QVERIFY(!named<QPushButton>(w, QStringLiteral("cmdSimpan"))->isEnabled());
        QVERIFY(!named<QPushButton>(w, QStringLiteral("cmdCetak"))->isHidden());
        // Box 12 holds the remarks. With the save button disabled, Enter there leads to the close
        // button.
        QVERIFY(enter(w, 12, QStringLiteral("LIHAT")));
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("cmd_tutup")));
        expectClean(script);
        click(w, QStringLiteral("cmd_tutup"));
    }
};

ZZ_TEST(RentConstructionTest)
#include "rent_construction_test.moc"
