#include "cD113201.h"

#include "DataSource.h"
#include "LibraryError.h"
#include "ProfileStore.h"
#include "SqliteRows.h"
#include "TransactionGuard.h"
#include "cDataGateway.h"
#include "cF113301.h"
#include "cF113302.h"
#include "cF113308_A.h"


namespace {
const QString Draft = QStringLiteral("TempleteKodeNoBukti");

struct ListedForm
{
    const char *table;
    const char *jenis;
    const char *objek; // gross subject to the tax
    const char *pph;   // total tax
};

const ListedForm F1 = {"F113301", "02", "B13 + B33 + B43 + B53 + B63 + B73 + B83 + B93", "JmlB6"};
const ListedForm F2 = {"F113302", "03", "B13 + B23", "JmlB5"};
const ListedForm F8 = {"F113308_A", "04", "A52 + A62 + A72", "JmlA5"};

QString select(const ListedForm &f)
{
    return QStringLiteral("SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, %1, %2 FROM %3 WHERE NPWP = ?"
                          " AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                          " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '111' AND NOBUKTI <> ?")
        .arg(QString::fromLatin1(f.objek), QString::fromLatin1(f.pph), QString::fromLatin1(f.table));
}

// "yyyy-MM-dd…" without the general date parser: it runs once per row.
QDate isoDay(const QString &t)
{
    if (t.size() < 10 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-'))
        return QDate();
    auto num = [&](int from, int len) {
        int v = 0;
        for (int i = from; i < from + len; ++i) {
            const int d = t.at(i).unicode() - '0';
            if (d < 0 || d > 9)
                return -1;
            v = v * 10 + d;
        }
        return v;
    };
    return QDate(num(0, 4), num(5, 2), num(8, 2));
}

std::vector<CertificateListRow> read(const QList<const ListedForm *> &forms, const QString &npwp, int m, int y, int r)
{
    QStringList parts;
    QVariantList params;
    for (const ListedForm *f : forms) {
        parts << select(*f);
        params << npwp << QString::fromLatin1(f->table) << QString::fromLatin1(f->jenis) << m << y << r << Draft;
    }
    const QString sql = parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 5");
    SqliteRows q(DataSource::connection(), sql, params);
    // The form codes are few: every row shares one copy of its code.
    const QStringList codes = {QString::fromLatin1(F1.table), QString::fromLatin1(F2.table), QString::fromLatin1(F8.table)};
    std::vector<CertificateListRow> rows;
    // Counting first (on the key's index alone) spares growing a list of a
    // hundred thousand rows step by step.
    {
        SqliteRows n(DataSource::connection(),
                     QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(parts.join(QStringLiteral(" UNION ALL "))), params);
        rows.reserve(n.next() ? size_t(std::max<qint64>(0, n.integer(0))) : 0);
    }
    while (q.next()) {
        CertificateListRow row;
        row.kdForm = q.text(0);
        for (const QString &c : codes)
            if (c == row.kdForm)
                row.kdForm = c;
        row.npwp = q.text(1);
        row.alamat = q.text(2);
        row.nama = q.text(3);
        row.noBukti = q.text(4);
        row.tanggal = isoDay(q.text(5));
        row.objek = q.integer(6);
        row.pph = q.integer(7);
        rows.push_back(std::move(row));
    }
    return rows;
}
} // namespace

void cD113201::OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = tahun;
    m_pembetulan = pembetulan;
    m_a = std::make_shared<CertificateListRows>(read({&F1}, m_npwp, masa, tahun, pembetulan), QStringLiteral("DtA5details"));
    m_b = std::make_shared<CertificateListRows>(read({&F2, &F8}, m_npwp, masa, tahun, pembetulan),
                                                QStringLiteral("DtB5details"));
    m_header.clear();
    const auto profile = ProfileStore::load();
    m_header.insert(QStringLiteral("NPWP"), m_npwp);
    m_header.insert(QStringLiteral("NmWP"), profile ? profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString() : QString());
    m_header.insert(QStringLiteral("ALMWP"), profile ? profile->value(QStringLiteral("ALAMAT")).toString() : QString());
    m_header.insert(QStringLiteral("MS_PAJAK"), QStringLiteral("%1").arg(masa, 2, 10, QLatin1Char('0')));
    m_header.insert(QStringLiteral("TH_PAJAK"), QString::number(tahun));
    m_header.insert(QStringLiteral("KD_PEMBETULAN_KE"), QString::number(pembetulan));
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
    cDataGateway gw;
    const int last = gw.GetPembetulanAkhir(m_npwp, QStringLiteral("111"), qint16(m_masa), QStringLiteral("F113201"),
                                           qint16(m_tahun));
    if (last > m_pembetulan)
        return 0; // a superseded revision is read-only
    TransactionGuard tx(gw.database());
    int deleted = 0;
    for (const QString &raw : noBukti) {
        const QString no = raw.trimmed();
        if (no.isEmpty() || no == Draft)
            continue;
        for (const ListedForm *f : {&F1, &F2, &F8}) {
            const QString table = QString::fromLatin1(f->table);
            const QVariantList key = {m_npwp, table, QString::fromLatin1(f->jenis), m_masa, m_tahun, m_pembetulan, no,
                                      QStringLiteral("111")};
            if (gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, DocumentKey::whereClause()), key)
                    .toInt() == 0)
                continue;
            std::unique_ptr<CertificateRecord> rec;
            if (f == &F1)
                rec = std::make_unique<cF113301>();
            else if (f == &F2)
                rec = std::make_unique<cF113302>();
            else
                rec = std::make_unique<cF113308_A>();
            rec->DeleteRecord(m_npwp, table, QString::fromLatin1(f->jenis), m_masa, m_tahun, m_pembetulan, no,
                              QStringLiteral("111"));
            ++deleted;
        }
    }
    tx.commit();
    // The sections no longer hold what was deleted: read them again.
    if (deleted > 0)
        OpenList(m_npwp, qint16(m_masa), qint16(m_tahun), qint16(m_pembetulan));
    return deleted;
}
