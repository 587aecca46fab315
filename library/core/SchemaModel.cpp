/*
 * Gives the schema as a list of steps, each with its objects and table columns. steps() takes them
 * from the text a Compiled object left in compiledText(), parsed by read(), or else from run(),
 * which has Schema::buildSteps work on a database in memory and takes a snapshot after each step.
 * write() and read() are a pair: texts, objects and column lists are numbered from 0 in the order
 * of their lines, so a change to one needs the same change to the other. tokens() stands apart and
 * cuts a statement into pieces that can be compared.
 */
#include "library/core/SchemaModel.h"

#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/Schema.h"
#include "library/core/SqliteEngine.h"

#include <QSqlQuery>
#include <QUuid>

namespace {
// Everything from U+0080 up counts as part of a word, both halves of a surrogate pair included, so
// a character beyond 16 bits is never cut in two by tokens().
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() >= 0x80;
}

// What the database holds after the step `number`; a table whose statement
// is the one it had after the step before keeps the columns read then.
SchemaModel::Step snapshot(QSqlDatabase db, int number, const SchemaModel::Step *before)
{
    SchemaModel::Step s;
    s.number = number;
    QHash<QString, QString> earlier; // table -> statement after the step before
    if (before)
        for (const SchemaModel::Object &o : before->objects)
            if (o.type == QLatin1String("table"))
                earlier.insert(o.name, o.sql);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL")))
        throwSqlError(q);
    while (q.next())
        s.objects << SchemaModel::Object{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                         q.value(3).toString()};
    for (const SchemaModel::Object &o : std::as_const(s.objects)) {
        if (o.type != QLatin1String("table"))
            continue;
        // The column lists are keyed by the upper-case name, while `earlier` above is keyed by the
        // name as stored. A table altered by this step has another stored statement, fails the
        // comparison and has its columns read again.
        const QString key = o.name.toUpper();
        if (before && earlier.value(o.name) == o.sql && before->columns.contains(key)) {
            s.columns.insert(key, before->columns.value(key));
            continue;
        }
        QSqlQuery c(db);
        c.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        c.addBindValue(o.name);
        if (!c.exec())
            throwSqlError(c);
        // The entry is made here even if the query gives no row, so each table has a list, if only
        // an empty one.
        QStringList &columns = s.columns[key];
        while (c.next())
            columns << c.value(0).toString().toUpper();
    }
    return s;
}

// The pointer sits in a function and starts as a constant null, so a Compiled object made before
// main() in another source file can set it, whatever order the static objects are made in.
const char *&compiledText()
{
    static const char *text = nullptr;
    return text;
}

// A text of the model with its backslashes and line ends written as \\ and \n.
QByteArray escaped(const QString &text)
{
    QByteArray out = text.toUtf8();
    // The backslash has to come first: done last, it would also double the one just written for a
    // line end, and unescaped() would give back a backslash and an "n" instead of the line end.
    out.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r");
    return out;
}

// One pass from left to right, so that an escaped backslash uses up both its characters:
// backslash, backslash, n gives a backslash and an "n", not a line end. A single backslash at the
// very end is kept as it is.
QString unescaped(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\\' && i + 1 < text.size()) {
            const char c = text.at(++i);
            out += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            out += text.at(i);
        }
    }
    return QString::fromUtf8(out);
}
} // namespace

bool SchemaModel::isCompiled()
{
    return compiledText() != nullptr;
}

// Only the pointer is kept, so the text must stay in place until steps() has read it. The first
// successful steps() fixes its list; a text handed over later no longer changes it.
SchemaModel::Compiled::Compiled(const char *text)
{
    compiledText() = text;
}

QList<SchemaModel::Step> SchemaModel::run()
{
    QList<SchemaModel::Step> out;
    const QString name = QStringLiteral("zz_model_") + QUuid::createUuid().toString(QUuid::Id128);
    // The failure is carried out of the block as text and thrown at the end: removeDatabase()
    // wants every QSqlDatabase and query on the connection gone, and a throw from inside would
    // pass it by.
    QString failure;
    {
        QSqlDatabase model = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        model.setDatabaseName(QStringLiteral(":memory:"));
        if (!model.open() || !SqliteEngine::harden(model)) {
            failure = QStringLiteral("pemeriksaan skema tidak dapat dilakukan");
        } else {
            try {
                // The upkeep's own record of its steps comes first.
                Schema::exec(model, Schema::versionTable());
                // The pointer to the last step is used only while snapshot() runs; the new step is
                // appended after that, when the list may move its contents.
                Schema::buildSteps(
                    model, [&](int step) { out << snapshot(model, step, out.isEmpty() ? nullptr : &out.constLast()); });
            } catch (const LibraryError &e) {
                failure = QStringLiteral("pemeriksaan skema gagal: %1").arg(e.description());
            }
        }
        model.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!failure.isEmpty())
        throw LibraryError(failure);
    return out;
}

const QList<SchemaModel::Step> &SchemaModel::steps()
{
    // Made on first use; a failure is thrown again at the next use.
    static const QList<Step> all = compiledText() ? read(QByteArray(compiledText())) : run();
    return all;
}

