#include "HouseRows.h"

#include "HouseTypeUtils.h"
#include "Platform.h"

namespace {
// Roles after the item's text fields.
enum Extra { Torvane, Captions, ExtraCount };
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
    return roles;
}

int HouseRows::show(const QString &text)
{
    int count = 0;
    HouseList::walk(text, [&](const QStringList &house, const QStringList &zone, int i) {
        count = i + 1;
        if (i < rowCount()) {
            HouseRoomItem &item = items_[size_t(i)];
            // A row that now shows another house must not keep the old one's flags.
            if (item.addr != house.value(1) || item.port != house.value(2) || item.roomid != zone.value(0))
                item = HouseRoomItem{};
            HouseList::updateItemData(item, house, zone, form_);
            item.index = i;
            emit dataChanged(index(i), index(i));
            return;
        }
        beginInsertRows({}, i, i);
        HouseRoomItem item;
        HouseList::updateItemData(item, house, zone, form_);
        item.index = i;
        items_.push_back(std::move(item));
        endInsertRows();
    });
    if (count < rowCount()) {
        beginRemoveRows({}, count, rowCount() - 1);
        items_.resize(size_t(count));
        endRemoveRows();
    }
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
