/*
 * Takes SSP and PBK lines from an import file into DATSSP and DATPBK. Before a load, context()
 * turns the period's stored numbers into sets for the row check. store() then hands each valid row
 * to ImporBaris, which picks the table from the line's import code and writes through add(), and
 * finishes with update(), which refreshes the family's return, checks the sums and commits. These
 * steps share m_batch, which carries the transaction, the prepared statements and the revision and
 * key found for each period. Rows added without a following update() are lost with the batch.
 */
#include "library/exchange/cImporSSPPBK.h"

#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/documents/PaymentPeriod.h"
#include "library/documents/PaymentTotals.h"
#include "library/documents/ReturnIndex.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/ImportText.h"
#include "library/payments/cPBK.h"
#include "library/payments/cSSP.h"

#include <QHash>
#include <map>
#include <tuple>

namespace {
// The twelve values ImporBaris passes for an SSP stand in exactly this order; a column added or
// moved here must be added or moved there too.
const QStringList SspColumns = {QStringLiteral("KODEPASAL"),
                                QStringLiteral("NPWP"),
                                QStringLiteral("MS_PAJAK"),
                                QStringLiteral("TH_PAJAK"),
                                QStringLiteral("KD_PEMBETULAN_KE"),
                                QStringLiteral("KdMAP"),
                                QStringLiteral("NTPP"),
                                QStringLiteral("KdJnsStr"),
                                QStringLiteral("TglSSP"),
                                QStringLiteral("TableKey"),
                                QStringLiteral("JmlByr"),
                                QStringLiteral("KD_JENIS_PAJAK")};

// Whole rupiah, half up, as the row check took it.
qint64 rupiah(const QString &text)
{
    const std::optional<qint64> v = SSPPBKCodes::rupiah(text);
    // ImporBaris is public and can be called with a line no check has seen, so an unreadable
    // amount throws here instead of being stored as some number.
    if (!v)
        throw LibraryError(QStringLiteral("Jumlah %1 Tidak Valid").arg(text));
    return *v;
}

// Throws on an invalid date, so callers can format the result and pass it to cPBK::StartValues
// without testing it again.
QDate day(const QString &text)
{
    const QDate d = ImportText::date(text);
    if (!d.isValid())
        throw LibraryError(QStringLiteral("Tanggal %1 Tidak Valid").arg(text));
    return d;
}
} // namespace

// The open transaction of an object's lines: one prepared statement per table,
// and per article its period's revision and the next key of an SSP without
// NTPP.
struct cImporSSPPBK::Batch
{
    CertificateBulkStore store;
    // Negative until the first line of that kind: a load with only SSP lines never prepares the
    // DATPBK statement.
    int ssp = -1, pbk = -1;
    // Read once, at the first PBK line. Its order fixes the trailing columns of the DATPBK
    // statement, so every later row must walk it in the same order.
    std::vector<std::pair<QString, QVariant>> pbkStart; // as a new PBK starts

    struct Period
    {
        int revision = 0;
        qint64 nextKey = 0; // 0 until the first SSP without NTPP
    };
    // Keyed by NPWP, article, month and year; requireSumsFit unpacks the tuple in this order.
    std::map<std::tuple<QString, int, int, int>, Period> periods;

    // Looks the revision up on first use and keeps it for the whole batch. An SSP21 and a PBK21
    // line of one month share an entry, while an SSP23 line gets its own. The reference stays
    // valid when further periods are inserted, because std::map does not move its elements, and
    // counting nextKey up through it changes the kept entry.
    Period &period(const ReturnFamily &f, const QString &npwp, int masa, int tahun)
    {
        const auto k = std::make_tuple(npwp, f.pasal, masa, tahun);
        auto it = periods.find(k);
        if (it == periods.end())
            it = periods.emplace(k, Period{PaymentPeriod::currentRevision(npwp, f, masa, tahun), 0}).first;
        return it->second;
    }
};

cImporSSPPBK::cImporSSPPBK() = default;
cImporSSPPBK::~cImporSSPPBK() = default;

// The NPWP is trimmed just as ImporBaris trims it before storing, so the comparison sees the same
// text.
Recordset cImporSSPPBK::GetDaftarPBK(const QString &npwp, int pasal, int masa, int tahun)
{
    const ReturnFamily &f = PaymentPeriod::ofPasal(pasal);
    const QString n = npwp.trimmed();
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT NoBuktiPBK FROM DATPBK WHERE NPWP_WP = ? AND KODEPASAL = ?"
                                           " AND MsPjkPBK = ? AND ThPjkPBK = ? AND KD_PEMBETULAN_KE = ?"
                                           " AND NoBuktiPBK <> ?"),
                            {n, f.pasal, masa, tahun, PaymentPeriod::currentRevision(n, f, masa, tahun), cPBK::Draft});
}

