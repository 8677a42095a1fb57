#pragma once
#include "Request.h"

#include <array>

// One soil probe: gndtemp, gndwet, gndec, gndsalt, gndtds.
using SoilGroup = QList<Field>;

// One zone of a zone query reply: 27 fields addressed by index, then three soil probes.
struct ZoneRecord {
    enum Index {
        serial,
        name,
        temprature,
        wet,
        light,
        innet_status,
        innet_percent,
        outnet_status,
        outnet_percent,
        sidewin_status,
        sidewin_percent,
        skywin_status,
        skywin_percent,
        inwarm_status,
        inwarm_percent,
        water_status,
        switcher_status,
        comm_status,
        control_type,
        side3value,
        manual_water,
        onebyte0,
        air_temp,
        air_wet,
        air_light,
        wind_speed,
        has_rain,
        FieldCount
    };
    QList<Field> fields;
    QList<SoilGroup> soil;

    QString at(int i) const
    {
        return fields.value(i, Field(Field::LVAR, 9, QString(""), QString())).getData();
    }
};

// The lists that follow the records, one value per zone; list n is lists[n - 1].
struct ZoneExtraLists {
    enum List {
        co2 = 1,
        waterTemperature,
        backwaterTemp,
        radiation,
        photosynthesis,
        airRadiation,
        airPhotosynthesis,
        side3Status,
        extNet1,
        extNet2,
        valveTimes,
        ec,
        ph,
        text,
        windDirection,
        rainAmount
    };
    std::array<QStringList, 16> lists;
    QList<QStringList> valveTimesSplit;

    const QStringList &list(int n) const { return lists.at(size_t(n - 1)); }
    // The value of list n for zone i, if the reply carries one.
    std::optional<QString> value(int n, qsizetype i) const
    {
        const QStringList &l = list(n);
        if (i < 0 || i >= l.size())
            return std::nullopt;
        return l.at(i);
    }
};

struct ZoneReply {
    QList<ZoneRecord> records;
    ZoneExtraLists extra;
    // How many of the first records the reply holds whole; a cut reply fills
    // the rest with empty fields.
    qsizetype held = 0;
};

// Message 9: every zone of the signed-in house with its live readings.
class QueryRoomListRequest : public Request {
    Q_OBJECT
public:
    explicit QueryRoomListRequest(QObject *parent = nullptr);
    void query(const QString &usercode, std::function<void(const ZoneReply &)> callback);
    // Parses a reply, reading at most `lists` of the lists after the records;
    // none when it claims more zones than it has bytes. A list ends where the
    // reply does, so a cut reply never gives a value that it does not hold.
    static std::optional<ZoneReply> read(const QByteArray &reply, int lists = 16);
    static QList<Field> recordFields();
};
