#include "library/exchange/ImportLayouts.h"

#include "library/core/ImportReader.h"
#include "library/core/Scaled.h"
#include "library/documents/CertificateLines.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/ImportText.h"
#include "library/pph15/Pph15Reporting.h"
#include "library/pph21/Pph21Reporting.h"
#include "library/pph22/ImportPayment.h"
#include "library/pph22/MigasPayment.h"
#include "library/pph22/Pph22Reporting.h"
#include "library/pph23/Pph23Reporting.h"
#include "library/pph4/Pph4Reporting.h"
#include "library/selfpaid/SelfPaidPayment.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {
using Positions = QList<std::pair<int, const char *>>;

// The payment lines as the report writers of their families write them:
// the Pasal 22 payments, the self-paid rent and construction payments of
// Pasal 4 ayat (2) and the foreign shipping and airline ones of Pasal 15.
void addPayments(QHash<QString, ImportLayouts::Layout> &all)
{
    const Positions party = {{4, "NPWPLT"}, {5, "NMWPLT"}, {6, "ALMLT"}, {8, "TGL_PUNGUT"}};
    const Positions migas = party + Positions{{9, "PENJUALAN"}, {13, "JMLBRUTO"}, {15, "PPH"}, {38, "INVOICE"}};
    const Positions rent = {{8, "TGL_PUNGUT"}, {9, "Lokasi"}, {12, "JMLBRUTO"}, {14, "PPH"}, {47, "Keterangan"}};
    const Positions construction = {{8, "TGL_PUNGUT"}, {12, "JMLBRUTO"}, {14, "PPH"}, {47, "Keterangan"}};
    using K = SelfPaidPayment::Kind;
    const QList<std::pair<const PaymentForm *, Positions>> forms = {
        {&MigasPayment::formOf(0), migas},
        {&MigasPayment::formOf(1), migas},
        {&ImportPayment::collected(), party + Positions{{13, "JMLBRUTO"}, {15, "PPH"}, {38, "Keterangan"}}},
        {&ImportPayment::selfPaid(), {{8, "TGL_PUNGUT"}, {13, "JMLBRUTO"}, {15, "PPH"}, {38, "NoPIB"}}},
        {&SelfPaidPayment::formOf(K::Rent), rent},
        {&SelfPaidPayment::formOf(K::Construction), construction},
        {&SelfPaidPayment::formOf(K::Shipping), {{8, "TGL_PUNGUT"}, {11, "JMLBRUTO"}, {13, "PPH"}, {14, "Keterangan"}}},
    };
    for (const auto &[form, positions] : forms) {
        ImportLayouts::Layout layout;
        layout.payment = form;
        for (const auto &[p, name] : positions) {
            if (layout.cells.size() <= p)
                layout.cells.resize(p + 1, nullptr);
            layout.cells[p] = &form->find(QString::fromLatin1(name))->def;
        }
        all.insert(form->kdForm, layout);
    }
}

QHash<QString, ImportLayouts::Layout> build()
{
    QHash<QString, ImportLayouts::Layout> all;
    auto add = [&](const QList<CertificateLine> &lines) {
        for (const CertificateLine &l : lines) {
            ImportLayouts::Layout layout;
            layout.form = l.form;
            for (qsizetype p = 0; p < l.positions.size(); ++p) {
                const QString &c = l.positions.at(p);
                const FieldDef *f = p < 4 || p == 7 || c.startsWith(QLatin1Char('=')) ? nullptr : l.form->find(c);
                const bool kind = f && f->name.compare(l.form->kindField, Qt::CaseInsensitive) == 0;
                // A cell written at a second place (a one-row certificate's
                // tax again as its total) is read from its first: the copy
                // sets nothing over the row the line gives.
                const bool again = f && layout.cells.contains(f);
                layout.cells << (f && !again && (f->settable || kind) ? f : nullptr);
            }
            all.insert(l.form->kdForm, layout);
        }
    };
    add(Pph21Reporting::certificateLines());
    add(Pph22Reporting::certificateLines());
    add(Pph23Reporting::certificateLines());
    add(Pph4Reporting::certificateLines());
    add(Pph15Reporting::certificateLines());
    addPayments(all);
    return all;
}
} // namespace

