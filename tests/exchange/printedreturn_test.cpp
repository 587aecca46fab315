// Every family's return printed from the print window right after an import,
// its window never opened, set beside what its window then shows for the
// period: the attachment marks, the sheet counts and every amount; and the
// same boxes and counts in its report file.
#include "tests/exchange/ExportFixture.h"
#include "tests/exchange/ImportDb.h"
#include "tests/exchange/ImportFile.h"
#include "tests/exchange/ImportFixtures.h"
#include "tests/printing/PrintFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/ReturnWindow.h"
#include "common/WindowRegistry.h"
#include "library/core/Clock.h"
#include "pph15/Register.h"
#include "pph21/Register.h"
#include "pph22/Register.h"
#include "pph23/Register.h"
#include "pph4/Register.h"
#include "printing/PrintListModel.h"
#include "printing/Register.h"
#include "printing/frmCetakPPh.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace {
// What a return shows of itself: its attachment marks ("X" or " ") and sheet
// counts in their order, and its amounts of a thousand and more.
struct Shown
{
    // ofWindow, ofPrint and ofReport each fill one of these in the order their source gives.
    // ofReport leaves amounts empty.
    QStringList marks, counts, amounts;
};

// Anchored at both ends and needing at least one dotted group: "1.234.567" matches, while "999"
// and "12.34" do not.
const QRegularExpression Amount(QStringLiteral("^\\d{1,3}(\\.\\d{3})+$"));

// The window on the family's period, as its menu item opens it.
Shown ofWindow(const QString &name, int family)
{
    // The period is set through pointers, so although p is a local the values land in what it
    // points to; this is done before the window is created.
    AppState::Period p = App().period(family);
    *p.masa = QStringLiteral("05");
    *p.tahun = QStringLiteral("2007");
    *p.pemb = QStringLiteral("0");
    *p.edit = true;
    auto *w = qobject_cast<ReturnWindow *>(WindowRegistry::create(name));
    Drive::show(w);
    Shown s;
    const QList<ReturnWindow::Attachment> &lines = w->design().attachments;
    // attachmentBox counts lines from 1 while the list counts from 0, hence the line - 1 below.
    for (int line = 1; line <= lines.size(); ++line) {
        s.marks << (w->attachmentBox(line)->isChecked() ? QStringLiteral("X") : QStringLiteral(" "));
        // A negative countBox means the attachment has no sheet count, so counts may be shorter
        // than marks and the two do not pair up by index.
        if (lines.at(line - 1).countBox >= 0)
            s.counts << w->txtFld(lines.at(line - 1).countBox)->text();
    }
    // Amounts come in the order of the widget tree, not of the form, so the test may only look
    // them up, not compare them as a sequence.
    for (QLineEdit *box : w->findChildren<QLineEdit *>())
        if (box->objectName().startsWith(QLatin1String("txtFld(")) && Amount.match(box->text()).hasMatch())
            s.amounts << box->text();
    w->closeWindow();
    Drive::settle();
    return s;
}

// The return printed from the print window: its row ticked with the space
// bar, then Cetak (to the preview, whose document the sink keeps).
QString printed(RecordingSink &sink, int option, const QString &kdForm)
{
    auto *w = qobject_cast<frmCetakPPh *>(WindowRegistry::create(QStringLiteral("frmCetakPPh")));
    Drive::show(w);
    Drive::click(Drive::find(w, QStringLiteral("optPajak(%1)").arg(option)), QPoint(6, 6));
    PrintListModel *m = w->model();
    auto *view = Drive::find<QTableView>(w, QStringLiteral("lvData"));
    // The row is known by the form code in column 5 and the key goes to column 0. With no matching
    // row nothing is ticked.
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->data(m->index(r, 5), Qt::DisplayRole).toString() == kdForm) {
            view->setFocus(Qt::MouseFocusReason);
            view->setCurrentIndex(m->index(r, 0));
            Drive::key(Qt::Key_Space);
        }
    // The sink is shared by all data rows, so the earlier texts must go before Cetak for value(0)
    // to be this print. If nothing is printed, value(0) is an empty string and the test's
    // comparison of marks fails.
    sink.texts.clear();
    Drive::click(Drive::find(w, QStringLiteral("cmdBtn(0)")));
    w->closeWindow();
    Drive::settle();
    return sink.texts.value(0);
}

// The attachment cells of the report file's "#SPT" record.
Shown ofReport(const QString &kdForm)
{
    const QStringList lines = ExportFixture::reportFile(kdForm).split(QStringLiteral("\r\n"));
    Shown s;
    // Both patterns take exactly one digit and the whole name, so "chkC1" is a mark, "C1" a count,
    // and "C10" neither.
    static const QRegularExpression mark(QStringLiteral("^(chkC|CHKC|Lampiran)\\d$")), count(QStringLiteral("^C\\d$"));
    for (int l = 0; l + 1 < lines.size(); ++l) {
        if (!lines.at(l).startsWith(QLatin1String("#SPT;")))
            continue;
        // The header line starts with its tag but the value line does not, so dropping the tag
        // aligns the two: "#SPT;chkC1;C1" above "1;3" gives the mark "X" and the count "3".
        const QStringList columns = lines.at(l).split(QLatin1Char(';')).mid(1);
        const QStringList cells = lines.at(l + 1).split(QLatin1Char(';'));
        for (int i = 0; i < columns.size(); ++i) {
            if (mark.match(columns.at(i)).hasMatch())
                s.marks << (cells.value(i) == QLatin1String("1") ? QStringLiteral("X") : QStringLiteral(" "));
            else if (count.match(columns.at(i)).hasMatch())
                s.counts << cells.value(i);
        }
    }
    return s;
}

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

