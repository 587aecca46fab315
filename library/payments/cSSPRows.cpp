// The SSPs of a period: the list, the key tests and the changes.
#include "library/payments/cSSP.h"

#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/PaymentPeriod.h"
#include "library/documents/PaymentTotals.h"
#include "library/payments/SSPList.h"

#include <QRegularExpression>
#include <optional>

const QString cSSP::NTPPNihil = QStringLiteral("0000000000000000");

namespace {
const QString InUse = QStringLiteral("Data SSP Tersebut Sudah Ada");
const QString NotFound = QStringLiteral("Data SSP Tersebut Tidak Ditemukan");

// The period's SSPs of an article: the columns in the order of the key's index.
const QString PeriodWhere =
    QStringLiteral("KODEPASAL = ? AND NPWP = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?");
// Built from PeriodWhere, so it must be defined after it. Its nine placeholders are bound in the
// order keyValues returns; TableKey is left out, and callers that need it append both the
// condition and the value.
const QString KeyWhere = PeriodWhere + QStringLiteral(" AND KdMAP = ? AND NTPP = ? AND KdJnsStr = ? AND TglSSP = ?");

// Ends at WHERE, so each caller must append a condition. The LEFT JOIN keeps an SSP whose code has
// no successor in REF_MAP. Month 3 of 2024 comes out as "032024".
const QString ListSql = QStringLiteral(
    "SELECT s.TglSSP, printf('%02d%04d', s.MS_PAJAK, s.TH_PAJAK) AS MsPjk, s.KdMAP, m.KD_MAP_BARU AS KdMAP_BARU,"
    " s.KdJnsStr, s.JmlByr, s.NTPP, s.TableKey FROM DATSSP s LEFT JOIN REF_MAP m ON m.KD_MAP_LAMA = s.KdMAP WHERE ");

struct Period
{
    // Set in every Period that periodOf returns; values() dereferences it without a test.
    const ReturnFamily *family = nullptr;
    QString npwp;
    int month = 0, year = 0, revision = 0;

