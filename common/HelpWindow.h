#pragma once
#include "common/HelpTopics.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;

// The program's help window: contents (every topic by title), keyword search
// and the topic itself. Controls: tabHelp (pages "Isi" and "Cari"),
// lstContents, txtSearch, lstFound, txtTopic.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(const QString &folder, QWidget *parent = nullptr);

    void showTopic(qint32 context);
    void showContents();
    void showSearch();
    void reload();                                      // reads the topics of the folder again
    qint32 currentContext() const { return m_current; } // -1 the contents page, 0 none

private:
    void fillContents();
    void fillFound(const QString &text);
    void openItem(QListWidgetItem *item);
    void openLink(const QUrl &url);
    void showNote(const QString &title, const QString &text);
    void selectIn(QListWidget *list, qint32 context);

    HelpTopics m_topics;
    qint32 m_current = 0;
    QTabWidget *m_tabs;
    QListWidget *m_contents, *m_found;
    QLineEdit *m_search;
    QTextBrowser *m_browser;
};
