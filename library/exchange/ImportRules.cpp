/*
 * Checks one import line by rules that read its fields by position and append a reason text when
 * they fail. The constructor settles whether the line has its family's field count and which form
 * code it carries; the rules then report through fail(), which also marks the position.
 * checkCells() goes after them, because it passes over marked positions and consults the record
 * only while the line is still valid. remember() is meant for a valid line: it leaves the number
 * in the shared ImportContext, where noBukti() and ntpp() find it for later lines.
 */
#include "library/exchange/ImportRules.h"

#include "library/core/ImportLines.h"
#include "library/documents/CertificateTables.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/ImportLayouts.h"

#include <QHash>
#include <algorithm>
#include <iterator>

ImportRules::ImportRules(int pasal, const QStringList &fields, ImportContext &ctx, QString &reasons)
    : m_pasal(pasal), m_complete(fields.size() == ImportFamilies::fieldCount(pasal)), m_ctx(ctx), m_reasons(reasons)
{
    // The early return leaves m_f empty and m_fieldCount at 0, so f() gives the empty text for
    // each position and no position can be marked.
    if (!m_complete) {
        fail(-1, "Format File Tidak Valid; ");
        return;
    }
    // Capped at the 256 bits of m_spoke (4 words of 64), so that fail() and spoke() cannot index
    // past the array.
    m_fieldCount = int(std::min<qsizetype>(fields.size(), qsizetype(m_spoke.size() * 64)));
    // Most fields carry no blanks: the list is shared and only those that do
    // are trimmed (a text is cut by trimming when its first or last character
    // is a blank).
    m_f = fields;
    // at() reads without detaching; m_f[i] copies the list on its first write, and the caller's
    // list keeps t alive meanwhile.
    for (qsizetype i = 0; !ctx.fieldsTrimmed && i < m_f.size(); ++i) {
        const QString &t = m_f.at(i);
        if (!t.isEmpty() && (t.front().isSpace() || t.back().isSpace()))
            m_f[i] = t.trimmed();
    }
    if (ImportFamilies::formCodes(pasal).contains(m_f.at(0)))
        m_form = m_f.at(0);
}

const QString &ImportRules::none()
{
    // A static, because f() hands out a reference that must outlive the call.
    static const QString empty;
    return empty;
}

void ImportRules::fail(int p, const QString &message)
{
    m_reasons += message;
    m_valid = false;
    // Position 70 is bit 6 of word 1. A p of -1 speaks of the whole line and marks nothing.
    if (p >= 0 && p < m_fieldCount)
        m_spoke[size_t(p) / 64] |= quint64(1) << (p % 64);
}

bool ImportRules::start(const QStringList &fields)
{
    if (!m_complete)
        return false;
    CatatPartnerBaru(fields, m_ctx);
    return true;
}

void ImportRules::periodAndForm()
{
    month();
    year();
    revision();
    formCode();
}

void ImportRules::month()
{
    if (empty(1))
        return fail(1, "Zuzo Pajak Tidak Boleh Kosong; ");
    // Read as a value, so "03" matches month 3. The range test still holds when the window's own
    // month is outside 1 to 12.
    const auto n = ImportText::number(f(1));
    const auto w = n ? n->whole() : std::nullopt;
    if (!w || *w != m_ctx.masa || *w < 1 || *w > 12)
        fail(1, "Zuzo Pajak Tidak Valid; ");
}

void ImportRules::year()
{
    if (empty(2))
        return fail(2, "Tahun Pajak Tidak Boleh Kosong; ");
    if (!ImportText::isNumeric(f(2)) || f(2).size() != 4)
        fail(2, "Tahun Pajak Tidak Valid; ");
}

void ImportRules::revision()
{
    if (empty(3))
        return fail(3, "Kode Pembetulan Tidak Boleh Kosong; ");
    if (!ImportText::isNumeric(f(3)) || f(3).size() > 2)
        fail(3, "Kode Pembetulan Tidak Valid; ");
}

void ImportRules::formCode()
{
    // m_form is empty for a blank code and for a foreign one alike, so the blank is told apart
    // first.
    if (empty(0))
        return fail(0, "Kode Formulir Tidak Boleh Kosong; ");
    if (m_form.isEmpty())
        fail(0, "Kode Formulir Tidak Valid; ");
}

void ImportRules::npwp(const NpwpWords &w)
{
    const QString &n = f(4);
    if (n.isEmpty())
        return fail(4, "NPWP Tidak Boleh Kosong; ");
    if (!ImportText::digitsOnly(n))
        return fail(4, "NPWP Harus Berupa Digit Angka; ");
    if (n.size() != 15)
        return fail(4, w.length);
    if (ImportNpwp::isNil(n))
        return;
    // Without a cekNpwp to ask, a number other than the nil one is refused.
    if (!m_ctx.cekNpwp || !m_ctx.cekNpwp(n))
        return fail(4, w.invalid);
    // Characters 10 to 12, as in "012345678000000"; the length test above guarantees they exist.
    if (QStringView(n).sliced(9, 3) == u"000")
        fail(4, w.office);
}

