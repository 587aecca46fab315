/*
 * Holds one PBK in memory as a recordset row, checks each value on its way in, and writes to
 * DATPBK only on save. periodOf() resolves the period's current revision, which is part of the key
 * of drafts and stored rows alike. AddNew() starts a draft in DraftRows but does not open it:
 * OpenRecord() must follow before set(), get() or SaveRecord() will work. The field table drives
 * both the checks and the columns written. SaveRecord() inserts a draft or updates a stored row,
 * then reopens the result under its number.
 */
#include "library/payments/cPBK.h"

#include "library/core/Clock.h"
#include "library/core/DraftRows.h"
#include "library/core/LibraryError.h"
#include "library/core/PlainText.h"
#include "library/core/Scaled.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/PaymentPeriod.h"
#include "library/documents/PaymentTotals.h"
#include "library/documents/ReturnClasses.h"
#include "library/payments/PBKList.h"
#include "library/profile/ProfileStore.h"

#include <QRegularExpression>

// Serves both as the number of a PBK not yet stored and, in the NPWP fields, as the value for no
// NPWP.
const QString cPBK::Draft = QStringLiteral("-");

namespace {
// Each kind has its branch in accept(); a kind added here without one would let its values through
// unchecked.
enum class Kind { Text, Basis, Npwp, Code4, Code3, Month, Year, Date, Amount };
struct Field
{
    const char *name;
    Kind kind;
    int length = 0; // texts: the longest accepted
};

// The fields a PBK takes, in the order of its form.
const QList<Field> &fields()
{
    // The names are at once what set() takes and the columns SaveRecord() writes, so a column left
    // out here can be neither set nor saved. NoBuktiPBK is among them, which is what lets a save
    // rename a stored PBK.
    static const QList<Field> list = {
        {"NoBuktiPBK", Kind::Text, 100},
        {"optDasarPBK", Kind::Basis},
        {"DasarPBK", Kind::Text, 255},
        {"NomorPBK", Kind::Text, 100},
        {"TanggalPBK", Kind::Date},
        {"Nama", Kind::Text, 100},
        {"Alamat", Kind::Text, 255},
        {"NPWP", Kind::Npwp},
        {"UraianJnsPjk", Kind::Text, 100},
        {"KodeJnsPjk", Kind::Code4},
        {"MsPjk", Kind::Month},
        {"ThPjk", Kind::Year},
        {"OptSKPLB", Kind::Text, 10},
        {"NomorSKPLB", Kind::Text, 15},
        {"KodeJnsSetoran", Kind::Code3},
        {"UraianLain", Kind::Text, 100},
        {"KetUraianLain", Kind::Text, 100},
        {"NamaTertuju", Kind::Text, 100},
        {"AlamatTertuju", Kind::Text, 255},
        {"NPWPTertuju", Kind::Npwp},
        {"UraianJnsPjkTertuju", Kind::Text, 100},
        {"KodeJnsPjkTertuju", Kind::Code4},
        {"MsPjkTertuju", Kind::Month},
        {"ThPjkTertuju", Kind::Year},
        {"OptSKPKB", Kind::Text, 10},
        {"NomorSKPKBTertuju", Kind::Text, 15},
        {"KodeJnsSetoranTertuju", Kind::Code3},
        {"UraianLainTertuju", Kind::Text, 100},
        {"KetUraianLainTertuju", Kind::Text, 100},
        {"TanggalBerlaku", Kind::Date},
        {"JumlahPBK", Kind::Amount},
        {"TempatPembuatanPBK", Kind::Text, 50},
        {"TanggalPembuatanPBK", Kind::Date},
        {"NamaPjbtKPP", Kind::Text, 100},
        {"NIPPjbtKPP", Kind::Text, 50},
    };
    return list;
}

// Ignores case and returns the table's own entry, or null for an unknown name. The pointer stays
// valid because the list is static.
const Field *find(const QString &name)
{
    for (const Field &f : fields())
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

[[noreturn]] void refuse(const Field &f, const QString &why)
{
    throw LibraryError(QStringLiteral("%1: %2").arg(QLatin1String(f.name), why));
}

// Tells integers from text and other types. Text made of digits is not whole, so accept() checks
// it by pattern instead.
bool isWhole(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
        return true;
    default:
        return false;
    }
}

// The value as stored, or a refusal that changes nothing.
QVariant accept(const Field &f, const QVariant &value)
{
    const QString t = value.toString().trimmed();
    auto digits = [&](int n) { return QRegularExpression(QStringLiteral("^\\d{%1}$").arg(n)).match(t).hasMatch(); };
    switch (f.kind) {
    case Kind::Text:
        // The length is taken after trimming, so spaces around the text don't count towards the
        // limit.
        if (t.size() > f.length)
            refuse(f, QStringLiteral("paling banyak %1 karakter").arg(f.length));
        PlainText::require(t, QLatin1String(f.name));
        return t;
    case Kind::Basis: {
        // Anything but an integer becomes 0 and fails the range check, so even the text "1" is
        // refused.
        const int b = isWhole(value) ? value.toInt() : 0;
        if (b < 1 || b > 4)
            refuse(f, QStringLiteral("dasar pemindahbukuan harus 1 sampai 4"));
        return b;
    }
    case Kind::Npwp:
        // "-" passes, but an empty text does not: an NPWP field is cleared by setting "-".
        if (t != cPBK::Draft && !digits(15))
            refuse(f, QStringLiteral("NPWP harus 15 digit"));
        return t;
    case Kind::Code4:
        // Empty means no code; otherwise exactly four digits, leading zeros included, so the value
        // stays text.
        if (!t.isEmpty() && !digits(4))
            refuse(f, QStringLiteral("kode MAP harus 4 digit"));
        return t;
    case Kind::Code3:
        if (!t.isEmpty() && !digits(3))
            refuse(f, QStringLiteral("kode jenis setoran harus 3 digit"));
        return t;
    case Kind::Month:
    case Kind::Year: {
        // Takes an integer or a text of one to four digits. The pattern is needed beside toInt(),
        // which would also read "+5". 0 passes as no month or year, 13 is refused as a month, and
        // an empty text is refused for both.
        bool ok = isWhole(value);
        const int n = ok ? value.toInt() : t.toInt(&ok);
        const bool digitsOnly = isWhole(value) || QRegularExpression(QStringLiteral("^\\d{1,4}$")).match(t).hasMatch();
        if (!ok || !digitsOnly || n < 0 || (f.kind == Kind::Month && n > 12) || n > 9999)
            refuse(f, f.kind == Kind::Month ? QStringLiteral("Kode Zuzo Pajak Harus Dalam Kisaran (1 - 12)")
                                            : QStringLiteral("tahun tidak valid"));
        return n;
    }
    case Kind::Date: {
        const QDate d = value.toDate();
        // An empty date is refused too, so a date field can be changed but not cleared.
        if (!d.isValid())
            refuse(f, QStringLiteral("tanggal tidak valid"));
        return d.toString(Qt::ISODate);
    }
    case Kind::Amount: {
        // Digits, an optional decimal comma: half up to whole rupiah.
        if (!isWhole(value) && !QRegularExpression(QStringLiteral("^\\d+(,\\d*)?$")).match(t).hasMatch())
            refuse(f, QStringLiteral("jumlah harus angka"));
        // The text "1500,5" becomes 1501. "1.500" never gets here, because the pattern admits no
        // thousands separator.
        const Scaled::Reading r =
            isWhole(value) ? Scaled::Reading{value.toLongLong(), Scaled::Fault::None} : Scaled::readIndonesian(t, 0);
        // The limit is checked after rounding, so "999999999999999,5" is refused. Only an integer
        // can be negative here, as the pattern admits no sign.
        if (!r.ok() || r.value < 0 || r.value > 999999999999999LL)
            refuse(f, QStringLiteral("jumlah tidak valid"));
        const qint64 v = r.value;
        return v;
    }
    }
    return value;
}

QString periodWhere()
{
    // Five placeholders, filled by Period::values() in this very order; change the two together.
    return QStringLiteral("NPWP_WP = ? AND KODEPASAL = ? AND MsPjkPBK = ? AND ThPjkPBK = ? AND KD_PEMBETULAN_KE = ?");
}

struct Period
{
    // Not owned: it points at the entry that PaymentPeriod::ofPasal() returned by reference.
    const ReturnFamily *family;
    QString npwp;
    int month, year, revision;
    QVariantList values() const { return {npwp, family->pasal, month, year, revision}; }
};

// Checks the period and trims the NPWP before asking for the revision. The revision is looked up
// anew on each call, so two calls can differ when a new one is stored between them; SaveRecord()
// checks for that.
Period periodOf(const QString &npwp, int pasal, int masa, int tahun)
{
    if (masa < 1 || masa > 12 || tahun < 1900)
        throw LibraryError(QStringLiteral("Masa pajak PBK %1/%2 tidak valid").arg(masa).arg(tahun));
    const ReturnFamily &f = PaymentPeriod::ofPasal(pasal);
    const QString n = npwp.trimmed();
    if (n.isEmpty())
        throw LibraryError(QStringLiteral("NPWP belum ditentukan"));
    return {&f, n, masa, tahun, PaymentPeriod::currentRevision(n, f, masa, tahun)};
}

const QString Table = QStringLiteral("DATPBK");

// What tells this run's draft of the period apart.
QVariantList draftKey(const Period &p)
{
    // The period's five values with "-" as the number. The revision is one of them, so a draft
    // belongs to the revision that was current when it was started.
    return p.values() + QVariantList{cPBK::Draft};
}

// Matches the number exactly as given, so callers trim it first. Drafts are not in DATPBK and are
// not counted.
int countNumber(const Period &p, const QString &noBukti)
{
    cDataGateway gw;
    return gw
        .Scalar(QStringLiteral("SELECT COUNT(*) FROM DATPBK WHERE ") + periodWhere() +
                    QStringLiteral(" AND NoBuktiPBK = ?"),
                p.values() + QVariantList{noBukti})
        .toInt();
}
} // namespace

