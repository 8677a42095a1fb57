/*
 * Creates the Qt application, installs the fonts, then hands over to runSuites.
 */
#include <QGuiApplication>
#include <QtTest>

#include "Fonts.h"
#include "TestSuites.h"

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tendwell"));
    Fonts::install(30);
    return runSuites(argc, argv);
}