    // The order is that of the placeholders in PeriodWhere and of the first five columns in
    // AddSSP's INSERT; the three must change together.
    QVariantList values() const { return {family->pasal, npwp, month, year, revision}; }
};

// Turns the caller's article and "MMYYYY" text into the values the queries bind, or nothing when
// the article has no family or the text does not parse. An empty NPWP passes here; requirePeriod
// is the one that refuses it.
std::optional<Period> periodOf(int pasal, const QString &npwp, const QString &masaPajak)
{
    Period p;
    p.family = ReturnFamily::byPasal(pasal);
    if (!p.family || !PaymentPeriod::parse(masaPajak, &p.month, &p.year))
        return std::nullopt;
    p.npwp = npwp.trimmed();
    // Looked up on each call, after parse has filled month and year, so reads and changes alike
    // address the revision current at that moment.
    p.revision = PaymentPeriod::currentRevision(p.npwp, *p.family, p.month, p.year);
    return p;
}

// A text that does not fit, or a day that does not exist such as "31/02/2024", gives an invalid
// QDate; callers must test it.
QDate dateOf(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The seven values beyond the period, as bound; nothing when a text names no SSP.
std::optional<QVariantList> keyValues(const Period &p, const QString &kdMAP, const QString &ntpp,
                                      const QString &kdJnsStr, const QString &tglSSP)
{
    const QDate d = dateOf(tglSSP);
    if (!d.isValid())
        return std::nullopt;
    // Five period values plus four of the SSP, matching KeyWhere. The date is bound as ISO text,
    // "05/03/2024" as "2024-03-05", the form in which TglSSP is stored and in which text order is
    // date order.
    return p.values() + QVariantList{kdMAP.trimmed(), ntpp.trimmed(), kdJnsStr.trimmed(), d.toString(Qt::ISODate)};
}

// The condition becomes part of the statement, so it must be fixed text such as KeyWhere; whatever
// the caller typed belongs in values.
int count(const QString &where, const QVariantList &values)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM DATSSP WHERE ") + where, values).toInt();
}

// What a stored SSP must hold; a refusal names the field.
void checkValues(const QString &kdMAP, const QString &ntpp, qint64 jmlByr, const QString &kdJnsStr, const QDate &tgl,
                 qint64 tableKey)
{
    // The patterns cover the whole text, so callers pass the codes already trimmed, just as
    // keyValues trims them for storing.
    static const QRegularExpression map(QStringLiteral("^\\d{4}$")), jns(QStringLiteral("^\\d{3}$")),
        ntppRe(QStringLiteral("^\\d{16}$"));
    // An SSP is stored under the old four-digit code; a six-digit one is refused here and only
    // appears in lists through REF_MAP.
    if (!map.match(kdMAP).hasMatch())
        throw LibraryError(QStringLiteral("Kode MAP SSP harus 4 digit"));
    if (!jns.match(kdJnsStr).hasMatch())
        throw LibraryError(QStringLiteral("Kode Jenis Setoran SSP harus 3 digit"));
    if (!ntppRe.match(ntpp).hasMatch())
        throw LibraryError(QStringLiteral("NTPP harus 16 digit"));
    // AddSSP and UpdSSP rely on this test: once it has passed, keyValues has a result for the same
    // date and they dereference it unchecked.
    if (!tgl.isValid())
        throw LibraryError(QStringLiteral("Tanggal SSP tidak valid"));
    if (jmlByr < 0)
        throw LibraryError(QStringLiteral("Jumlah pembayaran SSP tidak boleh negatif"));
    // With sixteen zeros as NTPP, only TableKey can tell two otherwise equal SSPs apart, so 0 is
    // refused there. With a real NTPP, 0 is accepted.
    if (tableKey < 0 || (ntpp == cSSP::NTPPNihil && tableKey == 0))
        throw LibraryError(QStringLiteral("TableKey SSP tidak valid"));
}

// The strict form of periodOf: it throws instead of returning nothing, so the result can be
// dereferenced without a test.
std::optional<Period> requirePeriod(int pasal, const QString &npwp, const QString &masaPajak)
{
    std::optional<Period> p = periodOf(pasal, npwp, masaPajak);
    if (!p)
        throw LibraryError(QStringLiteral("Masa pajak SSP %1 pasal %2 tidak valid").arg(masaPajak).arg(pasal));
    if (p->npwp.isEmpty())
        throw LibraryError(QStringLiteral("NPWP belum ditentukan"));
    return p;
}
} // namespace

Recordset cSSP::GetDaftarSSP(const QString &npwp, const QString &masaPajak, const QString &kdForm)
{
    const std::optional<Period> p = periodOf(PaymentPeriod::ofForm(kdForm).pasal, npwp, masaPajak);
    cDataGateway gw;
    // A condition that is never true gives an empty recordset that still has the usual columns, so
    // callers need no special case for a bad period.
    if (!p)
        return gw.OpenRecordset(ListSql + QStringLiteral("0 = 1"));
    return gw.OpenRecordset(ListSql + PeriodWhere + QStringLiteral(" ORDER BY s.TglSSP, s.NTPP, s.TableKey"),
                            p->values());
}

std::shared_ptr<const SSPRows> cSSP::DaftarSSP(const QString &npwp, const QString &masaPajak, const QString &kdForm)
{
    const std::optional<Period> p = periodOf(PaymentPeriod::ofForm(kdForm).pasal, npwp, masaPajak);
    if (!p)
        return std::make_shared<const SSPRows>();
    return std::make_shared<const SSPRows>(SSPList::every(p->family->pasal, p->npwp, p->month, p->year, p->revision));
}

std::shared_ptr<const SSPList> cSSP::ListSSP(const QString &npwp, const QString &masaPajak, const QString &kdForm)
{
    const std::optional<Period> p = periodOf(PaymentPeriod::ofForm(kdForm).pasal, npwp, masaPajak);
    if (!p)
        return std::make_shared<const SSPList>();
    return std::make_shared<const SSPList>(p->family->pasal, p->npwp, p->month, p->year, p->revision);
}

