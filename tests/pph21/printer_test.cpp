/*
 * Prints the return, its certificates and the certificate list through cReportPrinter and checks
 * the text that comes out. `fixture` stores the data, `request` names the report, and the result
 * is read as HTML, as a document or as drawn pages. The sink that receives finished documents is
 * one setting shared by all printers, so a test that sets it puts it back to nullptr at its end.
 * Without a sink, printing fails.
 */
#include "tests/pph21/ReturnFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/PageText.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/PreviewWindow.h"
#include "common/PrintService.h"
#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/printing/cReportPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace ReturnFixture;

namespace {
// The reference texts lie in the folder "golden" beside this source file, so the sources must be
// there when the test runs.
QString goldenFile(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/%1.txt").arg(name));
}

// The key by which a report finds its data. Reports that are not about one certificate, F113201
// and D113201, take "-" as the number.
ReportRequest request(const char *kdForm, const char *noBukti)
{
    ReportRequest r;
    r.npwp = Npwp;
    r.kdForm = QString::fromLatin1(kdForm);
    r.masa = Month;
    r.tahun = Year;
    r.noBukti = QString::fromLatin1(noBukti);
    r.pembetulan = Revision;
    return r;
}

// The shared certificates plus a return with some of its C boxes and counts filled in, so that
// these parts are printed too. The return is opened after `all` has stored it, and recalculated
// before it is saved.
void fixture()
{
    all();
    cF113201 r;
    r.OpenRecord(Npwp, Month, Year, Revision);
    r.LetchkC(1, 1);
    r.LetC1(2);
    r.LetchkC(2, 0);
    r.LetchkC(3, 1);
    r.LetchkC(4, 1);
    r.LetC4(8);
    r.Recalc(1);
    r.SaveRecord();
}

// The text without its spaces and line breaks.
QString squeezed(QString text)
{
    // Besides ordinary white space this takes out Qt's line and paragraph separators, the no-break
    // space and the placeholder for embedded objects. A caption wrapped over two lines then equals
    // the same caption on one line.
    return text.remove(QRegularExpression(QStringLiteral("[\\s\\x{2028}\\x{2029}\\x{00a0}\\x{fffc}]")));
}

// What each A4 page of the printed document draws, without spaces.
QStringList printedPages(const ReportRequest &r)
{
    // The PDF writer only gives the page size and the measures for the layout; nothing is read
    // from its buffer.
    QBuffer unused;
    QPdfWriter a4(&unused);
    a4.setPageSize(QPageSize(QPageSize::A4));
    const std::unique_ptr<PageSequence> pages = cReportPrinter::job(r)->pages(a4);
    QStringList out;
    // Asking for the largest possible number of pages lays out the whole document, and the result
    // is the real page count. Pages are numbered from 1.
    for (int page = 1; page <= pages->layOut(std::numeric_limits<int>::max()); ++page)
        out << squeezed(PageText::of(*pages, page).join(QString()));
    return out;
}

// Takes the place of the printer and the preview window. It notes the kind of call, the title and
// the first 40 characters, and keeps no reference to the document.
struct RecordingSink : ReportSink
{
    QStringList calls;
    void print(QTextDocument &doc, const QString &title) override
    {
        calls << "print " + title + "|" + doc.toPlainText().left(40);
    }
    void preview(QTextDocument &doc, const QString &title) override
    {
        calls << "preview " + title + "|" + doc.toPlainText().left(40);
    }
};
} // namespace

class ReportPrinterTest : public QObject
{
    Q_OBJECT
private slots:
    void layoutsMatchTheirReferences_data()
    {
        QTest::addColumn<QString>("kdForm");
        QTest::addColumn<QString>("noBukti");
        QTest::newRow("F113201") << "F113201"
                                 << "-";
        QTest::newRow("F113301") << "F113301"
                                 << "BP21-002";
        QTest::newRow("F113302") << "F113302"
                                 << "BP21F-001";
        QTest::newRow("F113308_A") << "F113308_A"
                                   << "BP26-001";
        QTest::newRow("D113201") << "D113201"
                                 << "-";
    }
    void layoutsMatchTheirReferences()
    {
        QFETCH(QString, kdForm);
        QFETCH(QString, noBukti);
        TestDb db;
        fixture();
        // The Latin-1 copies live until the end of this statement, and `request` has turned them
        // into QStrings by then.
        const ReportRequest r = request(kdForm.toLatin1().constData(), noBukti.toLatin1().constData());
        // The reference is named after the form code. The PDF goes into the folder of the test
        // database, not beside the sources.
        checkReport(r, goldenFile(kdForm), QDir(db.dir()).filePath(kdForm + QStringLiteral(".pdf")));
    }

