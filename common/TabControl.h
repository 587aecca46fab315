#pragma once
#include <QPointer>
#include <QTabWidget>

// A tabbed control that says which tab was left: whenever another tab comes
// to the front (a click on its tab, Ctrl+Tab, or the code), tabLeft names the
// tab that was in front and the one now shown, so that a window can reset
// what the person leaves behind.
class TabControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit TabControl(QWidget *parent = nullptr);

signals:
    // Not sent for the first tab shown, nor when the tab in front was removed.
    void tabLeft(int left, int shown);

private:
    QPointer<QWidget> m_shown; // the page in front; its index moves as tabs are added
};
