// Every printed document on A4 with the longest texts its cells take: each
// certificate on one sheet, signature and all; each return cut between rows,
// never right after a heading.
#include "tests/printing/LongestTexts.h"
#include "tests/support/PageText.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/documents/ReturnFamily.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"
#include "library/printing/cReportPrinter.h"
#include "library/tariffs/NetIncomeList.h"
#include "profile/ReturnCalls.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace LongestTexts;

namespace {
ReportRequest request(const QString &kdForm, const QString &noBukti = QStringLiteral("-"),
                      const QString &remark = QString())
{
    ReportRequest r;
    r.npwp = Npwp;
    r.kdForm = kdForm;
    r.masa = Month;
    r.tahun = Year;
    r.noBukti = noBukti;
    r.pembetulan = Revision;
    r.keterangan = remark;
    return r;
}

// The text without its spaces and line breaks, as pages and documents are
// compared.
QString squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[\\s\\x{2028}\\x{2029}\\x{00a0}\\x{fffc}]")));
    return text;
}

// The texts each page draws, each page's number (drawn last) left out.
QList<QStringList> pageTexts(PageSequence &pages)
{
    pages.layOut(std::numeric_limits<int>::max());
    QList<QStringList> out;
    for (int page = 1; page <= pages.count(); ++page) {
        QStringList texts = PageText::of(pages, page);
        if (!texts.isEmpty() && texts.last() == QString::number(page))
            texts.removeLast();
        out << texts;
    }
    return out;
}

// A page as wide as A4 and `height` centimetres tall.
QPageLayout sheet(double height)
{
    return QPageLayout(QPageSize(QSizeF(210, height * 10), QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF());
}

// The page sequence of a job on a PDF writer of that page.
struct Laid
{
    QBuffer unused;
    QPdfWriter writer{&unused};
    std::unique_ptr<PageSequence> pages;
    Laid(const PrintJob &job, const QPageLayout &layout)
    {
        writer.setPageLayout(layout);
        pages = job.pages(writer);
    }
};

QString cellText(const QTextTableCell &cell)
{
    QString out;
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid())
            out += it.currentBlock().text();
    return squeezed(out);
}

QString rowText(const QTextTable &t, int row)
{
    QString out;
    for (int c = 0; c < t.columns(); ++c) {
        const QTextTableCell cell = t.cellAt(row, c);
        if (cell.row() == row && cell.column() == c)
            out += cellText(cell);
    }
    return out;
}

// What must stand on one page: every table row whole, and every heading with
// the first row under it (a table's headings with its first row too) or with
// the paragraph after it.
QStringList keptTogether(const QTextDocument &doc)
{
    QStringList out;
    QString heading;
    for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame())) {
            for (int r = 0; r < t->rows(); ++r)
                out << rowText(*t, r);
            if (t->rows() > 0)
                out << heading + rowText(*t, 0) + (t->rows() > 1 ? rowText(*t, 1) : QString());
            heading.clear();
            continue;
        }
        const QTextBlock b = it.currentBlock();
        if (squeezed(b.text()).isEmpty())
            continue;
        if (!heading.isEmpty())
            out << heading + squeezed(b.text());
        heading = b.blockFormat().headingLevel() > 0 ? squeezed(b.text()) : QString();
    }
    return out;
}
} // namespace

