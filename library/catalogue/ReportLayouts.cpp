#include "library/printing/ReportLayouts.h"

ReportLayouts::Layout ReportLayouts::find(const QString &kdForm)
{
    static const struct
    {
        const char *code;
        Layout layout;
    } layouts[] = {
        {"F113201", f113201}, {"F113301", f113301}, {"F113302", f113302}, {"F113308_A", f113308A},
        {"F113309", f113309}, {"F113310", f113310}, {"F113311", f113311}, {"F113312", f113312},
        {"F113316", f113316}, {"F113317", f113317}, {"F113204", f113204}, {"F113202", f113202},
        {"F113303", f113303}, {"F113304", f113304}, {"F113305", f113305}, {"F113306", f113306},
        {"F113307", f113307}, {"F113308", f113308}, {"F113318", f113318}, {"F113203", f113203},
        {"F113313", f113313}, {"F113314", f113314}, {"F113315", f113315}, {"PPh24", pph24},
        {"F113205", f113205},
    };
    for (const auto &l : layouts)
        if (kdForm.compare(QLatin1String(l.code), Qt::CaseInsensitive) == 0)
            return l.layout;
    return nullptr;
}
