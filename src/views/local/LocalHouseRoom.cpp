#include "LocalHouseRoom.h"

#include "Communication.h"
#include "LocalAccessLoginView.h"
#include "Platform.h"
#include "QueryLocalRoomListRequest.h"
#include "ZoneTexts.h"

namespace {
const QString kWhite = QStringLiteral("#FFFFFF");
const QString kRed = QStringLiteral("#FF0000");
const QString kYellow = QStringLiteral("#FFFF00");

// The tile backgrounds by sequence modulo 4: first and second colour.
constexpr const char *kGradients[4][2]
    = {{"#4B66BF", "#07227C"}, {"#00FF00", "#00CC00"}, {"#F2C8FB", "#8B10A6"}, {"#FDCAB7", "#9D370F"}};

ZoneTexts::Shown reading(const QString &value, int places, const QString &unit)
{
    ZoneTexts::Shown shown = ZoneTexts::reading(value, places, kWhite, kRed);
    if (shown.color == kWhite)
        shown.text += unit;
    return shown;
}
} // namespace

LocalItem::LocalItem(int x, int y, int sequence, QObject *parent)
    : QObject(parent), x_(x), y_(y), sequence_(sequence)
{
    btn_enter->setIcon(QStringLiteral("chevron"));
    connect(btn_enter, &ActionValue::triggered, this, &LocalItem::btn_enter_clickHandler);
}

QString LocalItem::firstColor() const { return QLatin1String(kGradients[sequence_ % 4][0]); }
QString LocalItem::secondColor() const { return QLatin1String(kGradients[sequence_ % 4][1]); }

void LocalItem::setZone(const Zone &zone)
{
    zone_ = zone;
    lbname->setText(zone.name);
    online->set(zone.online, zone.color_online);
    status->set(zone.status, zone.color_status);
    temperature->set(QStringLiteral("温度:") + zone.temp, zone.color_temp);
    wet->set(QStringLiteral("湿度:") + zone.wet, zone.color_wet);
    light->set(QStringLiteral("光照:") + zone.light, zone.color_light);
    emit zoneChanged();
}

void LocalItem::btn_enter_clickHandler()
{
    // Before the first reply there is nothing to enter.
    if (!zone_ || !callback_)
        return;
    if (!zone_->ip.isEmpty())
        LocalAccessLoginView::setIp(zone_->ip);
    callback_(zone_->ip, zone_->port);
}

LocalHouseRoom::LocalHouseRoom(int column, int row, QObject *parent)
    : QObject(parent), x_(360 * column), y_(10 + 380 * row)
{ }

LocalHouseRoom::~LocalHouseRoom() { poll_.stop(); }

QQmlListProperty<LocalItem> LocalHouseRoom::roomObjects()
{
    using Tiles = std::vector<LocalItem *>;
    return {this, &roomarray_, [](auto *p) { return qsizetype(static_cast<Tiles *>(p->data)->size()); },
        [](auto *p, qsizetype i) { return static_cast<Tiles *>(p->data)->at(size_t(i)); }};
}

void LocalHouseRoom::setRoom(const LocalRoom &room, int columns, int rows)
{
    room_ = room;
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    setUp();
}

void LocalHouseRoom::setUp()
{
    for (int i = 0; i < room_.zonesize; ++i) {
        const int c = i % columns_;
        const int r = i / columns_;
        auto *tile = new LocalItem(10 + 360 * c, 380 * r, c, this);
        tile->setCallback([this](const QString &ip, int port) {
            if (callback_)
                callback_(ip, port);
        });
        roomarray_.push_back(tile);
    }
    // A house whose address could send a request elsewhere is shown, never asked.
    const auto port = LocalConfig::reachablePort(room_);
    if (!port)
        return;
    if (!comm_) {
        comm_ = new Communication(room_.ip, *port, this);
        comm_->connectWithTarget();
    }
    query();
    poll_.start();
}

void LocalHouseRoom::query()
{
    auto *request = new QueryLocalRoomListRequest(this);
    request->query(comm_, room_.user, [this](const ZoneReply &reply) { onReply(reply); });
}

Zone LocalHouseRoom::zoneOf(const LocalRoom &room, const ZoneReply &reply, qsizetype k)
{
    const ZoneRecord &record = reply.records.at(k);
    Zone z;
    z.house_type = room.housetype;
    z.ip = room.ip;
    z.port = LocalConfig::reachablePort(room).value_or(0);
    z.name = room.name + record.at(ZoneRecord::serial) + QStringLiteral("区");
    const auto temp = reading(record.at(ZoneRecord::temprature), 1, QStringLiteral("℃"));
    z.temp = temp.text;
    z.color_temp = temp.color;
    const auto wet = reading(record.at(ZoneRecord::wet), 1, QStringLiteral("%"));
    z.wet = wet.text;
    z.color_wet = wet.color;
    ZoneTexts::Shown light = reading(record.at(ZoneRecord::light), 0, QStringLiteral("lux"));
    if (room.housetype == HouseType::TORVANE) {
        const auto radiation = reply.extra.value(ZoneExtraLists::radiation, k);
        light = radiation ? reading(*radiation, 2, QStringLiteral("w/m^2"))
                          : ZoneTexts::Shown{QStringLiteral("无数据"), kWhite};
    }
    z.light = light.text;
    z.color_light = light.color;
    if (record.at(ZoneRecord::comm_status) == QLatin1String("0")) {
        z.online = QStringLiteral("离线");
        z.color_online = kRed;
    }
    const QString control = record.at(ZoneRecord::control_type);
    if (control == QLatin1String("1")) {
        z.status = QStringLiteral("手动");
        z.color_status = kRed;
    } else if (control == QLatin1String("2")) {
        z.status = QStringLiteral("临控");
        z.color_status = kYellow;
    }
    return z;
}

void LocalHouseRoom::onReply(const ZoneReply &reply)
{
    // Records that a cut reply does not hold whole are not shown.
    const qsizetype shown = std::min<qsizetype>(reply.held, qsizetype(roomarray_.size()));
    for (qsizetype k = 0; k < shown; ++k)
        roomarray_[size_t(k)]->setZone(zoneOf(room_, reply, k));
}

int LocalWall::columnsFor(int screenWidth) { return std::max(1, screenWidth / 360); }

std::vector<LocalWall::Place> LocalWall::place(const std::vector<int> &zoneCounts, int columns)
{
    columns = std::max(1, columns);
    std::vector<Place> out;
    int row = 0; // the last row that holds zones
    int used = 0; // zones in that row
    for (int z : zoneCounts) {
        if (z <= 0) {
            out.push_back({});
            continue;
        }
        Place p;
        if (used == 0) {
            p.row = row;
        } else if (used + z <= columns) {
            // Beside the last zone placed, in the same row.
            p.row = row;
            p.column = used;
        } else {
            p.row = row + 1;
        }
        p.rows = (z + columns - 1) / columns;
        row = p.row + p.rows - 1;
        used = p.rows == 1 ? p.column + z : z - (p.rows - 1) * columns;
        out.push_back(p);
    }
    return out;
}
