#pragma once
#include "Request.h"

// Message 15: the manual command of one zone, for its outputs or its valves.
// One object serves a pane for all its sends; replies are not examined.
class ManualControlMessage : public Request {
    Q_OBJECT
public:
    explicit ManualControlMessage(QObject *parent = nullptr);
    // valveTimes: the durations of valves 1 to 10 in seconds, or empty for "0" each.
    void execute(std::function<void(const QList<Field> &)> callback, const QString &control_status,
        const QString &switcher_status, const QString &water_status, const QStringList &valveTimes,
        int changedValve, const QString &netFlag, const QString &option);
    // The packed text of the last send.
    QByteArray packed() const { return MessageUtil::pack(request); }
    // Called instead of the callback for a reply that cannot be handled.
    std::function<void()> unreadable;
    // Whether a reply can be handled: its fields are not cut (a reply that
    // ends between them has empty ones) and it is no server error text.
    static bool readable(const QByteArray &reply);

private:
    std::function<void(const QList<Field> &)> callback_;
};

// What a temporary control start carries; positions are PositionCodes.
struct TemporaryValues {
    qint64 temperature = 0, wet = 0; // tenths
    QString fan1, fan2, curtain1, curtain2; // "1" on, "0" off
    QString innerNet, outerNet;
    qint64 cancelTemperature = 0, cancelWet = 0;
    QString loopFan;
    QString runSeconds;
    QString sideWindow, skyWindow, keepWarm;
    QString pauseSeconds;
    QString keepWarm2;
    QString spare = QStringLiteral("0");
    qint64 spare1 = 0, spare2 = 0;
    QString fan3;
    QString extNet1, extNet2;
};

// The reply of message 47: 23 fixed fields, then up to two extra-net codes.
struct TemporaryReply {
    enum Index {
        messageCode,
        temprature,
        wet,
        fan1,
        fan2,
        curtain1,
        curtain2,
        shade_step,
        control_status,
        responseCode,
        cancel_temperature,
        cancel_wet,
        loopFan,
        times,
        sideWindow,
        skyWindow,
        keepWarm,
        copyTimes,
        keepWarm2,
        spare,
        spare1,
        spare2,
        fan3
    };
    QList<Field> fields;
    std::optional<QString> extNet1, extNet2;
    QString at(int i) const { return fields.value(i).getData(); }
};

// Message 47: queries, starts (or updates) and ends temporary control.
class QueryAddControlConfigRequest : public Request {
    Q_OBJECT
public:
    static inline const QString QUERYADDCONTROL = QStringLiteral("1");
    static inline const QString STARTADDCONTROL = QStringLiteral("2");
    static inline const QString ENDADDCONTROL = QStringLiteral("3");
    using Callback = std::function<void(const TemporaryReply &)>;

    explicit QueryAddControlConfigRequest(QObject *parent = nullptr);
    void query(Callback callback);
    void startControl(const TemporaryValues &v, Callback callback);
    void endControl(Callback callback);
    QByteArray packed() const { return MessageUtil::pack(request); }
    static TemporaryReply read(const QByteArray &reply);

private:
    void go(const QString &type, Callback callback);
    void emptyValues();
};

// Message 16: a drive's travel state and its maintenance commands.
class LimitSwitcherStatusMessage : public Request {
    Q_OBJECT
public:
    using Callback = std::function<void(const QList<Field> &)>;
    explicit LimitSwitcherStatusMessage(QObject *parent = nullptr);
    void execute(Callback callback, int option, int drive);
    void execute2(Callback callback, int option, int drive, qint64 forward, qint64 backward);
    QByteArray packed() const { return MessageUtil::pack(request); }
    // 10 fields, and the eleventh when the reply holds more bytes; none for a server error.
    static QList<Field> read(const QByteArray &reply);

private:
    Callback callback_;
};

// The reply of message 18: the code, eight readings and the two tables.
struct CorrectionReply {
    QString code;
    QStringList readings; // temperature, wet, light1, light2, co2, ws temperature, ws wet, ws light
    QString zoneTable, stationTable;
};

// Message 18: reads and saves the sensor correction tables of a zone and its weather station.
class AdjustSensorsRequest : public Request {
    Q_OBJECT
public:
    explicit AdjustSensorsRequest(QObject *parent = nullptr);
    // Returns false, sending nothing, when a table does not fit its field whole.
    bool send(std::function<void(const CorrectionReply &)> callback, const QString &option,
        const QString &zoneTable = {}, const QString &stationTable = {});
    QByteArray packed() const { return MessageUtil::pack(request); }
    static CorrectionReply read(const QByteArray &reply);

private:
    std::function<void(const CorrectionReply &)> callback_;
};

// Messages 19 and 20: the house settings runtime/greenhouse.properties.
class HouseConfigQuery : public Request {
    Q_OBJECT
public:
    static inline const QString kPath = QStringLiteral("runtime/greenhouse.properties");
    explicit HouseConfigQuery(QObject *parent = nullptr);
    // The callback gets the settings text, or none when the reply was an error or cut.
    void queryHouseConfig(std::function<void(const std::optional<QString> &)> callback);
    // The settings text of a whole, successful reply.
    static std::optional<QString> read(const QByteArray &reply);
};

class HouseConfigUpdate : public Request {
    Q_OBJECT
public:
    explicit HouseConfigUpdate(QObject *parent = nullptr);
    // Returns false, sending nothing, when the settings do not fit whole.
    bool updateHouseConfig(std::function<void(const QString &code)> callback);
};
