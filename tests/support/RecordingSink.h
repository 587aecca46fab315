#pragma once
#include "library/printing/cReportPrinter.h"

#include <QStringList>
#include <QTextDocument>

// A report sink that keeps what reached it: "print <title>" or
// "preview <title>", in order, and the text of each document.
struct RecordingSink : ReportSink
{
    QStringList calls;
    QStringList texts;
    void print(QTextDocument &d, const QString &title) override
    {
        calls << "print " + title;
        texts << d.toPlainText();
    }
    void preview(QTextDocument &d, const QString &title) override
    {
        calls << "preview " + title;
        texts << d.toPlainText();
    }
};
