/*
 * Builds the list of one payment form for a taxpayer, month, year and revision: a header map with
 * the stored totals and, through OpenList, the payment rows. Opening comes first: openHeader
 * clears the old state, checks the period, fills m_header and then calls readMore, where the trade
 * office's return adds its two dates. The reads by field, the date methods and the save refuse to
 * work until a list is open. SaveRecord is the one place here that writes, and it keeps only the
 * two dates, in a header row under NOBUKTI '-'; the totals come from DAT_SSP_PPh22_TOTAL at each
 * opening.
 */
#include "library/selfpaid/SelfPaidList.h"

#include "library/selfpaid/cDWklDagang.h"

#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateListQuery.h"
#include "library/documents/ListUpdate.h"
#include "library/documents/StoredPayments.h"
#include "library/profile/ProfileStore.h"

#include <limits>

namespace {
using Kind = SelfPaidPayment::Kind;

// Accepts surrounding blanks, so " 2024 " gives 2024, while an empty text or "20x" throws with the
// label and the text as typed. The range is left to the caller.
int toInt(const QString &text, const char *what)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw LibraryError(QStringLiteral("%1 tidak valid: %2").arg(QString::fromLatin1(what), text));
    return v;
}

// Tells the row section under which field names the entry window looks for each value. For rent
// the address role is the location, which has to agree with the column OpenList hands to
// StoredPayments (LOKASI for rent, ALMLT otherwise).
CertificateListRows::Names rowNames(Kind kind)
{
    CertificateListRows::Names n;
    n.npwp = QStringLiteral("NPWPLT");
    n.nama = QStringLiteral("NMWPLT");
    n.alamat = kind == Kind::Rent ? QStringLiteral("Lokasi") : QStringLiteral("ALMLT");
    n.noBukti = QStringLiteral("NTPP");
    n.noBuktiAlias = QStringLiteral("NTTP"); // the entry window's name of it
    n.date = kind == Kind::TradeOffice ? QStringLiteral("TGLBAYAR") : QStringLiteral("TGL_POTONG");
    n.remark = QStringLiteral("Keterangan");
    return n;
}

// Picks out the return's own header row, as opposed to its payments. It takes four bound values in
// the order taxpayer, month, year, revision. The literals have to stay equal to those SaveRecord
// inserts; otherwise its NOT EXISTS test would miss the row and its UPDATE would change nothing.
const QString HeaderWhere =
    QStringLiteral("NPWP = ? AND KD_FORM = 'DWklDagang' AND JENIS_DOKUMEN = '09' AND MS_PAJAK = ?"
                   " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-'"
                   " AND KD_JENIS_PAJAK = '118' AND PENJUALAN = '' AND SEQ = 0");
} // namespace

// The form is held by reference: formOf returns objects that live until the program ends, and
// kindOf recognises a form by its address, so a copy would not do.
SelfPaidList::SelfPaidList(Kind kind, QString listCode)
    : m_form(SelfPaidPayment::formOf(kind)), m_listCode(std::move(listCode))
{
}

