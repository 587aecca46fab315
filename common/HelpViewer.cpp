#include "common/HelpViewer.h"

#include "common/HelpWindow.h"

#include "library/core/ProgramFolder.h"

#include <QApplication>
#include <QPointer>

namespace {
QPointer<HelpWindow> g_window;

// One help window for the whole run. While a modal window is open the help
// window belongs to it, so that it can be read and used meanwhile.
HelpWindow *viewer()
{
    const QString folder = HelpViewer::helpFolder();
    if (!g_window || g_window->property("zzFolder").toString() != folder) {
        delete g_window;
        g_window = new HelpWindow(folder);
        g_window->setProperty("zzFolder", folder);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_window.data(), &QObject::deleteLater);
    } else {
        g_window->reload();
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == g_window)
        modal = nullptr;
    if (g_window->parentWidget() != modal)
        g_window->setParent(modal, Qt::Window);
    return g_window;
}

void bringUp(HelpWindow *w)
{
    w->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
    w->activateWindow();
}
} // namespace

QString HelpViewer::helpFolder()
{
    return programFile(QStringLiteral("Help File"));
}

void HelpViewer::showTopic(qint32 context)
{
    HelpWindow *w = viewer();
    w->showTopic(context);
    bringUp(w);
}

void HelpViewer::showContents()
{
    HelpWindow *w = viewer();
    w->showContents();
    bringUp(w);
}

void HelpViewer::showSearch()
{
    HelpWindow *w = viewer();
    bringUp(w);
    w->showSearch();
}

QWidget *HelpViewer::window()
{
    return g_window;
}
