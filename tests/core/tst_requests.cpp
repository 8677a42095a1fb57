/*
 * Feeds literal controller and server replies to the request readers and checks the decoded
 * fields, then checks how the connection classes react to address and port changes. The replies
 * are read by position: a three-character prefix, then fixed-width fields and fields preceded by
 * their own length in digits, so one wrong length shifts the rest. Small builders assemble such
 * bytes, and cut or overstated replies are made from the same pieces. The connection tests work on
 * state shared by the whole process, so the order of their steps matters.
 */
#include "Clock.h"
#include "ConfigMessages.h"
#include "ControlMessages.h"
#include "LoginRequest.h"
#include "QueryRoomListRequest.h"
#include "TestHome.h"
#include "TestSuites.h"

namespace {
// Puts the length in front of the bytes: "253" becomes "3253". The readers take one digit for this
// length, so the argument may have at most nine bytes; a longer one would write two digits and
// shift what follows.
QByteArray lvar(const QByteArray &s) { return QByteArray::number(s.size()) + s; }
// Uses a length of two digits, padded with a zero, which allows up to 99 bytes. The length counts
// bytes: a name of three Chinese characters takes nine in UTF-8 and starts with "09".
QByteArray llvar(const QByteArray &s) { return QByteArray::number(s.size()).rightJustified(2, '0') + s; }

// One zone record as the controller writes it.
QByteArray record(const QByteArray &serial, const QByteArray &name, const QByteArray &temp = "253")
{
    QByteArray r = lvar(serial) + llvar(name) + lvar(temp) + lvar("655") + lvar("12000");
    for (int d = 0; d < 5; ++d)
        r += "1" + lvar("40");
    // These fields carry no length and are found by width alone. " 55" keeps its leading space to
    // fill three characters; dropping it would shift the rest of the record.
    r += QByteArray("1100000000000000") + QByteArray("1010101010101010") + "1" + "2" + " 55"
        + QByteArray(16, '0') + "1" + lvar("180") + lvar("500") + lvar("30000") + lvar("25") + "0";
    for (int g = 0; g < 3; ++g)
        r += lvar("1850") + lvar("3200") + lvar("12") + lvar("3") + lvar("40");
    return r;
}

// Records instead of showing: shown collects "title|text" and opened the kinds of view asked for.
// The returned handle is null and the callback is not called, so no answer to a box ever arrives.
class Boxes : public MessageBoxes, public ViewNavigator {
public:
    std::shared_ptr<MessageBoxHandle> show(
        const QString &text, const QString &title, Buttons, std::function<void(bool)>) override
    {
        shown << title + QLatin1Char('|') + text;
        return {};
    }
    void replace(const QString &kind, const QVariant &) override { opened << kind; }
    QStringList shown, opened;
};
} // namespace

