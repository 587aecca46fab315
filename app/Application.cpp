#include "app/Application.h"

#include "common/KeyRules.h"
#include "common/PrintService.h"
#include "common/ProgressService.h"
#include "common/ScreenFrames.h"
#include "common/StandardTexts.h"

#include "app/Register.h"
#include "app/Startup.h"
#include "app/frmMenu.h"

#include <QApplication>

int runApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SPT Zuzo PPh"));
    QApplication::setOrganizationName(QStringLiteral("SPTZuzoPPh"));
    StandardTexts::install();
    ScreenFrames::install();
    KeyRules::install();
    registerAllWindows();
    installPrintService();
    installProgressService();

    // The start-up's first step writes the data-source entry on the very first
    // start and creates the database it names.
    frmMenu mainWindow; // the main window host of the whole run
    if (runStartup(&mainWindow, mainWindow) == StartupResult::EndProgram)
        return 0; // an immediate end: no window's closing steps run
    mainWindow.showMaximized();
    return app.exec();
}