namespace {
// The numbers under which a family's certificate forms keep their drafts
// ("-", "TempleteKodeNoBukti"): no certificate can take one.
const QSet<QString> &draftNumbers(int pasal)
{
    static QHash<int, QSet<QString>> byPasal;
    auto it = byPasal.find(pasal);
    // Built at the family's first use; a later insert may move the sets, so the returned reference
    // is to be used at once.
    if (it == byPasal.end()) {
        QSet<QString> numbers;
        for (const CertificateForm *f : CertificateTables::family(pasal))
            numbers.insert(f->draftNumber);
        it = byPasal.insert(pasal, numbers);
    }
    return *it;
}
} // namespace

void ImportRules::noBukti(const NumberWords &w)
{
    const QString &n = f(7);
    if (n.isEmpty())
        return fail(7, w.empty);
    if (n.size() > 30)
        return fail(7, w.length);
    // A Pasal 24 row is numbered by the store; every other line keeps its own.
    if (m_ctx.storedNoBukti.contains(n) || (!is("PPh24") && draftNumbers(m_pasal).contains(n)))
        return fail(7, w.used);
    // A Pasal 24 number is the sequence it names, "05" as "5": one stored or
    // taken by a valid line above (its own or the next one given) is in use.
    if (is("PPh24")) {
        // "A12" names no sequence and passes here; remember() then gives it the one after the top.
        if (const std::optional<qint64> seq = ImportText::pph24Seq(n);
            seq && (m_ctx.pph24Stored.contains(*seq) || m_ctx.pph24Taken.contains(*seq)))
            return fail(7, w.used);
    }
    if (is("F113318")) {
        // An attachment takes the number of its certificate, which a valid
        // line above must hold: an F113306 for article 0, an F113308 for 1.
        const auto it = m_ctx.parents.constFind(n);
        const QString art = f(51);
        // An article other than "0" or "1" accepts either kind of parent.
        const bool wanted =
            it != m_ctx.parents.cend() && (art == QLatin1String("0")   ? it->kdForm == QLatin1String("F113306")
                                           : art == QLatin1String("1") ? it->kdForm == QLatin1String("F113308")
                                                                       : true);
        if (!wanted)
            return fail(7, "Bukti Potong Induk Untuk Lampiran BP F113318 Tidak Ditemukan; ");
        if (it->attached)
            return fail(7, "Lampiran BP F113318 Untuk Bukti Potong Tersebut Sudah Ada; ");
        // Skips the duplicate test below, which the parent's own number in validNoBukti would
        // fail.
        return;
    }
    if (m_ctx.validNoBukti.contains(n))
        fail(7, w.used);
}

void ImportRules::ntpp(bool unique)
{
    const QString &n = f(7);
    // Sixteen zeros may stand on many lines, so they pass before the duplicate test.
    if (n == QLatin1String("0000000000000000"))
        return;
    if (n.isEmpty())
        return fail(7, "NTPP Tidak Boleh Kosong; ");
    if (!ImportText::digitsOnly(n))
        return fail(7, "Input NTPP Harus Berupa Digit Angka 0 - 9; ");
    if (n.size() != 16)
        return fail(7, "Panjang NTPP Harus 16 Karakter; ");
    if (unique && (m_ctx.storedNtpp.contains(n) || m_ctx.validNtpp.contains(n)))
        fail(7, "NTPP Telah Dipakai; ");
}

void ImportRules::certDate(const DateWords &w)
{
    if (empty(8))
        return fail(8, w.empty);
    const QDate d = ImportText::date(f(8));
    if (!d.isValid())
        return fail(8, w.invalid);
    // For month 3 of 2020, 31/3/2020 passes and 1/4/2020 fails.
    int year = 0, month = 0;
    d.getDate(&year, &month, nullptr);
    if (month != m_ctx.masa || year != m_ctx.tahun)
        fail(8, w.period);
}

void ImportRules::mixedDate(bool payment, const DateWords &w)
{
    if (empty(8))
        return fail(8, w.empty);
    const QDate d = ImportText::date(f(8));
    if (!d.isValid())
        return fail(8, w.invalid);
    if (payment) {
        // Only a lower bound: for month 3 of 2020, 1/3/2020 and later dates pass, 29/2/2020 does
        // not.
        if (d < QDate(m_ctx.tahun, m_ctx.masa, 1))
            fail(8, "Tanggal SSP Tidak Valid; ");
    } else if (d.month() != m_ctx.masa || d.year() != m_ctx.tahun) {
        fail(8, w.period);
    }
}

