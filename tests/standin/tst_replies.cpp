#include "CameraRequests.h"
#include "ConfigMessages.h"
#include "ControlMessages.h"
#include "EnterpriseList.h"
#include "Handlers.h"
#include "HistoryRequests.h"
#include "IrrigationMessages.h"
#include "LoginRequest.h"
#include "OrvelConfigRequest.h"
#include "OrvelLoginRequest.h"
#include "QueryLocalRoomListRequest.h"
#include "QueryRoomListRequest.h"
#include "RoomMemory.h"
#include "StandIn.h"
#include "SunsetFindValue.h"
#include "TestSuites.h"
#include "UserMessages.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

using namespace standin;

namespace {

// One reader of the client, with a request that makes the stand-in give a
// good reply for it.
struct Reader {
    const char *name;
    Scope scope;
    QList<std::pair<const char *, QString>> request; // prototype and value, in wire order
    std::function<void(const QByteArray &)> read;
};

template <typename F> std::function<void(const QByteArray &)> reading(F f)
{
    return [f](const QByteArray &reply) { (void)f(reply); };
}

QList<Reader> readers()
{
    const QString day = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    return {
        {"LoginRequest", Scope::Controller,
            {{"messageCode", "40"}, {"usercode", "wanggong"}, {"userpsswd", "wang123"}},
            reading(&LoginRequest::read)},
        {"QueryRoomListRequest", Scope::Controller,
            {{"messageCode", "9"}, {"authcode", ""}, {"page", "1"}, {"usercode", "wanggong"}},
            reading([](const QByteArray &r) { return QueryRoomListRequest::read(r); })},
        {"QueryLocalRoomListRequest", Scope::Controller,
            {{"messageCode", "9"}, {"authcode", ""}, {"page", "1"}, {"usercode", "wanggong"}},
            reading(&QueryLocalRoomListRequest::read)},
        {"QueryConfigMessage", Scope::Controller,
            {{"messageCode", "10"}, {"serial", "1"}, {"config_name", QueryConfigMessage::configPath("1")}},
            reading(&QueryConfigMessage::fileText)},
        {"QueryRuntimeMessage", Scope::Controller,
            {{"messageCode", "10"}, {"serial", "1"}, {"config_name", QueryRuntimeMessage::runtimePath("1")}},
            reading(&QueryRuntimeMessage::read)},
        {"QueryAddControlConfigRequest", Scope::Controller,
            {{"messageCode", "47"}, {"serial", "1"}, {"control_type", "1"}},
            reading(&QueryAddControlConfigRequest::read)},
        {"LimitSwitcherStatusMessage", Scope::Controller,
            {{"messageCode", "16"}, {"serial", "1"}, {"option", "0"}, {"type", "0"}},
            reading(&LimitSwitcherStatusMessage::read)},
        {"AdjustSensorsRequest", Scope::Controller,
            {{"messageCode", "18"}, {"serial", "1"}, {"option", "0"}, {"lllldata", ""}, {"lllldata", ""}},
            reading(&AdjustSensorsRequest::read)},
        {"HouseConfigQuery", Scope::Controller,
            {{"messageCode", "19"}, {"usercode", "wanggong"}, {"config_name", HouseConfigQuery::kPath}},
            reading(&HouseConfigQuery::read)},
        {"QueryRoomMemoryData", Scope::Controller,
            {{"messageCode", "308"}, {"usercode", "wanggong"}, {"serial", "1"}},
            reading(&QueryRoomMemoryData::items)},
        {"QueryWaterJobMessage", Scope::Controller,
            {{"messageCode", "13"}, {"serial", "1"}, {"water_code", "1"}, {"date8", day}},
            reading(&QueryWaterJobMessage::read)},
        {"UpdateWaterJobMessage", Scope::Controller,
            {{"messageCode", "14"}, {"serial", "1"}, {"water_code", "1"}, {"date8", day}, {"lllldata", ""},
                {"type", "0"}, {"period", "0"}, {"copyTimes", "0"}},
            reading(&UpdateWaterJobMessage::read)},
        {"UpdateTriggerJobRuntimeMessage", Scope::Controller,
            {{"messageCode", "17"}, {"serial", "1"}, {"taskid", "1"}, {"option", "1"}},
            reading(&UpdateTriggerJobRuntimeMessage::read)},
        {"QueryMapData", Scope::Controller,
            {{"messageCode", "12"}, {"usercode", "wanggong"}, {"authcode", ""}, {"serial", "1"},
                {"date8", day}, {"size", "1"}},
            reading(&QueryMapData::read)},
        {"DataSummary", Scope::Controller,
            {{"messageCode", "52"}, {"usercode", "wanggong"}, {"authcode", ""}, {"serial", "1"},
                {"date8", day}, {"size", "1"}},
            reading(&DataSummary::read)},
        {"QueryIPCameraRequest", Scope::Controller, {{"messageCode", "51"}, {"usercode", "wanggong"}},
            reading(&QueryIPCameraRequest::read)},
        {"MoveCameraAndFocus", Scope::Controller,
            {{"messageCode", "53"}, {"camera_flag", "1"}, {"ldata", "0"}},
            reading(&MoveCameraAndFocus::read)},
        {"SunsetFindValue", Scope::Controller, {{"messageCode", "50"}, {"serial", "1"}, {"option", "1"}},
            reading(&SunsetFindValue::read)},
        {"QueryUsers", Scope::Controller, {{"messageCode", "41"}, {"start_rec", "1"}, {"end_rec", "99"}},
            reading(&QueryUsers::read)},
        {"QueryRooms", Scope::Controller, {{"messageCode", "42"}}, reading(&QueryRooms::read)},
        {"UpdateUsers", Scope::Controller,
            {{"messageCode", "43"}, {"option", "0"}, {"usercode", "xinren"}, {"userpsswd", "abc123"},
                {"name", "新人"}, {"type", "0"}, {"roomid", "1"}},
            reading(&UpdateReply::read)},
        {"OrvelConfigRequest", Scope::Controller,
            {{"messageCode", "46"}, {"usercode", "wanggong"}, {"serial", "1"}, {"option", "0"},
                {"lldata", ""}, {"lllllldata", ""}},
            reading(&NamedConfigReply::read)},
        {"OrvelLoginRequest", Scope::Cloud,
            {{"messageCode", "84"}, {"usercode", "farmadmin"}, {"userpsswd", "yun2024"}, {"lllldata", "1"}},
            reading(&OrvelLoginRequest::read)},
        {"QueryEnterpriseList", Scope::Cloud,
            {{"messageCode", "309"}, {"usercode", "muyuan"}, {"page", "1"}, {"size", "20"}, {"type", "0"},
                {"id", ""}},
            reading(
                [](const QByteArray &r) { return QueryEnterpriseList::read(QString::fromUtf8(r), false); })},
        {"QueryEnterpriseList houses", Scope::Cloud,
            {{"messageCode", "309"}, {"usercode", "muyuan"}, {"page", "1"}, {"size", "20"}, {"type", "1"},
                {"id", "8"}},
            reading(
                [](const QByteArray &r) { return QueryEnterpriseList::read(QString::fromUtf8(r), true); })},
        {"ManualControlMessage", Scope::Controller,
            {{"messageCode", "15"}, {"serial", "1"}, {"control_status", "1"},
                {"switcher_status", QString(16, '0')}, {"water_status", QString(16, '0')},
                {"usercode", "wanggong"}, {"onebyte0", "0"}, {"option", "0"}},
            reading(&ManualControlMessage::readable)},
        {"OrvelQueryUsers", Scope::Cloud,
            {{"messageCode", "81"}, {"usercode", "farmadmin"}, {"start_rec", "1"}, {"end_rec", "99"}},
            reading(&OrvelQueryUsers::read)},
    };
}

// Every run of digits set to nines, one run at a time: counts and lengths
// far beyond what the reply holds.
QList<QByteArray> absurd(const QByteArray &reply)
{
    QList<QByteArray> out;
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QString text = QString::fromLatin1(reply.left(400));
    for (auto it = digits.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QByteArray changed = reply;
        changed.replace(m.capturedStart(), m.capturedLength(), QByteArray(m.capturedLength(), '9'));
        out << changed;
    }
    return out;
}

} // namespace

