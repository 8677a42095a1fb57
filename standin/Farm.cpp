/*
 * Makes up the climate and equipment state of a set of houses and their zones, and packs it into
 * binary-style messages, delimited text or XML. The core is readings, which works everything out
 * from the zone's settings and a moment in time; nothing is random and nothing is remembered
 * between calls, so the same moment gives the same values again. The live replies ask it for the
 * present, while the day file, day history and month summary call it once for each past time step.
 * The lookup methods hand out pointers into the farm's own lists, and the reply methods change
 * nothing in them.
 */
#include "Farm.h"

#include <QRegularExpression>

#include "Wire.h"

#include <QTimeZone>
#include <QXmlStreamWriter>
#include <cmath>

namespace standin {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Stands in for the value of a failed sensor. It is compared as text, so code that scales or
// offsets a reading must test for it first and pass it through unchanged.
const QString kFailed = QStringLiteral("65535");

double clamp(double v, double lo, double hi) { return std::max(lo, std::min(hi, v)); }
QString whole(double v) { return QString::number(qRound64(v)); }

// A slow, smooth wiggle of its own for each zone.
double wiggle(int seed, double minutes, double period, double amplitude)
{
    // Stays within plus or minus the amplitude. The seed only shifts the phase, so zones with
    // different seeds do not move in step, and calls for one zone add small numbers to the seed to
    // keep its own curves apart.
    return amplitude * std::sin(2 * kPi * minutes / period + seed * 1.7);
}

// Rounds to the nearest ten and keeps the result within 0 to 100: 52.8 becomes 50, and a negative
// demand becomes 0.
int stepped(double percent) { return int(clamp(std::round(percent / 10) * 10, 0, 100)); }

void setBit(QString &mask, int position, bool on)
{
    // Position 0 is the leftmost character. The mask must already be long enough to hold the
    // position, because this replaces a character and does not extend the text.
    mask[position] = on ? QLatin1Char('1') : QLatin1Char('0');
}
} // namespace

const User *House::user(const QString &code) const
{
    for (const User &u : users)
        if (u.code == code)
            return &u;
    return nullptr;
}

Zone *House::zone(int serial)
{
    // Iterates by reference so that the returned pointer leads to the stored zone and not to a
    // copy. If two zones share a serial, the first one wins.
    for (Zone &z : zones)
        if (z.serial == serial)
            return &z;
    return nullptr;
}

House *Farm::house(int id)
{
    for (House &h : houses)
        if (h.id == id)
            return &h;
    return nullptr;
}

// Borrows the search of the non-const overload and gives the result back as const, so callers
// holding a const farm cannot edit the house through it.
const House *Farm::house(int id) const { return const_cast<Farm *>(this)->house(id); }

House *Farm::houseByRemoteCode(qint64 code)
{
    // A remote code of zero means none in enterpriseList, so looking up 0 would match the first
    // house that has no code.
    for (House &h : houses)
        if (h.remoteCode == code)
            return &h;
    return nullptr;
}

const CloudAccount *Farm::account(const QString &code) const
{
    for (const CloudAccount &a : accounts)
        if (a.user.code == code)
            return &a;
    return nullptr;
}

CloudAccount *Farm::account(const QString &code)
{
    for (CloudAccount &a : accounts)
        if (a.user.code == code)
            return &a;
    return nullptr;
}

