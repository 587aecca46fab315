// A certificate list read on demand: at open, one pass over the key's index
// gives the order, the count and the sums; a page reads its own rows by rowid.
#include "CertificateListQuery.h"

#include "DataSource.h"
#include "SqliteRows.h"

#include <QHash>

namespace {
using CertificateListQuery::Form;

class StoredCertificates : public CertificateListSource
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
        m_keys.clear();
        while (q.next()) {
            m_keys.push_back({int(q.integer(0)), q.integer(1)});
            s.objek += q.integer(3);
            s.pph += q.integer(4);
        }
        s.count = int(m_keys.size());
        return s;
    }

    std::vector<CertificateListRow> rows(int offset, int count) override
    {
        const int total = int(m_keys.size());
        if (offset <= 0 && (count < 0 || count >= total))
            return CertificateListQuery::read(m_forms, m_npwp, m_m, m_y, m_r, total);
        const int end = count < 0 ? total : std::min(total, offset + count);
        std::vector<CertificateListRow> out(size_t(std::max(0, end - offset)));
        // Each form's rows of the slice by rowid (never by a scan of the key's
        // index, which the period's terms would otherwise choose), put back in
        // the slice's order.
        for (int place = 0; place < m_forms.size(); ++place) {
            QHash<qint64, int> at;
            QStringList ids;
            for (int i = offset; i < end; ++i) {
                if (m_keys[size_t(i)].place != place)
                    continue;
                at.insert(m_keys[size_t(i)].rowid, i - offset);
                ids << QString::number(m_keys[size_t(i)].rowid); // our own integers
            }
            if (ids.isEmpty())
                continue;
            QVariantList params;
            const QString sql = CertificateListQuery::unionOf({m_forms.at(place)},
                                                              CertificateListQuery::ListColumns + QStringLiteral(", rowid"),
                                                              m_npwp, m_m, m_y, m_r, params)
                                    .replace(QStringLiteral("\" WHERE "), QStringLiteral("\" NOT INDEXED WHERE "))
                + QStringLiteral(" AND rowid IN (%1)").arg(ids.join(QLatin1Char(',')));
            SqliteRows q(DataSource::connection(), sql, params);
            while (q.next()) {
                const auto it = at.constFind(q.integer(10));
                if (it != at.constEnd())
                    out[size_t(*it)] = CertificateListQuery::rowOf(q, m_codes);
            }
        }
        return out;
    }

private:
    struct Key
    {
        int place;
        qint64 rowid;
    };
    QList<Form> m_forms;
    QStringList m_codes;
    QString m_npwp;
    int m_m, m_y, m_r;
    std::vector<Key> m_keys;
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
