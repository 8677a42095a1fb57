#include "Fixture.h"
#include "TestSuites.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using standin::ReplyRule;

namespace {
QByteArray soapCall(const QString &message)
{
    return httpRequest("POST", Fixture::soap(), envelope(QStringLiteral("request"), {message}));
}
QString login() { return signIn(QStringLiteral("wanggong"), QStringLiteral("wang123")); }
const QString kAccepted = QStringLiteral("0040000111");
const QString kConfig = QStringLiteral("config/auto/1.properties");

QByteArray control(const QString &what, const QJsonObject &body, int *status = nullptr)
{
    Exchange e(kAddress, 3550);
    e.send(httpRequest("POST", QStringLiteral("/standin/") + what, QJsonDocument(body).toJson()));
    e.waitResponses(1);
    if (status)
        *status = e.responses().value(0).status;
    return e.responses().value(0).body;
}

// Stores a marked configuration for zone 1 of house 1, and tells whether it arrived.
struct Marked {
    Fixture &f;
    QString upload()
    {
        return ::upload(1, QStringLiteral("size=8^version=77^#$"), QStringLiteral("wanggong"));
    }
    bool stored() { return f.request(fetch(1, kConfig)).contains(QStringLiteral("version=77")); }
};
} // namespace

class TestStandInTroubles : public QObject {
    Q_OBJECT
private slots:
    void delayFollowsTheClock()
    {
        Fixture f;
        f.standIn->addRule({.kind = ReplyRule::Delay, .code = 40, .ms = 3000});
        Exchange e(kAddress, 3550);
        e.send(soapCall(login()));
        QVERIFY(QTest::qWaitFor([&] { return f.standIn->heard().size() == 1; }, 5000));
        f.clock.advance(2999);
        QTest::qWait(50);
        QVERIFY(e.received.isEmpty());
        f.clock.advance(1);
        QVERIFY(e.waitResponses(1));
        QCOMPARE(resultText(e.responses()[0].body).value_or(QString()), kAccepted);
        QCOMPARE(f.standIn->heard()[0].trouble, "delay");
    }

    void reorderHoldsTheFirstReply()
    {
        Fixture f;
        f.standIn->addRule({.kind = ReplyRule::Reorder, .count = 2});
        Exchange first(kAddress, 3550);
        first.send(soapCall(login()));
        QVERIFY(QTest::qWaitFor([&] { return f.standIn->heard().size() == 1; }, 5000));
        QTest::qWait(50);
        QVERIFY(first.received.isEmpty());
        Exchange second(kAddress, 3550);
        second.send(soapCall(signIn(QStringLiteral("guest"), QStringLiteral("kan123"))));
        QVERIFY(second.waitResponses(1));
        QVERIFY(first.waitResponses(1));
        QCOMPARE(resultText(first.responses()[0].body).value_or(QString()), kAccepted);
        QCOMPARE(resultText(second.responses()[0].body).value_or(QString()), "0040002111");
        // The batch is done: the next reply goes straight out.
        QCOMPARE(f.request(login()), kAccepted);
    }

    void cutText()
    {
        Fixture f;
        const QString full = f.request(zoneQuery(QStringLiteral("wanggong")));
        f.standIn->addRule({.kind = ReplyRule::Cut, .code = 9, .bytes = 5});
        QCOMPARE(f.request(zoneQuery(QStringLiteral("wanggong"))), full.left(6));
        // A cut inside a character keeps the whole characters before it.
        const QByteArray bytes = full.mid(1).toUtf8();
        const qsizetype name = bytes.indexOf(QStringLiteral("东").toUtf8());
        f.standIn->addRule({.kind = ReplyRule::Cut, .code = 9, .bytes = int(name + 2)});
        QCOMPARE(f.request(zoneQuery(QStringLiteral("wanggong"))),
            QLatin1Char('0') + QString::fromUtf8(bytes.left(name)));
        QCOMPARE(f.request(zoneQuery(QStringLiteral("wanggong"))), full);
    }

    void cutOnTheWire()
    {
        Fixture f;
        f.standIn->addRule({.kind = ReplyRule::CutWire, .bytes = 40});
        Exchange e(kAddress, 3550);
        e.send(soapCall(login()));
        QVERIFY(QTest::qWaitFor([&] { return e.closed; }, 5000));
        QCOMPARE(e.received.size(), 40);
        QVERIFY(e.received.startsWith("HTTP/1.1 200 OK"));
        QVERIFY(e.responses().isEmpty());
    }

