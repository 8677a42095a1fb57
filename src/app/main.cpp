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

struct Launch {
    Settings settings;
    QStringList arguments;
};

// Reads the command line and the settings before any window system is asked
// for, so that --help, --version and a bad settings file need no display.
std::optional<Launch> readCommandLine(int argc, char **argv, int *exitCode)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tendwell"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.5.3"));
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

    const QString path = parser.isSet(settingsOption)
        ? parser.value(settingsOption)
        : QCoreApplication::applicationDirPath() + QStringLiteral("/settings.ini");
    *exitCode = 2;
    if (parser.isSet(settingsOption) && !QFileInfo::exists(path)) {
        std::fprintf(stderr, "Tendwell: settings file %s does not exist\n", qPrintable(path));
        return std::nullopt;
    }
    QString error;
    const auto settings = Settings::load(path, &error);
    if (!settings) {
        std::fprintf(stderr, "Tendwell: %s\n", qPrintable(error));
        return std::nullopt;
    }
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
            "Tendwell: there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        return std::nullopt;
    }
#endif
    *exitCode = 0;
    return Launch{*settings, parser.positionalArguments()};
}
} // namespace

int main(int argc, char **argv)
{
    int exitCode = 0;
    const auto launch = readCommandLine(argc, argv, &exitCode);
    if (!launch)
        return exitCode;

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tendwell"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("marlowbay.tarnwick.com"));
    QGuiApplication::setApplicationVersion(QStringLiteral("3.5.3"));

    const QStringList arguments = launch->arguments;
    if (handOver(arguments))
        return 0;

    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(30);
    QGuiApplication::setFont(font);

    Tendwell tendwell({launch->settings, arguments});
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
