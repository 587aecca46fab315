/*
 * Keeps the count and amount of the SSP and PBK payment forms for a taxpayer's article, period and
 * revision, and guards the fifteen-digit limit on that amount. The descriptions ssp() and pbk()
 * drive it: migrate() installs their totals tables and triggers, the triggers follow the payments
 * as they are written, and stored() fetches the one row asked for. migrate() has to have run
 * before a total can be read.
 */
#include "library/documents/PaymentTotals.h"

#include "library/core/AmountText.h"
#include "library/core/DataSource.h"
#include "library/core/LibraryError.h"
#include "library/core/Schema.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"

#include <limits>

const PeriodTotals &PaymentTotals::ssp()
{
    // The period columns stand in the order in which stored() binds its values: taxpayer, article,
    // month, year, revision. Swapping two here would compare a month with a year without any
    // error. The empty last member means that no row is left out.
    static const PeriodTotals t{QStringLiteral("DATSSP"),
                                {},
                                {{QStringLiteral("JmlByr"), QStringLiteral("JmlByr")}},
                                {QStringLiteral("NPWP"), QStringLiteral("KODEPASAL"), QStringLiteral("MS_PAJAK"),
                                 QStringLiteral("TH_PAJAK"), QStringLiteral("KD_PEMBETULAN_KE")},
                                QString()};
    return t;
}

const PeriodTotals &PaymentTotals::pbk()
{
    // Same order as in ssp(), under this table's own column names. Rows whose NoBuktiPBK is '-'
    // stay out of both N and the sum.
    static const PeriodTotals t{QStringLiteral("DATPBK"),
                                {},
                                {{QStringLiteral("JumlahPBK"), QStringLiteral("JumlahPBK")}},
                                {QStringLiteral("NPWP_WP"), QStringLiteral("KODEPASAL"), QStringLiteral("MsPjkPBK"),
                                 QStringLiteral("ThPjkPBK"), QStringLiteral("KD_PEMBETULAN_KE")},
                                QStringLiteral("NoBuktiPBK = '-'")};
    return t;
}

namespace {
constexpr qint64 MaxAmount = 999999999999999LL;

// The row of the period as stored: its count and its sum, an integer each
// (anything else is damage); the sum may pass fifteen digits.
PaymentTotals::Sum stored(const PeriodTotals &t, const QString &npwp, int pasal, int month, int year, int revision)
{
    QStringList where;
    for (const QString &c : t.periodColumns)
        where << c + QStringLiteral(" = ?");
    // The placeholders are filled by position. The period columns are the whole primary key of the
    // totals table, as neither description groups any further, so at most one row comes back.
    SqliteRows q(DataSource::connection(),
                 QStringLiteral("SELECT N, %1 FROM %2 WHERE %3")
                     .arg(t.sums.front().first, t.table(), where.join(QStringLiteral(" AND "))),
                 {npwp.trimmed(), pasal, month, year, revision});
    // The triggers delete a row once its count falls to zero, so a missing row means no counted
    // payments and gives {0, 0}.
    if (!q.next())
        return {};
    const qint64 n = q.integer(0);
    if (n < 0 || n > std::numeric_limits<int>::max())
        throw StoredValue::Damaged(t.table(), QStringLiteral("N"), -1, StoredValue::Fault::BelowRange);
    return {int(n), q.integer(1)};
}

// Within the transaction that stored the payments: the period's sum past
// fifteen digits refuses them.
void requireFits(const PeriodTotals &t, const char *kind, const QString &npwp, int pasal, int masa, int tahun,
                 int revision)
{
    // The triggers have already added the new payments when this runs, so the sum read is the one
    // the save would leave behind.
    const qint64 sum = stored(t, npwp, pasal, masa, tahun, revision).amount;
    if (sum > MaxAmount)
        throw LibraryError(QStringLiteral("Jumlah %1 masa pajak %2/%3 (%4) melebihi 15 digit dan tidak dapat disimpan;"
                                          " kurangi jumlah pembayarannya")
                               .arg(QLatin1String(kind))
                               .arg(masa, 2, 10, QLatin1Char('0'))
                               .arg(tahun)
                               .arg(amountText(sum)));
}
} // namespace

// A sum past the limit is treated here as damage to the file, whereas requireFits() treats the
// same sum as an entry to refuse.
PaymentTotals::Sum PaymentTotals::read(const PeriodTotals &t, const QString &npwp, int pasal, int month, int year,
                                       int revision)
{
    const Sum s = stored(t, npwp, pasal, month, year, revision);
    if (!StoredValue::fits(s.amount))
        throw StoredValue::Damaged(t.table(), t.sums.front().first, -1, StoredValue::Fault::TooLarge);
    return s;
}

void PaymentTotals::requireSspFits(const QString &npwp, int pasal, int masa, int tahun, int revision)
{
    requireFits(ssp(), "SSP", npwp, pasal, masa, tahun, revision);
}

void PaymentTotals::requirePbkFits(const QString &npwp, int pasal, int masa, int tahun, int revision)
{
    requireFits(pbk(), "PBK", npwp, pasal, masa, tahun, revision);
}

void SchemaPayments::migrate(QSqlDatabase db)
{
    // One pair of account code and deposit type may serve several families
    // (0117/100: Pasal 26 under the Pasal 21/26 and the Pasal 23/26 return).
    Schema::exec(db, QStringLiteral("CREATE TABLE REF_SSP_KEYED (KD_MAP TEXT NOT NULL, KD_JNS_SETOR TEXT NOT NULL,"
                                    " KD_JENIS_PAJAK TEXT NOT NULL, URAIAN TEXT,"
                                    " PRIMARY KEY (KD_JENIS_PAJAK, KD_MAP, KD_JNS_SETOR))"));
    // A Null family would break the NOT NULL key, so it is copied as ''. A row repeating a family,
    // code and type already copied is skipped instead of failing the step.
    Schema::exec(db, QStringLiteral("INSERT OR IGNORE INTO REF_SSP_KEYED (KD_MAP, KD_JNS_SETOR, KD_JENIS_PAJAK, URAIAN)"
                                    " SELECT KD_MAP, KD_JNS_SETOR, COALESCE(KD_JENIS_PAJAK, ''), URAIAN FROM REF_SSP"));
    // Only after the copy, and before the rename, which needs the name REF_SSP free.
    Schema::exec(db, QStringLiteral("DROP TABLE REF_SSP"));
    Schema::exec(db, QStringLiteral("ALTER TABLE REF_SSP_KEYED RENAME TO REF_SSP"));

    // The four-digit account code and the six-digit one that took its place.
    Schema::exec(db, QStringLiteral("CREATE TABLE REF_MAP (KD_MAP_LAMA TEXT NOT NULL PRIMARY KEY,"
                                    " KD_MAP_BARU TEXT NOT NULL UNIQUE, NM_MAP TEXT)"));

    Schema::exec(db, QStringLiteral("CREATE INDEX IX_DATSSP_REKAP ON DATSSP (NPWP, KODEPASAL, TglSSP)"));

    PaymentTotals::ssp().install(db);
    PaymentTotals::pbk().install(db);
}
