// A box left while a notice comes up on the way keeps what was typed,
// whichever key or click left it.
#include "tests/screens/ScreenSteps.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/CertificateWindow.h"
#include "library/documents/CertificateRecord.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {
const QString Treaty =
    QStringLiteral("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian Penghindaran Pajak Berganda (P3B)");

QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

} // namespace

class LeavingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    // The rate boxes of the Pasal 26 certificates tell of the treaty rate when
    // they are entered with a gross: the gross (or the tax) just typed is
    // checked and kept, and the notice comes once.
    void aNoticeOnTheWayKeepsTheTypedAmount_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("gross");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("tax");
        QTest::addColumn<QString>("grossField");
        QTest::addColumn<QString>("taxField");
        QTest::addColumn<QString>("way");
        const struct
        {
            const char *tag, *window;
            int gross, rate, tax;
            const char *grossField, *taxField;
        } cells[] = {{"Pasal 26 royalty", "frmF113308", 17, 18, 19, "A32", "A35"},
                     {"Pasal 21/26 services", "frmF113308_A", 16, 17, 18, "A52", "A55"}};
        for (const auto &c : cells)
            for (const char *way : {"Tab", "Backtab", "Enter", "click"})
                QTest::addRow("%s, %s", c.tag, way)
                    << QString::fromLatin1(c.window) << c.gross << c.rate << c.tax << QString::fromLatin1(c.grossField)
                    << QString::fromLatin1(c.taxField) << QString::fromLatin1(way);
    }
    void aNoticeOnTheWayKeepsTheTypedAmount()
    {
        QFETCH(QString, window);
        QFETCH(int, gross);
        QFETCH(int, rate);
        QFETCH(int, tax);
        QFETCH(QString, grossField);
        QFETCH(QString, taxField);
        QFETCH(QString, way);
        TestDb db;
        ScreenSteps::openAll();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<CertificateWindow> w = ScreenSteps::newCertificate(window);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        Drive::typeIn(box(w, gross), QStringLiteral("20000000"));
        boxes.answer(MsgResult::Ok, Treaty);
        if (way == QLatin1String("Backtab")) {
            // The gross left by Enter, then the tax typed and left backwards
            // into the rate.
            Drive::enter();
            Drive::enter();
            QCOMPARE(Drive::focused(), box(w, tax));
            Drive::typeIn(box(w, tax), QStringLiteral("1000000"));
            boxes.answer(MsgResult::Ok, Treaty);
            Drive::backtab();
        } else if (way == QLatin1String("Tab")) {
            Drive::tab();
        } else if (way == QLatin1String("Enter")) {
            Drive::enter();
        } else {
            Drive::click(box(w, rate));
        }
        QCOMPARE(Drive::focused(), box(w, rate));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.shown().size(), way == QLatin1String("Backtab") ? 2 : 1);
        QCOMPARE(w->record()->get(grossField).toLongLong(), 20000000);
        QCOMPARE(box(w, gross)->text(), QStringLiteral("20.000.000"));
        if (way == QLatin1String("Backtab")) {
            QCOMPARE(w->record()->get(taxField).toLongLong(), 1000000);
            QCOMPARE(box(w, tax)->text(), QStringLiteral("1.000.000"));
        }
        // Leaving the rate computes the tax of the gross kept.
        Drive::tab();
        QCOMPARE(box(w, gross)->text(), QStringLiteral("20.000.000"));
        QCOMPARE(w->record()->get(grossField).toLongLong(), 20000000);
        QVERIFY(w->record()->get(taxField).toLongLong() > 0);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }
};

ZZ_TEST(LeavingTest)
#include "leaving_test.moc"