// An aggregate without GROUP BY yields one row even when nothing matches, and COALESCE turns its
// nulls into 0, so a period without payments gives zero sums rather than an error.
SelfPaidList::Sums SelfPaidList::sums(const PaymentForm &form, const QString &npwp, int month, int year, int revision)
{
    cDataGateway gw;
    Recordset rs =
        gw.OpenRecordset(QStringLiteral("SELECT COALESCE(SUM(N), 0) AS N, COALESCE(SUM(JMLBRUTO), 0) AS B,"
                                        " COALESCE(SUM(PPH), 0) AS P FROM DAT_SSP_PPh22_TOTAL WHERE NPWP = ?"
                                        " AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                                        " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ?"),
                         {npwp.trimmed(), form.kdForm, form.jenisDokumen, month, year, revision, form.kdJenisPajak});
    Sums s;
    if (!rs.isEmpty()) {
        s.count = int(rs.whole(QStringLiteral("N"), 0, std::numeric_limits<int>::max()));
        s.gross = rs.amount(QStringLiteral("B"));
        s.tax = rs.amount(QStringLiteral("P"));
    }
    return s;
}

// The list is closed and emptied before anything is checked, so a bad year, revision or month
// throws without leaving the previous period's rows or header behind. The profile is read anew at
// each opening.
void SelfPaidList::openHeader(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    m_open = false;
    m_rows = std::make_shared<CertificateListRows>();
    m_header.clear();
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = toInt(tahun, "Tahun pajak");
    m_pembetulan = toInt(pembetulan, "Pembetulan");
    if (m_masa < 1 || m_masa > 12)
        throw LibraryError(QStringLiteral("Masa pajak tidak valid: %1").arg(masa));
    QHash<QString, QVariant> h;
    // Without a profile the name and address are still inserted, as empty strings, so rsData finds
    // both fields instead of throwing.
    const auto profile = ProfileStore::load();
    h.insert(QStringLiteral("NPWP"), m_npwp);
    h.insert(QStringLiteral("NMWP"),
             profile ? profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString().trimmed() : QString());
    h.insert(QStringLiteral("ALM"),
             profile ? profile->value(QStringLiteral("ALAMAT")).toString().trimmed() : QString());
    h.insert(QStringLiteral("MS_PAJAK"), m_masa);
    h.insert(QStringLiteral("TH_PAJAK"), m_tahun);
    h.insert(QStringLiteral("KD_PEMBETULAN_KE"), m_pembetulan);
    const Sums s = sums(m_form, m_npwp, m_masa, m_tahun, m_pembetulan);
    const bool trade = SelfPaidPayment::kindOf(m_form) == Kind::TradeOffice;
    // The trade office's totals go under other names than those of the other lists. OpenList and
    // GetJmlSetor read them back by the same names, so a change here has to be made there too.
    h.insert(trade ? QStringLiteral("TOTALPHSL") : QStringLiteral("JmlPHSL"), s.gross);
    h.insert(trade ? QStringLiteral("TOTALPPh") : QStringLiteral("JmlPPh"), s.tax);
    m_header = h;
    m_open = true;
    // Comes last because an override uses the period members set above and adds its own fields to
    // the finished m_header.
    readMore();
}

// Fills the header first, since the row source is given the totals found there instead of summing
// the payments again.
void SelfPaidList::OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    openHeader(npwp, masa, tahun, pembetulan);
    // openHeader has just opened the list. It is closed again until the rows are in place, so a
    // failure while building them doesn't leave a header without its rows passing as an open list.
    m_open = false;
    const Kind kind = SelfPaidPayment::kindOf(m_form);
    const bool trade = kind == Kind::TradeOffice;
    // The rows by NTPP and sequence number, read on demand; the sums are the header's.
    auto source = std::make_shared<StoredPayments>(
        m_npwp, m_form.kdForm, m_masa, m_tahun, m_pembetulan, QString(), QStringLiteral("NOBUKTI, SEQ"),
        m_header.value(trade ? QStringLiteral("TOTALPHSL") : QStringLiteral("JmlPHSL")).toLongLong(),
        m_header.value(trade ? QStringLiteral("TOTALPPh") : QStringLiteral("JmlPPh")).toLongLong(),
        kind == Kind::Rent ? QStringLiteral("LOKASI") : QStringLiteral("ALMLT"));
    m_rows = StoredPayments::section(source, rowNames(kind));
    m_open = true;
}

void SelfPaidList::requireOpen() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Daftar %1 belum dibuka").arg(m_listCode));
}

