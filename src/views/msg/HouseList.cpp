#include "HouseList.h"

#include "NumberText.h"
#include "Platform.h"

#include <limits>

namespace {
const QString kOnline = QStringLiteral("在线");
const QString kOffline = QStringLiteral("离线");
const QString kFaultText = QStringLiteral("故障");
const QString kRed = QStringLiteral("#ff0000");
const QString kListGreen = QStringLiteral("#5cc93c");
const QString kWallGreen = QStringLiteral("#00ff00");
const QString kYellow = QStringLiteral("#ffff00");
const QString kDeskBlue = QStringLiteral("#0000ff");
const QString kListValue = QStringLiteral("#ff6c00");

QString field(const QStringList &list, qsizetype i) { return i < list.size() ? list[i] : QString(); }

// The house type as a number: a fraction is cut, and anything else, a number
// beyond any code included, is 0.
int houseTypeOf(const QString &text)
{
    return int(NumberText::cutInteger(text, 0, std::numeric_limits<int>::max()));
}

struct Shown {
    QString text, color;
};
} // namespace

const QList<std::pair<const char *, QString HouseRoomItem::*>> &HouseRoomItem::textFields()
{
    using I = HouseRoomItem;
    static const QList<std::pair<const char *, QString I::*>> table = {{"entid", &I::entid},
        {"houseid", &I::houseid}, {"roomid", &I::roomid}, {"addr", &I::addr}, {"port", &I::port},
        {"name", &I::name}, {"house_comm", &I::house_comm}, {"house_comm_color", &I::house_comm_color},
        {"comm", &I::comm}, {"comm_color", &I::comm_color}, {"control", &I::control},
        {"control_color", &I::control_color}, {"temperature", &I::temperature}, {"tem_color", &I::tem_color},
        {"wet", &I::wet}, {"wet_color", &I::wet_color}, {"light", &I::light},
        {"light_color", &I::light_color}, {"outnet", &I::outnet}, {"outnet_color", &I::outnet_color},
        {"innet", &I::innet}, {"innet_color", &I::innet_color}, {"keepwarm", &I::keepwarm},
        {"keepwarm_color", &I::keepwarm_color}, {"sky", &I::sky}, {"sky_color", &I::sky_color},
        {"side", &I::side}, {"side_color", &I::side_color}, {"side3", &I::side3},
        {"side3_color", &I::side3_color}, {"extnet1", &I::extnet1}, {"extnet1_color", &I::extnet1_color},
        {"extnet2", &I::extnet2}, {"extnet2_color", &I::extnet2_color}, {"radiation", &I::radiation},
        {"radiation_color", &I::radiation_color}, {"photosyn", &I::photosyn},
        {"photosyn_color", &I::photosyn_color}, {"co2Density", &I::co2Density},
        {"co2Density_color", &I::co2Density_color}};
    return table;
}

namespace HouseList {

void walk(const QString &text,
    const std::function<void(const QStringList &house, const QStringList &zone, int index)> &zone)
{
    int index = 0;
    for (const QString &piece : text.split(QLatin1Char('^'))) {
        if (piece.isEmpty())
            continue;
        const QStringList parts = piece.split(QLatin1Char('@'));
        const QStringList house = parts[0].split(QLatin1Char(','));
        if (parts.size() < 2)
            continue;
        // An empty zone text ("#" at the end, "@" with nothing after it) is no zone.
        for (const QString &z : parts[1].split(QLatin1Char('#')))
            if (!z.isEmpty())
                zone(house, z.split(QLatin1Char('|')), index++);
    }
}

int pieceCount(const QString &text) { return int(text.split(QLatin1Char('^')).size()); }

void updateItemData(HouseRoomItem &item, const QStringList &house, const QStringList &zone, Form form)
{
    const bool list = form == Form::List;
    const QString green = list ? kListGreen : form == Form::Wall ? kWallGreen : kDeskBlue;
    item.name = field(house, 0);
    item.addr = field(house, 1);
    item.port = field(house, 2);
    item.entid = field(house, 4);
    item.houseid = field(house, 5);
    const QString houseComm = field(house, 3);
    if (houseComm == QLatin1String("0") || houseComm == QLatin1String("1")) {
        const bool on = houseComm == QLatin1String("1");
        item.house_comm = on ? kOnline : kOffline;
        if (list)
            item.house_comm_color = on ? kListGreen : kRed;
    }
    item.roomid = field(zone, 0);
    const QString comm = field(zone, 1);
    if (comm == QLatin1String("0") || comm == QLatin1String("1")) {
        const bool on = comm == QLatin1String("1");
        item.comm = on ? kOnline : kOffline;
        item.comm_color = on ? green : kRed;
    }
    const QString control = field(zone, 2);
    if (control == QLatin1String("0")) {
        item.control = QStringLiteral("自动");
        item.control_color = green;
    } else if (control == QLatin1String("1")) {
        item.control = QStringLiteral("手动");
        item.control_color = kRed;
    } else if (control == QLatin1String("2")) {
        item.control = QStringLiteral("临控");
        item.control_color = kYellow;
    }
    item.housetype = houseTypeOf(field(zone, 12));
    const bool torvane = item.housetype == HouseType::TORVANE;

    const QString fine = list ? kListValue : kRed;
    // A value with its unit, or "故障" for a failed sensor.
    auto value = [&](qsizetype i, int places, const QString &unit) {
        const QString raw = field(zone, i);
        if (NumberText::isFault(raw))
            return Shown{kFaultText, kRed};
        return Shown{(places ? NumberText::divide(raw, places) : raw) + unit, fine};
    };
    auto put = [](QString &text, QString &color, const Shown &s) {
        text = s.text;
        color = s.color;
    };
    put(item.temperature, item.tem_color, value(3, 1, QStringLiteral("℃")));
    put(item.wet, item.wet_color, value(4, 1, QStringLiteral("%")));
    Shown light = value(5, 0, QStringLiteral("lux"));
    if (list && torvane && light.text == kFaultText)
        light = {QString(), fine};
    put(item.light, item.light_color, light);
    const QString percent = QStringLiteral("%");
    put(item.outnet, item.outnet_color, value(6, 0, percent));
    put(item.innet, item.innet_color, value(7, 0, percent));
    put(item.keepwarm, item.keepwarm_color, value(8, 0, percent));
    put(item.sky, item.sky_color, value(9, 0, percent));
    put(item.side, item.side_color, value(10, 0, percent));
    put(item.side3, item.side3_color, value(11, 0, percent));
    put(item.extnet1, item.extnet1_color, value(15, 0, percent));
    put(item.extnet2, item.extnet2_color, value(16, 0, percent));
    if (list && !torvane) {
        put(item.radiation, item.radiation_color, {QString(), fine});
        put(item.photosyn, item.photosyn_color, {QString(), fine});
    } else {
        put(item.radiation, item.radiation_color, value(13, 2, list ? QStringLiteral("w/m2") : QString()));
        put(item.photosyn, item.photosyn_color, value(14, 0, list ? QStringLiteral("μmol/m2*s") : QString()));
    }
    // A failed or missing CO2 reading shows as 0, never as a fault.
    const QString co2 = field(zone, 17);
    const bool noCo2 = zone.size() < 18 || NumberText::isFault(co2);
    put(item.co2Density, item.co2Density_color,
        {(noCo2 ? QStringLiteral("0") : co2) + QStringLiteral("ppm"), fine});
}

} // namespace HouseList
