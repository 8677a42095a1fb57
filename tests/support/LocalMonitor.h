#pragma once
#include "Device.h"
#include "FarmFixture.h"
#include "LocalAccessLoginView.h"
#include "LocalConfig.h"

// The multi-house monitor as a fresh start finds it: no houses, no house
// address, on a desktop screen. Device::reset() after each test undoes the
// screen, and so does a fixture's fresh home: call it after the fixture is made.
inline void freshLocalMonitor()
{
    LocalConfig::houselist.clear();
    LocalAccessLoginView::ip.clear();
    Device::setScreenSize(QSize(1920, 1080));
}

// A farm with the cloud's web host, and the monitor fresh on a desktop screen.
class MonitorFixture : public FarmFixture {
public:
    explicit MonitorFixture(const QString &net) : FarmFixture(net, {}, 8080) { freshLocalMonitor(); }
};

// Signs in to the monitor with real clicks.
inline bool monitorSignIn(FarmFixture &f, const QString &user)
{
    if (!QTest::qWaitFor([&] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000))
        return false;
    f.type(QStringLiteral("usercode"), user);
    f.type(QStringLiteral("userpass"), QStringLiteral("any"));
    f.click(QStringLiteral("testlogin"));
    f.click(QStringLiteral("bt_login"));
    return QTest::qWaitFor([&] { return f.kind() == QLatin1String("LocalView"); }, 5000);
}

// The zones that answer among the fifty houses below: houses 11 to 49.
inline constexpr int kFiftyHousesLiveTiles = [] {
    int n = 0;
    for (int i = 10; i < 49; ++i)
        n += 1 + i % 4;
    return n;
}();

// Fifty houses of one to four zones at `address` (user "boss"), in the stand-in
// and in the monitor's house list: houses 1 to 5 and 50 are offline, 6 to 10
// take every request and never answer. Returns what went wrong, if anything.
inline QString addFiftyHouses(FarmFixture &f, const QString &address)
{
    QByteArray list = "<localhouses>";
    for (int i = 0; i < 50; ++i) {
        standin::House h;
        h.id = 100 + i;
        h.name = QStringLiteral("%1号棚").arg(i + 1);
        h.address = address;
        h.port = quint16(4000 + i);
        h.users = {{QStringLiteral("boss"), QStringLiteral("pw"), QStringLiteral("1")}};
        for (int z = 1; z <= 1 + i % 4; ++z) {
            standin::Zone zone;
            zone.serial = z;
            zone.name = QStringLiteral("区%1").arg(z);
            h.zones << zone;
        }
        if (i < 5 || i == 49)
            h.offlineSince = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
        QString error;
        if (!f.farm.addHouse(h, &error))
            return error;
        if (i >= 5 && i < 10) {
            standin::ReplyRule hang;
            hang.kind = standin::ReplyRule::Hang;
            hang.house = h.id;
            hang.operation = QStringLiteral("request");
            hang.times = 0;
            f.farm.addRule(hang);
        }
        list += QStringLiteral("<house ip=\"%1\" name=\"%2\" port=\"%3\" user=\"boss\" zone=\"%4\"/>")
                    .arg(address, h.name)
                    .arg(h.port)
                    .arg(h.zones.size())
                    .toUtf8();
    }
    list += "</localhouses>";
    f.home.write(QStringLiteral("localhouseconfig.xml"), list);
    return {};
}