// Works in stages whose order matters: climate first, then the drives and switches that react to
// it, then the light left under the net, then the scaled texts, and last the overrides for failed
// and pinned values.
Readings Farm::readings(const House &house, const Zone &zone, const QDateTime &now) const
{
    // A zone or house that cannot be reached keeps showing what was last read.
    const QDateTime at = zone.offlineSince ? *zone.offlineSince
        : house.offlineSince               ? *house.offlineSince
                                           : now;
    const Climate &c = zone.climate;
    // The hour as a decimal, so 14:30 is 14.5. It drives the daily curves, while m counts minutes
    // since the epoch so that the wiggles run on across midnight without a jump.
    const double h = at.time().msecsSinceStartOfDay() / 3'600'000.0;
    const double m = at.toMSecsSinceEpoch() / 60'000.0;
    const int s = c.seed;

    // Rises from 0 at 06:00 to 1 at 12:30 and falls back to 0 at 19:00. The hour test also keeps
    // it from going negative, which pow with an exponent of 1.2 would turn into NaN.
    const double day = (h > 6 && h < 19) ? std::sin(kPi * (h - 6) / 13) : 0;
    // Cloud cover as a factor between 0.5 and 1.
    const double sky = 0.75 + 0.25 * std::sin(2 * kPi * m / 173 + s);
    // The factor 1.4 is divided out again for the light inside, so peakLux is the inside level at
    // full sun with the outer net open.
    const double outsideLux = c.peakLux * 1.4 * std::pow(day, 1.2) * sky;
    // The daily swing peaks at 15:00 and is lowest at 03:00, with two small wiggles on top.
    const double temp = c.temperature + c.swing * std::sin(2 * kPi * (h - 9) / 24) + wiggle(s, m, 37, 0.4)
        + wiggle(s + 3, m, 11, 0.15);
    // Humidity runs against temperature, losing 2.2 points for each degree above the zone's mean,
    // and is held between 35 and 97.
    const double wet = clamp(c.humidity - 2.2 * (temp - c.temperature) + wiggle(s + 5, m, 29, 1.2), 35, 97);

    const bool automatic = zone.controlType == QLatin1String("0");
    // A copy, so the automatic rules below leave the zone's stored drive settings alone. Drives
    // that the rules do not mention keep their stored value.
    QMap<QString, int> drives = zone.drives;
    Readings r;
    if (automatic) {
        // What the controller's own rules would do at this hour.
        drives[QStringLiteral("skywin")] = stepped((temp - 23) * 12);
        drives[QStringLiteral("sidewin")] = stepped((temp - 26) * 10);
        drives[QStringLiteral("inwarm")] = (h < 6.5 || h > 18.5) ? 100 : 0;
        drives[QStringLiteral("outnet")] = outsideLux > 60000 ? 70 : 0;
        drives[QStringLiteral("innet")] = (h > 11 && h < 14 && outsideLux > 50000) ? 50 : 0;
        // Sixteen zeros, so that each position set below from 0 to 15 already exists in the mask.
        r.switcher = QString(16, QLatin1Char('0'));
        r.water = QString(16, QLatin1Char('0'));
        setBit(r.switcher, 0, temp > 27);
        setBit(r.switcher, 1, temp > 29);
        setBit(r.switcher, 4, temp > 30);
        setBit(r.switcher, 6, wet < 55);
        setBit(r.switcher, 11, day > 0);
        setBit(r.switcher, 15, h >= 17.5 && h < 21);
        // Reads the roof window opening worked out above, so it has to come after that rule.
        setBit(r.water, 12, h >= 8 && h < 10 && drives[QStringLiteral("skywin")] == 0);
        // The last digit of the serial picks the zone's valve, for example 3 for serial 13. That
        // keeps it within 0 to 9 and clear of bit 12, which is set just before.
        const int valve = zone.serial % 10;
        // The valve is open for a quarter of an hour from 07:00 and again from 16:00, as 0.25 of
        // an hour is 15 minutes.
        setBit(r.water, valve, (h >= 7 && h < 7.25) || (h >= 16 && h < 16.25));
        r.manualWater = QString(16, QLatin1Char('0'));
    } else {
        r.switcher = zone.switcher;
        r.water = zone.water;
        r.manualWater = zone.manualWater;
    }
    // A fully closed outer net takes away 60 percent of the light. With peakLux 50000 at full sun,
    // outsideLux is 70000, which closes the net to 70 percent, so shade is 0.58 and the inside
    // light 29000.
    const double shade = 1 - 0.6 * drives.value(QStringLiteral("outnet")) / 100.0;
    const double lux = outsideLux / 1.4 * shade;

    auto &v = r.values;
    // Temperature and humidity travel as whole tenths, so 24.3 degrees is sent as 243. Scales
    // differ between keys: soil temperature and moisture below are in hundredths, and ph is plain
    // text with one decimal.
    v[QStringLiteral("temprature")] = whole(temp * 10);
    v[QStringLiteral("wet")] = whole(wet * 10);
    v[QStringLiteral("light")] = whole(lux);
    v[QStringLiteral("co2Density")] = whole(430 + 320 * (1 - day) - 80 * day + wiggle(s, m, 41, 15));
    v[QStringLiteral("radiation")] = whole(lux / 95 * 100);
    v[QStringLiteral("photosynthesis")] = whole(lux * 0.0185);
    v[QStringLiteral("air_temp")] = whole((temp - 6 + wiggle(s + 7, m, 53, 0.8)) * 10);
    v[QStringLiteral("air_wet")] = whole(clamp(wet + 8, 20, 99) * 10);
    v[QStringLiteral("air_light")] = whole(outsideLux);
    v[QStringLiteral("air_radiation")] = whole(outsideLux / 95 * 100);
    v[QStringLiteral("air_photosynthesis")] = whole(outsideLux * 0.0185);
    v[QStringLiteral("wind_speed")] = whole(clamp(18 + 14 * std::sin(2 * kPi * m / 97 + s), 0, 80));
    // Moves on one step every 90 minutes and wraps after 15.
    v[QStringLiteral("wind_direction")] = QString::number((qint64(m / 90) + s) % 16);
    v[QStringLiteral("has_rain")] = QStringLiteral("0");
    v[QStringLiteral("rain")] = QStringLiteral("0");
    v[QStringLiteral("waterTemperature")] = whole(175 + wiggle(s, m, 61, 8));
    v[QStringLiteral("backwaterTemp")] = whole(158 + wiggle(s, m, 61, 6));
    const double ec = 1850 + wiggle(s + 2, m, 131, 60);
    v[QStringLiteral("ec")] = whole(ec);
    v[QStringLiteral("ph")] = QString::number(6.3 + wiggle(s + 4, m, 151, 0.15), 'f', 1);
    for (int p = 1; p <= 3; ++p) {
        const QString n = QString::number(p);
        const double soilEc = 1100 + 80 * p + wiggle(s + p, m, 211, 40);
        // Soil temperature peaks at 19:00, four hours after the air. With a mean of 22, probe 1
        // then reads 22 - 4 + 1.2 + 0.3 = 19.5, sent as 1950.
        v[QStringLiteral("gndtemp") + n]
            = whole((c.temperature - 4 + 1.2 * std::sin(2 * kPi * (h - 13) / 24) + p * 0.3) * 100);
        v[QStringLiteral("gndwet") + n]
            = whole((c.soilMoisture + 3 * std::sin(2 * kPi * m / 720 + p) - p * 1.5) * 100);
        v[QStringLiteral("gndec") + n] = whole(soilEc);
        v[QStringLiteral("gndsalt") + n] = whole(soilEc * 0.55);
        v[QStringLiteral("gndtds") + n] = whole(soilEc * 0.64);
    }
    // Runs before the loop over the fixed names, which then fills in 0 only for drives that have
    // no value yet.
    for (auto it = drives.cbegin(); it != drives.cend(); ++it)
        v[it.key() + QStringLiteral("_percent")] = QString::number(it.value());
    for (const char *d : {"innet", "outnet", "sidewin", "skywin", "inwarm", "side3", "extnet1", "extnet2"}) {
        const QString name = QLatin1String(d);
        if (!v.contains(name + QStringLiteral("_percent")))
            v[name + QStringLiteral("_percent")] = QStringLiteral("0");
        // Status 2 marks a faulty drive and 0 a working one; the percentage is sent either way.
        v[name + QStringLiteral("_status")]
            = zone.faultyDrives.contains(name) ? QStringLiteral("2") : QStringLiteral("0");
    }
    // Ten entries, one per valve position. The 900 seconds are the quarter hour of the 07:00
    // watering, shown once that run has ended at 07:15 in an automatic zone.
    for (int valve = 0; valve < 10; ++valve)
        r.valveSeconds << QString::number(automatic && valve == zone.serial % 10 && h >= 7.25 ? 900 : 0);
    // Has to follow all the calculations, or a computed value would overwrite the failure marker.
    for (const QString &failed : zone.failedSensors)
        v[failed] = kFailed;
    // Comes last so that a pinned value beats both the computed one and the failure marker. A pin
    // may also add a key that is not computed here, such as the comm_status that zoneQueryReply
    // looks for.
    for (auto it = zone.pinned.cbegin(); it != zone.pinned.cend(); ++it)
        v[it.key()] = it.value();
    return r;
}

