#include "CameraRequests.h"
#include "CommonInformation.h"
#include "ConfigMessages.h"
#include "ControlMessages.h"
#include "EnterpriseList.h"
#include "Handlers.h"
#include "HistoryRequests.h"
#include "HouseList.h"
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
    // What the reader hands its screen, and what it keeps, in a few words.
    std::function<QString(const QByteArray &)> outcome = {};
};

QString zones(const std::optional<ZoneReply> &r)
{
    if (!r)
        return QStringLiteral("dropped");
    int lists = 0;
    for (const QStringList &l : r->extra.lists)
        lists += !l.isEmpty();
    return QStringLiteral("%1 of %2 zones, %3 whole, %4 lists")
        .arg(r->records.size())
        .arg(r->claimed)
        .arg(r->held)
        .arg(lists);
}

QString records(const std::optional<RecordListRequest::Records> &r)
{
    return r ? QStringLiteral("%1 records").arg(r->size()) : QStringLiteral("dropped");
}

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
            reading(&LoginRequest::read),
            [](const QByteArray &r) {
                const LoginReply l = LoginRequest::read(r);
                if (l.isError)
                    return QStringLiteral("error text");
                return QStringLiteral("code %1, type %2, house type %3, house %4")
                    .arg(l.responseCode, l.usertype)
                    .arg(l.housetype)
                    .arg(l.houseid);
            }},
        {"QueryRoomListRequest", Scope::Controller,
            {{"messageCode", "9"}, {"authcode", ""}, {"page", "1"}, {"usercode", "wanggong"}},
            reading([](const QByteArray &r) { return QueryRoomListRequest::read(r); }),
            [](const QByteArray &r) { return zones(QueryRoomListRequest::read(r)); }},
        {"QueryLocalRoomListRequest", Scope::Controller,
            {{"messageCode", "9"}, {"authcode", ""}, {"page", "1"}, {"usercode", "wanggong"}},
            reading(&QueryLocalRoomListRequest::read),
            [](const QByteArray &r) { return zones(QueryLocalRoomListRequest::read(r)); }},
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
            reading(&SunsetFindValue::read),
            [](const QByteArray &r) {
                if (SunsetFindValue::cut(r))
                    return QStringLiteral("dropped");
                const auto sum = SunsetFindValue::read(r);
                return sum ? QStringLiteral("shows ") + SunsetFindValue::shown(*sum)
                           : QStringLiteral("query failed");
            }},
        {"QueryUsers", Scope::Controller, {{"messageCode", "41"}, {"start_rec", "1"}, {"end_rec", "99"}},
            reading(&QueryUsers::read), [](const QByteArray &r) { return records(QueryUsers::read(r)); }},
        {"QueryRooms", Scope::Controller, {{"messageCode", "42"}}, reading(&QueryRooms::read),
            [](const QByteArray &r) { return records(QueryRooms::read(r)); }},
        {"UpdateUsers", Scope::Controller,
            {{"messageCode", "43"}, {"option", "0"}, {"usercode", "xinren"}, {"userpsswd", "abc123"},
                {"name", "新人"}, {"type", "0"}, {"roomid", "1"}},
            reading(&UpdateReply::read)},
        {"OrvelConfigRequest", Scope::Controller,
            {{"messageCode", "46"}, {"usercode", "wanggong"}, {"serial", "1"}, {"option", "0"},
                {"lldata", ""}, {"lllllldata", ""}},
            reading(&NamedConfigReply::read),
            [](const QByteArray &r) {
                const auto n = NamedConfigReply::read(r);
                return n ? QStringLiteral("code %1, %2 names").arg(n->code).arg(n->names().size())
                         : QStringLiteral("dropped");
            }},
        {"OrvelLoginRequest", Scope::Cloud,
            {{"messageCode", "84"}, {"usercode", "farmadmin"}, {"userpsswd", "yun2024"}, {"lllldata", "1"}},
            reading(&OrvelLoginRequest::read),
            [](const QByteArray &r) {
                OrvelLoginRequest::pageSize = 99;
                CommonInformation::get().orvelHouses = QStringLiteral("kept");
                const CloudReply c = OrvelLoginRequest::read(r);
                int n = 0;
                if (c.keep())
                    HouseList::walk(CommonInformation::get().orvelHouses,
                        [&](const QStringList &, const QStringList &, int) { ++n; });
                return QStringLiteral("code %1, %2, page size %3")
                    .arg(c.responseCode,
                        CommonInformation::get().orvelHouses == QLatin1String("kept")
                            ? QStringLiteral("list kept")
                            : QStringLiteral("%1 zones shown").arg(n))
                    .arg(OrvelLoginRequest::pageSize);
            }},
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
            reading(&ManualControlMessage::readable),
            [](const QByteArray &r) {
                return ManualControlMessage::readable(r) ? QStringLiteral("no effect")
                                                         : QStringLiteral("notice");
            }},
        {"OrvelQueryUsers", Scope::Cloud,
            {{"messageCode", "81"}, {"usercode", "farmadmin"}, {"start_rec", "1"}, {"end_rec", "99"}},
            reading(&OrvelQueryUsers::read),
            [](const QByteArray &r) { return records(OrvelQueryUsers::read(r)); }},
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