    // A lost reply does not undo what the controller did.
    void dropAndHangStillCarryOut()
    {
        Fixture f;
        Marked marked{f};
        f.standIn->addRule({.kind = ReplyRule::Drop, .code = 11});
        Exchange dropped(kAddress, 3550);
        dropped.send(soapCall(marked.upload()));
        QVERIFY(QTest::qWaitFor([&] { return dropped.closed; }, 5000));
        QVERIFY(dropped.received.isEmpty());
        QVERIFY(marked.stored());
        QCOMPARE(f.standIn->heard(11).size(), 1);
        QCOMPARE(f.standIn->heard(11)[0].trouble, "drop");

        f.standIn->addRule({.kind = ReplyRule::Hang, .code = 40});
        Exchange hung(kAddress, 3550);
        hung.send(soapCall(login()));
        QVERIFY(QTest::qWaitFor([&] { return f.standIn->heard(40).size() == 1; }, 5000));
        // Other connections are not held up by the hung one.
        QCOMPARE(f.request(login()), kAccepted);
        QTest::qWait(100);
        QVERIFY(hung.received.isEmpty());
        QVERIFY(!hung.closed);
    }

    void refusalsDoNotCarryOut()
    {
        Fixture f;
        Marked marked{f};
        f.standIn->addRule({.kind = ReplyRule::ErrorText, .code = 11, .text = QStringLiteral("err busy")});
        QCOMPARE(f.request(marked.upload()), "err busy");
        QVERIFY(!marked.stored());

        f.standIn->addRule(
            {.kind = ReplyRule::Fault, .code = 11, .text = QStringLiteral("controller restarting")});
        const auto fault = f.call(kAddress, 3550, QStringLiteral("request"), {marked.upload()});
        QCOMPARE(fault.status, 500);
        QVERIFY(fault.body.contains("<faultstring>controller restarting</faultstring>"));
        QVERIFY(!marked.stored());
        QCOMPARE(f.request(marked.upload()), "0ok");
        QVERIFY(marked.stored());
    }

