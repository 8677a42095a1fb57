#pragma once
#include <QDate>
#include <QString>

// Sunrise and sunset of one day at one place, to the minute: a low-precision
// solar ephemeris at two successive local midnights and an hourly search for
// the sun's centre crossing 90.833 degrees from the zenith.
class TimeUtil {
public:
    // Keeps the inputs and computes at once; timeZone in hours east of Greenwich.
    void setLoction(double latitude, double longitude, const QDate &date, double timeZone);
    // " H:M" without leading zeros, " 99:99" when the event does not happen that day.
    QString getSunRaise() const;
    QString getSunset() const;

    double raiseHour = 99, raiseMinute = 99, setHour = 99, setMinute = 99;

private:
    void doCalculations();
    double latitude_ = 0, longitude_ = 0, timeZone_ = 0;
    QDate date_;
};
