#include "CameraRequests.h"
#include "CommonInformation.h"
#include "Communication.h"
#include "ConfigMessages.h"
#include "FarmFixture.h"
#include "LoginRequest.h"
#include "QueryRoomListRequest.h"
#include "TestSuites.h"

#include <QPointer>

namespace {
// A client without a window: the state, the clock and the stand-in only.
struct Wire {
    // A failed start is only recorded in `started`. A QVERIFY in here would return from the
    // constructor alone and let the test run on, so each test checks the flag itself.
    explicit Wire(const QString &net) : farm(FarmFixture::farmFor(net))
    {
        Clock::install(&clock);
        CommonInformation::get().settings = FarmFixture::settingsFor(net);
        QString error;
        started = farm.start(&error);
        HostConnection::setServerip(farm.options().address);
        HostConnection::setPort(3550);
    }
    // The destructor body runs before the members are destroyed, so the clock is uninstalled while
    // it still exists and no pointer to a dead one stays behind.
    ~Wire() { Clock::install(nullptr); }
    // Members are built in declaration order: home and clock exist before farm is made, and farm
    // is destroyed before them.
    TestHome home;
    ManualClock clock;
    standin::StandIn farm;
    bool started = false;
};

// Records the kind of each requested view and opens none, so a test can also prove that no
// navigation took place.
struct Navigations : ViewNavigator {
    void replace(const QString &kind, const QVariant &) override { kinds << kind; }
    QStringList kinds;
};
} // namespace

class TestTransport : public QObject {
    Q_OBJECT
private slots:
    void everyDescriptionStyle_data()
    {
        QTest::addColumn<QString>("style");
        // One row per known style, so a style added to names() is tested without a change here.
        // Each name must be one that parse() accepts, since its result is dereferenced unchecked.
        for (const QString &name : standin::WsdlStyle::names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyDescriptionStyle()
    {
        QFETCH(QString, style);
        Wire w(QStringLiteral("127.0.34"));
        QVERIFY(w.started);
        QVERIFY(w.farm.setStyle({}, *standin::WsdlStyle::parse(style)));
        // An empty optional means no answer yet, which a default-made reply could not tell from an
        // answer without records.
        std::optional<ZoneReply> got;
        (new QueryRoomListRequest)->query(QStringLiteral("admin"), [&](const ZoneReply &r) { got = r; });
        QTRY_VERIFY(got);
        QCOMPARE(got->records.size(), 4);
        QCOMPARE(got->records[0].at(ZoneRecord::name), QStringLiteral("东区番茄"));
        // The message that arrived is the one that was packed.
        QVERIFY(w.farm.heard(9).last().message.startsWith(QStringLiteral("0096583310005admin")));
    }

    // Before any sign-in the user code is the empty text, not a null one: its
    // field goes out empty instead of being left out of the message.
    void messageBeforeSignInKeepsItsFields()
    {
        Wire w(QStringLiteral("127.0.30"));
        QVERIFY(w.started);
        (new QueryIPCameraRequest)->send({});
        QTRY_VERIFY(!w.farm.heard(51).isEmpty());
        // The call code 51 goes out as three digits, 051, and 00 follows with no text. The whole
        // message is compared, so a dropped field would show.
        QCOMPARE(w.farm.heard(51).last().message, QStringLiteral("05100"));
    }

    void relayReachesTheHouseOfTheRemoteCode()
    {
        Wire w(QStringLiteral("127.0.35"));
        QVERIFY(w.started);
        HostConnection::setServerip(w.farm.options().cloudAddress);
        // With the cloud address the port holds the house's remote code. 1000001 is beyond the TCP
        // range, which ends at 65535, and reaches the relay as the first argument of
        // requestRemote.
        HostConnection::setPort(1000001);
        std::optional<LoginReply> got;
        (new LoginRequest)
            ->login(
                QStringLiteral("admin"), QStringLiteral("yumiao03"), [&](const LoginReply &r) { got = r; });
        QTRY_VERIFY(got);
        QVERIFY(got->accepted());
        QCOMPARE(got->houseid, 3);
        QCOMPARE(got->housetype, 7);
        const auto heard = w.farm.heard(40).last();
        QCOMPARE(heard.operation, QStringLiteral("requestRemote"));
        QCOMPARE(heard.arguments.value(0), QStringLiteral("1000001"));
        QCOMPARE(heard.server, QStringLiteral("cloud"));
    }

    // A forgotten connection still answers the calls outstanding on it, and is
    // freed with the last of them; one without calls goes at once.
    void forgottenConnectionGoesWithItsLastCall()
    {
        Wire w(QStringLiteral("127.0.149"));
        QVERIFY(w.started);
        standin::ReplyRule hold;
        hold.kind = standin::ReplyRule::Delay;
        hold.code = 40;
        // The login reply is held for 5000 ms of the manual clock, while the zone query fails with
        // a fault. One connection thus has a call that ends early and one that stays open.
        hold.ms = 5000;
        w.farm.addRule(hold);
        w.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Fault, .code = 9});
        QPointer<Communication> first = HostConnection::getComm();
        std::optional<LoginReply> got;
        bool zonesAnswered = false;
        (new LoginRequest)
            ->login(QStringLiteral("admin"), QStringLiteral("lvye01"), [&](const LoginReply &r) { got = r; });
        (new QueryRoomListRequest)->query(QStringLiteral("admin"), [&](const ZoneReply &) {
            zonesAnswered = true;
        });
        // The login must have reached the server before the address changes; only then is it a
        // call outstanding on the old connection.
        QTRY_VERIFY(!w.farm.heard(40).isEmpty());
        HostConnection::setServerip(w.farm.options().cloudAddress);
        QCOMPARE(HostConnection::forgottenCount(), 1);
        // The failed call ends, the held one keeps the connection.
        QTRY_VERIFY(!w.farm.heard(9).isEmpty());
        // Runs deletions already queued by deleteLater(). If the failed call had released the
        // connection, `first` would be null after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first);
        w.clock.advance(5000);
        QTRY_VERIFY(got);
        QVERIFY(got->accepted());
        // A fault ends the call without running the reply callback.
        QVERIFY(!zonesAnswered);
        QCOMPARE(HostConnection::forgottenCount(), 0);
        QTRY_VERIFY(!first);

        // House entries and returns without calls keep nothing.
        for (int i = 0; i < 100; ++i) {
            HostConnection::setServerip(w.farm.options().address);
            // The port alternates between 3551 and 3552 and then returns to 3550, so each round
            // changes the target four times without sending a call.
            HostConnection::setPort(3551 + i % 2);
            HostConnection::setPort(3550);
            HostConnection::setServerip(w.farm.options().cloudAddress);
        }
        QCOMPARE(HostConnection::forgottenCount(), 0);
    }

