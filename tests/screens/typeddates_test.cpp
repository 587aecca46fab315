// Every kind of date box, typed as a clerk types a date: with its slashes,
// as digits alone, with a slash typed early, and dates that do not exist.
// The box shows the date typed, Simpan stores it; a date that does not exist
// is refused where it is typed and never stored.
#include "tests/payments/PaymentDrive.h"
#include "tests/payments/PaymentsFixture.h"
#include "tests/pph15/Pph15Windows.h"
#include "tests/screens/ScreenSteps.h"
#include "tests/selfpaid/SelfPaidWindows.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "app/Register.h"
#include "common/CertificateWindow.h"
#include "common/PaymentWindow.h"
#include "library/core/Clock.h"
#include "library/core/MenuCatalog.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateTables.h"
#include "library/documents/ReturnIndex.h"
#include "library/pph15/cF113205.h"
#include "payments/frmDaftarPBK.h"
#include "payments/frmSSP.h"
#include "pph15/frmF113205.h"
#include "selfpaid/Register.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {
using Typing = std::function<void(QDateEdit *)>;

// One date box: a date its window takes, and the window opened on a fresh
// database, its box handed to the typing and what the box took saved; the
// date the stored row holds then.
struct DateBox
{
    // Doubles as the row label in the data tests and as the key that aDateIsJudgedWhole looks up,
    // so a renamed entry has to be renamed there too, and two entries may not share a name.
    const char *name;
    // Both what is typed and what the stored row must hold. A month-only box has the first of the
    // month here, because wizard() gives back day 1.
    QDate date;
    bool monthOnly;
    // Calls the typing once its box is open, then saves and reads the row back. An invalid date
    // means that nothing readable was stored, which fails the caller's comparison.
    std::function<QDate(Drive::Boxes &, const Typing &)> run;
};

// A text value has to start as ISO yyyy-MM-dd for toDate() to read it; null or any other text
// becomes an invalid QDate, which equals none of the expected dates.
QDate storedDate(const QString &sql, const QVariantList &params = {})
{
    return cDataGateway().Scalar(sql, params).toDate();
}

// Queues the confirmation and then the success message. It has to run before the click on the save
// button, since both boxes come up while that click is still being handled, and after the typing,
// which may queue answers of its own.
void answerSave(Drive::Boxes &boxes)
{
    boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan")).answer(MsgResult::Ok, QStringLiteral("Berhasil"));
}

// Holds the program's clock at ten o'clock on the given day for as long as the object lives. The
// destructor resets it on every way out of the scope, so a set date does not leak into the next
// test.
struct ClockAt
{
    explicit ClockAt(const QDate &d) { Clock::set(QDateTime(d, QTime(10, 0))); }
    ~ClockAt() { Clock::reset(); }
};

// Stores a profile, opens it for change, and types its date. The INSERT leaves TGL_PENGUKUHAN out,
// so the date read back is not one the setup supplied; with one profile stored, the SELECT needs
// no WHERE.
QDate taxpayer(Drive::Boxes &boxes, const Typing &typing)
{
    cDataGateway().ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP, NAMA_WP_PROFILE, ALAMAT, KLU, JENIS_WP, KODE_FAKTUR, NKKPP)"
                       " VALUES (?, ?, 'PT ZUZO', 'JL. MERDEKA 1', '12345', 'Pemungut', 'ABCDE123', 'KPP')"),
        {QStringLiteral("092542943407000"), QStringLiteral("092542943407000")});
    // The same number as in the row just inserted, set before the window is created so that the
    // window and the row speak of one taxpayer.
    App().strNPWP = QStringLiteral("092542943407000");
    QPointer<ChildWindow> w = WindowRegistry::create(QStringLiteral("FrmProfile"));
    Drive::show(w);
    Drive::click(Drive::find(w, QStringLiteral("cmdModify")));
    typing(Drive::find<QDateEdit>(w, QStringLiteral("DTPicker4")));
    answerSave(boxes);
    Drive::click(Drive::find(w, QStringLiteral("cmdSave")));
    w->closeWindow();
    return storedDate(QStringLiteral("SELECT TGL_PENGUKUHAN FROM PROFILE"));
}

