// The reference files the start-up reads from the program folder: whatever a
// load takes lands in its table as the file's line gives it, free of control
// characters; a refused file leaves the table as it was.
#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/FuzzTarget.h"

#include "app/StartupSteps.h"
#include "library/core/DataSource.h"
#include "library/core/LibraryError.h"
#include "library/core/MenuCatalog.h"
#include "library/core/ProgramFolder.h"
#include "library/core/Recordset.h"
#include "library/core/ReferenceSync.h"
#include "library/core/Scaled.h"
#include "library/core/TextFile.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"

#include <QHash>
#include <functional>

namespace {
// Ties one reference file to its table and its load, so that loadReference() can test them all
// alike. The targets fill it by position, so a new member belongs at the end, with a default.
struct Reference
{
    const char *file;
    const char *table;
    QStringList columns; // in the order of the line's fields
    int keys;            // the first columns that name a row
    bool restJoined;     // the last column takes the rest of the line
    std::function<bool()> load;
    // The default condition is true for each row, so the whole table is compared.
    const char *where = "1"; // the rows of the table the file fills
    int rateColumn = -1;     // a percentage in the stored form, above 0 and at most 100 as its window takes it
};

// The unit separator keeps joined values apart: "1" with "23" and "12" with "3" would otherwise
// give one key.
QString rowKey(const QStringList &values, int keys)
{
    return values.mid(0, keys).join(QChar(0x1F));
}

// Reads the columns in the order of the line's fields, so that a row and a line can be compared
// index by index. The names go into the SQL as they are and must therefore stay constants of this
// file.
QList<QStringList> tableRows(const Reference &r)
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3")
            .arg(r.columns.join(QStringLiteral(", ")), QLatin1String(r.table), QLatin1String(r.where)));
    QList<QStringList> rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList v;
        for (const QString &c : r.columns)
            v << rs.text(c);
        rows << v;
    }
    return rows;
}

// The rate column is compared as a number at two places, so two writings of one percentage count
// as equal. A side that does not read as a number never matches. The other columns must agree as
// text.
bool sameValue(const Reference &r, int c, const QString &stored, const QString &line)
{
    if (c != r.rateColumn)
        return stored == line;
    const Scaled::Reading a = Scaled::readStored(stored, 2), b = Scaled::readStored(line, 2);
    return a.ok() && b.ok() && a.value == b.value;
}

// Takes a picture of the table, runs the load on the input, then demands of each row that is new
// or changed that the load reported success and that some line of the file holds it.
void loadReference(const Reference &r, QByteArrayView input)
{
    Fuzz::ensureDatabase();
    TransactionGuard scratch; // never committed
    QHash<QString, QStringList> before;
    for (const QStringList &row : tableRows(r))
        before.insert(rowKey(row, r.keys), row);
    const QString path = Fuzz::writeScratch(QString::fromLatin1(r.file), input);
    const QString folder = programFolder();
    // The load looks for its file in the program folder, so that setting points at the scratch
    // folder just for the call and is put back at once.
    setProgramFolder(Fuzz::scratchFolder());
    const bool loaded = r.load();
    setProgramFolder(folder);
    // The file's lines as fields, each trimmed.
    QHash<QString, QList<QStringList>> lines;
    for (const QString &line : TextFile::readLines(path)) {
        QStringList f = line.split(QLatin1Char(';'));
        // Surplus fields go back into the last column with their semicolons: with two columns,
        // "001;A;B" becomes "001" and "A;B". Without restJoined they stay at the end of the list,
        // where the comparison does not reach them.
        if (r.restJoined && f.size() > r.columns.size())
            f = f.mid(0, r.columns.size() - 1) << f.mid(r.columns.size() - 1).join(QLatin1Char(';'));
        for (QString &v : f)
            v = v.trimmed();
        // A line too short to hold the key cannot name a row. Lines with the same key are all
        // kept, because which of them the load takes is not laid down here.
        if (f.size() >= r.keys)
            lines[rowKey(f, r.keys)] << f;
    }
    for (const QStringList &row : tableRows(r)) {
        const QString key = rowKey(row, r.keys);
        // A row the load left alone need not stand in the file. A new key finds an empty list in
        // before, which equals no row, so new rows go on to the checks.
        if (before.value(key) == row)
            continue;
        ZZ_FUZZ_CHECK(loaded, QStringLiteral("a refused %1 changed row %2").arg(QLatin1String(r.file), row.join(u';')));
        const int control = Fuzz::controlField(row);
        ZZ_FUZZ_CHECK(
            control < 0,
            QStringLiteral("%1 stored a control character in %2").arg(QLatin1String(r.file), r.columns.value(control)));
        if (r.rateColumn >= 0) {
            const Scaled::Reading rate = Scaled::readStored(row.at(r.rateColumn), 2);
            // The value is in hundredths of a percent: 2.5 percent is 250, and 10000 is the upper
            // limit of 100.
            ZZ_FUZZ_CHECK(
                rate.ok() && rate.value > 0 && rate.value <= 10000,
                QStringLiteral("%1 stored the percentage %2").arg(QLatin1String(r.file), row.at(r.rateColumn)));
        }
        bool found = false;
        // One matching line is enough. A line with fewer fields than the row has columns does not
        // match.
        for (const QStringList &f : lines.value(key)) {
            bool same = f.size() >= row.size();
            for (int c = 0; same && c < row.size(); ++c)
                same = sameValue(r, c, row.at(c), f.at(c));
            found = found || same;
        }
        ZZ_FUZZ_CHECK(found,
                      QStringLiteral("%1 stored %2, which no line holds").arg(QLatin1String(r.file), row.join(u';')));
    }
}

