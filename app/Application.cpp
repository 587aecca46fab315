#include "Application.h"

#include <QApplication>

int runApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SPT Zuzo PPh"));
    QApplication::setOrganizationName(QStringLiteral("SPTZuzoPPh"));
    return 0;
}
