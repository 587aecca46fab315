/*
 * Looks up a family's entry by form code, a replacement before the family's own.
 */
#include "library/printing/ReturnReporting.h"

#include <QHash>

namespace {
QHash<QString, ReturnReporting> &replacements()
{
    static QHash<QString, ReturnReporting> map;
    return map;
}
} // namespace

const ReturnReporting *ReturnReporting::find(const QString &kdForm)
{
    const auto it = replacements().constFind(kdForm);
    // This pointer leads into the hash, so it holds only until the next replace(); look the entry
    // up again after one.
    if (it != replacements().constEnd())
        return &it.value();
    for (const ReturnReporting &r : all())
        if (r.kdForm == kdForm)
            return &r;
    return nullptr;
}

void ReturnReporting::replace(const QString &kdForm, const ReturnReporting &entry)
{
    if (entry.kdForm.isEmpty())
        replacements().remove(kdForm);
    else
        replacements().insert(kdForm, entry);
}
