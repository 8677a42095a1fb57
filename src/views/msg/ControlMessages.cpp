#include "ControlMessages.h"

#include "CommonInformation.h"
#include "Communication.h"

ManualControlMessage::ManualControlMessage(QObject *parent) : Request(15, parent)
{
    reusable = true;
    request = fields({"messageCode", "serial", "control_status", "switcher_status", "water_status",
        "usercode", "onebyte0", "option", "ldata", "ldata", "ldata", "ldata", "ldata", "ldata", "ldata",
        "ldata", "ldata", "ldata", "ldata"});
    response = fields({"messageCode", "response_code", "temprature", "wet", "light"});
}

void ManualControlMessage::execute(std::function<void(const QList<Field> &)> callback,
    const QString &control_status, const QString &switcher_status, const QString &water_status,
    const QStringList &valveTimes, int changedValve, const QString &netFlag, const QString &option)
{
    if (callback)
        callback_ = std::move(callback);
    auto &ci = CommonInformation::get();
    set(1, ci.serial());
    set(2, control_status);
    set(3, switcher_status);
    set(4, water_status);
    set(5, ci.usercode);
    set(6, netFlag);
    set(7, option);
    for (int i = 0; i < 10; ++i)
        set(8 + i, valveTimes.isEmpty() ? QStringLiteral("0") : valveTimes.value(i, QStringLiteral("0")));
    set(18, QString::number(changedValve));
    Request::send([this](const QByteArray &reply) {
        if (!readable(reply)) {
            if (unreadable)
                unreadable();
            return;
        }
        QList<Field> out = response;
        parse(reply, out);
        if (callback_)
            callback_(out);
    });
}

bool ManualControlMessage::readable(const QByteArray &reply)
{
    QList<Field> out = fields({"messageCode", "response_code", "temprature", "wet", "light"});
    qsizetype position = 0;
    // A reply that ends between fields (the echo alone, or with its code) reads
    // as empty fields; one cut inside a field cannot be handled.
    if (!parseUncut(reply, out, position))
        return false;
    // Nor can a server's error text ("rr…"), whatever fields it happens to fill.
    return position == 0 || out[0].getData() == QLatin1String("015");
}

QueryAddControlConfigRequest::QueryAddControlConfigRequest(QObject *parent) : Request(47, parent)
{
    reusable = true;
    request = fields({"messageCode", "serial", "control_type", "temprature", "wet", "onebyte0", "onebyte1",
        "onebyte2", "onebyte3", "shade_step", "cancel_temperature", "cancel_wet", "onebyte4", "times",
        "onebyte6", "onebyte7", "onebyte7", "copyTimes", "usercode", "onebyte7", "onebyte7", "ldata", "ldata",
        "onebyte7", "onebyte0", "onebyte0"});
    response = fields({"messageCode", "temprature", "wet", "onebyte0", "onebyte1", "onebyte2", "onebyte3",
        "shade_step", "control_status", "responseCode", "cancel_temperature", "cancel_wet", "onebyte4",
        "times", "onebyte6", "onebyte7", "onebyte7", "copyTimes", "onebyte7", "onebyte7", "ldata", "ldata",
        "onebyte7"});
}

void QueryAddControlConfigRequest::emptyValues()
{
    for (int i = 3; i < request.size(); ++i)
        if (i != 18)
            set(i, QString(""));
}

void QueryAddControlConfigRequest::go(const QString &type, Callback callback)
{
    set(1, CommonInformation::get().serial());
    set(2, type);
    // Each send answers its own callback, whatever the order of the replies.
    Request::send([callback = std::move(callback)](const QByteArray &reply) {
        if (callback)
            callback(read(reply));
    });
}

void QueryAddControlConfigRequest::query(Callback callback)
{
    emptyValues();
    go(QUERYADDCONTROL, std::move(callback));
}

void QueryAddControlConfigRequest::endControl(Callback callback)
{
    emptyValues();
    set(18, CommonInformation::get().usercode);
    go(ENDADDCONTROL, std::move(callback));
}

void QueryAddControlConfigRequest::startControl(const TemporaryValues &v, Callback callback)
{
    const QStringList values{QString::number(v.temperature), QString::number(v.wet), v.fan1, v.fan2,
        v.curtain1, v.curtain2, v.innerNet + v.outerNet, QString::number(v.cancelTemperature),
        QString::number(v.cancelWet), v.loopFan, v.runSeconds, v.sideWindow, v.skyWindow, v.keepWarm,
        v.pauseSeconds, CommonInformation::get().usercode, v.keepWarm2, v.spare, QString::number(v.spare1),
        QString::number(v.spare2), v.fan3, v.extNet1, v.extNet2};
    for (int i = 0; i < values.size(); ++i)
        set(3 + i, values.at(i));
    go(STARTADDCONTROL, std::move(callback));
}

