/*
 * Builds an in-memory index of one help folder in the constructor and answers topic lookups and
 * searches from that snapshot. The constructor picks files by name and hands each to read(), which
 * takes the title and keywords out of the HTML with regular expressions. contentsFile() asks the
 * disk at each call, while the topic list changes only when a new object is built.
 */
#include "common/HelpTopics.h"

#include "library/core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {
// The text of an HTML piece as the lists show it: one line, single blanks, a
// control character (a character reference such as "&#1;") and the tab read
// as a blank.
QString plain(const QString &html)
{
    // The conversion drops nested tags and decodes references, so "A &amp; <b>B</b>" becomes "A &
    // B".
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    for (QChar &c : text)
        if (TextFile::isControl(c.unicode()))
            c = QLatin1Char(' ');
    // Runs after the replacement above, so that blanks made from control characters collapse too.
    return text.simplified();
}

QString attribute(const QString &tag, const QString &name)
{
    // The name goes into the pattern unescaped, so it must be a plain word. Only quoted values
    // match, and anything else gives an empty result.
    const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*(\"([^\"]*)\"|'([^']*)')").arg(name),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(tag);
    if (!m.hasMatch())
        return QString();
    // A group that took no part is null, while a matched empty value is not, so content="" stays
    // with group 2.
    return m.captured(2).isNull() ? m.captured(3) : m.captured(2);
}
} // namespace

HelpTopics::HelpTopics(const QString &folder) : m_folder(folder)
{
    const QDir dir(folder);
    // Nine digits at most keep toInt() in range: 999999999 still fits 32 bits. "index.html" does
    // not match and stays out of the topics.
    static const QRegularExpression numbered(QStringLiteral("^(\\d{1,9})\\.html$"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : dir.entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files)) {
        const QRegularExpressionMatch m = numbered.match(name);
        if (m.hasMatch())
            m_topics << read(dir.filePath(name), m.captured(1).toInt());
    }
    std::sort(m_topics.begin(), m_topics.end(), [](const HelpTopic &a, const HelpTopic &b) {
        // std::sort keeps no order among equals, so the context number settles equal titles.
        const int c = QString::compare(a.title, b.title, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.context < b.context;
    });
}

HelpTopic HelpTopics::read(const QString &file, qint32 context)
{
    HelpTopic t;
    t.context = context;
    t.file = file;
    QFile f(file);
    QString html;
    // A file that cannot be opened leaves html empty and still becomes a topic, with the fallback
    // title and no keywords.
    if (f.open(QIODevice::ReadOnly))
        html = QString::fromUtf8(f.readAll());
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = title.match(html);
    t.title = m.hasMatch() ? plain(m.captured(1)) : QString();
    if (t.title.isEmpty())
        t.title = QStringLiteral("Topik %1").arg(context);
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    for (auto it = meta.globalMatch(html); it.hasNext();) {
        const QString tag = it.next().captured(0);
        if (attribute(tag, QStringLiteral("name")).compare(QLatin1String("keywords"), Qt::CaseInsensitive) != 0)
            continue;
        // The split comes before the decoding, so a comma written as a reference stays inside its
        // keyword. Empty pieces are dropped: "a, ,b" gives a and b.
        for (const QString &k : attribute(tag, QStringLiteral("content")).split(QLatin1Char(',')))
            if (const QString word = plain(k); !word.isEmpty())
                t.keywords << word;
    }
    return t;
}

QString HelpTopics::contentsFile() const
{
    const QString f = QDir(m_folder).filePath(QStringLiteral("index.html"));
    return QFile::exists(f) ? f : QString();
}

QString HelpTopics::topicFile(qint32 context) const
{
    // Leading zeros are lost in the number, so "7.html" and "007.html" share context 7, and the
    // first in title order is returned.
    for (const HelpTopic &t : m_topics)
        if (t.context == context)
            return t.file;
    return QString();
}

QList<HelpTopic> HelpTopics::search(const QString &text) const
{
    // Blanks are reduced the same way as in plain(), so that double blanks in the input still
    // match.
    const QString wanted = text.simplified();
    if (wanted.isEmpty())
        return m_topics;
    QList<HelpTopic> found;
    for (const HelpTopic &t : m_topics) {
        bool hit = t.title.contains(wanted, Qt::CaseInsensitive);
        for (qsizetype i = 0; !hit && i < t.keywords.size(); ++i)
            hit = t.keywords.at(i).contains(wanted, Qt::CaseInsensitive);
        if (hit)
            found << t;
    }
    return found;
}
