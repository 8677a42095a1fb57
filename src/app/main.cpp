#include "Fonts.h"
#include "Invocations.h"
#include "Tendwell.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

namespace {
// Reads the command line and the settings before any window system is asked
// for, so that --help, --version and a bad settings file need no display.
std::optional<Settings> readCommandLine(int argc, char **argv, int *exitCode)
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
    parser.addPositionalArgument(QStringLiteral("win"),
        QStringLiteral("Started by a desktop host program (anywhere among the arguments)."),
        QStringLiteral("[win]"));
    // What the client does not know it leaves alone: a host program may pass
    // what it likes, and Qt takes its own options (-platform, -reverse) later.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process({QCoreApplication::applicationFilePath(), QStringLiteral("--help-all")});
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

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
    return settings;
}
} // namespace

int main(int argc, char **argv)
{
    int exitCode = 0;
    const auto settings = readCommandLine(argc, argv, &exitCode);
    if (!settings)
        return exitCode;

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tendwell"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("marlowbay.tarnwick.com"));
    QGuiApplication::setApplicationVersion(QStringLiteral("3.5.3"));

    // Every argument goes to the invocation handler, known or not ("win" may
    // stand anywhere); Qt has taken its own out by now.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (Invocations::handOver(arguments)) {
        std::fprintf(stderr, "Tendwell: already running; this launch's arguments went to it\n");
        return 0;
    }

    Fonts::install(30);

    Tendwell tendwell({*settings, arguments});
    auto *invocations = new Invocations(tendwell);
    if (!invocations->listen())
        qWarning("later launches cannot reach this client; each will open a client of its own");
    QTimer::singleShot(0, &tendwell, &Tendwell::initme);
    return app.exec();
}
