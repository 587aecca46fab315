/*
 * Describes, for the printing code, where the list of a payment form is found: in the view
 * DAT_SSP_SENDIRI_DAFTAR, under the list's own form and document codes.
 */
#include "library/selfpaid/SelfPaidPrintSource.h"

PrintSource SelfPaidPrintSource::list(SelfPaidPayment::Kind kind)
{
    using Kind = SelfPaidPayment::Kind;
    PrintSource s;
    s.kdJenisPajak = SelfPaidPayment::formOf(kind).kdJenisPajak;
    s.table = QStringLiteral("DAT_SSP_SENDIRI_DAFTAR");
    // These codes have to equal what the view's CASE expressions yield, or no row would match.
    // They are the list's, not the payment's: rent payments are FSewaTnhBgn with "12", their list
    // DSewaTnhBgn with "11".
    switch (kind) {
    case Kind::Rent:
        s.kdForm = QStringLiteral("DSewaTnhBgn");
        s.jenisDokumen = QStringLiteral("11");
        break;
    case Kind::Construction:
        s.kdForm = QStringLiteral("DJasaKonstruksi");
        s.jenisDokumen = QStringLiteral("13");
        break;
    case Kind::Shipping:
        s.kdForm = QStringLiteral("DImblnPelPenLN");
        s.jenisDokumen = QStringLiteral("07");
        break;
    case Kind::TradeOffice:
        s.kdForm = QStringLiteral("DWklDagang");
        s.jenisDokumen = QStringLiteral("09");
        break;
    }
    return s;
}
