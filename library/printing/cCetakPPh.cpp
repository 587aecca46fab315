/*
 * Builds one SQL statement that lists a period's printable documents, and reads its rows into a
 * list for the print window. aListMasaPajak turns the typed period, revision and choices into
 * numbers and conditions, then addArm writes one SELECT for each source that applies and the arms
 * are joined with UNION ALL. The arms share one run of positional parameters, so the text and the
 * values must grow in the same order. Database work runs inside trap, which turns exceptions into
 * messages, and relies on the connection state found once by the constructor.
 */
#include "library/printing/cCetakPPh.h"

#include "library/core/DataSource.h"
#include "library/core/ErrorText.h"
#include "library/core/LibraryError.h"
#include "library/core/SqliteRows.h"
#include "library/core/cDataGateway.h"
#include "library/printing/PrintKinds.h"

#include <QHash>

namespace {
// Error numbers of the conditions this class reports itself.
constexpr int TypeMismatch = 13;
constexpr int NoCurrentRecord = 3021;
constexpr int NoConnection = 3704;
constexpr int NoTable = 3078;

// Spaces around the number are allowed; anything else, an empty text included, throws error 13
// naming the field and the text as typed, so the caller's trap reports it.
int wholeNumber(const QString &text, const QString &what)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw LibraryError(QStringLiteral("%1 \"%2\" bukan bilangan bulat").arg(what, text), TypeMismatch);
    return v;
}

// Table and column names cannot be bound as parameters, so they go into the SQL text as quoted
// identifiers. An inner quote is doubled: a"b becomes "a""b". The replacement works on a copy,
// leaving the caller's name as it was.
QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The statement in the making: the SELECTs and the values for their placeholders. The values of
// all arms lie in one list, in the order the placeholders appear once the arms are joined.
struct Query
{
    QStringList arms;
    QVariantList params;
};

struct Period
{
    QString npwp;
    QString kdJenisPajak;
    int masa = 0, tahun = 0, pembetulan = 0;
};

// The suffix is added to both bounds and is also compared by itself; the bounds here are already
// padded.
struct Range
{
    bool on = false;
    QString low, high, suffix;
};