void cPBK::OpenList(const QString &npwp, int pasal, int masa, int tahun)
{
    const Period p = periodOf(npwp, pasal, masa, tahun);
    cDataGateway gw;
    m_rs =
        gw.OpenRecordset(QStringLiteral("SELECT NoBuktiPBK, MsPjkPBK, ThPjkPBK, TanggalBerlaku, JumlahPBK,"
                                        " KodeJnsPjkTertuju, KodeJnsSetoranTertuju FROM DATPBK WHERE ") +
                             periodWhere() + QStringLiteral(" AND NoBuktiPBK <> ? ORDER BY TanggalBerlaku, NoBuktiPBK"),
                         p.values() + QVariantList{Draft});
    // m_rs now holds the list, so set(), get() and SaveRecord() refuse until the next
    // OpenRecord(). Values set on a PBK that was open and not saved are gone.
    m_open = false;
}

std::unique_ptr<PBKList> cPBK::List(const QString &npwp, int pasal, int masa, int tahun)
{
    const Period p = periodOf(npwp, pasal, masa, tahun);
    return std::make_unique<PBKList>(p.npwp, p.family->pasal, p.month, p.year, p.revision);
}

bool cPBK::IsPBKAda(const QString &npwp, int pasal, const QString &noBukti, int masa, int tahun)
{
    const Period p = periodOf(npwp, pasal, masa, tahun);
    // A draft exists only in DraftRows, so the table cannot answer for it.
    if (noBukti.trimmed() == Draft)
        return DraftRows::holds(Table, draftKey(p));
    return countNumber(p, noBukti.trimmed()) > 0;
}