    void rulesMatchAndCount()
    {
        Fixture f;
        f.standIn->addRule({.kind = ReplyRule::ErrorText,
            .server = QStringLiteral("house2"),
            .times = 0,
            .text = QStringLiteral("err two")});
        f.standIn->addRule({.kind = ReplyRule::ErrorText,
            .house = 3,
            .code = 40,
            .times = 2,
            .text = QStringLiteral("err three")});
        QCOMPARE(f.request(login()), kAccepted);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.request(signIn(QStringLiteral("lisi"), QStringLiteral("li456")), 3551), "err two");
        const QString chen = signIn(QStringLiteral("chenjie"), QStringLiteral("chen789"));
        QCOMPARE(f.relay(1000001, chen), "err three");
        QCOMPARE(f.relay(1000002, chen).left(6), "004001"); // another house is not matched
        QCOMPARE(
            f.relay(1000001, zoneQuery(QStringLiteral("chenjie"))).left(4), "0009"); // nor another message
        QCOMPARE(f.relay(1000001, chen), "err three");
        QCOMPARE(f.relay(1000001, chen), "0040000713"); // used up
        f.standIn->clearRules();
        QCOMPARE(f.request(signIn(QStringLiteral("lisi"), QStringLiteral("li456")), 3551), "0040000312");
    }

    void descriptionTroubles()
    {
        Fixture f;
        f.standIn->addRule(
            {.kind = ReplyRule::Drop, .operation = QStringLiteral("GET"), .path = QStringLiteral("wsdl")});
        Exchange e(kAddress, 3550);
        e.send(httpRequest("GET", Fixture::soap() + QStringLiteral("?wsdl")));
        QVERIFY(QTest::qWaitFor([&] { return e.closed; }, 5000));
        QVERIFY(e.received.isEmpty());
        // A rule without an operation is for calls only: the next description comes whole.
        f.standIn->addRule({.kind = ReplyRule::Fault});
        Exchange again(kAddress, 3550);
        again.send(httpRequest("GET", Fixture::soap() + QStringLiteral("?wsdl")));
        QVERIFY(again.waitResponses(1));
        QCOMPARE(again.responses()[0].status, 200);
        f.standIn->addRule({.kind = ReplyRule::Cut, .operation = QStringLiteral("GET"), .bytes = 100});
        Exchange cut(kAddress, 3550);
        cut.send(httpRequest("GET", Fixture::soap() + QStringLiteral("?wsdl")));
        QVERIFY(cut.waitResponses(1));
        QCOMPARE(cut.responses()[0].body.size(), 100);
        QCOMPARE(f.standIn->heard().size(), 3);
    }

    void zoneAndHouseOffline()
    {
        Fixture f;
        const auto zone1 = [&] {
            QString reply = f.request(zoneQuery(QStringLiteral("wanggong")));
            // The first record's fields up to comm_status, by their prototypes.
            const QByteArray bytes = reply.mid(1).toUtf8();
            QStringList out;
            qsizetype at = 0;
            for (const char *name : {"messageCode", "size", "serial", "name", "temprature", "wet", "light",
                     "innet_status", "innet_percent", "outnet_status", "outnet_percent", "sidewin_status",
                     "sidewin_percent", "skywin_status", "skywin_percent", "inwarm_status", "inwarm_percent",
                     "water_status", "switcher_status", "comm_status"}) {
                Field x = Dictory::clone(name);
                at = x.parseFromString(bytes, at);
                out << x.getData();
            }
            return out;
        };
        QVERIFY(f.standIn->setZoneOnline(1, 1, false));
        const QStringList off = zone1();
        QCOMPARE(off.last(), "0");
        f.clock.advance(3600 * 1000);
        QCOMPARE(zone1()[4], off[4]);
        QVERIFY(f.standIn->setZoneOnline(1, 1, true));
        const QStringList on = zone1();
        QCOMPARE(on.last(), "1");
        QVERIFY(on[4] != off[4]);
        QVERIFY(!f.standIn->setZoneOnline(1, 9, false));

        // A switched-off controller does not listen; switched on it answers.
        Exchange refused(kAddress, 3552);
        QVERIFY(QTest::qWaitFor([&] { return refused.refused; }, 5000));
        QVERIFY(f.standIn->setHouseOnline(5, true));
        QCOMPARE(f.request(signIn(QStringLiteral("sunli"), QStringLiteral("sun135")), 3552), "0040000015");
        QVERIFY(f.standIn->setHouseOnline(1, false));
        Exchange gone(kAddress, 3550);
        QVERIFY(QTest::qWaitFor([&] { return gone.refused; }, 5000));
    }

    void controlOverHttp()
    {
        Fixture f;
        int status = 0;
        control(
            QStringLiteral("rules"), {{"kind", "error"}, {"code", 40}, {"text", "err via http"}}, &status);
        QCOMPARE(status, 200);
        QCOMPARE(f.request(login()), "err via http");
        control(QStringLiteral("rules"), {{"kind", "explode"}}, &status);
        QCOMPARE(status, 400);

        Exchange heard(kAddress, 3550);
        heard.send(httpRequest("GET", QStringLiteral("/standin/heard?since=0")));
        QVERIFY(heard.waitResponses(1));
        const QJsonArray all = QJsonDocument::fromJson(heard.responses()[0].body).array();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0].toObject().value("message").toString(), login());
        QCOMPARE(all[0].toObject().value("reply").toString(), "err via http");
        QCOMPARE(all[0].toObject().value("time").toString(), "2026-06-01T09:00:00.000");

        control(QStringLiteral("rules/clear"), {});
        QCOMPARE(f.request(login()), kAccepted);
        control(QStringLiteral("style"), {{"server", "house1"}, {"style", "encoded"}}, &status);
        QCOMPARE(status, 200);
        QCOMPARE(f.standIn->style(QStringLiteral("house1")).name(), "encoded");
        QCOMPARE(f.standIn->style(QStringLiteral("house2")).name(), "doc");
        // A description may name another host than the one that serves it.
        control(QStringLiteral("style"),
            {{"server", "house2"}, {"style", "rpc"}, {"location", "http://controller.invalid:9/x"}});
        Exchange wsdl(kAddress, 3551);
        wsdl.send(httpRequest("GET", Fixture::soap() + QStringLiteral("?wsdl")));
        QVERIFY(wsdl.waitResponses(1));
        QVERIFY(wsdl.responses()[0].body.contains("location=\"http://controller.invalid:9/x\""));
        QVERIFY(wsdl.responses()[0].body.contains("style=\"rpc\""));
        control(QStringLiteral("style"), {{"server", "house9"}, {"style", "rpc"}}, &status);
        QCOMPARE(status, 400);
        control(QStringLiteral("zone"), {{"house", 1}, {"zone", 1}, {"online", false}}, &status);
        QCOMPARE(status, 200);
        QVERIFY(!f.standIn->farm().house(1)->zone(1)->online());
        control(QStringLiteral("signin-error"), {{"house", 1}, {"text", "err maintenance"}});
        QCOMPARE(f.request(login()), "err maintenance");
        control(QStringLiteral("house"), {{"house", 5}, {"online", true}});
        QVERIFY(f.standIn->farm().house(5)->online());
        control(QStringLiteral("heard/clear"), {});
        QVERIFY(f.standIn->heard().isEmpty());

        standin::Options quiet = Fixture::defaults();
        quiet.address = testNet(QStringLiteral("127.0.21.3"));
        quiet.cloudAddress = testNet(QStringLiteral("127.0.21.4"));
        quiet.control = false;
        standin::StandIn closed(quiet);
        QString error;
        QVERIFY(closed.start(&error));
        Exchange e(quiet.address, 3550);
        e.send(httpRequest("GET", QStringLiteral("/standin/heard")));
        QVERIFY(e.waitResponses(1));
        QCOMPARE(e.responses()[0].status, 404);
    }
};
TW_TEST_SUITE(TestStandInTroubles);

#include "tst_troubles.moc"
