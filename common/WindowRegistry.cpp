/*
 * Keeps one table of factories by window name for the whole process and builds each window from
 * what is registered when it is asked for.
 */
#include "common/WindowRegistry.h"

#include "common/ChildWindow.h"
#include "common/PlaceholderWindow.h"

#include <QHash>

namespace {
QHash<QString, WindowRegistry::Factory> &factories()
{
    // Built on first use, so add also works while other files' static objects are being
    // initialized.
    static QHash<QString, WindowRegistry::Factory> map;
    return map;
}
} // namespace

void WindowRegistry::add(const QString &name, Factory factory)
{
    if (factory)
        factories().insert(name, std::move(factory));
    else
        factories().remove(name);
}

bool WindowRegistry::has(const QString &name)
{
    return factories().contains(name);
}

QStringList WindowRegistry::names()
{
    QStringList list = factories().keys();
    list.sort();
    return list;
}

ChildWindow *WindowRegistry::create(const QString &name)
{
    const auto it = factories().constFind(name);
    // A factory that returns null ends in the placeholder too.
    if (it != factories().constEnd())
        if (ChildWindow *w = it.value()())
            return w;
    return new PlaceholderWindow(name);
}
