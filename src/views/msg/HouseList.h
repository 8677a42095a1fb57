#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// One zone of a cloud house list with its house, in the texts and colours a
// screen shows. Colours are "#rrggbb".
struct HouseRoomItem {
    int index = -1;
    QString entid, houseid, roomid;
    int housetype = 0;
    QString addr, port, name;
    QString house_comm, house_comm_color;
    QString comm, comm_color, control, control_color;
    QString temperature, tem_color, wet, wet_color, light, light_color;
    QString outnet, outnet_color, innet, innet_color, keepwarm, keepwarm_color;
    QString sky, sky_color, side, side_color, side3, side3_color;
    QString extnet1, extnet1_color, extnet2, extnet2_color;
    QString radiation, radiation_color, photosyn, photosyn_color;
    QString co2Density, co2Density_color;

    // The key of the house's remembered password: enterprise id then house id,
    // without a separator, as earlier versions stored it.
    QString passwordKey() const { return entid + houseid; }
    bool operator==(const HouseRoomItem &) const = default;

    // The named text fields, for list models.
    static const QList<std::pair<const char *, QString HouseRoomItem::*>> &textFields();
};

// The house list text of a cloud sign-in: houses split by "^", each its six
// comma-separated fields, "@" and its zones split by "#", each zone's fields
// split by "|".
namespace HouseList {
// List: the cloud house lists; Wall: the monitoring wall; Desk: the all-zones
// list of the livestock desktop window, the wall's texts in its own colours.
enum class Form { List, Wall, Desk };
// Calls `zone` for every zone in walk order with the house and zone fields.
void walk(const QString &text,
    const std::function<void(const QStringList &house, const QStringList &zone, int index)> &zone);
// The number of "^" pieces, empty ones counted.
int pieceCount(const QString &text);
// Fills `item` anew in the screen's form. Flags outside their listed values
// keep the texts and colours that the item held.
void updateItemData(HouseRoomItem &item, const QStringList &house, const QStringList &zone, Form form);
} // namespace HouseList
