/*
 * Builds the SELECTs that list a period's stored certificates over several form tables, turns
 * their result into rows, and deletes certificates by number. Each Form supplies SQL expressions
 * that select puts in place of the % markers; unionOf joins the forms and appends their parameters
 * in the order of the placeholders. An amount cell outside its limit becomes an infinite real in
 * the SQL, which listedAmount refuses when rowOf reads the row, so a damaged cell stops the read.
 * Deleting takes a separate path, one record at a time inside one transaction.
 */
#include "library/documents/CertificateListQuery.h"

#include "library/core/DataSource.h"
#include "library/core/LibraryError.h"
#include "library/core/SqlWords.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateRecord.h"
#include "library/documents/CertificateTables.h"
#include "library/documents/ReturnFamily.h"

#include <QStringList>
#include <algorithm>

// The order is fixed: rowOf reads these columns by position from 0, and read sorts by positions 5
// and 9 counted from 1, the number and the place. Adding or moving a column means changing both,
// and the column count the on-demand source reports.
const QString CertificateListQuery::ListColumns =
    QStringLiteral("KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, %OBJEK%, %PPH%, %PLACE%, %REMARK%");

namespace {
// The list's amounts over a form's cells: each amount cell is held to its
// fifteen digits.
QString guarded(const QString &expr, const QString &table)
{
    const CertificateForm *form = CertificateTables::form(table);
    if (!form)
        return expr;
    return CertificateListQuery::guardedCells(expr, [form](const QString &word) -> qint64 {
        const FieldDef *f = form->find(word);
        // The 0 tells guardedCells to leave the word alone; only an amount field whose name is
        // exactly the word gets a bound.
        return f && f->kind == FieldKind::Amount && f->name == word ? StoredValue::MaxAmount : 0;
    });
}

// The list's columns of one form; the ninth is the form's place among the
// listed ones, which orders certificates of two forms that share a number.
QString select(const CertificateListQuery::Form &f, int place, const QString &columns)
{
    QString where = CertificateListQuery::periodWhere();
    // The brackets keep an OR inside the condition from loosening the period terms before it;
    // openSections joins conditions with OR.
    if (!f.condition.isEmpty())
        where += QStringLiteral(" AND (%1)").arg(f.condition);
    // One arg call fills all three places, so a %1 inside an inserted text is not replaced in
    // turn. The word markers are no arg places and stay for the replacements below.
    QString sql = QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3").arg(columns, f.table, where);
    if (sql.contains(QLatin1String("%OBJEK%")))
        sql.replace(QStringLiteral("%OBJEK%"), guarded(f.objek, f.table));
    if (sql.contains(QLatin1String("%PPH%")))
        sql.replace(QStringLiteral("%PPH%"), guarded(f.pph, f.table));
    return sql.replace(QStringLiteral("%PLACE%"), QString::number(place)).replace(QStringLiteral("%REMARK%"), f.remark);
}
} // namespace

