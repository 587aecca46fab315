#pragma once
#include "library/counterparties/cPartnerInfo.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Checking and storing the records of a counterparty file.
namespace PartnerImport {
using CheckDigit = std::function<bool(const QString &npwp)>;

// The line rules: every field is tested, the message of each failing rule is
// appended to reasons (each ending in "; "); an empty invoice code becomes "-".
// True when no rule failed. fields holds the eight trimmed fields.
bool checkLine(QStringList &fields, QString &reasons, const CheckDigit &cekNpwp);
Partner toPartner(const QStringList &fields);

// The register's identities at one moment, for the "already registered" test of
// every record of a file without a query per record.
class Registered
{
public:
    explicit Registered(cPartnerInfo &table);
    bool contains(const QString &npwp, const QString &nama, const QString &alamat) const;
    // Adds an identity; false when it was there already.
    bool add(const QString &npwp, const QString &nama, const QString &alamat);

private:
    QSet<QString> m_real;
    QSet<QString> m_nil;
};

// The rows that repeat an identity: one the register holds, or one an earlier
// row of the list holds; their places in rows, in order.
std::vector<size_t> duplicates(Registered known, const std::vector<Partner> &rows);

// The answers to the duplicate question: Ya, Tidak, Ya Untuk Semua, Tidak Untuk Semua.
enum class Answer {
    Skip,    // leave this row out and go on
    Stop,    // end the import here: only the rows before this one are stored
    SkipAll, // leave this row and every later duplicate out, asking no more
    StopAll, // store nothing
};

// What is stored: every row before `end` that is not left out.
struct Plan
{
    std::vector<bool> leaveOut;
    size_t end = 0;
    bool stopped = false; // the user ended the import at a duplicate
};

// Asks about the duplicates one by one (k of n, from 1) until an answer covers
// the rest. Nothing is stored and nothing is locked while a question waits.
Plan plan(const std::vector<Partner> &rows, const std::vector<size_t> &duplicates,
          const std::function<Answer(const Partner &, int k, int n)> &ask);

struct StoreResult
{
    int stored = 0;       // rows added
    int skipped = 0;      // duplicates left out
    bool stopped = false; // the user ended the import at a duplicate
};

// Adds the rows the plan keeps in one transaction. A row the table refuses as
// a repeated identity (registered since the plan was made) is left out and
// counted as skipped. Any other failure stores nothing and throws.
StoreResult store(cPartnerInfo &table, const std::vector<Partner> &rows, const Plan &plan,
                  const std::function<void(int)> &progress = {});
} // namespace PartnerImport