// Builds twelve items joined by ^, in fixed positions: temperature, humidity, carbon dioxide and
// light at 0 to 3, fillers at 4 to 9, then nh3 at 10 and h2s at 11. dayFile relies on the last two
// positions.
QByteArray Farm::memoryReply(const House &house, const Zone &zone, const QDateTime &now) const
{
    const Readings r = readings(house, zone, now);
    const double m = now.time().msecsSinceStartOfDay() / 60000.0;
    const int s = zone.climate.seed;
    // Ammonia and hydrogen sulphide build up overnight, while the fans run slow.
    const double night = r.value(QStringLiteral("light")).toDouble() < 1000 ? 1 : 0;
    QMap<QString, QString> v = r.values;
    if (!zone.failedSensors.contains(QStringLiteral("nh3")))
        v[QStringLiteral("nh3")] = whole(9 + 6 * night + wiggle(s, m, 43, 2));
    if (!zone.failedSensors.contains(QStringLiteral("h2s")))
        v[QStringLiteral("h2s")] = whole(2 + 2 * night + wiggle(s + 3, m, 29, 1));
    for (const QString &failed : zone.failedSensors)
        v[failed] = kFailed;
    // Writes the main value, a bit mask with one bit per channel, then the channel values spread
    // evenly around the main one. A temperature of 243 with three channels and a spread of 4 gives
    // 243#7#239#243#247.
    const auto item = [&](const QString &name, int channels, double spread) {
        const QString main = v.value(name, QStringLiteral("0"));
        QStringList fields{main, QString::number((1 << channels) - 1)};
        if (channels == 0)
            fields = {main, QStringLiteral("0")};
        // With a failed sensor each channel carries the bare marker, since adding the spread would
        // turn it into an ordinary number.
        for (int k = 0; k < channels; ++k)
            fields << (main == kFailed ? kFailed
                                       : whole(main.toDouble() + spread * (k - (channels - 1) / 2.0)));
        return fields.join(QLatin1Char('#'));
    };
    QStringList items;
    items << item(QStringLiteral("temprature"), zone.channels, 4) << item(QStringLiteral("wet"), 2, 12)
          << item(QStringLiteral("co2Density"), 1, 0) << item(QStringLiteral("light"), 1, 0);
    // Holds places 4 to 9 so that the gas items keep their positions.
    for (int unused = 4; unused <= 9; ++unused)
        items << QStringLiteral("0#0");
    items << item(QStringLiteral("nh3"), 2, 2) << item(QStringLiteral("h2s"), 1, 0);
    return items.join(QLatin1Char('^')).toUtf8();
}