// Each distinct text once ("T <text>"), each distinct object once ("O <type>
// <name> <table> <statement>", by the texts' numbers) and each distinct list
// of a table's columns ("C <table> <column>…"), then the steps ("S <number>",
// "o <object>…", "c <columns>…").
QByteArray SchemaModel::write(const QList<Step> &steps)
{
    // Each line is put together before it is appended, and text() appends any new "T" line while
    // that happens. A line therefore refers only to texts above it, which read() needs because it
    // resolves the numbers at once. The step lines are gathered apart and go last for the same
    // reason.
    QByteArray out;
    QHash<QString, int> texts;
    auto text = [&](const QString &t) {
        const auto at = texts.constFind(t);
        if (at != texts.cend())
            return *at;
        out += "T " + escaped(t) + '\n';
        const int n = int(texts.size());
        texts.insert(t, n);
        return n;
    };
    QHash<QByteArray, int> objects, columnLists;
    QByteArray stepLines;
    for (const Step &s : steps) {
        QByteArray o = "o", c = "c";
        for (const Object &x : s.objects) {
            const QByteArray line = "O " + QByteArray::number(text(x.type)) + ' ' + QByteArray::number(text(x.name)) +
                                    ' ' + QByteArray::number(text(x.table)) + ' ' + QByteArray::number(text(x.sql));
            if (!objects.contains(line)) {
                // The size before the insertion is the new number: the first object gets 0, the
                // second 1, the same count read() makes by appending.
                objects.insert(line, int(objects.size()));
                out += line + '\n';
            }
            o += ' ' + QByteArray::number(objects.value(line));
        }
        QStringList tables = s.columns.keys();
        tables.sort(); // the same text in every run
        for (const QString &table : std::as_const(tables)) {
            QByteArray line = "C " + QByteArray::number(text(table));
            for (const QString &column : s.columns.value(table))
                line += ' ' + QByteArray::number(text(column));
            if (!columnLists.contains(line)) {
                columnLists.insert(line, int(columnLists.size()));
                out += line + '\n';
            }
            c += ' ' + QByteArray::number(columnLists.value(line));
        }
        stepLines += "S " + QByteArray::number(s.number) + '\n' + o + '\n' + c + '\n';
    }
    return out + stepLines;
}

QList<SchemaModel::Step> SchemaModel::read(const QByteArray &text)
{
    QList<QString> texts;
    QList<Object> objects;
    QList<std::pair<QString, QStringList>> columnLists;
    QList<Step> steps;
    auto numbers = [](const QByteArray &line) {
        QList<int> n;
        for (const QByteArray &w : line.mid(2).split(' '))
            if (!w.isEmpty())
                n << w.toInt();
        return n;
    };
    for (const QByteArray &line : text.split('\n')) {
        // A step without objects or tables is written as a bare "o" or "c", which is passed over
        // here and leaves the step's list empty. An empty text still has the two characters "T "
        // and is kept, or all later texts would be numbered wrongly.
        if (line.size() < 2)
            continue;
        const char kind = line.at(0);
        // Texts are taken before the line is split into numbers, since they may hold spaces and
        // digits of their own.
        if (kind == 'T') {
            texts << unescaped(line.mid(2));
            continue;
        }
        const QList<int> n = numbers(line);
        if (kind == 'O' && n.size() == 4) {
            // With the texts "table", "t" and a statement numbered 0, 1 and 2, the line "O 0 1 1
            // 2" is the table t. value() answers a number out of range with an empty text instead
            // of reading past the list.
            objects << Object{texts.value(n[0]), texts.value(n[1]), texts.value(n[2]), texts.value(n[3])};
        } else if (kind == 'C' && !n.isEmpty()) {
            QStringList columns;
            for (qsizetype i = 1; i < n.size(); ++i)
                columns << texts.value(n[i]);
            columnLists.append({texts.value(n[0]), columns});
        } else if (kind == 'S' && n.size() == 1) {
            steps << Step{n[0], {}, {}};
        } else if (kind == 'o' && !steps.isEmpty()) {
            // The "o" and "c" lines carry no step number; they belong to the "S" line last read.
            for (int i : n)
                steps.last().objects << objects.value(i);
        } else if (kind == 'c' && !steps.isEmpty()) {
            for (int i : n)
                steps.last().columns.insert(columnLists.value(i).first, columnLists.value(i).second);
        }
    }
    return steps;
}

QStringList SchemaModel::tokens(const QString &sql)
{
    QStringList out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // The token runs from i up to, but not including, j. A sign no branch below extends stays
        // one character long, so "a>=1" gives a, >, = and 1.
        qsizetype j = i + 1;
        if (c == QLatin1Char('-') && j < n && sql.at(j) == QLatin1Char('-')) {
            while (j < n && sql.at(j) != QLatin1Char('\n'))
                ++j;
        } else if (c == QLatin1Char('/') && j < n && sql.at(j) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), j + 1);
            j = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            // A quoted text or name runs to its closing mark; a doubled mark
            // stands for itself (never inside brackets).
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            // For 'it''s' the doubled mark at 3 and 4 moves j to 5, the mark at 6 closes, and all
            // seven characters are one token. Without a closing mark the token takes the rest of
            // the text.
            while (j < n) {
                if (sql.at(j) == close) {
                    if (close != QLatin1Char(']') && j + 1 < n && sql.at(j + 1) == close) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
        } else if (isWordChar(c)) {
            while (j < n && isWordChar(sql.at(j)))
                ++j;
        }
        out << sql.mid(i, j - i);
        i = j;
    }
    return out;
}
