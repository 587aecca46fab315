#pragma once
#include "library/printing/cReportPrinter.h"

#include <QFile>
#include <QTest>
#include <QTextDocument>

// A printed document against its checked-in text rendering (ZZ_WRITE_GOLDEN
// set: the reference is written anew), then rendered to a PDF file. Check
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
    QCOMPARE(text, QString::fromUtf8(golden.readAll()));

    cReportPrinter::renderPdf(r, pdfFile);
    QFile out(pdfFile);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QVERIFY(out.size() > 1000);
    QVERIFY(out.read(5) == "%PDF-");
}
