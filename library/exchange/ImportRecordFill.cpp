/*
 * Reads import lines into certificate records held in memory and asks those records whether they
 * refuse the result. A filler keeps one open record per form, puts it back to its new state before
 * each line and converts only the texts it cannot take over from earlier lines. The check makes a
 * filler with its bound rules at the first line of a form code and reuses both, while F113318
 * lines go to an attachment object. Values that do not fit come back as refusal texts; database
 * errors pass on as exceptions.
 */
#include "library/exchange/ImportRecordFill.h"

#include "library/core/ImportLines.h"
#include "library/core/LibraryError.h"
#include "library/documents/CertificateTables.h"
#include "library/exchange/ImportText.h"
#include "library/pph23/cF113318.h"

QVariant ImportRecordFill::cellValue(const FieldDef &f, const QString &text)
{
    const auto v = ImportLayouts::read(f, text);
    if (!v)
        throw LibraryError(QStringLiteral("Nilai \"%1\" tidak dapat disimpan pada kolom %2").arg(text, f.name));
    return *v;
}

void ImportRecordFill::fillAttachment(cF113318 &a, const QStringList &fields)
{
    const ImportLayouts::Layout &layout = ImportLayouts::of(QStringLiteral("F113318"));
    for (int p = 4; p < layout.cells.size() && p < fields.size(); ++p)
        if (const FieldDef *cell = layout.cells.at(p))
            a.set(cell->name, cellValue(*cell, fields.at(p).trimmed()));
    a.Recalc(1);
}

QDate ImportRecordFill::attachmentDate(const QStringList &fields)
{
    return ImportText::date(fields.value(8).trimmed());
}

// Gives 0 when the line is too short or the text is not a whole number.
int ImportRecordFill::attachmentParent(const QStringList &fields)
{
    return fields.value(51).trimmed().toInt();
}

std::unique_ptr<CertificateRecord> ImportRecordFill::recordOf(const QString &kdForm)
{
    return CertificateTables::make(kdForm);
}

ImportRecordFill::ImportRecordFill(std::unique_ptr<CertificateRecord> record, const ImportLayouts::Layout &layout)
    : m_record(std::move(record)), m_layout(&layout)
{
    const CertificateForm &form = *layout.form;
    // Copied while the record is still a new certificate; every later line starts from these
    // cells, so the record must not be filled before this.
    m_fresh = m_record->cells();
    for (qsizetype p = 0; p < layout.cells.size(); ++p)
        if (layout.cells.at(p) && layout.cells.at(p)->name.compare(form.kindField, Qt::CaseInsensitive) == 0)
            m_kindPosition = int(p);
    // Sized once and never again, because fill() hands out pointers to these elements.
    m_last.resize(size_t(layout.cells.size()));
    // The fields a line of the layout's length sets (as set() finds them),
    // which a restart need not put back first.
    std::vector<bool> setByLine(size_t(form.fields.size()), false);
    m_targets.assign(size_t(layout.cells.size()), -1);
    for (qsizetype p = 4; p < layout.cells.size(); ++p)
        if (const FieldDef *cell = layout.cells.at(p); cell && p != m_kindPosition)
            if (const FieldDef *target = form.find(form.storedAs(cell->name))) {
                // The distance from the first field is the field's index, 2 for the third one, and
                // the same index finds its cell in m_fresh.
                m_targets[size_t(p)] = int(target - form.fields.constData());
                setByLine[size_t(m_targets[size_t(p)])] = true;
            }
    // With five fields of which the positions set 0, 2 and 3, this leaves 1 and 4 for the restart
    // to put back.
    for (qsizetype i = 0; i < form.fields.size(); ++i)
        if (!setByLine[size_t(i)])
            m_putBack.push_back(int(i));
    m_line.resize(size_t(layout.cells.size()));
}

