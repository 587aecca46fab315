#pragma once
#include "tests/support/PageText.h"

#include "library/printing/TableReport.h"
#include "library/printing/cReportPrinter.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QTest>
#include <QTextDocument>

// What a paged list prints, page after page: the texts its pages draw, laid
// out on a page large enough for a short list, without the page numbers;
// one line each, the blank lines of the text rendering left out.
inline QStringList pagedText(const PrintJob &job)
{
    PageText device;
    const std::unique_ptr<PageSequence> pages = job.pages(device);
    pages->layOut(std::numeric_limits<int>::max());
    QStringList out;
    for (int page = 1; page <= pages->count(); ++page) {
        QStringList texts = PageText::of(*pages, page);
        texts.removeLast(); // the page number
        for (const QString &t : std::as_const(texts))
            if (!t.simplified().isEmpty())
                out << t.simplified();
    }
    return out;
}

inline QStringList nonBlankLines(const QString &text)
{
    QStringList out;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (!line.simplified().isEmpty())
            out << line.simplified();
    return out;
}

// The page objects of a PDF file (the page tree "/Type /Pages" not counted).
inline qsizetype pdfPageCount(const QByteArray &pdf)
{
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/");
}

// A printed document against its checked-in text rendering (ZZ_WRITE_GOLDEN
// set: the reference is written anew); a list's painted pages print the same
// text. Then rendered to a PDF file of as many pages as it lays out. Check
// QTest::currentTestFailed() after the call.
inline void checkReport(const ReportRequest &r, const QString &goldenFile, const QString &pdfFile)
{
    const QString text = cReportPrinter::document(r)->toPlainText() + QLatin1Char('\n');
    QFile golden(goldenFile);
    if (qEnvironmentVariableIsSet("ZZ_WRITE_GOLDEN")) {
        QVERIFY(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(text.toUtf8());
        golden.close();
    }
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
    const QString reference = QString::fromUtf8(golden.readAll());
    QCOMPARE(text, reference);

    const std::unique_ptr<PrintJob> job = cReportPrinter::job(r);
    if (dynamic_cast<const TableReport *>(job.get()))
        QCOMPARE(pagedText(*job), nonBlankLines(reference));

    QVERIFY(cReportPrinter::renderPdf(r, pdfFile));
    QFile out(pdfFile);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QVERIFY(out.size() > 1000);
    const QByteArray pdf = out.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QBuffer unused;
    QPdfWriter a4(&unused);
    a4.setPageSize(QPageSize(QPageSize::A4));
    const std::unique_ptr<PageSequence> pages = job->pages(a4);
    QCOMPARE(pdfPageCount(pdf), qsizetype(pages->layOut(std::numeric_limits<int>::max())));
}
