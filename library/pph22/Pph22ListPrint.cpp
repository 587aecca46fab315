/*
 * Builds the closing block under a printed Pasal 22 list from the report date of the period's
 * return.
 */
#include "library/pph22/Pph22ListPrint.h"

#include "library/core/LibraryError.h"
#include "library/pph22/cF113202.h"
#include "library/printing/ReportHtml.h"

QString Pph22ListPrint::closing(const ReportRequest &r)
{
    // Stays a null date when opening the return throws, and the signature is still printed.
    QDate signedOn;
    try {
        cF113202 ret;
        ret.OpenRecord(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
        signedOn = ret.GetTglLapor();
    } catch (const LibraryError &) {
        // no return stored for the period: no date
    }
    return ReportHtml::signature(signedOn, 22);
}
