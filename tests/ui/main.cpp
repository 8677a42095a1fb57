#include <QGuiApplication>
#include <QtTest>

#include "TestSuites.h"

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Tendwell"));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(30);
    QGuiApplication::setFont(font);
    return runSuites(argc, argv);
}
