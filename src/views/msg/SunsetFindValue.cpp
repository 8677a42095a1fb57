#include "SunsetFindValue.h"

#include <cmath>

SunsetFindValue::SunsetFindValue(QObject *parent) : Request(50, parent)
{
    request = fields({"messageCode", "serial", "option"});
}

void SunsetFindValue::select_umol(int option, std::function<void(const std::optional<QString> &)> callback)
{
    set(1, QStringLiteral("1"));
    request[2].setNonStringData(option);
    send([callback = std::move(callback)](const QByteArray &reply) { callback(read(reply)); });
}

std::optional<QString> SunsetFindValue::read(const QByteArray &reply)
{
    if (reply.startsWith("rr"))
        return std::nullopt;
    QList<Field> f = fields({"messageCode", "responseCode", "sum_umol"});
    parse(reply, f);
    if (!f[1].whole() || f[1].getData() != QLatin1String("00"))
        return std::nullopt;
    return f[2].getData();
}

QString SunsetFindValue::shown(const QString &micromoles)
{
    bool ok = false;
    const double v = micromoles.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return QStringLiteral("0");
    return QString::number(qint64(std::trunc(v / 1000)));
}
