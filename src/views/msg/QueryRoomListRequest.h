#pragma once
#include "Request.h"

#include <array>

// One soil probe's texts: gndtemp, gndwet, gndec, gndsalt, gndtds.
using SoilGroup = QStringList;

// One zone of a zone query reply: the texts of 27 fields addressed by index,
// then three soil probes. Texts alone, so that a large reply stays small.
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
    QStringList fields;
    QList<SoilGroup> soil;

    QString at(int i) const { return fields.value(i, QStringLiteral("")); }
};
Q_DECLARE_TYPEINFO(ZoneRecord, Q_RELOCATABLE_TYPE);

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
    // The records that the reply's bytes reach: a reply cut inside the records
    // gives the last of them empty fields from the cut on, and none beyond.
    QList<ZoneRecord> records;
    ZoneExtraLists extra;
    // How many of the first records the reply holds whole.
    qsizetype held = 0;
    // The number of zones that the reply claims.
    qint64 claimed = 0;
    // Whether the reply holds its zone count whole: one that ends before or
    // inside it says nothing of how many zones there are.
    bool counted = true;

    // Whether the reply holds every zone that it claims, each whole. A list
    // shows the whole records alone, and keeps what it showed past them when
    // the reply is not complete.
    bool complete() const { return counted && held == claimed; }
};

// Message 9: every zone of the signed-in house with its live readings.
class QueryRoomListRequest : public Request {
    Q_OBJECT
public:
    explicit QueryRoomListRequest(QObject *parent = nullptr);
    void query(const QString &usercode, std::function<void(const ZoneReply &)> callback);
    // Parses a reply, reading at most `lists` of the lists after the records.
    // A count never makes records or values beyond the bytes present, so a
    // reply that claims a million zones costs what its bytes hold; a list ends
    // where the reply does, so a cut reply never gives a value that it does not hold.
    static std::optional<ZoneReply> read(const QByteArray &reply, int lists = 16);
    static QList<Field> recordFields();
};