// A new certificate of the May 2007 period with one taxed row.
QDate certificate(const QString &kdForm, Drive::Boxes &boxes, const Typing &typing)
{
    ScreenSteps::openAll();
    ScreenSteps::storeReturns();
    App().intJenisBukti = App().intJenisBukti2 = 1; // the first kind of those that have kinds
    QPointer<CertificateWindow> w = ScreenSteps::newCertificate(QStringLiteral("frm") + kdForm);
    // Fills the row from the valid cells of this form. A field without a box, or with a locked
    // one, is passed over; Tab after each value leaves the box, as a clerk would, before the next
    // is typed.
    for (const auto &[field, value] : ValidCertificate::cells(kdForm))
        if (QLineEdit *b = w->boxOf(field); b && !b->isReadOnly()) {
            Drive::typeIn(b, value);
            Drive::tab();
        }
    // The picker and the save button are named by the window's own design, which lets this one
    // function drive all five certificate forms in dateBoxes().
    typing(Drive::find<QDateEdit>(w, w->design().names.datePicker));
    answerSave(boxes);
    Drive::click(Drive::find(w, w->design().names.save));
    w->closeWindow();
    // The table differs by form, and an identifier cannot be a bound parameter, so it is put into
    // the text in quotes. The LIKE matches the number by its first six digits, whatever follows
    // them.
    return storedDate(QStringLiteral("SELECT Dtp FROM \"%1\" WHERE NOBUKTI LIKE '000001%'")
                          .arg(CertificateTables::form(kdForm)->table));
}

// The SSP "c" of the May 2007 Pasal 21/26 return, opened from its list.
QDate ssp(Drive::Boxes &boxes, const Typing &typing)
{
    PaymentsFixture::all();
    PaymentsFixture::state();
    QPointer<frmSSP> w = new frmSSP;
    Drive::show(w);
    // Rows count from 0, so this is the fourth payment in the list. It must be the one whose NTPP
    // the SELECT at the end asks for, or the date of another row would be read.
    PaymentDrive::clickRow(PaymentDrive::get<QTableView>(w, QStringLiteral("lstSSP")), 3);
    // Set up before cmdEdit is clicked, because the handler has to be waiting when the detail
    // window opens. Typing and saving both happen inside it.
    Drive::whenShown(QStringLiteral("frmSSPDetail"), [&](QWidget *d) {
        typing(Drive::find<QDateEdit>(d, QStringLiteral("dtTglSetor")));
        answerSave(boxes);
        Drive::click(Drive::find(d, QStringLiteral("cmdSave")));
    });
    Drive::click(Drive::find(w, QStringLiteral("cmdEdit")));
    // The QPointer is null if the list has already been destroyed by now.
    if (w)
        w->closeWindow();
    return storedDate(QStringLiteral("SELECT TglSSP FROM DATSSP WHERE NTPP = '5555666677778888'"));
}

// PBK-01 of the May 2007 Pasal 21/26 return, opened from its list.
QDate pbk(Drive::Boxes &boxes, const Typing &typing)
{
    PaymentsFixture::all();
    PaymentsFixture::state();
    QPointer<frmDaftarPBK> list = new frmDaftarPBK;
    Drive::show(list);
    PaymentDrive::clickRow(PaymentDrive::get<QTableView>(list, QStringLiteral("lstPBK")), 0);
    Drive::click(Drive::find(list, QStringLiteral("cmdUbah")));
    QPointer<ChildWindow> entry;
    // The list opens the entry window itself and hands back no pointer, so it is looked for by
    // name. allWidgets() is used because a window inside an MDI frame is not a top-level widget.
    for (QWidget *top : QApplication::allWidgets())
        if (top->objectName() == QLatin1String("frmPBK") && top->isVisible())
            entry = qobject_cast<ChildWindow *>(top);
    // Without an entry window the typing never runs, and the invalid date makes the test fail at
    // its comparison instead of crashing on a null window.
    if (!entry)
        return QDate();
    typing(Drive::find<QDateEdit>(entry, QStringLiteral("dtpTanggalPBK")));
    answerSave(boxes);
    Drive::click(Drive::find(entry, QStringLiteral("cmdSimpan")));
    // Closes the list as well as the entry window, if the save left that one open.
    for (QWidget *top : QApplication::allWidgets())
        if (auto *c = qobject_cast<ChildWindow *>(top); c && !c->isClosed() && c->isVisible())
            c->closeWindow();
    return storedDate(QStringLiteral("SELECT TanggalPBK FROM DATPBK WHERE NoBuktiPBK = 'PBK-01'"));
}

