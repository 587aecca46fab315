// A certificate list read on demand: at open, one pass over the key's index
// gives the order, the count and the sums; a page reads its own rows by rowid,
// a filter or a sort the one field it needs.
#include "library/documents/CertificateListQuery.h"

#include "library/core/DataSource.h"
#include "library/documents/RowidListSource.h"
#include "library/core/SqliteRows.h"

#include <QHash>
#include <algorithm>

namespace {
using CertificateListQuery::Form;

class StoredCertificates : public RowidListSource
{
public:
    StoredCertificates(QList<Form> forms, QString npwp, int m, int y, int r)
        : m_forms(std::move(forms)), m_npwp(std::move(npwp)), m_m(m), m_y(y), m_r(r)
    {
        for (const Form &f : m_forms)
            m_codes << f.table;
    }

    // The count, the sums and the keys when another pass has taken them.
    void preset(const Summary &s, std::vector<Key> keys)
    {
        m_preset = s;
        m_presetKeys = std::move(keys);
        m_hasPreset = true;
    }

    Summary summary() override
    {
        if (m_hasPreset) {
            m_hasPreset = false;
            setKeys(std::move(m_presetKeys));
            return m_preset;
        }
        QVariantList params;
        const QString all = CertificateListQuery::unionOf(
            m_forms, QStringLiteral("%PLACE%, rowid, NOBUKTI, %OBJEK%, %PPH%"), m_npwp, m_m, m_y, m_r, params);
        SqliteRows q(DataSource::connection(), all + QStringLiteral(" ORDER BY 3, 1"), params);
        Summary s;
        std::vector<Key> keys;
        while (q.next()) {
            keys.push_back({int(q.integer(0)), q.integer(1)});
            s.objek += q.integer(3);
            s.pph += q.integer(4);
        }
        s.count = int(keys.size());
        setKeys(std::move(keys));
        return s;
    }

protected:
    QString select(int place, const QString &columns, QVariantList &params, bool byRowid) const override
    {
        QString sql = CertificateListQuery::unionOf({m_forms.at(place)}, columns, m_npwp, m_m, m_y, m_r, params);
        // By rowid, never by a scan of the key's index, which the period's
        // terms would otherwise choose.
        if (byRowid)
            sql.replace(QStringLiteral("\" WHERE "), QStringLiteral("\" NOT INDEXED WHERE "));
        return sql;
    }
    QString rowColumns(int) const override { return CertificateListQuery::ListColumns; }
    int rowColumnCount() const override { return 10; }
    CertificateListRow rowOf(const SqliteRows &q, int) const override { return CertificateListQuery::rowOf(q, m_codes); }
    QString fieldColumn(int place, int field) const override
    {
        switch (field) {
        case ListField::Npwp: return QStringLiteral("NPWPLT");
        case ListField::Alamat: return QStringLiteral("ALMLT");
        case ListField::Nama: return QStringLiteral("NmWPLT");
        case ListField::Nomor: return QStringLiteral("NOBUKTI");
        case ListField::Tanggal: return QStringLiteral("Dtp");
        case ListField::Remark: return m_forms.at(place).remark;
        default: return QString();
        }
    }
    std::vector<CertificateListRow> every() override
    {
        return CertificateListQuery::read(m_forms, m_npwp, m_m, m_y, m_r, keyCount());
    }
    int tableCount() const override { return int(m_forms.size()); }

private:
    QList<Form> m_forms;
    QStringList m_codes;
    QString m_npwp;
    int m_m, m_y, m_r;
    Summary m_preset;
    std::vector<Key> m_presetKeys;
    bool m_hasPreset = false;
};

// Where a table stands in every section of a pass: its form there (null when
// the section does not list it) and the form's place in the section.
struct Listed
{
    QString table;
    std::vector<const Form *> form;
    std::vector<int> place;
};

// The tables of the sections in one order that keeps each section's own
// order of its forms; empty when there is none, or when a table is listed
// with different terms or amounts (then each section is counted apart).
std::vector<Listed> tablesOf(const QList<QList<Form>> &sections)
{
    std::vector<Listed> out;
    const size_t n = size_t(sections.size());
    for (size_t s = 0; s < n; ++s) {
        int last = -1;
        for (int i = 0; i < sections.at(qsizetype(s)).size(); ++i) {
            const Form &f = sections.at(qsizetype(s)).at(i);
            auto it = std::find_if(out.begin(), out.end(), [&](const Listed &l) { return l.table == f.table; });
            if (it == out.end()) {
                out.push_back({f.table, std::vector<const Form *>(n, nullptr), std::vector<int>(n, -1)});
                it = out.end() - 1;
            }
            const Form *other = nullptr;
            for (const Form *g : it->form)
                other = other ? other : g;
            if (it->form[s] || int(it - out.begin()) <= last ||
                (other && (other->jenisDokumen != f.jenisDokumen || other->kdJenisPajak != f.kdJenisPajak ||
                           other->draftNumber != f.draftNumber || other->objek != f.objek || other->pph != f.pph)))
                return {};
            last = int(it - out.begin());
            it->form[s] = &f;
            it->place[s] = i;
        }
    }
    return out;
}
} // namespace