// Answers a path such as data/3/2024/20240115.dat with that day's records for zone 3. Returns
// nullopt for another path shape, a year folder that disagrees with the date, an unknown zone, an
// impossible date or a day still to come.
std::optional<QString> Farm::dayFile(const House &house, const QString &path, const QDateTime &now) const
{
    // The pattern must match the whole path. At most nine digits for the serial means that it fits
    // an int.
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("data/(\\d{1,9})/(\\d{4})/(\\d{8})\\.dat")));
    const QRegularExpressionMatch m = shape.match(path);
    if (!m.hasMatch() || m.captured(3).left(4) != m.captured(2))
        return std::nullopt;
    const Zone *zone = const_cast<House &>(house).zone(m.captured(1).toInt());
    const QDate day = QDate::fromString(m.captured(3), QStringLiteral("yyyyMMdd"));
    if (!zone || !day.isValid() || day > now.date())
        return std::nullopt;
    // Turns tenths back into a decimal, 243 into 24.3, but lets the failure marker through so that
    // it does not become 6553.5.
    const auto tenth = [](const QString &v) { return v == kFailed ? v : QString::number(v.toDouble() / 10); };
    QStringList records;
    // One record every ten minutes, 144 for a full day. For today it stops at the present: at
    // 10:25 the last record is 10:20, the 63rd.
    for (int minute = 0; minute < 24 * 60; minute += 10) {
        const QDateTime at(day, QTime(minute / 60, minute % 60));
        if (at > now)
            break;
        const Readings r = readings(house, *zone, at);
        const QStringList items = QString::fromUtf8(memoryReply(house, *zone, at)).split(QLatin1Char('^'));
        // Takes the main value of an item, the part before its first #.
        const auto main = [&](int i) { return items.value(i).section(QLatin1Char('#'), 0, 0); };
        // Fourteen fields per record. The zeros hold the places of fields that are not filled, so
        // removing one would shift the gas values at the end.
        records << QStringList{QString::number(zone->serial),
            at.toString(QStringLiteral("yyyyMMdd HH:mm:ss")), QStringLiteral("0"),
            tenth(r.value(QStringLiteral("temprature"))), tenth(r.value(QStringLiteral("wet"))),
            r.value(QStringLiteral("co2Density")), r.value(QStringLiteral("light")), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), main(10),
            main(11)}
                       .join(QLatin1Char('#'));
    }
    return records.join(QLatin1Char('^'));
}

