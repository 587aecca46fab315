/*
 * Opens one withholder's tax period as a list: the period is checked, the family's readSections
 * supplies the sections, and the header is built from the profile, the period and the sections'
 * sums. Opening comes first, because deleting works on the key that the last opening kept. A
 * delete that removed something runs the opening again, so sections and header totals are replaced
 * together. The two static methods need no open list.
 */
#include "library/documents/CertificateList.h"

#include "library/core/PeriodCheck.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateTables.h"
#include "library/profile/ProfileStore.h"

CertificateList::CertificateList(int pasal, Kind kind)
    : ListRecord(kind.notOpen), m_pasal(pasal), m_kind(std::move(kind))
{
}

void CertificateList::OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    open(npwp, masa, tahun, pembetulan);
}

void CertificateList::open(const QString &npwp, int masa, int tahun, int pembetulan)
{
    // The period's documents hold what the program writes and its totals
    // what they sum to, before a row or a sum of them is shown.
    PeriodCheck::require(m_pasal, npwp, masa, tahun, pembetulan);
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = tahun;
    m_pembetulan = pembetulan;
    // readSections takes no arguments and finds the period in the four members above, so they must
    // be set before this call.
    m_sections = readSections();
    m_header = periodHeader(m_npwp, m_masa, m_tahun, m_pembetulan, m_kind.alamatField);
    addTotals(m_header);
    // Set last, so a first opening that throws on the way does not mark the list as open.
    m_open = true;
}

void CertificateList::addTotals(QHash<QString, QVariant> &header) const
{
    for (int i = 0; i < m_kind.totals.size(); ++i) {
        // Entry i of the totals belongs to section i: a family that names more totals than it
        // reads sections makes at() throw std::out_of_range.
        header.insert(m_kind.totals[i].first, m_sections.at(size_t(i))->sumObjek());
        header.insert(m_kind.totals[i].second, m_sections.at(size_t(i))->sumPph());
    }
}

std::shared_ptr<CertificateListRows> CertificateList::section(int i) const
{
    // The cast turns a negative index into a huge one, so it fails the same bound and gives null.
    return size_t(i) < m_sections.size() ? m_sections[size_t(i)] : nullptr;
}

int CertificateList::removeStored(const QList<CertificateListQuery::Form> &forms, int pasal, const QStringList &numbers)
{
    requireOpen();
    // The deletes are committed before the list is read again, so a failure while reading does not
    // bring them back.
    return reread(CertificateListQuery::remove(forms, pasal, m_npwp, m_masa, m_tahun, m_pembetulan, numbers));
}

int CertificateList::reread(int deleted)
{
    // The sections no longer hold what was deleted.
    if (deleted > 0)
        reopen();
    return deleted;
}

QHash<QString, QVariant> CertificateList::periodHeader(const QString &npwp, int masa, int tahun, int pembetulan,
                                                       const QString &alamatField)
{
    QHash<QString, QVariant> h;
    const auto profile = ProfileStore::load();
    h.insert(QStringLiteral("NPWP"), npwp);
    // Without a profile the name and the address are still in the header, as empty strings.
    h.insert(QStringLiteral("NmWP"),
             profile ? profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString() : QString());
    h.insert(alamatField, profile ? profile->value(QStringLiteral("ALAMAT")).toString() : QString());
    // Padded to two digits with zeros: 3 becomes "03", 12 stays "12".
    h.insert(QStringLiteral("MS_PAJAK"), QStringLiteral("%1").arg(masa, 2, 10, QLatin1Char('0')));
    h.insert(QStringLiteral("TH_PAJAK"), QString::number(tahun));
    h.insert(QStringLiteral("KD_PEMBETULAN_KE"), QString::number(pembetulan));
    return h;
}

int CertificateList::storedKind(int pasal, const QString &npwp, const QString &noBukti, int month,
                                const QString &kdForm, int year, int revision)
{
    const CertificateForm *f = CertificateTables::form(kdForm);
    if (!f || f->pasal != pasal || f->kindField.isEmpty())
        return 0;
    cDataGateway gw;
    // The table and the field are the form's own, never the caller's.
    const QVariant v =
        gw.Scalar(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ?"
                                 " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"
                                 " AND KD_JENIS_PAJAK = ?")
                      .arg(f->kindField, f->table),
                  {npwp.trimmed(), f->kdForm, month, year, revision, noBukti.trimmed(), f->kdJenisPajak});
    // A stored value that is no number also comes out as 0, so a caller cannot tell it from a
    // missing certificate.
    return v.isValid() ? v.toInt() : 0;
}
