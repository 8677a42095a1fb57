#include "Settings.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSslSocket>
#include <QUrl>

bool Settings::isPlainHost(const QString &host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    if (!QHostAddress(host).isNull())
        return true;
    static const QRegularExpression name(QRegularExpression::anchoredPattern(
        QStringLiteral("(?=.*[A-Za-z])[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*")));
    return name.match(host).hasMatch();
}

std::optional<Settings> Settings::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.exists())
        return Settings{};
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read settings file %1").arg(path);
        return std::nullopt;
    }
    auto settings = parse(QString::fromUtf8(file.readAll()), error);
    if (!settings)
        *error = path + QStringLiteral(": ") + *error;
    return settings;
}

std::optional<Settings> Settings::parse(const QString &text, QString *error)
{
    Settings s;
    int lineNo = 0;
    const auto fail = [&](const QString &message) {
        *error = message;
        return std::nullopt;
    };
    // An address of one of these schemes on a plain host.
    const auto url = [](const QString &value, std::initializer_list<const char *> schemes) {
        const QUrl u(value, QUrl::StrictMode);
        if (!u.isValid() || !isPlainHost(u.host()))
            return false;
        for (const char *scheme : schemes)
            if (u.scheme() == QLatin1String(scheme))
                return true;
        return false;
    };
    static const QRegularExpression sixDigits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{6}")));
    for (QString line : text.split(QLatin1Char('\n'))) {
        ++lineNo;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('[')))
            return fail(QStringLiteral("line %1: sections are not used, write key=value lines").arg(lineNo));
        if (eq <= 0)
            return fail(QStringLiteral("line %1: expected key=value").arg(lineNo));
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        const auto bad = [&](const QString &why) {
            return fail(QStringLiteral("%1 (line %2): %3").arg(key).arg(lineNo).arg(why));
        };
        if (key == QLatin1String("edition")) {
            if (value != QLatin1String("greenhouse") && value != QLatin1String("livestock-phone")
                && value != QLatin1String("livestock-desktop"))
                return bad(QStringLiteral("must be greenhouse, livestock-phone or livestock-desktop"));
            s.edition = value;
        } else if (key == QLatin1String("system_name")) {
            s.system_name = value;
        } else if (key == QLatin1String("local_address") || key == QLatin1String("cloud_address")) {
            if (!value.isEmpty() && !isPlainHost(value))
                return bad(QStringLiteral("must be a plain host name or IP address"));
            (key == QLatin1String("local_address") ? s.local_address : s.cloud_address) = value;
        } else if (key == QLatin1String("cloud_web_port")) {
            bool ok = false;
            const int port = value.toInt(&ok);
            if (!ok || port < 1 || port > 65535)
                return bad(QStringLiteral("must be a port from 1 to 65535"));
            s.cloud_web_port = port;
        } else if (key == QLatin1String("catalogue_url")) {
            // The catalogue's download speaks plain HTTP only.
            if (!value.isEmpty() && !url(value, {"http"}))
                return bad(QStringLiteral("must be an http address (https is not supported)"));
            s.catalogue_url = value;
        } else if (key == QLatin1String("map_url")) {
            // The map is shown through Qt Network, which speaks https only with a TLS backend.
            if (!value.isEmpty() && !url(value, {"http", "https"}))
                return bad(QStringLiteral("must be an http or https address"));
            if (QUrl(value).scheme() == QLatin1String("https") && !QSslSocket::supportsSsl())
                return bad(QStringLiteral("https needs TLS, which this system lacks; use an http address"));
            s.map_url = value;
        } else if (key == QLatin1String("demo_camera_url")) {
            // The camera player plays RTMP streams only.
            if (!value.isEmpty() && !url(value, {"rtmp", "rtmps"}))
                return bad(QStringLiteral("must be an rtmp or rtmps address"));
            s.demo_camera_url = value;
        } else if (key == QLatin1String("auth_code") || key == QLatin1String("summary_auth_code")) {
            // Sent as they stand: an empty code is no code.
            if (!sixDigits.match(value).hasMatch())
                return bad(QStringLiteral("must be six decimal digits"));
            (key == QLatin1String("auth_code") ? s.auth_code : s.summary_auth_code) = value;
        } else if (key == QLatin1String("demo_camera_stream")) {
            s.demo_camera_stream = value;
        } else {
            return fail(QStringLiteral("%1 (line %2): unknown setting").arg(key).arg(lineNo));
        }
    }
    return s;
}
