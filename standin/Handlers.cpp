#include "Handlers.h"

#include "StandIn.h"

namespace standin {

namespace {

const QString kConfigPrefix = QStringLiteral("config/auto/");
const QString kCataloguePath = QStringLiteral("config/house_ui.xml");
const QString kEndMarker = QStringLiteral("^#$");

// The catalogue as message 10 carries it: its lines joined by "^".
QString catalogueText()
{
    QStringList lines = QString::fromUtf8(Farm::catalogueXml()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines.join(QLatin1Char('^'));
}

bool safePath(const QString &path)
{
    return !path.isEmpty() && !path.startsWith(QLatin1Char('/')) && !path.contains(QLatin1Char('\\'))
        && !path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

QByteArray fileReply(const QString &text)
{
    return MessageWriter().put("messageCode", 10).put("lllllldata", text).text();
}

// 40: sign-in to a house.
QByteArray signIn(MessageCall &c)
{
    c.in.take("messageCode");
    const QString code = c.in.take("usercode");
    const QString password = c.in.take("userpsswd");
    if (!c.house->signInError.isEmpty())
        return c.house->signInError.toUtf8();
    const User *user = c.house->user(code);
    const bool accepted = user && user->password == password;
    return MessageWriter()
        .put("messageCode", 40)
        .put("responseCode", accepted ? QStringLiteral("00") : QStringLiteral("01"))
        .put("usertype", accepted ? user->type : QStringLiteral("0"))
        .put("housetype", QString(c.house->typeChar))
        .put("houseid", c.house->id)
        .text();
}

// 9: every zone of the house with its readings.
QByteArray zoneQuery(MessageCall &c)
{
    c.in.take("messageCode");
    const QString auth = c.in.take("authcode");
    c.in.take("page");
    const QString code = c.in.take("usercode");
    if (!c.options.authCode.isEmpty() && auth != c.options.authCode)
        return QByteArrayLiteral("err authorisation code refused");
    if (!c.house->user(code))
        return MessageWriter().put("messageCode", 9).put("size", 0).text();
    return c.farm.zoneQueryReply(*c.house, c.now);
}

// 10: one text file of the controller.
QByteArray fetchFile(MessageCall &c)
{
    c.in.take("messageCode");
    c.in.take("serial");
    const QString path = c.in.take("config_name");
    if (!safePath(path))
        return QByteArrayLiteral("err bad path");
    if (path == kCataloguePath)
        return fileReply(catalogueText());
    const auto it = c.house->files.constFind(path);
    if (it == c.house->files.constEnd())
        return ("err no such file: " + path).toUtf8();
    return fileReply(*it);
}

// 11: the whole automation configuration of one zone.
QByteArray uploadConfig(MessageCall &c)
{
    c.in.take("messageCode");
    const QString serial = c.in.take("serial");
    QString text = c.in.take("lllllldata");
    const QString path = c.in.take("config_name");
    c.in.take("type");
    const User *user = c.house->user(c.in.take("usercode"));
    if (!user)
        return QByteArrayLiteral("err unknown user");
    if (user->type == QLatin1String("2"))
        return QByteArrayLiteral("err no permission");
    if (!c.house->zone(serial.toInt()) || path != kConfigPrefix + serial + QStringLiteral(".properties"))
        return QByteArrayLiteral("err no such zone");
    // Without the end marker the text was cut on its way: storing it would lose rules.
    if (!text.endsWith(kEndMarker))
        return QByteArrayLiteral("err incomplete upload");
    text.chop(kEndMarker.size());
    c.house->files[path] = text;
    return QByteArrayLiteral("ok");
}

// 84 on the cloud: sign-in and one page of the account's houses.
QByteArray cloudSignIn(MessageCall &c)
{
    c.in.take("messageCode");
    const QString code = c.in.take("usercode");
    const QString password = c.in.take("userpsswd");
    const int page = c.in.take("lllldata").toInt();
    if (!c.farm.cloudSignInError.isEmpty())
        return c.farm.cloudSignInError.toUtf8();
    const CloudAccount *account = c.farm.account(code);
    const bool accepted = account && account->user.password == password;
    return MessageWriter()
        .put("messageCode", 84)
        .put("responseCode", accepted ? QStringLiteral("00") : QStringLiteral("01"))
        .put("usertype", accepted ? account->user.type : QStringLiteral("0"))
        .put("lllldata", accepted ? c.farm.houseListText(*account, page, c.now) : QString())
        .put("lldata", c.farm.pageSize)
        .text();
}

// 10 on the cloud: only the catalogue lives there.
QByteArray cloudFetchFile(MessageCall &c)
{
    c.in.take("messageCode");
    c.in.take("serial");
    const QString path = c.in.take("config_name");
    if (path != kCataloguePath)
        return ("err no such file: " + path).toUtf8();
    return fileReply(catalogueText());
}

// The signed-in user of a command, refused for visitors.
std::optional<QByteArray> refused(MessageCall &c, const QString &code)
{
    const User *user = c.house->user(code);
    if (!user)
        return QByteArrayLiteral("err unknown user");
    if (user->type == QLatin1String("2"))
        return QByteArrayLiteral("err no permission");
    return std::nullopt;
}

// 15: switches outputs or valves by hand; the next zone query shows them.
QByteArray manualControl(MessageCall &c)
{
    c.in.take("messageCode");
    Zone *zone = c.house->zone(c.in.take("serial").toInt());
    const QString control = c.in.take("control_status");
    const QString switcher = c.in.take("switcher_status");
    const QString water = c.in.take("water_status");
    const QString user = c.in.take("usercode");
    c.in.take("onebyte0");
    const QString option = c.in.take("option");
    if (auto no = refused(c, user))
        return *no;
    if (!zone)
        return QByteArrayLiteral("err no such zone");
    const QString off(16, QLatin1Char('0'));
    const bool run = control == QLatin1String("1");
    if (option == QLatin1String("1")) {
        zone->manualWater = run ? water : off;
    } else {
        zone->switcher = run ? switcher : off;
        zone->water = run ? water : off;
    }
    zone->controlType
        = run || zone->manualWater.contains(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0");
    const Readings r = c.farm.readings(*c.house, *zone, c.now);
    return MessageWriter()
        .put("messageCode", 15)
        .put("response_code", QStringLiteral("00"))
        .put("temprature", r.value(QStringLiteral("temprature")))
        .put("wet", r.value(QStringLiteral("wet")))
        .put("light", r.value(QStringLiteral("light")))
        .text();
}

// 47: temporary control of one zone: query, start (or update) and end.
QByteArray temporaryControl(MessageCall &c)
{
    static const char *const names[] = {"temprature", "wet", "onebyte0", "onebyte1", "onebyte2", "onebyte3",
        "shade_step", "cancel_temperature", "cancel_wet", "onebyte4", "times", "onebyte6", "onebyte7",
        "onebyte7", "copyTimes", "usercode", "onebyte7", "onebyte7", "ldata", "ldata", "onebyte7", "onebyte0",
        "onebyte0"};
    static const char *const keys[] = {"on_temperature", "on_wet", "fan1", "fan2", "curtain1", "curtain2",
        "nets", "cancel_temperature", "cancel_wet", "loopfan", "run", "side", "sky", "keepwarm", "pause",
        "user", "keepwarm2", "spare", "spare1", "spare2", "fan3", "extnet1", "extnet2"};
    c.in.take("messageCode");
    Zone *zone = c.house->zone(c.in.take("serial").toInt());
    const QString type = c.in.take("control_type");
    QMap<QString, QString> sent;
    for (size_t i = 0; i < std::size(names); ++i)
        sent[QLatin1String(keys[i])] = c.in.take(names[i]);
    if (!zone)
        return MessageWriter()
            .put("messageCode", 47)
            .raw("00000000000"
                 "04")
            .text();
    QString code = QStringLiteral("00");
    if (type != QLatin1String("1")) {
        if (auto no = refused(c, sent.value(QStringLiteral("user"))))
            return *no;
        if (type == QLatin1String("2")) {
            zone->temporary = sent;
            zone->controlType = QStringLiteral("2");
        } else if (zone->controlType == QLatin1String("2")) {
            zone->controlType = QStringLiteral("0");
        }
    }
    const auto v = [&](const char *key, const char *fallback) {
        const QString t = zone->temporary.value(QLatin1String(key));
        return t.isEmpty() ? QString::fromLatin1(fallback) : t;
    };
    return MessageWriter()
        .put("messageCode", 47)
        .put("temprature", v("on_temperature", "280"))
        .put("wet", v("on_wet", "850"))
        .put("onebyte0", v("fan1", "1"))
        .put("onebyte1", v("fan2", "0"))
        .put("onebyte2", v("curtain1", "1"))
        .put("onebyte3", v("curtain2", "0"))
        .put("shade_step", v("nets", "5Z"))
        .put("control_status",
            zone->controlType == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("0"))
        .put("responseCode", code)
        .put("cancel_temperature", v("cancel_temperature", "250"))
        .put("cancel_wet", v("cancel_wet", "750"))
        .put("onebyte4", v("loopfan", "1"))
        .put("times", v("run", "60"))
        .put("onebyte6", v("side", "A"))
        .put("onebyte7", v("sky", "Z"))
        .put("onebyte7", v("keepwarm", "Z"))
        .put("copyTimes", v("pause", "120"))
        .put("onebyte7", v("keepwarm2", "Z"))
        .put("onebyte7", QStringLiteral("0"))
        .put("ldata", QStringLiteral("0"))
        .put("ldata", QStringLiteral("0"))
        .put("onebyte7", v("fan3", "0"))
        .put("onebyte0", v("extnet1", "Z"))
        .put("onebyte0", v("extnet2", "Z"))
        .text();
}

const QString kHouseSettings = QStringLiteral("runtime/greenhouse.properties");

// 19: the house settings file.
QByteArray houseSettings(MessageCall &c)
{
    c.in.take("messageCode");
    const QString user = c.in.take("usercode");
    if (!c.house->user(user))
        return QByteArrayLiteral("err unknown user");
    if (c.in.take("config_name") != kHouseSettings)
        return QByteArrayLiteral("err no such file");
    return MessageWriter()
        .put("messageCode", 19)
        .put("responseCode", QStringLiteral("00"))
        .put("lllllldata",
            c.house->files.value(kHouseSettings, QStringLiteral("ws.rain_delay=300^ws.enabled=1")))
        .text();
}

// 20: stores the house settings whole.
QByteArray storeHouseSettings(MessageCall &c)
{
    c.in.take("messageCode");
    const QString user = c.in.take("usercode");
    const QString path = c.in.take("config_name");
    QString text = c.in.take("lllllldata");
    if (auto no = refused(c, user))
        return *no;
    const bool whole = path == kHouseSettings && text.endsWith(kEndMarker);
    if (whole) {
        text.chop(kEndMarker.size());
        c.house->files[kHouseSettings] = text;
    }
    return MessageWriter()
        .put("messageCode", 20)
        .put("responseCode", whole ? QStringLiteral("00") : QStringLiteral("01"))
        .text();
}

// 16: a drive's travel; the commands are acknowledged with the state.
QByteArray driveTravel(MessageCall &c)
{
    c.in.take("messageCode");
    Zone *zone = c.house->zone(c.in.take("serial").toInt());
    const QString option = c.in.take("option");
    const int drive = c.in.take("type").toInt();
    if (!zone)
        return QByteArrayLiteral("err no such zone");
    static const char *const names[8]
        = {"innet", "outnet", "sidewin", "skywin", "inwarm", "side3", "extnet1", "extnet2"};
    const QString name = QLatin1String(names[std::clamp(drive, 0, 7)]);
    if (option == QLatin1String("2"))
        zone->faultyDrives.remove(name);
    const int percent = zone->drives.value(name, 40);
    const bool timed = drive >= 6;
    MessageWriter w;
    w.put("messageCode", 16)
        .put("netStatus", zone->faultyDrives.contains(name) ? QStringLiteral("2") : QStringLiteral("0"))
        .put("netErrorCode", zone->faultyDrives.contains(name) ? QStringLiteral("1") : QStringLiteral("0"))
        .put("netMinStep", 0)
        .put("netMaxStep", timed ? 180 : 12000)
        .put("netCurStep", timed ? 180 * percent / 100 : 120 * percent)
        .put("netPercent", percent)
        .put("netAvgDura", timed ? 0 : 95)
        .put("netTtlStep", timed ? 0 : 12000)
        .put("type", timed ? QStringLiteral("1") : QStringLiteral("0"));
    if (timed)
        w.put("netMaxStep", 170);
    return w.text();
}

// 18: the sensor correction tables; a save stores both whole.
QByteArray sensorCorrections(MessageCall &c)
{
    c.in.take("messageCode");
    Zone *zone = c.house->zone(c.in.take("serial").toInt());
    const QString option = c.in.take("option");
    const QString zoneTable = c.in.take("lllldata");
    const QString stationTable = c.in.take("lllldata");
    if (!zone)
        return MessageWriter().put("messageCode", 18).put("responseCode", QStringLiteral("01")).text();
    if (option == QLatin1String("1")) {
        zone->zoneCorrections = zoneTable;
        zone->stationCorrections = stationTable;
    }
    const Readings r = c.farm.readings(*c.house, *zone, c.now);
    return MessageWriter()
        .put("messageCode", 18)
        .put("responseCode", QStringLiteral("00"))
        .put("temprature", r.value(QStringLiteral("temprature")))
        .put("wet", r.value(QStringLiteral("wet")))
        .put("light", r.value(QStringLiteral("light")))
        .put("light", r.value(QStringLiteral("light")))
        .put("co2Density", r.value(QStringLiteral("co2Density")))
        .put("air_temp", r.value(QStringLiteral("air_temp")))
        .put("air_wet", r.value(QStringLiteral("air_wet")))
        .put("air_light", r.value(QStringLiteral("air_light")))
        .put("lllldata", zone->zoneCorrections)
        .put("lllldata", zone->stationCorrections)
        .text();
}

} // namespace

const QList<HandlerEntry> &handlers()
{
    static const QList<HandlerEntry> table = {
        {Scope::Controller, 40, signIn},
        {Scope::Controller, 9, zoneQuery},
        {Scope::Controller, 10, fetchFile},
        {Scope::Controller, 11, uploadConfig},
        {Scope::Controller, 15, manualControl},
        {Scope::Controller, 47, temporaryControl},
        {Scope::Controller, 19, houseSettings},
        {Scope::Controller, 16, driveTravel},
        {Scope::Controller, 18, sensorCorrections},
        {Scope::Controller, 20, storeHouseSettings},
        {Scope::Cloud, 84, cloudSignIn},
        {Scope::Cloud, 10, cloudFetchFile},
    };
    return table;
}

Handler findHandler(Scope scope, int code)
{
    for (const HandlerEntry &e : handlers())
        if (e.scope == scope && e.code == code)
            return e.handler;
    return nullptr;
}

QByteArray unknownMessage(int code) { return "err unknown message " + QByteArray::number(code); }

} // namespace standin
