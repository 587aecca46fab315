#include "library/printing/ReportLayouts.h"

ReportLayouts::TableLayout ReportLayouts::findTable(const QString &kdForm)
{
    static const struct
    {
        const char *code;
        TableLayout layout;
    } layouts[] = {
        {"D113201", d113201Table},
    };
    for (const auto &l : layouts)
        if (kdForm.compare(QLatin1String(l.code), Qt::CaseInsensitive) == 0)
            return l.layout;
    return nullptr;
}
