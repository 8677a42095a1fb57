#include "CommonInformation.h"
#include "FarmFixture.h"
#include "QueryRoomListRequest.h"
#include "RoomListView.h"
#include "RoomMemory.h"
#include "TestSuites.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {
// The named control has to be an item model; the cast gives null for anything else.
QAbstractItemModel *model(const FarmFixture &f, const char *name)
{
    return qobject_cast<QAbstractItemModel *>(f.control(name));
}
QString role(QAbstractItemModel *m, int row, const QByteArray &name)
{
    // The role number is found by searching the role table for its name. An unknown name gives 0,
    // which is Qt::DisplayRole, so a misspelt role reads as other or empty text rather than
    // stopping the test.
    return m->data(m->index(row, 0), m->roleNames().key(name)).toString();
}
QString card(const FarmFixture &f, const char *name, const char *property = "title")
{
    // A property the control does not have reads as an empty string. Gas cards keep their text in
    // title, plain labels in text.
    return f.control(name)->property(property).toString();
}
// Starts the livestock phone edition and waits for its catalogue.
bool startPhone(FarmFixture &f)
{
    f.start();
    // The catalogue is waited for only if the livestock login is up, for at most 5 s of real time.
    // False means either the wrong screen or no catalogue.
    return f.kind() == QLatin1String("BreedingLogin")
        && QTest::qWaitFor([] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000);
}
} // namespace

