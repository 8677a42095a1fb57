#include "HouseRows.h"

#include "HouseTypeUtils.h"
#include "Platform.h"

namespace {
// Roles after the item's text fields.
enum Extra { Torvane, Captions, RoomNameColor, RoomInfoColor, ExtraCount };
} // namespace

QVariant HouseRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const HouseRoomItem &item = items_[size_t(index.row())];
    const auto &fields = HouseRoomItem::textFields();
    const int i = role - Qt::UserRole;
    if (i >= 0 && i < fields.size())
        return item.*(fields[i].second);
    if (i == fields.size() + Torvane)
        return item.housetype == HouseType::TORVANE;
    if (i == fields.size() + Captions) {
        // The position captions are the device names of the zone's own house type.
        const HouseTypeString names = HouseTypeUtils::lookup(item.housetype);
        QStringList captions;
        for (int key = 10; key <= 17; ++key)
            captions << names.deviceName(key) + QLatin1Char(':');
        return captions;
    }
    if (i == fields.size() + RoomNameColor)
        return HouseRows::roomNameColor(item);
    if (i == fields.size() + RoomInfoColor)
        return HouseRows::roomInfoColor(item);
    return {};
}

QHash<int, QByteArray> HouseRows::roleNames() const
{
    QHash<int, QByteArray> roles;
    const auto &fields = HouseRoomItem::textFields();
    for (int i = 0; i < fields.size(); ++i)
        roles.insert(Qt::UserRole + i, fields[i].first);
    roles.insert(Qt::UserRole + int(fields.size()) + Torvane, "torvane");
    roles.insert(Qt::UserRole + int(fields.size()) + Captions, "captions");
    roles.insert(Qt::UserRole + int(fields.size()) + RoomNameColor, "room_name_color");
    roles.insert(Qt::UserRole + int(fields.size()) + RoomInfoColor, "room_info_color");
    return roles;
}

QString HouseRows::roomNameColor(const HouseRoomItem &item)
{
    return item.house_comm == QStringLiteral("离线") ? QStringLiteral("#ff0000") : QStringLiteral("#000000");
}

QString HouseRows::roomInfoColor(const HouseRoomItem &item)
{
    const QString failed = QStringLiteral("故障");
    const bool fault = item.temperature == failed || item.wet == failed || item.light == failed;
    return fault ? QStringLiteral("#ff0000") : QStringLiteral("#000000");
}

int HouseRows::show(const QString &text)
{
    std::vector<HouseRoomItem> fresh;
    HouseList::walk(text, [&](const QStringList &house, const QStringList &zone, int i) {
        HouseRoomItem item = i < rowCount() ? items_[size_t(i)] : HouseRoomItem{};
        // A row that now shows another house must not keep the old one's flags.
        if (item.addr != house.value(1) || item.port != house.value(2) || item.roomid != zone.value(0))
            item = HouseRoomItem{};
        HouseList::updateItemData(item, house, zone, form_);
        item.index = i;
        fresh.push_back(std::move(item));
    });
    const int count = int(fresh.size());
    refill(items_, std::move(fresh));
    return count;
}

void HouseRows::clear()
{
    if (items_.empty())
        return;
    beginResetModel();
    items_.clear();
    endResetModel();
}
