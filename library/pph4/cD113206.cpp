#include "cD113206.h"

#include "Pph4Certificate.h"
#include "Pph4Lists.h"
#include "cF113309.h"
#include "cF113310.h"
#include "cF113312.h"
#include "cF113316.h"
#include "cF113317.h"

#include "library/CertificateListQuery.h"
#include "library/LibraryError.h"
#include "library/ProfileStore.h"
#include "library/cDataGateway.h"

namespace {
using Form = CertificateListQuery::Form;

Form listed(const char *table, const char *jenis, const QString &objek, const QString &pph,
            const QString &condition = QString())
{
    Form f{QString::fromLatin1(table), QString::fromLatin1(jenis), QStringLiteral("113"), Pph4Certificate::Draft,
           objek, pph};
    f.condition = condition;
    return f;
}

QString sumOf(const QStringList &cells)
{
    QStringList parts;
    for (const QString &c : cells)
        parts << QStringLiteral("IFNULL(%1, 0)").arg(c);
    return parts.join(QStringLiteral(" + "));
}

const QString OtherParty = QStringLiteral("CAST(IFNULL(JenisBukti, 0) AS INTEGER) = 3");
const QString OwnWithholding = QStringLiteral("CAST(IFNULL(JenisBukti, 0) AS INTEGER) <> 3");

QList<Form> formsOf(bool otherParty)
{
    const QString rentObjek = QStringLiteral("IFNULL(JmlBruto, 0)"), rentPph = QStringLiteral("IFNULL(PPhDiptg, 0)");
    const QString buildObjek = sumOf({QStringLiteral("B13"), QStringLiteral("B23"), QStringLiteral("B33")});
    const QString jml = QStringLiteral("IFNULL(JmlB5, 0)");
    if (otherParty)
        return {listed("F113312", "05", rentObjek, rentPph, OtherParty),
                listed("F113316", "06", buildObjek, jml, OtherParty)};
    return {listed("F113309", "02",
                   sumOf({QStringLiteral("B13"), QStringLiteral("B23"), QStringLiteral("B33"), QStringLiteral("B43"),
                          QStringLiteral("B53"), QStringLiteral("B63")}),
                   jml),
            listed("F113310", "03",
                   sumOf({QStringLiteral("B1A3"), QStringLiteral("B1B3"), QStringLiteral("B1C3"), QStringLiteral("B23"),
                          QStringLiteral("B33"), QStringLiteral("B43"), QStringLiteral("B53"), QStringLiteral("B63")}),
                   jml),
            listed("F113312", "05", rentObjek, rentPph, OwnWithholding),
            listed("F113316", "06", buildObjek, jml, OwnWithholding),
            listed("F113317", "07", QStringLiteral("MAX(IFNULL(Jml, 0), 0)"), QStringLiteral("IFNULL(PPhFinal, 0)"))};
}

CertificateListRows::Names names()
{
    CertificateListRows::Names names;
    names.npwp = QStringLiteral("NPWPLT");
    names.nama = QStringLiteral("NmWPLT");
    names.date = QStringLiteral("TGL_POTONG");
    return names;
}
} // namespace

const QStringList &cD113206::listedForms()
{
    static const QStringList f = {QStringLiteral("F113309"), QStringLiteral("F113310"), QStringLiteral("F113312"),
                                  QStringLiteral("F113316"), QStringLiteral("F113317")};
    return f;
}

void cD113206::OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = tahun;
    m_pembetulan = pembetulan;
    // Rent and construction certificates are split between the sections by
    // who withheld: each is read once for both.
    const auto sections = CertificateListQuery::openSections({formsOf(false), formsOf(true)}, m_npwp, masa, tahun,
                                                             pembetulan, names());
    m_a = sections.at(0);
    m_b = sections.at(1);
    m_header.clear();
    const auto profile = ProfileStore::load();
    m_header.insert(QStringLiteral("NPWP"), m_npwp);
    m_header.insert(QStringLiteral("NmWP"), profile ? profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString() : QString());
    m_header.insert(QStringLiteral("ALM"), profile ? profile->value(QStringLiteral("ALAMAT")).toString() : QString());
    m_header.insert(QStringLiteral("MS_PAJAK"), QStringLiteral("%1").arg(masa, 2, 10, QLatin1Char('0')));
    m_header.insert(QStringLiteral("TH_PAJAK"), QString::number(tahun));
    m_header.insert(QStringLiteral("KD_PEMBETULAN_KE"), QString::number(pembetulan));
    m_header.insert(QStringLiteral("A6"), m_a->sumObjek());
    m_header.insert(QStringLiteral("A7"), m_a->sumPph());
    m_header.insert(QStringLiteral("B6"), m_b->sumObjek());
    m_header.insert(QStringLiteral("B7"), m_b->sumPph());
    m_open = true;
}

void cD113206::requireOpen() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Daftar bukti potong belum dibuka"));
}

QVariant cD113206::rsData(const QString &field) const
{
    requireOpen();
    for (auto it = m_header.constBegin(); it != m_header.constEnd(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada daftar").arg(field));
}

int cD113206::GetJenisBukti(const QString &npwp, const QString &noBukti, int month, const QString &kdForm, int year,
                            int revision)
{
    QString field;
    if (kdForm == QLatin1String("F113310"))
        field = QStringLiteral("OPTWP");
    else if (kdForm == QLatin1String("F113312") || kdForm == QLatin1String("F113316"))
        field = QStringLiteral("JenisBukti");
    else
        return 0;
    cDataGateway gw;
    const QVariant v = gw.Scalar(QStringLiteral("SELECT %1 FROM \"%2\" WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ?"
                                                " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"
                                                " AND KD_JENIS_PAJAK = '113'")
                                     .arg(field, kdForm), // both from the fixed lists above
                                 {npwp.trimmed(), kdForm, month, year, revision, noBukti.trimmed()});
    return v.isValid() ? v.toInt() : 0;
}

void cD113206::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    Pph4Lists::checkPosting(listCode, "D113206", month, year, revision, noBukti, section, 1);
}

int cD113206::Delete(const QStringList &noBukti)
{
    requireOpen();
    const auto make = [](const QString &kdForm) -> std::unique_ptr<CertificateRecord> {
        if (kdForm == QLatin1String("F113309"))
            return std::make_unique<cF113309>();
        if (kdForm == QLatin1String("F113310"))
            return std::make_unique<cF113310>();
        if (kdForm == QLatin1String("F113312"))
            return std::make_unique<cF113312>();
        if (kdForm == QLatin1String("F113316"))
            return std::make_unique<cF113316>();
        return std::make_unique<cF113317>();
    };
    QList<Form> all = formsOf(false);
    for (Form &f : all)
        f.condition.clear(); // a certificate of either section
    const int deleted = CertificateListQuery::remove(all, Pph4Certificate::Pasal, make, m_npwp, m_masa, m_tahun,
                                                     m_pembetulan, noBukti);
    if (deleted > 0)
        OpenList(m_npwp, qint16(m_masa), qint16(m_tahun), qint16(m_pembetulan));
    return deleted;
}