// Gives every field of the table but NoBuktiPBK, which AddNew() supplies with the key; adding it
// here would name that column twice.
std::vector<std::pair<QString, QVariant>> cPBK::StartValues(const QDate &day)
{
    const std::optional<QHash<QString, QVariant>> profile = ProfileStore::load();
    if (!profile)
        throw LibraryError(QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"));
    const QString date = day.toString(Qt::ISODate);
    const QString empty;
    std::vector<std::pair<QString, QVariant>> v;
    auto add = [&v](const char *column, const QVariant &value) { v.emplace_back(QString::fromLatin1(column), value); };
    add("optDasarPBK", 1);
    for (const char *c : {"DasarPBK", "NomorPBK"})
        add(c, empty);
    add("TanggalPBK", date);
    add("Nama", empty);
    add("Alamat", empty);
    // "-" and not empty, because set() would refuse an empty NPWP.
    add("NPWP", Draft);
    for (const char *c : {"UraianJnsPjk", "KodeJnsPjk"})
        add(c, empty);
    // 0 stands for no month. This field is apart from the key's MsPjkPBK, which periodOf() holds
    // to 1 to 12.
    add("MsPjk", 0);
    add("ThPjk", 0);
    for (const char *c : {"OptSKPLB", "NomorSKPLB", "KodeJnsSetoran", "UraianLain", "KetUraianLain"})
        add(c, empty);
    add("NamaTertuju", profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString().trimmed());
    add("AlamatTertuju", profile->value(QStringLiteral("ALAMAT")).toString().trimmed());
    add("NPWPTertuju", profile->value(QStringLiteral("NPWP")).toString().trimmed());
    for (const char *c : {"UraianJnsPjkTertuju", "KodeJnsPjkTertuju"})
        add(c, empty);
    add("MsPjkTertuju", 0);
    add("ThPjkTertuju", 0);
    for (const char *c :
         {"OptSKPKB", "NomorSKPKBTertuju", "KodeJnsSetoranTertuju", "UraianLainTertuju", "KetUraianLainTertuju"})
        add(c, empty);
    add("TanggalBerlaku", date);
    add("JumlahPBK", 0);
    add("TempatPembuatanPBK", empty);
    add("TanggalPembuatanPBK", date);
    add("NamaPjbtKPP", empty);
    add("NIPPjbtKPP", empty);
    return v;
}

void cPBK::AddNew(int pasal, const QString &noBukti, int masa, int tahun)
{
    // Comes first because it throws while no profile is set. Should the second load still find
    // none, the empty NPWP is refused by periodOf().
    const std::vector<std::pair<QString, QVariant>> start = StartValues(Clock::today());
    const std::optional<QHash<QString, QVariant>> profile = ProfileStore::load();
    const QString npwp = profile ? profile->value(QStringLiteral("NPWP")).toString().trimmed() : QString();
    const Period p = periodOf(npwp, pasal, masa, tahun);
    const QString no = noBukti.trimmed();
    // The real number is set later through LetNoBuktiPBK() and is checked when the PBK is saved.
    if (no != Draft)
        throw LibraryError(QStringLiteral("PBK baru dibuat dengan nomor \"-\""));
    // The draft is this run's own, held in memory until it is stored: a clerk
    // starting a PBK never touches another clerk's.
    DraftRows::Columns row = {{QStringLiteral("NPWP_WP"), p.npwp},
                              {QStringLiteral("KODEPASAL"), p.family->pasal},
                              {QStringLiteral("MsPjkPBK"), p.month},
                              {QStringLiteral("ThPjkPBK"), p.year},
                              {QStringLiteral("KD_PEMBETULAN_KE"), p.revision},
                              {QStringLiteral("NoBuktiPBK"), Draft},
                              {QStringLiteral("KD_JENIS_PAJAK"), p.family->kdJenisPajak}};
    for (const auto &[column, value] : start)
        row.append({column, value});
    // The record held by this object is left as it was; the caller opens the draft with
    // OpenRecord() under "-".
    DraftRows::start(Table, draftKey(p), row);
}

void cPBK::OpenRecord(const QString &npwp, int pasal, const QString &noBukti, int masa, int tahun)
{
    const Period p = periodOf(npwp, pasal, masa, tahun);
    const QString no = noBukti.trimmed();
    const QString notFound = QStringLiteral("Data PBK Nomor %1 Tidak Ditemukan").arg(no);
    Recordset rs;
    if (no == Draft) {
        rs = DraftRows::open(Table, draftKey(p), QStringLiteral("*"), notFound);
    } else {
        cDataGateway gw;
        rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM DATPBK WHERE ") + periodWhere() +
                                  QStringLiteral(" AND NoBuktiPBK = ?"),
                              p.values() + QVariantList{no});
        if (rs.isEmpty())
            throw LibraryError(notFound);
    }
    // Reached only once the row is found: a failed open throws earlier and leaves the previous
    // record and its key untouched.
    m_rs = rs;
    m_open = true;
    m_npwp = p.npwp;
    m_pasal = pasal;
    m_masa = masa;
    m_tahun = tahun;
    m_revision = p.revision;
    // The number the PBK was opened under. It stays while NoBuktiPBK in the row is edited, so a
    // save can tell a rename and still find the old row.
    m_noBukti = no;
}