std::vector<std::shared_ptr<CertificateListRows>> CertificateListQuery::openSections(
    const QList<QList<Form>> &sections, const QString &npwp, int m, int y, int r, const CertificateListRows::Names &names)
{
    const std::vector<Listed> tables = tablesOf(sections);
    std::vector<std::shared_ptr<CertificateListRows>> out;
    if (tables.empty() || DataSource::connection().driverName() != QLatin1String("QSQLITE")) {
        for (const QList<Form> &forms : sections)
            out.push_back(open(forms, npwp, m, y, r, names));
        return out;
    }
    // One select per table: its place in the common order, the row, its
    // number and amounts, and whether each section lists it; all by number.
    const size_t n = size_t(sections.size());
    QStringList parts;
    QVariantList params;
    for (size_t t = 0; t < tables.size(); ++t) {
        const Form *any = nullptr;
        QStringList flags, conditions;
        bool everyRow = false;
        for (const Form *f : tables[t].form) {
            any = any ? any : f;
            if (!f) {
                flags << QStringLiteral("0");
            } else if (f->condition.isEmpty()) {
                flags << QStringLiteral("1");
                everyRow = true;
            } else {
                flags << QStringLiteral("(%1)").arg(f->condition);
                conditions << QStringLiteral("(%1)").arg(f->condition);
            }
        }
        QString where = periodWhere();
        if (!everyRow)
            where += QStringLiteral(" AND (%1)").arg(conditions.join(QStringLiteral(" OR ")));
        parts << QStringLiteral("SELECT %1, rowid, NOBUKTI, %2, %3, %4 FROM \"%5\" WHERE %6")
                     .arg(QString::number(t), any->objek, any->pph, flags.join(QStringLiteral(", ")), any->table, where);
        params << periodParams(*any, npwp, m, y, r);
    }
    SqliteRows q(DataSource::connection(), parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 3, 1"),
                 params);
    std::vector<CertificateListSource::Summary> sums(n);
    std::vector<std::vector<RowidListSource::Key>> keys(n);
    while (q.next()) {
        const Listed &l = tables[size_t(q.integer(0))];
        for (size_t s = 0; s < n; ++s) {
            if (!l.form[s] || q.integer(int(5 + s)) == 0)
                continue;
            keys[s].push_back({l.place[s], q.integer(1)});
            sums[s].objek += q.integer(3);
            sums[s].pph += q.integer(4);
        }
    }
    for (size_t s = 0; s < n; ++s) {
        auto source = std::make_shared<StoredCertificates>(sections.at(qsizetype(s)), npwp, m, y, r);
        sums[s].count = int(keys[s].size());
        source->preset(sums[s], std::move(keys[s]));
        out.push_back(std::make_shared<CertificateListRows>(source, names));
    }
    return out;
}

std::shared_ptr<CertificateListRows> CertificateListQuery::open(const QList<Form> &forms, const QString &npwp, int m,
                                                                int y, int r, const CertificateListRows::Names &names)
{
    // Rowids are the SQLite engine's: through another driver the rows are read at once.
    if (DataSource::connection().driverName() != QLatin1String("QSQLITE"))
        return std::make_shared<CertificateListRows>(read(forms, npwp, m, y, r), names);
    return std::make_shared<CertificateListRows>(std::make_shared<StoredCertificates>(forms, npwp, m, y, r), names);
}
