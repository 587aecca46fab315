/*
 * Builds the one shared list of print sources, grouped by tax article. Returns are described by
 * form and tax code, certificates by the Form() of their class, and lists by form, document kind,
 * tax code and the tables that their totals classes name.
 */
#include "PrintSource.h"

#include "Pph21Totals.h"
#include "cF113301.h"
#include "cF113302.h"
#include "cF113308_A.h"
#include "pph22/MigasPrintSource.h"
#include "pph22/Pph22Totals.h"
#include "pph22/cF113303.h"
#include "pph22/cF113304.h"
#include "pph22/cF113305.h"

// What the print list reads, one line per kind of stored document. Each family
// keeps its sources in its own section.
const QList<PrintSource> &PrintSources::all()
{
    // Filled on the first call and not at program start, so the Form() and totals objects it draws
    // on are not needed before then. A list's tax code has to be that of its return: D113201
    // carries 111 like F113201, D113204 carries 112 like F113202.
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

        // Pasal 23/26

        // Pasal 4 ayat (2)

        // Pasal 15 and Pasal 24
    };
    return list;
}
