#pragma once
#include "library/printing/cReportPrinter.h"

#include <QStringList>
#include <QTextDocument>

// A report sink that keeps what reached it: "print <title>" or
// "preview <title>", in order.
struct RecordingSink : ReportSink
{
    QStringList calls;
    void print(QTextDocument &, const QString &title) override { calls << "print " + title; }
    void preview(QTextDocument &, const QString &title) override { calls << "preview " + title; }
};
