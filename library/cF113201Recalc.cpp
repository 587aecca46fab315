// The computation of the Pasal 21/26 return and its attachment counts.
#include "cF113201.h"

#include "cDataGateway.h"

#include <array>

namespace {
// Bound as the last value of periodWhere, so that certificates carrying this number stay out of
// the sums and of GetJmlBuktiPotong.
const QString Draft = QStringLiteral("TempleteKodeNoBukti");

// Stored certificates of one form in the period and revision: the key columns
// in primary-key order, so that the key's index serves the lookup.
QString periodWhere()
{
    // The seven placeholders are filled by position from periodValues, so a condition added or
    // moved here must change there too; only the family code stands in the text itself.
    return QStringLiteral("NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                          " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '111' AND NOBUKTI <> ?");
}

QVariantList periodValues(const DocumentKey &k, const char *form, const char *jenis)
{
    return {k.npwp, QString::fromLatin1(form), QString::fromLatin1(jenis), k.msPajak, k.thPajak, k.pembetulan, Draft};
}

struct Sum
{
    qint64 gross = 0, tax = 0;
};
} // namespace

// Collects the sums of the three certificate tables in `rows`, writes them to the cells, then
// totals from the cells. That order matters: amount() reads the cells back, so totals taken before
// the writing loop would use the previous figures. The index in `rows` is the row number itself,
// which leaves 0 to 2 unused.
void cF113201::recalc(int)
{
    // Return rows 3..14 and final rows 1..2 (as 15, 16) from the certificates as
    // they are stored; rows 1 and 2 and the counts are typed.
    std::array<Sum, 17> rows{};
    const DocumentKey &k = key();
    cDataGateway gw;
    Recordset a = gw.OpenRecordset(
        QStringLiteral("SELECT Cmb1, Cmb8, SUM(B13) g1, SUM(B16) t1, SUM(B33) g2, SUM(B36) t2, SUM(B43) g3,"
                       " SUM(B46) t3, SUM(B53) g4, SUM(B56) t4, SUM(B63) g5, SUM(B66) t5, SUM(B73) g6, SUM(B76) t6,"
                       " SUM(B83) g7, SUM(B86) t7, SUM(B93) g8, SUM(B96) t8 FROM F113301 WHERE %1 GROUP BY Cmb1, Cmb8")
            .arg(periodWhere()),
        periodValues(k, "F113301", "02"));
    // Reads the record `a` stands on, so it only makes sense inside the loop below. It adds
    // instead of assigning because several groups can reach the same row.
    auto add = [&](int row, const QString &g, const QString &t) {
        rows[row].gross += a.value(g).toLongLong();
        rows[row].tax += a.value(t).toLongLong();
    };
    for (a.MoveFirst(); !a.IsEOF(); a.MoveNext()) {
        const int cmb1 = a.value(QStringLiteral("Cmb1")).toInt();
        const int cmb8 = a.value(QStringLiteral("Cmb8")).toInt();
        // Cmb1 picks the row: 1 gives row 4, 2 gives row 5, anything else row 3. Two groups with
        // Cmb1 = 1, differing in Cmb8, with g1 of 100 and 50 leave 150 in row 4.
        add(cmb1 == 1 ? 4 : cmb1 == 2 ? 5 : 3, QStringLiteral("g1"), QStringLiteral("t1"));
        add(13, QStringLiteral("g2"), QStringLiteral("t2"));
        add(9, QStringLiteral("g3"), QStringLiteral("t3"));
        add(10, QStringLiteral("g4"), QStringLiteral("t4"));
        add(11, QStringLiteral("g5"), QStringLiteral("t5"));
        add(8, QStringLiteral("g6"), QStringLiteral("t6"));
        // Row 13 has two sources: g2 of each group, and g7 where Cmb8 is neither 0 nor 1. A group
        // with Cmb8 = 2, g2 = 200 and g7 = 30 adds 230 to it.
        add(cmb8 == 0 ? 6 : cmb8 == 1 ? 7 : 13, QStringLiteral("g7"), QStringLiteral("t7"));
        add(12, QStringLiteral("g8"), QStringLiteral("t8"));
    }
    Recordset f = gw.OpenRecordset(
        QStringLiteral("SELECT SUM(B13) g1, SUM(B15) t1, SUM(B23) g2, SUM(B25) t2 FROM F113302 WHERE %1").arg(periodWhere()),
        periodValues(k, "F113302", "03"));
    if (!f.IsEOF()) {
        rows[15] = {f.value(QStringLiteral("g1")).toLongLong(), f.value(QStringLiteral("t1")).toLongLong()};
        rows[16] = {f.value(QStringLiteral("g2")).toLongLong(), f.value(QStringLiteral("t2")).toLongLong()};
    }
    Recordset p = gw.OpenRecordset(
        QStringLiteral("SELECT SUM(A52 + A62 + A72) g, SUM(JmlA5) t FROM F113308_A WHERE %1").arg(periodWhere()),
        periodValues(k, "F113308_A", "04"));
    if (!p.IsEOF())
        rows[14] = {p.value(QStringLiteral("g")).toLongLong(), p.value(QStringLiteral("t")).toLongLong()};

    // Rows that received no sum are written as 0, which clears figures of certificates deleted
    // since the last computation. Starting at 3 leaves the typed rows 1 and 2 alone.
    for (int row = 3; row <= 16; ++row) {
        set(grossCell(row), rows[row].gross);
        set(taxCell(row), rows[row].tax);
    }
    // Typed rows 1 and 2 count here, the final rows 15 and 16 do not: they go to JmlB214 and
    // JmlB215. With a tax total of 500 and JmlB175 = 700, JmlB185 becomes -200.
    qint64 gross = 0, tax = 0;
    for (int row = 1; row <= 14; ++row) {
        gross += amount(grossCell(row));
        tax += amount(taxCell(row));
    }
    set(QStringLiteral("JmlB164"), gross);
    set(QStringLiteral("JmlB165"), tax);
    // An overpayment larger than the tax leaves a negative amount: carried on.
    set(QStringLiteral("JmlB185"), tax - amount(QStringLiteral("JmlB175")));
    set(QStringLiteral("JmlB214"), amount(grossCell(15)) + amount(grossCell(16)));
    set(QStringLiteral("JmlB215"), amount(taxCell(15)) + amount(taxCell(16)));
}

int cF113201::GetJmlLembarSSP(const QString &npwp, const QString &masa, const QString &tahun) const
{
    note("GetJmlLembarSSP", {npwp, masa, tahun});
    bool okM = false, okY = false;
    const int m = masa.trimmed().toInt(&okM);
    const int y = tahun.trimmed().toInt(&okY);
    // Text that is not a whole number gives 0 without a query; surrounding blanks are accepted, so
    // " 3 " is month 3.
    if (!okM || !okY)
        return 0;
    // A revision copies its SSPs into the next one: each SSP counts once.
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT KdMAP, KdJnsStr, TglSSP, NTPP, TableKey"
                                    " FROM DATSSP WHERE KODEPASAL = 21 AND NPWP = ? AND MS_PAJAK = ? AND TH_PAJAK = ?)"),
                     {npwp.trimmed(), m, y})
        .toInt();
}

