#include "Tendwell.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

namespace {
// One client per user and configuration: a second launch hands its arguments
// to the running one and ends.
QString instanceName()
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QStringLiteral("tendwell-")
        + QString::fromLatin1(
            QCryptographicHash::hash(home.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

bool handOver(const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(instanceName());
    if (!socket.waitForConnected(300))
        return false;
    socket.write(arguments.join(QChar(0x1f)).toUtf8() + '\n');
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tendwell"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("marlowbay.tarnwick.com"));
    QGuiApplication::setApplicationVersion(QStringLiteral("3.5.3"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tendwell: a touch client for greenhouse and livestock-house climate controllers."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption settingsOption(QStringLiteral("settings"),
        QStringLiteral("Read settings from <file> (default: settings.ini beside the program)."),
        QStringLiteral("file"));
    parser.addOption(settingsOption);
    parser.addPositionalArgument(
        QStringLiteral("win"), QStringLiteral("Started by a desktop host program."), QStringLiteral("[win]"));
    parser.process(app);

    const QString settingsPath = parser.isSet(settingsOption)
        ? parser.value(settingsOption)
        : QCoreApplication::applicationDirPath() + QStringLiteral("/settings.ini");
    if (parser.isSet(settingsOption) && !QFileInfo::exists(settingsPath)) {
        std::fprintf(stderr, "Tendwell: settings file %s does not exist\n", qPrintable(settingsPath));
        return 2;
    }
    QString error;
    const auto settings = Settings::load(settingsPath, &error);
    if (!settings) {
        std::fprintf(stderr, "Tendwell: %s\n", qPrintable(error));
        return 2;
    }

    const QStringList arguments = parser.positionalArguments();
    if (handOver(arguments))
        return 0;

    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(30);
    QGuiApplication::setFont(font);

    Tendwell tendwell({*settings, arguments});
    QLocalServer server;
    QLocalServer::removeServer(instanceName());
    server.listen(instanceName());
    QObject::connect(&server, &QLocalServer::newConnection, &tendwell, [&] {
        while (QLocalSocket *peer = server.nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [&tendwell, peer] {
                if (!peer->canReadLine())
                    return;
                const QString line = QString::fromUtf8(peer->readLine()).chopped(1);
                tendwell.onInvokeEvent(line.isEmpty() ? QStringList() : line.split(QChar(0x1f)));
                peer->deleteLater();
            });
        }
    });
    QTimer::singleShot(0, &tendwell, &Tendwell::initme);
    return app.exec();
}
