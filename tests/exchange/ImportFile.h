#pragma once
#include "tests/exchange/ImportDb.h"
#include "tests/support/ValidCertificate.h"

#include "library/exchange/ImportLoad.h"
#include "library/exchange/cImporRArIvad.h"

#include <QMap>
#include <QTest>

// Import files for the storing tests, loaded and stored as the window does.
namespace ImportFile {
// A line of `n` fields: the given ones, the rest empty.
inline QByteArray line(int n, const QMap<int, QString> &given)
{
    QStringList f(n, QString());
    for (auto it = given.cbegin(); it != given.cend(); ++it)
        f[it.key()] = it.value();
    return f.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

inline QMap<int, QString> lead(const char *form, const char *number, const char *npwp = "013121660091000")
{
    return {{0, form},
            {1, "05"},
            {2, "2007"},
            {3, "0"},
            {4, npwp},
            {5, "ANDI WIJAYA"},
            {6, "JL. MELATI 1 BANDUNG"},
            {7, number},
            {8, "10/05/2007"}};
}

// The positions of a taxed row of the form that its record takes.
inline QMap<int, QString> taxed(const char *form)
{
    QMap<int, QString> m;
    for (const auto &[field, value] : ValidCertificate::cells(QString::fromLatin1(form)))
        for (int p : ValidCertificate::positions(QString::fromLatin1(form), field))
            m.insert(p, value);
    return m;
}

inline QMap<int, QString> plus(QMap<int, QString> m, const QMap<int, QString> &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

struct Imported
{
    ImportContext ctx;
    ImportLoad load;
};

inline Imported loadFile(int pasal, const QByteArray &body)
{
    cImporRArIvad lib;
    Imported i{lib.context(ImportDb::Npwp, pasal, 5, 2007, 0, [](const QString &) { return true; }), {}};
    i.load = ImportLoad::certificates("header\r\n" + body, i.ctx);
    return i;
}

inline void store(Imported &i)
{
    cImporRArIvad lib;
    QCOMPARE(lib.CekSPT(ImportDb::Npwp, i.ctx.pasal, 5, 2007, 0), QString());
    lib.store(ImportDb::Npwp, 5, 2007, 0, i.ctx, i.load.valid);
}
} // namespace ImportFile
