#pragma once
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <optional>

namespace standin {

struct User {
    User() = default;
    User(QString code, QString password, QString type, QString name = {}, QString roomid = {})
        : code(std::move(code)),
          password(std::move(password)),
          type(std::move(type)),
          name(std::move(name)),
          roomid(std::move(roomid))
    { }
    QString code; // lower case, as the client sends it
    QString password; // lower case
    QString type; // "0" worker, "1" supervisor, "2" visitor
    QString name; // display name; the code when empty
    QString roomid; // a worker's room
    QString shownName() const { return name.isEmpty() ? code : name; }
};

// How a zone's climate swings through the day. Every reading is a function of
// the time, so that a test with a fixed clock sees fixed values.
struct Climate {
    double temperature = 24; // daily mean, °C
    double swing = 4; // half the day's range, °C
    double humidity = 70; // daily mean, %
    double peakLux = 60000; // clear-sky noon light inside the house
    double soilMoisture = 32; // %
    int seed = 0; // sets the zone's own small wiggles apart
};

struct Zone {
    int serial = 0;
    QString name;
    Climate climate;

    QString controlType = QStringLiteral("0"); // "0" automatic, "1" manual, "2" temporary
    std::optional<QDateTime> offlineSince; // set: the controller lost the zone and shows the last readings
    // Outputs and drives as set by hand; used while the zone is not automatic.
    QString switcher = QString(16, QLatin1Char('0'));
    QString water = QString(16, QLatin1Char('0'));
    QString manualWater = QString(16, QLatin1Char('0'));
    QMap<QString, int>
        drives; // "innet", "outnet", "sidewin", "skywin", "inwarm", "side3", "extnet1", "extnet2"
    QSet<QString> failedSensors; // wire names whose reading is "65535"; "gndtemp3" names probe 3
    // Wire names (as failedSensors, and "comm_status") whose value is sent as it stands in place of
    // the simulated one, for trying how a screen shows a given reading.
    QMap<QString, QString> pinned;
    QSet<QString> faultyDrives; // drive names whose status is "2"
    int channels = 3; // measuring channels of a livestock zone's memory
    bool blankPaddedSide3 = false; // sends the second screen's position padded with blanks
    // Temporary control's values as the last start sent them, by request field name.
    QMap<QString, QString> temporary;
    // Sensor correction tables, zone and weather station, lines joined by "^".
    QString zoneCorrections, stationCorrections;
    // Timed watering jobs per "<valve>|<YYYYMMDD>": the job table as the client sent it.
    QMap<QString, QMap<QString, QString>> waterJobs;
    // The operations of message 14 as received, "<type>:<valve>:<date>:<period>:<copies>".
    QStringList waterOperations;

    bool online() const { return !offlineSince.has_value(); }
};

// One zone's readings at one moment, each as it travels.
struct Readings {
    QMap<QString, QString> values; // by wire field name
    QString switcher, water, manualWater;
    QStringList valveSeconds; // ten run times
    QString value(const QString &name) const { return values.value(name, QStringLiteral("0")); }
};

// The RTMP port of the demo farm's cameras, on each house's address.
inline constexpr int kCameraPort = 19350;

// A camera as message 51 lists it.
struct Camera {
    QString name;
    QString url; // the connection address
    QString stream; // a stream name, or a whole address
};

struct House {
    int id = 0; // house number, shown in titles and part of the password key
    int enterprise = 0;
    QString name;
    int type = 0; // house-type code
    QChar typeChar = QLatin1Char('0'); // as message 40 sends it
    QString address; // the controller's address, for a house reached directly
    quint16 port = 0; // 0: reached only through the relay
    qint64 remoteCode = 0; // above 999999, for a house behind the relay
    std::optional<QDateTime> offlineSince; // set: the house's controller cannot be reached
    int extraLists = 16; // how many of the zone query's trailing lists this controller sends
    QList<User> users;
    QList<Zone> zones;
    QMap<QString, QString> files; // server path to text, lines joined by "^"
    QString dayLightSum = QStringLiteral("0"); // the first zone's light sum today, micromoles
    QString signInError; // not empty: sign-ins answer this error text
    // Named copies of zone configurations: per "user|serial", and the company's per serial.
    QMap<QString, QMap<QString, QString>> namedConfigs;
    QMap<QString, QMap<QString, QString>> companyConfigs;
    QList<Camera> cameras;
    QSet<int> immovableCameras; // numbers of cameras that refuse steering (code "01")

    const User *user(const QString &code) const;
    Zone *zone(int serial);
    bool online() const { return !offlineSince.has_value(); }
    QString serverName() const { return QStringLiteral("house%1").arg(id); }
    // The address and port that the cloud's house list gives for this house.
    QString listAddress(const QString &cloudAddress) const { return port ? address : cloudAddress; }
    qint64 listPort() const { return port ? port : remoteCode; }
};

struct CloudAccount {
    User user;
    QList<int> houses; // house ids
};

class Farm {
public:
    QList<House> houses;
    QList<CloudAccount> accounts;
    QString cloudAddress;
    int pageSize = 4; // houses per page of the cloud's house list
    int historyPageSize = 100; // records per reply of a day's or a month's history
    int historyEveryMinutes = 1; // a day holds one record per this many minutes
    QString cloudSignInError;
    QMap<int, QString> enterprises; // names by enterprise id

    House *house(int id);
    const House *house(int id) const;
    House *houseByRemoteCode(qint64 code);
    const CloudAccount *account(const QString &code) const;
    CloudAccount *account(const QString &code);

    Readings readings(const House &house, const Zone &zone, const QDateTime &now) const;
    // A livestock zone's memory: twelve items "main#mask#channel values" joined by "^".
    QByteArray memoryReply(const House &house, const Zone &zone, const QDateTime &now) const;
    // The zone query's reply: every zone with its records and the sixteen lists.
    QByteArray zoneQueryReply(const House &house, const QDateTime &now) const;
    // One page of a zone's records of a day, from record `first` (counted from 1);
    // days after `now` have none, today's end at `now`.
    QByteArray dayHistoryReply(
        const House &house, const Zone &zone, const QDate &day, int first, const QDateTime &now) const;
    // One page of a zone's daily summaries of the month of `day`.
    QByteArray monthSummaryReply(
        const House &house, const Zone &zone, const QDate &day, int first, const QDateTime &now) const;
    // A livestock zone's day file "data/<serial>/<yyyy>/<yyyymmdd>.dat": a record
    // every ten minutes up to `now`, "serial#yyyyMMdd HH:mm:ss#0#temp#wet#co2#light#…#nh3#h2s"
    // in ℃, %, ppm and lux; none for a day after `now`.
    std::optional<QString> dayFile(const House &house, const QString &path, const QDateTime &now) const;
    // Message 309: the account's enterprises ("id|name"), or the houses of one
    // ("id|name|remote code", the code left out for a house reached only directly).
    QString enterpriseList(const CloudAccount &account, bool houses, int enterprise) const;
    // One page of an account's houses, as the cloud sign-in carries it.
    QString houseListText(const CloudAccount &account, int page, const QDateTime &now) const;
    // The local monitor's list of the houses on the farm network that a user reaches; empty when none.
    QByteArray localHouseList(const QString &userCode) const;
    // The catalogue of house types, as served over HTTP.
    static QByteArray catalogueXml();
};

// The believable demo farm; houses reached directly listen at `address`,
// from `controllerPort` on, the cloud at `cloudAddress`.
Farm demoFarm(
    const QString &address, quint16 controllerPort, const QString &cloudAddress, const QDateTime &now);

} // namespace standin