// The period's rows of one source, narrowed by the kind condition and the range.
void addArm(Query &q, const PrintSource &s, const Period &p, const QString &kind, const Range &range,
            const QString &excludedForm)
{
    QStringList where;
    QString select;
    if (!s.valueColumn.isEmpty()) {
        // One row per value of the column among the period's stored rows.
        const QString value = QStringLiteral("TRIM(IFNULL(%1, ''))").arg(quoted(s.valueColumn));
        // The inner SELECT filters on the stored KD_FORM and JENIS_DOKUMEN but gives out the
        // source's own codes under the same names. The outer SELECT is there so that the
        // conditions added below see the codes given out and the value as NOBUKTI, not the stored
        // columns.
        select = QStringLiteral("SELECT NPWP, KD_JENIS_PAJAK, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, JENIS_DOKUMEN,"
                                " KD_FORM, NOBUKTI FROM (SELECT DISTINCT ? AS NPWP, ? AS KD_JENIS_PAJAK, ? AS MS_PAJAK,"
                                " ? AS TH_PAJAK, ? AS KD_PEMBETULAN_KE, ? AS JENIS_DOKUMEN, ? AS KD_FORM, %1 AS NOBUKTI"
                                " FROM %2 WHERE %3 = ? AND KD_JENIS_PAJAK = ? AND %4 = ? AND %5 = ? AND %6 = ?"
                                " AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND %7 <> ? AND %1 <> '')")
                     .arg(value, quoted(s.table), quoted(s.npwpColumn), quoted(s.monthColumn), quoted(s.yearColumn),
                          quoted(s.revisionColumn), quoted(s.numberColumn));
        // The first seven values fill the inner select list, the next eight its WHERE, in the
        // order of the question marks. The outer WHERE needs no condition of its own, so "1" keeps
        // it valid when nothing is added below.
        q.params << p.npwp << p.kdJenisPajak << p.masa << p.tahun << p.pembetulan << s.jenisDokumen << s.kdForm
                 << p.npwp << p.kdJenisPajak << p.masa << p.tahun << p.pembetulan << s.rowsForm << s.rowsKind
                 << s.draftNumber;
        where << QStringLiteral("1");
    } else if (s.presentWhile.isEmpty()) {
        // The same eight columns in the same order as in the other branches: UNION ALL matches
        // them by position, and the reading loop takes them by index.
        select = QStringLiteral("SELECT %1 AS NPWP, KD_JENIS_PAJAK, %2 AS MS_PAJAK, %3 AS TH_PAJAK,"
                                " %4 AS KD_PEMBETULAN_KE, JENIS_DOKUMEN, KD_FORM, %5 AS NOBUKTI FROM %6")
                     .arg(quoted(s.npwpColumn), quoted(s.monthColumn), quoted(s.yearColumn), quoted(s.revisionColumn),
                          quoted(s.numberColumn), quoted(s.table));
        where << quoted(s.npwpColumn) + QStringLiteral(" = ?") << QStringLiteral("KD_JENIS_PAJAK = ?")
              << quoted(s.monthColumn) + QStringLiteral(" = ?") << quoted(s.yearColumn) + QStringLiteral(" = ?")
              << quoted(s.revisionColumn) + QStringLiteral(" = ?");
        q.params << p.npwp << p.kdJenisPajak << p.masa << p.tahun << p.pembetulan;
        // An empty code means the source is not limited to one form, so its rows keep whatever
        // KD_FORM they store. Each optional condition adds its text and its value together, to
        // keep the two in step.
        if (!s.kdForm.isEmpty()) {
            where << QStringLiteral("KD_FORM = ?");
            q.params << s.kdForm;
        }
        if (!s.jenisDokumen.isEmpty()) {
            where << QStringLiteral("JENIS_DOKUMEN = ?");
            q.params << s.jenisDokumen;
        }
        if (!s.draftNumber.isEmpty()) {
            where << quoted(s.numberColumn) + QStringLiteral(" <> ?");
            q.params << s.draftNumber;
        }
    } else {
        // A list header: one row while any of its running totals holds the period.
        select = QStringLiteral("SELECT NPWP, KD_JENIS_PAJAK, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, JENIS_DOKUMEN,"
                                " KD_FORM, NOBUKTI FROM (SELECT ? AS NPWP, ? AS KD_JENIS_PAJAK, ? AS MS_PAJAK,"
                                " ? AS TH_PAJAK, ? AS KD_PEMBETULAN_KE, ? AS JENIS_DOKUMEN, ? AS KD_FORM,"
                                " '-' AS NOBUKTI)");
        // Seven values for the select list, then five more for each table tested below: with two
        // tables the branch binds 17.
        q.params << p.npwp << p.kdJenisPajak << p.masa << p.tahun << p.pembetulan << s.jenisDokumen << s.kdForm;
        QStringList present;
        for (const QString &t : s.presentWhile) {
            present << QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE NPWP = ? AND KD_JENIS_PAJAK = ? AND MS_PAJAK = ?"
                                      " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND N > 0)")
                           .arg(quoted(t));
            q.params << p.npwp << p.kdJenisPajak << p.masa << p.tahun << p.pembetulan;
        }
        where << QLatin1Char('(') + present.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    if (!excludedForm.isEmpty()) {
        where << QStringLiteral("KD_FORM <> ?");
        q.params << excludedForm;
    }
    // The condition goes in as text with no value added, so it must hold no placeholder. The
    // brackets keep an OR inside it from loosening the conditions joined by AND.
    if (!kind.isEmpty())
        where << QLatin1Char('(') + kind + QLatin1Char(')');
    if (range.on) {
        // Between the two bounds as text, and exactly six characters followed by
        // the suffix, compared as they are (no pattern).
        const QString number =
            s.presentWhile.isEmpty() && s.valueColumn.isEmpty() ? quoted(s.numberColumn) : QStringLiteral("NOBUKTI");
        where << QStringLiteral("%1 BETWEEN ? AND ? AND length(%1) = ? AND substr(%1, 7) = ?").arg(number);
        // With bounds 000005 and 000012 and suffix /X, the text must lie between 000005/X and
        // 000012/X, be 8 characters long and end in /X from the seventh on. 0000071/X sorts
        // between the bounds but has 9 characters, so the length test drops it. A list header's
        // "-" fails that test too, so headers disappear while the range is on.
        q.params << range.low + range.suffix << range.high + range.suffix << 6 + range.suffix.size() << range.suffix;
    }
    q.arms << select + QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}
} // namespace

