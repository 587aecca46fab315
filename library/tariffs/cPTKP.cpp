/*
 * Keeps the dated PTKP amounts of SETTING_PTKP_PPH_MASA. Refresh() fills the list that rsData()
 * hands out, while AddNew(), Save() and DeleteRecord() work straight on the table. The list
 * therefore shows a change only after another Refresh().
 */
#include "library/tariffs/cPTKP.h"

#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"

void cPTKP::Refresh()
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT KodePTKP, PTKP, PTKPTanggungan, TglAwal, TglAkhir"
                                                   " FROM SETTING_PTKP_PPH_MASA ORDER BY date(TglAwal), KodePTKP"));
    // Gathered aside and assigned at the end, so a read that throws leaves the earlier list whole.
    QList<Period> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        Period p;
        p.code = qint16(rs.value(QStringLiteral("KodePTKP")).toInt());
        p.ptkp = Scaled::readOr0(rs.value(QStringLiteral("PTKP")), 2);
        p.tanggungan = Scaled::readOr0(rs.value(QStringLiteral("PTKPTanggungan")), 2);
        p.start = QDate::fromString(rs.text(QStringLiteral("TglAwal")), Qt::ISODate);
        p.end = QDate::fromString(rs.text(QStringLiteral("TglAkhir")), Qt::ISODate);
        rows << p;
    }
    m_rows = rows;
}

cPTKP::NewPeriod cPTKP::AddNew() const
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT MAX(KodePTKP) AS Kode, MAX(date(TglAkhir)) AS Akhir FROM SETTING_PTKP_PPH_MASA"));
    NewPeriod n;
    // MAX without GROUP BY yields one row even for an empty table, with Null in it; the Null test
    // is what detects that no period is stored.
    if (!rs.IsEOF() && !rs.isNull(QStringLiteral("Kode"))) {
        n.highestCode = qint16(rs.value(QStringLiteral("Kode")).toInt());
        n.latestEnd = QDate::fromString(rs.text(QStringLiteral("Akhir")), Qt::ISODate);
    }
    return n;
}

void cPTKP::Save(qint16 code, qint64 ptkp, qint64 tanggungan, const QDate &start, const QDate &end)
{
    // An invalid QDate turns into empty text, which would otherwise be stored as the date.
    if (!start.isValid() || !end.isValid())
        throw LibraryError(QStringLiteral("Tanggal Berlaku Tidak Valid"));
    cDataGateway gw;
    gw.ExecSQL(
        QStringLiteral("INSERT OR REPLACE INTO SETTING_PTKP_PPH_MASA (KodePTKP, PTKP, PTKPTanggungan, TglAwal,"
                       " TglAkhir) VALUES (?, ?, ?, ?, ?)"),
        {code, Scaled::text2(ptkp), Scaled::text2(tanggungan), start.toString(Qt::ISODate), end.toString(Qt::ISODate)});
}

bool cPTKP::DeleteRecord(qint16 code)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_PTKP_PPH_MASA WHERE KodePTKP = ?"), {code});
    // Asked of the same gateway that ran the DELETE; a code that is not stored gives false.
    return gw.RowsAffected() > 0;
}
