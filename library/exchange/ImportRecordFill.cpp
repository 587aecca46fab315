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
    m_fresh = m_record->cells();
    for (qsizetype p = 0; p < layout.cells.size(); ++p)
        if (layout.cells.at(p) && layout.cells.at(p)->name.compare(form.kindField, Qt::CaseInsensitive) == 0)
            m_kindPosition = int(p);
    m_last.resize(size_t(layout.cells.size()));
    // The fields a line of the layout's length sets (as set() finds them),
    // which a restart need not put back first.
    m_setByLine.assign(size_t(form.fields.size()), false);
    m_targets.assign(size_t(layout.cells.size()), -1);
    for (qsizetype p = 4; p < layout.cells.size(); ++p)
        if (const FieldDef *cell = layout.cells.at(p); cell && p != m_kindPosition)
            if (const FieldDef *target = form.find(form.storedAs(cell->name))) {
                m_targets[size_t(p)] = int(target - form.fields.constData());
                m_setByLine[size_t(m_targets[size_t(p)])] = true;
            }
}

CertificateRecord &ImportRecordFill::fill(const QStringList &fields, const NameList &bursa)
{
    CertificateRecord &rec = *m_record;
    static const std::vector<bool> none;
    const bool whole = fields.size() >= m_layout->cells.size();
    rec.restart(m_fresh, whole ? m_setByLine : none);
    if (m_kindPosition >= 0)
        rec.setKind(cellValue(*m_layout->cells.at(m_kindPosition), fields.value(m_kindPosition).trimmed()));
    const bool shares = rec.form().kdForm == QLatin1String("F113311");
    for (int p = 4; p < m_layout->cells.size() && p < fields.size(); ++p) {
        const FieldDef *cell = m_layout->cells.at(p);
        if (!cell || p == m_kindPosition)
            continue;
        // A line's fields come trimmed: only one that is not is cut again.
        const QString *at = &fields.at(p);
        QString cut;
        if (ImportLines::trimmedView(*at).size() != at->size()) {
            cut = at->trimmed();
            at = &cut;
        }
        // An empty text leaves its cell as a new certificate has it, and
        // recomputes nothing it feeds (an exemption letter left out keeps the
        // line's tax).
        if (at->isEmpty() && (cell->kind == FieldKind::Text || cell->kind == FieldKind::Digits)) {
            if (whole && m_targets[size_t(p)] >= 0)
                rec.restartField(m_targets[size_t(p)], m_fresh);
            continue;
        }
        if (shares && cell->name == QLatin1String("BURSA")) {
            if (const int row = bursa.find(*at); row >= 0) {
                cut = bursa.rows().at(row).name; // the list's spelling
                at = &cut;
            }
        }
        const QString &text = *at;
        Last &last = m_last[size_t(p)];
        if (last.known &&
            (last.text.constData() == text.constData() ? last.text.size() == text.size() : last.text == text)) {
            rec.setStored(*cell, last.stored);
        } else {
            last.stored = rec.set(*cell, cellValue(*cell, text));
            last.text = text;
            last.known = true;
        }
    }
    rec.Recalc(1);
    return rec;
}

ImportRecordCheck::ImportRecordCheck(const ImportRequest &request) : m_request(request) {}
ImportRecordCheck::ImportRecordCheck(ImportRecordCheck &&) noexcept = default;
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
    if (it == m_forms.end()) {
        std::unique_ptr<CertificateRecord> record = ImportRecordFill::recordOf(code);
        const ImportLayouts::Layout &layout = ImportLayouts::of(code);
        std::unique_ptr<Form> checked;
        if (record && layout.form && !layout.form->rules.isEmpty()) {
            const CertificateForm &form = *layout.form;
            record->OpenDetached(m_request.npwp, m_request.masa, m_request.tahun, m_request.pembetulan,
                                 form.kindField.isEmpty() ? 0 : int(form.find(form.kindField)->min));
            record->InitNew();
            const QList<CertificateRule> &rules = record->form().rules;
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
