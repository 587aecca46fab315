#include "Application.h"

#include "Register.h"
#include "Startup.h"
#include "frmMenu.h"

#include "common/MainWindowHost.h"

#include <QApplication>

int runApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SPT Zuzo PPh"));
    QApplication::setOrganizationName(QStringLiteral("SPTZuzoPPh"));
    registerAllWindows();

    // The start-up's first step writes the data-source entry on the very first
    // start and creates the database it names.
    frmMenu mainWindow; // makes itself the main window host
    MainWindowHost *host = mainWindowHost();
    if (!host || runStartup(&mainWindow, *host) == StartupResult::EndProgram)
        return 0; // an immediate end: no window's closing steps run
    mainWindow.showMaximized();
    return app.exec();
}
