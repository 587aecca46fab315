#pragma once
#include "library/pph22/ImportPaymentList.h"

// The list of the import payments the taxpayer paid itself
// (PPh22ImporDbyrSdr), by NTPP and sequence number, under the taxpayer.
// Header: NPWP, NMWP, ALM (from the profile), MS_PAJAK, TH_PAJAK,
// KD_PEMBETULAN_KE, JmlPHSL, JmlPPh.
class cDImporDbyrSdr : public ImportPaymentList
{
public:
    static inline const QString KdForm = QStringLiteral("DImporDbyrSdr");
    static inline const QString JenisDokumen = QStringLiteral("09");
    cDImporDbyrSdr();

    // Inside a payment's save: the header (bare) is made when missing.
    static void post(const QString &npwp, int month, int year, int revision);

protected:
    void fillHeader(QHash<QString, QVariant> &h, const QHash<QString, QVariant> &stored, qint64 value,
                    qint64 pph) const override;
};
