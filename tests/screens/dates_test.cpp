// The date boxes: digits typed where a click or Ctrl+A put them, the dates a
// window starts on taken from the program's clock, and a certificate that is
// only looked at.
#include "tests/screens/ScreenSteps.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/CertificateWindow.h"
#include "common/PaymentWindow.h"
#include "common/ReturnWindow.h"
#include "common/WindowRegistry.h"
#include "library/core/Clock.h"
#include "library/documents/CertificateRecord.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {
// A new Pasal 26 certificate typed up to its first cell.
QPointer<CertificateWindow> certificate()
{
    return ScreenSteps::newCertificate(QStringLiteral("frmF113308"));
}

QDateEdit *dateBox(CertificateWindow *w)
{
    return Drive::find<QDateEdit>(w, w->design().names.datePicker);
}

// A click on the character at `at` of the date as shown.
void clickAt(QDateEdit *box, int at)
{
    auto *line = box->findChild<QLineEdit *>();
    const QString shown = line->text();
    const int x = line->textMargins().left() + 2 + line->fontMetrics().horizontalAdvance(shown.left(at)) +
                  line->fontMetrics().horizontalAdvance(shown.mid(at, 1)) / 2;
    Drive::click(line, QPoint(x, line->height() / 2));
}

struct ClockAt
{
    explicit ClockAt(const QDate &d) { Clock::set(QDateTime(d, QTime(10, 0))); }
    ~ClockAt() { Clock::reset(); }
};
} // namespace

class DatesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    // A click into the day, the month or the year and the digits typed
    // replace that part; the next part is selected once the part is full.
    void digitsAfterAClickGoIntoThePartClicked_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDateTimeEdit::Section>("then");
        QTest::newRow("day") << 1 << "20" << QDate(2007, 5, 20) << QDateTimeEdit::MonthSection;
        QTest::newRow("month") << 4 << "11" << QDate(2007, 11, 15) << QDateTimeEdit::YearSection;
        QTest::newRow("year") << 8 << "2008" << QDate(2008, 5, 15) << QDateTimeEdit::YearSection;
    }
    void digitsAfterAClickGoIntoThePartClicked()
    {
        QFETCH(int, at);
        QFETCH(QString, digits);
        QFETCH(QDate, date);
        QFETCH(QDateTimeEdit::Section, then);
        TestDb db;
        ScreenSteps::openAll();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<CertificateWindow> w = certificate();
        QDateEdit *box = dateBox(w);
        box->setDate(QDate(2007, 5, 15));
        clickAt(box, at);
        QCOMPARE(Drive::focusName(), box->objectName());
        Drive::type(digits);
        QCOMPARE(box->date(), date);
        QCOMPARE(box->currentSection(), then);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // Ctrl+A and the whole date typed: it replaces the date shown.
    void aDateTypedOverTheWholeDate()
    {
        TestDb db;
        ScreenSteps::openAll();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<CertificateWindow> w = certificate();
        QDateEdit *box = dateBox(w);
        Drive::typeIn(box, QStringLiteral("20052007"));
        QCOMPARE(box->date(), QDate(2007, 5, 20));
        Drive::enter(); // accepted by the period: the focus moves on
        QVERIFY(Drive::focusName() != box->objectName());
        QCOMPARE(w->record()->GetTanggal(), QDate(2007, 5, 20));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // A date left half typed by a click is read as it stands: one that does
    // not exist keeps the focus and the button clicked does not act; one
    // that does is the certificate's.
    void aDateLeftForAButtonIsReadFirst()
    {
        TestDb db;
        ScreenSteps::openAll();
        ScreenSteps::storeReturns();
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<CertificateWindow> w = certificate();
        QDateEdit *box = dateBox(w);
        Drive::typeIn(box, QStringLiteral("31/04"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Tanggal 31/04/2007 Tidak Valid"));
        Drive::click(Drive::find(w, w->design().names.save));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.shown().size(), 1); // no question of the save
        QCOMPARE(Drive::focusName(), box->objectName());
        QCOMPARE(box->date(), QDate(2007, 5, 15));
        QCOMPARE(w->record()->GetTanggal(), QDate(2007, 5, 15));
        Drive::typeIn(box, QStringLiteral("3/5"));
        Drive::click(w->txtFld(w->design().boxes.number));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focused(), w->txtFld(w->design().boxes.number));
        QCOMPARE(box->date(), QDate(2007, 5, 3));
        QCOMPARE(w->record()->GetTanggal(), QDate(2007, 5, 3));
        w->closeWindow();
    }

    // Every window that shows a date starts from the program's clock: a
    // certificate on its day inside the period, else on the period's first
    // day; no payment or return shows the system's day.
    void windowsStartOnTheProgramsClock_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::newRow("today in the period") << QDate(2007, 5, 20);
        QTest::newRow("today after the period") << QDate(2026, 12, 16);
    }
    void windowsStartOnTheProgramsClock()
    {
        QFETCH(QDate, today);
        const bool inPeriod = today.year() == 2007 && today.month() == 5;
        TestDb db;
        ClockAt clock(today);
        ScreenSteps::openAll();
        ScreenSteps::storeReturns();
        FakeHost host;
        QStringList certificates, faults;
        int payments = 0, returns = 0;
        for (const QString &name : WindowRegistry::names()) {
            ScreenSteps::openAll();
            App().dtTglSetting = inPeriod ? today : QDate(2007, 5, 1);
            App().intJenisBukti = App().intJenisBukti2 = 1; // the first kind of those that have kinds
            QPointer<ChildWindow> w = WindowRegistry::create(name);
            auto *c = qobject_cast<CertificateWindow *>(w.data());
            auto *p = qobject_cast<PaymentWindow *>(w.data());
            auto *r = qobject_cast<ReturnWindow *>(w.data());
            if (!c && !p && !r) {
                delete w.data();
                continue;
            }
            Drive::show(w);
            if (!w || w->isClosed() || !w->isVisible())
                continue; // it cannot open without data of its own
            QList<QDateEdit *> dates;
            if (c) {
                certificates << name;
                const QDate d = dateBox(c)->date();
                if (inPeriod ? d != today : (d.year() != 2007 || d.month() != 5))
                    faults << QStringLiteral("%1 starts on %2").arg(name, d.toString(Qt::ISODate));
            }
            if (p) {
                ++payments;
                dates << Drive::find<QDateEdit>(p, QStringLiteral("DTPicker3"));
            }
            if (r) {
                ++returns;
                dates << r->paymentPicker() << r->reportPicker();
            }
            // A date the window takes when it has none of its own is the
            // clock's; no picker shows the system's day.
            for (QDateEdit *d : dates)
                if (d && d->date() == QDate::currentDate())
                    faults
                        << QStringLiteral("%1 %2 shows %3").arg(name, d->objectName(), d->date().toString(Qt::ISODate));
            w->closeWindow();
            Drive::settle();
        }
        qInfo("%s", qPrintable(certificates.join(QLatin1Char(' '))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(certificates.size() >= 10);
        QVERIFY(payments >= 1);
        QVERIFY(returns >= 5);
    }

    // A certificate of a revision that is only looked at: its date box is
    // inside the period and is left without a word.
    void aCertificateOnlyLookedAtRefusesNoLeave()
    {
        TestDb db;
        ClockAt clock(QDate(2026, 12, 16));
        ScreenSteps::openAll(false);
        FakeHost host;
        Drive::Boxes boxes;
        QPointer<CertificateWindow> w =
            qobject_cast<CertificateWindow *>(WindowRegistry::create(QStringLiteral("frmF113308")));
        Drive::show(w);
        QDateEdit *box = dateBox(w);
        QCOMPARE(box->date(), QDate(2007, 5, 1));
        Drive::typeIn(box, QStringLiteral("16122026"));
        Drive::tab();
        QVERIFY(Drive::focusName() != box->objectName());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }
};

ZZ_TEST(DatesTest)
#include "dates_test.moc"
