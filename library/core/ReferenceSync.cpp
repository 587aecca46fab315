#include "library/core/ReferenceSync.h"

#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/MenuCatalog.h"
#include "library/core/ProgramFolder.h"
#include "library/core/ProgramLog.h"
#include "library/core/TextFile.h"
#include "library/core/TransactionGuard.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {
void prepare(QSqlQuery &q, const QString &sql)
{
    if (!q.prepare(sql))
        throwSqlError(q);
}
void run(QSqlQuery &q)
{
    if (!q.exec())
        throwSqlError(q);
}

// A line the sync passes over, noted in the program's log with its file and
// number (from 1); a blank line is no line of the file's and passes unnoted.
void passOver(const char *file, qsizetype index, const QString &line)
{
    if (!line.trimmed().isEmpty())
        ProgramLog::note(TextFile::lineRefusal(QString::fromLatin1(file), int(index + 1)) +
                         QStringLiteral(", Baris Tersebut Dilewati"));
}
} // namespace

void ReferenceSync::run(QSqlDatabase db)
{
    syncKpp(db);
    syncMenu(db);
    syncMap(db);
    syncRefJenisPajak(db);
}

void ReferenceSync::syncKpp(QSqlDatabase db)
{
    const QString path = programFile(QStringLiteral("kpp.csv"));
    if (!QFile::exists(path))
        return;
    const QStringList lines = TextFile::readLines(path);
    TransactionGuard tx(db);
    QSqlQuery q(db);
    prepare(q, QStringLiteral("INSERT INTO KPP (KD_KPP, NM_KPP) VALUES (?, ?)"
                              " ON CONFLICT (KD_KPP) DO UPDATE SET NM_KPP = excluded.NM_KPP"));
    for (qsizetype i = 1; i < lines.size(); ++i) { // after the header
        const QString &line = lines.at(i);
        const QString code = line.section(QLatin1Char(';'), 0, 0).trimmed();
        const QString name = line.section(QLatin1Char(';'), 1).trimmed();
        // A line without its name field names no office.
        if (code.isEmpty() || !line.contains(QLatin1Char(';')) || TextFile::hasControl(line)) {
            passOver("kpp.csv", i, line);
            continue;
        }
        q.bindValue(0, code);
        q.bindValue(1, name);
        ::run(q);
    }
    tx.commit();
}

void ReferenceSync::syncMenu(QSqlDatabase db)
{
    const QList<MenuRightDef> rows = MenuCatalog::rights();
    if (rows.isEmpty())
        return;
    TransactionGuard tx(db);
    // Captions and parents follow the program; the numbers stay, so that the
    // rights already granted keep pointing at the same items.
    QSqlQuery ins(db);
    prepare(ins, QStringLiteral("INSERT OR REPLACE INTO tMenuRArIvad (ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC)"
                                " VALUES (?, ?, ?, ?)"));
    for (const MenuRightDef &r : rows) {
        const QVariant parent = r.parent.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(r.parent);
        ins.bindValue(0, r.id);
        ins.bindValue(1, parent);
        ins.bindValue(2, r.child);
        ins.bindValue(3, r.desc);
        ::run(ins);
    }
    tx.commit();
}

void ReferenceSync::syncMap(QSqlDatabase db)
{
    const QString path = programFile(QStringLiteral("REF_MAP.csv"));
    if (!QFile::exists(path))
        return;
    const QStringList lines = TextFile::readLines(path);
    TransactionGuard tx(db);
    QSqlQuery q(db);
    // A new code stands for one old code: a line giving it to another old
    // code than the one holding it is passed over.
    prepare(q, QStringLiteral("INSERT INTO REF_MAP (KD_MAP_LAMA, KD_MAP_BARU, NM_MAP) SELECT ?, ?, ?"
                              " WHERE NOT EXISTS (SELECT 1 FROM REF_MAP WHERE KD_MAP_BARU = ? AND KD_MAP_LAMA <> ?)"
                              " ON CONFLICT (KD_MAP_LAMA) DO UPDATE SET KD_MAP_BARU = excluded.KD_MAP_BARU,"
                              " NM_MAP = excluded.NM_MAP"));
    for (qsizetype i = 1; i < lines.size(); ++i) { // after the header
        const QStringList f = lines.at(i).split(QLatin1Char(';'));
        if (f.size() < 3 || f.at(0).trimmed().isEmpty() || TextFile::hasControl(lines.at(i))) {
            passOver("REF_MAP.csv", i, lines.at(i));
            continue;
        }
        q.bindValue(0, f.at(0).trimmed());
        q.bindValue(1, f.at(1).trimmed());
        q.bindValue(2, f.at(2).trimmed());
        q.bindValue(3, f.at(1).trimmed());
        q.bindValue(4, f.at(0).trimmed());
        ::run(q);
        if (q.numRowsAffected() == 0) // its new code held by another old one
            passOver("REF_MAP.csv", i, lines.at(i));
    }
    tx.commit();
}

void ReferenceSync::syncRefJenisPajak(QSqlDatabase db)
{
    const QString path = programFile(QStringLiteral("DS_REF_JENIS_PAJAK.csv"));
    if (!QFile::exists(path))
        return;
    const QStringList lines = TextFile::readLines(path);
    TransactionGuard tx(db);
    QSqlQuery q(db);
    prepare(q, QStringLiteral("INSERT INTO DS_REF_JENIS_PAJAK (KD_JENIS_PAJAK, KD_DOK_SPT, URAIAN) VALUES (?, ?, ?)"
                              " ON CONFLICT (KD_JENIS_PAJAK, KD_DOK_SPT) DO UPDATE SET URAIAN = excluded.URAIAN"));
    for (int i = 1; i < lines.size(); ++i) { // line 1 is the header
        const QStringList f = lines.at(i).split(QLatin1Char(';'));
        if (f.size() < 3 || f.at(0).trimmed().isEmpty() || TextFile::hasControl(lines.at(i))) {
            passOver("DS_REF_JENIS_PAJAK.csv", i, lines.at(i));
            continue;
        }
        q.bindValue(0, f.at(0).trimmed());
        q.bindValue(1, f.at(1).trimmed());
        q.bindValue(2, f.mid(2).join(QLatin1Char(';')).trimmed());
        ::run(q);
    }
    tx.commit();
}
