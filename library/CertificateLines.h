#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct CertificateForm;

// The line of a stored certificate in the files the program writes (the
// report file's certificate section, the certificate export): one field per
// position, each a column of the certificate written by the kind of its cell,
// or a fixed text.
struct CertificateLine
{
    const CertificateForm *form = nullptr;
    // A column name per position; "=text" stands for the fixed text.
    QStringList positions;

    // The stored certificates of the period and revision (the draft left out)
    // by date, then number, each as its line (ANSI, CR LF) appended to `out`;
    // returns how many.
    int append(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan) const;
};
