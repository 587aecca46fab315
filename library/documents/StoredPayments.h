#pragma once
#include "library/documents/CertificateListRows.h"
#include "library/documents/RowidListSource.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

// The stored payments of one form, period, revision and grouping text of a
// list section, read on demand: at open, one pass over the list's index gives
// the order and the count, the running totals give the sums; a page reads its
// own rows by rowid, a filter or a sort the one field it needs. Drafts
// (sequence 0) never.
class StoredPayments : public RowidListSource
{
public:
    // `orderBy`: the columns of the starting order, the sequence number last;
    // `addressColumn`: the column the rows' address comes from.
    StoredPayments(const QString &npwp, const QString &kdForm, int month, int year, int revision,
                   const QString &penjualan, const QString &orderBy, qint64 objek, qint64 pph,
                   const QString &addressColumn = QStringLiteral("ALMLT"));

    Summary summary() override;
    // Every row in the starting order.
    std::vector<CertificateListRow> every() override;

    // The schema step of the index a section's filter and sort read the
    // payments' number, name and date from, without reading the rows.
    static void fieldIndex(QSqlDatabase db);

    // The names of a section's fields: NPWPLT, ALMLT, NMWPLT, the number NTPP
    // (also NTTP, the entry window's name of it), TGL_PUNGUT and the remark's
    // name; `sortedByNpwp`: the rows arrive sorted by NPWPLT.
    static CertificateListRows::Names names(const QString &remark, bool sortedByNpwp);

    // The rows as a list section: on demand on SQLite, read at once otherwise
    // (rowids are the SQLite engine's).
    static std::shared_ptr<CertificateListRows> section(const std::shared_ptr<StoredPayments> &source,
                                                        const CertificateListRows::Names &names);

protected:
    QString select(int, const QString &columns, QVariantList &params, bool byRowid) const override;
    QString rowColumns(int) const override;
    int rowColumnCount() const override { return 9; }
    CertificateListRow rowOf(const SqliteRows &q, int) const override;
    QString fieldColumn(int, int field) const override;
    int tableCount() const override { return 1; }

private:
    QString m_kdForm, m_orderBy, m_address;
    QVariantList m_params;
    qint64 m_objek, m_pph;
};
