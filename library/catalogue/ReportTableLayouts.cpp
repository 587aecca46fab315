/*
 * Maps a table report's code to its layout by a linear search that ignores case, so d113201 and
 * D113201 give the same layout; a code with no row gives nullptr.
 */
#include "library/printing/ReportLayouts.h"

ReportLayouts::TableLayout ReportLayouts::findTable(const QString &kdForm)
{
    // Built on the first call and kept; findTable() can return a layout only through a row here.
    static const struct
    {
        const char *code;
        TableLayout layout;
    } layouts[] = {
        {"D113201", d113201},
        {"D113202", d113202},
        {"D113203", d113203},
        {"DImporDbyrSdr", dImporDbyrSdr},
        {"D113204", d113204},
        {"D113205", d113205},
        {"frmListJasa", listJasa},
        {"JenisJasa", jenisJasa},
        {"D113206", d113206},
        {"D113207", d113207},
        {"D113208", d113208},
        {"D113209", d113209},
        {"DSewaTnhBgn", dSewaTnhBgn},
        {"DJasaKonstruksi", dJasaKonstruksi},
        {"DImblnPelPenLN", dImblnPelPenLN},
        {"DWklDagang", dWklDagang},
    };
    for (const auto &l : layouts)
        if (kdForm.compare(QLatin1String(l.code), Qt::CaseInsensitive) == 0)
            return l.layout;
    return nullptr;
}