cCetakPPh::cCetakPPh(const QString &npwp, Reporter report) : m_npwp(npwp.trimmed()), m_report(std::move(report))
{
    // Tried once only. If it fails, the error is reported here and each later query reports error
    // 3704 instead of trying again, so a new object is needed after the connection is restored.
    m_connected = trap([] { DataSource::connection(); });
}

void cCetakPPh::report(const QString &message)
{
    if (m_report)
        m_report(message);
    else
        m_messages << message;
}

// Runs f and tells whether it finished. Callers declare their result outside f and assign it
// inside, so a failure leaves the empty value to be returned. Exceptions that are neither
// LibraryError nor std::exception pass through, as does one thrown by the reporter itself.
template <class F> bool cCetakPPh::trap(F &&f)
{
    try {
        f();
        return true;
    } catch (const LibraryError &e) {
        report(QStringLiteral("%1: %2").arg(e.number()).arg(e.description()));
    } catch (const std::exception &e) {
        report(QStringLiteral("0: %1").arg(ErrorText::of(e)));
    }
    return false;
}

// Numbers are compared as text, where "42" would sort after "000100"; padded to "000042" it sorts
// before it, as the number does.
QString cCetakPPh::padBound(const QString &bound)
{
    if (bound.isEmpty() || bound.size() >= 6)
        return bound;
    return QString(6 - bound.size(), QLatin1Char('0')) + bound;
}

std::optional<Recordset> cCetakPPh::aGetList()
{
    std::optional<Recordset> rs;
    trap([&] {
        if (!m_connected)
            throw LibraryError(QStringLiteral("Koneksi ke database tidak terbuka"), NoConnection);
        cDataGateway gw;
        rs = gw.OpenRecordset(
            QStringLiteral("SELECT KD_JENIS_PAJAK, KD_DOK_SPT, URAIAN FROM DS_REF_JENIS_PAJAK ORDER BY rowid"));
    });
    return rs;
}

QString cCetakPPh::GetFormatNoBukti(qint16 pasal)
{
    QString suffix;
    trap([&] {
        if (!m_connected)
            throw LibraryError(QStringLiteral("Koneksi ke database tidak terbuka"), NoConnection);
        cDataGateway gw;
        Recordset rs =
            gw.OpenRecordset(QStringLiteral("SELECT FORMAT_STRING FROM SETTING_NOBUKTI_PPH WHERE PASAL = ?"), {pasal});
        // The end is tested before the field is read, so a missing row gives a message naming the
        // Pasal. The suffix then stays empty and the caller goes on.
        if (rs.IsEOF())
            throw LibraryError(QStringLiteral("Setting nomor bukti potong Pasal %1 tidak ditemukan").arg(pasal),
                               NoCurrentRecord);
        suffix = rs.text(QStringLiteral("FORMAT_STRING")).trimmed();
    });
    return suffix;
}

