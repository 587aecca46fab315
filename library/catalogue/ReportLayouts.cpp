/*
 * Picks the layout that prints a form from its code, ignoring case. The certificate entries are
 * tried first and the returns' own short list second, so a code in both takes the certificate's
 * layout; an unknown code gives nullptr, which the caller must test for.
 */
#include "library/printing/ReportLayouts.h"

#include "library/catalogue/CertificateEntries.h"

ReportLayouts::Layout ReportLayouts::find(const QString &kdForm)
{
    // The certificates' from the form table, the returns' here.
    for (const CertificateEntry &e : CertificateTables::entries())
        if (kdForm.compare(e.form->kdForm, Qt::CaseInsensitive) == 0)
            return e.print;
    static const struct
    {
        const char *code;
        Layout layout;
    } layouts[] = {
        {"F113201", f113201}, {"F113204", f113204}, {"F113202", f113202}, {"F113203", f113203}, {"F113205", f113205},
    };
    for (const auto &l : layouts)
        if (kdForm.compare(QLatin1String(l.code), Qt::CaseInsensitive) == 0)
            return l.layout;
    return nullptr;
}

bool ReportLayouts::oneSheet(const QString &kdForm)
{
    // Looks at the certificate entries alone, so a code that find() resolves through its own list
    // gives false here.
    for (const CertificateEntry &e : CertificateTables::entries())
        if (kdForm.compare(e.form->kdForm, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