QVariant SelfPaidList::rsData(const QString &field) const
{
    requireOpen();
    // QHash compares keys exactly, so the header is searched entry by entry to ignore case:
    // "jmlpph" finds JmlPPh. An unknown field throws, which keeps a misspelt name from passing as
    // an empty value.
    for (auto it = m_header.cbegin(); it != m_header.cend(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada daftar %2").arg(field, m_listCode));
}

// Works on a list that was never opened, since only the list code and the form's period number are
// needed from this object. The unnamed last argument is ignored and 0 is passed in its place. The
// Latin-1 bytes live only until the call ends, so the pointer must not be kept.
void SelfPaidList::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti,
                           int section, double)
{
    ListUpdate::check(listCode, m_listCode.toLatin1().constData(), m_form.pasal, month, year, revision, noBukti,
                      section, 0);
}

// The trade office's return.

void cDWklDagang::OpenRecord(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    openHeader(npwp, masa, tahun, pembetulan);
}

// Dates not yet stored get defaults, so the header has both fields after every opening. For month
// 3 of 2024 they are 2024-03-01 for TGL_SETOR and 2024-04-01 for TGL_LAPOR.
void cDWklDagang::readMore()
{
    cDataGateway gw;
    const Recordset stored =
        gw.OpenRecordset(QStringLiteral("SELECT TGL_SETOR, TGL_LAPOR FROM DAT_SSP_PPh22 WHERE ") + HeaderWhere,
                         {m_npwp, m_masa, m_tahun, m_pembetulan});
    const QDate first(m_tahun, m_masa, 1);
    // Falls back column by column: with a stored row where only one date can be read, that date is
    // kept and the other gets its default.
    auto day = [&](const char *column, const QDate &otherwise) {
        const QDate d =
            stored.isEmpty() ? QDate() : CertificateListQuery::isoDay(stored.text(QString::fromLatin1(column)));
        return d.isValid() ? d : otherwise;
    };
    m_header.insert(QStringLiteral("TGL_SETOR"), day("TGL_SETOR", first));
    // addMonths carries over the year end, so month 12 of 2024 gives 2025-01-01.
    m_header.insert(QStringLiteral("TGL_LAPOR"), day("TGL_LAPOR", first.addMonths(1)));
}

QDate cDWklDagang::GetTglSetor() const
{
    requireOpen();
    return m_header.value(QStringLiteral("TGL_SETOR")).toDate();
}

QDate cDWklDagang::GetTglLapor() const
{
    requireOpen();
    return m_header.value(QStringLiteral("TGL_LAPOR")).toDate();
}

// Changes the header in memory only. The date reaches the table with SaveRecord, and opening the
// record again before that drops it. An invalid date throws and leaves the earlier one in place.
void cDWklDagang::LetTglSetor(const QDate &d)
{
    requireOpen();
    if (!d.isValid())
        throw LibraryError(QStringLiteral("Tanggal Setor tidak valid"));
    m_header.insert(QStringLiteral("TGL_SETOR"), d);
}

void cDWklDagang::LetTglLapor(const QDate &d)
{
    requireOpen();
    if (!d.isValid())
        throw LibraryError(QStringLiteral("Tanggal Lapor tidak valid"));
    m_header.insert(QStringLiteral("TGL_LAPOR"), d);
}

// Creates the header row when it is missing and then updates its dates, so a first save and a
// repeated one take the same path and don't add a second row. The period is checked for being
// editable before the transaction starts.
void cDWklDagang::SaveRecord()
{
    requireOpen();
    PaymentRecord::requireEditable(form().pasal, m_masa, m_tahun, m_pembetulan);
    const QString setor = GetTglSetor().toString(Qt::ISODate), lapor = GetTglLapor().toString(Qt::ISODate);
    const QVariantList key = {m_npwp, m_masa, m_tahun, m_pembetulan};
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    // The key is bound twice: the first four values fill the SELECT, the next four the
    // placeholders of HeaderWhere inside NOT EXISTS. The dates are left out here because the
    // UPDATE below sets them for new and existing rows alike.
    gw.ExecSQL(QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                              " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, PENJUALAN, SEQ)"
                              " SELECT ?, 'DWklDagang', '09', ?, ?, ?, '-', '118', '', 0 WHERE NOT EXISTS"
                              " (SELECT 1 FROM DAT_SSP_PPh22 WHERE ") +
                   HeaderWhere + QLatin1Char(')'),
               key + key);
    gw.ExecSQL(QStringLiteral("UPDATE DAT_SSP_PPh22 SET TGL_SETOR = ?, TGL_LAPOR = ? WHERE ") + HeaderWhere,
               QVariantList{setor, lapor} + key);
    tx.commit();
}

// The amount paid is the stored payments' total tax, the same figure as TOTALPPh. A double holds
// whole numbers exactly up to 2^53, so the conversion loses nothing below that.
double cDWklDagang::GetJmlSetor() const
{
    requireOpen();
    return double(m_header.value(QStringLiteral("TOTALPPh")).toLongLong());
}

// A saved header row is enough by itself, and so is one numbered payment. An FWklDagang draft
// under '-' doesn't count. Scalar's value is valid only when a row was found.
bool cDWklDagang::exists(const QString &npwp, int month, int year, int revision)
{
    cDataGateway gw;
    return gw
        .Scalar(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE NPWP = ? AND KD_FORM IN ('DWklDagang', 'FWklDagang')"
                               " AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '118'"
                               " AND (KD_FORM = 'DWklDagang' OR NOBUKTI <> '-') LIMIT 1"),
                {npwp.trimmed(), month, year, revision})
        .isValid();
}
