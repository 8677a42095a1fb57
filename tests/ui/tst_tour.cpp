#include "CommonInformation.h"
#include "Communication.h"
#include "FarmFixture.h"
#include "TestSuites.h"

#include <QDir>
#include <functional>

namespace {
QStringList *warningSink = nullptr;
void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The headless platform cannot pass size limits on to a window system; a
    // full-screen view changes them, so its notice is no fault of ours.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg && warningSink)
        warningSink->append(message);
}

// Kinds that send nothing when they open.
const QStringList kQuiet = {QStringLiteral("GreenHouseLoginView"), QStringLiteral("OrvelLoginRoomView"),
    QStringLiteral("ChangePasswordView"), QStringLiteral("OrvelChangePasswordView"),
    QStringLiteral("OrvelUserView"), QStringLiteral("RoomListWinView"),
    QStringLiteral("OrvelRoomConstraintView"), QStringLiteral("LocalAccessLoginView")};
// Kinds that belong to the cloud account rather than to the signed-in house.
const QStringList kCloud = {QStringLiteral("OrvelRoomListView"), QStringLiteral("OrvelChangePasswordView"),
    QStringLiteral("OrvelUserView"), QStringLiteral("RoomListWinView"),
    QStringLiteral("OrvelRoomConstraintView")};

struct HouseState {
    QString address;
    qint64 port;
    QString usercode, usertype;
};

// Points the client at the cloud under the demo cloud supervisor, or back at the house.
void pointAt(const QString &kind, const HouseState &house)
{
    auto &ci = CommonInformation::get();
    if (kCloud.contains(kind)) {
        HostConnection::setServerip(ci.orvelAddr());
        HostConnection::setPort(ci.orvelPort);
        ci.usercode = QStringLiteral("farmadmin");
        ci.passwd = QStringLiteral("yun2024");
        ci.usertype = QStringLiteral("1");
        ci.m_port = QStringLiteral("3550");
        ci.setSerial(QStringLiteral("1"));
    } else {
        HostConnection::setServerip(house.address);
        HostConnection::setPort(house.port);
        ci.usercode = house.usercode;
        ci.usertype = house.usertype;
    }
}

// Kinds that are reached the way a grower reaches them, so that they show real data.
bool fetchConfiguration(FarmFixture &f, const QString &kind)
{
    f.app->navigator()->replace(QStringLiteral("RoomDetailView"));
    f.tick(300);
    if (!QTest::qWaitFor([&] { return !f.popup(QStringLiteral("MessageBox")); }, 1500))
        return false;
    const int asked = f.farm.heard(10).size();
    f.click(QStringLiteral("bt_auto"));
    if (!QTest::qWaitFor(
            [&] { return f.farm.heard(10).size() > asked && f.kind() == QLatin1String("AutoMenuView"); },
            1500))
        return false;
    // Editors opened from a list get its first row.
    static const QMap<QString, QVariant> data = {
        {QStringLiteral("LightRuleSetupView"),
            QVariantMap{{QStringLiteral("row"), 0}, {QStringLiteral("update"), true}}},
        {QStringLiteral("WSTimeDetailConfigView"), 0},
    };
    if (kind != QLatin1String("AutoMenuView"))
        f.app->navigator()->replace(kind, data.value(kind));
    return f.kind() == kind;
}
QMap<QString, std::function<bool(FarmFixture &, const QString &)>> prepared()
{
    QMap<QString, std::function<bool(FarmFixture &, const QString &)>> out;
    for (const char *kind : {"AutoMenuView", "LightingView", "LightRuleSetupView", "LightLimitSetupView",
             "LightByeWeatherConfigView", "WSTimeConfigView", "WSTimeDetailConfigView", "AddLightMenuView",
             "SetupGPSView", "SunRaiseSetupView", "SunsetSetupView", "MultiLightSunsetSetupView",
             "DailySetupView", "LightPeriodView"})
        out.insert(QLatin1String(kind), fetchConfiguration);
    return out;
}
const QMap<QString, std::function<bool(FarmFixture &, const QString &)>> kPrepared = prepared();
} // namespace

// Opens every view kind with the stand-in's demo data, fails on any QML
// warning and keeps a screenshot of each in build/screens/.
class TestTour : public QObject {
    Q_OBJECT
private slots:
    void everyViewKind()
    {
        QStringList warnings;
        warningSink = &warnings;
        const auto previous = qInstallMessageHandler(collect);
        {
            FarmFixture f(QStringLiteral("127.0.33"));
            QVERIFY(f.started);
            f.start();
            const QString folder = qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
                + QStringLiteral("/screens");
            QDir().mkpath(folder);
            QVERIFY(f.screenshot().save(folder + QStringLiteral("/GreenHouseLoginView.png")));
            QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
            auto &ci = CommonInformation::get();
            ci.roomListSelectedIndex = 0;
            const HouseState house{
                HostConnection::getServerAddr(), HostConnection::getPort(), ci.usercode, ci.usertype};
            // What a kind needs before it shows real data.
            const QMap<QString, std::function<void()>> prepare = {
                {QStringLiteral("LocalView"),
                    [&] {
                        const QString a = f.farm.options().address;
                        const QByteArray list = QStringLiteral(
                            "<localhouses><house ip=\"%1\" name=\"绿野一号\" port=\"3550\" user=\"admin\" "
                            "housetype=\"1\" zone=\"4\"/><house ip=\"%1\" name=\"番茄工厂\" port=\"3551\" "
                            "user=\"admin\" housetype=\"3\" zone=\"3\"/></localhouses>")
                                                    .arg(a)
                                                    .toUtf8();
                        QVERIFY(Properties::writeFile(QStringLiteral("localhouseconfig.xml"), list));
                    }},
            };
            for (const QString &kind : f.app->navigator()->kinds()) {
                pointAt(kind, house);
                if (prepare.contains(kind))
                    prepare[kind]();
                if (const auto reach = kPrepared.value(kind)) {
                    QVERIFY2(reach(f, kind), qPrintable(kind));
                    QTest::qWait(100);
                    QVERIFY(f.screenshot().save(folder + QLatin1Char('/') + kind + QStringLiteral(".png")));
                    continue;
                }
                f.app->navigator()->replace(kind);
                QCOMPARE(f.kind(), kind);
                const int asked = f.farm.heard().size();
                f.tick(300);
                const bool answered = QTest::qWaitFor(
                    [&] { return f.farm.heard().size() > asked && !f.popup(QStringLiteral("MessageBox")); },
                    1500);
                QVERIFY2(answered || kQuiet.contains(kind), qPrintable(kind));
                QTest::qWait(100);
                QVERIFY(f.screenshot().save(folder + QLatin1Char('/') + kind + QStringLiteral(".png")));
            }
        }
        qInstallMessageHandler(previous);
        warningSink = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
};
TW_TEST_SUITE(TestTour);
#include "tst_tour.moc"