// A new self-paid rent payment of May 2007.
QDate selfPaid(Drive::Boxes &boxes, const Typing &typing)
{
    using namespace SelfPaidWindows;
    SelfPaidFixture::profile();
    windowPeriod(Kind::Rent);
    QPointer<PaymentWindow> w =
        qobject_cast<PaymentWindow *>(WindowRegistry::create(QStringLiteral("frmFSewaTanahBangunan")));
    Drive::show(w);
    // This number is the payment's NOBUKTI, by which the SELECT at the end finds the row.
    Drive::typeIn(box(w, 0), QStringLiteral("1234567890123456"));
    Drive::enter();
    // The date is typed before the object and the amounts, so the test also shows that filling the
    // later boxes leaves it as typed.
    typing(Drive::find<QDateEdit>(w, QStringLiteral("DTPicker3")));
    Drive::typeIn(box(w, 1), QStringLiteral("RUKO BLOK A"));
    Drive::tab();
    Drive::typeIn(box(w, 4), QStringLiteral("10000000"));
    Drive::tab();
    Drive::typeIn(box(w, 6), QStringLiteral("1000000"));
    Drive::tab();
    answerSave(boxes);
    Drive::click(Drive::find(w, QStringLiteral("cmdSimpan")));
    if (w)
        w->closeWindow();
    // Takes the first ten characters, the length of yyyy-MM-dd, so that a time of day stored
    // behind the date does not matter.
    return storedDate(
        QStringLiteral("SELECT substr(TGL_PUNGUT, 1, 10) FROM DAT_SSP_PPh22 WHERE NOBUKTI = '1234567890123456'"));
}

// The Pasal 15 return of May 2007: its payment date (before the report date
// it holds), or its report date after a payment date on the 5th of June.
QDate pph15Return(bool report, Drive::Boxes &boxes, const Typing &typing)
{
    using namespace Pph15Windows;
    // The clock stands later than the dates dateBoxes() gives for this return, 8 May and 8 June
    // 2007, and than the 5 June payment date typed below.
    ClockAt clock(QDate(2007, 6, 20));
    all();
    period();
    QPointer<frmF113205> w = open<frmF113205>();
    // The report date under test, 8 June, then follows a payment date of 5 June that has been
    // typed and entered first.
    if (report) {
        Drive::typeIn(w->paymentPicker(), QStringLiteral("05/06/2007"));
        Drive::enter();
    }
    typing(report ? w->reportPicker() : w->paymentPicker());
    answerSave(boxes);
    Drive::click(Drive::find(w, QStringLiteral("cmdUpdate")));
    // The cell's name is fetched while the window is still open, since the window may be gone
    // after closeWindow().
    const QString cell = report ? w->design().reportDateCell : w->design().paymentDateCell;
    w->closeWindow();
    // A fresh record is opened from the database, so the date compared is the stored one and not
    // what the window's own record still holds in memory.
    cF113205 r;
    r.OpenRecord(Npwp, Month, Year, Revision);
    return r.get(cell).toDate();
}

