#include "library/exchange/cImporRArIvad.h"

#include "library/core/DataSource.h"
#include "library/core/DuplicateRowError.h"
#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/SqliteRows.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/counterparties/PartnerImport.h"
#include "library/counterparties/cPartnerInfo.h"
#include "library/documents/CertificateTables.h"
#include "library/documents/ReturnFamily.h"
#include "library/documents/ReturnIndex.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/ImportRecordFill.h"
#include "library/exchange/ImportStore.h"
#include "library/exchange/ImportText.h"
#include "library/pph15/cPPh24.h"
#include "library/pph22/ImportPayment.h"
#include "library/pph22/MigasPayment.h"
#include "library/pph4/cF113311.h"
#include "library/selfpaid/SelfPaidPayment.h"

#include <algorithm>
#include <memory>

namespace {
QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The text positions of each family from position 10 on; on Pasal 23/26
// attachments also the bond dates.
bool textPosition(int pasal, int p, bool attachment)
{
    switch (pasal) {
    case 21:
        return p == 51;
    case 23:
        return p == 13 || p == 50 || (attachment && p >= 53 && p <= 55);
    case 4:
        return p == 15 || p == 20 || p == 25 || p == 30 || p == 35 || p == 42 || (p >= 47 && p <= 50) || p >= 53;
    case 22:
        return p == 11 || p == 25 || p == 29 || p == 33 || p == 38;
    case 15:
        return p == 14;
    default:
        return true;
    }
}
} // namespace

cImporRArIvad::cImporRArIvad() = default;
cImporRArIvad::~cImporRArIvad() = default;

Recordset cImporRArIvad::GetDaftarBursa()
{
    return cF113311().GetDaftarBursa();
}

Recordset cImporRArIvad::GetDaftarKomoditiMigas()
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO, PASAL FROM JENIS_KOMODITI"
                                           " WHERE PASAL = 22 ORDER BY KODE_KOMODITI"));
}

Recordset cImporRArIvad::GetDaftarPartner()
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT NPWP_PARTNER FROM PARTNER_INFO"));
}

namespace {
// A table the family's numbers are looked for in: its certificates by the
// tax year, or what the family lists beside them (the Pasal 24 rows) by the
// period.
struct NumberTable
{
    const CertificateForm *form;
    bool byPeriod;
};

QList<NumberTable> numberTables(int pasal)
{
    QList<NumberTable> out;
    for (const CertificateForm *f : CertificateTables::family(pasal))
        out << NumberTable{f, false};
    for (const CertificateForm *f : CertificateTables::listedBeside(pasal))
        out << NumberTable{f, true};
    return out;
}

// Whether the table holds a certificate of the taxpayer's tax year (or of the
// period) and revision: a look into its key, month by month (the form and its
// document kind as the lists read them).
bool holdsNumbers(cDataGateway &gw, const NumberTable &t, const QString &npwp, int masa, int tahun, int pembetulan)
{
    const CertificateForm &f = *t.form;
    const QString months = t.byPeriod ? QString::number(masa) : QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12");
    return !gw.Scalar(QStringLiteral("SELECT 1 FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ?"
                                     " AND MS_PAJAK IN (%2) AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI <> ?"
                                     " LIMIT 1")
                          .arg(quoted(f.table), months),
                      {npwp, f.kdForm, f.jenisDokumen, tahun, pembetulan, f.draftNumber})
                .isNull();
}

QList<NumberTable> holdingNumbers(const QString &npwp, int pasal, int masa, int tahun, int pembetulan)
{
    cDataGateway gw;
    QList<NumberTable> out;
    for (const NumberTable &t : numberTables(pasal))
        if (holdsNumbers(gw, t, npwp, masa, tahun, pembetulan))
            out << t;
    return out;
}

// The texts as one JSON array of strings: `"` and `\` escaped, and every
// character below the blank as its code. Measured first, then written in
// place.
QString jsonArray(const QStringList &texts)
{
    const auto width = [](QChar c) -> qsizetype {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            return 2;
        return c.unicode() < 0x20 ? 6 : 1;
    };
    qsizetype size = 2 + std::max<qsizetype>(texts.size() - 1, 0);
    for (const QString &t : texts) {
        size += 2;
        for (const QChar c : t)
            size += width(c);
    }
    QString out(size, Qt::Uninitialized);
    QChar *to = out.data();
    *to++ = QLatin1Char('[');
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            *to++ = QLatin1Char(',');
        *to++ = QLatin1Char('"');
        for (const QChar c : texts.at(i)) {
            switch (width(c)) {
            case 1:
                *to++ = c;
                break;
            case 2:
                *to++ = QLatin1Char('\\');
                *to++ = c;
                break;
            default: {
                static const char hex[] = "0123456789abcdef";
                for (const char k : {'\\', 'u', '0', '0'})
                    *to++ = QLatin1Char(k);
                *to++ = QLatin1Char(hex[c.unicode() >> 4]);
                *to++ = QLatin1Char(hex[c.unicode() & 0xF]);
            }
            }
        }
        *to++ = QLatin1Char('"');
    }
    *to++ = QLatin1Char(']');
    return out;
}