    // Every line of a cell's text is printed on one page with the rest of
    // it: no caption is cut off at the foot of a page.
    void noCellTextIsCutByAPageBreak()
    {
        TestDb db;
        fixture();
        const ReportRequest r = request("F113201", "-");
        const auto doc = cReportPrinter::document(r);
        const QStringList pages = printedPages(r);
        QVERIFY(pages.size() >= 2); // the check meets a page break
        int cells = 0;
        // Goes through the paragraphs of the document and takes those with text that stand in a
        // table. currentTable is null for text outside one.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (b.text().trimmed().isEmpty() || !QTextCursor(b).currentTable())
                continue;
            ++cells;
            const QString cell = squeezed(b.text());
            // The whole cell has to be found on a single page. A cell split by a page break would
            // have its first half on one page and the rest on the next, and be found on neither.
            QVERIFY2(std::any_of(pages.cbegin(), pages.cend(), [&](const QString &p) { return p.contains(cell); }),
                     qPrintable(b.text()));
        }
        // Makes sure that the loop did check cells: with none found it would pass without testing
        // anything.
        QVERIFY(cells > 50);
    }

    void printAndPreviewGoThroughTheSink()
    {
        TestDb db;
        fixture();
        cReportPrinter printer;
        cReportPrinter::setSink(nullptr);
        // With no sink set there is nowhere to send the document, and the call is refused with an
        // error.
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 printer.PrintReport(Npwp, "F113201", Month, Year, "-", Revision, QString()));
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        printer.PreviewReport(Npwp, "F113201", Month, Year, "-", Revision, QString(), true, 1);
        printer.PrintReport(Npwp, "F113301", Month, Year, "BP21-001", Revision, QString());
        QCOMPARE(sink->calls.size(), 2);
        // The title is the form, the period and, for a certificate, its number. The return is
        // given "-" as its number, and its title ends after the period.
        QVERIFY2(sink->calls.at(0).startsWith("preview F.1.1.32.01 05/2007|"), qPrintable(sink->calls.at(0)));
        QVERIFY2(sink->calls.at(1).startsWith("print F.1.1.33.01 05/2007 BP21-001|"), qPrintable(sink->calls.at(1)));
        // Unknown codes and certificates that are not stored are refused.
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 printer.PrintReport(Npwp, "F113399", Month, Year, "-", Revision, QString()));
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 printer.PrintReport(Npwp, "F113301", Month, Year, "NO-SUCH", Revision, QString()));
        // Still the two calls from above: a refused report never reached the sink.
        QCOMPARE(sink->calls.size(), 2);
        cReportPrinter::setSink(nullptr);
    }

    // The list of a period with many certificates is previewed from its
    // first page before the rest is laid out; its last page closes it.
    void aLongListIsPreviewedFromItsFirstPage()
    {
        TestDb db;
        fixture();
        {
            cDataGateway gw;
            TransactionGuard tx(gw.database());
            // 600 certificates numbered BP21-L0000 to BP21-L0599, with days going round from 1 to
            // 28, all in one transaction that is committed before the preview reads them.
            for (int i = 0; i < 600; ++i)
                certificate("F113301", QStringLiteral("BP21-L%1").arg(i, 4, 10, QLatin1Char('0')),
                            with(party("", qPrintable(QStringLiteral("PEGAWAI %1").arg(i)), "JL. MAWAR", 1 + i % 28),
                                 {{"B13", 1000000}, {"JmlB6", 50000}}));
            tx.commit();
        }
        // Needed before PreviewReport, which would otherwise find no sink.
        installPrintService();
        bool shown = false;
        // Set up before PreviewReport is called, because that call opens the window in which these
        // checks run.
        Drive::whenShown(QStringLiteral("frmPreview"), [&](QWidget *w) {
            // Set before the first check, so that a failing check is not reported as a window that
            // never appeared.
            shown = true;
            auto &pages = qobject_cast<PreviewWindow *>(w)->pages();
            // At this moment two pages at most may be laid out. A preview that prepared the whole
            // list first would be complete already.
            QVERIFY2(pages.count() <= 2 && !pages.complete(), qPrintable(QString::number(pages.count())));
            const QStringList drawn = PageText::of(pages, 1);
            const QString first = drawn.join(QLatin1Char('\n'));
            QVERIFY(first.contains("DAFTAR BUKTI PEMOTONGAN PPH PASAL 21 DAN ATAU PASAL 26"));
            // The headings break between their words, never inside one: each
            // word is drawn whole as often as the headings hold it.
            const QStringList headings = {"No.",
                                          "NPWP / Alamat WP",
                                          "Nama Wajib Pajak",
                                          "No. Bukti Pemotongan",
                                          "Tgl. Bukti Pemotongan",
                                          "Jumlah Objek PPh Pasal 21 dan atau Pasal 26 (Rp)",
                                          "PPh Ps. 21 dan atau Ps. 26 yang dipotong (Rp)"};
            const QStringList words = headings.join(QLatin1Char(' ')).split(QLatin1Char(' '));
            for (const QString &word : words) {
                // The word must stand between spaces or at the ends of a drawn text. It is escaped
                // because "No." and "(Rp)" hold characters with a meaning in a pattern.
                const QRegularExpression whole(
                    QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(word)));
                // Counts the texts that hold the word, not how often it occurs. "PPh" stands in
                // two headings, so at least two drawn texts must hold it whole; other text on the
                // page can only raise the number.
                const auto count = [&](const QStringList &texts) {
                    return std::count_if(texts.cbegin(), texts.cend(),
                                         [&](const QString &t) { return whole.match(t).hasMatch(); });
                };
                QVERIFY2(count(drawn) >= count(headings),
                         qPrintable(word + QStringLiteral(" is cut: ") + drawn.mid(0, 30).join(QLatin1Char('|'))));
            }
            QVERIFY(first.contains("BP21-L0000"));
            QVERIFY(!first.contains("SITI RAHAYU"));
            // Going to the last page makes the window lay out all the pages before it, so the
            // document is complete afterwards.
            Drive::click(Drive::find(w, QStringLiteral("cmdTerakhir")));
            QVERIFY(pages.complete() && pages.count() > 10);
            const QString last = PageText::of(pages, pages.count()).join(QLatin1Char('\n'));
            QVERIFY2(last.contains("SITI RAHAYU") && last.contains("Jumlah Total PPh"), qPrintable(last));
            Drive::click(Drive::find(w, QStringLiteral("cmdTutup")));
        });
        cReportPrinter().PreviewReport(Npwp, "D113201", Month, Year, "-", Revision, QString(), true, 1);
        cReportPrinter::setSink(nullptr);
        // The checks above run only if the window opens. Without this line a preview that never
        // came up would pass.
        QVERIFY(shown);
    }

    void valuesAreEscaped()
    {
        TestDb db;
        fixture();
        // Markup characters in the number, the name and the address, so each has to be escaped on
        // its own.
        certificate("F113301", "<b>X&Y</b>", with(party("", "<i>TOKO</i> & CO", "JL. \"A\"", 11), {{"B43", 100}}));
        const QString html = cReportPrinter::html(request("F113301", "<b>X&Y</b>"));
        QVERIFY(!html.contains("<i>TOKO"));
        // Reading the HTML back must give the same characters. Had the tags gone in unescaped, the
        // document would take them as formatting and they would be missing from its plain text.
        const QString text = cReportPrinter::document(request("F113301", "<b>X&Y</b>"))->toPlainText();
        QVERIFY(text.contains("<i>TOKO</i> & CO"));
        QVERIFY(text.contains("<b>X&Y</b>"));
    }
};

ZZ_TEST(ReportPrinterTest)
#include "printer_test.moc"
