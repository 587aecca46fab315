#include "cD113208.h"

#include "Pph4Certificate.h"
#include "Pph4Lists.h"
#include "cF113311.h"

#include "library/CertificateListQuery.h"
#include "library/DataSource.h"
#include "library/LibraryError.h"
#include "library/ProfileStore.h"
#include "library/SqliteRows.h"
#include "library/TransactionGuard.h"
#include "library/cDataGateway.h"

namespace {
int number(const QString &text, const char *what)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw LibraryError(QStringLiteral("%1 %2 tidak valid").arg(QString::fromLatin1(what), text));
    return n;
}
} // namespace

void cD113208::OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = number(tahun, "Tahun pajak");
    m_pembetulan = number(pembetulan, "Pembetulan");
    std::vector<CertificateListRow> rows;
    SqliteRows q(DataSource::connection(),
                 QStringLiteral("SELECT NPWPLT, NmWPLT, ALMLT, NOBUKTI, Dtp, TRIM(IFNULL(BURSA, '')), IFNULL(B13, 0),"
                                " IFNULL(B23, 0), IFNULL(JmlB5, 0) FROM F113311 WHERE NPWP = ? AND KD_FORM = 'F113311'"
                                " AND JENIS_DOKUMEN = '04' AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"
                                " AND KD_JENIS_PAJAK = '113' AND NOBUKTI <> ?"
                                " ORDER BY NPWPLT, TRIM(IFNULL(BURSA, '')) COLLATE NOCASE, NOBUKTI"),
                 {m_npwp, m_masa, m_tahun, m_pembetulan, Pph4Certificate::Draft});
    qint64 sp = 0, bsp = 0, pph = 0;
    while (q.next()) {
        CertificateListRow r;
        r.kdForm = QStringLiteral("F113311");
        r.npwp = q.text(0);
        r.nama = q.text(1);
        r.alamat = q.text(2);
        r.noBukti = q.text(3);
        r.tanggal = CertificateListQuery::isoDay(q.text(4));
        r.bursa = q.text(5);
        r.founder = q.integer(6);
        r.nonFounder = q.integer(7);
        r.pph = q.integer(8);
        r.objek = r.founder + r.nonFounder;
        sp += r.founder;
        bsp += r.nonFounder;
        pph += r.pph;
        rows.push_back(std::move(r));
    }
    CertificateListRows::Names names;
    names.npwp = QStringLiteral("NPWPdetails");
    names.bursa = QStringLiteral("BURSA");
    names.date = QStringLiteral("TGL_POTONG");
    names.sortedBy = names.npwp;
    names.thenBy = names.bursa;
    m_a = std::make_shared<CertificateListRows>(std::move(rows), names);
    m_header.clear();
    const auto profile = ProfileStore::load();
    m_header.insert(QStringLiteral("NPWP"), m_npwp);
    m_header.insert(QStringLiteral("NmWP"), profile ? profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString() : QString());
    m_header.insert(QStringLiteral("ALM"), profile ? profile->value(QStringLiteral("ALAMAT")).toString() : QString());
    m_header.insert(QStringLiteral("MS_PAJAK"), QStringLiteral("%1").arg(m_masa, 2, 10, QLatin1Char('0')));
    m_header.insert(QStringLiteral("TH_PAJAK"), QString::number(m_tahun));
    m_header.insert(QStringLiteral("KD_PEMBETULAN_KE"), QString::number(m_pembetulan));
    m_header.insert(QStringLiteral("TotSP"), sp);
    m_header.insert(QStringLiteral("TotBSP"), bsp);
    m_header.insert(QStringLiteral("TotObl"), qint64(0));
    m_header.insert(QStringLiteral("TotPPh"), pph);
    m_open = true;
}

void cD113208::requireOpen() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Daftar perantara belum dibuka"));
}

QVariant cD113208::rsData(const QString &field) const
{
    requireOpen();
    for (auto it = m_header.constBegin(); it != m_header.constEnd(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada daftar").arg(field));
}

void cD113208::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    Pph4Lists::checkPosting(listCode, "D113208", month, year, revision, noBukti, section, 0);
}

int cD113208::Delete(const QList<QPair<QString, QString>> &numberAndBursa)
{
    requireOpen();
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    int deleted = 0;
    for (const auto &[no, bursa] : numberAndBursa) {
        cF113311 c;
        if (c.DeleteRecord(m_npwp, QStringLiteral("F113311"), QStringLiteral("04"), m_masa, m_tahun, m_pembetulan, no,
                           QStringLiteral("113"), bursa))
            ++deleted;
    }
    tx.commit();
    if (deleted > 0)
        OpenList(m_npwp, qint16(m_masa), QString::number(m_tahun), QString::number(m_pembetulan));
    return deleted;
}
