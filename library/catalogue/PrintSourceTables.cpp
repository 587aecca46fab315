#include "library/printing/PrintSource.h"

#include "library/pph21/Pph21Totals.h"
#include "library/pph21/cF113301.h"
#include "library/pph21/cF113302.h"
#include "library/pph21/cF113308_A.h"
#include "library/pph22/ImportPrintSource.h"
#include "library/pph22/MigasPrintSource.h"
#include "library/pph22/Pph22Totals.h"
#include "library/pph22/cF113303.h"
#include "library/pph22/cF113304.h"
#include "library/pph22/cF113305.h"
#include "library/pph23/Pph23PrintSource.h"
#include "library/pph23/Pph23Totals.h"
#include "library/pph23/cF113306.h"
#include "library/pph23/cF113307.h"
#include "library/pph23/cF113308.h"
#include "library/pph23/cF113318.h"
#include "library/pph4/Pph4Totals.h"
#include "library/pph4/cF113309.h"
#include "library/pph4/cF113310.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113316.h"
#include "library/pph4/cF113317.h"
#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/Pph15Totals.h"
#include "library/selfpaid/SelfPaidPrintSource.h"

// What the print list reads, one line per kind of stored document. Each family
// keeps its sources in its own section.
const QList<PrintSource> &PrintSources::all()
{
    static const QList<PrintSource> list = {
        // The returns
        PrintSource::returnHeader(QStringLiteral("F113201"), QStringLiteral("111")),
        PrintSource::returnHeader(QStringLiteral("F113202"), QStringLiteral("112")),
        PrintSource::returnHeader(QStringLiteral("F113203"), QStringLiteral("114")),
        PrintSource::returnHeader(QStringLiteral("F113204"), QStringLiteral("113")),
        PrintSource::returnHeader(QStringLiteral("F113205"), QStringLiteral("118")),

        // Pasal 21/26
        PrintSource::certificates(cF113301::Form()),
        PrintSource::certificates(cF113302::Form()),
        PrintSource::certificates(cF113308_A::Form()),
        PrintSource::listHeader(QStringLiteral("D113201"), QStringLiteral("05"), QStringLiteral("111"),
                                {Pph21Totals::notFinal().table(), Pph21Totals::final().table(),
                                 Pph21Totals::pasal26().table()}),

        // Pasal 22
        PrintSource::certificates(cF113303::Form()),
        PrintSource::certificates(cF113304::Form()),
        PrintSource::certificates(cF113305::Form()),
        PrintSource::listHeader(QStringLiteral("D113204"), QStringLiteral("06"), QStringLiteral("112"),
                                {Pph22Totals::imports().table(), Pph22Totals::industry().table(),
                                 Pph22Totals::cigarettes().table()}),
        MigasPrintSource::lists(),
        ImportPrintSource::collected(),
        ImportPrintSource::selfPaid(),

        // Pasal 23/26: the list of other services beside the return, the
        // certificates and their bond attachments, the certificate list while
        // one of its sections has a row.
        Pph23PrintSource::serviceList(),
        PrintSource::certificates(cF113306::Form()),
        PrintSource::certificates(cF113307::Form()),
        PrintSource::certificates(cF113308::Form()),
        PrintSource::certificates(cF113318::Form()),
        PrintSource::listHeader(QStringLiteral("D113205"), QStringLiteral("08"), QStringLiteral("114"),
                                {Pph23Totals::pasal23().table(), Pph23Totals::pasal23Final().table(),
                                 Pph23Totals::pasal26().table()}),

        // Pasal 4 ayat (2): the certificates, the certificate list while one of
        // its sections has a row, the daily list of each exchange a share sale
        // names, the broker list while a share sale is stored.
        PrintSource::certificates(cF113309::Form()),
        PrintSource::certificates(cF113310::Form()),
        PrintSource::certificates(cF113311::Form()),
        PrintSource::certificates(cF113312::Form()),
        PrintSource::certificates(cF113316::Form()),
        PrintSource::certificates(cF113317::Form()),
        PrintSource::listHeader(QStringLiteral("D113206"), QStringLiteral("08"), QStringLiteral("113"),
                                {Pph4Totals::prizes().table(), Pph4Totals::deposits().table(),
                                 Pph4Totals::rent().table(), Pph4Totals::construction().table(),
                                 Pph4Totals::bonds().table()}),
        PrintSource::perValue(QStringLiteral("D113207"), QStringLiteral("09"), cF113311::Form(), QStringLiteral("BURSA")),
        PrintSource::listHeader(QStringLiteral("D113208"), QStringLiteral("10"), QStringLiteral("113"),
                                {Pph4Totals::shares().table()}),
        SelfPaidPrintSource::list(SelfPaidPayment::Kind::Rent),
        SelfPaidPrintSource::list(SelfPaidPayment::Kind::Construction),

        // Pasal 15 and Pasal 24: the certificates, the list while a certificate
        // or a Pasal 24 row is stored (the rows themselves are never listed).
        PrintSource::certificates(cF113313::Form()),
        PrintSource::certificates(cF113314::Form()),
        PrintSource::certificates(cF113315::Form()),
        PrintSource::listHeader(QStringLiteral("D113209"), QStringLiteral("06"), QStringLiteral("118"),
                                {Pph15Totals::shipping().table(), Pph15Totals::foreign().table(),
                                 Pph15Totals::airline().table(), Pph15Totals::credits().table()}),
        SelfPaidPrintSource::list(SelfPaidPayment::Kind::Shipping),
        SelfPaidPrintSource::list(SelfPaidPayment::Kind::TradeOffice),
    };
    return list;
}