void cPBK::requireOpen() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Data PBK Belum Dibuka"));
}

void cPBK::set(const QString &field, const QVariant &value)
{
    requireOpen();
    // Key columns such as NPWP_WP are not in the table, so a caller cannot move a PBK to another
    // period through here.
    const Field *f = find(field);
    if (!f)
        throw LibraryError(QStringLiteral("Kolom %1 tidak dapat diisi").arg(field));
    m_rs.setValue(QLatin1String(f->name), accept(*f, value)); // a refusal throws before anything changes
}

QVariant cPBK::get(const QString &field) const
{
    requireOpen();
    // Reads any column of the row, the key columns included, not only those set() accepts.
    return m_rs.value(field);
}

void cPBK::SaveRecord(const QString &npwp, int pasal, int masa, int tahun, const QString &noBukti)
{
    requireOpen();
    // The arguments must name the PBK as it was opened, not as it will be stored: a draft renamed
    // to "7" is still saved with "-". After that save the open number is "7", and the next save
    // must pass it.
    if (npwp.trimmed() != m_npwp || pasal != m_pasal || masa != m_masa || tahun != m_tahun ||
        noBukti.trimmed() != m_noBukti)
        throw LibraryError(QStringLiteral("Data PBK yang disimpan bukan data PBK yang dibuka"));
    // The number to store under is taken from the row, where LetNoBuktiPBK() put it.
    const QString no = m_rs.text(QStringLiteral("NoBuktiPBK")).trimmed();
    if (no.isEmpty() || no == Draft)
        throw LibraryError(QStringLiteral("Nomor Bukti PemindahBukuan Harus Diisi"));
    const Period p = periodOf(npwp, pasal, masa, tahun);
    // The period moved to another revision after the PBK was opened. Going on would insert a draft
    // under a revision it was not started for, or look for a stored row where it was not read.
    if (p.revision != m_revision)
        throw LibraryError(QStringLiteral("Masa pajak PBK telah berganti pembetulan; buka kembali data PBK"));
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    // An unchanged number is skipped because the PBK would count itself. A draft is always
    // checked, since "-" can no longer be its new number here.
    if (no != m_noBukti && countNumber(p, no) > 0)
        throw LibraryError(QStringLiteral("Nomor Bukti PemindahBukuan Tersebut Telah Dipakai"));
    const bool draft = m_noBukti == Draft;
    if (draft) {
        // The draft becomes a row of its own, whatever other drafts of the
        // period other clerks hold.
        QStringList columns = {QStringLiteral("NPWP_WP"),          QStringLiteral("KODEPASAL"),
                               QStringLiteral("MsPjkPBK"),         QStringLiteral("ThPjkPBK"),
                               QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("KD_JENIS_PAJAK")};
        // Must follow the order of the six columns above; the loop then adds each field's name and
        // value in step.
        QVariantList values = p.values() + QVariantList{p.family->kdJenisPajak};
        for (const Field &f : fields()) {
            columns << QLatin1String(f.name);
            values << m_rs.value(QLatin1String(f.name));
        }
        // Six key columns and 35 fields make 41 columns: one "?" in the text and ", ?" repeated 40
        // times.
        gw.ExecSQL(QStringLiteral("INSERT INTO DATPBK (%1) VALUES (?%2)")
                       .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size() - 1)),
                   values);
    } else {
        QStringList sets;
        QVariantList values;
        for (const Field &f : fields()) {
            sets << QStringLiteral("%1 = ?").arg(QLatin1String(f.name));
            values << m_rs.value(QLatin1String(f.name));
        }
        // The new values come first and the key last, as in the text. The key uses the old number,
        // while NoBuktiPBK among the sets carries the new one.
        gw.ExecSQL(QStringLiteral("UPDATE DATPBK SET %1 WHERE ").arg(sets.join(QStringLiteral(", "))) + periodWhere() +
                       QStringLiteral(" AND NoBuktiPBK = ?"),
                   values + p.values() + QVariantList{m_noBukti});
        // No row matched, so the PBK was deleted or renamed since it was opened. Throwing here
        // skips the commit.
        if (gw.RowsAffected() != 1)
            throw LibraryError(QStringLiteral("Data PBK Nomor %1 Tidak Ditemukan").arg(m_noBukti));
    }
    // Runs after the write, so that the period is judged with this PBK in it, and before the
    // commit, so that a refusal keeps the change from being committed.
    PaymentTotals::requirePbkFits(p.npwp, p.family->pasal, p.month, p.year, p.revision);
    tx.commit();
    // Should a transaction around the save still be rolled back, the record
    // is again what it was, for another try.
    TransactionGuard::onRollback(
        [this, alive = std::weak_ptr<int>(m_alive), before = m_noBukti, rs = m_rs, open = m_open] {
            // The callback can outlive this object. m_alive goes with the object, so an expired
            // pointer means that `this` must not be touched.
            if (alive.expired())
                return;
            // These copies were taken before the reopening below, so they bring back the old
            // number and the row with its edits.
            m_noBukti = before;
            m_rs = rs;
            m_open = open;
        });
    // Only after the commit: a save that fails before it leaves the draft in place for another
    // try.
    if (draft)
        DraftRows::drop(Table, draftKey(p));
    // The record now is the stored PBK under its number.
    OpenRecord(npwp, pasal, no, masa, tahun);
}