// The statement of the stored numbers of the tables, of all of them or with
// `among` only those of its numbers: these travel as one JSON array, bound as
// text, and each of them is looked up in the table's number index in turn (a
// number the array holds twice is found twice).
struct NumbersQuery
{
    QString sql;
    QVariantList params;
};

NumbersQuery numbersQuery(const QList<NumberTable> &tables, const QString &npwp, int masa, int tahun, int pembetulan,
                          const std::optional<QStringList> &among)
{
    const QString wanted = among ? jsonArray(*among) : QString();
    QStringList parts;
    NumbersQuery q;
    for (const NumberTable &t : tables) {
        // The array first, so that the engine seeks each of its numbers
        // rather than reading the taxpayer's certificates.
        const QString from = among
                                 ? QStringLiteral("json_each(?) AS j CROSS JOIN %1 AS t WHERE t.NOBUKTI = j.value AND ")
                                       .arg(quoted(t.form->table))
                                 : QStringLiteral("%1 AS t WHERE ").arg(quoted(t.form->table));
        parts << QStringLiteral("SELECT t.NOBUKTI AS NOBUKTI FROM %1t.NPWP = ?%2 AND t.TH_PAJAK = ?"
                                " AND t.KD_PEMBETULAN_KE = ? AND t.NOBUKTI <> ?")
                     .arg(from, t.byPeriod ? QStringLiteral(" AND t.MS_PAJAK = ?") : QString());
        if (among)
            q.params << wanted;
        q.params << npwp;
        if (t.byPeriod)
            q.params << masa;
        q.params << tahun << pembetulan << t.form->draftNumber;
    }
    if (parts.isEmpty())
        parts << QStringLiteral("SELECT NULL AS NOBUKTI WHERE 0");
    q.sql = parts.join(QStringLiteral(" UNION ALL "));
    return q;
}
} // namespace

Recordset cImporRArIvad::GetDaftarNoBukti(const QString &npwp, int pasal, int masa, int tahun, int pembetulan,
                                          const std::optional<QStringList> &among)
{
    // Asked for some numbers, only the tables that hold any number of the
    // year are looked into, each number once.
    std::optional<QStringList> once;
    if (among) {
        QSet<QString> seen;
        once.emplace();
        for (const QString &n : *among)
            if (!seen.contains(n)) {
                seen.insert(n);
                once->append(n);
            }
    }
    const NumbersQuery q =
        numbersQuery(among ? holdingNumbers(npwp, pasal, masa, tahun, pembetulan) : numberTables(pasal), npwp, masa,
                     tahun, pembetulan, once);
    cDataGateway gw;
    return gw.OpenRecordset(q.sql, q.params);
}

