#pragma once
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
#include "UserMessages.h"

#include <QRegularExpression>
#include <functional>

// Every reader of the client, each with a request that the stand-in answers well.
namespace replies {
using namespace standin;

// One reader of the client, with a request that makes the stand-in give a
// good reply for it.
struct Reader {
    const char *name;
    Scope scope;
    // Pairs in a list rather than a map, because a prototype may occur twice in one message, as
    // lllldata does for AdjustSensorsRequest.
    QList<std::pair<const char *, QString>> request; // prototype and value, in wire order
    // Set for each entry in the table, whereas outcome is left empty for many. Calling an empty
    // std::function throws, so test outcome before using it.
    std::function<void(const QByteArray &)> read;
    // What the reader hands its screen, and what it keeps, in a few words.
    std::function<QString(const QByteArray &)> outcome = {};
};

inline QString zones(const std::optional<ZoneReply> &r)
{
    if (!r)
        return QStringLiteral("dropped");
    // Counts only the lists that hold something, so an empty list looks the same here as one that
    // is absent.
    int lists = 0;
    for (const QStringList &l : r->extra.lists)
        lists += !l.isEmpty();
    // Without a count in the reply, claimed and held are left out of the text, and only the number
    // of records and lists is given.
    if (!r->counted)
        return QStringLiteral("no count, %1 zones, %2 lists").arg(r->records.size()).arg(lists);
    // With 2 records, 5 claimed, 1 held and 3 filled lists this reads "2 of 5 zones, 1 whole, 3
    // lists".
    return QStringLiteral("%1 of %2 zones, %3 whole, %4 lists")
        .arg(r->records.size())
        .arg(r->claimed)
        .arg(r->held)
        .arg(lists);
}

inline QString records(const std::optional<RecordListRequest::Records> &r)
{
    // An empty but readable list gives "0 records", which stays distinct from a reply that the
    // reader rejected.
    return r ? QStringLiteral("%1 records").arg(r->size()) : QStringLiteral("dropped");
}

template <typename F> inline std::function<void(const QByteArray &)> reading(F f)
{
    // Readers return different types, and the lambda gives them all one signature by discarding
    // the value. It holds its own copy of f, so the temporary lambdas passed in the table stay
    // usable after readers() returns.
    return [f](const QByteArray &reply) { (void)f(reply); };
}

inline QList<Reader> readers()
{
    // Yesterday by the real clock, which goodReply also uses for its farm. The value is fixed when
    // the table is built, so a table kept past midnight asks for a day further back.
    const QString day = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    return {
        {"LoginRequest", Scope::Controller,
            {{"messageCode", "40"}, {"usercode", "wanggong"}, {"userpsswd", "wang123"}},
            reading(&LoginRequest::read),
            [](const QByteArray &r) {
                const LoginReply l = LoginRequest::read(r);
                // Error replies are told apart first, so the text for them does not depend on the
                // code, type and house fields.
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
                // cut is asked before read, so that a reply it reports is described as dropped and
                // not mistaken for a failed query.
                if (SunsetFindValue::cut(r))
                    return QStringLiteral("dropped");
                const auto sum = SunsetFindValue::read(r);
                // A missing sum stands for a failed query; otherwise the text holds what shown
                // makes of the value.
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
                // The code and the number of names are both given, so a reply that keeps its code
                // but loses names still yields a different text.
                return n ? QStringLiteral("code %1, %2 names").arg(n->code).arg(n->names().size())
                         : QStringLiteral("dropped");
            }},
        {"OrvelLoginRequest", Scope::Cloud,
            {{"messageCode", "84"}, {"usercode", "farmadmin"}, {"userpsswd", "yun2024"}, {"lllldata", "1"}},
            reading(&OrvelLoginRequest::read),
            [](const QByteArray &r) {
                // The page size and the house list live outside the reply and outlast this call.
                // Both are set to known values first, or the result of an earlier reply would show
                // up in this text. Running outcome therefore overwrites them for the whole
                // process.
                OrvelLoginRequest::pageSize = 99;
                CommonInformation::get().orvelHouses = QStringLiteral("kept");
                const CloudReply c = OrvelLoginRequest::read(r);
                int n = 0;
                // The stored list is walked only after keep() returns true, and the callback adds
                // one for each visit. The text below goes by the stored string instead: if it is
                // still "kept" it says so, otherwise it gives n, which stays 0 when no walk took
                // place.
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
                // This reader only tells whether the reply can be read, so a readable one gives
                // "no effect" whatever else it says.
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
inline QList<QByteArray> absurd(const QByteArray &reply)
{
    QList<QByteArray> out;
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    // Latin-1 turns each byte into exactly one character, so match positions in the text are also
    // byte offsets in the reply, even where it holds multi-byte characters. Decoding it as UTF-8
    // would shift them. Looking at the first 400 bytes only limits how many variants a long reply
    // produces.
    const QString text = QString::fromLatin1(reply.left(400));
    for (auto it = digits.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // Each variant starts from the untouched reply, so just one number is wrong at a time.
        QByteArray changed = reply;
        // The run keeps its length, so the bytes after it stay in place: "12ab7" gives "99ab7" and
        // "12ab9". A run that is all nines already gives an unchanged copy.
        changed.replace(m.capturedStart(), m.capturedLength(), QByteArray(m.capturedLength(), '9'));
        out << changed;
    }
    return out;
}

// The stand-in's good reply to a reader's request.
inline QByteArray goodReply(const Reader &reader)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Each call builds a farm of its own, so an entry that changes data, such as UpdateUsers, does
    // not alter what the next one is answered from.
    Farm farm = demoFarm(QStringLiteral("127.0.0.1"), 3551, QStringLiteral("127.0.0.2"), now);
    const Options options;
    MessageWriter request;
    // The order of the entry's list becomes the order on the wire, and repeated prototypes are
    // written once for each occurrence.
    for (const auto &[prototype, value] : reader.request)
        request.put(prototype, value);
    MessageReader in(request.text());
    // Scope and message code together select the handler, so an entry needs the right scope as
    // well as the right messageCode.
    const Handler handler = findHandler(reader.scope, MessageReader::codeOf(request.text()));
    // An empty result here means that no handler matched. Passed on to brokenReplies, it would
    // yield no cuts and no changed numbers, so check it first.
    if (!handler)
        return {};
    // A controller request is answered for house 1 of the farm; a cloud request has no single
    // house and gets a null pointer.
    MessageCall call{farm, reader.scope == Scope::Controller ? farm.house(1) : nullptr, in, now, options};
    return handler(call);
}

// What a broken controller, a cut line or a hostile peer could send instead of
// a good reply: a refusal, nothing, stray bytes, the reply cut after every byte
// (beyond the first 2 KiB after every `stride`th), absurd counts, and the reply twice.
inline QList<QByteArray> brokenReplies(const QByteArray &good, qsizetype stride = 1)
{
    // The sized constructor is needed for the zero byte, which a plain string literal would lose
    // as its terminator. The byte 0xff never occurs in valid UTF-8, so the last item tests
    // decoding.
    QList<QByteArray> broken{"rr stand-in refuses", "", QByteArray(1, '\0'), QByteArray(3, '\xff')};
    // With 2300 bytes and a stride of 100, the cuts fall at 0 to 2048 one by one, then at 2148 and
    // 2248. The full length is never reached, so the good reply itself is not among the cuts. The
    // stride must be positive, since 0 would keep the loop at 2048 for ever on a longer reply.
    for (qsizetype cut = 0; cut < good.size(); cut += cut >= 2048 ? stride : 1)
        broken << good.left(cut);
    broken << absurd(good);
    // Here a complete message is followed by further bytes, unlike the cuts, where bytes are
    // lacking.
    broken << good + good;
    return broken;
}

} // namespace replies
