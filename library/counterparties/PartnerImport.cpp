/*
 * Takes the records of a counterparty file from text fields to rows of the register. checkLine
 * tests and completes the fields, toPartner turns them into a Partner, duplicates finds the rows
 * whose identity is taken, plan turns the answers into rows to leave out and a place to end, and
 * store writes the others in one transaction. The last three speak of rows by their place, so the
 * same vector, in the same order, must go through them.
 */
#include "library/counterparties/PartnerImport.h"

#include "library/core/Digits.h"
#include "library/core/DuplicateRowError.h"
#include "library/core/TransactionGuard.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// A number as a person writes one: a sign, digits, a decimal part.
bool isNumber(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d+([.,]\\d+)?$"));
    return re.match(s).hasMatch();
}

// A phone number as the quick add takes it: digits and hyphens.
bool isPhone(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[0-9-]*[0-9][0-9-]*$"));
    return re.match(s).hasMatch();
}

// The separator keeps the parts distinct: without it the name "AB" with address "C" and the name
// "A" with address "BC" would give the same key.
QString nilKey(const QString &npwp, const QString &nama, const QString &alamat)
{
    return npwp + QChar(0x1F) + nama + QChar(0x1F) + alamat;
}
} // namespace

bool PartnerImport::checkLine(QStringList &f, QString &reasons, const CheckDigit &cekNpwp)
{
    // Padding comes before the reference to field 0 is taken, since appending can move the list's
    // elements.
    while (f.size() < 8)
        f << QString();
    // reasons may already hold text from the caller; only what is added from here on decides the
    // result.
    const int before = int(reasons.size());
    auto add = [&](const char *message) { reasons += QString::fromLatin1(message); };

    const QString &npwp = f.at(0);
    // A nil NPWP skips the office code and check digit tests. "000000000000123" is not nil (office
    // code "000", yet not all zeros), so it goes down the chain and fails at the office code.
    if (!cPartnerInfo::isNilNpwp(npwp)) {
        if (npwp.isEmpty())
            add("NPWP Harus Diisi; ");
        else if (!Digits::only(npwp))
            add("NPWP Harus Berupa Digit Angka; ");
        else if (npwp.size() != 15)
            add("Panjang NPWP Harus 15 Digit; ");
        else if (npwp.mid(9, 3) == QLatin1String("000"))
            add("Kode KPP Tidak Valid; ");
        else if (!cekNpwp(npwp))
            add("NPWP Tidak Valid; ");
    }
    if (f.at(1).isEmpty())
        add("Nama WP Harus Diisi; ");
    else if (f.at(1).size() > 50)
        add("Panjang Karakter Nama WP Maksimal 50 Digit; ");
    if (f.at(4).isEmpty())
        add("Alamat WP Harus Diisi; ");
    else if (f.at(4).size() > 255)
        add("Panjang Karakter Alamat WP Maksimal 255 Digit; ");
    if (f.at(2).isEmpty())
        f[2] = QStringLiteral("-");
    else if (f.at(2).size() > 9)
        add("Panjang Kode Faktur Maksimal 9 Digit; ");
    // The value is compared as text: "1.0" and "+1" are numbers but are still refused, so a line
    // that passes gives toPartner exactly 1 or 2.
    if (f.at(3).isEmpty())
        add("Jenis Wajib Pajak Harus Diisi; ");
    else if (!isNumber(f.at(3)))
        add("Jenis Wajib Pajak Harus Digit Angka; ");
    else if (f.at(3) != QLatin1String("1") && f.at(3) != QLatin1String("2"))
        add("Jenis Wajib Pajak Harus Digit Angka (1 atau 2); ");
    if (!f.at(6).isEmpty()) {
        if (!isPhone(f.at(6)))
            add("No Telepon Tidak Valid; ");
        else if (f.at(6).size() > 30)
            add("Panjang No Telepon Maksimal 30 Digit; ");
    }
    if (!f.at(5).isEmpty()) {
        if (!Digits::only(f.at(5)))
            add("Kode Pos tidak valid; ");
        else if (f.at(5).size() > 5)
            add("Panjang Kode Pos Maksimal 5 Digit; ");
    }
    if (f.at(7).size() > 30)
        add("Panjang Merek Usaha Maksimal 30 Digit; ");
    return reasons.size() == before;
}