void ImportRules::name(const char *emptyText, const char *length)
{
    if (empty(5))
        return fail(5, emptyText);
    if (f(5).size() > 50)
        fail(5, length);
}

void ImportRules::address(const char *emptyText, const char *length)
{
    if (empty(6))
        return fail(6, emptyText);
    if (f(6).size() > 255)
        fail(6, length);
}

void ImportRules::remark(int p, const char *length)
{
    if (f(p).size() > 100)
        fail(p, length);
}

void ImportRules::codeSet(int p, const QString &label, std::initializer_list<int> codes)
{
    // The label must end in its own blank, as none is added here.
    if (empty(p))
        return fail(p, label + QStringLiteral("Tidak Boleh Kosong; "));
    // Compared by value: "01" and "1,0" both match code 1.
    if (!ImportText::isCode(f(p), codes))
        fail(p, label + QStringLiteral("Tidak Valid; "));
}

void ImportRules::maxLength(int p, int max, const QString &message)
{
    if (f(p).size() > max)
        fail(p, message);
}

void ImportRules::required(int p, const QString &message)
{
    if (empty(p))
        fail(p, message);
}

void ImportRules::remember(bool payment)
{
    const QString &n = f(7);
    if (payment) {
        if (n != QLatin1String("0000000000000000"))
            m_ctx.validNtpp.insert(n);
        return;
    }
    if (is("F113318")) {
        // operator[] would create a missing parent; noBukti() has already refused a line without
        // one.
        m_ctx.parents[n].attached = true;
        return;
    }
    if (is("PPh24")) {
        // With the top at 7, "A12" takes 8, and a following "12" takes 12 and lifts the top to 12.
        // ImportStore::pph24Seq numbers the same way, and the two must stay in step.
        const qint64 seq = ImportText::pph24Seq(n).value_or(m_ctx.pph24Top + 1);
        m_ctx.pph24Taken.insert(seq);
        m_ctx.pph24Top = std::max(m_ctx.pph24Top, seq);
    }
    m_ctx.validNoBukti.insert(n);
    if (is("F113306") || is("F113308"))
        m_ctx.parents.insert(n, ImportContext::Parent{m_form, false});
}

void checkCells(ImportRules &r)
{
    if (!r.complete() || r.form().isEmpty())
        return;
    // The layout of the line before's form code, most lines' own.
    static thread_local QString lastForm;
    // The pointer is kept between calls, so what of() returns must stay in place.
    static thread_local const ImportLayouts::Layout *lastLayout = nullptr;
    if (!lastLayout || lastForm != r.form()) {
        lastLayout = &ImportLayouts::of(r.form());
        lastForm = r.form();
    }
    const ImportLayouts::Layout &layout = *lastLayout;
    if (!layout.known())
        return;
    static QHash<int, QStringList> headers;
    auto known = headers.constFind(r.pasal());
    if (known == headers.cend())
        known = headers.insert(r.pasal(), ImportFamilies::headers(r.pasal()));
    const QStringList &h = *known;
    std::vector<ImportContext::CellVerdict> &seen = r.ctx().cellVerdicts;
    // Grown only: one verdict per position, shared by the forms, with the cell pointer telling
    // them apart.
    if (seen.size() < size_t(layout.cells.size()))
        seen.resize(size_t(layout.cells.size()));
    // Positions 0 to 8 belong to the shared rules; h bounds the loop too, since its text goes into
    // the message.
    for (int p = 9; p < layout.cells.size() && p < h.size(); ++p) {
        const FieldDef *cell = layout.cells.at(p);
        if (!cell || r.empty(p) || r.spoke(p))
            continue;
        const QString &text = r.f(p);
        const auto *chars = reinterpret_cast<const char16_t *>(text.constData());
        ImportContext::CellVerdict &v = seen[size_t(p)];
        bool fits;
        // A length of -1, left by a text too long for the buffer, equals no size, so the
        // comparison stops before it touches v.text.
        if (v.cell == cell && v.length == text.size() && std::equal(v.text, v.text + v.length, chars)) {
            fits = v.fits;
        } else {
            fits = ImportLayouts::fits(*cell, text);
            if (text.size() <= qsizetype(std::size(v.text))) {
                v.cell = cell;
                v.length = int(text.size());
                std::copy(chars, chars + text.size(), v.text);
                v.fits = fits;
            } else {
                v.length = -1;
            }
        }
        if (!fits)
            r.fail(p, h.at(p) + QStringLiteral(" Tidak Valid; "));
    }
    if (r.valid() && r.ctx().recordRefusal)
        if (const QString why = r.ctx().recordRefusal(r.fields(), r.ctx()); !why.isEmpty())
            r.fail(-1, why + QStringLiteral("; "));
}
