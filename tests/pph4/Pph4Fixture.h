#pragma once
#include "tests/support/Drafts.h"

#include "library/core/cDataGateway.h"
#include "library/documents/CertificateRecord.h"
#include "library/documents/CertificateTables.h"

#include <QDate>

// The period every Pasal 4 ayat (2) test works in: May 2007, revision 0, the
// return set up on 15 May 2007.
namespace Pph4Fixture {
inline const QString Npwp = QStringLiteral("092542943407000");
inline const QString Draft = QStringLiteral("-");
inline const QDate Setting(2007, 5, 15);
constexpr int Month = 5, Year = 2007, Revision = 0;

// The window's new-draft step.
inline void newDraft(CertificateRecord &r, int kind = 0, const QDate &setting = Setting)
{
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), Month, Year, Draft, Revision, QStringLiteral("JL. MERDEKA 1"), kind,
             setting);
    r.OpenNew(Npwp, Month, Year, Draft, Revision);
    r.InitNew();
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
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

// Stores the record under the number.
inline void store(CertificateRecord &r, const QString &noBukti)
{
    counterparty(r);
    r.LetNoBukti(noBukti);
    r.Recalc(1);
    r.SaveRecord();
}

inline qint64 amount(const CertificateRecord &r, const char *field)
{
    return r.get(QString::fromLatin1(field)).toLongLong();
}

inline int rows(const QString &table, const QString &noBukti)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOBUKTI = ?").arg(table), {noBukti}).toInt();
}

// The drafts of a form's table: the one this run holds (a draft is never
// written) and any row under the dash in the file.
inline int drafts(const QString &table)
{
    int n = rows(table, Draft);
    for (const CertificateForm *f : CertificateTables::family(4))
        if (f->table == table && Drafts::held(*f, Npwp, Month, Year, Revision))
            ++n;
    return n;
}
} // namespace Pph4Fixture
