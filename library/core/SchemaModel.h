#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The program's own schema as its steps build it: what each step leaves in an
// empty database, objects and the columns of every table, built once a run.
namespace SchemaModel {

// One row of the schema table as the engine keeps it (sql as stored).
struct Object
{
    QString type; // "table", "index", "trigger" or "view"
    QString name;
    QString table;
    QString sql;
};

// What the program's database holds once a step has run (the steps before it
// in number order included): every object with its statement (the engine's
// own indexes of a table's keys, which have none, left out), and each table's
// columns in upper case.
struct Step
{
    int number = 0;
    QList<Object> objects;
    QHash<QString, QStringList> columns; // table name (upper case) -> columns
};

// Every step in number order: the model compiled into the program when it
// has one (see Compiled), else the steps run once on an empty database in
// memory. Throws LibraryError when the steps cannot be run.
const QList<Step> &steps();

// The steps run on an empty database in memory, as steps() does without a
// compiled model (a second of processor time: the program builds its model
// when it is built, see library/CMakeLists.txt).
QList<Step> run();

// The model as text, and back: what the build writes into the program.
QByteArray write(const QList<Step> &steps);
QList<Step> read(const QByteArray &text);

// True when the program carries its compiled model.
bool isCompiled();

// The model compiled into the program: an object of the generated source,
// made before main(), hands steps() its text.
struct Compiled
{
    explicit Compiled(const char *text);
};

// A statement as a list of its words, names, quoted texts and signs, each
// spelt as in the statement; comments are words of their own. Two statements
// that differ only in the spaces between these are the same list.
QStringList tokens(const QString &sql);

} // namespace SchemaModel