Recordset cSSP::GetSSP(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP,
                       const QString &ntpp, const QString &kdJnsStr, const QString &tglSSP, qint64 tableKey)
{
    cDataGateway gw;
    const std::optional<Period> p = periodOf(pasal, npwp, masaPajak);
    // keyValues runs only when there is a period; k is therefore empty if either the period or the
    // date names nothing.
    const std::optional<QVariantList> k = p ? keyValues(*p, kdMAP, ntpp, kdJnsStr, tglSSP) : std::nullopt;
    if (!k)
        return gw.OpenRecordset(ListSql + QStringLiteral("0 = 1"));
    // Puts the alias before each column, "KdMAP = ?" becoming "s.KdMAP = ?", so that the shared
    // condition refers to DATSSP inside the join of ListSql. The placeholders keep their order.
    QString where = KeyWhere;
    where.replace(QRegularExpression(QStringLiteral("\\b(\\w+) = \\?")), QStringLiteral("s.\\1 = ?"));
    return gw.OpenRecordset(ListSql + where + QStringLiteral(" AND s.TableKey = ?"), *k + QVariantList{tableKey});
}

// True also when the period or date is unreadable, since such values name no stored SSP. It is no
// promise that AddSSP will take them, as that runs its own checks.
bool cSSP::IsSSPBaru(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP,
                     const QString &ntpp, const QString &kdJnsStr, const QString &tglSSP, qint64 tableKey)
{
    const std::optional<Period> p = periodOf(pasal, npwp, masaPajak);
    const std::optional<QVariantList> k = p ? keyValues(*p, kdMAP, ntpp, kdJnsStr, tglSSP) : std::nullopt;
    return !k || count(KeyWhere + QStringLiteral(" AND TableKey = ?"), *k + QVariantList{tableKey}) == 0;
}

// Leaves TableKey out of the comparison. If an SSP is stored with key 3 and the same other values
// come with key 5, IsSSPBaru says true and this says false.
bool cSSP::IsSSPNihilBaru(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP,
                          const QString &ntpp, const QString &kdJnsStr, const QString &tglSSP)
{
    const std::optional<Period> p = periodOf(pasal, npwp, masaPajak);
    const std::optional<QVariantList> k = p ? keyValues(*p, kdMAP, ntpp, kdJnsStr, tglSSP) : std::nullopt;
    return !k || count(KeyWhere, *k) == 0;
}

qint64 cSSP::NewTableKey(int pasal, const QString &npwp, const QString &masaPajak, const QString &, const QString &,
                         const QString &)
{
    // Unique among the period's SSPs of the article, so that an SSP without
    // NTPP keeps its key whatever else of it changes.
    const std::optional<Period> p = requirePeriod(pasal, npwp, masaPajak);
    cDataGateway gw;
    // The first SSP of a period gets 1; with keys 1 and 4 stored the next is 5. Nothing is
    // reserved: until an SSP with the number is stored, a second call returns the same one.
    return gw
        .Scalar(QStringLiteral("SELECT COALESCE(MAX(TableKey), 0) + 1 FROM DATSSP WHERE ") + PeriodWhere, p->values())
        .toLongLong();
}

