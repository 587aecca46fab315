#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The help topics in a folder: "<context>.html" files, each with a <title> and
// optional keywords (<meta name="keywords" content="a, b">), and "index.html",
// the contents page.
struct HelpTopic
{
    qint32 context = 0;
    QString title;
    QStringList keywords;
    QString file;
};

class HelpTopics
{
public:
    explicit HelpTopics(const QString &folder);
    QString folder() const { return m_folder; }
    QString contentsFile() const;            // empty when there is no index.html
    QString topicFile(qint32 context) const; // empty when the topic is missing
    // Every topic, sorted by title (letter case ignored).
    const QList<HelpTopic> &topics() const { return m_topics; }
    // Topics whose title or one of whose keywords contains text, letter case
    // ignored; every topic for an empty text.
    QList<HelpTopic> search(const QString &text) const;

    static HelpTopic read(const QString &file, qint32 context);

private:
    QString m_folder;
    QList<HelpTopic> m_topics;
};