// Every reader of the client against replies that a broken controller, a cut
// line or a hostile peer could send: it must come back, quickly, every time.
class TestReplies : public QObject {
    Q_OBJECT
private slots:
    void everyReaderSurvivesBrokenReplies_data()
    {
        QTest::addColumn<int>("row");
        const QList<Reader> all = readers();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << i;
    }

    void everyReaderSurvivesBrokenReplies()
    {
        QFETCH(int, row);
        const Reader reader = readers()[row];
        const QDateTime now = QDateTime::currentDateTime();
        Farm farm = demoFarm(QStringLiteral("127.0.0.1"), 3551, QStringLiteral("127.0.0.2"), now);
        const Options options;
        MessageWriter request;
        for (const auto &[prototype, value] : reader.request)
            request.put(prototype, value);
        MessageReader in(request.text());
        const int code = MessageReader::codeOf(request.text());
        const Handler handler = findHandler(reader.scope, code);
        QVERIFY(handler);
        MessageCall call{farm, reader.scope == Scope::Controller ? farm.house(1) : nullptr, in, now, options};
        const QByteArray good = handler(call);
        QVERIFY2(good.size() >= 5 && !good.startsWith("rr"), good.constData());

        QList<QByteArray> broken{"rr stand-in refuses", "", QByteArray(1, '\0'), QByteArray(3, '\xff')};
        // Every byte; beyond the first 2 KiB the sanitized build, many times slower, takes every 61st.
        for (qsizetype cut = 0; cut < good.size(); cut += (kSlowdown > 1 && cut >= 2048) ? 61 : 1)
            broken << good.left(cut);
        broken << absurd(good);
        broken << good + good;

        qint64 slowest = 0;
        for (const QByteArray &reply : std::as_const(broken)) {
            QElapsedTimer one;
            one.start();
            reader.read(reply);
            slowest = std::max(slowest, one.elapsed());
        }
        reader.read(good);
        // A reader that loops over an absurd count, or waits for bytes that never come, shows here.
        QVERIFY2(slowest < 500, qPrintable(QStringLiteral("slowest reply took %1 ms").arg(slowest)));
    }
};

TW_TEST_SUITE(TestReplies);

#include "tst_replies.moc"