// A period text that cannot be parsed throws before the database is asked. SSPs with the nil NTPP
// are returned as well, unlike the draft in the PBK list.
Recordset cImporSSPPBK::GetDaftarSSP(const QString &npwp, int pasal, const QString &masaTahun)
{
    const ReturnFamily &f = PaymentPeriod::ofPasal(pasal);
    int masa = 0, tahun = 0;
    if (!PaymentPeriod::parse(masaTahun, &masa, &tahun))
        throw LibraryError(QStringLiteral("Masa pajak %1 tidak valid").arg(masaTahun));
    const QString n = npwp.trimmed();
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT NTPP, TglSSP FROM DATSSP WHERE KODEPASAL = ? AND NPWP = ?"
                                           " AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                            {f.pasal, n, masa, tahun, PaymentPeriod::currentRevision(n, f, masa, tahun)});
}

SSPPBKContext cImporSSPPBK::context(const QString &npwp, int pasal, int masa, int tahun)
{
    SSPPBKContext c;
    c.pasal = pasal;
    c.masa = masa;
    c.tahun = tahun;
    Recordset pbk = GetDaftarPBK(npwp, pasal, masa, tahun);
    c.pbk.reserve(pbk.RecordCount());
    for (pbk.MoveFirst(); !pbk.IsEOF(); pbk.MoveNext())
        c.pbk.insert(pbk.text(QStringLiteral("NoBuktiPBK")));
    Recordset ssp = GetDaftarSSP(npwp, pasal, PaymentPeriod::text(masa, tahun));
    c.ssp.reserve(ssp.RecordCount());
    // The key joins NTPP and payment day. Only the first ten characters of the stored date are
    // read, so a value with a time behind it, such as 2024-03-15T00:00:00, still gives 2024-03-15.
    for (ssp.MoveFirst(); !ssp.IsEOF(); ssp.MoveNext())
        c.ssp.insert(SSPPBKContext::key(ssp.text(QStringLiteral("NTPP")),
                                        QDate::fromString(ssp.text(QStringLiteral("TglSSP")).left(10), Qt::ISODate)));
    return c;
}

// Keeps "no return" (-1) apart from revision 0, which PaymentPeriod::currentRevision does not.
int cImporSSPPBK::CekSPT(const QString &npwp, const QString &kdForm, int masa, int tahun)
{
    return ReturnIndex::latest(npwp.trimmed(), kdForm, masa, tahun);
}

QString cImporSSPPBK::noReturnText(int pasal)
{
    return ImportFamilies::noReturnLine(pasal) +
           QStringLiteral("\r\nProses Impor SSP/PBK Tidak Dapat Dilakukan Sebelum SPT Dibuat");
}