// The stand-in's good reply to a reader's request.
QByteArray goodReply(const Reader &reader)
{
    const QDateTime now = QDateTime::currentDateTime();
    Farm farm = demoFarm(QStringLiteral("127.0.0.1"), 3551, QStringLiteral("127.0.0.2"), now);
    const Options options;
    MessageWriter request;
    for (const auto &[prototype, value] : reader.request)
        request.put(prototype, value);
    MessageReader in(request.text());
    const Handler handler = findHandler(reader.scope, MessageReader::codeOf(request.text()));
    if (!handler)
        return {};
    MessageCall call{farm, reader.scope == Scope::Controller ? farm.house(1) : nullptr, in, now, options};
    return handler(call);
}

// The reply with the count that follows `skip` one-digit-length fields after
// the echo set to nine nines: a count far beyond the bytes present.
QByteArray countOfNines(const QByteArray &good, int skip)
{
    qsizetype at = 3;
    for (int i = 0; i < skip; ++i)
        at += 1 + (good.at(at) - '0');
    return good.left(at) + "9999999999" + good.mid(at + 1 + (good.at(at) - '0'));
}

// The good reply up to the end of its first `n` one-digit-length fields after the echo.
QByteArray afterFields(const QByteArray &good, int n)
{
    qsizetype at = 3;
    for (int i = 0; i < n; ++i)
        at += 1 + (good.at(at) - '0');
    return good.left(at);
}

// What each kind of broken reply is made of, from a good one.
QByteArray broken(
    const QString &kind, const QByteArray &good, const std::function<QByteArray(const QByteArray &)> &absurd)
{
    if (kind == QLatin1String("whole"))
        return good;
    if (kind == QLatin1String("short"))
        return good.left(3); // the echo alone: it ends between fields
    if (kind == QLatin1String("cut"))
        return good.left(4); // inside the field after the echo
    if (kind == QLatin1String("refused"))
        return "rr stand-in refuses";
    return absurd(good);
}

struct Expected {
    const char *reader;
    const char *kind; // whole, short, cut, refused, absurd
    QString outcome;
    std::function<QByteArray(const QByteArray &)> absurd = {};
};

