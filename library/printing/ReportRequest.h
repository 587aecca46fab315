#pragma once
#include <QString>

// What a caller names when it prints a document: the taxpayer, the form code
// (a KD_FORM or a report code), the period, the document number ("-" for a
// return or a list), the revision and a description.
struct ReportRequest
{
    QString npwp;
    QString kdForm;
    int masa = 0;
    int tahun = 0;
    QString noBukti = QStringLiteral("-");
    int pembetulan = 0;
    QString keterangan;
};
