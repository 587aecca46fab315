#include "library/core/MenuCatalog.h"

#include "library/core/Digits.h"
#include "library/core/LibraryError.h"
#include "library/core/ProgramFolder.h"
#include "library/core/TextFile.h"

#include <QFile>
#include <QHash>

#include <algorithm>

// menu.csv columns: level;name;caption;shortcut;rightKey;rightNo;code;subKindVar;subKindValue;opens;modal
QList<MenuItemDef> MenuCatalog::parse(const QStringList &lines)
{
    QList<MenuItemDef> items;
    for (qsizetype i = 1; i < lines.size(); ++i) { // line 1 is the header
        const QString &line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(';'));
        // The level places the item in the tree: a whole number from 0.
        bool leveled = false;
        const int level = Digits::only(f.at(0).trimmed()) ? f.at(0).trimmed().toInt(&leveled) : 0;
        // The right's number: 0 for none, else its place among the 61 keys.
        bool numbered = false;
        const int rightNo = f.size() > 5 && Digits::only(f.at(5).trimmed()) ? f.at(5).trimmed().toInt(&numbered) : 0;
        if (f.size() != 11 || !leveled || !numbered || rightNo > 61 || TextFile::hasControl(line))
            throw LibraryError(TextFile::lineRefusal(QStringLiteral("menu.csv"), int(i + 1)));
        items << MenuItemDef{.level = level,
                             .name = f.at(1),
                             .caption = f.at(2),
                             .shortcut = f.at(3),
                             .rightKey = f.at(4),
                             .rightNo = rightNo,
                             .code = f.at(6),
                             .subKindVar = f.at(7),
                             .subKindValue = f.at(8).toInt(),
                             .opens = f.at(9),
                             .modal = f.at(10).trimmed() == QLatin1String("1")};
    }
    return items;
}

const QList<MenuItemDef> &MenuCatalog::items()
{
    // Read once from each program folder; a file that was refused is read
    // (and refused) again.
    static QList<MenuItemDef> list;
    static QString loadedFrom;
    static bool loaded = false;
    if (!loaded || loadedFrom != programFolder()) {
        loaded = false;
        list = parse(TextFile::readLines(programFile(QStringLiteral("menu.csv"))));
        loadedFrom = programFolder();
        loaded = true;
    }
    return list;
}

QStringList MenuCatalog::rightsKeys()
{
    QStringList keys(61);
    for (const MenuItemDef &d : items())
        if (d.rightNo >= 1 && d.rightNo <= 61)
            keys[d.rightNo - 1] = d.rightKey;
    return keys;
}

namespace {
QString plainCaption(const QString &caption)
{
    QString s = caption;
    s.remove(QLatin1Char('&'));
    return s;
}
} // namespace

// One row per rights key, numbered by the key's place in the fixed order. An
// item's parent is the outermost keyed item above it (the family menu), so the
// family menus and the utility items stand at the top of the rights tree.
// Captions that occur more than once get their parent's caption in brackets,
// as the rights window finds an item by its caption.
QList<MenuRightDef> MenuCatalog::rights()
{
    if (!QFile::exists(programFile(QStringLiteral("menu.csv"))))
        return {};
    return rights(items());
}

QList<MenuRightDef> MenuCatalog::rights(const QList<MenuItemDef> &all)
{
    QList<MenuRightDef> rows;
    QList<const MenuItemDef *> path; // the items above the current one, by level
    for (const MenuItemDef &d : all) {
        while (path.size() > d.level)
            path.removeLast();
        if (!d.rightKey.isEmpty() && d.rightNo >= 1) {
            MenuRightDef r;
            r.id = d.rightNo;
            r.child = d.rightKey;
            r.desc = plainCaption(d.caption);
            for (const MenuItemDef *up : std::as_const(path)) {
                if (!up->rightKey.isEmpty()) {
                    r.parent = up->rightKey;
                    break;
                }
            }
            rows << r;
        }
        path << &d;
    }

    QHash<QString, int> seen;
    for (const MenuRightDef &r : std::as_const(rows))
        ++seen[r.desc.toCaseFolded()];
    QHash<QString, QString> descOf;
    for (const MenuRightDef &r : std::as_const(rows))
        descOf.insert(r.child, r.desc);
    for (MenuRightDef &r : rows)
        if (seen.value(r.desc.toCaseFolded()) > 1 && !r.parent.isEmpty())
            r.desc += QStringLiteral(" (%1)").arg(descOf.value(r.parent));

    std::sort(rows.begin(), rows.end(), [](const MenuRightDef &a, const MenuRightDef &b) { return a.id < b.id; });
    return rows;
}
