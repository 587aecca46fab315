#pragma once
#include "tests/exchange/ImportDb.h"

#include "library/payments/cPBK.h"
#include "library/payments/cSSP.h"

#include <QDate>

// The SSPs and the PBK of Pasal 21 in 05/2007 revision 0 that the SSP and PBK
// export writes: a paid SSP, a nil SSP and one PBK.
namespace PaymentsDb {
inline void pbk(const QString &number, const QDate &berlaku, const QString &jumlah, int pasal = 21)
{
    cPBK p;
    p.AddNew(pasal, cPBK::Draft, 5, 2007);
    p.OpenRecord(ImportDb::Npwp, pasal, cPBK::Draft, 5, 2007);
    p.LetNoBuktiPBK(number);
    p.LetTanggalBerlaku(berlaku);
    p.LetJumlahPBK(jumlah);
    p.LetKodeJnsPjkTertuju(QStringLiteral("0111"));
    p.LetKodeJnsSetoranTertuju(QStringLiteral("100"));
    p.SaveRecord(ImportDb::Npwp, pasal, 5, 2007, cPBK::Draft);
}

inline void all()
{
    cSSP s;
    s.AddSSP(21, ImportDb::Npwp, QStringLiteral("052007"), QStringLiteral("0111"), QStringLiteral("1234567890123456"),
             1500000, QStringLiteral("100"), QStringLiteral("15/05/2007"), 0);
    // The nil SSP without a deposit type, as the SSP import stores it.
    cDataGateway().ExecSQL(QStringLiteral("INSERT INTO DATSSP (NPWP, KODEPASAL, MS_PAJAK, TH_PAJAK, KdMAP, KdJnsStr,"
                                          " TglSSP, NTPP, JmlByr, TableKey, KD_PEMBETULAN_KE, KD_JENIS_PAJAK)"
                                          " VALUES (?, 21, 5, 2007, '0171', '', '2007-05-01', ?, 0, 1, 0, '111')"),
                           {ImportDb::Npwp, cSSP::NTPPNihil});
    pbk(QStringLiteral("PBK-001/2007"), QDate(2007, 4, 20), QStringLiteral("250000"));
}

inline const QByteArray File =
    "Kode Pasal SSP / PBK;Zuzo Pajak;Tahun Pajak;NTPP SSP / Nomor Bukti PBK;Tanggal Setor SSP / Tanggal Berlaku PBK;"
    "Jumlah SSP Yang Dibayar / Jumlah PBK;Kode MAP SSP;Kode Jenis Setoran SSP\r\n"
    "SSP21;05;2007;0000000000000000;01/05/2007;0;0171;\r\n"
    "SSP21;05;2007;1234567890123456;15/05/2007;1500000;0111;100\r\n"
    "PBK21;05;2007;PBK-001/2007;20/04/2007;250000;0111;100\r\n";
} // namespace PaymentsDb
