#pragma once
#include "AppFixture.h"
#include "CommonInformation.h"
#include "Properties.h"
#include "StandIn.h"
#include "TestNet.h"

// A client and the stand-in farm on loopback addresses of this test's own.
class FarmFixture : public AppFixture {
public:
    // A web port of 0 leaves the cloud's web host out.
    static Settings settingsFor(const QString &given, quint16 webPort = 0)
    {
        const QString net = testNet(given);
        Settings s = AppFixture::defaults();
        s.local_address = net + QStringLiteral(".1");
        s.cloud_address = net + QStringLiteral(".2");
        if (webPort) {
            s.cloud_web_port = webPort;
            s.catalogue_url = QStringLiteral("http://%1.2:%2/houseconfig.xml").arg(net).arg(webPort);
            s.map_url = QStringLiteral("http://%1.2:%2").arg(net).arg(webPort);
        }
        return s;
    }
    static standin::Options farmFor(const QString &given, quint16 webPort = 0)
    {
        const QString net = testNet(given);
        standin::Options o;
        o.address = net + QStringLiteral(".1");
        o.cloudAddress = net + QStringLiteral(".2");
        o.webPort = webPort;
        return o;
    }
    static Settings withEdition(Settings s, const QString &edition)
    {
        if (!edition.isEmpty())
            s.edition = edition;
        return s;
    }
    explicit FarmFixture(
        const QString &net, QStringList arguments = {}, quint16 webPort = 0, const QString &edition = {})
        : AppFixture(withEdition(settingsFor(net, webPort), edition), std::move(arguments)),
          farm(farmFor(net, webPort))
    {
        started = farm.start(&startError);
        if (!started)
            qWarning("stand-in: %s", qPrintable(startError));
    }
    // Moves the client's clock on and lets the replies in.
    void tick(int ms)
    {
        clock.advance(ms);
        QCoreApplication::processEvents();
    }
    // Lets a poll of `ms` send message `code` once more, answered cut after
    // `bytes` bytes, and lets that reply in.
    bool pollCut(int code, int bytes, int ms)
    {
        const qsizetype heard = farm.heard(code).size();
        farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Cut, .code = code, .bytes = bytes});
        tick(ms);
        if (!QTest::qWaitFor([&] { return farm.heard(code).size() == heard + 1; }, 5000)
            || farm.heard(code).last().reply.size() != 1 + bytes)
            return false;
        QTest::qWait(50);
        return true;
    }
    // Signs in with real clicks in the local-network mode.
    bool signIn(const QString &user, const QString &password)
    {
        if (!QTest::qWaitFor([&] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000))
            return false;
        type(QStringLiteral("usercode"), user);
        type(QStringLiteral("userpass"), password);
        auto *local = view()->property("locallogin").value<QObject *>();
        if (!local->property("checked").toBool())
            click(QStringLiteral("locallogin"));
        click(QStringLiteral("bt_login"));
        return QTest::qWaitFor([&] { return kind() == QLatin1String("RoomListView"); }, 5000);
    }

    // Signs in to the cloud with real clicks.
    bool cloudSignIn(const QString &user, const QString &password)
    {
        if (!QTest::qWaitFor([&] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000))
            return false;
        type(QStringLiteral("usercode"), user);
        type(QStringLiteral("userpass"), password);
        auto *cloud = view()->property("orvellogin").value<QObject *>();
        if (!cloud->property("checked").toBool())
            click(QStringLiteral("orvellogin"));
        click(QStringLiteral("bt_login"));
        return QTest::qWaitFor([&] { return kind() == QLatin1String("OrvelRoomListView"); }, 5000);
    }
    // Starts, signs in as the first house's administrator and picks its first zone.
    bool signInToFirstZone()
    {
        if (!started)
            return false;
        start();
        if (!signIn(QStringLiteral("admin"), QStringLiteral("lvye01")))
            return false;
        CommonInformation::get().setSerial(QString::number(farm.farm().houses[0].zones[0].serial));
        return true;
    }
    // Signs in as the supervisor and opens the first zone's automation menu
    // through the zone detail, which fetches the configuration; `prepare` may
    // then change the configuration before a screen opens on it.
    bool openAutoMenu(const std::function<void(PropertyMap &)> &prepare = {})
    {
        if (!started)
            return false;
        start();
        if (!signIn(QStringLiteral("admin"), QStringLiteral("lvye01")))
            return false;
        CommonInformation::get().roomListSelectedIndex = 0;
        app->navigator()->replace(QStringLiteral("RoomDetailView"));
        tick(300);
        if (!QTest::qWaitFor([&] { return !CommonInformation::get().serial().isEmpty(); }, 3000)
            || !QTest::qWaitFor([&] { return !popup(QStringLiteral("MessageBox")); }, 3000))
            return false;
        click(QStringLiteral("bt_auto"));
        if (!QTest::qWaitFor([&] { return kind() == QLatin1String("AutoMenuView"); }, 3000)
            || !QTest::qWaitFor([&] { return CommonInformation::get().config != nullptr; }, 3000))
            return false;
        if (prepare)
            prepare(*CommonInformation::get().config);
        return true;
    }
    // The same, then `kind` opened on the configuration with `data`.
    bool openOnConfig(const QString &kind, const QVariant &data = {})
    {
        if (!openAutoMenu())
            return false;
        if (kind != QLatin1String("AutoMenuView"))
            app->navigator()->replace(kind, data);
        return this->kind() == kind;
    }
    // The selected zone's configuration as the stand-in keeps it, which an upload replaces.
    QString &storedConfig()
    {
        return farm.farm()
            .house(1)
            ->files[QStringLiteral("config/auto/%1.properties").arg(CommonInformation::get().serial())];
    }
    // The value object `name` of the current view.
    QObject *control(const char *name) const { return view()->property(name).value<QObject *>(); }

    standin::StandIn farm;
    bool started = false;
    QString startError;
};