TemporaryReply QueryAddControlConfigRequest::read(const QByteArray &reply)
{
    QueryAddControlConfigRequest shape;
    TemporaryReply out;
    out.fields = shape.response;
    qsizetype at = parse(reply, out.fields);
    const auto code = [&]() -> std::optional<QString> {
        if (at >= reply.size())
            return std::nullopt;
        Field f = Dictory::clone("onebyte0");
        at = f.parseFromString(reply, at);
        return f.getData();
    };
    out.extNet1 = code();
    if (out.extNet1)
        out.extNet2 = code();
    return out;
}

LimitSwitcherStatusMessage::LimitSwitcherStatusMessage(QObject *parent) : Request(16, parent)
{
    reusable = true;
    request = fields({"messageCode", "serial", "option", "type", "ldata", "ldata"});
}

void LimitSwitcherStatusMessage::execute(Callback callback, int option, int drive)
{
    if (callback)
        callback_ = std::move(callback);
    set(1, CommonInformation::get().serial());
    set(2, QString::number(option));
    set(3, QString::number(drive));
    Request::send([this](const QByteArray &reply) {
        if (callback_)
            callback_(read(reply));
    });
}

void LimitSwitcherStatusMessage::execute2(
    Callback callback, int option, int drive, qint64 forward, qint64 backward)
{
    set(4, QString::number(forward));
    set(5, QString::number(backward));
    execute(std::move(callback), option, drive);
}

QList<Field> LimitSwitcherStatusMessage::read(const QByteArray &reply)
{
    // A server error is no drive state.
    if (reply.startsWith("rr"))
        return {};
    QList<Field> out = fields({"messageCode", "netStatus", "netErrorCode", "netMinStep", "netMaxStep",
        "netCurStep", "netPercent", "netAvgDura", "netTtlStep", "type"});
    const qsizetype at = parse(reply, out);
    if (at < reply.size()) {
        Field extra = Dictory::clone("netMaxStep");
        extra.parseFromString(reply, at);
        out << extra;
    }
    return out;
}

AdjustSensorsRequest::AdjustSensorsRequest(QObject *parent) : Request(18, parent)
{
    reusable = true;
    request = fields({"messageCode", "serial", "option", "lllldata", "lllldata"});
}

bool AdjustSensorsRequest::send(std::function<void(const CorrectionReply &)> callback, const QString &option,
    const QString &zoneTable, const QString &stationTable)
{
    if (callback)
        callback_ = std::move(callback);
    set(1, CommonInformation::get().serial());
    set(2, option);
    set(3, zoneTable);
    set(4, stationTable);
    // A cut table would replace the controller's with a part of it.
    for (const Field &f : request)
        if (!f.fits())
            return false;
    Request::send([this](const QByteArray &reply) {
        if (callback_)
            callback_(read(reply));
    });
    return true;
}

CorrectionReply AdjustSensorsRequest::read(const QByteArray &reply)
{
    QList<Field> f = fields({"messageCode", "responseCode", "temprature", "wet", "light", "light",
        "co2Density", "air_temp", "air_wet", "air_light", "lllldata", "lllldata"});
    parse(reply, f);
    CorrectionReply out;
    out.code = f[1].getData();
    for (int i = 2; i < 10; ++i)
        out.readings << f[i].getData();
    out.zoneTable = f[10].getData();
    out.stationTable = f[11].getData();
    return out;
}

HouseConfigQuery::HouseConfigQuery(QObject *parent) : Request(19, parent)
{
    request = fields({"messageCode", "usercode", "config_name"});
}

std::optional<QString> HouseConfigQuery::read(const QByteArray &reply)
{
    if (reply.startsWith("rr") || reply.size() < 11 || reply.mid(3, 2) != "00")
        return std::nullopt;
    bool ok = false;
    const qsizetype count = reply.mid(5, 6).toLongLong(&ok);
    if (!ok || count < 0 || reply.size() < 11 + count)
        return std::nullopt;
    return QString::fromUtf8(reply.constData() + 11, count);
}

void HouseConfigQuery::queryHouseConfig(std::function<void(const std::optional<QString> &)> callback)
{
    set(1, CommonInformation::get().usercode);
    set(2, kPath);
    send([callback = std::move(callback)](const QByteArray &reply) {
        if (callback)
            callback(read(reply));
    });
}

HouseConfigUpdate::HouseConfigUpdate(QObject *parent) : Request(20, parent)
{
    request = fields({"messageCode", "usercode", "config_name", "lllllldata"});
}

bool HouseConfigUpdate::updateHouseConfig(std::function<void(const QString &)> callback)
{
    auto &ci = CommonInformation::get();
    const QString text = ci.houseConfigProperties
        ? ci.houseConfigProperties->readToString(QStringLiteral("^"))
        : QString("");
    set(1, ci.usercode);
    set(2, HouseConfigQuery::kPath);
    set(3, text + QStringLiteral("^#$"));
    for (const Field &f : request)
        if (!f.fits())
            return false;
    send([callback = std::move(callback)](const QByteArray &reply) {
        QList<Field> f = fields({"messageCode", "responseCode"});
        parse(reply, f);
        if (callback)
            callback(f[1].getData());
    });
    return true;
}