// The wizard: a new Pasal 21/26 return of the month typed.
QDate wizard(Drive::Boxes &boxes, const Typing &typing)
{
    ScreenSteps::openAll();
    const QStringList rights = MenuCatalog::rightsKeys();
    // The rights array is shifted by one against the list of keys: the key at index 0 has its
    // right in element 1. The right is given before the wizard window is created.
    App().bHakMenu[size_t(rights.indexOf(QStringLiteral("mnuPPh21")) + 1)] = true;
    QPointer<ChildWindow> w = WindowRegistry::create(QStringLiteral("frmSettingSPT"));
    Drive::show(w);
    Drive::click(Drive::find(w, QStringLiteral("Option5")));
    Drive::click(Drive::find(w, QStringLiteral("cmdLanjutkan")));
    typing(Drive::find<QDateEdit>(w, QStringLiteral("DTPicker4")));
    // The wizard gets a single answer, for its success message; answerSave() would leave a
    // confirmation waiting that is not expected here.
    boxes.answer(MsgResult::Ok, QStringLiteral("Berhasil Dibuat"));
    Drive::click(Drive::find(w, QStringLiteral("cmdFinish")));
    if (w && !w->isClosed())
        w->closeWindow();
    // No date column is read here; the month is found by asking which return of 2007 exists. The
    // scan stops at the first one, so it proves the typed month only while the database holds no
    // other F113201 return of that year.
    for (int month = 1; month <= 12; ++month)
        if (ReturnIndex::exists(App().strNPWP, QStringLiteral("F113201"), QStringLiteral("111"), month, 2007, 0))
            return QDate(2007, month, 1);
    return QDate();
}

// Every day and month in the list is below ten, so the short form "2/5/2007" really differs from
// "02/05/2007", and a box that swapped day and month would show 5 February instead of 2 May. The
// list is built once, so an index put into a data row still means the same entry when the test
// runs.
const QList<DateBox> &dateBoxes()
{
    static const QList<DateBox> all = {
        {"profile Tgl Pengukuhan PKP", QDate(2008, 1, 2), false, taxpayer},
        {"Pasal 21 certificate", QDate(2007, 5, 2), false,
         [](Drive::Boxes &b, const Typing &t) { return certificate(QStringLiteral("F113301"), b, t); }},
        {"Pasal 22 certificate, month named", QDate(2007, 5, 2), false,
         [](Drive::Boxes &b, const Typing &t) { return certificate(QStringLiteral("F113305"), b, t); }},
        {"Pasal 23 certificate", QDate(2007, 5, 2), false,
         [](Drive::Boxes &b, const Typing &t) { return certificate(QStringLiteral("F113306"), b, t); }},
        {"Pasal 4 ayat (2) certificate", QDate(2007, 5, 2), false,
         [](Drive::Boxes &b, const Typing &t) { return certificate(QStringLiteral("F113310"), b, t); }},
        {"Pasal 15 certificate", QDate(2007, 5, 2), false,
         [](Drive::Boxes &b, const Typing &t) { return certificate(QStringLiteral("F113313"), b, t); }},
        {"SSP", QDate(2007, 6, 5), false, ssp},
        {"PBK", QDate(2007, 5, 2), false, pbk},
        {"self-paid rent", QDate(2007, 5, 2), false, selfPaid},
        {"return Tanggal Penyetoran", QDate(2007, 5, 8), false,
         [](Drive::Boxes &b, const Typing &t) { return pph15Return(false, b, t); }},
        {"return Tanggal SPT", QDate(2007, 6, 8), false,
         [](Drive::Boxes &b, const Typing &t) { return pph15Return(true, b, t); }},
        {"wizard", QDate(2007, 6, 1), true, wizard},
    };
    return all;
}

// Clicks into the box, selects the whole date and types.
void typeInto(QDateEdit *box, const QString &text)
{
    // Stays in the box afterwards. The callers press Tab themselves, because some refusals come
    // while typing and others only on leaving.
    Drive::typeIn(box, text);
}

// Uses the box's own locale and format, so a box that spells the month out is compared with the
// month's name and not with digits.
QString shownAs(const QDateEdit *box, const QDate &d)
{
    return box->locale().toString(d, box->displayFormat());
}
} // namespace

