// The computation of the Pasal 23/26 return, its counts and what it stores
// beside its row.
#include "library/pph23/cF113203.h"

#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"
#include "library/pph23/Pph23Regulations.h"
#include "library/pph23/Pph23Services.h"
#include "library/pph23/Pph23Totals.h"
#include "library/tariffs/Tariffs.h"

#include <limits>

namespace {
// The sums of one certificate form's running totals of the period and
// revision (every group added up), and their count.
struct Sums
{
    // Keyed by the bare column name, without the SUM() around it that the query uses.
    QHash<QString, qint64> of;
    int n = 0;
    // A column that was not summed reads as 0 and raises no error, so the names used in recalc
    // must match those in PeriodTotals exactly.
    qint64 operator[](const char *column) const { return of.value(QString::fromLatin1(column)); }
};

// Builds one SELECT that sums the count and every amount column of a totals table, then files the
// results under their bare names. The text "SUM(name)" serves both as the selected expression and
// as the name the result is read by, so the two places must spell it alike.
Sums sumsOf(const PeriodTotals &t, const char *jenis, const DocumentKey &k)
{
    // The count comes first because it is read back below through columns.first().
    QStringList columns = {QStringLiteral("SUM(N)")};
    for (const auto &[name, expr] : t.sums)
        columns << QStringLiteral("SUM(%1)").arg(name);
    cDataGateway gw;
    // Table and column names are put into the text, since placeholders can bind values only;
    // everything that comes from the key is bound.
    const Recordset rs =
        gw.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE NPWP = ? AND KD_FORM = ?"
                                        " AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                                        " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '114'")
                             .arg(columns.join(QStringLiteral(", ")), t.table()),
                         {k.npwp, t.source, QString::fromLatin1(jenis), k.msPajak, k.thPajak, k.pembetulan});
    Sums s;
    // Without a row the count stays 0 and every amount reads as 0.
    if (rs.isEmpty())
        return s;
    s.n = int(rs.whole(columns.first(), 0, std::numeric_limits<int>::max()));
    for (const auto &[name, expr] : t.sums)
        s.of.insert(name, rs.amountOr0(QStringLiteral("SUM(%1)").arg(name)));
    return s;
}

// The position matters: recalc puts lines[0] to lines[2] on these rows in this order.
const char *const SubRows[] = {"9A", "9B", "9C"};

// The return's key moved to another period and revision.
DocumentKey periodOf(DocumentKey k, const QString &npwp, int masa, int tahun, int pembetulan)
{
    // k is a copy, so the key of the open return stays as it is; the fields not set here keep the
    // return's values.
    k.npwp = npwp.trimmed();
    k.msPajak = masa;
    k.thPajak = tahun;
    k.pembetulan = pembetulan;
    return k;
}
} // namespace

