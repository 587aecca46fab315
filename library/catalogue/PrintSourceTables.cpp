#include "library/printing/PrintSource.h"

#include "library/documents/CertificateTables.h"

#include "library/pph15/Pph15Totals.h"
#include "library/pph21/Pph21Totals.h"
#include "library/pph22/ImportPrintSource.h"
#include "library/pph22/MigasPrintSource.h"
#include "library/pph22/Pph22Totals.h"
#include "library/pph23/Pph23PrintSource.h"
#include "library/pph23/Pph23Totals.h"
#include "library/pph4/Pph4Totals.h"
#include "library/pph4/cF113311.h"
#include "library/selfpaid/SelfPaidPrintSource.h"

namespace {
// A family's certificates and their attachments, as the form table lists them.
QList<PrintSource> certificatesOf(int pasal)
{
    QList<PrintSource> out;
    for (const CertificateForm *f : CertificateTables::family(pasal) + CertificateTables::attachments(pasal))
        out << PrintSource::certificates(*f);
    return out;
}
} // namespace

// What the print list reads, one line per kind of stored document. Each family
// keeps its sources in its own section.
const QList<PrintSource> &PrintSources::all()
{
    static const QList<PrintSource> list = [] {
        QList<PrintSource> l = {
            // The returns
            PrintSource::returnHeader(QStringLiteral("F113201"), QStringLiteral("111")),
            PrintSource::returnHeader(QStringLiteral("F113202"), QStringLiteral("112")),
            PrintSource::returnHeader(QStringLiteral("F113203"), QStringLiteral("114")),
            PrintSource::returnHeader(QStringLiteral("F113204"), QStringLiteral("113")),
            PrintSource::returnHeader(QStringLiteral("F113205"), QStringLiteral("118")),
        };

        // Pasal 21/26
        l << certificatesOf(21)
          << PrintSource::listHeader(
                 QStringLiteral("D113201"), QStringLiteral("05"), QStringLiteral("111"),
                 {Pph21Totals::notFinal().table(), Pph21Totals::final().table(), Pph21Totals::pasal26().table()});

        // Pasal 22
        l << certificatesOf(22)
          << PrintSource::listHeader(
                 QStringLiteral("D113204"), QStringLiteral("06"), QStringLiteral("112"),
                 {Pph22Totals::imports().table(), Pph22Totals::industry().table(), Pph22Totals::cigarettes().table()})
          << MigasPrintSource::lists() << ImportPrintSource::collected() << ImportPrintSource::selfPaid();

        // Pasal 23/26: the list of other services beside the return, the
        // certificates and their bond attachments, the certificate list while
        // one of its sections has a row.
        l << Pph23PrintSource::serviceList() << certificatesOf(23)
          << PrintSource::listHeader(
                 QStringLiteral("D113205"), QStringLiteral("08"), QStringLiteral("114"),
                 {Pph23Totals::pasal23().table(), Pph23Totals::pasal23Final().table(), Pph23Totals::pasal26().table()});

        // Pasal 4 ayat (2): the certificates, the certificate list while one of
        // its sections has a row, the daily list of each exchange a share sale
        // names, the broker list while a share sale is stored.
        l << certificatesOf(4)
          << PrintSource::listHeader(QStringLiteral("D113206"), QStringLiteral("08"), QStringLiteral("113"),
                                     {Pph4Totals::prizes().table(), Pph4Totals::deposits().table(),
                                      Pph4Totals::rent().table(), Pph4Totals::construction().table(),
                                      Pph4Totals::bonds().table()})
          << PrintSource::perValue(QStringLiteral("D113207"), QStringLiteral("09"), cF113311::Form(),
                                   QStringLiteral("BURSA"))
          << PrintSource::listHeader(QStringLiteral("D113208"), QStringLiteral("10"), QStringLiteral("113"),
                                     {Pph4Totals::shares().table()})
          << SelfPaidPrintSource::list(SelfPaidPayment::Kind::Rent)
          << SelfPaidPrintSource::list(SelfPaidPayment::Kind::Construction);

        // Pasal 15 and Pasal 24: the certificates, the list while a certificate
        // or a Pasal 24 row is stored (the rows themselves are never listed).
        l << certificatesOf(15)
          << PrintSource::listHeader(QStringLiteral("D113209"), QStringLiteral("06"), QStringLiteral("118"),
                                     {Pph15Totals::shipping().table(), Pph15Totals::foreign().table(),
                                      Pph15Totals::airline().table(), Pph15Totals::credits().table()})
          << SelfPaidPrintSource::list(SelfPaidPayment::Kind::Shipping)
          << SelfPaidPrintSource::list(SelfPaidPayment::Kind::TradeOffice);
        return l;
    }();
    return list;
}
