#include "library/printing/ReturnReporting.h"

#include "library/pph15/Pph15Reporting.h"
#include "library/pph21/Pph21Reporting.h"
#include "library/pph22/Pph22Reporting.h"
#include "library/pph23/Pph23Reporting.h"
#include "library/pph4/Pph4Reporting.h"

// The families whose returns can be reported to the tax office, one line each.
const QList<ReturnReporting> &ReturnReporting::all()
{
    static const QList<ReturnReporting> list = {
        Pph21Reporting::reporting(), // Pasal 21/26
        // Pasal 22
        Pph22Reporting::reporting(),
        // Pasal 23/26
        Pph23Reporting::reporting(),
        // Pasal 4 ayat (2)
        Pph4Reporting::reporting(),
        // Pasal 15
        Pph15Reporting::reporting(),
    };
    return list;
}
