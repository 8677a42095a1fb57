#include "Calendar.h"
#include "CommonInformation.h"
#include "Communication.h"
#include "FarmFixture.h"
#include "PagedChart.h"
#include "TestSuites.h"

#include <QDir>
#include <functional>

namespace {
// What a kind needs before it shows its data: the charts fetch a day or a month
// once a date is picked, and some kinds send nothing at all.
// Today on the chart's calendar, and a few series ticked.
void pick(FarmFixture &f, std::initializer_list<const char *> boxes)
{
    f.view()->property("datalist").value<MonthCalendar *>()->today();
    auto *chart = f.view()->property("histchar").value<PagedChart *>();
    for (const char *box : boxes)
        chart->box(box)->click(true);
}

struct Preparation {
    std::function<void(FarmFixture &)> prepare;
    bool asks = true;
};
const QMap<QString, Preparation> &preparations()
{
    static const QMap<QString, Preparation> table = {
        {QStringLiteral("ReportFormsView"), {{}, false}},
        // Plays what the camera list names; there is no camera server here.
        {QStringLiteral("LocalPlayCameraView"), {{}, false}},
        {QStringLiteral("HistoryMapVIew"), {[](FarmFixture &f) {
             pick(f, {"cb_temp", "cb_wet", "cb_light", "cb_gndwet01"});
         }}},
        {QStringLiteral("DataSummaryView"), {[](FarmFixture &f) {
             pick(f, {"cb_temp_morn", "cb_temp_high", "cb_temp_low", "cb_light_all"});
         }}},
    };
    return table;
}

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
    QStringLiteral("OrvelRoomConstraintView"), QStringLiteral("LocalAccessLoginView"),
    QStringLiteral("BreedingLogin"), QStringLiteral("UserView"), QStringLiteral("WinLogin")};
// Kinds that belong to the cloud account rather than to the signed-in house.
const QStringList kCloud = {QStringLiteral("OrvelRoomListView"), QStringLiteral("BreedingOrvelRoomListView"),
    QStringLiteral("OrvelChangePasswordView"), QStringLiteral("OrvelUserView"),
    QStringLiteral("RoomListWinView"), QStringLiteral("OrvelRoomConstraintView")};

struct HouseState {
    QString address;
    qint64 port;
    QString usercode, usertype;
    int housetype;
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
        ci.housetype = house.housetype;
    }
}

// Kinds that are reached the way a grower reaches them, so that they show real data.
bool fetchConfiguration(FarmFixture &f, const QString &kind, const QVariant &data = {})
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
    // The reminder form opens on the first reminder.
    // Editors opened from a list get its first row.
    static const QMap<QString, QVariant> fromList = {
        {QStringLiteral("LightRuleSetupView"),
            QVariantMap{{QStringLiteral("row"), 0}, {QStringLiteral("update"), true}}},
        {QStringLiteral("WSTimeDetailConfigView"), 0},
    };
    const QVariant given = kind == QLatin1String("TipConfigView")
        ? QVariant(QVariantMap{{QStringLiteral("isUpdate"), true}, {QStringLiteral("index"), 1}})
        : fromList.contains(kind) ? fromList.value(kind)
                                  : data;
    if (kind != QLatin1String("AutoMenuView"))
        f.app->navigator()->replace(kind, given);
    return f.kind() == kind;
}
// The configuration fetched, the kind opened.
bool fetchOnly(FarmFixture &f, const QString &kind) { return fetchConfiguration(f, kind); }
// The irrigation screens with the configuration and the first valve's jobs of the day.
bool showWaterJobs(FarmFixture &f, const QString &kind)
{
    if (!fetchConfiguration(f, kind))
        return false;
    const int asked = f.farm.heard(13).size();
    f.click(QStringLiteral("water01"));
    return QTest::qWaitFor([&] { return f.farm.heard(13).size() > asked; }, 1500);
}
// The protections hub shows heat storage only in a house that has it.
bool asHeatStorageHouse(FarmFixture &f, const QString &kind)
{
    const bool fetched = fetchConfiguration(f, kind);
    CommonInformation::get().housetype = 3;
    f.app->navigator()->replace(kind);
    return fetched && f.kind() == kind;
}
// The trigger-job editor opens on the first job, as the list's edit button leaves it.
bool editFirstTriggerJob(FarmFixture &f, const QString &kind)
{
    auto &ci = CommonInformation::get();
    ci.isEdit = true;
    ci.isInquireOnly = false;
    ci.index = 1;
    return fetchConfiguration(f, kind);
}
// The navigation data an editor gets from the list that opens it.
bool withData(FarmFixture &f, const QString &kind)
{
    static const QMap<QString, QVariant> data = {
        {QStringLiteral("TempTimeSetupView"), QVariantMap{{QStringLiteral("copy"), false}}},
        {QStringLiteral("FrequencySetupView"), 1},
    };
    if (!fetchConfiguration(f, kind, data.value(kind)))
        return false;
    // The time-point list warns once of a missing 00:00:00 point.
    if (f.popup(QStringLiteral("MessageBox")))
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
    return true;
}
const QMap<QString, std::function<bool(FarmFixture &, const QString &)>> kPrepared = {
    {QStringLiteral("AutoMenuView"), fetchOnly},
    {QStringLiteral("EnergyStationView"), fetchOnly},
    {QStringLiteral("ConstraintView"), fetchOnly},
    {QStringLiteral("ConstraintConfigView"), fetchOnly},
    {QStringLiteral("ConstraintDSView"), fetchOnly},
    {QStringLiteral("ConstraintWSView"), fetchOnly},
    {QStringLiteral("AccordHotWaterView"), fetchOnly},
    {QStringLiteral("TipView"), fetchOnly},
    {QStringLiteral("TipConfigView"), fetchOnly},
    {QStringLiteral("ConfigurationView"), fetchOnly},
    {QStringLiteral("WarningView"), asHeatStorageHouse},
    {QStringLiteral("WaterJobView"), showWaterJobs},
    {QStringLiteral("TriggerJobConfigView"), fetchOnly},
    {QStringLiteral("TriggerJobDetailView"), editFirstTriggerJob},
    {QStringLiteral("TemperatureView"), withData},
    {QStringLiteral("TempTimeSetupView"), withData},
    {QStringLiteral("FrequencySetupView"), withData},
    {QStringLiteral("LightingView"), fetchOnly},
    {QStringLiteral("LightRuleSetupView"), fetchOnly},
    {QStringLiteral("LightLimitSetupView"), fetchOnly},
    {QStringLiteral("LightByeWeatherConfigView"), fetchOnly},
    {QStringLiteral("WSTimeConfigView"), fetchOnly},
    {QStringLiteral("WSTimeDetailConfigView"), fetchOnly},
    {QStringLiteral("AddLightMenuView"), fetchOnly},
    {QStringLiteral("SetupGPSView"), fetchOnly},
    {QStringLiteral("SunRaiseSetupView"), fetchOnly},
    {QStringLiteral("SunsetSetupView"), fetchOnly},
    {QStringLiteral("MultiLightSunsetSetupView"), fetchOnly},
    {QStringLiteral("DailySetupView"), fetchOnly},
    {QStringLiteral("LightPeriodView"), fetchOnly},
};
} // namespace

