#include "TimeUtil.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
double frac(double x) { return x - std::floor(x); }

struct Sun {
    double ra, dec;
};

Sun sunAt(double t, double c)
{
    const double L = frac(0.779072 + 0.00273790931 * t) * 2 * kPi;
    const double G = frac(0.993126 + 0.0027377785 * t) * 2 * kPi;
    const double V = 0.39785 * std::sin(L) - 0.01 * std::sin(L - G) + 0.00333 * std::sin(L + G)
        - 0.00021 * c * std::sin(L);
    const double U = 1 - 0.03349 * std::cos(G) - 0.00014 * std::cos(2 * L) + 0.00008 * std::cos(L);
    const double W = -0.0001 - 0.04129 * std::sin(2 * L) + 0.03211 * std::sin(G)
        - 0.00104 * std::sin(2 * L - G) - 0.00035 * std::sin(2 * L + G) - 0.00008 * c * std::sin(G);
    double S = W / std::sqrt(U - V * V);
    const double ra = L + std::atan(S / std::sqrt(1 - S * S));
    S = V / std::sqrt(U);
    const double dec = std::atan(S / std::sqrt(1 - S * S));
    return {ra, dec};
}

QString text(double hour, double minute)
{
    return QStringLiteral(" %1:%2").arg(qint64(hour)).arg(qint64(minute));
}
} // namespace

void TimeUtil::setLoction(double latitude, double longitude, const QDate &date, double timeZone)
{
    latitude_ = latitude;
    longitude_ = longitude;
    date_ = date;
    timeZone_ = timeZone;
    doCalculations();
}

QString TimeUtil::getSunRaise() const { return text(raiseHour, raiseMinute); }
QString TimeUtil::getSunset() const { return text(setHour, setMinute); }

void TimeUtil::doCalculations()
{
    raiseHour = raiseMinute = setHour = setMinute = 99;
    const double Y = date_.year(), M = date_.month(), D = date_.day();
    const double z = -timeZone_ / 24;
    const double lambda = longitude_ / 360;

    double J = -std::floor(7 * (std::floor((M + 9) / 12) + Y) / 4) + std::floor(M * 275 / 9) + D + 1721027
        + Y * 367;
    if (Y >= 1583) {
        const double s = M < 9 ? -1 : 1;
        const double a = std::fabs(M - 9);
        J = J - std::floor((std::floor(std::floor(Y + s * std::floor(a / 7)) / 100) + 1) * 0.75) + 2;
    }
    double t = (J - 1) - 2451545 + 0.5;
    const double c = t / 36525 + 1;
    const double theta
        = frac((t * 8640184.813 / 36525 + 24110.5 + z * 86636.6 + lambda * 86400) / 86400) * 2 * kPi;
    t = t + z;
    const Sun s1 = sunAt(t, c);
    Sun s2 = sunAt(t + 1, c);
    if (s2.ra < s1.ra)
        s2.ra += 2 * kPi;
    const double dRa = s2.ra - s1.ra, dDec = s2.dec - s1.dec;

    const double zenith = kPi * 90.833 / 180;
    const double k = 15 * 1.0027379 * kPi / 180;
    const double phi = latitude_ * kPi / 180;
    const auto f = [&](double dec, double H) {
        return std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(H) - std::cos(zenith);
    };

    double ra0 = s1.ra, dec0 = s1.dec, v0 = 0;
    for (int h = 0; h < 24; ++h) {
        const double p = (h + 1) / 24.0;
        const double raE = s1.ra + p * dRa, decE = s1.dec + p * dDec;
        const double l0 = theta + h * k, lE = l0 + k;
        const double H0 = l0 - ra0, HE = lE - raE;
        const double Hm = (H0 + HE) / 2, decM = (decE + dec0) / 2;
        if (h == 0)
            v0 = f(dec0, H0);
        const double vE = f(decE, HE);
        if ((v0 >= 0) != (vE >= 0)) {
            const double vM = f(decM, Hm);
            const double A = 2 * vE - 4 * vM + 2 * v0;
            const double B = 4 * vM - 3 * v0 - vE;
            double d = B * B - 4 * A * v0;
            if (d >= 0) {
                d = std::sqrt(d);
                double e = (d - B) / (2 * A);
                if (e > 1 || e < 0)
                    e = (-d - B) / (2 * A);
                const double x = h + e + 1.0 / 120;
                const double hour = std::floor(x), minute = std::floor((x - std::floor(x)) * 60);
                if (v0 < 0 && vE > 0) {
                    raiseHour = hour;
                    raiseMinute = minute;
                } else if (v0 > 0 && vE < 0) {
                    setHour = hour;
                    setMinute = minute;
                }
            }
        }
        ra0 = raE;
        dec0 = decE;
        v0 = vE;
    }
}
