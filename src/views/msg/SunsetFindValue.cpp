#include "SunsetFindValue.h"

#include "NumberText.h"

SunsetFindValue::SunsetFindValue(QObject *parent) : Request(50, parent)
{
    request = fields({"messageCode", "serial", "option"});
}

void SunsetFindValue::select_umol(int option, std::function<void(const std::optional<QString> &)> callback)
{
    set(1, QStringLiteral("1"));
    request[2].setNonStringData(option);
    send([callback = std::move(callback)](const QByteArray &reply) {
        // A reply cut inside a field is dropped: the sum shown stays.
        if (!cut(reply))
            callback(read(reply));
    });
}

bool SunsetFindValue::cut(const QByteArray &reply)
{
    QList<Field> f = fields({"messageCode", "responseCode", "sum_umol"});
    qsizetype position = 0;
    return !parseUncut(reply, f, position);
}

std::optional<QString> SunsetFindValue::read(const QByteArray &reply)
{
    if (reply.startsWith("rr") || cut(reply))
        return std::nullopt;
    QList<Field> f = fields({"messageCode", "responseCode", "sum_umol"});
    parse(reply, f);
    if (!f[1].whole() || f[1].getData() != QLatin1String("00"))
        return std::nullopt;
    return f[2].getData();
}

QString SunsetFindValue::shown(const QString &micromoles)
{
    // On the digits, so that no sum is too long for its number: a thousandth,
    // cut toward zero.
    QString digits = NumberText::whole(micromoles).value_or(QStringLiteral("0"));
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    digits.chop(3);
    if (digits.isEmpty())
        return QStringLiteral("0");
    return negative ? QLatin1Char('-') + digits : digits;
}
