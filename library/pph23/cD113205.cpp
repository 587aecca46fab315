#include "cD113205.h"

#include "cF113306.h"
#include "cF113307.h"
#include "cF113308.h"

#include "library/CertificateListQuery.h"
#include "library/LibraryError.h"
#include "library/ProfileStore.h"

namespace {
CertificateListQuery::Form listed(const char *table, const char *jenis, const char *objek, const char *pph)
{
    CertificateListQuery::Form f{QString::fromLatin1(table), QString::fromLatin1(jenis), QStringLiteral("114"),
                                 QStringLiteral("-"), QString::fromLatin1(objek), QString::fromLatin1(pph)};
    f.remark = QStringLiteral("INVOICE");
    return f;
}

const QList<CertificateListQuery::Form> &sectionA()
{
    static const QList<CertificateListQuery::Form> f = {
        listed("F113306", "03", "A13 + A23 + A33 + A43 + A53 + A63 + A73 + A8a3 + A8b3 + A8c3", "JMLA6"),
        listed("F113307", "04", "JMLPHSL", "PPHDIPTG"),
    };
    return f;
}

const QList<CertificateListQuery::Form> &sectionB()
{
    static const QList<CertificateListQuery::Form> f = {
        listed("F113308", "05", "A12 + A22 + A32 + A42 + A52 + A62 + A72 + A82 + A92 + A102", "JMLA5"),
    };
    return f;
}

CertificateListRows::Names names()
{
    CertificateListRows::Names n;
    n.npwp = QStringLiteral("NPWPLT");
    n.alamat = QStringLiteral("ALMLT");
    n.nama = QStringLiteral("NMWPLT");
    n.noBukti = QStringLiteral("NOBUKTI");
    n.date = QStringLiteral("TGL_POTONG");
    n.remark = QStringLiteral("INVOICE");
    return n;
}
} // namespace

void cD113205::OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = tahun;
    m_pembetulan = pembetulan;
    m_a = CertificateListQuery::open(sectionA(), m_npwp, masa, tahun, pembetulan, names());
    m_b = CertificateListQuery::open(sectionB(), m_npwp, masa, tahun, pembetulan, names());
    m_header.clear();
    const auto profile = ProfileStore::load();
    m_header.insert(QStringLiteral("NPWP"), m_npwp);
    m_header.insert(QStringLiteral("NmWP"), profile ? profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString() : QString());
    m_header.insert(QStringLiteral("ALM"), profile ? profile->value(QStringLiteral("ALAMAT")).toString() : QString());
    m_header.insert(QStringLiteral("MS_PAJAK"), QStringLiteral("%1").arg(masa, 2, 10, QLatin1Char('0')));
    m_header.insert(QStringLiteral("TH_PAJAK"), QString::number(tahun));
    m_header.insert(QStringLiteral("KD_PEMBETULAN_KE"), QString::number(pembetulan));
    m_header.insert(QStringLiteral("TotA6"), m_a->sumObjek());
    m_header.insert(QStringLiteral("TotA7"), m_a->sumPph());
    m_header.insert(QStringLiteral("TotB6"), m_b->sumObjek());
    m_header.insert(QStringLiteral("TotB7"), m_b->sumPph());
    m_open = true;
}

void cD113205::requireOpen() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Daftar bukti potong belum dibuka"));
}

QVariant cD113205::rsData(const QString &field) const
{
    requireOpen();
    for (auto it = m_header.constBegin(); it != m_header.constEnd(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada daftar").arg(field));
}

void cD113205::UpdList(const QString &kdForm, int, int, int, const QString &, int section)
{
    if (kdForm.trimmed() != QLatin1String("D113205"))
        throw LibraryError(QStringLiteral("Daftar %1 tidak dikenal").arg(kdForm));
    if (section != 0 && section != 1)
        throw LibraryError(QStringLiteral("Bagian daftar %1 tidak dikenal").arg(section));
}

int cD113205::Delete(const QStringList &noBukti)
{
    requireOpen();
    // Each record class takes its attachment rows with it (F113306, F113308).
    const auto make = [](const QString &kdForm) -> std::unique_ptr<CertificateRecord> {
        if (kdForm == QLatin1String("F113306"))
            return std::make_unique<cF113306>();
        if (kdForm == QLatin1String("F113307"))
            return std::make_unique<cF113307>();
        return std::make_unique<cF113308>();
    };
    const int deleted = CertificateListQuery::remove(sectionA() + sectionB(), 23, make, m_npwp, m_masa, m_tahun,
                                                     m_pembetulan, noBukti);
    if (deleted > 0)
        OpenList(m_npwp, qint16(m_masa), qint16(m_tahun), qint16(m_pembetulan));
    return deleted;
}
