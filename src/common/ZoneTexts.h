#pragma once
#include <QString>

// How the zone screens word and colour what a zone reports.
namespace ZoneTexts {
struct Shown {
    QString text;
    QString color;
};
// A reading scaled by 10^places; "65535" is a failed sensor.
Shown reading(const QString &value, int places, const QString &fine, const QString &fault);
// "0" offline, "1" online, any other code as sent.
Shown comm(const QString &code, const QString &online, const QString &offline, const QString &other);
// "0" automatic, "1" manual, "2" temporary control, any other code as sent.
Shown control(const QString &code, const QString &automatic, const QString &manual, const QString &temporary,
    const QString &other);
QString windDirection(const QString &code);
} // namespace ZoneTexts
