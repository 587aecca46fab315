#pragma once
#include "tests/support/ValidCertificate.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/documents/ReturnFamily.h"
#include "library/pph21/cF113301.h"
#include "profile/ReturnCalls.h"

#include <QDate>

#include <functional>

// The taxpayer of the revision and two-user tests: its profile, its returns
// of 05/2007, made as the return setting makes them, and its certificates.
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

// A Pasal 21/26 certificate of 05/2007 stored as its window stores it: a
// gross of `gross` and a twentieth of it as the tax.
inline void saveCertificate(const QString &number, qint64 gross)
{
    cF113301 r;
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, cF113301::Form().draftNumber, 0,
             QStringLiteral("JL. MERDEKA 1"));
    r.OpenNew(Npwp, 5, 2007, cF113301::Form().draftNumber, 0);
    r.InitNew();
    r.LetTanggal(QDate(2007, 5, 15));
    ValidCertificate::fill(r);
    ValidCertificate::set(
        r, {{QStringLiteral("B33"), QString::number(gross)}, {QStringLiteral("B36"), QString::number(gross / 20)}});
    r.LetNoBukti(number);
    r.SaveRecord();
}

// The refusal the work met, empty when it went through.
inline QString errorOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}

inline qint64 count(const QString &sql, const QVariantList &params = {})
{
    cDataGateway gw;
    return gw.Scalar(sql, params).toLongLong();
}
} // namespace Taxpayer