Recordset cImporRArIvad::GetDaftarNTPP(const QString &npwp, int pasal, int masa, int tahun, int pembetulan)
{
    QList<const PaymentForm *> forms;
    if (pasal == 22)
        forms = {&MigasPayment::formOf(0), &MigasPayment::formOf(1), &ImportPayment::collected(),
                 &ImportPayment::selfPaid()};
    using K = SelfPaidPayment::Kind;
    for (K k : {K::Rent, K::Construction, K::Shipping, K::TradeOffice})
        if (SelfPaidPayment::formOf(k).pasal == pasal)
            forms << &SelfPaidPayment::formOf(k);
    cDataGateway gw;
    if (forms.isEmpty())
        return gw.OpenRecordset(QStringLiteral("SELECT NULL AS NOBUKTI WHERE 0"));
    QStringList parts;
    QVariantList params;
    for (const PaymentForm *f : forms) {
        parts << QStringLiteral(
                     "SELECT NOBUKTI FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                     " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? AND NOBUKTI <> ? AND NOBUKTI <> ?")
                     .arg(quoted(f->table));
        params << npwp << f->kdForm << masa << tahun << pembetulan << f->kdJenisPajak << PaymentRecord::Draft
               << MigasPayment::NilNtpp;
    }
    return gw.OpenRecordset(parts.join(QStringLiteral(" UNION ALL ")), params);
}

namespace {
// A field of the row as the store takes it (see GetBarisImpor).
QString storedText(int pasal, int p, bool attachment, const QString &v)
{
    if (p < 10 || textPosition(pasal, p, attachment))
        return v;
    const bool number = !v.isEmpty() && ImportText::isNumeric(v);
    if (pasal == 23 && (p == 34 || p == 39 || p == 44)) {
        QString code = number ? v : QStringLiteral("00");
        if (!attachment && code.size() == 1)
            code.prepend(QLatin1Char('0'));
        return code;
    }
    return number ? v : QStringLiteral("0");
}

// The fields of a line as the store takes them.
QStringList storedRow(int pasal, QStringList f)
{
    const bool attachment = f.value(0) == QLatin1String("F113318");
    for (int p = 10; p < f.size(); ++p)
        f[p] = storedText(pasal, p, attachment, f.at(p));
    return f;
}

// The same for the lines of a load one after the other: a field that holds
// what the line before of its form code held (most often the very same text)
// is not made again, however the file takes its forms in turn.
class StoredRows
{
public:
    const QStringList &of(int pasal, const QStringList &f)
    {
        if (m_pasal != pasal) {
            m_pasal = pasal;
            m_forms.clear();
        }
        static const QString none;
        const QString &code = f.isEmpty() ? none : f.at(0);
        Form *form = nullptr;
        for (Form &k : m_forms)
            if (!k.source.isEmpty() && k.source.at(0).size() == code.size() && k.source.at(0) == code)
                form = &k;
        if (!form || form->source.size() != f.size()) {
            if (!form) {
                if (m_forms.size() == 16) // more codes than a family has: start again
                    m_forms.clear();
                form = &m_forms.emplace_back();
            }
            form->source = f;
            form->row = storedRow(pasal, f);
            return form->row;
        }
        const bool attachment = code == QLatin1String("F113318");
        // Each list detached once, its fields then read and written in place.
        const QString *now = f.constData();
        QString *source = form->source.data();
        QString *row = form->row.data();
        for (qsizetype p = 1; p < f.size(); ++p) {
            if (now[p].constData() == source[p].constData() && now[p].size() == source[p].size())
                continue;
            const bool same = now[p] == source[p];
            source[p] = now[p];
            if (!same)
                row[p] = p < 10 ? now[p] : storedText(pasal, int(p), attachment, now[p]);
        }
        return form->row;
    }

private:
    struct Form
    {
        QStringList source; // the fields of its form's line before
        QStringList row;    // as the store takes them
    };
    int m_pasal = 0;
    std::vector<Form> m_forms;
};
} // namespace

ImportContext cImporRArIvad::context(const QString &npwp, int pasal, int masa, int tahun, int pembetulan,
                                     const std::function<bool(const QString &)> &cekNpwp)
{
    // A line's check and its counterparty's ask of the same NPWP in turn: the
    // last one asked is answered again without asking.
    std::function<bool(const QString &)> asked;
    if (cekNpwp)
        asked = [cekNpwp, last = std::make_shared<std::pair<QString, bool>>()](const QString &n) {
            if (last->first.isNull() || last->first != n)
                *last = {n, cekNpwp(n)};
            return last->second;
        };
    ImportContext c(ImportRequest{
        .pasal = pasal, .masa = masa, .tahun = tahun, .pembetulan = pembetulan, .npwp = npwp, .cekNpwp = asked});
    auto fill = [](Recordset rs, const QString &column, QSet<QString> &set) {
        set.reserve(rs.RecordCount());
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            set.insert(rs.text(column));
    };
    // Asked a block of lines at a time: which tables hold any number of the
    // year is asked once, at the first block.
    auto holding = std::make_shared<std::optional<QList<NumberTable>>>();
    c.storedAmong = [npwp, pasal, masa, tahun, pembetulan, holding](const QStringList &numbers) {
        if (!*holding)
            *holding = holdingNumbers(npwp, pasal, masa, tahun, pembetulan);
        QSet<QString> stored;
        if ((*holding)->isEmpty())
            return stored;
        // Read straight off the engine: a block's numbers are many, and
        // those it finds seldom are.
        const NumbersQuery q = numbersQuery(**holding, npwp, masa, tahun, pembetulan, numbers);
        SqliteRows rows(DataSource::connection(), q.sql, q.params);
        while (rows.next())
            stored.insert(rows.text(0));
        return stored;
    };
    // Each line's certificate is asked of its record as the store will make it.
    struct Records
    {
        ImportRecordCheck check;
        StoredRows rows;
    };
    auto records = std::make_shared<Records>(Records{ImportRecordCheck(c), {}});
    c.recordRefusal = [records](const QStringList &fields, const ImportContext &ctx) {
        return records->check.refusal(records->rows.of(ctx.pasal, fields), ctx.bursa);
    };
    fill(GetDaftarNTPP(npwp, pasal, masa, tahun, pembetulan), QStringLiteral("NOBUKTI"), c.storedNtpp);
    fill(GetDaftarPartner(), QStringLiteral("NPWP_PARTNER"), c.partners);
    if (pasal == 4) {
        Recordset rs = GetDaftarBursa();
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            c.bursa.addStored(rs.text(QStringLiteral("ID")), rs.text(QStringLiteral("BURSA")));
    }
    if (pasal == 15) {
        cDataGateway gw;
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT SEQ FROM PPH24 WHERE NPWP = ? AND MS_PAJAK = ? AND"
                                                       " TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI <> ?"),
                                        {npwp, masa, tahun, pembetulan, cPPh24::Draft});
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const qint64 seq = rs.value(QStringLiteral("SEQ")).toLongLong();
            c.pph24Stored.insert(seq);
            c.pph24Top = std::max(c.pph24Top, seq);
        }
    }
    if (pasal == 22) {
        Recordset rs = GetDaftarKomoditiMigas();
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            c.komoditi.addStored(rs.text(QStringLiteral("KODE_KOMODITI")), rs.text(QStringLiteral("NAMA_KOMODITI")));
    }
    return c;
}

