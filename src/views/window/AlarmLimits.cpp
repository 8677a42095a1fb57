#include "AlarmLimits.h"

#include "Properties.h"

#include <QRegularExpression>

namespace {
const std::pair<const char *, QString AlarmLimits::*> kKeys[]
    = {{"enable_status", &AlarmLimits::enable_status}, {"temp_high", &AlarmLimits::temp_high},
        {"temp_low", &AlarmLimits::temp_low}, {"wet_high", &AlarmLimits::wet_high},
        {"wet_low", &AlarmLimits::wet_low}, {"light_high", &AlarmLimits::light_high},
        {"light_low", &AlarmLimits::light_low}};

// A limit that is set and a number.
std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? std::optional(v) : std::nullopt;
}
} // namespace

std::optional<QString> AlarmLimits::fileName(const QString &port, const QString &roomid)
{
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Za-z]+")));
    if (!plain.match(port).hasMatch() || !plain.match(roomid).hasMatch())
        return std::nullopt;
    return port + roomid + QStringLiteral("constraintbyair.dat");
}

std::optional<AlarmLimits> AlarmLimits::read(const QString &port, const QString &roomid)
{
    const auto name = fileName(port, roomid);
    if (!name || !Properties::exists(*name))
        return std::nullopt;
    Properties file(*name);
    const PropertyMapPtr map = file.readToObject();
    AlarmLimits limits;
    if (map)
        for (const auto &[key, field] : kKeys)
            limits.*field = map->value(QLatin1String(key));
    return limits;
}

bool AlarmLimits::write(const QString &port, const QString &roomid) const
{
    const auto name = fileName(port, roomid);
    if (!name)
        return false;
    Properties file(*name);
    // A copy: the store refills itself from the map that it is given.
    const PropertyMapPtr own = file.readToObject();
    auto map = own ? std::make_shared<PropertyMap>(*own) : std::make_shared<PropertyMap>();
    // A limit never typed in is the empty text: "wet_high=", not a bare key.
    for (const auto &[key, field] : kKeys)
        map->insert(QLatin1String(key), (this->*field).isNull() ? QStringLiteral("") : this->*field);
    // Named, or the store only takes the map in memory and the save is lost.
    return file.saveFromObject(map, *name);
}

QString AlarmLimits::refusal() const
{
    const struct {
        const QString &high, &low;
        const char *text;
    } pairs[] = {{temp_high, temp_low, "过高温度不能比过低温度小"},
        {wet_high, wet_low, "过高湿度不能比过低湿度小"}, {light_high, light_low, "过高光照不能比过低光照小"}};
    for (const auto &p : pairs) {
        const auto high = number(p.high);
        const auto low = number(p.low);
        if (high && low && *high < *low)
            return QString::fromUtf8(p.text);
    }
    return {};
}
