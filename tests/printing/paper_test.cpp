// Every printed document on A4 with the longest texts its cells take: each
// certificate on one sheet, signature and all; each return cut between rows,
// never right after a heading; each list with its figures whole on one line
// and its names broken only between words.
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
#include <QHash>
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
// the paragraph after it; a row with nothing in its last column (a caption
// whose lines a., b. follow) with the row under it; a section's totals
// ("Jumlah" and the rows after it) with the row above them, and its amount in
// words with its last row; the signature with the line above it. `closing`:
// the lines from the last heading to the end (the attachments, the dates and
// the signature) too.
QStringList keptTogether(const QTextDocument &doc, bool closing)
{
    QStringList out;
    QString heading, lastRow, previous, fromHeading;
    for (QTextFrame::iterator it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame())) {
            const QString top = t->rows() > 0 ? rowText(*t, 0) : QString();
            if (top.contains(QLatin1String("PemotongPajak,")) || top.contains(QLatin1String("PemungutPajak,")))
                out << previous + top; // the signature
            for (int r = 0; r < t->rows(); ++r) {
                out << rowText(*t, r);
                fromHeading += rowText(*t, r);
                const QTextTableCell last = t->cellAt(r, t->columns() - 1);
                if (r + 1 < t->rows() && last.row() == r && cellText(last).isEmpty())
                    out << rowText(*t, r) + rowText(*t, r + 1);
            }
            for (int r = 1; r < t->rows(); ++r) {
                if (!rowText(*t, r).startsWith(QLatin1String("Jumlah")))
                    continue;
                QString totals = rowText(*t, r - 1);
                for (int k = r; k < t->rows(); ++k)
                    totals += rowText(*t, k);
                out << totals;
                break;
            }
            if (t->rows() > 0)
                out << heading + rowText(*t, 0) + (t->rows() > 1 ? rowText(*t, 1) : QString());
            lastRow = t->rows() > 0 ? rowText(*t, t->rows() - 1) : QString();
            previous = lastRow;
            heading.clear();
            continue;
        }
        const QTextBlock b = it.currentBlock();
        const QString text = squeezed(b.text());
        if (text.isEmpty())
            continue;
        if (!heading.isEmpty())
            out << heading + text;
        if (text.startsWith(QLatin1String("Terbilang")) && !lastRow.isEmpty())
            out << lastRow + text;
        lastRow.clear();
        previous = text;
        heading = b.blockFormat().headingLevel() > 0 ? text : QString();
        fromHeading = heading.isEmpty() ? fromHeading + text : text;
    }
    if (closing)
        out << fromHeading;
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
            const bool signed_ =
                page.contains(QStringLiteral("Pemotong Pajak,")) || page.contains(QStringLiteral("Pemungut Pajak,"));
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
// never right after a heading or a heading row, nor before a section's totals
// or the signature, on A4 and on pages of other heights (so that each row and
// heading comes to a page's foot on one of them); what the pages draw is the
// whole return, each text once, on A4 on no more sheets than it needs.
class ReturnPaperTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_db = std::make_unique<TestDb>();
        profile();
        certificates(9999999999999);
        returns();
    }
    void cleanupTestCase() { m_db.reset(); }

    void pagesKeepRowsAndHeadings_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("sheets"); // the most it takes on A4
        // The Pasal 23/26 return is 1.99 pages tall: a third sheet takes its
        // attachments, dates and signature.
        const QHash<QString, int> sheets = {{QStringLiteral("F113203"), 3}};
        for (const ReturnFamily &f : ReturnFamily::all())
            QTest::newRow(qPrintable(f.kdForm)) << f.kdForm << sheets.value(f.kdForm, 2);
    }
    void pagesKeepRowsAndHeadings()
    {
        QFETCH(QString, code);
        QFETCH(int, sheets);
        const ReportRequest r = request(code);
        const std::unique_ptr<QTextDocument> doc = cReportPrinter::document(r);
        const std::unique_ptr<PrintJob> job = cReportPrinter::job(r);
        for (double height = 12; height <= 29.7; height += height < 29 ? 1 : 0.7) {
            Laid laid(*job, sheet(height));
            const QList<QStringList> pages = pageTexts(*laid.pages);
            const QStringList together = keptTogether(*doc, height == 29.7);
            QStringList drawn;
            for (const QStringList &p : pages)
                drawn << squeezed(p.join(QString()));
            QCOMPARE(drawn.join(QString()), squeezed(doc->toPlainText()));
            for (const QString &unit : together) {
                const bool onOnePage =
                    std::any_of(drawn.cbegin(), drawn.cend(), [&](const QString &p) { return p.contains(unit); });
                QVERIFY2(onOnePage, qPrintable(QStringLiteral("%1 cm: %2").arg(height).arg(unit)));
            }
            if (height == 29.7) {
                QVERIFY2(pages.size() > 1 || code != QLatin1String("F113203"), "the Pasal 23/26 return on one page");
                QVERIFY2(pages.size() <= sheets, qPrintable(QString::number(pages.size())));
            }
        }
    }