CertificateRecord &ImportRecordFill::fill(const QStringList &fields, const NameList &bursa)
{
    CertificateRecord &rec = *m_record;
    // A line shorter than the layout leaves some targets unset, so the short list of fields to put
    // back would let values of the line before remain; such a line restarts without it.
    const bool whole = fields.size() >= m_layout->cells.size();
    rec.restart(m_fresh, whole ? &m_putBack : nullptr);
    if (m_kindPosition >= 0)
        rec.setKind(cellValue(*m_layout->cells.at(m_kindPosition), fields.value(m_kindPosition).trimmed()));
    const bool shares = rec.form().kdForm == QLatin1String("F113311");
    const FieldDef *const formFields = rec.form().fields.constData();
    QVariant *const fresh = m_fresh.data();
    using Kind = CertificateRecord::LineCell::Kind;
    CertificateRecord::LineCell *line = m_line.data();
    m_read.clear();
    for (int p = 4; p < m_layout->cells.size() && p < fields.size(); ++p) {
        const FieldDef *cell = m_layout->cells.at(p);
        if (!cell || p == m_kindPosition)
            continue;
        const QString *at = &fields.at(p);
        Last &last = m_last[size_t(p)];
        // An exchange is remembered in the list's spelling, not in the line's characters, so it
        // skips the shortcut below and is looked up on each line.
        const bool exchange = shares && cell->name == QLatin1String("BURSA");
        // The text of the line before, its very characters (a long file
        // shares them line after line): what that one took, it takes.
        if (last.known && !exchange && last.text.constData() == at->constData() && last.text.size() == at->size()) {
            *line++ = {cell, &last.stored, Kind::Stored};
            continue;
        }
        // A line's fields come trimmed: only one that is not is cut again.
        QString cut;
        // Trimming can only shorten, so an equal size means there is nothing to cut and no copy is
        // made.
        if (ImportLines::trimmedView(*at).size() != at->size()) {
            cut = at->trimmed();
            at = &cut;
        }
        // An empty text leaves its cell as a new certificate has it, and
        // recomputes nothing it feeds (an exemption letter left out keeps the
        // line's tax).
        if (at->isEmpty() && (cell->kind == FieldKind::Text || cell->kind == FieldKind::Digits)) {
            // On a whole line the restart left this field out, so its fresh value has to be given
            // here. The remembered text is untouched: after "12", an empty text and "12" again,
            // the value is read only once.
            if (const int target = m_targets[size_t(p)]; whole && target >= 0)
                *line++ = {formFields + target, fresh + target, Kind::Fresh};
            continue;
        }
        if (exchange) {
            if (const int row = bursa.find(*at); row >= 0) {
                cut = bursa.rows().at(row).name; // the list's spelling
                at = &cut;
            }
        }
        const QString &text = *at;
        if (!last.known ||
            (last.text.constData() == text.constData() ? last.text.size() != text.size() : last.text != text)) {
            // Known again once the line's cells took it.
            last.known = false;
            // If this throws, the position stays unknown and the next line converts its text anew.
            last.stored = cellValue(*cell, text);
            last.text = text;
            m_read.push_back(&last);
            *line++ = {cell, &last.stored, ImportLayouts::readAsStored(*cell) ? Kind::Stored : Kind::Accept};
        } else {
            *line++ = {cell, &last.stored, Kind::Stored};
        }
    }
    rec.setLine(std::span(m_line.data(), line));
    // Marked only after setLine() has returned; when a later cell of the line throws, the texts
    // read before it stay unknown too.
    for (Last *l : m_read)
        l->known = true;
    rec.Recalc(1);
    return rec;
}

ImportRecordCheck::ImportRecordCheck(const ImportRequest &request) : m_request(request) {}
ImportRecordCheck::ImportRecordCheck(ImportRecordCheck &&) noexcept = default;
// Defined here, where cF113318 is a complete type, as the unique_ptr to it needs for its deletion.
ImportRecordCheck::~ImportRecordCheck() = default;

QString ImportRecordCheck::attachmentRefusal(const QStringList &fields)
{
    if (!m_attachment)
        m_attachment = std::make_unique<cF113318>();
    try {
        m_attachment->OpenDetached(m_request.npwp, m_request.masa, m_request.tahun, m_request.pembetulan,
                                   fields.value(7).trimmed(), ImportRecordFill::attachmentDate(fields),
                                   ImportRecordFill::attachmentParent(fields));
        ImportRecordFill::fillAttachment(*m_attachment, fields);
        return m_attachment->refusal().text;
    } catch (const DatabaseError &) {
        // Passed on, so that a database failure is not reported as a fault of the line.
        throw;
    } catch (const LibraryError &e) {
        return e.description();
    }
}

QString ImportRecordCheck::refusal(const QStringList &fields, const NameList &bursa)
{
    const QString code = fields.value(0);
    if (code == QLatin1String("F113318"))
        return attachmentRefusal(fields);
    auto it = m_forms.find(code);
    // A code without a record or without rules is kept as null, so its later lines return at once.
    // This setup stands outside the try below: a failure in it reaches the caller and nothing is
    // kept for the code.
    if (it == m_forms.end()) {
        std::unique_ptr<CertificateRecord> record = ImportRecordFill::recordOf(code);
        const ImportLayouts::Layout &layout = ImportLayouts::of(code);
        std::unique_ptr<Form> checked;
        if (record && layout.form && !layout.form->rules.isEmpty()) {
            const CertificateForm &form = *layout.form;
            // The record must be open and new before the filler is made, whose constructor copies
            // its cells. The kind starts at the lowest value of the kind field, or 0 for a form
            // without one; each line then sets its own.
            record->OpenDetached(m_request.npwp, m_request.masa, m_request.tahun, m_request.pembetulan,
                                 form.kindField.isEmpty() ? 0 : int(form.find(form.kindField)->min));
            record->InitNew();
            const QList<CertificateRule> &rules = record->form().rules;
            // Bound before the record is handed over. Moving the unique_ptr leaves the record
            // itself where it is, so the rules go on looking at the record that fill() changes.
            BoundRules bound(rules, *record);
            checked.reset(new Form{ImportRecordFill(std::move(record), layout), std::move(bound)});
        }
        it = m_forms.emplace(code, std::move(checked)).first;
    }
    if (!it->second)
        return QString();
    try {
        Form &form = *it->second;
        return form.rules.check(form.fill.fill(fields, bursa)).text;
    } catch (const DatabaseError &) {
        throw;
    } catch (const LibraryError &e) {
        return e.description(); // a value or a total the certificate cannot hold
    }
}
