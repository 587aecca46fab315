#include "DocumentCatalog.h"

// Every table that holds documents of a return's revision, one line each.
// Each family keeps its tables in its own section.
const QList<DocumentTable> &DocumentCatalog::tables()
{
    static const QList<DocumentTable> list = {
        // The document index and the returns
        DocumentTable(QStringLiteral("DS_FORM_INDUK")),
        DocumentTable(QStringLiteral("F113201")),
        DocumentTable(QStringLiteral("F113202")),
        DocumentTable(QStringLiteral("F113203")),
        DocumentTable(QStringLiteral("F113204")),
        DocumentTable(QStringLiteral("F113205")),

        // Pasal 21/26
        DocumentTable(QStringLiteral("F113301")),
        DocumentTable(QStringLiteral("F113302")),
        DocumentTable(QStringLiteral("F113308_A")),

        // Pasal 22
        DocumentTable(QStringLiteral("F113303")),
        DocumentTable(QStringLiteral("F113304")),
        DocumentTable(QStringLiteral("F113305")),
        DocumentTable(QStringLiteral("DAT_SSP_PPh22")),

        // Pasal 23/26
        DocumentTable(QStringLiteral("F113306")),
        DocumentTable(QStringLiteral("F113307")),
        DocumentTable(QStringLiteral("F113308")),
        DocumentTable(QStringLiteral("F113318")),

        // Pasal 4 ayat (2)
        DocumentTable(QStringLiteral("F113309")),
        DocumentTable(QStringLiteral("F113310")),
        DocumentTable(QStringLiteral("F113311")),
        DocumentTable(QStringLiteral("F113312")),
        DocumentTable(QStringLiteral("F113316")),
        DocumentTable(QStringLiteral("F113317")),

        // Pasal 15 and Pasal 24
        DocumentTable(QStringLiteral("F113313")),
        DocumentTable(QStringLiteral("F113314")),
        DocumentTable(QStringLiteral("F113315")),
        DocumentTable(QStringLiteral("PPH24")),

        // Payments (SSP, PBK)
        DocumentTable(QStringLiteral("DATSSP")),
        DocumentTable(QStringLiteral("DATPBK")).columns(QStringLiteral("NPWP_WP"), QStringLiteral("MsPjkPBK"), QStringLiteral("ThPjkPBK"), QStringLiteral("KD_PEMBETULAN_KE")),

        // Self-paid final tax and trade-office return
    };
    return list;
}