const ImportLayouts::Layout &ImportLayouts::of(const QString &kdForm)
{
    static const QHash<QString, Layout> all = build();
    static const Layout none;
    const auto it = all.constFind(kdForm);
    return it == all.cend() ? none : *it;
}

namespace {
// What a non-empty text is in a cell: the scaled number, the day, or the text
// itself; false when the cell cannot hold it.
struct Parsed
{
    qint64 value = 0;
    QDate date;
};

bool parse(const FieldDef &f, const QString &t, Parsed &out)
{
    switch (f.kind) {
    case FieldKind::Amount:
    case FieldKind::Count:
    case FieldKind::Flag:
    case FieldKind::Rate:
    case FieldKind::Percent: {
        const auto n = ImportText::number(t);
        if (!n)
            return false;
        const int places = f.kind == FieldKind::Rate || f.kind == FieldKind::Percent ? f.places : 0;
        if ((f.kind == FieldKind::Count || f.kind == FieldKind::Flag) && !n->isWhole())
            return false;
        const auto v = n->scaled(places);
        if (!v)
            return false;
        const qint64 min = f.kind == FieldKind::Flag ? 0 : f.min;
        const qint64 max = f.kind == FieldKind::Flag ? 1 : f.max;
        if (*v < min || *v > max)
            return false;
        out.value = *v;
        return true;
    }
    case FieldKind::Date:
        out.date = ImportText::date(t);
        return out.date.isValid();
    case FieldKind::Digits:
        return ImportText::digitsOnly(t) && t.size() <= f.max;
    case FieldKind::Text:
        return t.size() <= f.max;
    }
    return false;
}
} // namespace

bool ImportLayouts::fits(const FieldDef &f, const QString &t)
{
    Parsed p;
    return t.isEmpty() || parse(f, t, p);
}

bool ImportLayouts::readAsStored(const FieldDef &f)
{
    if (f.key)
        return false;
    switch (f.kind) {
    case FieldKind::Rate:
    case FieldKind::Percent:
        return f.places > 0; // a rate of no decimals reads as a number, stored as its text
    case FieldKind::Digits:
        return f.min == 0; // read holds a code to its longest only
    case FieldKind::Amount:
    case FieldKind::Count:
    case FieldKind::Flag:
    case FieldKind::Date:
    case FieldKind::Text:
        return true;
    }
    return false;
}

std::optional<QVariant> ImportLayouts::read(const FieldDef &f, const QString &t)
{
    if (t.isEmpty())
        return Fields::initial(f);
    Parsed p;
    if (!parse(f, t, p))
        return std::nullopt;
    switch (f.kind) {
    case FieldKind::Rate:
    case FieldKind::Percent:
        if (f.places)
            return QVariant(Scaled::text(p.value, f.places));
        return QVariant(int(p.value));
    case FieldKind::Amount:
        return QVariant(p.value);
    case FieldKind::Count:
    case FieldKind::Flag:
        return QVariant(int(p.value));
    case FieldKind::Date:
        return QVariant(Fields::isoDate(p.date));
    case FieldKind::Digits:
    case FieldKind::Text:
        return QVariant(t);
    }
    return std::nullopt;
}

qsizetype ImportLayouts::longestLine(int pasal)
{
    // Each position as wide as the widest text any form of the family holds
    // there; a code, a date, a number or a cell no layout reads holds none.
    const int n = ImportFamilies::fieldCount(pasal);
    std::vector<qsizetype> widest(size_t(std::max(n, 0)), 0);
    for (const QString &code : ImportFamilies::formCodes(pasal)) {
        const Layout &l = of(code);
        for (int p = 0; p < n && p < l.cells.size(); ++p)
            if (const FieldDef *cell = l.cells.at(p);
                cell && (cell->kind == FieldKind::Text || cell->kind == FieldKind::Digits))
                widest[size_t(p)] = std::max(widest[size_t(p)], qsizetype(cell->max));
    }
    return ImportLines::longestLine(widest);
}
