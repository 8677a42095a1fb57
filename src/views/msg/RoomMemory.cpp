#include "RoomMemory.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "NumberText.h"

#include <cmath>

QList<int> RoomMemory::getIndexCode(qint64 mask)
{
    QList<int> out;
    for (int k = 0; k < 16; ++k)
        if (mask & (qint64(1) << k))
            out << k + 1;
    return out;
}

QString RoomMemory::scaled(const QString &text, int scaleMilli, int kind)
{
    if (NumberText::isFault(text.trimmed()))
        return kind == CONST_CO2 ? QStringLiteral("0.00") : QStringLiteral("故障");
    // In thousandths, so that 253 × 0.1 is 25.30 and not the nearest double.
    if (const auto milli = NumberText::shift(text.trimmed(), 3)) {
        bool ok = false;
        const qint64 m = milli->toLongLong(&ok);
        if (ok && std::llabs(m) < (qint64(1) << 40)) {
            const qint64 micro = m * scaleMilli; // value × 10^6
            const qint64 hundredths = (std::llabs(micro) + 5000) / 10000 * (micro < 0 ? -1 : 1);
            const qint64 a = std::llabs(hundredths);
            return QStringLiteral("%1%2.%3")
                .arg(hundredths < 0 ? QStringLiteral("-") : QString())
                .arg(a / 100)
                .arg(a % 100, 2, 10, QLatin1Char('0'));
        }
    }
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? QString::number(v * scaleMilli / 1000.0, 'f', 2) : text;
}

std::optional<MemoryItem> RoomMemory::read(
    const QStringList &items, int index, const QString &unit, int scaleMilli, int kind)
{
    if (index < 0 || index >= items.size())
        return std::nullopt;
    const QStringList fields = items.at(index).split(QLatin1Char('#'));
    MemoryItem out;
    bool ok = false;
    const qint64 mask = fields.size() > 1 ? fields.at(1).trimmed().toLongLong(&ok) : 0;
    if (!ok || mask == 0) {
        out.typeOnly = true;
        return out;
    }
    // A failed reading shows no unit.
    const auto shown = [&](const QString &text) {
        const QString v = scaled(text, scaleMilli, kind);
        return v == QStringLiteral("故障") ? v : v + unit;
    };
    const QList<int> channels = getIndexCode(mask);
    for (int j = 1; j <= 5; ++j) {
        const qsizetype f = j + 1;
        if (f < fields.size() && !fields.at(f).isEmpty() && j <= channels.size())
            out.lines[size_t(j - 1)] = QStringLiteral("第%1路").arg(channels.at(j - 1)) + shown(fields.at(f));
    }
    out.value = shown(fields.at(0));
    return out;
}

QueryRoomMemoryData::QueryRoomMemoryData(QObject *parent) : Request(308, parent)
{
    request = fields({"messageCode", "usercode", "serial"});
}

QStringList QueryRoomMemoryData::items(const QByteArray &reply)
{
    return QString::fromUtf8(reply).split(QLatin1Char('^'));
}

void QueryRoomMemoryData::inquery(std::function<void(const QStringList &)> callback)
{
    const auto &ci = CommonInformation::get();
    set(1, ci.usercode);
    set(2, ci.serial());
    send([callback = std::move(callback)](const QByteArray &reply) {
        if (callback)
            callback(items(reply));
    });
}
