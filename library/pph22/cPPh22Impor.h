#pragma once
#include "library/pph22/ImportPayment.h"

// An import payment collected by a foreign-exchange bank or an appointed
// treasurer or enterprise. A collector taxpayer is the collector itself and
// enters the importers; any other taxpayer is the importer and enters its
// collector. A save marks the payment API when its tax lies nearer the rate
// for importers with an identification number than the other one.
class cPPh22Impor : public ImportPayment
{
public:
    cPPh22Impor() : ImportPayment(collected()) {}

    void LetKeterangan(const QVariant &v) { set(QStringLiteral("Keterangan"), v); }

    // 1 when |10,000·P − V·a| ≤ |10,000·P − V·b| (a, b the two import rates in
    // hundredths of a percent), else 0.
    static int apiMark(qint64 value, qint64 pph, qint64 rateApi, qint64 rateNonApi);

protected:
    bool taxpayerIsCollector(const QString &jnsWP) const override { return jnsWP.trimmed() == Collector; }
    void postSaved() override;
};