    void repliesReachTheirOwnCallerInAnyOrder()
    {
        Wire w(QStringLiteral("127.0.36"));
        QVERIFY(w.started);
        standin::ReplyRule reorder;
        reorder.kind = standin::ReplyRule::Reorder;
        // Both logins are sent before the wait, so the rule has two replies to reorder. The user
        // types, 1 for admin and 2 for guest, show whether each reply found its own caller.
        reorder.count = 2;
        w.farm.addRule(reorder);
        std::optional<LoginReply> a, b;
        (new LoginRequest)
            ->login(QStringLiteral("admin"), QStringLiteral("lvye01"), [&](const LoginReply &r) { a = r; });
        (new LoginRequest)
            ->login(QStringLiteral("guest"), QStringLiteral("kan123"), [&](const LoginReply &r) { b = r; });
        QTRY_VERIFY(a && b);
        QCOMPARE(a->usertype, QStringLiteral("1"));
        QCOMPARE(b->usertype, QStringLiteral("2"));
    }

    void configurationFetchAndUpload()
    {
        Wire w(QStringLiteral("127.0.37"));
        QVERIFY(w.started);
        auto &ci = CommonInformation::get();
        ci.setSerial(QStringLiteral("1"));
        ci.usercode = QStringLiteral("admin");
        Navigations nav;
        bool called = false;
        (new QueryConfigMessage)->query([&](const QList<Field> &) { called = true; }, &nav);
        QTRY_VERIFY(called);
        QCOMPARE(nav.kinds, QStringList({"AutoMenuView"}));
        QVERIFY(ci.config->contains(QStringLiteral("rule.1.groupsize")));
        QCOMPARE(ci.configProperties->name(), QStringLiteral("config/dev/1.properties"));
        // After the code 010 come the serial with its length, 11, and the path with its length:
        // config/auto/1.properties has 24 characters.
        QCOMPARE(w.farm.heard(10).last().message, QStringLiteral("0101124config/auto/1.properties"));

        ci.config->insert(QStringLiteral("note"), QStringLiteral("温室一"));
        // The upload is taken from configProperties, not from the map, so a change to the map must
        // be copied over before update() is called.
        ci.configProperties->saveFromObject(ci.config);
        ci.configProperties->sort();
        QString reply;
        QVERIFY((new UpdateConfigMessage)->update([&](const QString &r) { reply = r; }));
        QTRY_COMPARE(reply, QStringLiteral("ok"));
        QVERIFY(w.farm.heard(11).last().message.contains(QStringLiteral("note=温室一^")));
        QVERIFY(w.farm.heard(11).last().message.contains(
            QStringLiteral("^#$24config/auto/1.properties105admin")));

        // Fetched again, the upload comes back as it was stored.
        called = false;
        // With the map dropped, the note read below can only come from the second fetch.
        ci.config.reset();
        (new QueryConfigMessage)->query([&](const QList<Field> &) { called = true; });
        QTRY_VERIFY(called);
        QCOMPARE(ci.config->value(QStringLiteral("note")), QStringLiteral("温室一"));
    }

