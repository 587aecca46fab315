// The cigarette-sales certificate window on the May 2007 fixture, driven by
// keys and clicks.
#include "tests/pph22/Pph22Fixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/WindowRegistry.h"
#include "pph22/Register.h"
#include "pph22/frmF113305.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Pph22Fixture;

namespace {
QPointer<frmF113305> open()
{
    registerPph22Windows();
    auto *w = qobject_cast<frmF113305 *>(WindowRegistry::create(QStringLiteral("frmF113305")));
    Drive::show(w);
    return w;
}

QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

// A counterparty without NPWP, its name, address and the number; the focus
// then in the date picker.
void counterpartyAndNumber(QWidget *w, const QString &number)
{
    // Stops in the date picker instead of leaving it, because one test goes on to change the date
    // there; the others press Enter once more.
    Drive::typeIn(Drive::find(w, "mskNPWPLT"), QStringLiteral("000000000000000"));
    Drive::enter();
    Drive::type(QStringLiteral("warung rokok"));
    Drive::enter();
    Drive::type(QStringLiteral("jl. kretek 9"));
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(0)"));
    Drive::type(number);
    Drive::enter();
    QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker2"));
}
} // namespace

// This form has one line: sales in box 4, rate in 5 and tax in 6. Each test opens the window on
// its own database and fixture rows, after setting the period.
class FrmF113305Test : public QObject
{
    Q_OBJECT
private slots:
    void typedAndSaved()
    {
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113305"));
        QPointer<frmF113305> w = open();
        Drive::Boxes boxes;
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("BUKTI PEMUNGUTAN PPH PASAL 22 PENJUALAN ROKOK DI DALAM NEGERI (FINAL)"));
        QCOMPARE(box(w, 33)->text(), QStringLiteral("01.020.304.0-506.000"));
        QCOMPARE(box(w, 11)->text(), QStringLiteral("2007"));
        // The key walk in the date test counts on this format, with a two-digit day and a space
        // before the month.
        QCOMPARE(Drive::find<QDateEdit>(w, "DTPicker2")->displayFormat(), QStringLiteral("dd MMMM yyyy"));
        counterpartyAndNumber(w, QStringLiteral("123456"));
        // Only the serial part is typed; leaving the box appends /PPH22.
        QCOMPARE(box(w, 0)->text(), QStringLiteral("123456/PPH22"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
        Drive::type(QStringLiteral("200000000"));
        Drive::enter();
        // 200,000,000 at 1,50 % proposes 3,000,000, accepted by Enter alone.
        QCOMPARE(box(w, 5)->text(), QStringLiteral("1,50")); // the tariff
        Drive::enter();
        QCOMPARE(box(w, 6)->text(), QStringLiteral("3000000"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(49)"));
        QCOMPARE(Drive::find<QLineEdit>(w, "txtTerbilang")->text(), QStringLiteral("tiga juta Rupiah"));
        // Box 49 may stay empty: Enter moves on to Simpan without a refusal.
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdSimpan"));
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(Drive::find(w, "cmdSimpan"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Read back by the full number, since that is what is stored, not the 123456 typed.
        cF113305 stored;
        open(stored, QStringLiteral("123456/PPH22"));
        QCOMPARE(amount(stored, "B3"), qint64(3000000));
        QCOMPARE(stored.get(QStringLiteral("ALMLT")).toString(), QStringLiteral("JL. KRETEK 9"));
        QCOMPARE(Drive::focusName(), QStringLiteral("mskNPWPLT")); // the next draft
        w->closeWindow();
    }

    // The tax in box 6 is compared with the sales and has to lie above 0 and below them; an empty
    // refusal means accepted. No focus column is needed, because the focus stays in the cell
    // exactly when there is a refusal.
    void cellChecks_data()
    {
        QTest::addColumn<QString>("sales");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        const QString high =
            QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penjualan");
        QTest::newRow("rate 0") << "1000" << 5 << "0"
                                << "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol";
        QTest::newRow("tax 0 with sales") << "1000" << 6 << "0"
                                          << "PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol";
        QTest::newRow("tax equal to sales") << "1000" << 6 << "1000" << high;
        // The sales are rounded before the comparison: 1000,4 counts as 1000, so a tax of 1000 is
        // refused although it is below the figure typed.
        QTest::newRow("tax against sales rounded") << "1000,4" << 6 << "1000" << high;
        QTest::newRow("tax without sales") << "0" << 6 << "5" << high;
        QTest::newRow("tax below sales") << "1000" << 6 << "999" << QString();
    }
    void cellChecks()
    {
        QFETCH(QString, sales);
        QFETCH(int, cell);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113305"));
        QPointer<frmF113305> w = open();
        Drive::Boxes boxes;
        counterpartyAndNumber(w, QStringLiteral("9"));
        // Leaves the date picker, so that the sales typed next land in box 4.
        Drive::enter();
        Drive::type(sales);
        Drive::enter();
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        // Goes straight to the cell, so the tax cases leave the proposed rate as it is.
        Drive::typeIn(box(w, cell), text);
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.pending(), 0);
        // Compares two conditions: the focus is still in the cell if and only if a refusal was
        // expected.
        QCOMPARE(Drive::focusName() == QStringLiteral("txtFld(%1)").arg(cell), !refusal.isEmpty());
        w->closeWindow();
    }

    // A date outside the period is refused when left, in the withholding's words.
    void dateOutsideThePeriod()
    {
        TestDb db;
        FakeHost host;
        all();
        windowPeriod(QStringLiteral("F113305"));
        QPointer<frmF113305> w = open();
        Drive::Boxes boxes;
        counterpartyAndNumber(w, QStringLiteral("10"));
        QDateEdit *picker = Drive::find<QDateEdit>(w, "DTPicker2");
        // Kept to show that the refusal brings back the earlier date and not just some valid one.
        const QDate shown = picker->date();
        // Home and three steps right pass the two digits of the day and the space after them and
        // reach the month; Down then takes it from May to April, outside the period.
        Drive::key(Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            Drive::key(Qt::Key_Right); // to the month
        Drive::key(Qt::Key_Down);
        // Queued before Enter, because the check runs as the picker is left.
        boxes.answer(MsgResult::Ok, QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
        Drive::enter();
        QCOMPARE(picker->date(), shown);
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker2"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }
};

ZZ_TEST(FrmF113305Test)
#include "frmF113305_test.moc"
