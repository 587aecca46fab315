#pragma once
#include "tests/support/Drafts.h"

#include "library/core/cDataGateway.h"
#include "library/documents/CertificateRecord.h"

#include <QDate>

// The period every certificate test works in: May 2007, revision 0.
namespace Pph21Fixture {
inline const QString Npwp = QStringLiteral("092542943407000");
inline const QString Draft = QStringLiteral("TempleteKodeNoBukti");
constexpr int Month = 5, Year = 2007, Revision = 0;

// The window's new-draft step.
inline void newDraft(CertificateRecord &r)
{
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), Month, Year, Draft, Revision, QStringLiteral("JL. MERDEKA 1"));
    r.OpenNew(Npwp, Month, Year, Draft, Revision);
    r.InitNew();
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
    r.LetTanggal(QDate(Year, Month, 10));
}

inline void open(CertificateRecord &r, const QString &noBukti)
{
    r.OpenRecord(Npwp, Month, Year, noBukti, Revision);
    r.SetMode(0, -1, 0);
    r.RefreshData();
    r.Recalc(1);
}

inline void counterparty(CertificateRecord &r)
{
    r.LetNPWPLT(QStringLiteral("000000000000000"));
    r.LetNmWPLT(QStringLiteral("BUDI"));
    r.LetALMLT(QStringLiteral("JL. MAWAR 2"));
}

// The Pasal 17 ladder in force from 2009: four brackets in five layers.
inline void ladder2009()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("UPDATE SETTING_TARIF1 SET LAPISAN_0 = 0, LAPISAN_1 = 50000000, LAPISAN_2 = 250000000,"
                              " LAPISAN_3 = 500000000, LAPISAN_4 = 500000000"));
    const char *rates[] = {"5", "15", "25", "30", "30"};
    for (int i = 0; i < 5; ++i)
        gw.ExecSQL(QStringLiteral(
                       "UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ? WHERE PASAL = 17 AND ITEM_PENGHASILAN = ?"),
                   {QString::fromLatin1(rates[i]), QStringLiteral("Lapisan%1").arg(i + 1)});
}

// Whether this run holds the form's draft of the period (a draft is never
// written to the database).
inline bool drafted(const CertificateForm &form, int revision = Revision)
{
    return Drafts::held(form, Npwp, Month, Year, revision);
}

inline int rows(const QString &table, const QString &noBukti)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOBUKTI = ?").arg(table), {noBukti}).toInt();
}
} // namespace Pph21Fixture