    void brokenOrStaleConfigurationChangesNothing()
    {
        Wire w(QStringLiteral("127.0.38"));
        QVERIFY(w.started);
        auto &ci = CommonInformation::get();
        ci.setSerial(QStringLiteral("1"));
        ci.config = std::make_shared<PropertyMap>();
        ci.config->insert(QStringLiteral("mine"), QStringLiteral("1"));
        // Holding the old pointer lets the later comparisons show that the same map object is
        // still installed, not merely an equal one.
        const PropertyMapPtr before = ci.config;
        Navigations nav;

        // A reply cut before its announced length is no configuration.
        standin::ReplyRule cut;
        cut.kind = standin::ReplyRule::Cut;
        cut.code = 10;
        cut.bytes = 60;
        w.farm.addRule(cut);
        QString why;
        (new QueryConfigMessage)->query({}, &nav, [&](const QString &reason) { why = reason; });
        QTRY_VERIFY(!why.isEmpty());
        QCOMPARE(ci.config, before);
        QVERIFY(nav.kinds.isEmpty());

        // A reply for a zone that is no longer selected is dropped.
        standin::ReplyRule late;
        late.kind = standin::ReplyRule::Delay;
        late.code = 10;
        late.ms = 1000;
        w.farm.addRule(late);
        bool called = false;
        (new QueryConfigMessage)->query([&](const QList<Field> &) { called = true; }, &nav);
        // The cut fetch was the first message and this is the second. It must be out under serial
        // 1 before the selection moves to 2, or the reply would not be stale.
        QTRY_COMPARE(w.farm.heard(10).size(), 2);
        ci.setSerial(QStringLiteral("2"));
        w.clock.advance(1000);
        // A missing callback gives nothing to wait for, so the event loop runs for a fixed time in
        // which a wrongly delivered reply would show.
        QTest::qWait(300);
        QVERIFY(!called);
        QCOMPARE(ci.config, before);
        QVERIFY(nav.kinds.isEmpty());
    }

    void tooLongConfigurationIsRefusedNotCut()
    {
        Wire w(QStringLiteral("127.0.39"));
        QVERIFY(w.started);
        auto &ci = CommonInformation::get();
        ci.setSerial(QStringLiteral("1"));
        ci.configProperties = std::make_unique<Properties>();
        ci.configProperties->saveFromString(QStringLiteral("big=") + QString(1000000, QLatin1Char('x')));
        // The refusal is the immediate false result; the wait below then shows that no shortened
        // message went out either.
        QVERIFY(!(new UpdateConfigMessage)->update());
        QTest::qWait(100);
        QVERIFY(w.farm.heard(11).isEmpty());
    }
};
// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
TW_TEST_SUITE(TestTransport);
#include "tst_transport.moc"
