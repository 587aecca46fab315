#pragma once
#include <QTreeWidget>
#include <functional>

class Recordset;

// The trees of the "Hak Menu User" tab. Node keys are kept in Qt::UserRole.
namespace RightsTrees {
constexpr int KeyRole = Qt::UserRole;
QString keyOf(const QTreeWidgetItem *item);
QTreeWidgetItem *addNode(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &key, const QString &text);

// Fills a tree from menu rows (MENU_PARENT, MENU_CHILD, MENU_DESC) in their
// order: a row without a parent becomes a root (with zeroLengthIsTop also one
// whose parent is the empty text), any other a child of its parent's node. A
// row whose parent has no node stands at the root instead.
void fill(QTreeWidget *tree, Recordset &rows, bool zeroLengthIsTop);
} // namespace RightsTrees

// The menu tree: its items can be dragged; the drag starts with its selected item.
class MenuSourceTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit MenuSourceTree(QWidget *parent = nullptr);
    std::function<void()> onDragStart;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};

// The user tree: takes drops from the menu tree and hands them on; it never
// inserts the dropped items itself.
class UserDropTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit UserDropTree(QWidget *parent = nullptr);
    std::function<void(QObject *source)> onDrop;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

// The tree of a user's rights: hands its key presses on (Delete revokes).
class KeyTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit KeyTree(QWidget *parent = nullptr);
    std::function<void(int keyCode)> onKeyDown;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
