/*
 * Keeps the REF_SSP table of account codes and reads it back as pairs of old and new code. Loading
 * is driven by the caller: IsRefSSPAda tells whether rows exist, ResetRefSSP empties the table,
 * and AddRefSSP takes one line at a time. The object holds no state, so the table carries
 * everything between calls. UpdSPTInduk stands apart and only passes its arguments on.
 */
#include "library/payments/cSSP.h"

#include "library/core/LibraryError.h"
#include "library/core/TextFile.h"
#include "library/core/cDataGateway.h"
#include "library/documents/PaymentPeriod.h"
#include "library/documents/ReturnClasses.h"

#include <QRegularExpression>

bool cSSP::IsRefSSPAda()
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM REF_SSP)")).toInt() > 0;
}

// AddRefSSP adds or updates but removes nothing, so rows that a newer file has dropped stay unless
// the table is emptied first.
void cSSP::ResetRefSSP()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM REF_SSP"));
}

void cSSP::AddRefSSP(const QString &line)
{
    if (line.trimmed().isEmpty())
        return;
    // Empty parts are kept: "0111;100;111;" still splits into four fields and is stored with an
    // empty URAIAN.
    const QStringList f = line.split(QLatin1Char(';'));
    static const QRegularExpression map(QStringLiteral("^\\d{4,6}$"));
    static const QRegularExpression setor(QStringLiteral("^\\d{3}$"));
    const QString kdMap = f.value(0).trimmed();
    if (kdMap.compare(QStringLiteral("KD_MAP"), Qt::CaseInsensitive) == 0)
        return; // the header line
    static const QStringList families = {QStringLiteral("111"), QStringLiteral("112"), QStringLiteral("113"),
                                         QStringLiteral("114"), QStringLiteral("118")};
    // The size test must stand first, because the at() calls after it need the fields to exist.
    if (f.size() != 4 || !map.match(kdMap).hasMatch() || !setor.match(f.at(1).trimmed()).hasMatch() ||
        !families.contains(f.at(2).trimmed()) || TextFile::hasControl(line))
        throw LibraryError(QStringLiteral("Baris referensi kode MAP tidak sesuai format: %1").arg(line));
    cDataGateway gw;
    gw.ExecSQL(
        QStringLiteral("INSERT INTO REF_SSP (KD_MAP, KD_JNS_SETOR, KD_JENIS_PAJAK, URAIAN) VALUES (?, ?, ?, ?)"
                       " ON CONFLICT (KD_JENIS_PAJAK, KD_MAP, KD_JNS_SETOR) DO UPDATE SET URAIAN = excluded.URAIAN"),
        {kdMap, f.at(1).trimmed(), f.at(2).trimmed(), f.at(3).trimmed()});
}

Recordset cSSP::GetRefSSP(const QString &kdForm)
{
    const QString family = PaymentPeriod::ofForm(kdForm).kdJenisPajak;
    // Each reference row of the family gives a pair of old and new code with its
    // type: a four-digit code with its successor, a six-digit code with its
    // predecessor; a code without a counterpart gives none. Equal pairs once.
    cDataGateway gw;
    // UNION, unlike UNION ALL, merges a pair reached from both its old and its new code. The
    // description is taken from the new code's row and, failing that, from the old code's. All
    // four placeholders take the same family.
    return gw.OpenRecordset(
        QStringLiteral(
            "WITH pairs AS ("
            " SELECT m.KD_MAP_BARU AS baru, r.KD_MAP AS lama, r.KD_JNS_SETOR AS jns FROM REF_SSP r"
            " JOIN REF_MAP m ON m.KD_MAP_LAMA = r.KD_MAP WHERE r.KD_JENIS_PAJAK = ? AND length(r.KD_MAP) = 4"
            " UNION"
            " SELECT r.KD_MAP, m.KD_MAP_LAMA, r.KD_JNS_SETOR FROM REF_SSP r"
            " JOIN REF_MAP m ON m.KD_MAP_BARU = r.KD_MAP WHERE r.KD_JENIS_PAJAK = ? AND length(r.KD_MAP) = 6)"
            " SELECT p.baru AS KDMAP_Baru, p.lama AS KDMAP_LAMA, p.jns AS KD_JNS_BYR, m.NM_MAP AS NMMAP,"
            " COALESCE((SELECT URAIAN FROM REF_SSP WHERE KD_JENIS_PAJAK = ? AND KD_MAP = p.baru AND KD_JNS_SETOR = "
            "p.jns),"
            " (SELECT URAIAN FROM REF_SSP WHERE KD_JENIS_PAJAK = ? AND KD_MAP = p.lama AND KD_JNS_SETOR = p.jns))"
            " AS NMJNSBYR"
            " FROM pairs p JOIN REF_MAP m ON m.KD_MAP_LAMA = p.lama ORDER BY p.baru, p.jns, p.lama"),
        {family, family, family, family});
}

void cSSP::UpdSPTInduk(const QString &npwp, const QString &kdForm, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    ReturnClasses::updatePaymentCount(npwp, kdForm, masa, tahun, pembetulan);
}
