#pragma once
#include "library/selfpaid/SelfPaidList.h"

#include <QDate>

// The return of a foreign taxpayer's trade office in Indonesia: the list of
// its payments (each tied to an importer), its totals TOTALPHSL and TOTALPPh,
// and its payment and report dates, kept in a header row of DAT_SSP_PPh22
// ("DWklDagang", "09", number "-", sequence 0). A return whose dates were
// never stored is paid on the first day of its month and reported on the
// first day of the next.
class cDWklDagang : public SelfPaidList
{
public:
    static inline const QString KdForm = QStringLiteral("DWklDagang");
    static inline const QString JenisDokumen = QStringLiteral("09");

    cDWklDagang() : SelfPaidList(SelfPaidPayment::Kind::TradeOffice, KdForm) {}

    // The return alone (header, totals and dates), for storing its dates or
    // reading its tax.
    void OpenRecord(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan);
    QDate GetTglSetor() const;
    QDate GetTglLapor() const;
    void LetTglSetor(const QDate &d);
    void LetTglLapor(const QDate &d);
    // Stores both dates; refused in a superseded revision.
    void SaveRecord();
    // The tax the Pasal 15 return adds to its tax due: TOTALPPh.
    double GetJmlSetor() const;
    // Whether the period has a stored payment or a header row.
    static bool exists(const QString &npwp, int month, int year, int revision);

protected:
    void readMore() override;
};
