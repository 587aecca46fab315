/*
 * Fills in the descriptions of what the print list can read and finds them again by family and
 * form code. The factory functions set just the fields their kind of source needs and leave the
 * rest at the struct's defaults. Lookups walk the sources of all() first and those given to
 * setExtra() after them, and hand out pointers into both lists rather than copies.
 */
#include "library/printing/PrintSource.h"

#include "library/documents/CertificateForm.h"

PrintSource PrintSource::returnHeader(const QString &kdForm, const QString &kdJenisPajak)
{
    PrintSource s;
    s.kdJenisPajak = kdJenisPajak;
    s.table = QStringLiteral("DS_FORM_INDUK");
    s.kdForm = kdForm;
    s.jenisDokumen = QStringLiteral("01");
    return s;
}

PrintSource PrintSource::certificates(const CertificateForm &form)
{
    PrintSource s;
    s.kdJenisPajak = form.kdJenisPajak;
    s.table = form.table;
    s.kdForm = form.kdForm;
    s.jenisDokumen = form.jenisDokumen;
    s.draftNumber = form.draftNumber;
    return s;
}

PrintSource PrintSource::listHeader(const QString &kdForm, const QString &jenisDokumen, const QString &kdJenisPajak,
                                    const QStringList &totals)
{
    PrintSource s;
    s.kdJenisPajak = kdJenisPajak;
    s.kdForm = kdForm;
    s.jenisDokumen = jenisDokumen;
    s.presentWhile = totals;
    return s;
}

PrintSource PrintSource::perValue(const QString &kdForm, const QString &jenisDokumen, const CertificateForm &of,
                                  const QString &column)
{
    // Family, table and draft number come from `of`; its form code and kind go to rowsForm and
    // rowsKind, since kdForm and jenisDokumen now name the list itself.
    PrintSource s = certificates(of);
    s.kdForm = kdForm;
    s.jenisDokumen = jenisDokumen;
    s.rowsForm = of.kdForm;
    s.rowsKind = of.jenisDokumen;
    s.valueColumn = column;
    s.headerDescription = [](const QString &, const PrintedRow &row) { return row.noBukti.trimmed(); };
    return s;
}

PrintSource &PrintSource::columns(const QString &npwp, const QString &month, const QString &year,
                                  const QString &revision, const QString &number)
{
    setPeriodColumns(npwp, month, year, revision);
    numberColumn = number;
    return *this;
}

namespace {
QList<PrintSource> &extra()
{
    static QList<PrintSource> list;
    return list;
}

// The pointers lead into the lists themselves, so one into the extra sources must not be kept
// across a setExtra(), which replaces them.
QList<const PrintSource *> every()
{
    QList<const PrintSource *> out;
    for (const PrintSource &s : PrintSources::all())
        out << &s;
    for (const PrintSource &s : extra())
        out << &s;
    return out;
}
} // namespace

void PrintSources::setExtra(const QList<PrintSource> &sources)
{
    extra() = sources;
}

QList<const PrintSource *> PrintSources::ofFamily(const QString &kdJenisPajak)
{
    QList<const PrintSource *> out;
    for (const PrintSource *s : every())
        if (s->kdJenisPajak == kdJenisPajak)
            out << s;
    return out;
}

const PrintSource *PrintSources::find(const QString &kdJenisPajak, const QString &kdForm)
{
    // The first match wins: a registered source hides an extra one with the same family and form
    // code.
    for (const PrintSource *s : every())
        if (s->kdJenisPajak == kdJenisPajak && s->kdForm == kdForm)
            return s;
    return nullptr;
}
