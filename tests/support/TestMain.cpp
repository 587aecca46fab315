#include "tests/support/Desk.h"
#include "tests/support/TestRegistry.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZZ_UNATTENDED", "1"); // nobody answers a box the test did not script
    // A crash is reported by the registry at once; a debugger attached for a
    // stack dump can take minutes on a loaded machine.
    if (qEnvironmentVariableIsEmpty("QTEST_DISABLE_STACK_DUMP"))
        qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SPT Zuzo PPh"));
    QApplication::setOrganizationName(QStringLiteral("SPTZuzoPPh"));
    Desk::install();
    return TestRegistry::runAll(argc, argv) == 0 ? 0 : 1;
}