// Reads the stored totals, writes gross and tax row by row, then adds up the tax cells. The totals
// must come last because they read the cells just written. The argument is ignored, so every call
// computes everything.
void cF113203::recalc(int)
{
    const DocumentKey &k = key();
    const Sums p23 = sumsOf(Pph23Totals::pasal23(), "03", k);
    const Sums fin = sumsOf(Pph23Totals::pasal23Final(), "04", k);
    const Sums p26 = sumsOf(Pph23Totals::pasal26(), "05", k);

    // Pasal 23: rows 1, 2 and 4..8 from the certificate's rows 1..7, row 3 the
    // final certificates (interest paid by cooperatives).
    const struct
    {
        const char *row, *gross, *tax;
    } fromP23[] = {{"1", "A13", "A16"}, {"2", "A23", "A26"}, {"4", "A33", "A36"}, {"5", "A43", "A46"},
                   {"6", "A53", "A56"}, {"7", "A63", "A66"}, {"8", "A73", "A76"}};
    for (const auto &r : fromP23) {
        set(cell(1, QString::fromLatin1(r.row), 3), p23[r.gross]);
        set(cell(1, QString::fromLatin1(r.row), 6), p23[r.tax]);
    }
    set(cell(1, QStringLiteral("3"), 3), fin["JMLPHSL"]);
    set(cell(1, QStringLiteral("3"), 6), fin["PPHDIPTG"]);
    // The cell names on the certificate follow the row number: row 10 reads A102 and A105 and
    // fills B2103 and B2106.
    for (int i = 1; i <= 10; ++i) {
        const QString row = QString::number(i);
        set(cell(2, row, 3), p26.of.value(QLatin1Char('A') + row + QLatin1Char('2')));
        set(cell(2, row, 6), p26.of.value(QLatin1Char('A') + row + QLatin1Char('5')));
    }

    // Row 9: up to three services on a, b, c in order; more than three all
    // under the period's generic text on a.
    const QList<Pph23Services::Service> services = Pph23Services::of(k.npwp, k.msPajak, k.thPajak, k.pembetulan);
    // The defaults describe a row without a service: kind "00" and no amounts. With two services,
    // row 9C is reset to them, so nothing stays behind from an earlier computation.
    struct Line
    {
        QString kind = QStringLiteral("00");
        qint64 gross = 0, tax = 0, net = 0;
    } lines[3];
    if (services.size() <= 3) {
        for (int i = 0; i < services.size(); ++i) {
            const Pph23Services::Service &s = services.at(i);
            // The -1 asks the loop below to look up the service's percentage. It is set only here,
            // where line i belongs to service i.
            lines[i] = {s.kind(k.msPajak, k.thPajak), s.gross, s.tax, -1};
        }
    } else {
        // Rows 9B and 9C keep their defaults, and net stays 0 on 9A because one percentage cannot
        // stand for several services.
        lines[0].kind = Pph23Regulations::forPeriod(k.msPajak, k.thPajak).genericText();
        StoredValue::AmountSum gross(sumName(cell(1, QString::fromLatin1(SubRows[0]), 3))),
            tax(sumName(cell(1, QString::fromLatin1(SubRows[0]), 6)));
        for (const Pph23Services::Service &s : services) {
            gross += s.gross;
            tax += s.tax;
        }
        lines[0].gross = gross.value();
        lines[0].tax = tax.value();
    }
    // Amounts are written on every pass, but percentage and rate only when the kind differs from
    // the stored one. That keeps what the user typed there when the return is recomputed with the
    // same services.
    for (int i = 0; i < 3; ++i) {
        const QString row = QString::fromLatin1(SubRows[i]);
        // A row whose kind changes takes its service's percentage and the rate of other services.
        if (get(cell(1, row, 1)).toString() != lines[i].kind) {
            // services.at(i) is in range because a negative net was set only for an i below
            // services.size().
            const qint64 net = lines[i].net < 0 ? Pph23Services::netPercent(services.at(i)) : 0;
            set(cell(1, row, 1), lines[i].kind);
            set(cell(1, row, 4), Scaled::text2(net));
            set(cell(1, row, 5), Scaled::text2(Tariffs::rate(23, QStringLiteral("F113306"), QStringLiteral("A85"))));
        }
        set(cell(1, row, 3), lines[i].gross);
        set(cell(1, row, 6), lines[i].tax);
    }

    // The sum starts with the typed tax of row 10, and the loop skips that row so that it is not
    // counted twice.
    StoredValue::AmountSum total1(sumName(QStringLiteral("JMLB16")), amount(QStringLiteral("B1106")));
    for (const QString &row : rows(1))
        if (row != QLatin1String("10"))
            total1 += amount(cell(1, row, 6));
    StoredValue::AmountSum total2(sumName(QStringLiteral("JMLB26")));
    for (const QString &row : rows(2))
        total2 += amount(cell(2, row, 6));
    set(QStringLiteral("JMLB16"), total1.value());
    set(QStringLiteral("JMLB26"), total2.value());
}

// The base class goes first, then the rates and codes of this return are laid over it. The "00"
// kinds must be set before recalc, which compares against them: a period without other services
// then keeps the rates given here, and one with services replaces them.
void cF113203::initNew()
{
    ReturnRecord::initNew();
    const int year = key().thPajak;
    const auto rate = [](int pasal, const char *form, const char *item) {
        return Scaled::text2(Tariffs::rate(pasal, QString::fromLatin1(form), QString::fromLatin1(item)));
    };
    const struct
    {
        // The tariff item is named after the certificate's rate cell. Row 3 is missing because its
        // rate belongs to F113307.
        const char *row, *item;
    } p23[] = {{"1", "A15"}, {"2", "A25"}, {"4", "A35"}, {"5", "A45"}, {"6", "A55"}, {"7", "A65"}, {"8", "A75"}};
    for (const auto &r : p23)
        set(cell(1, QString::fromLatin1(r.row), 5), rate(23, "F113306", r.item));
    set(cell(1, QStringLiteral("3"), 5), rate(23, "F113307", "TARIFPHSL"));
    for (const char *sub : SubRows) {
        // The three rows start with the account code of row 8, "411124/104" from 2007 on; recalc
        // does not touch it afterwards.
        const QString row = QString::fromLatin1(sub);
        set(cell(1, row, 1), QStringLiteral("00"));
        set(cell(1, row, 2), accountCode(8, year));
        set(cell(1, row, 5), rate(23, "F113306", "A85"));
    }
    // Row 10 asks for item A104. The text behind qPrintable lives until the end of this call,
    // which is enough because rate copies it into a QString.
    for (int i = 1; i <= 10; ++i)
        set(cell(2, QString::number(i), 5),
            rate(26, "F113308", qPrintable(QLatin1Char('A') + QString::number(i) + QLatin1Char('4'))));
    startDates(QStringLiteral("TGL_SETOR"), QStringLiteral("TGL_LAPOR"));
    recalc(1);
}