// Opens every view kind with the stand-in's demo data, fails on any QML
// warning and keeps a screenshot of each in build/screens/.
class TestTour : public QObject {
    Q_OBJECT
private slots:
    void everyViewKind()
    {
        QStringList warnings;
        QStringList overflows;
        warningSink = &warnings;
        const auto previous = qInstallMessageHandler(collect);
        {
            FarmFixture f(QStringLiteral("127.0.33"));
            if (!f.started) {
                // Says why the stand-in could not start, and leaves no handler behind.
                qInstallMessageHandler(previous);
                warningSink = nullptr;
                QFAIL(qPrintable(warnings.join(QLatin1Char('\n'))));
            }
            f.start();
            const QString folder = qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
                + QStringLiteral("/screens");
            QDir().mkpath(folder);
            QVERIFY(f.screenshot().save(folder + QStringLiteral("/GreenHouseLoginView.png")));
            QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
            auto &ci = CommonInformation::get();
            ci.roomListSelectedIndex = 0;
            // The time-point list's once-a-run warning would stand over every later screen.
            ci.isAlert = false;
            ci.setSerial(QStringLiteral("1"));
            ci.cameras = {{QStringLiteral("东区番茄 1号摄像头"),
                QStringLiteral("rtmp://%1:19350/live").arg(f.farm.options().address),
                QStringLiteral("east")}};
            const HouseState house{HostConnection::getServerAddr(), HostConnection::getPort(), ci.usercode,
                ci.usertype, ci.housetype};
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
            // TW_TOUR_KINDS=A,B shoots only those kinds, for a look at a few screens.
            const QStringList only
                = qEnvironmentVariable("TW_TOUR_KINDS").split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString &kind : f.app->navigator()->kinds()) {
                if (!only.isEmpty() && !only.contains(kind))
                    continue;
                pointAt(kind, house);
                if (prepare.contains(kind))
                    prepare[kind]();
                if (const auto reach = kPrepared.value(kind)) {
                    QVERIFY2(reach(f, kind), qPrintable(kind));
                    QTest::qWait(100);
                    QVERIFY(f.screenshot().save(folder + QLatin1Char('/') + kind + QStringLiteral(".png")));
                    for (const QString &o : f.overflowing())
                        overflows << kind + QStringLiteral(": ") + o;
                    continue;
                }
                // Kinds that need navigation data to show real data.
                static const QHash<QString, QVariant> data{{QStringLiteral("LimitSwitcherStatusView"), 3}};
                f.app->navigator()->replace(kind, data.value(kind));
                QCOMPARE(f.kind(), kind);
                const int asked = f.farm.heard().size();
                const Preparation preparation = preparations().value(kind);
                if (preparation.prepare)
                    preparation.prepare(f);
                // The cloud list signs in again on its tenth one-second tick.
                f.tick(kCloud.contains(kind) ? 10000 : 300);
                const bool answered = QTest::qWaitFor(
                    [&] { return f.farm.heard().size() > asked && !f.popup(QStringLiteral("MessageBox")); },
                    1500);
                QVERIFY2(answered || kQuiet.contains(kind) || !preparation.asks, qPrintable(kind));
                QTest::qWait(100);
                QVERIFY(f.screenshot().save(folder + QLatin1Char('/') + kind + QStringLiteral(".png")));
                for (const QString &o : f.overflowing())
                    overflows << kind + QStringLiteral(": ") + o;
            }
        }
        qInstallMessageHandler(previous);
        warningSink = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QLatin1Char('\n'))));
    }
};
TW_TEST_SUITE(TestTour);
#include "tst_tour.moc"