// What each reader leaves on its screen and in the application state.
QList<Expected> expectations()
{
    const auto nines = [](int skip) { return [skip](const QByteArray &g) { return countOfNines(g, skip); }; };
    return {
        // The sign-in takes a short reply as a refusal and keeps no state of an error text.
        {"LoginRequest", "short", "code , type , house type 0, house 0"},
        {"LoginRequest", "cut", "code 0, type , house type 0, house 0"},
        {"LoginRequest", "refused", "error text"},
        // The zone query: a count never makes zones beyond the bytes.
        {"QueryRoomListRequest", "whole", "4 of 4 zones, 4 whole, 16 lists"},
        {"QueryRoomListRequest", "short", "0 of 0 zones, 0 whole, 0 lists"},
        {"QueryRoomListRequest", "cut", "0 of 0 zones, 0 whole, 0 lists"},
        {"QueryRoomListRequest", "refused", "0 of 0 zones, 0 whole, 0 lists"},
        // The lists' bytes read on as records, and the records end with the bytes.
        {"QueryRoomListRequest", "absurd", "7 of 999999999 zones, 6 whole, 0 lists", nines(0)},
        {"QueryLocalRoomListRequest", "whole", "4 of 4 zones, 4 whole, 11 lists"},
        {"QueryLocalRoomListRequest", "absurd", "7 of 999999999 zones, 6 whole, 0 lists", nines(0)},
        // The cloud sign-in answers every reply, and only a whole "00" one keeps its list;
        // an error text is no page size.
        {"OrvelLoginRequest", "whole", "code 00, 12 zones shown, page size 4"},
        {"OrvelLoginRequest", "short", "code , list kept, page size 99"},
        {"OrvelLoginRequest", "cut", "code 0, list kept, page size 99"},
        {"OrvelLoginRequest", "after its code", "code 00, list kept, page size 99",
            [](const QByteArray &g) { return g.left(5); }},
        {"OrvelLoginRequest", "refused", "code st, list kept, page size 99"},
        {"OrvelLoginRequest", "absurd", "code 00, list kept, page size 99",
            [](const QByteArray &g) { return g.left(6) + "9999" + g.mid(10); }},
        {"OrvelLoginRequest", "cut page size", "code 00, list kept, page size 99",
            [](const QByteArray &g) { return g.left(g.size() - 1); }},
        // A manual command's reply that ends between fields has no effect.
        {"ManualControlMessage", "short", "no effect"},
        {"ManualControlMessage", "cut", "notice"},
        {"ManualControlMessage", "refused", "notice"},
        // User lists: a cut record ends the handling; a count beyond the text reads what is there.
        {"QueryUsers", "whole", "3 records"},
        {"QueryUsers", "short", "0 records"},
        {"QueryUsers", "cut", "dropped"},
        {"QueryUsers", "absurd", "3 records", nines(1)},
        // A reply that ends inside a record, after its first field or inside a later one, makes no row.
        {"QueryUsers", "after a user's code", "dropped",
            [](const QByteArray &g) { return afterFields(g, 3); }},
        {"QueryUsers", "inside a name", "dropped",
            [](const QByteArray &g) { return g.left(afterFields(g, 3).size() + 3); }},
        {"QueryRooms", "whole", "4 records"},
        {"QueryRooms", "short", "0 records"},
        {"QueryRooms", "cut", "dropped"},
        {"QueryRooms", "absurd", "4 records", nines(0)},
        {"QueryRooms", "after a room's id", "dropped", [](const QByteArray &g) { return afterFields(g, 2); }},
        {"OrvelQueryUsers", "short", "0 records"},
        {"OrvelQueryUsers", "cut", "dropped"},
        {"OrvelQueryUsers", "after a user's code", "dropped",
            [](const QByteArray &g) { return afterFields(g, 3); }},
        // After a whole record, the reply ends on a record's boundary: the records present.
        {"QueryRooms", "after a record", "1 records",
            [](const QByteArray &g) {
                const qsizetype name = afterFields(g, 2).size();
                return g.left(name + 2 + g.mid(name, 2).toInt());
            }},
        // Named configurations: the list whatever its code, a cut one dropped.
        {"OrvelConfigRequest", "short", "code , 1 names"},
        {"OrvelConfigRequest", "cut", "dropped"},
        {"OrvelConfigRequest", "absurd", "dropped",
            [](const QByteArray &g) { return g.left(5) + "999999" + g.mid(11); }},
        // The day's light sum: a cut sum is dropped, a refusal is no sum.
        {"SunsetFindValue", "short", "query failed"},
        {"SunsetFindValue", "cut", "dropped"},
        {"SunsetFindValue", "refused", "query failed"},
        {"SunsetFindValue", "absurd", "dropped",
            [](const QByteArray &g) { return g.left(5) + "99" + g.mid(7); }},
    };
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
        const QByteArray good = goodReply(reader);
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

    void brokenRepliesLeaveWhatTheirReadersSay_data()
    {
        QTest::addColumn<int>("row");
        const QList<Expected> all = expectations();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(
                QStringLiteral("%1 %2").arg(QLatin1String(all[i].reader), QLatin1String(all[i].kind))))
                << i;
    }

    void brokenRepliesLeaveWhatTheirReadersSay()
    {
        QFETCH(int, row);
        const Expected e = expectations()[row];
        std::optional<Reader> reader;
        for (const Reader &r : readers())
            if (QLatin1String(r.name) == QLatin1String(e.reader))
                reader = r;
        QVERIFY(reader && reader->outcome);
        const QByteArray good = goodReply(*reader);
        QVERIFY(!good.isEmpty());
        const QByteArray reply = broken(QLatin1String(e.kind), good, e.absurd);
        QCOMPARE(reader->outcome(reply), e.outcome);
    }
};

TW_TEST_SUITE(TestReplies);

#include "tst_replies.moc"