// Gives one of two lists. Without houses it names each enterprise once, in the order the account's
// houses first mention it, and ignores the enterprise argument; with houses it lists the account's
// houses in that enterprise.
QString Farm::enterpriseList(const CloudAccount &account, bool houses, int enterprise) const
{
    QStringList records;
    QList<int> seen;
    for (int id : account.houses) {
        const House *h = house(id);
        // An account holds house ids, and one that matches no house is passed over.
        if (!h)
            continue;
        if (!houses) {
            if (!seen.contains(h->enterprise)) {
                seen << h->enterprise;
                records << QString::number(h->enterprise) + QLatin1Char('|')
                        + enterprises.value(h->enterprise);
            }
        } else if (h->enterprise == enterprise) {
            QString record = QString::number(h->id) + QLatin1Char('|') + h->name;
            // The third field is left out altogether when there is no remote code, so records have
            // two or three fields.
            if (h->remoteCode)
                record += QLatin1Char('|') + QString::number(h->remoteCode);
            records << record;
        }
    }
    return records.join(QLatin1Char('^'));
}

QByteArray Farm::zoneQueryReply(const House &house, const QDateTime &now) const
{
    // Worked out once per zone and kept, because the trailing lists go through the zones again
    // after the main block.
    QList<Readings> all;
    for (const Zone &z : house.zones)
        all << readings(house, z, now);

    MessageWriter w;
    w.put("messageCode", 9).put("size", house.zones.size());
    for (qsizetype i = 0; i < house.zones.size(); ++i) {
        const Zone &z = house.zones[i];
        const Readings &r = all[i];
        w.put("serial", z.serial).put("name", z.name);
        w.put("temprature", r.value(QStringLiteral("temprature")))
            .put("wet", r.value(QStringLiteral("wet")))
            .put("light", r.value(QStringLiteral("light")));
        for (const char *d : {"innet", "outnet", "sidewin", "skywin", "inwarm"}) {
            const QByteArray status = QByteArray(d) + "_status", percent = QByteArray(d) + "_percent";
            w.put(status.constData(), r.value(QLatin1String(status)));
            w.put(percent.constData(), r.value(QLatin1String(percent)));
        }
        w.put("water_status", r.water).put("switcher_status", r.switcher);
        // A pinned comm_status wins. Otherwise the zone counts as connected only when both it and
        // its house are online.
        w.put("comm_status",
            r.values.value(QStringLiteral("comm_status"),
                z.online() && house.online() ? QStringLiteral("1") : QStringLiteral("0")));
        w.put("control_type", z.controlType);
        const QString side3 = r.value(QStringLiteral("side3_percent"));
        // This form pads with blanks to three characters, so 70 goes out as a blank followed by
        // 70, and it is written raw instead of through a named field.
        if (z.blankPaddedSide3)
            w.raw(side3.rightJustified(3, QLatin1Char(' ')).toUtf8());
        else
            w.put("side3value", side3);
        w.put("manual_water", r.manualWater);
        w.put("onebyte0", QStringLiteral("1"));
        for (const char *f : {"air_temp", "air_wet", "air_light", "wind_speed"})
            w.put(f, r.value(QLatin1String(f)));
        w.put("has_rain", r.value(QStringLiteral("has_rain")));
        for (int p = 1; p <= 3; ++p) {
            const QString n = QString::number(p);
            for (const char *f : {"gndtemp", "gndwet", "gndec", "gndsalt", "gndtds"})
                w.put(f, r.value(QLatin1String(f) + n));
        }
    }
    // The trailing lists, one value per zone each; older controllers send only the first few.
    struct List {
        // The field name handed to the writer. Several lists share one, so it does not identify
        // the list; the position in the table does.
        const char *prototype;
        // The key of the reading to send. Null selects the joined valve seconds, and firmware
        // selects a fixed text in place of a reading.
        const char *value;
    };
    static const List lists[16] = {{"co2Density", "co2Density"}, {"waterTemperature", "waterTemperature"},
        {"backwaterTemp", "backwaterTemp"}, {"radiation", "radiation"}, {"photosynthesis", "photosynthesis"},
        {"air_radiation", "air_radiation"}, {"air_photosynthesis", "air_photosynthesis"},
        {"ldata", "side3_status"}, {"ldata", "extnet1_percent"}, {"ldata", "extnet2_percent"},
        {"lldata", nullptr}, {"ec", "ec"}, {"ph", "ph"}, {"lldata", "firmware"}, {"ldata", "wind_direction"},
        {"ldata", "rain"}};
    // The limit of 16 is the size of the table. Each list runs through all the zones before the
    // next begins, so two zones and three lists give six values.
    for (int l = 0; l < std::min(house.extraLists, 16); ++l) {
        for (qsizetype i = 0; i < house.zones.size(); ++i) {
            if (!lists[l].value)
                w.put(lists[l].prototype, all[i].valveSeconds.join(QLatin1Char('^')));
            else if (QLatin1String(lists[l].value) == QLatin1String("firmware"))
                w.put(lists[l].prototype, QStringLiteral("TW-C3 2.4.1"));
            else
                w.put(lists[l].prototype, all[i].value(QLatin1String(lists[l].value)));
        }
    }
    return w.text();
}