std::optional<PrintedRows> cCetakPPh::aListMasaPajak(const QString &strJnsPajak, bool, bool bInduk,
                                                     const QString &sMasaPajak, bool bDaftar, bool bBuktiPotong,
                                                     const QString &strKdPemb, const QString &strJenisWP, bool bFtrBP,
                                                     const QString &dBP0, const QString &dBP1)
{
    // An unknown form gives a null family, which is refused only inside the trap below. The suffix
    // lookup before it runs with Pasal 0 and traps its own errors, so one call can report two
    // messages, as it does without a connection.
    const PrintFamily *family = PrintFamily::byKdForm(strJnsPajak);
    // The suffix is looked up on every call, the range used or not.
    const QString suffix = GetFormatNoBukti(qint16(family ? family->pasal : 0));
    std::optional<PrintedRows> result;
    trap([&] {
        if (!m_connected)
            throw LibraryError(QStringLiteral("Koneksi ke database tidak terbuka"), NoConnection);
        if (!family)
            throw LibraryError(QStringLiteral("Jenis SPT %1 tidak dikenal").arg(strJnsPajak), NoTable);
        Period p;
        p.npwp = m_npwp;
        p.kdJenisPajak = family->kdJenisPajak;
        // Taken by position: "03/2012" gives 3 and 2012, and the character between them is not
        // looked at. "3/2012" fails with error 13, because its first two characters are "3/".
        p.masa = wholeNumber(sMasaPajak.mid(0, 2), QStringLiteral("Zuzo pajak"));
        p.tahun = wholeNumber(sMasaPajak.mid(3, 4), QStringLiteral("Tahun pajak"));
        p.pembetulan = wholeNumber(strKdPemb, QStringLiteral("Kode pembetulan"));

        const int choice = PrintFamily::choice(bInduk, bBuktiPotong, bDaftar);
        const bool collector = strJenisWP == QLatin1String("Pemungut"); // exactly, letter case included
        const QString kind = family->condition(choice, collector);
        Range range;
        // Only the choices that hold certificates take the range; no choice at all never does.
        range.on = bFtrBP && bBuktiPotong;
        range.low = padBound(dBP0);
        range.high = padBound(dBP1);
        range.suffix = suffix;

        // Which kinds of source take part. A Collector family always reads payments, and reads
        // documents only when the taxpayer kind matched exactly.
        bool documents = true, payments = false;
        QString excluded;
        switch (family->tables) {
        case PrintFamily::Tables::Documents:
            break;
        case PrintFamily::Tables::Both:
            payments = true;
            break;
        case PrintFamily::Tables::Collector:
            documents = collector;
            payments = true;
            break;
        }
        Query q;
        for (const PrintSource *s : PrintSources::ofFamily(family->kdJenisPajak)) {
            const bool payment = s->standsFor == PrintTable::Payments;
            if (payment ? !payments : !documents)
                continue;
            // The form left out applies to payment sources for a collector only. A source fixed to
            // that form is skipped whole; one with no fixed form gets the exclusion in its SQL;
            // one fixed to another form cannot hold it and needs no condition.
            const QString exclude = payment && collector ? family->collectorOwnPayments : QString();
            if (!exclude.isEmpty() && s->kdForm == exclude)
                continue;
            addArm(q, *s, p, kind, range, s->kdForm.isEmpty() ? exclude : QString());
        }
        if (q.arms.isEmpty())
            throw LibraryError(QStringLiteral("Tidak ada tabel dokumen untuk SPT %1").arg(strJnsPajak), NoTable);
        // The ORDER BY stands after the last arm and so sorts the joined rows of all sources, not
        // those of one arm.
        const QString sql = q.arms.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY ") +
                            family->order.join(QStringLiteral(", "));
        PrintedRows rows;
        SqliteRows r(DataSource::connection(), sql, q.params);
        // Form codes and kinds are few: the rows share one copy of each.
        QString lastForm, lastJenis;
        // Column indexes follow the arms' select list, counted from 0: 2 to 4 are month, year and
        // revision, 5 the kind, 6 the form, 7 the number. A text equal to the previous row's is
        // replaced by that copy, so runs of equal codes share one buffer.
        while (r.next()) {
            PrintedRow row;
            row.kdForm = r.text(6);
            if (row.kdForm == lastForm)
                row.kdForm = lastForm;
            else
                lastForm = row.kdForm;
            row.jenisDokumen = r.text(5);
            if (row.jenisDokumen == lastJenis)
                row.jenisDokumen = lastJenis;
            else
                lastJenis = row.jenisDokumen;
            row.masa = int(r.integer(2));
            row.tahun = int(r.integer(3));
            row.pembetulan = int(r.integer(4));
            row.noBukti = r.text(7);
            rows.push_back(std::move(row));
        }
        // Set only after the last row is read: an error halfway gives no result rather than part
        // of a list, while a period without documents gives an empty list.
        result = std::move(rows);
    });
    return result;
}