// Makes a step that returns nothing fit Reference::load. It reports success each time, so for
// these files a changed row is judged by the lines alone.
bool sync(void (*step)(QSqlDatabase))
{
    step(DataSource::connection());
    return true;
}
} // namespace

ZZ_FUZZ_TARGET(ref_ssp)
{
    loadReference({"REF_SSP_NEW.csv",
                   "REF_SSP",
                   {"KD_MAP", "KD_JNS_SETOR", "KD_JENIS_PAJAK", "URAIAN"},
                   3,
                   false,
                   StartupSteps::loadRefSSP},
                  input);
}

ZZ_FUZZ_TARGET(ref_jasa)
{
    // The DELETE sits inside the load, so it runs after loadReference() has taken its picture of
    // the rows. A service loaded again just as it was counts as unchanged.
    Reference r{"REF_JASA_PER70_2007.csv",
                "REF_JASA_PER70_2007",
                {"KODE_KOMODITI", "NAMA_KOMODITI", "TARIF_NETTO"},
                1,
                false,
                [] {
                    // The start-up fills only a list that holds no service.
                    cDataGateway().ExecSQL(QStringLiteral("DELETE FROM REF_JASA_PER70_2007 WHERE PASAL = 23"));
                    return StartupSteps::loadRefJasa70();
                }};
    // The table also holds rows outside the file's reach; without this condition they would be
    // read and compared too.
    r.where = "PASAL = 23 AND KODE_KOMODITI <> '00'";
    r.rateColumn = 2;
    loadReference(r, input);
}

// The name is the last column and takes the rest of the line, so a semicolon in it does not cut it
// short.
ZZ_FUZZ_TARGET(ref_kpp)
{
    loadReference({"kpp.csv", "KPP", {"KD_KPP", "NM_KPP"}, 1, true, [] { return sync(ReferenceSync::syncKpp); }},
                  input);
}

ZZ_FUZZ_TARGET(ref_map)
{
    loadReference({"REF_MAP.csv",
                   "REF_MAP",
                   {"KD_MAP_LAMA", "KD_MAP_BARU", "NM_MAP"},
                   1,
                   false,
                   [] { return sync(ReferenceSync::syncMap); }},
                  input);
}

// Two columns name a row here, so the same KD_JENIS_PAJAK may stand once for each KD_DOK_SPT.
ZZ_FUZZ_TARGET(ref_jenis_pajak)
{
    loadReference({"DS_REF_JENIS_PAJAK.csv",
                   "DS_REF_JENIS_PAJAK",
                   {"KD_JENIS_PAJAK", "KD_DOK_SPT", "URAIAN"},
                   2,
                   true,
                   [] { return sync(ReferenceSync::syncRefJenisPajak); }},
                  input);
}

// Needs no database: the menu is parsed from the lines and only the resulting items and rights are
// tested.
ZZ_FUZZ_TARGET(ref_menu)
{
    const QString path = Fuzz::writeScratch(QStringLiteral("menu.csv"), input);
    QList<MenuItemDef> items;
    try {
        items = MenuCatalog::parse(TextFile::readLines(path));
    } catch (const LibraryError &) {
        return; // refused in the program's words
    }
    for (const MenuItemDef &d : std::as_const(items)) {
        const QStringList texts = {d.name, d.caption, d.shortcut, d.rightKey, d.code, d.subKindVar, d.opens};
        const int control = Fuzz::controlField(texts);
        ZZ_FUZZ_CHECK(control < 0, QStringLiteral("menu item %1 holds a control character").arg(d.name));
    }
    // The rights are derived from the parsed items, so their numbers and texts depend on the input
    // as well and get checks of their own.
    for (const MenuRightDef &r : MenuCatalog::rights(items))
        ZZ_FUZZ_CHECK(r.id >= 1 && r.id <= 61 && !r.child.isEmpty() && !Fuzz::hasControl(r.desc),
                      QStringLiteral("right %1 \"%2\"").arg(r.id).arg(r.desc));
}
