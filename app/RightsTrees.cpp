/*
 * Builds trees from menu rows and provides three tree widgets that report drags, drops and the
 * Delete key through callbacks. Each node carries its key beside the shown text, and keyOf reads
 * it back. A callback left unset is skipped, so the owner connects just what it needs.
 */
#include "app/RightsTrees.h"

#include "library/core/Recordset.h"

#include <QDragEnterEvent>
#include <QHash>
#include <QKeyEvent>

QString RightsTrees::keyOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, KeyRole).toString() : QString();
}

QTreeWidgetItem *RightsTrees::addNode(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &key,
                                      const QString &text)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text);
    item->setData(0, KeyRole, key);
    return item;
}

void RightsTrees::fill(QTreeWidget *tree, Recordset &rows, bool zeroLengthIsTop)
{
    tree->clear();
    QHash<QString, QTreeWidgetItem *> byKey;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const QString key = rows.text(QStringLiteral("MENU_CHILD")).trimmed();
        const QString parentKey = rows.text(QStringLiteral("MENU_PARENT")).trimmed();
        const bool top = rows.isNull(QStringLiteral("MENU_PARENT")) ||
                         (zeroLengthIsTop && rows.text(QStringLiteral("MENU_PARENT")).isEmpty());
        // Only nodes already made can be found, so a parent's row must come before its children's.
        // Letter case does not matter; a missing parent gives null, which addNode turns into a
        // root.
        QTreeWidgetItem *parent = top ? nullptr : byKey.value(parentKey.toLower());
        QTreeWidgetItem *item = addNode(tree, parent, key, rows.text(QStringLiteral("MENU_DESC")));
        // The first node with a key keeps it: a later duplicate gets its own node but no children.
        if (!byKey.contains(key.toLower()))
            byKey.insert(key.toLower(), item);
    }
}

MenuSourceTree::MenuSourceTree(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
}

void MenuSourceTree::startDrag(Qt::DropActions supportedActions)
{
    // Called before the base class, whose startDrag returns only once the drag has ended.
    if (onDragStart)
        onDragStart();
    QTreeWidget::startDrag(supportedActions);
}

UserDropTree::UserDropTree(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void UserDropTree::dragEnterEvent(QDragEnterEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void UserDropTree::dragMoveEvent(QDragMoveEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void UserDropTree::dropEvent(QDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The source is null when the drag comes from another program, so the callback must allow for
    // that.
    if (onDrop)
        onDrop(event->source());
}

KeyTree::KeyTree(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
}

void KeyTree::keyPressEvent(QKeyEvent *event)
{
    // Without a callback, Delete goes to the base class like other keys.
    if (event->key() == Qt::Key_Delete && onKeyDown) {
        onKeyDown(46); // the Delete key's code
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