int cF113201::GetJmlLembarPBK(const QString &npwp, int pasal, int masa, int tahun) const
{
    note("GetJmlLembarPBK", {npwp, pasal, masa, tahun});
    cDataGateway gw;
    // Several rows with one NoBuktiPBK count once, and rows whose number is "-" are left out.
    return gw.Scalar(QStringLiteral("SELECT COUNT(DISTINCT NoBuktiPBK) FROM DATPBK WHERE NPWP_WP = ? AND KODEPASAL = ?"
                                    " AND MsPjkPBK = ? AND ThPjkPBK = ? AND NoBuktiPBK <> '-'"),
                     {npwp.trimmed(), pasal, masa, tahun})
        .toInt();
}

int cF113201::GetJmlBuktiPotong(const QString &npwp, int pembetulan, int masa, int tahun) const
{
    note("GetJmlBuktiPotong", {npwp, pembetulan, masa, tahun});
    // Only the four fields that periodValues reads are filled. The key comes from the arguments,
    // not from key(), so the count does not depend on the record that is open.
    DocumentKey k;
    k.npwp = npwp.trimmed();
    k.msPajak = masa;
    k.thPajak = tahun;
    k.pembetulan = pembetulan;
    cDataGateway gw;
    int n = 0;
    n += gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE %1").arg(periodWhere()), periodValues(k, "F113301", "02")).toInt();
    n += gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113302 WHERE %1").arg(periodWhere()), periodValues(k, "F113302", "03")).toInt();
    n += gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113308_A WHERE %1").arg(periodWhere()), periodValues(k, "F113308_A", "04")).toInt();
    return n;
}