QString cImporRArIvad::CekSPT(const QString &npwp, int pasal, int masa, int tahun, int pembetulan)
{
    const ReturnFamily *family = ReturnFamily::byPasal(pasal);
    if (!family)
        throw LibraryError(QStringLiteral("Jenis pajak %1 tidak dikenal").arg(pasal));
    if (!ReturnIndex::exists(npwp, family->kdForm, family->kdJenisPajak, masa, tahun, pembetulan))
        return ImportFamilies::noReturnLine(pasal) +
               QStringLiteral("\r\nProses Impor Bukti Potong Tidak Dapat Dilakukan Sebelum SPT Dibuat");
    const int last = ReturnIndex::latest(npwp, family->kdForm, masa, tahun);
    if (last != pembetulan)
        return QStringLiteral("Data SPT Tersebut Bukanlah Data Pembetulan Terakhir (Pembetulan Terakhir Adalah : %1), "
                              "\r\nProses Impor Bukti Potong Tidak Dapat Dilakukan")
            .arg(last);
    return QString();
}

QStringList cImporRArIvad::GetBarisImpor(int pasal, const ImportRows &valid, int dNo)
{
    const int r = dNo - 1;
    if (r < 0 || r >= valid.size())
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada daftar").arg(dNo));
    return storedRow(pasal, valid.fields(r));
}