// Each test hands DateBox::run a lambda that types into the box and notes what it sees; run opens
// the window before it and saves after it. The checks wait until run has returned, because a
// failed QCOMPARE inside the lambda would leave only the lambda and the save would go on.
class TypedDatesTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests, since the functions above create most of their windows by name
    // through WindowRegistry.
    void initTestCase() { registerAllWindows(); }
    // Runs after each data row, also a failed one. A check that fails returns from the test at
    // once and can leave windows open, which the searches through allWidgets() in the next row
    // would then find.
    void cleanup()
    {
        for (QWidget *top : QApplication::allWidgets())
            if (auto *c = qobject_cast<ChildWindow *>(top); c && !c->isClosed() && c->isVisible())
                c->closeWindow();
        Drive::settle();
    }

    // "02/01/2008" with its slashes, "02012008" and "2/1/2008": the box shows
    // the date typed and the stored row holds it.
    void aDateTypedIsTheDateShownAndStored_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("form");
        for (int i = 0; i < dateBoxes().size(); ++i) {
            const DateBox &b = dateBoxes().at(i);
            // For 2 January 2008 these give "02/01/2008", "02012008" and "2/1/2008"; for the
            // wizard's June 2007 they give "06/2007", "062007" and "6/2007".
            const QStringList forms = b.monthOnly ? QStringList{"MM/yyyy", "MMyyyy", "M/yyyy"}
                                                  : QStringList{"dd/MM/yyyy", "ddMMyyyy", "d/M/yyyy"};
            for (const QString &form : forms)
                QTest::addRow("%s %s", b.name, qPrintable(form)) << i << form;
        }
    }
    void aDateTypedIsTheDateShownAndStored()
    {
        QFETCH(int, box);
        QFETCH(QString, form);
        const DateBox &b = dateBoxes().at(box);
        TestDb db;
        FakeHost host;
        Drive::Boxes boxes;
        const QString typed = b.date.toString(form);
        QString shown, expected;
        QDate took;
        const QDate stored = b.run(boxes, [&](QDateEdit *d) {
            typeInto(d, typed);
            // Date and text are read before Tab, so the box has to hold the typed date already
            // while the focus is in it.
            took = d->date();
            shown = d->text();
            // Worked out in here because the box may no longer exist once run has closed its
            // window.
            expected = shownAs(d, b.date);
            Drive::tab();
        });
        QCOMPARE(shown, expected);
        // A month-only box still carries some day in its date, so the day is set to 1 before
        // comparing.
        QCOMPARE(b.monthOnly ? QDate(took.year(), took.month(), 1) : took, b.date);
        QCOMPARE(stored, b.date);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // No answer may be left over: both the confirmation and the success message must really
        // have come up.
        QCOMPARE(boxes.pending(), 0);
    }

    // A date that does not exist is refused as it is typed, or when the box
    // is left with it: the box shows the date it held, the focus stays, and
    // the date typed next is the one stored.
    void aDateThatDoesNotExistIsRefused_data()
    {
        QTest::addColumn<int>("box");
        for (int i = 0; i < dateBoxes().size(); ++i)
            QTest::addRow("%s", dateBoxes().at(i).name) << i;
    }
    void aDateThatDoesNotExistIsRefused()
    {
        QFETCH(int, box);
        const DateBox &b = dateBoxes().at(box);
        TestDb db;
        FakeHost host;
        Drive::Boxes boxes;
        // Days past the month's end (April has 30, February 28 in 2007 and 29 in 2008), day 0 and
        // day 32, and month 13. The month-only box gets months 13 and 0.
        const QStringList impossible =
            b.monthOnly ? QStringList{"13/2007", "00/2007"} : QStringList{"31/04/2007", "29/02/2007", "30/02/2008",
                                                                          "00/05/2007", "15/13/2007", "32/05/2007"};
        // Collected instead of checked one by one, so that a single run reports every date the box
        // wrongly took.
        QStringList faults;
        const QDate stored = b.run(boxes, [&](QDateEdit *d) {
            const QDate held = d->date();
            for (const QString &typed : impossible) {
                // Queued before the typing, because the warning comes up while the last characters
                // go in, with no Tab pressed.
                boxes.answer(MsgResult::Ok, QStringLiteral("Tidak Valid"));
                typeInto(d, typed);
                // A refusal has three signs: the box is back on the date it held, the focus has
                // not moved, and the last message was titled WARNING.
                if (d->date() != held || Drive::focusName() != d->objectName() ||
                    boxes.shown().last().title != QLatin1String("WARNING"))
                    faults << QStringLiteral("%1 gave %2, focus in %3")
                                  .arg(typed, d->date().toString(Qt::ISODate), Drive::focusName());
            }
            // Left with the parts typed: judged as they stand with the year shown.
            boxes.answer(MsgResult::Ok, QStringLiteral("Tidak Valid"));
            // Only part of a date, so there is nothing to refuse until Tab leaves the box. Neither
            // 31 February nor month 13 exists in any year, so the outcome does not hang on the
            // year shown.
            typeInto(d, b.monthOnly ? QStringLiteral("13") : QStringLiteral("31/02"));
            Drive::tab();
            if (d->date() != held || Drive::focusName() != d->objectName())
                faults << QStringLiteral("left with 31/02 gave %1").arg(d->date().toString(Qt::ISODate));
            // After all the refusals the box must still take a good date, and this is the one the
            // save stores.
            typeInto(d, b.date.toString(b.monthOnly ? QStringLiteral("MM/yyyy") : QStringLiteral("dd/MM/yyyy")));
            Drive::tab();
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(stored, b.date);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
    }

    // Dates typed as they once became others: each is the date it reads as,
    // judged whole against the date it replaces, or refused.
    void aDateIsJudgedWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("shown"); // invalid: refused
        // Neither this date nor 31 May below is its entry's own date, so the typed date itself is
        // expected in the row.
        QTest::newRow("rent 21/06/2008") << "self-paid rent"
                                         << "21/06/2008" << QDate(2008, 6, 21);
        // February 2008 has 29 days, so the digits form no date even in a leap year.
        QTest::newRow("return 31022008") << "return Tanggal SPT"
                                         << "31022008" << QDate();
        QTest::newRow("SSP 31/06/2007") << "SSP"
                                        << "31/06/2007" << QDate();
        // June has no 31st. A box that judged the day against the month it holds would refuse or
        // change the 31 before the 05 is read; taken whole, the digits are 31 May.
        QTest::newRow("SSP of June 31052007") << "SSP"
                                              << "31052007" << QDate(2007, 5, 31);
    }
    void aDateIsJudgedWhole()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QDate, shown);
        const auto b = std::find_if(dateBoxes().begin(), dateBoxes().end(),
                                    [&](const DateBox &d) { return box == QLatin1String(d.name); });
        // A name in the data that matches no entry stops here, before the iterator is used.
        QVERIFY(b != dateBoxes().end());
        TestDb db;
        FakeHost host;
        Drive::Boxes boxes;
        QDate held, took;
        const QDate stored = b->run(boxes, [&](QDateEdit *d) {
            held = d->date();
            if (!shown.isValid())
                boxes.answer(MsgResult::Ok, QStringLiteral("Tidak Valid"));
            typeInto(d, typed);
            if (shown.isValid())
                Drive::tab(); // refused, the focus stays in the box without it
            // For an accepted date this is the value after leaving the box; for a refused one it
            // is the value right after the warning, which must equal the held date.
            took = d->date();
            if (!shown.isValid()) { // the box's own date again, typed anew
                // A refused row still has to end in a save that can succeed, so the entry's usual
                // date is typed and is then the one expected in the database.
                typeInto(d, b->date.toString(QStringLiteral("dd/MM/yyyy")));
                Drive::tab();
            }
        });
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(took, shown.isValid() ? shown : held);
        QCOMPARE(stored, shown.isValid() ? shown : b->date);
    }

    // A date typed into a stored rent payment is the clerk's change however
    // the box was reached: Escape asks about it. Refused where it is typed,
    // the box is back on the stored date and only what else was typed is
    // asked about, also after a Simpan not taken.
    void aDateTypedIsAskedAboutOnEscape_data()
    {
        // byTab tells how the box is reached, amount whether another box is changed first, and
        // asked whether Escape must bring up the question.
        QTest::addColumn<bool>("byTab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("amount");
        QTest::addColumn<bool>("asked");
        QTest::newRow("slashes, reached by Tab") << true << "21/05/2007" << false << true;
        QTest::newRow("digits, reached by Tab") << true << "21052007" << false << true;
        QTest::newRow("slashes, clicked") << false << "21/05/2007" << false << true;
        QTest::newRow("outside the period, amount typed") << false << "20/04/2007" << true << true;
        // The refused date goes back to the stored one and nothing else was typed, so the window
        // has no change to ask about.
        QTest::newRow("outside the period alone") << true << "20/04/2007" << false << false;
    }
    // Works on a stored payment opened from its list, not through dateBoxes(), because the
    // question is whether the window differs from its row. The rows end with Escape and an
    // unchanged date in the database.
    void aDateTypedIsAskedAboutOnEscape()
    {
        QFETCH(bool, byTab);
        QFETCH(QString, typed);
        QFETCH(bool, amount);
        QFETCH(bool, asked);
        TestDb db;
        FakeHost host;
        SelfPaidFixture::payments();
        registerSelfPaidWindows();
        SelfPaidWindows::windowPeriod(SelfPaidFixture::Kind::Rent);
        App().strKdForm = QStringLiteral("DSewaTanahBangunan");
        QPointer<ChildWindow> list = WindowRegistry::create(QStringLiteral("frmDSewaTanahBangunan"));
        Drive::show(list);
        PaymentDrive::clickRow(Drive::find<QTableView>(list, QStringLiteral("lvFinal")), 0);
        Drive::click(Drive::find(list, QStringLiteral("cmdUbahLvFinal")));
        QPointer<PaymentWindow> w;
        // The list opens the payment window itself, so it is found by its type among the visible
        // widgets.
        for (QWidget *x : QApplication::allWidgets())
            if (auto *p = qobject_cast<PaymentWindow *>(x); p && p->isVisible())
                w = p;
        QVERIFY(w);
        Drive::Boxes boxes;
        if (amount) {
            Drive::typeIn(SelfPaidWindows::box(w, 6), QStringLiteral("12500000"));
            Drive::tab();
        }
        auto *d = Drive::find<QDateEdit>(w, QStringLiteral("DTPicker3"));
        // The stored date, read before anything is typed into the box; the row must still hold it
        // at the end.
        const QDate held = d->date();
        // True only for the rows with 20/04/2007. "21052007" does not parse with slashes and gives
        // an invalid date, which is not equal either, so it counts as accepted.
        const bool refused = QDate::fromString(typed, QStringLiteral("dd/MM/yyyy")) == QDate(2007, 4, 20);
        if (byTab) {
            // Starting one box earlier makes Tab bring the focus to the date. The text is then
            // typed without the click that Drive::typeIn makes, and the check on the focus name
            // proves the date box is the one typed into.
            Drive::click(SelfPaidWindows::box(w, 0)); // the NTPP box, before the date
            Drive::tab();
            QCOMPARE(Drive::focusName(), d->objectName());
            Drive::type(typed);
        } else {
            Drive::typeIn(d, typed);
        }
        // Queued after the typing: 20 April is a real date, so the box takes its characters, and
        // the refusal for lying outside the period comes when Tab leaves it.
        if (refused)
            boxes.answer(MsgResult::Ok, QStringLiteral("Tanggal Pembayaran SSP Tidak Valid"));
        Drive::tab();
        QCOMPARE(d->date(), refused ? held : QDate(2007, 5, 21));
        if (refused) {
            // The save is called off at its confirmation. The Escape that follows must judge the
            // window as before: it asks if the amount was typed and stays silent if not.
            boxes.answer(MsgResult::Cancel, QStringLiteral("Akan Disimpan")); // Batal: still open
            Drive::click(Drive::find(w, QStringLiteral("cmdSimpan")));
        }
        const QString question = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
        if (asked) {
            // The first Escape is answered with Cancel, which must keep the window open and the
            // date in its box; the second is answered with No, which closes without storing.
            boxes.answer(MsgResult::Cancel, question);
            Drive::escape();
            QVERIFY2(w && w->isVisible(), qPrintable(boxes.texts().join(QLatin1Char('|'))));
            QCOMPARE(d->date(), refused ? held : QDate(2007, 5, 21));
            boxes.answer(MsgResult::No, question);
        }
        // For the row that expects no question this is the only Escape, and it must close the
        // window without a message.
        Drive::escape();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.pending(), 0);
        QVERIFY(!w || !w->isVisible());
        // Read from the database after closing: neither the cancelled save nor the answer No may
        // have changed the stored date.
        QCOMPARE(storedDate(QStringLiteral("SELECT substr(TGL_PUNGUT, 1, 10) FROM DAT_SSP_PPh22"
                                           " WHERE NOBUKTI = '1000000000000001'")),
                 held);
    }
};

ZZ_TEST(TypedDatesTest)
#include "typeddates_test.moc"
