/*
 * Turns an article, a range of deposit dates and optional codes into the query behind a list of
 * SSPs, and offers the codes to narrow it by. A fixed table gives each article its account codes
 * and deposit types. The offered codes are read from REF_SSP within those sets, while list()
 * filters DATSSP by the sets directly and rows() copies such a list out. Placeholders are
 * positional, so every term must be appended in step with its values.
 */
#include "library/payments/SSPRecap.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/documents/PaymentPeriod.h"
#include "library/payments/SSPList.h"

namespace {
struct Sets
{
    int pasal;
    const char *codes;
    const char *types;
};

// Linear search by article. An article outside the table throws, so no caller goes on to build an
// "IN ()" from an empty set.
const Sets &setsOf(int pasal)
{
    static const Sets all[] = {
        {21, "0111 0117 0119 0171 0172 0173", "100 101 102 103 104 105 199 200 300 301 310 311 320 321 401 900"},
        {22, "0112 0113 0119 0121 0122 0128 0129 0171 0172 0173", "100 199 300 310 311 320 321 401 402 900"},
        {23, "0114 0117 0119 0171 0172 0173", "100 101 102 103 104 105 199 300 301 310 311 312 320 321 322 401 900"},
        {4, "0118 0171 0172 0173", "100 199 300 310 312 320 322 401 402 403 404 405 406 407 408 409 416"},
        {15, "0118 0171 0172 0173", "100 199 300 311 312 321 322 410 411 412 413 414 415 416"},
    };
    for (const Sets &s : all)
        if (s.pasal == pasal)
            return s;
    throw LibraryError(QStringLiteral("Kode pasal %1 tidak dikenal").arg(pasal));
}

QStringList split(const char *list)
{
    // The codes must be parted by exactly one space: a second space would yield an empty code
    // among the values.
    return QString::fromLatin1(list).split(QLatin1Char(' '));
}

// "?, ?, ?" for a list of values.
QString marks(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The reference rows of the article's codes; for 4 and 15 only those of its types.
QString refWhere(int pasal, QVariantList *params)
{
    // Replaces whatever params held. The account codes go in first because their placeholders come
    // first in the text.
    const QStringList codes = SSPRecap::accountCodes(pasal);
    *params = QVariantList(codes.begin(), codes.end());
    QString w = QStringLiteral("KD_MAP IN (%1)").arg(marks(codes.size()));
    // For article 15 this makes 4 account codes and 14 deposit types, so 18 placeholders and 18
    // values.
    if (pasal == 4 || pasal == 15) {
        const QStringList types = SSPRecap::depositTypes(pasal);
        w += QStringLiteral(" AND KD_JNS_SETOR IN (%1)").arg(marks(types.size()));
        *params += QVariantList(types.begin(), types.end());
    }
    return w;
}

// The column is pasted into the SQL text, since a placeholder cannot stand for a column name; pass
// only a fixed name, as both callers do.
QStringList distinct(const QString &column, int pasal)
{
    QVariantList params;
    const QString where = refWhere(pasal, &params);
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT DISTINCT %1 AS CODE FROM REF_SSP WHERE %2 ORDER BY %1").arg(column, where), params);
    QStringList out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out << rs.text(QStringLiteral("CODE"));
    return out;
}
} // namespace

QStringList SSPRecap::accountCodes(int pasal)
{
    return split(setsOf(pasal).codes);
}

QStringList SSPRecap::depositTypes(int pasal)
{
    return split(setsOf(pasal).types);
}

QStringList SSPRecap::offeredAccountCodes(int pasal)
{
    return distinct(QStringLiteral("KD_MAP"), pasal);
}

QStringList SSPRecap::offeredDepositTypes(int pasal)
{
    return distinct(QStringLiteral("KD_JNS_SETOR"), pasal);
}

std::shared_ptr<const SSPList> SSPRecap::list(const QString &npwp, int pasal, const QDate &from, const QDate &to,
                                              const QString &kdMAP, const QString &kdJnsStr)
{
    const ReturnFamily &family = PaymentPeriod::ofPasal(pasal);
    // An invalid or reversed range gives an empty list, not an error. Equal dates are a valid
    // range of one day, as BETWEEN includes both ends.
    if (!from.isValid() || !to.isValid() || from > to)
        return std::make_shared<const SSPList>();
    QVariantList params = {npwp.trimmed(), pasal, from.toString(Qt::ISODate), to.toString(Qt::ISODate)};
    QString where = QStringLiteral("s.NPWP = ? AND s.KODEPASAL = ? AND s.TglSSP BETWEEN ? AND ?");
    auto narrow = [&](const char *column, const QString &chosen, const QStringList &set) {
        // A blank choice widens to the article's whole set. A given code is matched as it is,
        // without being looked up in the set.
        if (chosen.trimmed().isEmpty()) {
            where += QStringLiteral(" AND s.%1 IN (%2)").arg(QLatin1String(column), marks(set.size()));
            params += QVariantList(set.begin(), set.end());
        } else {
            where += QStringLiteral(" AND s.%1 = ?").arg(QLatin1String(column));
            params << chosen.trimmed();
        }
    };
    narrow("KdMAP", kdMAP, accountCodes(pasal));
    narrow("KdJnsStr", kdJnsStr, depositTypes(pasal));
    // Each tax period counts with its current revision: the latest stored
    // revision of the family's return, 0 while there is none.
    where += QStringLiteral(" AND s.KD_PEMBETULAN_KE = COALESCE((SELECT MAX(d.KD_PEMBETULAN_KE) FROM DS_FORM_INDUK d"
                            " WHERE d.NPWP = s.NPWP AND d.KD_JENIS_PAJAK = ? AND d.MS_PAJAK = s.MS_PAJAK"
                            " AND d.TH_PAJAK = s.TH_PAJAK AND d.KD_FORM = ?), 0)");
    // Last in the list because the subquery's two placeholders come last in the text.
    params << family.kdJenisPajak << family.kdForm;
    return std::make_shared<const SSPList>(where, params);
}

std::vector<SSPRecap::Row> SSPRecap::rows(const QString &npwp, int pasal, const QDate &from, const QDate &to,
                                          const QString &kdMAP, const QString &kdJnsStr)
{
    const std::shared_ptr<const SSPList> l = list(npwp, pasal, from, to, kdMAP, kdJnsStr);
    std::vector<Row> out;
    out.reserve(size_t(l->count()));
    for (int i = 0; i < l->count(); ++i) {
        // The reference belongs to the list, which this function may be the last to hold, so the
        // fields are copied out. A row deleted since the list was opened still takes a place,
        // without date or codes.
        const SSPRow &r = l->row(i);
        out.push_back({r.kdMAP, r.kdJnsStr, r.tglSSP, r.ntpp, r.jmlByr});
    }
    return out;
}