QString CertificateListQuery::periodWhere()
{
    // The eight placeholders are filled by position from periodParams, so both change together. A
    // row whose NOBUKTI is NULL is left out too, since the last comparison is then not true.
    return QStringLiteral("NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                          " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? AND NOBUKTI <> ?");
}

QVariantList CertificateListQuery::periodParams(const Form &f, const QString &npwp, int m, int y, int r)
{
    return {npwp, f.table, f.jenisDokumen, m, y, r, f.kdJenisPajak, f.draftNumber};
}

QString CertificateListQuery::unionOf(const QList<Form> &forms, const QString &columns, const QString &npwp, int m,
                                      int y, int r, QVariantList &params)
{
    QStringList parts;
    for (int i = 0; i < forms.size(); ++i) {
        parts << select(forms.at(i), i, columns);
        // Appended in the same loop as the selects: two forms give sixteen values, the first eight
        // for the first select. Values already in params stay in front.
        params << periodParams(forms.at(i), npwp, m, y, r);
    }
    return parts.join(QStringLiteral(" UNION ALL "));
}

QString CertificateListQuery::guardedCells(const QString &expr, const std::function<qint64(const QString &)> &limitOf)
{
    return SqlWords::map(expr, [&limitOf](QStringView w) {
        const QString word = w.toString();
        // A word that begins with a digit is a literal number, not a cell, so limitOf is not asked
        // about it.
        const qint64 limit = w.front().isDigit() ? 0 : limitOf(word);
        if (limit <= 0)
            return word;
        // With a limit of 1000, a cell holding -1000 or NULL passes unchanged, while 1200, 5.0 or
        // the text '7' becomes 1e999, which SQLite reads as infinity.
        return QStringLiteral("(CASE WHEN %1 IS NULL OR (typeof(%1) = 'integer' AND %1 BETWEEN -%2 AND %2)"
                              " THEN %1 ELSE 1e999 END)")
            .arg(word)
            .arg(limit);
    });
}

CertificateListRow CertificateListQuery::rowOf(const SqliteRows &q, const QStringList &codes)
{
    CertificateListRow row;
    row.kdForm = q.text(0);
    for (const QString &c : codes)
        if (c == row.kdForm)
            row.kdForm = c; // the form codes are few: every row shares one copy of its code
    row.npwp = q.text(1);
    row.alamat = q.text(2);
    row.nama = q.text(3);
    row.noBukti = q.text(4);
    row.tanggal = isoDay(q.utf8(5));
    // The form code and the number must be in the row by now, because listedAmount names the
    // certificate by them when it throws.
    row.objek = listedAmount(q, 6, row, "penghasilan bruto");
    row.pph = listedAmount(q, 7, row, "PPh");
    // Column 8, the place, serves only the sort and is passed over.
    row.remark = q.text(9);
    return row;
}

qint64 CertificateListQuery::listedAmount(const SqliteRows &q, int column, const CertificateListRow &row,
                                          const char *what)
{
    // The amount is an expression over the certificate's cells, each within
    // fifteen digits or turned into an infinite real (guarded): a whole
    // number is their sum, which may pass fifteen digits and is then refused
    // as a sum where it is added; anything else names the certificate, its
    // faulty cell one of them.
    if (q.isInteger(column) || q.isNull(column))
        return q.integer(column);
    // Cells of 600 and 400 sum to the integer 1000 and have returned above; with 1e999 in place of
    // the 400 the sum is a real and ends here.
    throw StoredValue::Damaged(row.kdForm,
                               QStringLiteral("%1 bukti potong %2").arg(QLatin1String(what), row.noBukti.trimmed()), -1,
                               StoredValue::Fault::NotAmount);
}

namespace {
// "yyyy-MM-dd…" by the characters' codes; anything else is no date.
template <class Text, class Code> QDate isoDayOf(const Text &t, Code code)
{
    // The length is tested first, so the positions read below exist. Text after the tenth
    // character is ignored, such as a time of day.
    if (t.size() < 10 || code(t, 4) != '-' || code(t, 7) != '-')
        return QDate();
    auto num = [&](int from, int len) {
        int v = 0;
        for (int i = from; i < from + len; ++i) {
            const int d = int(code(t, i)) - '0';
            if (d < 0 || d > 9)
                return -1;
            v = v * 10 + d;
        }
        return v;
    };
    // "2024-03-05" gives 2024, 3 and 5. A day the calendar lacks, such as "2023-02-30", gives an
    // invalid QDate.
    return QDate(num(0, 4), num(5, 2), num(8, 2));
}
} // namespace

QDate CertificateListQuery::isoDay(const QString &t)
{
    return isoDayOf(t, [](const QString &s, int i) { return s.at(i).unicode(); });
}

QDate CertificateListQuery::isoDay(QByteArrayView t)
{
    return isoDayOf(t, [](QByteArrayView s, int i) { return quint8(s.at(i)); });
}

std::vector<CertificateListRow> CertificateListQuery::read(const QList<Form> &forms, const QString &npwp, int m, int y,
                                                           int r, int expected)
{
    QVariantList params;
    const QString all = unionOf(forms, ListColumns, npwp, m, y, r, params);
    QStringList codes;
    for (const Form &f : forms)
        codes << f.table;
    std::vector<CertificateListRow> rows;
    // Counting first (on the key's index alone) spares growing a list of a
    // hundred thousand rows step by step.
    if (expected < 0) {
        SqliteRows n(DataSource::connection(), QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(all), params);
        // The count is held at 0 or more because a negative one would become a huge size in the
        // reserve below.
        expected = n.next() ? int(std::max<qint64>(0, n.integer(0))) : 0;
    }
    rows.reserve(size_t(expected));
    // Two forms that share a number come out by place: the first listed form's row, then the later
    // one's. The expected count only sizes the vector, and the loop takes whatever rows there are.
    SqliteRows q(DataSource::connection(), all + QStringLiteral(" ORDER BY 5, 9"), params);
    while (q.next())
        rows.push_back(rowOf(q, codes));
    return rows;
}

int CertificateListQuery::remove(const QList<Form> &forms, int pasal, const QString &npwp, int m, int y, int r,
                                 const QStringList &numbers)
{
    const ReturnFamily *family = ReturnFamily::byPasal(pasal);
    if (!family)
        throw LibraryError(QStringLiteral("Kode pasal %1 tidak dikenal").arg(pasal));
    cDataGateway gw;
    // With revision 0 open and revision 1 the latest, nothing is deleted; the caller gets the same
    // 0 as when no number was found.
    if (gw.GetPembetulanAkhir(npwp, family->kdJenisPajak, qint16(m), family->kdForm, qint16(y)) > r)
        return 0; // a superseded revision is read-only
    TransactionGuard tx(gw.database());
    int deleted = 0;
    for (const QString &raw : numbers) {
        const QString no = raw.trimmed();
        if (no.isEmpty())
            continue;
        // The loop goes on after a match, so a number held by two forms is deleted in both and
        // counts as 2.
        for (const Form &f : forms) {
            if (no == f.draftNumber)
                continue;
            // The order is that of DocumentKey::whereClause, with the number before kdJenisPajak,
            // unlike periodParams.
            const QVariantList key = {npwp, f.table, f.jenisDokumen, m, y, r, no, f.kdJenisPajak};
            // Looking first keeps the result to certificates that exist: a number given twice is
            // no longer found the second time and is not counted again.
            if (gw.Scalar(
                      QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE %2").arg(f.table, DocumentKey::whereClause()),
                      key)
                    .toInt() == 0)
                continue;
            const std::unique_ptr<CertificateRecord> record = CertificateTables::make(f.table);
            if (!record)
                throw LibraryError(QStringLiteral("Bukti Potong %1 Tidak Dikenal").arg(f.table));
            record->DeleteRecord(npwp, f.table, f.jenisDokumen, m, y, r, no, f.kdJenisPajak);
            ++deleted;
        }
    }
    // Reached only when no number threw; an unknown form or a failing delete leaves the loop
    // before the commit, for the earlier deletes as well.
    tx.commit();
    return deleted;
}
