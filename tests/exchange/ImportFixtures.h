/*
 * Builds import lines and a load context in memory, without touching a database. line() finds the
 * family of a form code, makes an empty line of that family's width, fills the leading cells and
 * the cells the form needs, lets ValidCertificate add the taxed row, and lays the caller's changes
 * on top. A test thus names just the cells it cares about. The texts for exchange and commodity
 * must match the reference rows a storing test inserts.
 */
#pragma once
#include "library/exchange/ImportContext.h"
#include "library/exchange/ImportFamilies.h"
#include "tests/support/ValidCertificate.h"

#include <QMap>
#include <QStringList>

// Lines and a load context for the row checks (a certificate's line with one
// taxed row its record accepts): 05/2007, the taxpayer
// 092542943407000, every real NPWP but those starting "99" passing the
// check-digit test.
namespace ImportFixtures {
// Period and taxpayer agree with the lines that line() makes and with ImportDb, so a line differs
// from its context just where a test changes it.
inline ImportContext context(int pasal)
{
    ImportContext c;
    c.pasal = pasal;
    c.masa = 5;
    c.tahun = 2007;
    c.npwp = QStringLiteral("092542943407000");
    c.cekNpwp = [](const QString &n) { return !n.startsWith(QLatin1String("99")); };
    return c;
}

// Every position exists from the start, so cells can be set by index in any order.
inline QStringList blank(int pasal)
{
    return QStringList(ImportFamilies::fieldCount(pasal), QString());
}

// A line valid in its family but for `changes`.
inline QStringList line(const QString &kdForm, const QMap<int, QString> &changes = {})
{
    int pasal = 0;
    // The family decides the width of the line, so kdForm must be a code that one of these five
    // families lists. F113313, for example, is found under 15.
    for (int p : {21, 23, 4, 22, 15})
        if (ImportFamilies::formCodes(p).contains(kdForm))
            pasal = p;
    QStringList f = blank(pasal);
    // Payments carry a sixteen-digit number in field 7, where certificates get a short one. The
    // prefixes take in both PPh22Migas and both PPh22Impor forms; PPh24 matches none of them and
    // is numbered like a certificate.
    const bool payment = kdForm.startsWith(QLatin1String("PPh22M")) || kdForm.startsWith(QLatin1String("PPh22I")) ||
                         kdForm == QLatin1String("FSewaTnhBgn") || kdForm == QLatin1String("FJasaKonstruksi") ||
                         kdForm == QLatin1String("FImblnPelPenLN");
    f[0] = kdForm;
    f[1] = QStringLiteral("05");
    f[2] = QStringLiteral("2007");
    f[3] = QStringLiteral("0");
    f[4] = QStringLiteral("013121660091000");
    f[5] = QStringLiteral("ANDI WIJAYA");
    f[6] = QStringLiteral("JL. MELATI 1 BANDUNG");
    f[7] = payment ? QStringLiteral("1234567890123456") : QStringLiteral("BP-1");
    f[8] = QStringLiteral("10/05/2007");
    if (kdForm == QLatin1String("F113301")) {
        for (int p : {9, 10, 11, 12, 25, 33, 35})
            f[p] = QStringLiteral("0");
    } else if (kdForm == QLatin1String("F113306")) {
        for (int p : {34, 39, 44})
            f[p] = QStringLiteral("0");
    } else if (kdForm == QLatin1String("F113318")) {
        f[9] = QStringLiteral("OBLIGASI A");
        f[13] = QStringLiteral("SERI-1");
        f[51] = QStringLiteral("0");
        f[52] = QStringLiteral("0");
        f[53] = f[54] = f[55] = QStringLiteral("01/01/2007");
    } else if (kdForm == QLatin1String("F113310")) {
        f[10] = QStringLiteral("1");
        for (int p : {11, 16, 21, 26, 31})
            f[p] = QStringLiteral("0");
    } else if (kdForm == QLatin1String("F113311")) {
        f[9] = QStringLiteral("BURSA EFEK JAKARTA");
    } else if (kdForm == QLatin1String("F113312") || kdForm == QLatin1String("F113316")) {
        f[9] = QStringLiteral("JL. SUDIRMAN");
        f[11] = QStringLiteral("1");
    } else if (kdForm == QLatin1String("F113317")) {
        f[9] = QStringLiteral("OBLIGASI B");
        f[11] = QStringLiteral("0");
        f[15] = QStringLiteral("SERI-2");
        f[48] = f[49] = f[50] = QStringLiteral("01/01/2007");
        f[51] = QStringLiteral("30");
        f[52] = QStringLiteral("30");
    } else if (kdForm == QLatin1String("FSewaTnhBgn")) {
        f[9] = QStringLiteral("JL. SUDIRMAN");
    } else if (kdForm == QLatin1String("PPh22MigasFinal") || kdForm == QLatin1String("PPh22MigasTdkFinal")) {
        f[9] = QStringLiteral("PREMIUM");
    } else if (kdForm == QLatin1String("PPh22ImporDbyrSdr")) {
        f[38] = QStringLiteral("PIB-1");
    } else if (kdForm == QLatin1String("F113313") || kdForm == QLatin1String("F113314")) {
        f[10] = QStringLiteral("1");
    } else if (kdForm == QLatin1String("PPh24")) {
        f[9] = QStringLiteral("SINGAPURA");
    }
    if (!changes.contains(0)) // a line given another code keeps none of its form's cells
        ValidCertificate::fillLine(f);
    // The changes come last so that they win over the defaults and the taxed row. An empty text
    // clears a cell, as {39, ""} does with the "0" set for F113306. Each key must lie within the
    // family's width.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        f[it.key()] = it.value();
    return f;
}
} // namespace ImportFixtures
