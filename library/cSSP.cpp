/*
 * Empties and refills the account-code table REF_SSP line by line; after ResetRefSSP, IsRefSSPAda
 * answers false until AddRefSSP has stored a pair.
 */
#include "cSSP.h"

#include "LibraryError.h"
#include "cDataGateway.h"

#include <QRegularExpression>

bool cSSP::IsRefSSPAda()
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM REF_SSP")).toInt() > 0;
}

void cSSP::ResetRefSSP()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM REF_SSP"));
}

void cSSP::AddRefSSP(const QString &line)
{
    if (line.trimmed().isEmpty())
        return;
    const QStringList f = line.split(QLatin1Char(';'));
    static const QRegularExpression map(QStringLiteral("^\\d{4,6}$"));
    static const QRegularExpression setor(QStringLiteral("^\\d{3}$"));
    const QString kdMap = f.value(0).trimmed();
    if (kdMap.compare(QStringLiteral("KD_MAP"), Qt::CaseInsensitive) == 0)
        return; // the header line
    static const QStringList families = {QStringLiteral("111"), QStringLiteral("112"), QStringLiteral("113"),
                                         QStringLiteral("114"), QStringLiteral("118")};
    // The size test comes first, so f.at(1) and f.at(2) are never reached on a short line.
    // "411122;100;112;Text" passes; a semicolon inside the description makes five fields and
    // throws.
    if (f.size() != 4 || !map.match(kdMap).hasMatch() || !setor.match(f.at(1).trimmed()).hasMatch()
        || !families.contains(f.at(2).trimmed()))
        throw LibraryError(QStringLiteral("Baris referensi kode MAP tidak sesuai format: %1").arg(line));
    cDataGateway gw;
    // The account and deposit type identify a pair, so loading it again replaces its family and
    // description.
    gw.ExecSQL(QStringLiteral("INSERT INTO REF_SSP (KD_MAP, KD_JNS_SETOR, KD_JENIS_PAJAK, URAIAN) VALUES (?, ?, ?, ?)"
                              " ON CONFLICT (KD_MAP, KD_JNS_SETOR) DO UPDATE SET KD_JENIS_PAJAK = excluded.KD_JENIS_PAJAK,"
                              " URAIAN = excluded.URAIAN"),
               {kdMap, f.at(1).trimmed(), f.at(2).trimmed(), f.at(3).trimmed()});
}
