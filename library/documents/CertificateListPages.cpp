// A certificate list read on demand: at open, each form's rows in number
// order from its key's index give the order and the count, the running totals
// the sums; a page reads its own rows by rowid, a filter or a sort the one
// field it needs.
#include "library/documents/CertificateListQuery.h"

#include "library/core/DataSource.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/core/TransactionGuard.h"
#include "library/documents/PeriodTotals.h"
#include "library/documents/RowidListSource.h"

#include <QHash>
#include <algorithm>
#include <memory>

namespace {
using CertificateListQuery::Form;

// One table's rows of a pass: a select of rowid, NOBUKTI and further columns,
// in the order of the numbers.
struct TableRows
{
    QString sql;
    QVariantList params;
};

// A form's rows of the period in the order of their numbers: rowid, NOBUKTI,
// then `columns` (none when empty). The key's index gives that order.
TableRows numbered(const Form &f, const QString &columns, const QString &npwp, int m, int y, int r)
{
    TableRows t;
    t.sql = CertificateListQuery::unionOf({f}, QStringLiteral("rowid, NOBUKTI") + columns, npwp, m, y, r, t.params) +
            QStringLiteral(" ORDER BY NOBUKTI");
    return t;
}

// Every table's rows merged in the order of their numbers, and where tables
// share a number in the tables' order, each handed to `take` with its
// table's place: the order the list starts in, with no statement sorting.
void merged(const std::vector<TableRows> &tables, const std::function<void(size_t, const SqliteRows &)> &take)
{
    std::vector<std::unique_ptr<SqliteRows>> reads;
    std::vector<QByteArrayView> number; // each table's number at hand, valid until its next step
    std::vector<size_t> live;           // the tables with a row at hand, in their order
    for (size_t t = 0; t < tables.size(); ++t) {
        reads.push_back(std::make_unique<SqliteRows>(DataSource::connection(), tables[t].sql, tables[t].params));
        number.emplace_back();
        if (reads.back()->next()) {
            live.push_back(t);
            number[t] = reads.back()->utf8(1);
        }
    }
    while (!live.empty()) {
        size_t at = 0;
        for (size_t i = 1; i < live.size(); ++i)
            if (number[live[i]] < number[live[at]])
                at = i;
        const size_t t = live[at];
        SqliteRows &q = *reads[t];
        take(t, q);
        if (!q.next())
            live.erase(live.begin() + qsizetype(at));
        else if (live.size() > 1)
            number[t] = q.utf8(1);
    }
}

// A row's amount read by a pass (rowid, NOBUKTI, amounts, …), as
// CertificateListQuery::listedAmount reads it.
qint64 listed(const SqliteRows &q, int column, const QString &table, const char *what)
{
    try {
        return q.integer(column);
    } catch (const StoredValue::Damaged &) {
        CertificateListRow row;
        row.kdForm = table;
        row.noBukti = q.text(1);
        return CertificateListQuery::listedAmount(q, column, row, what);
    }
}

bool haveTotals(const QList<Form> &forms)
{
    return std::all_of(forms.begin(), forms.end(), [](const Form &f) { return f.totals.table != nullptr; });
}

// A list's sums of the period, each step checked: past fifteen digits the
// list is refused in words, never shown wrapped or rounded.
QString sumName(const char *what, int m, int y, int r)
{
    return QStringLiteral("%1 daftar bukti potong masa pajak %2")
        .arg(QLatin1String(what), StoredValue::periodText(m, y, r));
}

void addRow(CertificateListSource::Summary &s, qint64 objek, qint64 pph, int m, int y, int r)
{
    s.objek = StoredValue::add(s.objek, objek, sumName("penghasilan bruto", m, y, r));
    s.pph = StoredValue::add(s.pph, pph, sumName("PPh", m, y, r));
}

// The sums of a form's rows of the period from its running totals. The guard
// keeps each total within eighteen digits (a text, a real or a larger number
// there is damage, read as an infinite real), their sum a whole number that
// addRow holds to fifteen.
void addTotals(const Form &f, const QString &npwp, int m, int y, int r, CertificateListSource::Summary &s)
{
    const PeriodTotals &t = *f.totals.table;
    const auto guard = [&t](const QString &expr) {
        return CertificateListQuery::guardedCells(expr, [&t](const QString &word) -> qint64 {
            for (const auto &sum : t.sums)
                if (sum.first == word)
                    return PeriodTotals::GuardLimit;
            return 0;
        });
    };
    QString sql =
        QStringLiteral("SELECT IFNULL(SUM(%1), 0), IFNULL(SUM(%2), 0) FROM \"%3\" WHERE NPWP = ? AND KD_FORM = ?"
                       " AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"
                       " AND KD_JENIS_PAJAK = ?")
            .arg(guard(f.totals.objek), guard(f.totals.pph), t.table());
    if (!f.totals.where.isEmpty())
        sql += QStringLiteral(" AND (%1)").arg(f.totals.where);
    SqliteRows q(DataSource::connection(), sql, {npwp, f.table, f.jenisDokumen, m, y, r, f.kdJenisPajak});
    if (!q.next())
        return;
    const auto read = [&](int column, const QString &columns) {
        if (q.isInteger(column))
            return q.integer(column);
        throw StoredValue::Damaged(t.table(), columns, -1, StoredValue::Fault::NotAmount);
    };
    addRow(s, read(0, f.totals.objek), read(1, f.totals.pph), m, y, r);
}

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
        // The amounts from the rows only where the totals do not hold them;
        // the sums belong to the rows counted.
        const bool totals = haveTotals(m_forms);
        const ReadTogether once;
        std::vector<TableRows> tables;
        for (const Form &f : m_forms)
            tables.push_back(
                numbered(f, totals ? QString() : QStringLiteral(", %OBJEK%, %PPH%"), m_npwp, m_m, m_y, m_r));
        Summary s;
        std::vector<Key> keys;
        merged(tables, [&](size_t t, const SqliteRows &q) {
            keys.push_back({int(t), q.integer(0)});
            if (!totals)
                addRow(s, listed(q, 2, m_forms.at(qsizetype(t)).table, "penghasilan bruto"),
                       listed(q, 3, m_forms.at(qsizetype(t)).table, "PPh"), m_m, m_y, m_r);
        });
        if (totals)
            for (const Form &f : m_forms)
                addTotals(f, m_npwp, m_m, m_y, m_r, s);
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
    CertificateListRow rowOf(const SqliteRows &q, int) const override
    {
        return CertificateListQuery::rowOf(q, m_codes);
    }
    QString fieldColumn(int place, int field) const override
    {
        switch (field) {
        case ListField::Npwp:
            return QStringLiteral("NPWPLT");
        case ListField::Alamat:
            return QStringLiteral("ALMLT");
        case ListField::Nama:
            return QStringLiteral("NmWPLT");
        case ListField::Nomor:
            return QStringLiteral("NOBUKTI");
        case ListField::Tanggal:
            return QStringLiteral("Dtp");
        case ListField::Remark:
            return m_forms.at(place).remark;
        default:
            return QString();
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

std::vector<std::shared_ptr<CertificateListRows>>
CertificateListQuery::openSections(const QList<QList<Form>> &sections, const QString &npwp, int m, int y, int r,
                                   const CertificateListRows::Names &names)
{
    const std::vector<Listed> tables = tablesOf(sections);
    std::vector<std::shared_ptr<CertificateListRows>> out;
    if (tables.empty() || DataSource::connection().driverName() != QLatin1String("QSQLITE")) {
        for (const QList<Form> &forms : sections)
            out.push_back(open(forms, npwp, m, y, r, names));
        return out;
    }
    // One read per table in number order: the row, its number, its amounts
    // where the totals do not hold them, and whether each section lists it.
    const size_t n = size_t(sections.size());
    bool totals = true;
    for (const QList<Form> &forms : sections)
        totals = totals && haveTotals(forms);
    std::vector<TableRows> reads;
    for (const Listed &l : tables) {
        const Form *any = nullptr;
        QStringList flags, conditions;
        bool everyRow = false;
        for (const Form *f : l.form) {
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
        Form read = *any;
        read.condition = everyRow ? QString() : conditions.join(QStringLiteral(" OR "));
        reads.push_back(numbered(read,
                                 (totals ? QString() : QStringLiteral(", %OBJEK%, %PPH%")) + QStringLiteral(", ") +
                                     flags.join(QStringLiteral(", ")),
                                 npwp, m, y, r));
    }
    const int firstFlag = totals ? 2 : 4;
    const ReadTogether once; // the sums belong to the rows counted
    std::vector<CertificateListSource::Summary> sums(n);
    std::vector<std::vector<RowidListSource::Key>> keys(n);
    merged(reads, [&](size_t t, const SqliteRows &q) {
        const Listed &l = tables[t];
        for (size_t s = 0; s < n; ++s) {
            if (!l.form[s] || q.integer(int(firstFlag + s)) == 0)
                continue;
            keys[s].push_back({l.place[s], q.integer(0)});
            if (!totals)
                addRow(sums[s], listed(q, 2, l.table, "penghasilan bruto"), listed(q, 3, l.table, "PPh"), m, y, r);
        }
    });
    if (totals)
        for (size_t s = 0; s < n; ++s)
            for (const Form &f : sections.at(qsizetype(s)))
                addTotals(f, npwp, m, y, r, sums[s]);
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
