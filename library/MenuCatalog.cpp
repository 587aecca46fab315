/*
 * Parses menu.csv into menu items, keeps them for the life of the process and derives the table of
 * rights keys from them. items() loads the file at its first call and rightsKeys() goes through
 * it, so a changed file is seen only after a restart.
 */
#include "MenuCatalog.h"

#include "LibraryError.h"
#include "ProgramFolder.h"
#include "TextFile.h"

// menu.csv columns: level;name;caption;shortcut;rightKey;rightNo;code;subKindVar;subKindValue;opens;modal
QList<MenuItemDef> MenuCatalog::parse(const QStringList &lines)
{
    QList<MenuItemDef> items;
    bool header = true;
    for (const QString &line : lines) {
        // The first line is skipped whatever it holds, so a file without a header would lose its
        // first item.
        if (header) {
            header = false;
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(';'));
        // The count is exact: a semicolon inside a caption makes twelve fields, and one such line
        // fails the whole menu.
        if (f.size() != 11)
            throw LibraryError(QStringLiteral("Baris menu tidak sesuai format: %1").arg(line));
        MenuItemDef d;
        d.level = f.at(0).toInt();
        d.name = f.at(1);
        d.caption = f.at(2);
        d.shortcut = f.at(3);
        d.rightKey = f.at(4);
        d.rightNo = f.at(5).toInt();
        d.code = f.at(6);
        d.subKindVar = f.at(7);
        d.subKindValue = f.at(8).toInt();
        d.opens = f.at(9);
        d.modal = f.at(10).trimmed() == QLatin1String("1");
        items << d;
    }
    return items;
}

const QList<MenuItemDef> &MenuCatalog::items()
{
    static QList<MenuItemDef> list;
    static bool loaded = false;
    if (!loaded) {
        list = parse(TextFile::readLines(programFile(QStringLiteral("menu.csv"))));
        // Set only after parsing succeeded, so after an exception the next call tries again.
        loaded = true;
    }
    return list;
}

QStringList MenuCatalog::rightsKeys()
{
    // Right n sits at index n - 1; numbers no item uses stay empty, and the last item with a
    // number wins.
    QStringList keys(61);
    for (const MenuItemDef &d : items())
        if (d.rightNo >= 1 && d.rightNo <= 61)
            keys[d.rightNo - 1] = d.rightKey;
    return keys;
}

QList<MenuRightDef> MenuCatalog::rights()
{
    // Filled in with the menu table; see menu.csv.
    return {};
}
