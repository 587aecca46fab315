/*
 * Chooses one of five return classes from the pasal that PaymentPeriod::ofForm() gives for a form
 * code. open(), payments() and form() branch alike and have to stay in step, because
 * updatePaymentCount() takes column names from payments() and uses them on the record from open().
 * That method rewrites the count of attached payment sheets in the stored return.
 */
#include "library/documents/ReturnClasses.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/documents/PaymentPeriod.h"
#include "library/pph15/cF113205.h"
#include "library/pph21/cF113201.h"
#include "library/pph22/cF113202.h"
#include "library/pph23/cF113203.h"
#include "library/pph4/cF113204.h"

namespace {
int pasalOf(const QString &kdForm)
{
    return PaymentPeriod::ofForm(kdForm).pasal;
}
} // namespace

std::unique_ptr<ReturnRecord> ReturnClasses::open(const QString &kdForm, const QString &npwp, int month, int year,
                                                  int revision)
{
    const QString key = QStringLiteral("01"), none = QStringLiteral("-");
    // The parameters are narrowed to 16 bits here, so a value above 32767 would not survive; a
    // four-digit year fits.
    const qint16 m = qint16(month), y = qint16(year), r = qint16(revision);
    switch (pasalOf(kdForm)) {
    case 21: {
        auto o = std::make_unique<cF113201>();
        o->OpenRecord(npwp, m, y, r);
        return o;
    }
    case 22: {
        auto o = std::make_unique<cF113202>();
        // This class takes the year and revision as text, so they are made from the unnarrowed
        // ints.
        o->OpenRecord(npwp, m, QString::number(year), QString::number(revision));
        return o;
    }
    case 23: {
        auto o = std::make_unique<cF113203>();
        o->OpenRecord(npwp, kdForm.trimmed(), key, m, y, r, none, QStringLiteral("114"));
        return o;
    }
    case 4: {
        auto o = std::make_unique<cF113204>();
        o->OpenRecord(npwp, kdForm.trimmed(), key, m, y, r, none, QStringLiteral("113"));
        return o;
    }
    // Takes pasal 15 and whatever else the cases above do not name, so a code of no other family
    // still opens a cF113205 rather than giving null. payments() and form() fall back the same
    // way.
    default: {
        auto o = std::make_unique<cF113205>();
        o->OpenRecord(npwp, m, y, r);
        return o;
    }
    }
}

const ReturnPayments &ReturnClasses::payments(const QString &kdForm)
{
    switch (pasalOf(kdForm)) {
    case 21:
        return cF113201::payments();
    case 22:
        return cF113202::payments();
    case 23:
        return cF113203::payments();
    case 4:
        return cF113204::payments();
    default:
        return cF113205::payments();
    }
}

const ReturnForm &ReturnClasses::form(const QString &kdForm)
{
    switch (pasalOf(kdForm)) {
    case 21:
        return cF113201::form();
    case 22:
        return cF113202::form();
    case 23:
        return cF113203::form();
    case 4:
        return cF113204::form();
    default:
        return cF113205::form();
    }
}

void ReturnClasses::updatePaymentCount(const QString &npwp, const QString &kdForm, int month, int year, int revision)
{
    const ReturnPayments &p = payments(kdForm);
    // Without both column names there is no cell to test or fill, so the method leaves before it
    // touches the database.
    if (p.attachmentTick.isEmpty() || p.attachmentCount.isEmpty())
        return;
    const ReturnFamily &family = PaymentPeriod::ofForm(kdForm);
    cDataGateway gw;
    const int latest =
        gw.GetPembetulanAkhir(npwp.trimmed(), family.kdJenisPajak, qint16(month), family.kdForm, qint16(year));
    if (latest < 0 || latest != revision)
        return; // not stored, or an older revision that stays as it was filed
    std::unique_ptr<ReturnRecord> r = open(kdForm, npwp, month, year, revision);
    // Only a tick stored as 1 gets a count; otherwise the record is left unsaved and keeps the
    // count it has.
    if (r->get(p.attachmentTick).toString().trimmed() != QLatin1String("1"))
        return;
    // Both kinds of payment go into one number: 2 SSP sheets and 1 PBK sheet are stored as the
    // text 3.
    const int sheets = r->GetJmlLembarSSP(npwp, QString::number(month), QString::number(year)) +
                       r->GetJmlLembarPBK(npwp, family.pasal, month, year);
    r->set(p.attachmentCount, QString::number(sheets));
    r->SaveRecord();
}
