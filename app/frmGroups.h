#pragma once
#include "common/ChildWindow.h"

class QListWidget;
class QListWidgetItem;
class Recordset;

// The group picker of the user maintenance. Modal over frmMaintainUser, which
// keeps the menus locked meanwhile, so the picker leaves them alone.
class frmGroups : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmGroups(QWidget *parent = nullptr);

    // Adds each row's URAIAN, from the current row to the end.
    void FillList(Recordset &rsList);

    // What the caller takes over once the picker has closed.
    bool bTaken = false;     // an entry (or no entry, by "&Ok") was taken
    QString strChosen;       // the chosen name without outer blanks
    int iChosen = -1;        // its position in the list
    bool bFocusSave = false; // chosen by double-click or Enter: "&Simpan" gets the focus

    void cmdOk_Click();
    void cmdTutup_Click();
    void lstGroup_DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take(bool focusSave);
    QListWidget *lstGroup;
};
