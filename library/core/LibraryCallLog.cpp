/*
 * Records calls in the log installed last, reached through one global pointer; logs and Quiet
 * objects each save that pointer and put it back, so they must end in the reverse order of their
 * making.
 */
#include "library/core/LibraryCallLog.h"

#include <QDate>

namespace {
LibraryCallLog *g_log = nullptr;

QString show(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}
} // namespace

LibraryCallLog::LibraryCallLog() : m_previous(g_log)
{
    g_log = this;
}

LibraryCallLog::~LibraryCallLog()
{
    g_log = m_previous;
}

LibraryCallLog::Quiet::Quiet() : m_log(g_log)
{
    g_log = nullptr;
}

LibraryCallLog::Quiet::~Quiet()
{
    g_log = m_log;
}

QStringList LibraryCallLog::names() const
{
    QStringList n;
    // The first "(" ends the name, so one inside an argument changes nothing: "A.B(x (1))" gives
    // "A.B".
    for (const QString &c : m_calls)
        n << c.section(QLatin1Char('('), 0, 0);
    return n;
}

void LibraryCallLog::note(const char *className, const char *operation, const QVariantList &args)
{
    // With no log installed, no argument is turned into text.
    if (!g_log)
        return;
    QStringList parts;
    for (const QVariant &a : args)
        parts << show(a);
    g_log->m_calls << QStringLiteral("%1.%2(%3)")
                          .arg(QString::fromLatin1(className), QString::fromLatin1(operation),
                               parts.join(QStringLiteral(", ")));
}
