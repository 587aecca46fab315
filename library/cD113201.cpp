/*
 * Keeps a two-section list of certificates for one NPWP, period and correction number, with its
 * header values and totals, and deletes chosen certificates from it. OpenList() has to run first:
 * it opens section A from F113301 and section B from F113302 and F113308_A, then fills the header
 * that rsData() reads. Delete() works with the keys OpenList() kept.
 */
#include "cD113201.h"

#include "CertificateListQuery.h"
#include "LibraryError.h"
#include "ProfileStore.h"
#include "TransactionGuard.h"
#include "cDataGateway.h"
#include "cF113301.h"
#include "cF113302.h"
#include "cF113308_A.h"


namespace {
// Has to stay above F1, F2 and F8: constants in one file are initialised in order of appearance,
// and listed() reads this one.
const QString Draft = QStringLiteral("TempleteKodeNoBukti");

CertificateListQuery::Form listed(const char *table, const char *jenis, const char *objek, const char *pph)
{
    return {QString::fromLatin1(table), QString::fromLatin1(jenis), QStringLiteral("111"), Draft,
            QString::fromLatin1(objek), QString::fromLatin1(pph)};
}

const CertificateListQuery::Form F1 = listed("F113301", "02", "B13 + B33 + B43 + B53 + B63 + B73 + B83 + B93", "JmlB6");
const CertificateListQuery::Form F2 = listed("F113302", "03", "B13 + B23", "JmlB5");
const CertificateListQuery::Form F8 = listed("F113308_A", "04", "A52 + A62 + A72", "JmlA5");

std::shared_ptr<CertificateListRows> open(const QList<CertificateListQuery::Form> &forms, const QString &npwp, int m,
                                          int y, int r, const char *dateField)
{
    CertificateListRows::Names names;
    names.date = QString::fromLatin1(dateField);
    return CertificateListQuery::open(forms, npwp, m, y, r, names);
}
} // namespace

void cD113201::OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = tahun;
    m_pembetulan = pembetulan;
    m_a = open({F1}, m_npwp, masa, tahun, pembetulan, "DtA5details");
    m_b = open({F2, F8}, m_npwp, masa, tahun, pembetulan, "DtB5details");
    m_header.clear();
    const auto profile = ProfileStore::load();
    m_header.insert(QStringLiteral("NPWP"), m_npwp);
    m_header.insert(QStringLiteral("NmWP"), profile ? profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString() : QString());
    m_header.insert(QStringLiteral("ALMWP"), profile ? profile->value(QStringLiteral("ALAMAT")).toString() : QString());
    // Padded to two digits: 3 becomes "03", 12 stays "12".
    m_header.insert(QStringLiteral("MS_PAJAK"), QStringLiteral("%1").arg(masa, 2, 10, QLatin1Char('0')));
    m_header.insert(QStringLiteral("TH_PAJAK"), QString::number(tahun));
    m_header.insert(QStringLiteral("KD_PEMBETULAN_KE"), QString::number(pembetulan));
    // Taken once while opening and stored as integers, so the AB totals are exact sums of the two
    // sections.
    const qint64 a6 = m_a->sumObjek(), a7 = m_a->sumPph(), b6 = m_b->sumObjek(), b7 = m_b->sumPph();
    m_header.insert(QStringLiteral("TotA6"), a6);
    m_header.insert(QStringLiteral("TotA7"), a7);
    m_header.insert(QStringLiteral("TotB6"), b6);
    m_header.insert(QStringLiteral("TotB7"), b7);
    m_header.insert(QStringLiteral("TotAB6"), a6 + b6);
    m_header.insert(QStringLiteral("TotAB7"), a7 + b7);
    m_open = true;
}

void cD113201::requireOpen() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Daftar bukti potong belum dibuka"));
}

// Finds a header value whatever the case of the name, so "npwp" matches "NPWP". An unknown name
// throws instead of giving an empty value that could pass for missing data.
QVariant cD113201::rsData(const QString &field) const
{
    requireOpen();
    for (auto it = m_header.constBegin(); it != m_header.constEnd(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada daftar").arg(field));
}

int cD113201::Delete(const QStringList &noBukti)
{
    requireOpen();
    const auto make = [](const QString &kdForm) -> std::unique_ptr<CertificateRecord> {
        if (kdForm == F1.table)
            return std::make_unique<cF113301>();
        if (kdForm == F2.table)
            return std::make_unique<cF113302>();
        // No test is needed for the third form, as only F1, F2 and F8 are handed to remove(). A
        // form added to that list needs its own branch above.
        return std::make_unique<cF113308_A>();
    };
    // The selection is limited to the keys of the open list, and the count of deleted certificates
    // is returned. With a count of 0 the list is left as it was opened.
    const int deleted = CertificateListQuery::remove({F1, F2, F8}, 21, make, m_npwp, m_masa, m_tahun, m_pembetulan, noBukti);
    // The sections no longer hold what was deleted: read them again.
    if (deleted > 0)
        OpenList(m_npwp, qint16(m_masa), qint16(m_tahun), qint16(m_pembetulan));
    return deleted;
}
