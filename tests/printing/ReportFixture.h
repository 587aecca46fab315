#pragma once
#include "tests/payments/PaymentsFixture.h"

#include "library/payments/cPBK.h"

// The Pasal 21/26 return fixture with its payments of May 2007 as the report
// file carries them: SSPs of 800,000 (no NTPP yet) and 20,000,000 paid on
// 10/06/2007, PBK "PBK-001/2007" of 24,833 effective on 12/06/2007; the
// taxpayer no collector.
namespace ReportFixture {
using namespace ReturnFixture;

inline void pbk(const QString &number, qint64 amount, const QDate &effective)
{
    cPBK p;
    p.AddNew(21, QStringLiteral("-"), Month, Year);
    p.OpenRecord(Npwp, 21, QStringLiteral("-"), Month, Year);
    p.LetNoBuktiPBK(number);
    p.LetJumlahPBK(QString::number(amount));
    p.LetTanggalBerlaku(effective);
    p.LetKodeJnsPjkTertuju(QStringLiteral("0111"));
    p.LetKodeJnsSetoranTertuju(QStringLiteral("100"));
    p.SaveRecord(Npwp, 21, Month, Year, QStringLiteral("-"));
}

inline void payments()
{
    PaymentsFixture::refSsp();
    PaymentsFixture::ssp(21, PaymentsFixture::Period, "0111", "0000000000000000", "100", "10/06/2007", 800000);
    PaymentsFixture::ssp(21, PaymentsFixture::Period, "0111", "1234567890123456", "100", "10/06/2007", 20000000);
    pbk(QStringLiteral("PBK-001/2007"), 24833, QDate(2007, 6, 12));
}

inline void all()
{
    ReturnFixture::all();
    cDataGateway().ExecSQL(QStringLiteral("UPDATE PROFILE SET JENIS_WP = 'Bukan Pemungut'"));
    payments();
}
} // namespace ReportFixture
