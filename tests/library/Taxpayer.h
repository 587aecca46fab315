#pragma once
#include "library/core/cDataGateway.h"
#include "library/documents/ReturnFamily.h"
#include "profile/ReturnCalls.h"

#include <QDate>

// The taxpayer of the revision and two-user tests: its profile and its
// returns of 05/2007, made as the return setting makes them.
namespace Taxpayer {
inline const QString Npwp = QStringLiteral("092542943407000");

inline void profile()
{
    cDataGateway gw;
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP) VALUES (?, ?, ?, ?, ?)"),
        {Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QStringLiteral("JAKARTA"),
         QStringLiteral("Pemungut")});
}

// Revision 0 of the family's return.
inline void createReturn(const ReturnFamily &f)
{
    ReturnCalls::NewReturn r;
    r.key.npwp = Npwp;
    r.key.kdForm = f.kdForm;
    r.key.jenisDokumen = QStringLiteral("01");
    r.key.msPajak = 5;
    r.key.thPajak = 2007;
    r.key.pembetulan = 0;
    r.key.noBukti = QStringLiteral("-");
    r.key.kdJenisPajak = f.kdJenisPajak;
    r.revisionText = QStringLiteral("0");
    r.namaWP = QStringLiteral("PT ZUZO");
    r.alamatWP = QStringLiteral("JL. MERDEKA 1");
    r.jenisWP = QStringLiteral("Pemungut");
    r.awalMasaBerikut = QDate(2007, 6, 1);
    r.tglSetting = QDate(2007, 5, 3);
    ReturnCalls::create(f.pasal, r);
}

inline qint64 count(const QString &sql, const QVariantList &params = {})
{
    cDataGateway gw;
    return gw.Scalar(sql, params).toLongLong();
}
} // namespace Taxpayer
