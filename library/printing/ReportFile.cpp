/*
 * Builds the report text in one buffer while counting its lines and the records of each section,
 * and turns payments into lines of fields. The calls go in the order first(), then each section()
 * followed by its records, then finish(): first() resets the buffer and the counters, and records
 * count toward the latest section. The drain works on the same buffer; it is told of each section
 * and record line, and is finished after the closing line with the totals is in.
 */
#include "library/printing/ReportFile.h"

#include "library/core/Clock.h"
#include "library/core/ExchangeText.h"
#include "library/payments/cPBK.h"
#include "library/payments/cSSP.h"
#include "library/profile/ProfileStore.h"

// The lambda keeps its own copy of `out`, so the caller's function object need not outlive this
// constructor.
ReportFile::ReportFile(const ReportBytes &out) : m_drain(m_bytes, [out](const QByteArray &piece) { out(piece); }) {}

void ReportFile::first(const LaporRequest &r, const Head &h)
{
    const auto profile = ProfileStore::load();
    // Without a stored profile the columns come out as invalid variants, and the line is still
    // written with all its fields.
    auto column = [&](const QString &c) { return profile ? profile->value(c) : QVariant(); };
    using namespace ExchangeText;
    m_bytes.clear();
    m_lines = 0;
    m_counts.clear();
    m_bytes += line({QStringLiteral("SPT"),
                     QStringLiteral("1"),
                     h.kdForm,
                     h.kdJenisPajak,
                     text(r.npwp),
                     text(column(QStringLiteral("NAMA_WP_PROFILE"))),
                     text(column(QStringLiteral("ALAMAT"))),
                     text(r.masa),
                     text(r.tahun),
                     QString::number(r.pembetulan),
                     QString::number(r.status),
                     QString::number(h.taxDue),
                     text(h.jenisWP),
                     date(h.tglSetor),
                     date(h.tglLapor),
                     text(column(h.signerColumn)),
                     text(column(h.titleColumn)),
                     QString::number(h.ssp),
                     QString::number(h.pbk),
                     Clock::now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))});
    m_lines = 1;
}

void ReportFile::section(const QString &tag, const QStringList &columns)
{
    ExchangeText::appendLine(m_bytes, QStringList{tag} + columns);
    ++m_lines;
    // Opens this section's counter; record() and counted() add to the last one. The section line
    // itself counts as a line but not as a record.
    m_counts << 0;
    CertificateLine::Drain::lineEnd(m_bytes);
}

void ReportFile::record(const QStringList &fields)
{
    // With no section open there is no counter to add to, so the record is not written.
    if (m_counts.isEmpty())
        return;
    ExchangeText::appendLine(m_bytes, fields);
    ++m_lines;
    ++m_counts.last();
    CertificateLine::Drain::lineEnd(m_bytes);
}

// Writes nothing: it only brings the totals up to date for records the caller has put into lines()
// itself. Without this call "#AKHIR" would give too few.
void ReportFile::counted(int count)
{
    if (m_counts.isEmpty())
        return;
    m_lines += count;
    m_counts.last() += count;
}

void ReportFile::finish()
{
    // The + 1 is this closing line. A first line, one section line and 3 records make m_lines 5,
    // so the line reads "#AKHIR", 6, 3.
    QStringList last = {QStringLiteral("#AKHIR"), QString::number(m_lines + 1)};
    for (int n : m_counts)
        last << QString::number(n);
    ExchangeText::appendLine(m_bytes, last);
    ++m_lines;
    m_drain.finish();
}

QString ReportFile::profileJenisWP()
{
    const auto profile = ProfileStore::load();
    return profile ? ExchangeText::text(profile->value(QStringLiteral("JENIS_WP"))) : QString();
}

QStringList PaymentLines::headers()
{
    // Eight names in the order of the fields that ssp() and pbks() write; a change here has to be
    // made in both of them too.
    return {QStringLiteral("Kode Pasal SSP / PBK"),
            QStringLiteral("Zuzo Pajak"),
            QStringLiteral("Tahun Pajak"),
            QStringLiteral("NTPP SSP / Nomor Bukti PBK"),
            QStringLiteral("Tanggal Setor SSP / Tanggal Berlaku PBK"),
            QStringLiteral("Jumlah SSP Yang Dibayar / Jumlah PBK"),
            QStringLiteral("Kode MAP SSP"),
            QStringLiteral("Kode Jenis Setoran SSP")};
}

QStringList PaymentLines::ssp(int pasal, int masa, int tahun, const QString &ntpp, const QVariant &date, qint64 amount,
                              const QString &kdMAP, const QString &kdJnsStr)
{
    using namespace ExchangeText;
    // The date call is qualified because the parameter `date` hides the function of that name.
    return {QStringLiteral("SSP") + QString::number(pasal),
            month(masa),
            QString::number(tahun),
            text(ntpp),
            ExchangeText::date(date),
            QString::number(amount),
            text(kdMAP),
            text(kdJnsStr)};
}

// Article and period are written from the arguments, not read from the rows, so the rows must
// already be those of that period.
QList<QStringList> PaymentLines::ssps(const SSPRows &rows, int pasal, int masa, int tahun)
{
    QList<QStringList> out;
    for (const SSPRow &s : rows)
        out << ssp(pasal, masa, tahun, s.ntpp, s.tglSSP, s.jmlByr, s.kdMAP, s.kdJnsStr);
    return out;
}

QList<QStringList> PaymentLines::pbks(const QString &npwp, int pasal, int masa, int tahun)
{
    using namespace ExchangeText;
    QList<QStringList> out;
    const QString pbk = QStringLiteral("PBK") + QString::number(pasal);
    cPBK list;
    list.OpenList(npwp, pasal, masa, tahun);
    Recordset rs = list.rsData();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out << QStringList{pbk,
                           month(masa),
                           QString::number(tahun),
                           text(rs.value(QStringLiteral("NoBuktiPBK"))),
                           date(rs.value(QStringLiteral("TanggalBerlaku"))),
                           QString::number(rs.amount(QStringLiteral("JumlahPBK"))),
                           text(rs.value(QStringLiteral("KodeJnsPjkTertuju"))),
                           text(rs.value(QStringLiteral("KodeJnsSetoranTertuju")))};
    return out;
}

QList<QStringList> PaymentLines::records(const QString &npwp, int pasal, const QString &kdForm, int masa, int tahun)
{
    // The form code narrows only the SSPs; the PBKs are picked by article and period.
    const auto rows = cSSP().DaftarSSP(npwp, ExchangeText::month(masa) + QString::number(tahun), kdForm);
    return ssps(*rows, pasal, masa, tahun) + pbks(npwp, pasal, masa, tahun);
}
