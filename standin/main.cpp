#include "StandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

// The stand-in servers on loopback addresses, until killed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tendwell-standin"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Demo controllers, cloud server with relay, and web host "
                                                    "for the Tendwell client, on loopback only."));
    parser.addHelpOption();
    const QCommandLineOption address(QStringLiteral("address"),
        QStringLiteral("Address of the controllers reached directly (default 127.0.0.1)."),
        QStringLiteral("ip"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption controllerPort(QStringLiteral("controller-port"),
        QStringLiteral("Port of the first controller; the others follow on (default 3550)."),
        QStringLiteral("port"), QStringLiteral("3550"));
    const QCommandLineOption cloudAddress(QStringLiteral("cloud-address"),
        QStringLiteral("Address of the cloud server and its web host (default 127.0.0.2)."),
        QStringLiteral("ip"), QStringLiteral("127.0.0.2"));
    const QCommandLineOption cloudPort(QStringLiteral("cloud-port"),
        QStringLiteral("Port of the cloud server (default 3550)."), QStringLiteral("port"),
        QStringLiteral("3550"));
    const QCommandLineOption webPort(QStringLiteral("web-port"),
        QStringLiteral("Port of the cloud's web host, 0 for none (default 8080)."), QStringLiteral("port"),
        QStringLiteral("8080"));
    const QCommandLineOption style(QStringLiteral("style"),
        QStringLiteral(
            "Service description style of every server, or of one as SERVER=STYLE (house1, cloud, ...);"
            " may be repeated. Styles: %1 (default doc).")
            .arg(standin::WsdlStyle::names().join(QStringLiteral(", "))),
        QStringLiteral("style"));
    const QCommandLineOption authCode(QStringLiteral("auth-code"),
        QStringLiteral("Authorisation code that zone queries must carry (default: any)."),
        QStringLiteral("code"));
    const QCommandLineOption noControl(
        QStringLiteral("no-control"), QStringLiteral("Do not answer the control paths under /standin/."));
    parser.addOptions(
        {address, controllerPort, cloudAddress, cloudPort, webPort, style, authCode, noControl});
    // Ends the program here for --help or an unknown option, so the code below reads a command
    // line that parsed.
    parser.process(app);

    const auto fail = [](const QString &why) {
        std::fprintf(stderr, "tendwell-standin: %s\n", qPrintable(why));
        return 2;
    };
    // Gives no value for text that is not a number, for anything above 65535 and, unless allowed,
    // for 0. The number is narrowed after the range check: 70000 is refused instead of wrapping to
    // 4464.
    const auto port = [&parser](const QCommandLineOption &o, bool allowZero) -> std::optional<quint16> {
        bool ok = false;
        const uint p = parser.value(o).toUInt(&ok);
        if (!ok || p > 65535 || (p == 0 && !allowZero))
            return std::nullopt;
        return quint16(p);
    };

    standin::Options options;
    options.address = parser.value(address);
    options.cloudAddress = parser.value(cloudAddress);
    const auto ports = std::array{port(controllerPort, false), port(cloudPort, false), port(webPort, true)};
    if (!ports[0] || !ports[1] || !ports[2])
        return fail(QStringLiteral("a port must be a number from 1 to 65535 (the web port may be 0)"));
    options.controllerPort = *ports[0];
    options.cloudPort = *ports[1];
    options.webPort = *ports[2];
    QList<std::pair<QString, standin::WsdlStyle>> styles;
    for (const QString &value : parser.values(style)) {
        // "house1=doc" has its sign at 6, which gives the style "doc" and the server "house1".
        // Without a sign the index is -1, so mid(0) takes the whole value as the style and the
        // server stays empty, which means every server.
        const qsizetype eq = value.indexOf(QLatin1Char('='));
        const auto chosen = standin::WsdlStyle::parse(value.mid(eq + 1));
        if (!chosen)
            return fail(QStringLiteral("--style %1: the style must be one of %2")
                            .arg(value, standin::WsdlStyle::names().join(QStringLiteral(", "))));
        styles.append({eq < 0 ? QString() : value.left(eq), *chosen});
    }
    options.authCode = parser.value(authCode);
    options.control = !parser.isSet(noControl);

    standin::StandIn standIn(options);
    // Applied in command-line order, so a later choice replaces an earlier one: a style without a
    // server, given last, also overrides the styles set per server before it.
    for (const auto &[server, chosen] : styles)
        if (!standIn.setStyle(server, chosen))
            return fail(QStringLiteral("--style: there is no server %1").arg(server));
    QString error;
    if (!standIn.start(&error))
        return fail(error);
    std::printf("%s", qPrintable(standIn.describe()));
    if (options.control)
        std::printf(
            "\nControl: GET /standin/heard, /standin/accounts; POST /standin/rules, /standin/rules/clear,\n"
            "/standin/heard/clear, /standin/style, /standin/zone, /standin/house, /standin/signin-error\n"
            "on any controller or cloud port.\n");
    // The event loop does not return until the end, so without this a reader on a pipe would wait
    // for the text.
    std::fflush(stdout);
    return app.exec();
}
