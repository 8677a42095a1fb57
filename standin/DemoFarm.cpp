// The demo farm: every house, zone, user, account and server file that the
// stand-in serves is set down here and nowhere else.
#include "Farm.h"

#include <QXmlStreamWriter>

namespace standin {

namespace {

using Captions = QList<std::pair<int, QString>>;

const QStringList kSwitches = {QStringLiteral("风机1"), QStringLiteral("风机2"), QStringLiteral("风机3"),
    QStringLiteral("循环风机"), QStringLiteral("水帘1"), QStringLiteral("水帘2"), QStringLiteral("加湿"),
    QStringLiteral("补光灯"), QStringLiteral("二氧化碳"), QStringLiteral("外网进"), QStringLiteral("外网退"),
    QStringLiteral("内网进"), QStringLiteral("内网退"), QStringLiteral("内保温进"),
    QStringLiteral("内保温退"), QStringLiteral("侧窗开"), QStringLiteral("侧窗关"), QStringLiteral("天窗开"),
    QStringLiteral("天窗关"), QStringLiteral("备用网"), QStringLiteral("备用网"), QStringLiteral("备用网"),
    QStringLiteral("浇水1"), QStringLiteral("浇水2"), QStringLiteral("浇水3"), QStringLiteral("浇水4"),
    QStringLiteral("浇水5"), QStringLiteral("浇水6"), QStringLiteral("浇水7"), QStringLiteral("浇水8"),
    QStringLiteral("浇水9"), QStringLiteral("浇水10")};
const QStringList kDevices = {QStringLiteral("风机1"), QStringLiteral("风机2"), QStringLiteral("风机3"),
    QStringLiteral("循环风机"), QStringLiteral("水帘1"), QStringLiteral("水帘2"), QStringLiteral("加湿"),
    QStringLiteral("补光灯"), QStringLiteral("二氧化碳"), QStringLiteral("外网"), QStringLiteral("内网"),
    QStringLiteral("内保温"), QStringLiteral("侧窗"), QStringLiteral("天窗"), QStringLiteral("备用"),
    QStringLiteral("浇水1"), QStringLiteral("浇水2"), QStringLiteral("浇水3"), QStringLiteral("浇水4"),
    QStringLiteral("浇水5"), QStringLiteral("浇水6"), QStringLiteral("浇水7"), QStringLiteral("浇水8"),
    QStringLiteral("浇水9"), QStringLiteral("浇水10")};

struct Net {
    QString id, name, forward, backward;
};
struct PeriodGroup {
    QString id, name, offset;
};
struct HouseType {
    int code;
    QString name;
    Captions switches; // changes to the built-in captions
    Captions devices;
    QList<Net> nets;
    QList<PeriodGroup> periods;
};

const QList<HouseType> &houseTypes()
{
    static const QList<HouseType> all = {
        {0, QStringLiteral("标准温室"), {}, {}, {{"1", "外遮阳网", "13", "14"}, {"2", "内遮阳网", "9", "10"}},
            {}},
        {1, QStringLiteral("连栋玻璃温室"), {{20, "顶喷开"}, {21, "顶喷关"}, {22, "备用"}},
            {{15, "第二保温幕"}},
            {{"1", "外遮阳网", "13", "14"}, {"2", "内遮阳网", "9", "10"}, {"3", "内保温幕", "7", "8"}}, {}},
        {2, QStringLiteral("日光温室"), {{5, "备用"}, {6, "备用"}, {14, "卷帘上"}, {15, "卷帘下"}},
            {{5, "备用"}, {6, "备用"}, {12, "保温被"}}, {{"1", "保温被", "7", "8"}}, {}},
        {3, QStringLiteral("番茄工厂"),
            {{20, "遮阳幕进"}, {21, "遮阳幕退"}, {22, "循环风机3"}, {29, "备用"}, {30, "备用"}, {31, "备用"},
                {32, "备用"}},
            {{15, "遮阳幕"}, {22, "备用"}, {23, "备用"}, {24, "备用"}, {25, "备用"}},
            {{"1", "外遮阳网", "13", "14"}, {"2", "内遮阳网", "9", "10"}, {"3", "遮阳幕", "13", "14"}},
            {{"1", "LED补光一组", "0"}, {"2", "LED补光二组", "1"}}},
        {7, QStringLiteral("育苗温室"), {{4, "循环风机2"}, {8, "LED补光"}, {22, "循环风机3"}},
            {{8, "LED补光"}, {16, "备用网1"}, {17, "备用网2"}}, {{"1", "外遮阳网", "13", "14"}},
            {{"1", "苗床一组", "0"}, {"2", "苗床二组", "1"}, {"3", "苗床三组", "2"}}},
    };
    return all;
}

// A device pattern of 32 slots: on/off slots "0"/"1", motorised ones a step or "Z".
QString pattern(int fans, int sky, int side, bool light)
{
    QString p(32, QLatin1Char('0'));
    for (int i = 0; i < fans && i < 3; ++i)
        p[i] = QLatin1Char('1');
    p[3] = QLatin1Char('1');
    p[7] = light ? QLatin1Char('1') : QLatin1Char('0');
    p[9] = QLatin1Char('Z');
    p[10] = QLatin1Char('Z');
    p[11] = QLatin1Char('Z');
    p[12] = side < 0 ? QLatin1Char('Z')
        : side >= 10 ? QLatin1Char('A')
                     : QChar(QLatin1Char('0').unicode() + side);
    p[13] = sky < 0 ? QLatin1Char('Z')
        : sky >= 10 ? QLatin1Char('A')
                    : QChar(QLatin1Char('0').unicode() + sky);
    return p;
}

// A filled automation configuration, as a controller would hold it for the zone.
QString automation(const House &house, const Zone &zone)
{
    QStringList l;
    const auto put
        = [&l](const QString &key, const QVariant &value) { l << key + QLatin1Char('=') + value.toString(); };
    const int t = int(zone.climate.temperature * 10);
    const int w = int(zone.climate.humidity * 10);
    put(QStringLiteral("size"), 8);
    put(QStringLiteral("version"), 3 + zone.serial);
    put(QStringLiteral("rule.1.dev"), 1);
    const QStringList starts
        = {QStringLiteral("06:00:00"), QStringLiteral("10:30:00"), QStringLiteral("18:30:00")};
    put(QStringLiteral("rule.1.groupsize"), starts.size());
    for (int g = 1; g <= starts.size(); ++g) {
        const QString p = QStringLiteral("rule.1.group.%1.").arg(g);
        const int day = g == 2 ? 30 : g == 3 ? -40 : 0;
        put(p + QStringLiteral("start"), starts[g - 1]);
        put(p + QStringLiteral("end"), QStringLiteral("00:00:00"));
        put(p + QStringLiteral("rule.size"), 2);
        for (int r = 1; r <= 2; ++r) {
            const QString q = p + QStringLiteral("rule.%1.").arg(r);
            put(q + QStringLiteral("dev"), pattern(r, r * 3, r == 2 ? 5 : -1, g == 3 && r == 1));
            put(q + QStringLiteral("value"), t + day + (r - 1) * 30);
            put(q + QStringLiteral("cancelvalue"), t + day + (r - 1) * 30 - 20);
            put(q + QStringLiteral("standardwet"), w + 50);
            put(q + QStringLiteral("wetcancelvalue"), w);
        }
        put(p + QStringLiteral("netctl.size"), g == 2 ? 1 : 0);
        if (g == 2) {
            const QString n = p + QStringLiteral("netctl.1.");
            put(n + QStringLiteral("id"), 1);
            put(n + QStringLiteral("name"), QStringLiteral("外遮阳网"));
            put(n + QStringLiteral("forward"), 13);
            put(n + QStringLiteral("backward"), 14);
            put(n + QStringLiteral("start_temp"), t + 40);
            put(n + QStringLiteral("end_temp"), t + 80);
            put(n + QStringLiteral("target_temp"), t + 60);
            put(n + QStringLiteral("cancel_temp"), t + 20);
            put(n + QStringLiteral("direct"), 1);
            put(n + QStringLiteral("step"), 10);
            put(n + QStringLiteral("check_seconds"), 120);
            put(n + QStringLiteral("breaktime"), 30);
        }
        put(p + QStringLiteral("frequency_enabled"), g == 2 ? 1 : 0);
        put(p + QStringLiteral("frequency_direction"), 0);
        put(p + QStringLiteral("frequency_target"), t + 40);
        put(p + QStringLiteral("frequency_start"), 2000);
        put(p + QStringLiteral("frequency_stop"), 5000);
    }
    put(QStringLiteral("rule.3.dev"), 3);
    put(QStringLiteral("rule.3.light_enable"), 1);
    put(QStringLiteral("rule.3.net01_enable"), 1);
    put(QStringLiteral("rule.3.net02_enable"), 0);
    put(QStringLiteral("rule.3.net_control_type"), 0);
    put(QStringLiteral("rule.3.start_temp"), 150);
    put(QStringLiteral("rule.3.end_temp"), 325);
    put(QStringLiteral("rule.3.groupsize"), 2);
    put(QStringLiteral("rule.3.group.1.start"), QStringLiteral("09:00:00"));
    put(QStringLiteral("rule.3.group.2.start"), QStringLiteral("13:30:00"));
    for (int g = 1; g <= 2; ++g) {
        const QString p = QStringLiteral("rule.3.group.%1.").arg(g);
        put(p + QStringLiteral("end"), QStringLiteral("00:00:00"));
        put(p + QStringLiteral("start_lux"), 45000 - g * 5000);
        put(p + QStringLiteral("end_lux"), 70000);
        put(p + QStringLiteral("error_lux"), 38000);
        put(p + QStringLiteral("delay"), 300);
    }
    put(QStringLiteral("weatherlight"), 1);
    put(QStringLiteral("weatherlight.time"), 0);
    put(QStringLiteral("weatherlight.over_min_seconds"), 60000);
    put(QStringLiteral("weatherlight.over_max_seconds"), 120000);
    put(QStringLiteral("weatherlight.start_hour"), 8);
    put(QStringLiteral("weatherlight.start_minute"), 0);
    put(QStringLiteral("weatherlight.end_hour"), 17);
    put(QStringLiteral("weatherlight.end_minute"), 30);
    put(QStringLiteral("weatherlight.size"), 2);
    put(QStringLiteral("weatherlight.1.lux"), 60000);
    put(QStringLiteral("weatherlight.1.id"), 10);
    put(QStringLiteral("weatherlight.1.percent"), 8);
    put(QStringLiteral("weatherlight.2.lux"), 0);
    put(QStringLiteral("weatherlight.2.id"), 10);
    put(QStringLiteral("weatherlight.2.percent"), 0);
    put(QStringLiteral("weatherillu.size"), 2);
    for (int e = 1; e <= 2; ++e) {
        const QString p = QStringLiteral("weatherillu.%1.").arg(e);
        put(p + QStringLiteral("start_hour"), e == 1 ? QStringLiteral("07") : QStringLiteral("12"));
        put(p + QStringLiteral("start_minute"), e == 1 ? QStringLiteral("30") : QStringLiteral("00"));
        put(p + QStringLiteral("over_min_seconds"), 60000);
        put(p + QStringLiteral("over_max_seconds"), 90000 * e);
        put(p + QStringLiteral("rule.size"), 2);
        put(p + QStringLiteral("rule.1.lux"), 50000 + e * 5000);
        put(p + QStringLiteral("rule.1.id"), 10);
        put(p + QStringLiteral("rule.1.percent"), 10);
        put(p + QStringLiteral("rule.2.lux"), 0);
        put(p + QStringLiteral("rule.2.id"), 10);
        put(p + QStringLiteral("rule.2.percent"), 0);
    }
    put(QStringLiteral("fill_light.sunset_multi"), 0);
    put(QStringLiteral("fill_light.longitude"), QStringLiteral("116.4"));
    put(QStringLiteral("fill_light.latitude"), QStringLiteral("39.9"));
    put(QStringLiteral("fill_light.raise.enable"), 0);
    put(QStringLiteral("fill_light.raise.type"), 0);
    put(QStringLiteral("fill_light.raise.in_hour"), QStringLiteral("05"));
    put(QStringLiteral("fill_light.raise.in_minute"), QStringLiteral("00"));
    put(QStringLiteral("fill_light.raise.in_second"), QStringLiteral("00"));
    put(QStringLiteral("fill_light.raise.in_end_hour"), QStringLiteral("07"));
    put(QStringLiteral("fill_light.raise.in_end_minute"), QStringLiteral("30"));
    put(QStringLiteral("fill_light.raise.in_end_second"), QStringLiteral("00"));
    put(QStringLiteral("fill_light.raise.air_max_light"), 20000);
    put(QStringLiteral("fill_light.raise.max_light"), 8000);
    put(QStringLiteral("fill_light.sunset.enable"), house.type == 7 ? 1 : 0);
    put(QStringLiteral("fill_light.sunset.type"), 0);
    put(QStringLiteral("fill_light.sunset.in_hour"), QStringLiteral("17"));
    put(QStringLiteral("fill_light.sunset.in_minute"), QStringLiteral("30"));
    put(QStringLiteral("fill_light.sunset.in_second"), QStringLiteral("00"));
    put(QStringLiteral("fill_light.sunset.in_min_lux"), 8000);
    put(QStringLiteral("fill_light.sunset.in_min_mol"), 12);
    put(QStringLiteral("fill_light.sunset.max_minute"), 180);
    put(QStringLiteral("fill_light.sunset.with_light_low"), 0);
    put(QStringLiteral("fill_light.daily.enable"), 0);
    put(QStringLiteral("fill_light.daily.type"), 0);
    put(QStringLiteral("fill_light.daily.air_min_lux"), 10000);
    put(QStringLiteral("fill_light.daily.air_max_lux"), 30000);
    put(QStringLiteral("fill_light.daily.min_light"), 5000);
    put(QStringLiteral("fill_light.daily.max_light"), 15000);
    put(QStringLiteral("fill_light.daily.swith_delay_minute"), 10);
    put(QStringLiteral("fill_light.daily.closeWhenShade"), 1);
    put(QStringLiteral("light.min_light"), 5000);
    put(QStringLiteral("light.period.size"), 0);
    put(QStringLiteral("rule.4.dev"), 4);
    put(QStringLiteral("rule.4.type"), QStringLiteral("water"));
    put(QStringLiteral("rule.4.wet"), int(zone.climate.soilMoisture * 100) - 400);
    put(QStringLiteral("rule.4.control"), QStringLiteral("1100000000000000"));
    put(QStringLiteral("rule.4.duration"), 600);
    // Trigger jobs: a daytime cooling job by temperature, a night-time
    // dehumidifying job by humidity and an invalid morning lighting job on time.
    const int firstJob = 100 + zone.serial * 2 - 1;
    const auto job = [&](int n, const char *key, const QVariant &value) {
        put(QStringLiteral("triggerjob.%1.").arg(n) + QLatin1String(key), value);
    };
    put(QStringLiteral("triggerjob.size"), 3);
    job(1, "id", firstJob);
    job(1, "name", QStringLiteral("高温开风机"));
    job(1, "start", QStringLiteral("08:00:00"));
    job(1, "end", QStringLiteral("18:00:00"));
    job(1, "period_type", 1);
    job(1, "period", 600);
    job(1, "trigger_type", 2);
    job(1, "valid", 0);
    job(1, "delay_second", 1800);
    job(1, "check_condition", 1);
    job(1, "temp.on", 1);
    job(1, "temp.begin_value", t + 80);
    job(1, "temp.end_value", 450);
    job(1, "air_wet.on", 0);
    job(1, "switcher", QStringLiteral("118A100Z0ZZ1000ZZZ00000000000000"));
    job(1, "side_as_if", 0);
    job(1, "sky_as_if", 1);
    job(1, "sky_as_if.value", 10);
    job(2, "id", firstJob + 1);
    job(2, "name", QStringLiteral("夜间除湿"));
    job(2, "start", QStringLiteral("20:00:00"));
    job(2, "end", QStringLiteral("23:59:59"));
    job(2, "period_type", 0);
    job(2, "trigger_type", 2);
    job(2, "valid", 0);
    job(2, "delay_second", 900);
    job(2, "check_condition", 0);
    job(2, "wet.on", 1);
    job(2, "wet.begin_value", 900);
    job(2, "wet.end_value", 1000);
    job(2, "switcher", QStringLiteral("00ZZ000Z0Z51000ZZZ00000000000000"));
    job(2, "out_net_as_if", 0);
    job(3, "id", 200 + zone.serial);
    job(3, "name", QStringLiteral("早晨补光"));
    job(3, "start", QStringLiteral("05:30:00"));
    job(3, "end", QStringLiteral("07:00:00"));
    job(3, "period_type", 0);
    job(3, "trigger_type", 1);
    job(3, "valid", 1);
    job(3, "delay_second", 3600);
    job(3, "switcher", QStringLiteral("00ZZ000Z0ZZ0011ZZZ00000000000000"));
    put(QStringLiteral("constraint.min_temp"), 50);
    put(QStringLiteral("constraint.max_temp"), 380);
    put(QStringLiteral("constraint.rain_close"), 1);
    put(QStringLiteral("constraint.wind_close"), 1);
    put(QStringLiteral("constraint.wind_speed"), 120);
    // Water curtain 1 running closes the sky window.
    put(QStringLiteral("constraint.ds.size"), 1);
    put(QStringLiteral("constraint.ds.1.name"), QStringLiteral("水帘开启时关天窗"));
    put(QStringLiteral("constraint.ds.1.code"), QStringLiteral("00ZZ100Z0ZZ0000ZZZ00000000000000"));
    put(QStringLiteral("constraint.ds.1.ctrl"), QStringLiteral("00Z0000Z0ZZ0000ZZZ00000000000000"));
    // Rain or snow closes both windows; wind over 12 m/s draws the outer net in until it falls below 8.
    put(QStringLiteral("constraint.ws.size"), 2);
    put(QStringLiteral("constraint.ws.1.cond"), 0);
    put(QStringLiteral("constraint.ws.1.code"), QStringLiteral("0000000Z0ZZ0000ZZZ00000000000000"));
    put(QStringLiteral("constraint.ws.2.cond"), 1);
    put(QStringLiteral("constraint.ws.2.max_value"), 120);
    put(QStringLiteral("constraint.ws.2.min_value"), 80);
    put(QStringLiteral("constraint.ws.2.code"), QStringLiteral("00ZZ000Z0Z00000ZZZ00000000000000"));
    put(QStringLiteral("warn.size"), 2);
    put(QStringLiteral("warn.1.type"), 0);
    put(QStringLiteral("warn.1.start_time"), QStringLiteral("08:00:00"));
    put(QStringLiteral("warn.1.end_time"), QStringLiteral("18:00:00"));
    put(QStringLiteral("warn.1.level"), 1);
    put(QStringLiteral("warn.1.symbol"), 0);
    put(QStringLiteral("warn.1.value"), t + 100);
    put(QStringLiteral("warn.2.type"), 1);
    put(QStringLiteral("warn.2.start_time"), QStringLiteral("00:00:00"));
    put(QStringLiteral("warn.2.end_time"), QStringLiteral("23:59:59"));
    put(QStringLiteral("warn.2.level"), 0);
    put(QStringLiteral("warn.2.symbol"), 1);
    put(QStringLiteral("warn.2.value"), 400);
    put(QStringLiteral("energy.enabled"), 1);
    put(QStringLiteral("energy.direction"), 1);
    put(QStringLiteral("energy.start_time"), QStringLiteral("22:00:00"));
    put(QStringLiteral("energy.end_time"), QStringLiteral("06:00:00"));
    put(QStringLiteral("watercycle.enable"), house.type == 3 ? 1 : 0);
    put(QStringLiteral("watercycle.max_radiation"), 45000);
    put(QStringLiteral("watercycle.check_backwater_delay"), 60);
    put(QStringLiteral("watercycle.check_stop_delay"), 300);
    put(QStringLiteral("watercycle.min_radiation"), 20000);
    put(QStringLiteral("watercycle.min_temp"), 120);
    put(QStringLiteral("watercycle.diff_temp"), 35);
    return l.join(QLatin1Char('^'));
}

// The run state of the zone's trigger jobs: the first runs, the second is
// done, the third waits.
QString runState(const Zone &zone)
{
    return QStringLiteral("%1.status=2^%2.status=3^%3.status=1^updated=%4")
        .arg(100 + zone.serial * 2 - 1)
        .arg(100 + zone.serial * 2)
        .arg(200 + zone.serial)
        .arg(QStringLiteral("2026-06-01 08:15:00"));
}

QString houseSettings(const House &house)
{
    return QStringList{QStringLiteral("house.id=%1").arg(house.id),
        QStringLiteral("house.type=%1").arg(house.type), QStringLiteral("ws.enabled=1"),
        QStringLiteral("ws.rain_delay=30"), QStringLiteral("ws.wind_limit=120"),
        QStringLiteral("ws.latitude=36.65"), QStringLiteral("ws.longitude=117.12"),
        QStringLiteral("alarm.phone=13800000000")}
        .join(QLatin1Char('^'));
}

Zone zone(int serial, const QString &name, Climate climate)
{
    Zone z;
    z.serial = serial;
    z.name = name;
    climate.seed = serial * 7 + int(climate.temperature);
    z.climate = climate;
    return z;
}

// A greenhouse's own users: its admin, one worker and the guest, then the cloud users it lets in.
QList<User> staff(const QString &admin, const User &worker, const QList<User> &cloud)
{
    return QList<User>{{QStringLiteral("admin"), admin, QStringLiteral("1")}, worker,
               {QStringLiteral("guest"), QStringLiteral("kan123"), QStringLiteral("2")}}
    + cloud;
}

// How a house's controller is reached: at an address and port, through the relay by its code, or both.
struct Reach {
    QString address = {};
    int port = 0;
    qint64 remoteCode = 0;
};

House house(int id, int enterprise, const QString &name, int type, const Reach &reach, QList<User> users)
{
    House h;
    h.id = id;
    h.enterprise = enterprise;
    h.name = name;
    h.type = type;
    h.typeChar = QChar(u'0' + type);
    h.address = reach.address;
    h.port = quint16(reach.port);
    h.remoteCode = reach.remoteCode;
    h.users = std::move(users);
    return h;
}

} // namespace

QByteArray Farm::catalogueXml()
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("houseconfig"));
    for (const HouseType &t : houseTypes()) {
        w.writeStartElement(QStringLiteral("house"));
        w.writeAttribute(QStringLiteral("type"), QString::number(t.code));
        w.writeAttribute(QStringLiteral("name"), t.name);
        const auto captions = [&w](const QString &group, QStringList names, const Captions &changes) {
            for (const auto &[key, caption] : changes)
                names[key - 1] = caption;
            w.writeStartElement(QStringLiteral("group"));
            w.writeAttribute(QStringLiteral("type"), group);
            for (qsizetype i = 0; i < names.size(); ++i) {
                w.writeEmptyElement(QStringLiteral("item"));
                w.writeAttribute(QStringLiteral("off"), QString::number(i + 1));
                w.writeAttribute(QStringLiteral("name"), names[i]);
            }
            w.writeEndElement();
        };
        captions(QStringLiteral("0"), kSwitches, t.switches);
        captions(QStringLiteral("1"), kDevices, t.devices);
        if (!t.nets.isEmpty()) {
            w.writeStartElement(QStringLiteral("group"));
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("3"));
            for (const Net &n : t.nets) {
                w.writeEmptyElement(QStringLiteral("net"));
                w.writeAttribute(QStringLiteral("id"), n.id);
                w.writeAttribute(QStringLiteral("name"), n.name);
                w.writeAttribute(QStringLiteral("forward"), n.forward);
                w.writeAttribute(QStringLiteral("backward"), n.backward);
            }
            w.writeEndElement();
        }
        if (!t.periods.isEmpty()) {
            w.writeStartElement(QStringLiteral("group"));
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("$"));
            for (const PeriodGroup &p : t.periods) {
                w.writeEmptyElement(QStringLiteral("light"));
                w.writeAttribute(QStringLiteral("id"), p.id);
                w.writeAttribute(QStringLiteral("name"), p.name);
                w.writeAttribute(QStringLiteral("offset"), p.offset);
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

Farm demoFarm(
    const QString &address, quint16 controllerPort, const QString &cloudAddress, const QDateTime &now)
{
    Farm farm;
    farm.cloudAddress = cloudAddress;
    const User zhaoyun{QStringLiteral("zhaoyun"), QStringLiteral("zhao88"), QStringLiteral("0")};
    const User yunguest{QStringLiteral("yunguest"), QStringLiteral("guest"), QStringLiteral("2")};

    {
        House h
            = house(1, 7, QStringLiteral("绿野一号连栋温室"), 1, {.address = address, .port = controllerPort},
                staff(QStringLiteral("lvye01"),
                    {QStringLiteral("wanggong"), QStringLiteral("wang123"), QStringLiteral("0")}, {zhaoyun}));
        h.zones << zone(1, QStringLiteral("东区番茄"), {24, 5, 68, 62000, 33, 0});
        Zone cucumber = zone(2, QStringLiteral("西区黄瓜"), {26, 4, 78, 55000, 36, 0});
        cucumber.controlType = QStringLiteral("1");
        cucumber.switcher = QStringLiteral("1100000000010000");
        cucumber.water = QStringLiteral("0000000000100000");
        cucumber.drives = {{QStringLiteral("skywin"), 40}, {QStringLiteral("sidewin"), 20},
            {QStringLiteral("innet"), 0}, {QStringLiteral("outnet"), 70}, {QStringLiteral("inwarm"), 0}};
        h.zones << cucumber;
        Zone seedlings = zone(3, QStringLiteral("育苗区"), {25, 3, 82, 40000, 40, 0});
        seedlings.failedSensors
            = {QStringLiteral("wet"), QStringLiteral("gndtemp3"), QStringLiteral("gndwet3"),
                QStringLiteral("gndec3"), QStringLiteral("gndsalt3"), QStringLiteral("gndtds3")};
        h.zones << seedlings;
        Zone pepper = zone(4, QStringLiteral("南区辣椒"), {25, 5, 65, 60000, 30, 0});
        pepper.offlineSince = now.addSecs(-2 * 3600);
        h.zones << pepper;
        // Streams of an RTMP server on the house's own address; the third camera has none.
        const QString rtmp = QStringLiteral("rtmp://%1:%2/live").arg(address).arg(kCameraPort);
        h.cameras = {{QStringLiteral("东区番茄 1号摄像头"), rtmp, QStringLiteral("east")},
            {QStringLiteral("西区黄瓜 2号摄像头"), QStringLiteral(""), rtmp + QStringLiteral("/west")},
            {QStringLiteral("育苗区 3号摄像头"),
                QStringLiteral("rtmp://%1:%2/live").arg(address).arg(kCameraPort + 1),
                QStringLiteral("seedlings")}};
        h.immovableCameras = {2};
        farm.houses << h;
    }
    {
        House h = house(2, 7, QStringLiteral("番茄工厂示范温室"), 3,
            {.address = address, .port = controllerPort + 1},
            staff(QStringLiteral("fanqie02"),
                {QStringLiteral("lisi"), QStringLiteral("li456"), QStringLiteral("0")}, {yunguest}));
        h.zones << zone(1, QStringLiteral("樱桃番茄一区"), {23, 4, 72, 65000, 34, 0});
        Zone second = zone(2, QStringLiteral("樱桃番茄二区"), {23, 4, 72, 65000, 34, 0});
        second.controlType = QStringLiteral("2");
        second.switcher = QStringLiteral("1000100000010000");
        second.drives = {
            {QStringLiteral("skywin"), 60}, {QStringLiteral("side3"), 35}, {QStringLiteral("extnet1"), 50}};
        second.blankPaddedSide3 = true;
        h.zones << second;
        Zone hydro = zone(3, QStringLiteral("水培试验区"), {22, 3, 75, 58000, 45, 0});
        hydro.failedSensors = {QStringLiteral("radiation")};
        hydro.faultyDrives = {QStringLiteral("skywin")};
        h.zones << hydro;
        farm.houses << h;
    }
    {
        House h = house(3, 7, QStringLiteral("育苗中心温室"), 7, {.remoteCode = 1000001},
            staff(QStringLiteral("yumiao03"),
                {QStringLiteral("chenjie"), QStringLiteral("chen789"), QStringLiteral("0")}, {zhaoyun}));
        h.zones << zone(1, QStringLiteral("穴盘育苗区"), {25, 3, 80, 45000, 42, 0});
        h.zones << zone(2, QStringLiteral("嫁接愈合室"), {27, 1.5, 90, 12000, 45, 0});
        Zone hardening = zone(3, QStringLiteral("炼苗区"), {22, 6, 65, 60000, 30, 0});
        hardening.controlType = QStringLiteral("1");
        hardening.switcher = QStringLiteral("0000000000001000");
        hardening.drives = {{QStringLiteral("sidewin"), 100}, {QStringLiteral("skywin"), 80}};
        h.zones << hardening;
        farm.houses << h;
    }
    {
        House h = house(4, 7, QStringLiteral("草莓日光温室"), 2, {.remoteCode = 1000002},
            staff(QStringLiteral("caomei04"),
                {QStringLiteral("zhoumin"), QStringLiteral("zhou246"), QStringLiteral("0")}, {yunguest}));
        h.extraLists = 7; // an older controller
        h.zones << zone(1, QStringLiteral("草莓一区"), {20, 7, 70, 50000, 31, 0});
        h.zones << zone(2, QStringLiteral("草莓二区"), {20, 7, 72, 50000, 33, 0});
        farm.houses << h;
    }
    {
        House h = house(5, 7, QStringLiteral("花卉温室"), 0, {.address = address, .port = controllerPort + 2},
            staff(QStringLiteral("huahui05"),
                {QStringLiteral("sunli"), QStringLiteral("sun135"), QStringLiteral("0")}, {}));
        h.offlineSince = now.addSecs(-26 * 3600); // its controller is switched off
        h.zones << zone(1, QStringLiteral("蝴蝶兰区"), {24, 2, 70, 25000, 35, 0});
        h.zones << zone(2, QStringLiteral("红掌区"), {24, 2, 75, 20000, 38, 0});
        farm.houses << h;
    }

    {
        // A livestock house: pens instead of crops, and gases besides the climate.
        // Reached directly, and also through the relay.
        House h = house(6, 8, QStringLiteral("牧丰一号猪舍"), 1,
            {.address = address, .port = controllerPort + 3, .remoteCode = 1000006},
            {{QStringLiteral("muadmin"), QStringLiteral("mu6688"), QStringLiteral("1")},
                {QStringLiteral("liuyang"), QStringLiteral("liu357"), QStringLiteral("0")}});
        h.zones << zone(1, QStringLiteral("保育舍"), {26, 1, 65, 800, 0, 0});
        Zone fattening = zone(2, QStringLiteral("育肥舍"), {22, 2, 70, 600, 0, 0});
        fattening.channels = 5;
        h.zones << fattening;
        Zone sows = zone(3, QStringLiteral("母猪舍"), {21, 1.5, 68, 700, 0, 0});
        sows.failedSensors = {QStringLiteral("nh3")};
        h.zones << sows;
        farm.houses << h;
    }
    {
        // A laying-hen house reached only through the relay.
        House h = house(7, 8, QStringLiteral("牧丰二号鸡舍"), 3, {.remoteCode = 1000007},
            {{QStringLiteral("jiadmin"), QStringLiteral("ji5566"), QStringLiteral("1")}});
        h.zones << zone(1, QStringLiteral("蛋鸡一栋"), {24, 1, 60, 300, 0, 0});
        Zone second = zone(2, QStringLiteral("蛋鸡二栋"), {23, 1, 62, 300, 0, 0});
        second.channels = 2;
        h.zones << second;
        farm.houses << h;
    }
    {
        // A house of the enterprise that the relay cannot reach: the chooser lists it without a code.
        House h = house(8, 8, QStringLiteral("牧丰三号牛舍"), 0, {},
            {{QStringLiteral("niuadmin"), QStringLiteral("niu7788"), QStringLiteral("1")}});
        h.offlineSince = now.addSecs(-3 * 3600);
        h.zones << zone(1, QStringLiteral("犊牛舍"), {18, 3, 70, 500, 0, 0});
        farm.houses << h;
    }

    for (House &h : farm.houses) {
        h.dayLightSum = QStringLiteral("12345678");
        for (Zone &z : h.zones) {
            // Valve 1 waters twice a day on the first and the fifteenth of June.
            const QMap<QString, QString> morningAndEvening{{QStringLiteral("job.size"), QStringLiteral("2")},
                {QStringLiteral("job.1.start"), QStringLiteral("06:00:00")},
                {QStringLiteral("job.1.end"), QStringLiteral("06:20:00")},
                {QStringLiteral("job.2.start"), QStringLiteral("17:30:00")},
                {QStringLiteral("job.2.end"), QStringLiteral("17:45:00")}};
            z.waterJobs[QStringLiteral("01|20260601")] = morningAndEvening;
            z.waterJobs[QStringLiteral("01|20260615")] = morningAndEvening;
            h.files[QStringLiteral("config/auto/%1.properties").arg(z.serial)] = automation(h, z);
            h.files[QStringLiteral("runtime/%1.properties").arg(z.serial)] = runState(z);
        }
        h.files[QStringLiteral("runtime/greenhouse.properties")] = houseSettings(h);
    }

    farm.accounts << CloudAccount{
        {QStringLiteral("farmadmin"), QStringLiteral("yun2024"), QStringLiteral("1")}, {1, 2, 3, 4, 5}};
    farm.accounts << CloudAccount{zhaoyun, {1, 3}};
    farm.accounts << CloudAccount{yunguest, {2, 4}};
    farm.accounts << CloudAccount{
        {QStringLiteral("mufeng"), QStringLiteral("mu2024"), QStringLiteral("1")}, {6}};
    // The livestock enterprise's own account, for the desktop edition.
    farm.accounts << CloudAccount{
        {QStringLiteral("muyuan"), QStringLiteral("mu2026"), QStringLiteral("1")}, {6, 7, 8}};
    farm.enterprises = {{7, QStringLiteral("绿野农业")}, {8, QStringLiteral("牧丰畜牧")}};
    return farm;
}

} // namespace standin
