#pragma once
#include "tests/exchange/ImportDb.h"
#include "tests/exchange/ImportFixtures.h"

#include "library/core/Recordset.h"
#include "library/core/cDataGateway.h"
#include "library/exchange/ImportLayouts.h"
#include "library/exchange/ImportLoad.h"
#include "library/exchange/cImporRArIvad.h"
#include "library/printing/cLaporExporter.h"

#include <QDebug>
#include <QFile>
#include <QMap>
#include <QTest>

#include <algorithm>

// Certificates brought into the database through the certificate import, and
// what the database then holds of a family.
namespace ExportFixture {
// Loads a file's bytes (line 1 the headers) and stores its valid lines in
// 05/2007 revision 0; every line must be valid.
inline void import(int pasal, const QByteArray &file)
{
    cImporRArIvad lib;
    ImportContext ctx = lib.context(ImportDb::Npwp, pasal, 5, 2007, 0, [](const QString &) { return true; });
    const ImportLoad load = ImportLoad::certificates(file, ctx);
    QVERIFY2(load.refused.size() == 0, qPrintable(load.refused.size() ? load.refused.reasons(0) : QString()));
    QCOMPARE(lib.CekSPT(ImportDb::Npwp, pasal, 5, 2007, 0), QString());
    lib.store(ImportDb::Npwp, 5, 2007, 0, ctx, load.valid);
}

inline QByteArray lines(const QList<QStringList> &rows)
{
    QByteArray out = "header\r\n";
    for (const QStringList &r : rows)
        out += r.join(QLatin1Char(';')).toUtf8() + "\r\n";
    return out;
}

// Every stored cell of the family's certificate tables, table by table, rows
// by number.
inline QMap<QString, QList<QVariantMap>> cells(int pasal)
{
    QMap<QString, QList<QVariantMap>> out;
    cDataGateway gw;
    for (const QString &code : ImportFamilies::formCodes(pasal)) {
        const ImportLayouts::Layout &l = ImportLayouts::of(code);
        if (!l.known())
            continue;
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM \"%1\" WHERE KD_FORM = ? ORDER BY NOBUKTI")
                                            .arg(l.form ? l.form->table : l.payment->table),
                                        {code});
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QVariantMap row;
            for (const QString &f : rs.fieldNames())
                row.insert(f, rs.value(f));
            if (l.payment)
                row.remove(QStringLiteral("SEQ")); // drawn afresh in file order
            out[code] << row;
        }
        // Payments of one number (nil NTPPs) in an order of their cells.
        if (l.payment && out.contains(code))
            std::sort(out[code].begin(), out[code].end(), [](const QVariantMap &a, const QVariantMap &b) {
                return QDebug::toString(a) < QDebug::toString(b);
            });
    }
    return out;
}

// The report file of a family's 05/2007 return asked for, the taxpayer a
// collector.
inline LaporRequest reportRequest()
{
    LaporRequest q;
    q.masa = QStringLiteral("05");
    q.tahun = QStringLiteral("2007");
    q.status = 1;
    q.npwp = ImportDb::Npwp;
    q.jenisWP = QStringLiteral("Pemungut");
    return q;
}

inline QString reportFile(const QString &kdForm)
{
    return QString::fromLatin1(cLaporExporter::content(kdForm, reportRequest()));
}

inline QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace ExportFixture
