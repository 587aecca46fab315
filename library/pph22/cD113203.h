#pragma once
#include "library/pph22/CollectorFields.h"
#include "library/pph22/ImportPaymentList.h"

// The list of the import payments collected by foreign-exchange banks and
// appointed treasurers (PPh22Impor), by the party's NPWP and the sequence
// number, under a header naming the collector: for a collector taxpayer the
// taxpayer itself, for anyone else the collector it names (NPWP Null while
// none). Header: NPWP, NMWP, ALM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, JmlPPh.
class cD113203 : public CollectorFields<ImportPaymentList>
{
public:
    static inline const QString KdForm = QStringLiteral("D113203");
    static inline const QString JenisDokumen = QStringLiteral("08");
    cD113203();

    // Stores the header; a collector taxpayer's keeps the taxpayer.
    void SaveList();

    // Inside a payment's save: the header is made when missing.
    static void post(const QString &npwp, int month, int year, int revision);

protected:
    void fillHeader(QHash<QString, QVariant> &h, const QHash<QString, QVariant> &stored, qint64 value,
                    qint64 pph) const override;
};