// The livestock phone edition against the stand-in's pig house.
class TestFarm : public QObject {
    Q_OBJECT
private slots:
    void signInToGasCards()
    {
        FarmFixture f(QStringLiteral("127.0.150"), {}, 8080, QStringLiteral("livestock-phone"));
        QVERIFY(f.started);
        QVERIFY(startPhone(f));
        // The house of this test listens on the fourth controller port.
        HostConnection::setPort(3553);
        // The blanks and capitals typed here must not reach the controller: the message checked
        // below carries muadmin.
        f.type(QStringLiteral("usercode"), QStringLiteral(" MuAdmin "));
        f.type(QStringLiteral("userpass"), QStringLiteral("mu6688"));
        // No box ticked: the farm network's controller that the login set at its creation.
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QTRY_COMPARE(f.kind(), QStringLiteral("BreadingRoomListView"));
        // Code 040, then each text behind its two-digit byte length: 07 and muadmin, 06 and
        // mu6688.
        QCOMPARE(f.farm.heard(40).last().message, QStringLiteral("04007muadmin06mu6688"));
        QCOMPARE(f.control("lb_title")->property("text").toString(), QStringLiteral("6号畜禽舍一览"));
        QVERIFY(!f.control("bt_wsconfigure")->property("visible").toBool());

        f.tick(300);
        auto *rows = model(f, "roomlist");
        QTRY_COMPARE(rows->rowCount(), 3);
        QCOMPARE(role(rows, 1, "name"), QStringLiteral("2号畜禽舍"));
        // Each pen shows its three soil probes.
        QVERIFY(role(rows, 1, "groundwet1").endsWith(QLatin1String("% ")));
        QVERIFY(role(rows, 1, "groundwet3").endsWith(QLatin1Char('%')));
        QVERIFY(!role(rows, 1, "groundec2").isEmpty());
        // The list lays its rows out on the next frame.
        QTRY_VERIFY(f.find(QStringLiteral("groundwet")));
        // A reply that ends before or inside its zone count keeps every row.
        for (int bytes : {3, 4}) {
            QVERIFY(f.pollCut(9, bytes, 10000));
            QCOMPARE(rows->rowCount(), 3);
            QCOMPARE(role(rows, 1, "name"), QStringLiteral("2号畜禽舍"));
        }

        // Rows count from 0, so row 2 is the third pen and the next screen is titled with number
        // 3.
        QMetaObject::invokeMethod(f.control("roomlist"), "choose", Q_ARG(int, 2));
        QTRY_COMPARE(f.kind(), QStringLiteral("FarmView"));
        QCOMPARE(card(f, "titlelabel", "text"), QStringLiteral("3号猪舍"));
        // Sent at once, for the user and zone of the moment.
        QTRY_COMPARE(f.farm.heard(308).size(), 1);
        // Code 308, length 07 and muadmin, then the zone serial behind a one-digit length: 1 and
        // 3.
        QCOMPARE(f.farm.heard(308).last().message, QStringLiteral("30807muadmin13"));
        QTRY_VERIFY(card(f, "sensor_tempertaure").startsWith(QStringLiteral("温度:")));
        QVERIFY(card(f, "sensor_tempertaure").endsWith(QStringLiteral("℃")));
        QCOMPARE(f.control("sensor_tempertaure")->property("lines").toStringList().first().left(3),
            QStringLiteral("第1路"));
        QVERIFY(card(f, "sensor_co2").endsWith(QStringLiteral("ppm")));
        // This pen's ammonia sensor has failed.
        QCOMPARE(card(f, "sensor_nh4"), QStringLiteral("氨气:故障"));
        QVERIFY(card(f, "sensor_h2s").startsWith(QStringLiteral("硫化氢:")));
        QVERIFY(f.find(QStringLiteral("sensor_h2s")));

        // The gas poll runs every 3 s: after 2999 ms there is still one message, and the next
        // millisecond brings the second.
        f.tick(2999);
        QCOMPARE(f.farm.heard(308).size(), 1);
        f.tick(1);
        QTRY_COMPARE(f.farm.heard(308).size(), 2);

        QVERIFY(f.click(QStringLiteral("btn_config")));
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));
        QCOMPARE(CommonInformation::get().serial(), QStringLiteral("3"));
        // Leaving for the menu must end the gas poll. The 6 s that follow would hold two more
        // polls if it still ran.
        const int polls = f.farm.heard(308).size();
        f.tick(6000);
        QCOMPARE(f.farm.heard(308).size(), polls);
    }

    void localBoxSignsInOnTheDevice()
    {
        FarmFixture f(QStringLiteral("127.0.153"), {}, 8080, QStringLiteral("livestock-phone"));
        QVERIFY(f.started);
        // A controller on the device itself, at a port of this test's own.
        QTcpServer device;
        // With no port given the system picks a free one, which is read back through serverPort
        // below.
        QVERIFY(device.listen(QHostAddress(QStringLiteral("127.0.0.1"))));
        QStringList asked;
        connect(&device, &QTcpServer::newConnection, &device, [&] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *s = device.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [&asked, s] {
                    // The first line of what has arrived is kept and the rest dropped. Later data
                    // can add further entries, so the check below reads asked.first(). Nothing is
                    // written back: the test judges only where the request went.
                    if (s->canReadLine())
                        asked << QString::fromLatin1(s->readLine()).trimmed();
                    s->readAll();
                });
        });
        QVERIFY(startPhone(f));
        // Until the box is ticked the address is the farm network's controller, so the change seen
        // below comes from the local sign-in.
        QCOMPARE(HostConnection::getServerAddr(), f.farm.options().address);
        HostConnection::setPort(device.serverPort());
        f.type(QStringLiteral("usercode"), QStringLiteral("muadmin"));
        f.type(QStringLiteral("userpass"), QStringLiteral("mu6688"));
        QVERIFY(f.click(QStringLiteral("locallogin")));
        QVERIFY(f.click(QStringLiteral("bt_login")));
        // The address switches within the click itself, hence no waiting, and the port set above
        // is kept.
        QCOMPARE(HostConnection::getServerAddr(), QStringLiteral("127.0.0.1"));
        QCOMPARE(HostConnection::getPort(), device.serverPort());
        QTRY_VERIFY(!asked.isEmpty());
        QVERIFY(asked.first().contains(QLatin1String("/tarnwick/greenhouse/mobile/Request?wsdl")));
        QVERIFY(f.farm.heard(40).isEmpty());
        // Unticked again, the next sign-in goes where the last one went.
        QVERIFY(f.click(QStringLiteral("locallogin")));
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QCOMPARE(HostConnection::getServerAddr(), QStringLiteral("127.0.0.1"));
        QVERIFY(f.farm.heard(40).isEmpty());
    }

    void soilProbesOfAZoneRow_data()
    {
        QTest::addColumn<QStringList>("wet");
        QTest::addColumn<QStringList>("shown");
        // The hundredths are cut, not rounded; the third probe has no blank after it.
        QTest::newRow("worked") << QStringList{"567", "599", "1000"} << QStringList{"5.6% ", "5.9% ", "10%"};
        // The raw number counts hundredths of a percent: 9 is 0.09, which cut to tenths leaves 0,
        // shown without a decimal.
        QTest::newRow("below a tenth") << QStringList{"5", "0", "9"} << QStringList{"0% ", "0% ", "0%"};
        // An empty field reads as zero, not as a fault.
        QTest::newRow("empty") << QStringList{"", "", ""} << QStringList{"0% ", "0% ", "0%"};
        // A failed probe is a fault, not 655.3%.
        QTest::newRow("failed") << QStringList{"65535", "100", "65535"} << QStringList{"故障", "1% ", "故障"};
    }
    void soilProbesOfAZoneRow()
    {
        QFETCH(QStringList, wet);
        QFETCH(QStringList, shown);
        ZoneReply reply;
        ZoneRecord record;
        // All zone fields stay empty, so the row's soil texts can come only from the probes added
        // below.
        record.fields = QStringList(ZoneRecord::FieldCount, QStringLiteral(""));
        for (int g = 0; g < 3; ++g) {
            SoilGroup probe(5, QStringLiteral(""));
            // Entry 1 of a probe ends up in groundwet and entry 2 in groundec. The second value
            // differs per probe (1200, 1201, 1202), so mixed-up probes would show.
            probe[1] = wet.at(g);
            probe[2] = QString::number(1200 + g);
            record.soil << probe;
        }
        reply.records << record;
        const RoomRows::Row row = RoomRows::rowOf(reply, 0);
        QCOMPARE((QStringList{row.groundwet1, row.groundwet2, row.groundwet3}), shown);
        QCOMPARE((QStringList{row.groundec1, row.groundec2, row.groundec3}),
            (QStringList{"1200", "1201", "1202"}));
        QStringList colors;
        for (const QString &text : shown)
            colors << (text == QStringLiteral("故障") ? QStringLiteral("#FF0000")
                                                      : QStringLiteral("#000000"));
        QCOMPARE(row.groundwet_colors, colors);
        // A failed wetness reading turns only its own text red; the groundec colours stay black in
        // every data row.
        QCOMPARE(row.groundec_colors, (QStringList(3, QStringLiteral("#000000"))));
    }

    void memoryMessageOnTheWire()
    {
        FarmFixture f(QStringLiteral("127.0.151"));
        QVERIFY(f.started);
        f.start();
        auto &ci = CommonInformation::get();
        // This test does not sign in, so the address, user and zone that the message needs are set
        // by hand.
        HostConnection::setServerip(f.farm.options().address);
        ci.usercode = QStringLiteral("abc");
        ci.setSerial(QStringLiteral("3"));
        bool answered = false;
        auto *request = new QueryRoomMemoryData(f.view());
        request->inquery([&](const QStringList &) { answered = true; });
        // The callback writes to a local variable, so the answer is awaited before the test goes
        // on.
        QTRY_VERIFY(answered);
        // The same layout with a shorter user: 308, 03 and abc, 1 and 3.
        QCOMPARE(f.farm.heard(308).last().message, QStringLiteral("30803abc13"));
    }

    void cloudListAndFirstStart()
    {
        FarmFixture f(QStringLiteral("127.0.152"), {}, 8080, QStringLiteral("livestock-phone"));
        QVERIFY(f.started);
        // The first catalogue is held until the refusal has been seen.
        standin::ReplyRule hold;
        hold.kind = standin::ReplyRule::Delay;
        hold.operation = QStringLiteral("GET");
        hold.path = QStringLiteral("houseconfig");
        hold.ms = 1000;
        // The rule has to be in place before the start, because the app fetches the catalogue on
        // its own as it starts.
        f.farm.addRule(hold);
        f.start();
        // Before the first catalogue arrives nobody signs in.
        if (!Properties::exists(QStringLiteral("houseconfig.xml"))) {
            // Skipped if the catalogue is already there, since the first-start refusal would then
            // not appear.
            f.type(QStringLiteral("usercode"), QStringLiteral("mufeng"));
            f.type(QStringLiteral("userpass"), QStringLiteral("mu2024"));
            QVERIFY(f.click(QStringLiteral("bt_login")));
            QCOMPARE(f.popupText(QStringLiteral("MobileAlert")),
                QStringLiteral("首次签到，请点击左上角的图标下载系统配置!"));
            f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok"));
            f.tick(1000);
        }
        QTRY_VERIFY(Properties::exists(QStringLiteral("houseconfig.xml")));
        QVERIFY(f.click(QStringLiteral("orvellogin")));
        f.type(QStringLiteral("usercode"), QStringLiteral("MuFeng "));
        f.type(QStringLiteral("userpass"), QStringLiteral("mu2024"));
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QTRY_COMPARE(f.kind(), QStringLiteral("BreedingOrvelRoomListView"));
        auto *rows = model(f, "all_room_list");
        QTRY_COMPARE(rows->rowCount(), 3);
        // The phone edition has no monitoring wall.
        QVERIFY(!f.control("chgmonitor")->property("visible").toBool());
        // The sign-in, then the refresh that the list sends at once.
        QTRY_COMPARE(f.farm.heard(84).size(), 2);
        // Count of code 84 messages so far; the checks below build on it.
        const int asked = 2;
        f.tick(10000);
        QTRY_COMPARE(f.farm.heard(84).size(), asked + 1);
        // A press starts the chain anew rather than adding a second one.
        QVERIFY(f.click(QStringLiteral("bt_shuaxin")));
        // The press asks at once, making four. Ten seconds later there must be exactly five; a
        // second chain left running would make six.
        QTRY_COMPARE(f.farm.heard(84).size(), asked + 2);
        f.tick(10000);
        QTRY_COMPARE(f.farm.heard(84).size(), asked + 3);
        // Gives a surplus message real time to arrive before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(f.farm.heard(84).size(), asked + 3);
    }
};

TW_TEST_SUITE(TestFarm);
#include "tst_farm.moc"