Shown ofPrint(const QString &text)
{
    Shown s;
    // Unlike Amount, this amount pattern is not anchored, since it searches running text. It can
    // pick up parts of other dotted numbers, which does no harm because the print's amounts are
    // only searched for the window's.
    static const QRegularExpression mark(QStringLiteral("\\[(X| )\\]")), count(QStringLiteral("(\\d+) [Ll]embar")),
        amount(QStringLiteral("\\d{1,3}(\\.\\d{3})+"));
    for (auto it = mark.globalMatch(text); it.hasNext();)
        s.marks << it.next().captured(1);
    for (auto it = count.globalMatch(text); it.hasNext();)
        s.counts << it.next().captured(1);
    for (auto it = amount.globalMatch(text); it.hasNext();)
        s.amounts << it.next().captured(0);
    return s;
}
} // namespace

class PrintedReturnTest : public QObject
{
    Q_OBJECT
private slots:
    // The windows are later created by name through WindowRegistry, so each family must be
    // registered before the first row runs.
    void initTestCase()
    {
        registerPrintingWindows();
        registerPph21Windows();
        registerPph22Windows();
        registerPph23Windows();
        registerPph4Windows();
        registerPph15Windows();
        m_sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(m_sink);
    }
    void cleanupTestCase()
    {
        // The sink and the clock are static settings that outlast this class, so both are put back
        // for the tests that follow.
        cReportPrinter::setSink(nullptr);
        Clock::reset();
    }

    void asItsWindowShowsIt_data()
    {
        QTest::addColumn<int>("pasal");
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<int>("option"); // of the print window
        QTest::addColumn<QString>("kdForm");
        // One form code serves three ways: "F113201" picks the row in the print list, names the
        // window "frmF113201" and selects the report file.
        QTest::newRow("Pasal 21/26") << 21 << "F113301" << 0 << "F113201";
        QTest::newRow("Pasal 22") << 22 << "F113305" << 1 << "F113202";
        QTest::newRow("Pasal 23/26") << 23 << "F113306" << 2 << "F113203";
        QTest::newRow("Pasal 4 ayat (2)") << 4 << "F113309" << 3 << "F113204";
        QTest::newRow("Pasal 15") << 15 << "F113313" << 4 << "F113205";
    }
    void asItsWindowShowsIt()
    {
        QFETCH(int, pasal);
        QFETCH(QString, certificate);
        QFETCH(int, option);
        QFETCH(QString, kdForm);
        TestDb db;
        ImportDb::all();
        ImportDb::paymentReturns();
        QByteArray body;
        // The three lines differ only in field 7, the certificate number, running from IMP-1 to
        // IMP-3.
        for (int n = 1; n <= 3; ++n) {
            QStringList f = ImportFixtures::line(certificate);
            f[7] = QStringLiteral("IMP-%1").arg(n);
            body += f.join(QLatin1Char(';')).toUtf8() + "\r\n";
        }
        ImportFile::Imported i = ImportFile::loadFile(pasal, body);
        QCOMPARE(i.load.valid.size(), 3);
        ImportFile::store(i);
        // For Pasal 21 both entries are the same, so the suffix "/PPH21" is simply set twice.
        for (int p : {21, pasal})
            PrintFixture::suffix(p, QStringLiteral("/PPH%1").arg(p));
        Clock::set(QDateTime(QDate(2007, 5, 20), QTime(9, 0)));
        App().reset();
        App().strNPWP = ImportDb::Npwp;
        App().strJnsWP = QStringLiteral("Pemungut");
        FakeHost host;
        MsgBoxScript none;
        // Print first, window second: the other way round, the return would no longer be printed
        // with its window unopened.
        const Shown print = ofPrint(printed(*m_sink, option, kdForm));
        const Shown window = ofWindow(QStringLiteral("frm") + kdForm, pasal);
        // Also keeps the comparisons below from passing on two empty lists.
        QCOMPARE(window.marks.value(0), QStringLiteral("X")); // never stored: ticked
        QCOMPARE(print.marks, window.marks);
        QCOMPARE(print.counts, window.counts);
        // Without this the loop below would pass with nothing to check.
        QVERIFY(!window.amounts.isEmpty());
        for (const QString &a : window.amounts)
            QVERIFY2(print.amounts.contains(a), qPrintable(a));
        // The report file holds the same boxes and counts (in its own order).
        const Shown report = ofReport(kdForm);
        // Sorting drops the order but keeps how often each value occurs, so a missing or extra box
        // still fails.
        QCOMPARE(sorted(report.marks), sorted(window.marks));
        QCOMPARE(sorted(report.counts), sorted(window.counts));
        QVERIFY2(none.failures().isEmpty(), qPrintable(none.failures().join(QLatin1Char('|'))));
    }

private:
    std::shared_ptr<RecordingSink> m_sink;
};

ZZ_TEST(PrintedReturnTest)
#include "printedreturn_test.moc"
