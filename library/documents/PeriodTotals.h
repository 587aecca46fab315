#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>
#include <utility>
#include <vector>

// Running totals of a document table per period, revision and grouping
// columns, kept by triggers on the table itself, so that a return of a period
// with tens of thousands of documents reads a handful of rows instead of
// summing them all. Drafts are left out. Every write reaches the totals: typed,
// imported, copied into a revision, deleted with its return.
struct PeriodTotals
{
    QString source;      // the document table
    QStringList groupBy; // grouping columns beyond the period key
    // (total column, expression over the document's columns)
    std::vector<std::pair<QString, QString>> sums;
    // The columns that name a period and revision in the source table; by
    // default the document key's (periodKey()).
    QStringList periodColumns = periodKey();
    // A condition over the source's columns that holds for rows never counted
    // (a certificate's draft by default); empty: every row counts.
    QString notCounted = QStringLiteral("NOBUKTI = 'TempleteKodeNoBukti'");

    QString table() const { return source + QStringLiteral("_TOTAL"); }

    // The check every totals table carries: no total passes eighteen digits,
    // so that adding one document (a few amounts of fifteen digits) to a
    // total can never overflow the engine's integers. A write it refuses
    // fails with EngineFailure's words for a sum past fifteen digits.
    static constexpr const char *GuardName = "TOTAL_DALAM_BATAS";
    static constexpr qint64 GuardLimit = 999'999'999'999'999'999LL;
    // The period key in the order of the key's index: NPWP, KD_FORM,
    // JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, KD_JENIS_PAJAK.
    static QStringList periodKey();

    // Creates the table and its triggers and fills it from the stored rows.
    void install(QSqlDatabase db) const;
    // These totals without the named sums: as an upkeep step made them before
    // a later one added those sums.
    PeriodTotals without(std::initializer_list<const char *> names) const;

    // The documents counted under one period and revision of the default key.
    int count(const QString &npwp, const QString &jenisDokumen, int masa, int tahun, int pembetulan,
              const QString &kdJenisPajak) const;

    // Total columns that sum the document column of the same name.
    static std::vector<std::pair<QString, QString>> same(std::initializer_list<const char *> columns);
    // The drafts of forms whose draft document number is "-".
    static QString dashDraft() { return QStringLiteral("NOBUKTI = '-'"); }
};
