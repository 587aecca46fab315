/*
 * Defines the final certificate on cooperative interest and computes its tax. The minimum from
 * GetBungaMinimal governs both Recalc, which sets the tax, and taxRefusal, which checks it through
 * a rule in Form. Both treat interest equal to the minimum as untaxed and must keep doing so
 * together.
 */
#include "library/pph23/cF113307.h"

#include "library/pph23/Pph23Certificate.h"

#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"
#include "library/tariffs/Tariffs.h"

const CertificateForm &cF113307::Form()
{
    static const CertificateForm form = [] {
        CertificateForm f = CertificateForm::withCommonFields(QStringLiteral("F113307"), QStringLiteral("04"),
                                                              QStringLiteral("114"), 23, QStringLiteral("-"));
        f.fields << Fields::amount("JMLPHSL") << Fields::rate("TARIFPHSL") << Fields::amount("PPHDIPTG");
        f.rules << Pph23Certificate::dateRule()
                << CertificateRules::rate(QStringLiteral("TARIFPHSL"), QStringLiteral("JMLPHSL"))
                << CertificateRules::custom([](const CertificateRecord &r) -> CertificateRefusal {
                       const QString tax = QStringLiteral("PPHDIPTG");
                       // The cast relies on this form being used by cF113307 records only; the
                       // constructor passes it to the base class.
                       const QString why = taxRefusal(CertificateRules::amount(r, QStringLiteral("JMLPHSL")),
                                                      CertificateRules::amount(r, tax),
                                                      static_cast<const cF113307 &>(r).GetBungaMinimal());
                       return {why, why.isEmpty() ? QString() : tax};
                   })
                << Pph23Certificate::completeRule(QString());
        return f;
    }();
    return form;
}

cF113307::cF113307() : CertificateRecord(Form()) {}

void cF113307::InitNew()
{
    CertificateRecord::InitNew();
    putRate(QStringLiteral("TARIFPHSL"), Tariffs::rate(23, QStringLiteral("F113307"), QStringLiteral("TARIFPHSL")));
}

QString cF113307::taxRefusal(qint64 interest, qint64 tax, qint64 minimum)
{
    TaxWords words = TaxWords::of(QStringLiteral("Dipotong"), QStringLiteral("Jumlah Penghasilan Yang Terutang"));
    // Up to the minimum a tax of 0 is the right result, so the wording against zero is dropped.
    if (interest <= minimum)
        words.zeroOrLess.clear();
    return words.refusal(interest, tax);
}

qint64 cF113307::GetBungaMinimal() const
{
    // The query runs on the first call only. A tariff changed later is not seen by this record.
    if (!m_minimum) {
        cDataGateway gw;
        const QVariant v =
            gw.Scalar(QStringLiteral("SELECT TARIF_PERKIRAAN_NETTO FROM SETTING_TARIF_PPH WHERE PASAL = 23"
                                     " AND KODE_FORM = 'F113307' AND ITEM_PENGHASILAN = 'TARIFPHSL'"
                                     " ORDER BY rowid DESC LIMIT 1"));
        m_minimum = Scaled::readOr0(v, 0);
    }
    return *m_minimum;
}

void cF113307::Recalc(int)
{
    // When derive returns false, no tax is computed here.
    if (!derive(QStringLiteral("PPHDIPTG"), {QStringLiteral("JMLPHSL"), QStringLiteral("TARIFPHSL")}))
        return;
    // The product is formed in 128 bits, since a large interest times the rate could overflow 64.
    // With the rate at 1000 hundredths, an interest of 300000 above the minimum gives 300000 *
    // 1000 / 10000 = 30000.
    const qint64 interest = amount(QStringLiteral("JMLPHSL"));
    // Up to the minimum no tax; above it the whole interest, final.
    const qint64 tax = interest <= GetBungaMinimal()
                           ? 0
                           : Scaled::divRound(__int128(interest) * hundredths(QStringLiteral("TARIFPHSL")), 10000);
    putAmount(QStringLiteral("PPHDIPTG"), tax);
}
