/*
 * Holds one prototype Field per known field name and joins filled fields into the bytes of a
 * message. Requests clone prototypes by name, set data on their own copies and hand them to the
 * packer in wire order. The table is built on first use and is constant from then on.
 */
#include "Dictory.h"

#include <QHash>

namespace {
QHash<QString, Field> build()
{
    QHash<QString, Field> d;
    // Each name becomes both the key and the label of its prototype. A name listed twice would
    // keep the later kind.
    const auto add = [&d](Field::Kind kind, int length, const char *names) {
        for (const QString &name : QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            d.insert(name, Field(kind, length, QStringLiteral(""), name));
    };
    add(Field::FIXLEN, 1,
        "comm_status control_type innet_status outnet_status sidewin_status skywin_status inwarm_status "
        "control_status usertype type option onebyte0 onebyte1 onebyte2 onebyte3 onebyte4 onebyte6 onebyte7 "
        "netStatus netErrorCode housetype has_rain camera_flag");
    // For FIXLEN the length is the exact width in bytes: Field::pack() fills from the left with
    // zeros, so "5" goes out as "05".
    add(Field::FIXLEN, 2, "shade_step response_code water_code responseCode month_day hour minute");
    add(Field::FIXLEN, 3, "messageCode side3value");
    add(Field::FIXLEN, 8, "date8");
    add(Field::FIXLEN, 16, "water_status manual_water switcher_status");
    // For the variable kinds the enum value is the number of count digits, so "25" as LVAR goes
    // out as "225" and as LLVAR as "0225".
    add(Field::LVAR, 9,
        "ldata page authcode size serial temprature wet light co2Density radiation photosynthesis "
        "innet_percent outnet_percent sidewin_percent skywin_percent inwarm_percent gndwet gndec gndtemp "
        "gndsalt gndsalt2 gndsalt3 gndtds gndtds2 gndtds3 id roomid houseid start_rec end_rec total_rec "
        "rec_size period copyTimes taskid times cancel_wet cancel_temperature netMinStep netMaxStep "
        "netTtlStep netCurStep netPercent netAvgDura air_temp air_wet air_light wind_speed air_radiation "
        "air_photosynthesis waterTemperature backwaterTemp ec ph");
    add(Field::LLVAR, 99, "lldata name usercode userpsswd config_name sum_umol");
    add(Field::LLLVAR, 999, "llldata roomname");
    add(Field::LLLLVAR, 9999, "lllldata");
    add(Field::LLLLLLVAR, 999999, "lllllldata");
    return d;
}

const QHash<QString, Field> &prototypes()
{
    static const QHash<QString, Field> d = build();
    return d;
}
} // namespace

Field Dictory::clone(const char *name)
{
    const auto it = prototypes().constFind(QLatin1String(name));
    // The name must be in the table; has() answers that beforehand for a name that is not fixed in
    // code.
    Q_ASSERT_X(it != prototypes().cend(), "Dictory::clone", name);
    return it->clone();
}

bool Dictory::has(const QString &name) { return prototypes().contains(name); }

QByteArray MessageUtil::pack(const QList<Field> &fields)
{
    QByteArray out;
    // No separator is written, so the order of the list must match the order in which the receiver
    // reads.
    for (const Field &f : fields)
        out += f.pack();
    return out;
}