const QStringList &cImporRArIvad::RowReader::row(int pasal, const ImportRows &valid, int dNo)
{
    const int r = dNo - 1;
    if (r < 0 || r >= valid.size())
        throw LibraryError(QStringLiteral("Baris %1 tidak ada pada daftar").arg(dNo));
    const int n = valid.fieldCount(r);
    if (m_pasal != pasal) {
        m_forms.clear();
        m_pasal = pasal;
    }
    const std::vector<QAnyStringView> &fields = m_fields.fields(valid, r);
    const QAnyStringView code = fields.empty() ? QAnyStringView() : fields.front();
    Form *f = nullptr;
    for (Form &k : m_forms)
        if (QAnyStringView::equal(k.source.value(0), code))
            f = &k;
    // A form code met first, or a row of another length, is read afresh;
    // otherwise only the fields that differ from its form's row before.
    if (!f || f->source.size() != n) {
        if (!f) {
            if (m_forms.size() == 16) // more codes than a family has: start again
                m_forms.clear();
            f = &m_forms.emplace_back();
        }
        f->source.clear();
        f->row.clear();
        for (int p = 0; p < n; ++p)
            f->source << fields[size_t(p)].toString();
        const bool attachment = f->source.value(0) == QLatin1String("F113318");
        for (int p = 0; p < n; ++p)
            f->row << storedText(pasal, p, attachment, f->source.at(p));
        f->at = r;
        return f->row;
    }
    const bool next = f->at == r - 1;
    f->at = r;
    const bool attachment = f->source.value(0) == QLatin1String("F113318");
    for (int p = 1; p < n; ++p) {
        if (next && valid.sameAsAbove(r, p))
            continue;
        const QAnyStringView v = fields[size_t(p)];
        if (QAnyStringView::equal(f->source.at(p), v))
            continue;
        f->source[p] = v.toString();
        f->row[p] = storedText(pasal, p, attachment, f->source.at(p));
    }
    return f->row;
}

void cImporRArIvad::MulaiImpor(int pasal, const QString &npwp, int masa, int tahun, int pembetulan, ImportContext &ctx)
{
    m_store.reset();
    m_store = std::make_unique<ImportStore>(pasal, npwp, masa, tahun, pembetulan, ctx);
}

void cImporRArIvad::ImporBaris(const QStringList &fields)
{
    if (!m_store)
        throw LibraryError(QStringLiteral("Impor Belum Dimulai"));
    try {
        m_store->row(fields);
    } catch (const TotalsGuardError &) {
        // A total stopped at its guard: the period's sum named as it stands.
        m_store->requireSumsFit();
        throw;
    }
}

void cImporRArIvad::UpdDaftarSPT()
{
    if (!m_store)
        throw LibraryError(QStringLiteral("Impor Belum Dimulai"));
    m_store->updateReturn();
}

void cImporRArIvad::Selesai()
{
    if (!m_store)
        throw LibraryError(QStringLiteral("Impor Belum Dimulai"));
    m_store->commit();
    m_store.reset();
}

void cImporRArIvad::store(const QString &npwp, int masa, int tahun, int pembetulan, ImportContext &ctx,
                          const ImportRows &valid, const std::function<void(int)> &progress)
{
    try {
        MulaiImpor(ctx.pasal, npwp, masa, tahun, pembetulan, ctx);
        RowReader rows;
        for (int i = 1; i <= valid.size(); ++i) {
            if (progress)
                progress(i);
            ImporBaris(rows.row(ctx.pasal, valid, i));
        }
        if (progress)
            progress(0);
        UpdDaftarSPT();
        Selesai();
    } catch (...) {
        m_store.reset(); // rolls everything back
        throw;
    }
}

int cImporRArIvad::UpdTabelWP(const PartnerBaruList &partners)
{
    // Every line's counterparty is one of the entries, in the order first
    // named, and a repeated identity is passed over: the entries add what
    // the lines would, one by one.
    cPartnerInfo table;
    PartnerImport::Registered known(table);
    TransactionGuard tx;
    int added = 0;
    for (qsizetype e = 0; e < partners.entryCount(); ++e) {
        const PartnerBaru p = partners.entry(e);
        if (p.npwp.isEmpty() || p.nama.isEmpty() || p.alamat.isEmpty())
            continue;
        if (!known.add(p.npwp, p.nama, p.alamat))
            continue;
        Partner row;
        row.npwp = p.npwp;
        row.nama = p.nama;
        row.alamat = p.alamat;
        row.kodeFaktur = p.kode.isEmpty() ? QStringLiteral("-") : p.kode;
        row.jenis = 2;
        try {
            table.insert(row);
        } catch (const DuplicateRowError &) {
            continue; // registered meanwhile by another user
        }
        ++added;
    }
    tx.commit();
    return added;
}
