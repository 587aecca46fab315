#include "cD113204.h"

#include "Pph22Certificate.h"
#include "cF113303.h"
#include "cF113304.h"
#include "cF113305.h"

#include "library/CertificateListQuery.h"
#include "library/LibraryError.h"
#include "library/ListPosting.h"
#include "library/ProfileStore.h"

namespace {
CertificateListQuery::Form listed(const char *table, const char *jenis, const char *objek, const char *pph)
{
    return {QString::fromLatin1(table), QString::fromLatin1(jenis), Pph22Certificate::KdJenisPajak,
            Pph22Certificate::Draft, QString::fromLatin1(objek), QString::fromLatin1(pph)};
}

const QList<CertificateListQuery::Form> &forms()
{
    static const QList<CertificateListQuery::Form> f = {
        listed("F113303", "02", "B3a3 + B3b3", "B3a5 + B3b5"),
        listed("F113304", "03", "B13 + B23 + B33 + B43 + B53 + B63 + B73", "JmlB5"),
        listed("F113305", "04", "B1", "B3"),
    };
    return f;
}

int number(const QString &text, const char *what)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw LibraryError(QStringLiteral("%1 %2 tidak valid").arg(QString::fromLatin1(what), text));
    return n;
}
} // namespace

void cD113204::OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = number(tahun, "Tahun pajak");
    m_pembetulan = number(pembetulan, "Pembetulan");
    CertificateListRows::Names names;
    names.npwp = QStringLiteral("NPWPLT");
    names.date = QStringLiteral("DtColl5");
    m_a = CertificateListQuery::open(forms(), m_npwp, m_masa, m_tahun, m_pembetulan, names);
    m_header.clear();
    const auto profile = ProfileStore::load();
    m_header.insert(QStringLiteral("NPWP"), m_npwp);
    m_header.insert(QStringLiteral("NmWP"), profile ? profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString() : QString());
    m_header.insert(QStringLiteral("ALM"), profile ? profile->value(QStringLiteral("ALAMAT")).toString() : QString());
    m_header.insert(QStringLiteral("MS_PAJAK"), QStringLiteral("%1").arg(m_masa, 2, 10, QLatin1Char('0')));
    m_header.insert(QStringLiteral("TH_PAJAK"), QString::number(m_tahun));
    m_header.insert(QStringLiteral("KD_PEMBETULAN_KE"), QString::number(m_pembetulan));
    m_header.insert(QStringLiteral("TotObjPPh22"), m_a->sumObjek());
    m_header.insert(QStringLiteral("TotPPh22"), m_a->sumPph());
    m_open = true;
}

void cD113204::requireOpen() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Daftar bukti pungut belum dibuka"));
}

QVariant cD113204::rsData(const QString &field) const
{
    requireOpen();
    for (auto it = m_header.constBegin(); it != m_header.constEnd(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada daftar").arg(field));
}

void cD113204::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    ListPosting::check(listCode, "D113204", Pph22Certificate::Pasal, month, year, revision, noBukti, section, 0);
}

int cD113204::Delete(const QStringList &noBukti)
{
    requireOpen();
    const auto make = [](const QString &kdForm) -> std::unique_ptr<CertificateRecord> {
        if (kdForm == QLatin1String("F113303"))
            return std::make_unique<cF113303>();
        if (kdForm == QLatin1String("F113304"))
            return std::make_unique<cF113304>();
        return std::make_unique<cF113305>();
    };
    const int deleted = CertificateListQuery::remove(forms(), Pph22Certificate::Pasal, make, m_npwp, m_masa, m_tahun,
                                                     m_pembetulan, noBukti);
    if (deleted > 0)
        OpenList(m_npwp, qint16(m_masa), QString::number(m_tahun), QString::number(m_pembetulan));
    return deleted;
}
