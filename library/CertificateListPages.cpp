// A certificate list read on demand: at open, one pass over the key's index
// gives the order, the count and the sums; a page reads its own rows by rowid,
// a filter or a sort the one field it needs.
#include "CertificateListQuery.h"

#include "DataSource.h"
#include "RowidListSource.h"
#include "SqliteRows.h"

#include <QHash>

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

    Summary summary() override
    {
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
};
} // namespace

std::shared_ptr<CertificateListRows> CertificateListQuery::open(const QList<Form> &forms, const QString &npwp, int m,
                                                                int y, int r, const CertificateListRows::Names &names)
{
    // Rowids are the SQLite engine's: through another driver the rows are read at once.
    if (DataSource::connection().driverName() != QLatin1String("QSQLITE"))
        return std::make_shared<CertificateListRows>(read(forms, npwp, m, y, r), names);
    return std::make_shared<CertificateListRows>(std::make_shared<StoredCertificates>(forms, npwp, m, y, r), names);
}
