/*
 * Gives the Pasal 23/26 tests one fixed taxpayer and period, and steps that bring a certificate
 * record to a known state. newDraft() or open() comes first and leaves the record loaded and
 * calculated; counterparty() then fills in the other party. rows() and netOf() ask the database
 * through cDataGateway, so they show what is stored and not what a record object holds.
 */
#pragma once
#include "tests/support/Drafts.h"

#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateRecord.h"

#include <QDate>

// The period every Pasal 23/26 test works in: May 2007, revision 0.
namespace Pph23Fixture {
inline const QString Npwp = QStringLiteral("092542943407000");
inline const QString Draft = QStringLiteral("-");
constexpr int Month = 5, Year = 2007, Revision = 0;

// The window's new-draft step, dated 15/05/2007.
inline void newDraft(CertificateRecord &r, const QDate &date = QDate(Year, Month, 15))
{
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), Month, Year, Draft, Revision, QStringLiteral("JL. MERDEKA 1"));
    r.OpenNew(Npwp, Month, Year, Draft, Revision);
    r.InitNew();
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
    // Set after the other steps, so that nothing they fill in replaces the test's date.
    r.LetTanggal(date);
}

// Whether this run holds the form's draft of the period (never written).
inline bool drafted(const CertificateForm &form)
{
    return Drafts::held(form, Npwp, Month, Year, Revision);
}

// SetMode gets -1 in its second place here and in its first place in newDraft(), which tells a
// stored certificate from a new one.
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

// The stored net-income percentage (hundredths) of a service of the list
// valid at the date.
inline qint64 netOf(const QString &code, const QDate &date = QDate(Year, Month, 15))
{
    Recordset rs = cDataGateway().GetTarifJasa(date.day(), date.month(), date.year());
    for (; !rs.IsEOF(); rs.MoveNext())
        if (rs.text(QStringLiteral("KODE_KOMODITI")) == code)
            return Scaled::readStored(rs.text(QStringLiteral("TARIF_NETTO")), 2).value;
    // A percentage is not negative, so -1 can only mean that the code is not in that date's list.
    return -1;
}

inline int rows(const QString &table, const QString &noBukti)
{
    cDataGateway gw;
    // A table name cannot be a bound parameter, so it goes into the text. Only NOBUKTI is matched:
    // rows of other periods with the same number count too.
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOBUKTI = ?").arg(table), {noBukti}).toInt();
}

// The taxpayer's profile with the family's signer.
inline void profile()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    // The name differs from the PT ZUZO given to the records, which shows where a printed name was
    // taken from.
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP, NmPjSPT2326,"
                              " JbtnPjSPT2326) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {Npwp, QStringLiteral("PT ZUZO & REKAN"), QStringLiteral("JL. MERDEKA 1 <BLOK A>"),
                QStringLiteral("KUDUS"), QStringLiteral("Pemotong"), QStringLiteral("SITI AMINAH"),
                QStringLiteral("MANAJER PAJAK")});
}

inline void setDefaultRate(int pasal, const char *form, const char *item, const char *rate)
{
    cDataGateway().ExecSQL(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = ? WHERE PASAL = ?"
                                          " AND KODE_FORM = ? AND ITEM_PENGHASILAN = ?"),
                           {QString::fromLatin1(rate), pasal, QString::fromLatin1(form), QString::fromLatin1(item)});
}
} // namespace Pph23Fixture
