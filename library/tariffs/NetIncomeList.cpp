/*
 * Serves the net-income percentages of Pasal 23 services from one database table per regulation,
 * with a file in the program folder filling what a table lacks. The regulation given to the
 * constructor selects table, file and service count. missingCodes() finds the gaps; Repair()
 * stores them, while inForce() only adds them to its query result. services() reads through
 * inForce(), and SavePercentages() repairs before it updates.
 */
#include "library/tariffs/NetIncomeList.h"

#include "library/core/LibraryError.h"
#include "library/core/ProgramFolder.h"
#include "library/core/Scaled.h"
#include "library/core/TextFile.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/tariffs/RefJasa.h"

#include <QSet>

namespace {
struct Definition
{
    const char *table;
    int services;
    const char *regulation;
    const char *file;
};

// The enum value is the array index, so the entries must stand in the order of
// NetIncomeList::Regulation.
const Definition &definition(NetIncomeList::Regulation r)
{
    static const Definition defs[] = {
        {"JENIS_KOMODITI", 37, "SK. Norvadi No. KEP-170/QV./2002", "REF_JASA_KEP170_2002.csv"},
        {"REF_JASA_PER178_2006", 18, "PER. Norvadi No. PER-178/QV./2006", "REF_JASA_PER178_2006.csv"},
        {"REF_JASA_PER70_2007", 33, "PER. Norvadi No. PER-70/QV./2007", "REF_JASA_PER70_2007.csv"},
    };
    return defs[r];
}
} // namespace

NetIncomeList::NetIncomeList(Regulation regulation) : m_regulation(regulation) {}

NetIncomeList::Regulation NetIncomeList::forPeriod(int month, int year)
{
    if (year < 2007)
        return Kep170;
    if (year == 2007 && month <= 3)
        return Per178;
    return Per70;
}

// An invalid date has year 0 and so gives Kep170.
NetIncomeList::Regulation NetIncomeList::forDate(const QDate &date)
{
    return forPeriod(date.month(), date.year());
}

QString NetIncomeList::tableName() const
{
    return QString::fromLatin1(definition(m_regulation).table);
}

int NetIncomeList::serviceCount() const
{
    return definition(m_regulation).services;
}

QString NetIncomeList::regulationName() const
{
    return QString::fromLatin1(definition(m_regulation).regulation);
}

QString NetIncomeList::fileName() const
{
    return QString::fromLatin1(definition(m_regulation).file);
}

// Pads with zeros, 7 giving "07", so that text order equals number order.
QString NetIncomeList::code(int service)
{
    return QStringLiteral("%1").arg(service, 2, 10, QLatin1Char('0'));
}

const QList<NetIncomeList::Service> &NetIncomeList::builtIn() const
{
    if (!m_builtIn.isEmpty())
        return m_builtIn;
    const QStringList lines = TextFile::readLines(programFile(fileName()));
    QList<Service> list;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        std::optional<Service> s;
        try {
            s = RefJasa::readLine(lines.at(i));
        } catch (const LibraryError &) {
            throw LibraryError(TextFile::lineRefusal(fileName(), int(i + 1)));
        }
        // Takes a line only when its code is the next one due: after "01" and "02" only "03" is
        // added. A duplicate, "00" or a code out of turn is passed over, and a gap leaves the list
        // short for the count check below.
        if (s && s->code == code(int(list.size()) + 1))
            list.append(*s); // the services in code order; the header and blank lines give none
    }
    if (list.size() != serviceCount())
        throw LibraryError(QStringLiteral("Daftar Jasa Pada File %1 Tidak Lengkap").arg(fileName()));
    // Cached only after the count check, so a failed load leaves the cache empty and the next call
    // reads the file again.
    m_builtIn = list;
    return m_builtIn;
}

QStringList NetIncomeList::missingCodes() const
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT KODE_KOMODITI FROM %1 WHERE PASAL = 23").arg(tableName()));
    QSet<QString> stored;
    for (; !rs.IsEOF(); rs.MoveNext())
        stored.insert(rs.text(QStringLiteral("KODE_KOMODITI")));
    QStringList missing;
    // Counts from 0 for the hidden row, so 18 services mean 19 codes.
    for (int i = 0; i <= serviceCount(); ++i)
        if (!stored.contains(code(i)))
            missing << code(i);
    return missing;
}

