#include "Desk.h"
#include "TestRegistry.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZZ_UNATTENDED", "1"); // nobody answers a box the test did not script
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SPT Zuzo PPh"));
    QApplication::setOrganizationName(QStringLiteral("SPTZuzoPPh"));
    Desk::install();
    return TestRegistry::runAll(argc, argv) == 0 ? 0 : 1;
}
