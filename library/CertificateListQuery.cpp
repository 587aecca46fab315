/*
 * Reads the certificates of a period from several form tables as one list, and deletes chosen
 * ones. Reading joins one SELECT per form into a union, with values bound in the same order as the
 * forms, and turns each result row into a CertificateListRow by column position. Deleting first
 * makes sure the revision is not superseded, then goes through number and form inside one
 * transaction.
 */
#include "CertificateListQuery.h"

#include "CertificateRecord.h"
#include "DataSource.h"
#include "LibraryError.h"
#include "ReturnFamily.h"
#include "SqliteRows.h"
#include "TransactionGuard.h"
#include "cDataGateway.h"

#include <QStringList>
#include <algorithm>

namespace {
// The column order is a contract with read, which fetches by position and sorts on the fifth
// column. The three-argument arg() fills all places in one pass, so a percent sign inside an
// expression is not taken for another place.
QString select(const CertificateListQuery::Form &f)
{
    return QStringLiteral("SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, %1, %2 FROM \"%3\" WHERE NPWP = ?"
                          " AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                          " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? AND NOBUKTI <> ?")
        .arg(f.objek, f.pph, f.table);
}
} // namespace

// Only the first ten characters count: "2024-03-05 00:00:00" gives 5 March 2024. Shorter text, or
// text without dashes at positions 4 and 7, gives a null date.
QDate CertificateListQuery::isoDay(const QString &t)
{
    if (t.size() < 10 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-'))
        return QDate();
    auto num = [&](int from, int len) {
        int v = 0;
        for (int i = from; i < from + len; ++i) {
            const int d = t.at(i).unicode() - '0';
            if (d < 0 || d > 9)
                return -1;
            v = v * 10 + d;
        }
        return v;
    };
    return QDate(num(0, 4), num(5, 2), num(8, 2));
}

std::vector<CertificateListRow> CertificateListQuery::read(const QList<Form> &forms, const QString &npwp, int m, int y,
                                                           int r)
{
    QStringList parts;
    QVariantList params;
    for (const Form &f : forms) {
        parts << select(f);
        // Eight values per form, in the order of the question marks in select; two forms bind
        // sixteen. A new condition there needs its value at the same place here.
        params << npwp << f.table << f.jenisDokumen << m << y << r << f.kdJenisPajak << f.draftNumber;
    }
    const QString all = parts.join(QStringLiteral(" UNION ALL "));
    // ORDER BY follows the last SELECT and so sorts the whole union by NOBUKTI, not form by form.
    SqliteRows q(DataSource::connection(), all + QStringLiteral(" ORDER BY 5"), params);
    // The form codes are few: every row shares one copy of its code.
    QStringList codes;
    for (const Form &f : forms)
        codes << f.table;
    std::vector<CertificateListRow> rows;
    // Counting first (on the key's index alone) spares growing a list of a
    // hundred thousand rows step by step.
    {
        SqliteRows n(DataSource::connection(), QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(all), params);
        rows.reserve(n.next() ? size_t(std::max<qint64>(0, n.integer(0))) : 0);
    }
    while (q.next()) {
        CertificateListRow row;
        row.kdForm = q.text(0);
        for (const QString &c : codes)
            if (c == row.kdForm)
                row.kdForm = c;
        row.npwp = q.text(1);
        row.alamat = q.text(2);
        row.nama = q.text(3);
        row.noBukti = q.text(4);
        row.tanggal = isoDay(q.text(5));
        row.objek = q.integer(6);
        row.pph = q.integer(7);
        rows.push_back(std::move(row));
    }
    return rows;
}

int CertificateListQuery::remove(const QList<Form> &forms, int pasal, const RecordMaker &make, const QString &npwp,
                                 int m, int y, int r, const QStringList &numbers)
{
    const ReturnFamily *family = ReturnFamily::byPasal(pasal);
    if (!family)
        throw LibraryError(QStringLiteral("Kode pasal %1 tidak dikenal").arg(pasal));
    cDataGateway gw;
    // With a latest revision of 2, a call for revision 1 stops here before a transaction opens,
    // while one for revision 2 goes on.
    if (gw.GetPembetulanAkhir(npwp, family->kdJenisPajak, qint16(m), family->kdForm, qint16(y)) > r)
        return 0; // a superseded revision is read-only
    TransactionGuard tx(gw.database());
    int deleted = 0;
    for (const QString &raw : numbers) {
        const QString no = raw.trimmed();
        if (no.isEmpty())
            continue;
        for (const Form &f : forms) {
            if (no == f.draftNumber)
                continue;
            // Ordered for DocumentKey::whereClause(): unlike in read, the number comes before the
            // tax kind.
            const QVariantList key = {npwp, f.table, f.jenisDokumen, m, y, r, no, f.kdJenisPajak};
            if (gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE %2").arg(f.table, DocumentKey::whereClause()),
                          key)
                    .toInt() == 0)
                continue;
            // The search goes on after a hit, so a number stored in two forms is deleted from both
            // and counts as two.
            make(f.table)->DeleteRecord(npwp, f.table, f.jenisDokumen, m, y, r, no, f.kdJenisPajak);
            ++deleted;
        }
    }
    // Reached only when every deletion went through; an exception on the way leaves without a
    // commit.
    tx.commit();
    return deleted;
}
