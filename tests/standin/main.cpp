/*
 * Creates the Qt application object, then hands the arguments to runSuites.
 */
#include <QCoreApplication>
#include <QtTest>

#include "TestSuites.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tendwell"));
    return runSuites(argc, argv);
}