// Nests four separators: ^ between houses, commas between a house's fields, @ before its zones, #
// between zones and | between a zone's fields.
QString Farm::houseListText(const CloudAccount &account, int page, const QDateTime &now) const
{
    QStringList pieces;
    // Pages count from 1, and anything lower is treated as page 1. A page past the end gives an
    // empty text.
    const qsizetype first = qsizetype(std::max(page, 1) - 1) * pageSize;
    for (qsizetype i = first; i < account.houses.size() && i < first + pageSize; ++i) {
        // An id without a house still uses up its place on the page, so a page can hold fewer
        // houses than pageSize.
        const House *h = house(account.houses[i]);
        if (!h)
            continue;
        QString piece = QStringList{h->name, h->listAddress(cloudAddress), QString::number(h->listPort()),
            h->online() ? QStringLiteral("1") : QStringLiteral("0"), QString::number(h->enterprise),
            QString::number(h->id)}
                            .join(QLatin1Char(','));
        QStringList zones;
        for (const Zone &z : h->zones) {
            const Readings r = readings(*h, z, now);
            const QString comm = z.online() && h->online() ? QStringLiteral("1") : QStringLiteral("0");
            zones << QStringList{QString::number(z.serial), comm, z.controlType,
                r.value(QStringLiteral("temprature")), r.value(QStringLiteral("wet")),
                r.value(QStringLiteral("light")), r.value(QStringLiteral("outnet_percent")),
                r.value(QStringLiteral("innet_percent")), r.value(QStringLiteral("inwarm_percent")),
                r.value(QStringLiteral("skywin_percent")), r.value(QStringLiteral("sidewin_percent")),
                r.value(QStringLiteral("side3_percent")), QString::number(h->type),
                r.value(QStringLiteral("radiation")), r.value(QStringLiteral("photosynthesis")),
                r.value(QStringLiteral("extnet1_percent")), r.value(QStringLiteral("extnet2_percent")),
                r.value(QStringLiteral("co2Density"))}
                         .join(QLatin1Char('|'));
        }
        piece += QLatin1Char('@') + zones.join(QLatin1Char('#'));
        pieces << piece;
    }
    return pieces.join(QLatin1Char('^'));
}