// Each printed certificate of every form, with the longest texts and the
// widest amounts, on one A4 sheet that shows all of it: the place and date,
// "Pemotong Pajak," (or "Pemungut Pajak,") and the signer's name and title.
class CertificatePaperTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_db = std::make_unique<TestDb>();
        profile();
        certificates(999999999999999);
        // The other services with the longest names.
        NetIncomeList list(NetIncomeList::forPeriod(Month, Year));
        list.Repair();
        QString longest;
        int length = -1;
        for (const NetIncomeList::Service &s : list.services())
            if (s.name.size() > length)
                length = int((longest = s.code, s.name).size());
        for (const char *cell : {"A8a2", "A8b2", "A8c2"})
            cDataGateway().ExecSQL(QStringLiteral("UPDATE F113306 SET \"%1\" = ?").arg(QLatin1String(cell)), {longest});
    }
    void cleanupTestCase() { m_db.reset(); }

    void everyFormOnOneSheet()
    {
        QStringList forms;
        for (const CertificateEntry &e : CertificateTables::entries()) {
            const QString kdForm = e.form->kdForm;
            forms << kdForm;
            const ReportRequest r = request(kdForm, Number);
            const std::unique_ptr<PrintJob> job = cReportPrinter::job(r);
            Laid a4(*job, sheet(29.7));
            const QList<QStringList> pages = pageTexts(*a4.pages);
            QVERIFY2(pages.size() == 1, qPrintable(QStringLiteral("%1: %2 pages").arg(kdForm).arg(pages.size())));
            // Every text of the certificate drawn on its page, in its order.
            QCOMPARE(squeezed(pages.first().join(QString())), squeezed(cReportPrinter::document(r)->toPlainText()));
            const QString page = pages.first().join(QLatin1Char('\n'));
            const bool signed_ = page.contains(QStringLiteral("Pemotong Pajak,")) ||
                                 page.contains(QStringLiteral("Pemungut Pajak,"));
            QVERIFY2(signed_ || kdForm == QLatin1String("PPh24"), qPrintable(kdForm));
            // The PDF holds the one page.
            QVERIFY(cReportPrinter::renderPdf(r, m_db->dir() + QStringLiteral("/c.pdf")));
            QFile file(m_db->dir() + QStringLiteral("/c.pdf"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(pdfPageCount(file.readAll()), qsizetype(1));
        }
        QCOMPARE(forms.size(), CertificateTables::entries().size());
    }

private:
    std::unique_ptr<TestDb> m_db;
};

// Each return, with the longest texts, cut into pages only between rows and
// never right after a heading, on A4 and on pages of other heights (so that
// each row and heading comes to a page's foot on one of them); what the pages
// draw is the whole return, each text once.
class ReturnPaperTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_db = std::make_unique<TestDb>();
        profile();
        certificates(9999999999999);
        for (const ReturnFamily &f : ReturnFamily::all()) {
            ReturnCalls::NewReturn n;
            n.key = DocumentKey::fromTexts(Npwp, f.kdForm, QStringLiteral("01"), QStringLiteral("05"),
                                           QString::number(Year), QString::number(Revision), QStringLiteral("-"),
                                           f.kdJenisPajak);
            n.revisionText = QString::number(Revision);
            n.namaWP = text(50);
            n.alamatWP = text(255);
            n.jenisWP = QStringLiteral("Bukan Pemungut");
            n.awalMasaBerikut = QDate(Year, Month + 1, 1);
            n.tglSetting = QDate(Year, Month, 1);
            ReturnCalls::create(f.pasal, n);
        }
    }
    void cleanupTestCase() { m_db.reset(); }

    void pagesKeepRowsAndHeadings_data()
    {
        QTest::addColumn<QString>("code");
        for (const ReturnFamily &f : ReturnFamily::all())
            QTest::newRow(qPrintable(f.kdForm)) << f.kdForm;
    }
    void pagesKeepRowsAndHeadings()
    {
        QFETCH(QString, code);
        const ReportRequest r = request(code);
        const std::unique_ptr<QTextDocument> doc = cReportPrinter::document(r);
        const QStringList together = keptTogether(*doc);
        const std::unique_ptr<PrintJob> job = cReportPrinter::job(r);
        for (double height = 12; height <= 29.7; height += height < 29 ? 1 : 0.7) {
            Laid laid(*job, sheet(height));
            const QList<QStringList> pages = pageTexts(*laid.pages);
            QStringList drawn;
            for (const QStringList &p : pages)
                drawn << squeezed(p.join(QString()));
            QCOMPARE(drawn.join(QString()), squeezed(doc->toPlainText()));
            for (const QString &unit : together) {
                const bool onOnePage =
                    std::any_of(drawn.cbegin(), drawn.cend(), [&](const QString &p) { return p.contains(unit); });
                QVERIFY2(onOnePage, qPrintable(QStringLiteral("%1 cm: %2").arg(height).arg(unit)));
            }
            if (height == 29.7)
                QVERIFY2(pages.size() > 1 || code != QLatin1String("F113203"), "the Pasal 23/26 return on one page");
        }
    }

private:
    std::unique_ptr<TestDb> m_db;
};

ZZ_TEST(CertificatePaperTest)
ZZ_TEST(ReturnPaperTest)
#include "paper_test.moc"