NetIncomeList::Repaired NetIncomeList::Repair()
{
    Repaired r;
    TransactionGuard tx;
    cDataGateway gw;
    // Must be read before the inserts below, which would make the table look filled.
    r.wasEmpty = !gw.Scalar(QStringLiteral("SELECT 1 FROM %1 WHERE PASAL = 23 LIMIT 1").arg(tableName())).isValid();
    r.added = missingCodes();
    if (r.added.isEmpty())
        return r;
    // Loaded only when something is missing, so a complete table needs no file here.
    const QList<Service> &defaults = builtIn();
    for (const QString &c : std::as_const(r.added)) {
        // The built-in list starts at service 1: code "07" is entry 6, and "00" has no entry,
        // hence the empty name and 0.
        const int i = c.toInt();
        const QString name = i == 0 ? QString() : defaults.at(i - 1).name;
        const qint64 percent = i == 0 ? 0 : defaults.at(i - 1).percent;
        gw.ExecSQL(
            QStringLiteral("INSERT INTO %1 (KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO, PASAL) VALUES (?, ?, ?, 23)")
                .arg(tableName()),
            {c, name, Scaled::text2(percent)});
    }
    tx.commit();
    return r;
}

Recordset NetIncomeList::inForce() const
{
    QString sql =
        QStringLiteral("SELECT KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO FROM %1 WHERE PASAL = 23").arg(tableName());
    QVariantList shipped;
    const QStringList missing = missingCodes();
    for (const QString &c : missing) {
        const int i = c.toInt();
        // Each missing code adds one row of three placeholders, and its three values join the list
        // in the same order. No code can appear twice through this, as only codes without a stored
        // row are added.
        sql += QStringLiteral(" UNION ALL SELECT ?, ?, ?");
        shipped << c << (i == 0 ? QString() : builtIn().at(i - 1).name)
                << Scaled::text2(i == 0 ? 0 : builtIn().at(i - 1).percent);
    }
    cDataGateway gw;
    return gw.OpenRecordset(sql + QStringLiteral(" ORDER BY 1"), shipped);
}

QList<NetIncomeList::Service> NetIncomeList::services() const
{
    // Loaded even when the table is complete, so an unusable file makes this throw in any case.
    const QList<Service> &defaults = builtIn();
    Recordset rs = inForce();
    QList<Service> out;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString c = rs.text(QStringLiteral("KODE_KOMODITI"));
        int i = 0;
        for (int k = 1; k <= serviceCount() && i == 0; ++k)
            if (c == code(k))
                i = k;
        // Drops "00" and stored codes beyond N, which inForce() passes on.
        if (i == 0)
            continue;
        const Service &d = defaults.at(i - 1);
        Service s{c, rs.text(QStringLiteral("NAMA_KOMODITI")), d.percent};
        if (s.name.isEmpty())
            s.name = d.name;
        // The built-in percentage set above stays unless the stored text can be read; "26.66"
        // replaces it with 2666.
        const Scaled::Reading p = Scaled::readStored(rs.value(QStringLiteral("TARIF_NETTO")), 2);
        if (p.ok())
            s.percent = p.value;
        out << s;
    }
    return out;
}

void NetIncomeList::SavePercentages(const QList<qint64> &percentages)
{
    // Checked before anything is written, because the loop below indexes the list by service
    // number, entry 0 being "01".
    if (percentages.size() != serviceCount())
        throw LibraryError(QStringLiteral("Jumlah Persentase Tidak Sesuai Dengan Daftar Jasa"));
    TransactionGuard tx;
    // An UPDATE of a code without a row would change nothing and lose its percentage, so all rows
    // must exist first.
    Repair();
    cDataGateway gw;
    for (int i = 1; i <= serviceCount(); ++i)
        gw.ExecSQL(
            QStringLiteral("UPDATE %1 SET TARIF_NETTO = ? WHERE PASAL = 23 AND KODE_KOMODITI = ?").arg(tableName()),
            {Scaled::text2(percentages.at(i - 1)), code(i)});
    tx.commit();
}
