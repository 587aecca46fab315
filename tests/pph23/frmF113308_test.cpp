// The Pasal 26 certificate window under real keys and clicks.
#include "Pph23Window.h"
#include "support/FakeHost.h"
#include "support/TestDb.h"
#include "support/TestRegistry.h"

#include "library/pph23/cF113308.h"
#include "pph23/frmF113308.h"

using namespace Win23;

namespace {
const QString Treaty = QStringLiteral("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian Penghindaran Pajak Berganda (P3B)");
}

class FrmF113308Test : public QObject
{
    Q_OBJECT
private slots:
    void smoke()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113308> w = open<frmF113308>();
        QCOMPARE(rows(QStringLiteral("F113308"), Draft), 1);
        QCOMPARE(focused(), npwpBox(w));
        header(w);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(box(w, 7)->text(), QStringLiteral("000001") + suffix());
        QCOMPARE(w->record()->GetTanggal(), QDate(Year, Month, 15));
        QCOMPARE(focused(), box(w, 11));
        QTest::keyClicks(focused(), QStringLiteral("100000000"));
        script.answer(MsgResult::Ok, Treaty);
        key(Qt::Key_Return);
        QCOMPARE(focused(), box(w, 12));
        QCOMPARE(box(w, 13)->text(), QStringLiteral("20.000.000"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w, "cmdTutup");
        settle();
        QCOMPARE(rows(QStringLiteral("F113308"), Draft), 0);
    }
};

ZZ_TEST(FrmF113308Test)
#include "frmF113308_test.moc"