// Brings the stored list row in line with the certificates: it is inserted when services exist
// without it, deleted when it exists without services, and otherwise left alone.
void cF113203::saveAlso()
{
    // The period's list of other services goes with the return while it has any.
    const DocumentKey &k = key();
    const bool present = !Pph23Services::of(k.npwp, k.msPajak, k.thPajak, k.pembetulan).isEmpty();
    // The order must follow the question marks in the WHERE text and the first eight columns of
    // the INSERT, as both use this list.
    const QVariantList listKey = {
        k.npwp,       QStringLiteral("frmListJasa"), QStringLiteral("02"), k.msPajak, k.thPajak,
        k.pembetulan, QStringLiteral("-"),           QStringLiteral("114")};
    cDataGateway gw;
    const QString where =
        QStringLiteral("NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                       " AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?");
    const bool stored =
        gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE %1").arg(where), listKey).toInt() > 0;
    if (present && !stored)
        gw.ExecSQL(QStringLiteral(
                       "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                       " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, TGL_SETTING) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   listKey + QVariantList{get(QStringLiteral("TGL_SETTING"))});
    else if (!present && stored)
        gw.ExecSQL(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE %1").arg(where), listKey);
    m_services = present;
}

// Adds the Pasal 23 and Pasal 26 certificates of the given period, which need not be the period of
// the open return.
int cF113203::GetJmlBuktiPotong(const QString &npwp, int masa, int tahun, int pembetulan) const
{
    note("GetJmlBuktiPotong", {npwp, masa, tahun, pembetulan});
    const DocumentKey k = periodOf(key(), npwp, masa, tahun, pembetulan);
    return sumsOf(Pph23Totals::pasal23(), "03", k).n + sumsOf(Pph23Totals::pasal26(), "05", k).n;
}

int cF113203::GetJmlBuktiPotong2(const QString &npwp, int masa, int tahun, int pembetulan) const
{
    note("GetJmlBuktiPotong2", {npwp, masa, tahun, pembetulan});
    const DocumentKey k = periodOf(key(), npwp, masa, tahun, pembetulan);
    return sumsOf(Pph23Totals::pasal23Final(), "04", k).n;
}

// No revision is passed, unlike in the certificate counts: the sheets are counted for the whole
// period.
int cF113203::GetJmlSSPPBK(const QString &npwp, int masa, int tahun) const
{
    return GetJmlLembarSSP(npwp, QString::number(masa), QString::number(tahun)) +
           GetJmlLembarPBK(npwp, 23, masa, tahun);
}

qint64 cF113203::GetNilaiBaris(int line) const
{
    if (line < 1 || line > 22)
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada SPT F113203").arg(line));
    if (line <= 12)
        return amount(cell(1, rows(1).at(line - 1), 3));
    return amount(cell(2, rows(2).at(line - 13), 3));
}

QString cF113203::attachmentCell(int box) const
{
    return box >= 1 && box <= 6 ? QStringLiteral("CHKC%1").arg(box) : QString();
}

// The counts are taken afresh from the stored documents on each call. Boxes 2, 3 and 6 have no
// count and get an empty result.
ReturnRecord::Sheets cF113203::sheetsBeside(int box) const
{
    const DocumentKey &k = key();
    if (box == 1)
        return {QStringLiteral("C1"), GetJmlSSPPBK(k.npwp, k.msPajak, k.thPajak)};
    if (box == 4)
        return {QStringLiteral("C4"), GetJmlBuktiPotong(k.npwp, k.msPajak, k.thPajak, k.pembetulan)};
    if (box == 5)
        return {QStringLiteral("C5"), GetJmlBuktiPotong2(k.npwp, k.msPajak, k.thPajak, k.pembetulan)};
    return {};
}