private:
    std::unique_ptr<TestDb> m_db;
};

// Each printed list with rows of its widest figures and longest texts: every
// amount (15 digits), date, NPWP and NTPP whole on one line, however narrow
// its column; a name or an address broken only between its words.
class ListPaperTest : public QObject
{
    Q_OBJECT
    enum Kind { Number, Amount, Date, Npwp, Ntpp, NpwpAndText, Text, Kinds };

    static Kind kindOf(const TableReport::Table &t, int column)
    {
        const QString fit = t.fits.value(column);
        if (column == 0 && t.numbered)
            return Number;
        if (t.rightAlign.value(column))
            return Amount;
        if (fit == TableReport::Dates)
            return Date;
        if (fit == TableReport::Npwps)
            return Npwp;
        if (fit == TableReport::Ntpps)
            return Ntpp;
        return fit.startsWith(TableReport::Npwps) ? NpwpAndText : Text;
    }
    // The widest figure of a kind as the lists print it.
    static QString figure(Kind kind)
    {
        switch (kind) {
        case Amount:
            return ReportHtml::amount(999999999999999);
        case Date:
            return ReportHtml::date(QDate(Year, Month, 31));
        case Npwp:
        case NpwpAndText:
            return ReportHtml::npwp(QStringLiteral("999999999999999"));
        case Ntpp:
            return QStringLiteral("9999999999999999");
        default:
            return QString();
        }
    }

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<TestDb>();
        profile();
    }
    void cleanupTestCase() { m_db.reset(); }

    void figuresWholeWordsWhole_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("remark");
        const struct
        {
            const char *code, *remark;
        } lists[] = {{"D113201", ""},     {"D113202", "PREMIUM"},    {"D113203", ""},        {"DImporDbyrSdr", ""},
                     {"D113204", ""},     {"D113205", ""},           {"frmListJasa", ""},    {"JenisJasa", ""},
                     {"D113206", ""},     {"D113207", "BURSA SATU"}, {"D113208", ""},        {"D113209", ""},
                     {"DSewaTnhBgn", ""}, {"DJasaKonstruksi", ""},   {"DImblnPelPenLN", ""}, {"DWklDagang", ""}};
        for (const auto &l : lists)
            QTest::newRow(l.code) << QString::fromLatin1(l.code) << QString::fromLatin1(l.remark);
    }
    void figuresWholeWordsWhole()
    {
        QFETCH(QString, code);
        QFETCH(QString, remark);
        const std::unique_ptr<PrintJob> job = cReportPrinter::job(request(code, QStringLiteral("-"), remark));
        const auto *list = dynamic_cast<const TableReport *>(job.get());
        QVERIFY(list);
        // Its tables' rows: every cell at its widest, an address after an
        // NPWP starting with a number (no break between them).
        constexpr int Rows = 30;
        TableReport wide = *list;
        int expected[Kinds] = {};
        for (TableReport::Table &t : wide.tables) {
            QList<Kind> kinds;
            QStringList after; // what stands between an NPWP and the text after it
            for (int c = 0; c < t.headings.size(); ++c) {
                kinds << kindOf(t, c);
                expected[kinds.last()] += Rows;
                const QString sep = t.fits.value(c).mid(TableReport::Npwps.size());
                after << (sep.startsWith(QLatin1Char(' ')) ? sep + QLatin1Char(' ') : sep);
            }
            t.rowCount = Rows;
            t.row = [kinds, after](int i) {
                QStringList cells;
                for (int c = 0; c < kinds.size(); ++c) {
                    switch (kinds.at(c)) {
                    case Number:
                        cells << QString::number(i + 1);
                        break;
                    case NpwpAndText:
                        cells << figure(Npwp) + after.at(c) + QStringLiteral("10 ") + text(250);
                        break;
                    case Text:
                        cells << text(50);
                        break;
                    default:
                        cells << figure(kinds.at(c));
                    }
                }
                return cells;
            };
        }
        Laid a4(wide, sheet(29.7));
        QStringList drawn;
        for (const QStringList &p : pageTexts(*a4.pages))
            drawn << p;
        for (Kind k : {Amount, Date, Ntpp})
            QVERIFY2(drawn.count(figure(k)) == expected[k], qPrintable(QStringLiteral("%1 whole %2 times of %3")
                                                                           .arg(figure(k))
                                                                           .arg(drawn.count(figure(k)))
                                                                           .arg(expected[k])));
        const qsizetype npwps =
            std::count_if(drawn.cbegin(), drawn.cend(), [](const QString &t) { return t.contains(figure(Npwp)); });
        QCOMPARE(npwps, qsizetype(expected[Npwp] + expected[NpwpAndText]));
        // A name's words are all narrower than their columns: each line of a
        // name or an address holds whole words.
        const QString texts[] = {text(50), QStringLiteral("10 ") + text(250)};
        const auto wordsWhole = [&](const QString &line) {
            for (const QString &t : texts)
                for (qsizetype at = t.indexOf(line); at >= 0; at = t.indexOf(line, at + 1))
                    if ((at == 0 || t.at(at - 1) == QLatin1Char(' ')) &&
                        (at + line.size() == t.size() || t.at(at + line.size()) == QLatin1Char(' ')))
                        return true;
            return false;
        };
        for (const QString &item : std::as_const(drawn)) {
            const QString line = item.trimmed();
            const bool ofText = line.size() >= 4 && std::any_of(std::begin(texts), std::end(texts),
                                                                [&](const QString &t) { return t.contains(line); });
            QVERIFY2(!ofText || wordsWhole(line), qPrintable(QStringLiteral("a word broken: \"%1\"").arg(line)));
        }
    }

    // A list's signature stands beside its last rows and its totals, never
    // alone on a page of its own: the daily list of an exchange (31 rows, too
    // many for its opening, totals and signature on one A4 sheet) on A4 and on
    // shorter pages.
    void theSignatureStaysWithTheLastRows()
    {
        const std::unique_ptr<PrintJob> job =
            cReportPrinter::job(request(QStringLiteral("D113207"), QStringLiteral("-"), QStringLiteral("BURSA SATU")));
        for (double height = 12; height <= 29.7; height += height < 29 ? 1 : 0.7) {
            Laid laid(*job, sheet(height));
            const QList<QStringList> pages = pageTexts(*laid.pages);
            const auto onPages = [&](const QString &text) {
                QList<int> out;
                for (int p = 0; p < pages.size(); ++p)
                    if (squeezed(pages.at(p).join(QString())).contains(text) &&
                        (text != QLatin1String("31") || pages.at(p).contains(text)))
                        out << p + 1;
                return out;
            };
            const QList<int> signature = onPages(QStringLiteral("PemotongPajak,")),
                             lastRow = onPages(QStringLiteral("31")), totals = onPages(QStringLiteral("Jumlah0000"));
            const QString where = QStringLiteral("%1 cm, %2 pages: signature on %3, row 31 on %4, totals on %5")
                                      .arg(height)
                                      .arg(pages.size())
                                      .arg(signature.value(0))
                                      .arg(lastRow.value(0))
                                      .arg(totals.value(totals.size() - 1));
            QVERIFY2(signature.size() == 1 && lastRow.size() == 1 && signature == lastRow &&
                         totals.value(totals.size() - 1) == lastRow.value(0),
                     qPrintable(where));
            QVERIFY2(signature.value(0) == int(pages.size()), qPrintable(where));
            if (height == 29.7)
                QVERIFY2(pages.size() == 2, qPrintable(where));
        }
    }

    // A word wider than its column starts a line of its own and is broken
    // where the column ends; the words after it break between words again.
    void wordWiderThanItsColumn()
    {
        const QString wide = QString(90, QLatin1Char('W'));
        const QString cell = QStringLiteral("AB ") + wide + QStringLiteral(" KUSUMAWATI PRAWIRA");
        TableReport report;
        TableReport::Table t;
        t.setColumns({{"No.", 1, true}, {"Nama", 4}, {"Jumlah", 3, true}});
        t.setRows({{QStringLiteral("1"), cell, figure(Amount)}});
        report.tables << t;
        Laid a4(report, sheet(29.7));
        QStringList lines = pageTexts(*a4.pages).value(0);
        const qsizetype from = lines.indexOf(QRegularExpression(QStringLiteral("^AB *$")));
        QVERIFY2(from >= 0, qPrintable(lines.join(QLatin1Char('|'))));
        lines = lines.mid(from, lines.indexOf(figure(Amount)) - from);
        // "AB" / W… / W… / … W KUSUMAWATI PRAWIRA (the last two on the lines they fit)
        QStringList tokens;
        for (const QString &line : std::as_const(lines))
            tokens << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(tokens.size() >= 5 && tokens.first() == QLatin1String("AB") &&
                     tokens.mid(tokens.size() - 2) == QStringList({"KUSUMAWATI", "PRAWIRA"}) &&
                     tokens.mid(1, tokens.size() - 3).join(QString()) == wide,
                 qPrintable(lines.join(QLatin1Char('|'))));
    }

private:
    std::unique_ptr<TestDb> m_db;
};

ZZ_TEST(CertificatePaperTest)
ZZ_TEST(ReturnPaperTest)
ZZ_TEST(ListPaperTest)
#include "paper_test.moc"