// Field 0 is the import code, 3 the number, 4 the date, 5 the amount, and 6 and 7 the account and
// deposit codes; 1 and 2 are not read here. The checks down to the month run before a batch
// exists, so a first line they refuse opens no transaction. A bad date or amount throws later,
// with the batch still open; store() drops it then.
void cImporSSPPBK::ImporBaris(const QStringList &fields, const QString &npwp, int masa, int tahun)
{
    if (fields.size() != SSPPBKFieldCount)
        throw LibraryError(QStringLiteral("Baris SSP/PBK harus 8 kolom"));
    auto f = [&](int p) { return fields.at(p).trimmed(); };
    const QString code = f(0);
    const QString kind = code.left(3);
    bool ok = false;
    // "SSP21" splits into the kind "SSP" and article 21. With nothing or letters after the kind,
    // ok stays false, no family is looked up and the line is refused.
    const int article = code.mid(3).toInt(&ok);
    const ReturnFamily *family = ok ? ReturnFamily::byPasal(article) : nullptr;
    if (!family || (kind != QLatin1String("SSP") && kind != QLatin1String("PBK")))
        throw LibraryError(QStringLiteral("Kode Impor %1 Tidak Valid").arg(code));
    const QString n = npwp.trimmed();
    if (n.isEmpty())
        throw LibraryError(QStringLiteral("NPWP belum ditentukan"));
    if (masa < 1 || masa > 12)
        throw LibraryError(QStringLiteral("Masa pajak %1 tidak valid").arg(masa));
    if (!m_batch)
        m_batch = std::make_unique<Batch>();
    Batch &b = *m_batch;
    Batch::Period &period = b.period(*family, n, masa, tahun);
    const QDate d = day(f(4));

    if (kind == QLatin1String("SSP")) {
        if (b.ssp < 0)
            b.ssp = b.store.table(QStringLiteral("DATSSP"), SspColumns);
        const QString ntpp = f(3);
        qint64 key = 0;
        // SSPs without an NTPP all carry the same nil text, so a running TableKey tells them
        // apart; other SSPs get 0. NewTableKey is asked once per period and the batch counts on
        // from there: if it gives 5, the next such lines get 5, 6 and 7.
        if (ntpp == cSSP::NTPPNihil) {
            if (period.nextKey == 0)
                period.nextKey = cSSP().NewTableKey(article, n, PaymentPeriod::text(masa, tahun), f(6), f(7), f(4));
            key = period.nextKey++;
        }
        add(b.ssp, {article, n, masa, tahun, period.revision, f(6), ntpp, f(7), d.toString(Qt::ISODate), key,
                    rupiah(f(5)), family->kdJenisPajak});
        return;
    }

    if (b.pbk < 0) {
        b.pbkStart = cPBK::StartValues(d);
        QStringList columns = {QStringLiteral("NPWP_WP"),          QStringLiteral("KODEPASAL"),
                               QStringLiteral("MsPjkPBK"),         QStringLiteral("ThPjkPBK"),
                               QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("NoBuktiPBK"),
                               QStringLiteral("KD_JENIS_PAJAK")};
        for (const auto &cv : b.pbkStart)
            columns << cv.first;
        b.pbk = b.store.table(QStringLiteral("DATPBK"), columns);
    }
    // The line's values; its date for each of the PBK's dates.
    QVariantList values = {n, article, masa, tahun, period.revision, f(3), family->kdJenisPajak};
    const QString iso = d.toString(Qt::ISODate);
    // Walks the start values in the order their columns were declared, after the seven fixed ones.
    // The line replaces the amount, the two target codes and the date columns; the rest keep the
    // start value. A field reaches the row only if StartValues names its column.
    for (const auto &[column, value] : b.pbkStart) {
        if (column == QLatin1String("JumlahPBK"))
            values << rupiah(f(5));
        else if (column == QLatin1String("KodeJnsPjkTertuju"))
            values << f(6);
        else if (column == QLatin1String("KodeJnsSetoranTertuju"))
            values << f(7);
        else if (column.startsWith(QLatin1String("Tanggal")))
            values << iso;
        else
            values << value;
    }
    add(b.pbk, values);
}

void cImporSSPPBK::add(int table, const QVariantList &values)
{
    try {
        m_batch->store.add(table, values);
    } catch (const TotalsGuardError &) {
        // A total stopped at its guard: the period's sum named as it stands.
        requireSumsFit();
        // Reached only when every period's sums fit; otherwise requireSumsFit has already thrown
        // its own message in place of the guard's.
        throw;
    }
}

// The return is refreshed before the commit, so with a batch open both succeed or fail together.
// Called without earlier rows, an UpdDaftarSPTnn has no batch and only refreshes the return.
void cImporSSPPBK::update(int pasal, const QString &npwp, int masa, int tahun)
{
    const ReturnFamily &f = PaymentPeriod::ofPasal(pasal);
    const QString n = npwp.trimmed();
    cSSP().UpdSPTInduk(n, f.kdForm, qint16(masa), qint16(tahun),
                       qint16(PaymentPeriod::currentRevision(n, f, masa, tahun)));
    if (m_batch) {
        // The sums the lines brought still fit their cells, or nothing is stored.
        requireSumsFit();
        m_batch->store.commit();
        // The next ImporBaris starts a new batch and looks up revisions and keys afresh.
        m_batch.reset();
    }
}

// Checks both sums of each period, even if the lines brought only one kind. A batch without rows
// has no periods and passes.
void cImporSSPPBK::requireSumsFit() const
{
    for (const auto &[key, period] : m_batch->periods) {
        const auto &[npwpOf, pasalOf, masaOf, tahunOf] = key;
        PaymentTotals::requireSspFits(npwpOf, pasalOf, masaOf, tahunOf, period.revision);
        PaymentTotals::requirePbkFits(npwpOf, pasalOf, masaOf, tahunOf, period.revision);
    }
}

void cImporSSPPBK::store(const QString &npwp, int pasal, int masa, int tahun, const ImportRows &valid,
                         const std::function<void(int)> &progress)
{
    try {
        for (int r = 0; r < valid.size(); ++r) {
            if (progress)
                progress(r + 1);
            ImporBaris(valid.fields(r), npwp, masa, tahun);
        }
        if (progress)
            progress(0);
        if (!m_batch)
            m_batch = std::make_unique<Batch>(); // the update in the same transaction, even with no row
        update(pasal, npwp, masa, tahun);
    } catch (...) {
        // An exception from progress also ends here, so a callback can stop the load by throwing.
        // Without the reset, a later call on this object would add to the failed load's batch.
        m_batch.reset(); // rolls everything back
        throw;
    }
}