Partner PartnerImport::toPartner(const QStringList &f)
{
    return {.npwp = f.value(0),
            .nama = f.value(1),
            .kodeFaktur = f.value(2),
            .jenis = f.value(3).toInt(),
            .alamat = f.value(4),
            .kodePos = f.value(5),
            .telepon = f.value(6),
            .merek = f.value(7)};
}

PartnerImport::Registered::Registered(cPartnerInfo &table)
{
    for (const Partner &p : table.pickerList()) {
        if (cPartnerInfo::isNilNpwp(p.npwp))
            m_nil.insert(nilKey(p.npwp, p.nama, p.alamat));
        else
            m_real.insert(p.npwp);
    }
}

bool PartnerImport::Registered::contains(const QString &npwp, const QString &nama, const QString &alamat) const
{
    return cPartnerInfo::isNilNpwp(npwp) ? m_nil.contains(nilKey(npwp, nama, alamat)) : m_real.contains(npwp);
}

// The set's growth gives the answer: inserting a key it already holds leaves the size unchanged.
bool PartnerImport::Registered::add(const QString &npwp, const QString &nama, const QString &alamat)
{
    QSet<QString> &set = cPartnerInfo::isNilNpwp(npwp) ? m_nil : m_real;
    const QString key = cPartnerInfo::isNilNpwp(npwp) ? nilKey(npwp, nama, alamat) : npwp;
    const qsizetype before = set.size();
    set.insert(key);
    return set.size() != before;
}

// known is a copy, so the identities added here do not reach the caller's set. With X
// unregistered, rows X, Y, X give {2}; with X registered, {0, 2}.
std::vector<size_t> PartnerImport::duplicates(Registered known, const std::vector<Partner> &rows)
{
    std::vector<size_t> out;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!known.add(rows[i].npwp, rows[i].nama, rows[i].alamat))
            out.push_back(i);
    return out;
}

PartnerImport::Plan PartnerImport::plan(const std::vector<Partner> &rows, const std::vector<size_t> &duplicates,
                                        const std::function<Answer(const Partner &, int, int)> &ask)
{
    Plan p;
    p.leaveOut.assign(rows.size(), false);
    p.end = rows.size();
    const int n = int(duplicates.size());
    bool skipRest = false;
    for (int k = 0; k < n; ++k) {
        const size_t at = duplicates[size_t(k)];
        const Answer a = skipRest ? Answer::Skip : ask(rows[at], k + 1, n);
        if (a == Answer::Stop || a == Answer::StopAll) {
            // With duplicates {2, 5} in ten rows, Skip then Stop leaves out row 2 and ends at 5:
            // rows 0, 1, 3 and 4 are stored. StopAll sets the end to 0, which also drops the rows
            // before the first duplicate.
            p.end = a == Answer::Stop ? at : 0;
            p.stopped = true;
            break;
        }
        p.leaveOut[at] = true;
        skipRest = skipRest || a == Answer::SkipAll;
    }
    return p;
}

PartnerImport::StoreResult PartnerImport::store(cPartnerInfo &table, const std::vector<Partner> &rows, const Plan &plan,
                                                const std::function<void(int)> &progress)
{
    StoreResult r;
    r.stopped = plan.stopped;
    const size_t end = std::min(plan.end, rows.size());
    TransactionGuard tx(table.database());
    for (size_t i = 0; i < end; ++i) {
        if (i < plan.leaveOut.size() && plan.leaveOut[i]) {
            ++r.skipped;
        } else {
            try {
                // The refusal is caught per row, so the transaction goes on; any other exception
                // leaves before the commit and the guard undoes the rows already added.
                table.insert(rows[i]);
                ++r.stored;
            } catch (const DuplicateRowError &) {
                ++r.skipped;
            }
        }
        if (progress)
            progress(int(i + 1));
    }
    tx.commit();
    return r;
}