QByteArray Farm::localHouseList(const QString &userCode) const
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("localhouses"));
    // The root element is written in any case, so this flag is what tells an empty list apart and
    // lets the method return an empty array for it.
    bool any = false;
    for (const House &h : houses) {
        const User *u = h.user(userCode);
        // Lists only houses that have a port set and that know this user code; the user's entry is
        // looked up separately in each house.
        if (!h.port || !u)
            continue;
        any = true;
        w.writeEmptyElement(QStringLiteral("house"));
        w.writeAttribute(QStringLiteral("ip"), h.address);
        w.writeAttribute(QStringLiteral("name"), h.name);
        w.writeAttribute(QStringLiteral("port"), QString::number(h.port));
        w.writeAttribute(QStringLiteral("user"), u->code);
        w.writeAttribute(QStringLiteral("password"), u->password);
        w.writeAttribute(QStringLiteral("housetype"), QString::number(h.type));
        w.writeAttribute(QStringLiteral("zone"), QString::number(h.zones.size()));
    }
    w.writeEndElement();
    w.writeEndDocument();
    return any ? out : QByteArray();
}

} // namespace standin

namespace standin {

namespace {
QString raw(const Readings &r, const QString &name) { return r.value(name); }

// Rounds to a whole number. Any scaling, such as the factor 100 for ec and ph, is done by the
// caller beforehand.
QString scaledSum(double value) { return QString::number(qint64(std::llround(value))); }
} // namespace

// Sends one page of a day's records, first counting from 1. The fields come in successive blocks,
// each running over the whole page: the main values, the further climate values, the light sums,
// then ec and ph.
QByteArray Farm::dayHistoryReply(
    const House &house, const Zone &zone, const QDate &day, int first, const QDateTime &now) const
{
    const QDateTime start(day, QTime(0, 0), now.timeZone());
    QList<QDateTime> times;
    // The step is at least one minute, since a step of zero would never end the loop.
    for (int minute = 0; minute < 24 * 60; minute += std::max(1, historyEveryMinutes)) {
        const QDateTime t = start.addSecs(minute * 60);
        if (t > now)
            break;
        times << t;
    }
    const int from = std::max(0, first - 1);
    // With 144 times and first at 141, from is 140 and four records remain. A start beyond the end
    // gives a negative difference, which becomes 0.
    const int count = std::clamp(int(times.size()) - from, 0, historyPageSize);
    QList<Readings> page;
    for (int i = from; i < from + count; ++i)
        page << readings(house, zone, times.at(i));

    MessageWriter w;
    w.put("messageCode", 12).put("size", count);
    for (int i = 0; i < count; ++i) {
        const Readings &r = page.at(i);
        const QTime t = times.at(from + i).time();
        w.put("hour", QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0')))
            .put("minute", QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')))
            .put("temprature", raw(r, QStringLiteral("temprature")))
            .put("wet", raw(r, QStringLiteral("wet")))
            .put("light", raw(r, QStringLiteral("light")));
        for (const char *p : {"1", "2", "3"})
            w.put("gndtemp", raw(r, QStringLiteral("gndtemp") + QLatin1String(p)))
                .put("gndwet", raw(r, QStringLiteral("gndwet") + QLatin1String(p)))
                .put("gndec", raw(r, QStringLiteral("gndec") + QLatin1String(p)));
    }
    // Needed for more than speed: with a start beyond the last time, the light sum loop below
    // would run up to from and read past the end of times.
    if (count == 0)
        return w.text();
    for (const Readings &r : page) {
        for (const char *name :
            {"innet_percent", "outnet_percent", "air_temp", "air_wet", "air_light", "wind_speed", "has_rain",
                "co2Density", "waterTemperature", "backwaterTemp", "radiation", "photosynthesis"})
            w.put(name, raw(r, QLatin1String(name)));
        for (const char *name : {"gndsalt1", "gndsalt2", "gndsalt3", "gndtds1", "gndtds2", "gndtds3"})
            w.put("ldata", raw(r, QLatin1String(name)));
        w.put("air_radiation", raw(r, QStringLiteral("air_radiation")))
            .put("air_photosynthesis", raw(r, QStringLiteral("air_photosynthesis")));
    }
    // The light sum since midnight, in micromoles.
    double umol = 0;
    // Starts at midnight and not at the page's first record, so that sums on later pages carry on
    // from earlier ones. Each step adds rate times seconds: 200 over ten minutes adds 120000.
    for (int i = 0; i < from + count; ++i) {
        const double seconds = 60.0 * std::max(1, historyEveryMinutes);
        umol += readings(house, zone, times.at(i)).value(QStringLiteral("photosynthesis")).toDouble()
            * seconds;
        if (i >= from)
            w.put("sum_umol", scaledSum(umol));
    }
    for (const Readings &r : page)
        w.put("ec", scaledSum(r.value(QStringLiteral("ec")).toDouble() * 100));
    for (const Readings &r : page)
        w.put("ph", scaledSum(r.value(QStringLiteral("ph")).toDouble() * 100));
    return w.text();
}

// Sums up each day of the month that contains day, from the 1st up to today, with first counting
// days from 1. Each full day takes 144 calls to readings, so a page of 31 days costs 4464.
QByteArray Farm::monthSummaryReply(
    const House &house, const Zone &zone, const QDate &day, int first, const QDateTime &now) const
{
    const QDate month(day.year(), day.month(), 1);
    QList<QDate> days;
    // Ends at the month's last day or today, whichever is earlier; a future month gives no days
    // and a size of 0.
    for (QDate d = month; d.month() == month.month() && d <= now.date(); d = d.addDays(1))
        days << d;
    const int from = std::max(0, first - 1);
    const int count = std::clamp(int(days.size()) - from, 0, historyPageSize);
    MessageWriter w;
    w.put("messageCode", 52).put("size", count);
    for (int i = from; i < from + count; ++i) {
        const QDateTime start(days.at(i), QTime(0, 0), now.timeZone());
        double morning = 0, daytime = 0, night = 0, umol = 0;
        int nm = 0, nd = 0, nn = 0;
        // Starting values that the first reading is sure to replace.
        double high = -1e9, low = 1e9;
        for (int minute = 0; minute < 24 * 60; minute += 10) {
            const QDateTime t = start.addSecs(minute * 60);
            if (t > now)
                break;
            const Readings r = readings(house, zone, t);
            const double temp = r.value(QStringLiteral("temprature")).toDouble();
            const int hour = minute / 60;
            // The hours from 6 to 10 count towards both the morning and the daytime mean. Night is
            // the rest of the same calendar date, before 06:00 and from 18:00 on.
            if (hour >= 6 && hour < 10)
                morning += temp, ++nm;
            if (hour >= 6 && hour < 18)
                daytime += temp, ++nd;
            else
                night += temp, ++nn;
            high = std::max(high, temp);
            low = std::min(low, temp);
            // Each reading stands for ten minutes, hence 600 seconds.
            umol += r.value(QStringLiteral("photosynthesis")).toDouble() * 600;
        }
        // Gives 0 when a period has no readings yet, as with today's morning before 06:00, and so
        // avoids dividing by zero.
        const auto mean = [](double sum, int n) { return scaledSum(n ? sum / n : 0); };
        // Five values go out under the same name, so only their order tells them apart: morning,
        // daytime and night means, then after the light sum the highest and the lowest. The
        // temperatures remain in tenths.
        w.put("month_day", QStringLiteral("%1").arg(days.at(i).day(), 2, 10, QLatin1Char('0')))
            .put("temprature", mean(morning, nm))
            .put("temprature", mean(daytime, nd))
            .put("temprature", mean(night, nn))
            .put("light", scaledSum(umol))
            .put("temprature", scaledSum(nd + nn ? high : 0))
            .put("temprature", scaledSum(nd + nn ? low : 0));
    }
    return w.text();
}

} // namespace standin