void cSSP::AddSSP(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP, const QString &ntpp,
                  qint64 jmlByr, const QString &kdJnsStr, const QString &tglSSP, qint64 tableKey)
{
    const std::optional<Period> p = requirePeriod(pasal, npwp, masaPajak);
    const QDate d = dateOf(tglSSP);
    // Must come before keyValues is dereferenced below, because it refuses the invalid date for
    // which keyValues returns nothing.
    checkValues(kdMAP.trimmed(), ntpp.trimmed(), jmlByr, kdJnsStr.trimmed(), d, tableKey);
    cDataGateway gw;
    // The key test, the insert and the check of the totals share one transaction; every throw
    // below leaves before commit.
    TransactionGuard tx(gw.database());
    const QVariantList key = *keyValues(*p, kdMAP, ntpp, kdJnsStr, tglSSP) + QVariantList{tableKey};
    if (count(KeyWhere + QStringLiteral(" AND TableKey = ?"), key) > 0)
        throw LibraryError(InUse);
    // The ten values of key fill the first ten columns in order, then follow the amount and the
    // family's tax code.
    gw.ExecSQL(QStringLiteral("INSERT INTO DATSSP (KODEPASAL, NPWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, KdMAP, NTPP,"
                              " KdJnsStr, TglSSP, TableKey, JmlByr, KD_JENIS_PAJAK)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               key + QVariantList{jmlByr, p->family->kdJenisPajak});
    // Runs after the insert and before the commit, so that the new row is already in the table
    // when the totals are checked and a refusal keeps it from being committed.
    PaymentTotals::requireSspFits(p->npwp, p->family->pasal, p->month, p->year, p->revision);
    tx.commit();
}

void cSSP::UpdSSP(const QString &kdMAP, const QString &ntpp, qint64 jmlByr, const QString &kdJnsStr,
                  const QString &tglSSP, qint64 tableKey, const QString &oldKdMAP, const QString &oldNtpp,
                  const QString &oldKdJnsStr, const QString &oldTglSSP, qint64 oldTableKey, const QString &npwp,
                  const QString &masaPajak, int pasal)
{
    // One period serves both the old and the new values, so an update cannot move an SSP to
    // another article, taxpayer or period.
    const std::optional<Period> p = requirePeriod(pasal, npwp, masaPajak);
    const QDate d = dateOf(tglSSP);
    checkValues(kdMAP.trimmed(), ntpp.trimmed(), jmlByr, kdJnsStr.trimmed(), d, tableKey);
    // The old values do not go through checkValues; they only have to find a row, and an
    // unreadable old date is reported as not found.
    const std::optional<QVariantList> oldKey = keyValues(*p, oldKdMAP, oldNtpp, oldKdJnsStr, oldTglSSP);
    if (!oldKey)
        throw LibraryError(NotFound);
    const QVariantList oldValues = *oldKey + QVariantList{oldTableKey};
    const QVariantList newValues = *keyValues(*p, kdMAP, ntpp, kdJnsStr, tglSSP) + QVariantList{tableKey};
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    const QString where = KeyWhere + QStringLiteral(" AND TableKey = ?");
    if (count(where, oldValues) != 1)
        throw LibraryError(NotFound);
    // When only the amount changes, both keys are equal and the count would find the SSP itself,
    // so the test is made only for a changed key.
    if (newValues != oldValues && count(where, newValues) > 0)
        throw LibraryError(InUse);
    // mid(5) drops the five period values and leaves KdMAP, NTPP, KdJnsStr, TglSSP and TableKey
    // for SET. The amount follows, then the ten old values for WHERE: sixteen in all.
    gw.ExecSQL(QStringLiteral("UPDATE DATSSP SET KdMAP = ?, NTPP = ?, KdJnsStr = ?, TglSSP = ?, TableKey = ?,"
                              " JmlByr = ? WHERE ") +
                   where,
               newValues.mid(5) + QVariantList{jmlByr} + oldValues);
    PaymentTotals::requireSspFits(p->npwp, p->family->pasal, p->month, p->year, p->revision);
    tx.commit();
}

// Uses periodOf rather than requirePeriod, so a bad article, period or date is reported as an SSP
// not found.
void cSSP::HapusSSP(int pasal, const QString &npwp, const QString &masaPajak, const QString &kdMAP, const QString &ntpp,
                    const QString &kdJnsStr, const QString &tglSSP, qint64 tableKey)
{
    const std::optional<Period> p = periodOf(pasal, npwp, masaPajak);
    const std::optional<QVariantList> k = p ? keyValues(*p, kdMAP, ntpp, kdJnsStr, tglSSP) : std::nullopt;
    if (!k)
        throw LibraryError(NotFound);
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    gw.ExecSQL(QStringLiteral("DELETE FROM DATSSP WHERE ") + KeyWhere + QStringLiteral(" AND TableKey = ?"),
               *k + QVariantList{tableKey});
    // A DELETE that matches nothing is no SQL error; the row count, read from the same gateway
    // straight afterwards, is what reveals it.
    if (gw.RowsAffected() == 0)
        throw LibraryError(NotFound);
    tx.commit();
}
