/*
 * Looks for a system-information program in a fixed order of preference and starts it through a
 * replaceable launcher function, which is empty by default.
 */
#include "app/SysInfo.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
SysInfo::Launcher &launcher()
{
    // A function-local static is built on first use, so setLauncher works even during static
    // initialisation elsewhere.
    static SysInfo::Launcher l;
    return l;
}
} // namespace

QStringList SysInfo::candidates()
{
    return {QStringLiteral("hardinfo"),    QStringLiteral("hardinfo2"), QStringLiteral("gnome-system-monitor"),
            QStringLiteral("kinfocenter"), QStringLiteral("lshw-gtk"),  QStringLiteral("xfce4-taskmanager")};
}

QString SysInfo::findTool()
{
    for (const QString &name : candidates()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

void SysInfo::setLauncher(Launcher l)
{
    launcher() = std::move(l);
}

bool SysInfo::start(const QString &program)
{
    if (launcher())
        return launcher()(program);
    return QProcess::startDetached(program, {});
}