void cPBK::DeleteRecord(const QString &npwp, int pasal, const QString &noBukti, int masa, int tahun)
{
    const Period p = periodOf(npwp, pasal, masa, tahun);
    const QString no = noBukti.trimmed();
    if (no == Draft) {
        DraftRows::drop(Table, draftKey(p)); // a draft was never stored
    } else {
        cDataGateway gw;
        TransactionGuard tx(gw.database());
        // A number the period doesn't hold deletes nothing and raises no error.
        gw.ExecSQL(QStringLiteral("DELETE FROM DATPBK WHERE ") + periodWhere() + QStringLiteral(" AND NoBuktiPBK = ?"),
                   p.values() + QVariantList{no});
        tx.commit();
    }
    // Closes the record only if it is the one just deleted, so that it can't be edited or saved
    // any further. Any other open PBK stays open.
    if (m_open && no == m_noBukti && p.npwp == m_npwp && pasal == m_pasal && masa == m_masa && tahun == m_tahun)
        m_open = false;
}

void cPBK::UpdSPTInduk(const QString &npwp, const QString &kdForm, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    ReturnClasses::updatePaymentCount(npwp, kdForm, masa, tahun, pembetulan);
}

Recordset cPBK::GetRefMAP()
{
    cDataGateway gw;
    return gw.OpenRecordset(
        QStringLiteral("SELECT KD_MAP_BARU AS KdMAP_BARU, KD_MAP_LAMA AS KdMAP_LAMA, NM_MAP FROM REF_MAP"
                       " ORDER BY KD_MAP_BARU"));
}

Recordset cPBK::GetRefJnsSetoran()
{
    cDataGateway gw;
    // REF_SSP pairs account codes with deposit types, so one type can stand in several rows;
    // DISTINCT gives it once.
    return gw.OpenRecordset(
        QStringLiteral("SELECT DISTINCT KD_JNS_SETOR AS KD_JNS_BYR FROM REF_SSP ORDER BY KD_JNS_SETOR"));
}
