#pragma once
#include "cPartnerInfo.h"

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

private:
    QSet<QString> m_real;
    QSet<QString> m_nil;
};

struct StoreResult
{
    int stored = 0;       // rows added
    int skipped = 0;      // duplicates left out on the user's word
    bool stopped = false; // the user ended the import at a duplicate
};

// Adds the rows in one transaction. A row the table refuses as a repeated
// identity goes to askContinue: true leaves it out and goes on, false ends the
// import keeping the rows stored before it. Any other failure stores nothing
// and throws.
StoreResult store(cPartnerInfo &table, const std::vector<Partner> &rows,
                  const std::function<bool(const Partner &)> &askContinue,
                  const std::function<void(int)> &progress = {});
} // namespace PartnerImport