class TestRequests : public QObject {
    Q_OBJECT
private slots:
    // A manual command's reply that ends between its fields reads as empty
    // fields; one cut inside a field, or a server's error text, is reported.
    void manualReplyIsReadUnlessCut_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("readable");
        // Reads as echo "015", code "00", then three readings with their lengths. In the next row
        // the last reading announces 5 characters but has only "120" behind it, so it is cut
        // inside a field. "0150" likewise has half a code, while "01500" and "015" stop exactly at
        // a field's end.
        QTest::newRow("whole") << QByteArray("01500" + lvar("255") + lvar("650") + lvar("12000")) << true;
        QTest::newRow("cut in light") << QByteArray("01500" + lvar("255") + lvar("650") + "5120") << false;
        QTest::newRow("cut in the code") << QByteArray("0150") << false;
        QTest::newRow("cut in the echo") << QByteArray("01") << false;
        QTest::newRow("no readings") << QByteArray("01500") << true;
        QTest::newRow("echo alone") << QByteArray("015") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("error text") << QByteArray("rr controller busy") << false;
    }
    void manualReplyIsReadUnlessCut()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, readable);
        QCOMPARE(ManualControlMessage::readable(reply), readable);
    }

    void loginReplies()
    {
        TestHome home;
        // Splits into the prefix "040", code "00", user type "1", house type "b", length "2" and
        // house number "12". The letter b counts as 11.
        auto r = LoginRequest::read("040001b2"
                                    "12");
        QVERIFY(!r.isError);
        QCOMPARE(r.responseCode, QStringLiteral("00"));
        QCOMPARE(r.usertype, QStringLiteral("1"));
        QCOMPARE(r.housetype, 11);
        QCOMPARE(r.houseid, 12);
        QVERIFY(r.accepted());

        r = LoginRequest::read("040002Z");
        QCOMPARE(r.housetype, 65);
        QCOMPARE(r.houseid, 0);

        HouseTypeUtils::housetypes.insert(QStringLiteral("7"), HouseTypeString());
        HouseTypeUtils::housetypes[QStringLiteral("7")].name_switchs[QStringLiteral("1")]
            = QStringLiteral("七号风机");
        // Code "01" refuses the sign-in, but house type "7" is still read and its names from the
        // table are put in place.
        r = LoginRequest::read("040010"
                               "7");
        QVERIFY(!r.accepted());
        QCOMPARE(r.responseCode, QStringLiteral("01"));
        QCOMPARE(CommonInformation::get().house_type_ui_Strings.switchName(1), QStringLiteral("七号风机"));
        HouseTypeUtils::housetypes.clear();

        // The reply starts with "rr", and the reported error has the "e" put in front of it.
        r = LoginRequest::read("rr: database down");
        QVERIFY(r.isError);
        QCOMPARE(r.error, QStringLiteral("err: database down"));
        // The table was cleared above and the reply was an error, yet the names stay: they do not
        // depend on the table entry, and an error text does not touch them.
        QCOMPARE(CommonInformation::get().house_type_ui_Strings.switchName(1), QStringLiteral("七号风机"));

        // Too short to hold a full code or a house type, this reply is refused and brings the
        // default names back.
        r = LoginRequest::read("0400");
        QVERIFY(!r.accepted());
        QCOMPARE(CommonInformation::get().house_type_ui_Strings.switchName(1), QStringLiteral("风机1"));
        QCOMPARE(CommonInformation::get().house_type_ui_Strings.deviceName(10), QStringLiteral("外网"));
        // Digits count as themselves, small letters run from 10 to 35 and capitals start at 40,
        // which makes "Z" 65 as above. "#" falls back to 0.
        for (auto [c, code] : {std::pair{"#", 0}, {"0", 0}, {"9", 9}, {"a", 10}, {"z", 35}, {"A", 40}})
            QCOMPARE(LoginRequest::houseTypeCode(QLatin1String(c)), code);
        // A house number's fraction is cut off; a text that is no number is 0:
        // never read through a float.
        for (auto [reply, house] : {std::pair{"040001b2x.", 0}, {"040001b412.7", 12}, {"040001b5012.7", 12},
                 {"040001b91e+300000", 0}, {"040001b3 12", 12}})
            QCOMPARE(LoginRequest::read(reply).houseid, house);
    }

    void zoneQuery()
    {
        // Chinese names must not hide the lists that follow: positions count bytes.
        QByteArray reply = "009" + lvar("2") + record("1", "一号棚") + record("2", "二号棚", "65535");
        // Behind the records each list holds one value per zone, here two, and is known only by
        // its place in the sequence. Lists that the reply does not reach stay empty.
        QByteArray lists;
        lists += lvar("420") + lvar("65535"); // co2
        lists += lvar("185") + lvar("190"); // water temperature
        lists += lvar("170") + lvar("172"); // return water
        lists += lvar("52500") + lvar("100"); // radiation
        auto parsed = QueryRoomListRequest::read(reply + lists);
        QVERIFY(parsed);
        QCOMPARE(parsed->records.size(), 2);
        QCOMPARE(parsed->records[0].at(ZoneRecord::name), QStringLiteral("一号棚"));
        QCOMPARE(parsed->records[1].at(ZoneRecord::temprature), QStringLiteral("65535"));
        QCOMPARE(parsed->records[1].at(ZoneRecord::side3value), QStringLiteral(" 55"));
        QCOMPARE(parsed->records[0].soil.size(), 3);
        // The last value of the last probe comes out right only if the lengths of the fields
        // before it were followed correctly.
        QCOMPARE(parsed->records[0].soil[2][4], QStringLiteral("40"));
        QCOMPARE(parsed->extra.list(ZoneExtraLists::co2), QStringList({"420", "65535"}));
        QCOMPARE(parsed->extra.list(ZoneExtraLists::radiation), QStringList({"52500", "100"}));
        QVERIFY(parsed->extra.list(ZoneExtraLists::photosynthesis).isEmpty());
        QVERIFY(!parsed->extra.value(ZoneExtraLists::rainAmount, 0));

        // Ends right after the last soil probe: no lists at all.
        parsed = QueryRoomListRequest::read(reply);
        QVERIFY(parsed);
        QVERIFY(parsed->extra.list(ZoneExtraLists::co2).isEmpty());

        // Valve run times split at "^"; an empty value is one empty text.
        QByteArray full = "009" + lvar("2") + record("1", "a") + record("2", "b");
        // Ten lists have to be filled before the reader gets to the valve times, which use
        // two-digit lengths: "0810^20^30" and "00".
        for (int l = 1; l <= 10; ++l)
            full += lvar("1") + lvar("2");
        full += llvar("10^20^30") + llvar("");
        parsed = QueryRoomListRequest::read(full);
        QCOMPARE(parsed->extra.valveTimesSplit.value(0), QStringList({"10", "20", "30"}));
        QCOMPARE(parsed->extra.valveTimesSplit.value(1), QStringList({""}));

        QVERIFY(QueryRoomListRequest::read("009" + lvar("0"))->records.isEmpty());
        QVERIFY(QueryRoomListRequest::read("")->records.isEmpty());
        // A cut reply still gives the zones that its bytes reach, their missing fields empty.
        parsed = QueryRoomListRequest::read("009" + lvar("3") + record("1", "a") + record("2", "b").left(20));
        QVERIFY(parsed);
        // The 20 bytes kept of the second record hold its first five fields and one flag. It
        // therefore counts among the records but not in held, which counts the complete ones. The
        // third zone has no bytes and gets no record.
        QCOMPARE(parsed->records.size(), 2);
        QCOMPARE(parsed->held, 1);
        QCOMPARE(parsed->records[1].at(ZoneRecord::serial), QStringLiteral("2"));
        QCOMPARE(parsed->records[1].at(ZoneRecord::comm_status), QString(""));
        QCOMPARE(parsed->records[1].soil.size(), 3);
        // A count beyond the bytes present makes no record beyond them.
        parsed = QueryRoomListRequest::read("009" + lvar("999999999") + record("1", "a"));
        QVERIFY(parsed);
        // The announced count is kept as read, but the number of records follows the bytes, so a
        // huge count cannot cause a huge list.
        QCOMPARE(parsed->claimed, 999999999);
        QCOMPARE(parsed->records.size(), 1);
        QCOMPARE(parsed->held, 1);
        QCOMPARE(parsed->records[0].at(ZoneRecord::name), QStringLiteral("a"));
        QVERIFY(parsed->extra.list(ZoneExtraLists::co2).isEmpty());
        // Length 1 gives the serial "2"; the name then announces 34 bytes where only "5" is left.
        // One incomplete record results and none is held.
        parsed = QueryRoomListRequest::read("009" + lvar("999999999") + "12345");
        QCOMPARE(parsed->records.size(), 1);
        QCOMPARE(parsed->held, 0);
        QCOMPARE(parsed->records[0].at(ZoneRecord::serial), QStringLiteral("2"));
    }

    void configText()
    {
        // The nine characters in front are the prefix "010" and the length "000007", which matches
        // the seven characters of text.
        QCOMPARE(
            QueryConfigMessage::fileText("010000007a=1^b=2").value_or(QString()), QStringLiteral("a=1^b=2"));
        // The fallback "x" would show if the result were missing; a length of zero must give an
        // empty text that is present.
        QCOMPARE(QueryConfigMessage::fileText("010000000").value_or(QStringLiteral("x")), QString(""));
        QVERIFY(!QueryConfigMessage::fileText("010000009a=1^b=")); // ends before its announced length
        QVERIFY(!QueryConfigMessage::fileText("rr file not found"));
        QVERIFY(!QueryConfigMessage::fileText("010"));
        // A text file is everything behind the first nine characters: the length is not
        // applied, and a multi-byte text comes whole.
        for (auto [reply, text] : {std::pair{"010000007a=1^b=2", "a=1^b=2"}, {"010000009a=1^b=", "a=1^b="},
                 {"010000002abcdef", "abcdef"}, {"010000006温室", "温室"}, {"010000000", ""}, {"010", ""},
                 {"", ""}})
            QCOMPARE(QueryConfigMessage::textBehindLength(reply), QString::fromUtf8(text));
        QCOMPARE(
            QueryConfigMessage::configPath(QStringLiteral("3")), QStringLiteral("config/auto/3.properties"));
    }

    void networkChangeGuard()
    {
        TestHome home;
        ManualClock clock;
        Clock::install(&clock);
        Boxes ui;
        auto &ci = CommonInformation::get();
        ci.navigator = &ui;
        ci.messageBoxes = &ui;
        QString address = QStringLiteral("10.1.1.5");
        // The function reads address by reference each time it is called, so assigning to the
        // variable below is what switches the network.
        Device::setInterfaces([&] {
            return std::vector<NetworkInterfaceInfo>{{QStringLiteral("wlan0"), true, {address}}};
        });
        QObject owner;
        // If a slot of this name already exists it is used, otherwise the test owns one for its
        // duration. Either way it is armed, so that its stopping can be seen.
        TimerSlot *list = TimerSlot::find(QStringLiteral("RoomListView.timeout"));
        std::unique_ptr<TimerSlot> own;
        if (!list) {
            own = std::make_unique<TimerSlot>("RoomListView.timeout");
            list = own.get();
        }
        list->arm(10000, &owner, [] {});
        // Every wall tile keeps its own picture timer under one name.
        std::vector<std::unique_ptr<TimerSlot>> tiles;
        for (int i = 0; i < 3; ++i) {
            tiles.push_back(std::make_unique<TimerSlot>("RoomItemGroup.interval"));
            tiles.back()->arm(3600000, &owner, [] {});
        }

        ci.wifiAddress = address;
        QVERIFY(!Communication::networkChanged());
        address = QStringLiteral("10.9.9.9");
        // With isOnOrvel set, the new address does not count as a change; clearing the flag makes
        // the same address trip the guard.
        ci.isOnOrvel = true;
        QVERIFY(!Communication::networkChanged());
        ci.isOnOrvel = false;
        QVERIFY(Communication::networkChanged());
        QVERIFY(!list->pending());
        for (const auto &tile : tiles)
            QVERIFY(!tile->pending());
        // The emptied address is what keeps the next call from tripping again, so just one box and
        // one opened view are recorded.
        QVERIFY(ci.wifiAddress.isEmpty());
        QCOMPARE(ui.shown, QStringList({"网络错误|您切换了网络，为了安全，您必须重新登录"}));
        QCOMPARE(ui.opened, QStringList({"GreenHouseLoginView"}));
        // Signed out: nothing more trips until the next local sign-in.
        QVERIFY(!Communication::networkChanged());
        // The installed clock is a local object, so it has to be taken out before the function
        // returns.
        Clock::install(nullptr);
    }

    void hostConnection()
    {
        TestHome home;
        CommonInformation::get().setOrvelAddr(QStringLiteral("cloud.test"));
        QCOMPARE(HostConnection::getServerAddr(), QStringLiteral("127.0.0.1"));
        Communication *first = HostConnection::getComm();
        // Setting the address or port already in force must keep the connection object. Port 3550
        // is the current one, so only 3551 leads to a new object.
        HostConnection::setServerip(QStringLiteral("127.0.0.1"));
        QCOMPARE(HostConnection::getComm(), first);
        HostConnection::setPort(3550);
        QCOMPARE(HostConnection::getComm(), first);
        HostConnection::setPort(3551);
        QVERIFY(HostConnection::getComm() != first);
        // The cloud address captured at first use stands in for orvelAddr.
        CommonInformation::get().setOrvelAddr(QStringLiteral("other.test"));
        HostConnection::setServerip(QStringLiteral("other.test"));
        QCOMPARE(HostConnection::getServerAddr(), QStringLiteral("cloud.test"));

        // The two numbers sit on either side of the limit: from 1000000 on the connection counts
        // as relayed, at 999999 it is still direct. Both are beyond the range of TCP ports.
        Communication remote(QStringLiteral("127.0.0.1"), 1000000);
        remote.connect();
        QVERIFY(remote.relayed());
        Communication direct(QStringLiteral("127.0.0.1"), 999999);
        direct.connect();
        QVERIFY(!direct.relayed());
    }
};
TW_TEST_SUITE(TestRequests);
#include "tst_requests.moc"
