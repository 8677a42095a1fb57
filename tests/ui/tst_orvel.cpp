#include "CommonInformation.h"
#include "Communication.h"
#include "FarmFixture.h"
#include "HouseRows.h"
#include "OrvelLoginRequest.h"
#include "Properties.h"
#include "SavedSignIns.h"
#include "TestSuites.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

// The cloud's road: sign in, page through houses, enter one directly or through
// the relay, and come back to the cloud list.
class TestOrvel : public QObject {
    Q_OBJECT
    // Signed in to the cloud with the first page listed: the list's rows.
    static QAbstractItemModel *cloudList(FarmFixture &f)
    {
        if (!f.started)
            return nullptr;
        f.start();
        if (!f.cloudSignIn(QStringLiteral("farmadmin"), QStringLiteral("yun2024")))
            return nullptr;
        auto *model = qobject_cast<QAbstractItemModel *>(f.control("all_room_list"));
        return model && QTest::qWaitFor([&] { return model->rowCount() > 0; }, 5000) ? model : nullptr;
    }

private slots:
    void init() { OrvelLoginRequest::pageSize = 99; }

    void listPagesAndRefreshes()
    {
        FarmFixture f(QStringLiteral("127.0.60"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.cloudSignIn(QStringLiteral("FarmAdmin "), QStringLiteral("yun2024")));
        QCOMPARE(f.farm.heard(84).size(), 1);
        QCOMPARE(
            f.farm.heard(84)[0].message, QStringLiteral("08409farmadmin07yun20240001") + QStringLiteral("1"));
        // The stored list shows at once; the refresh waits for the tenth tick.
        QTRY_VERIFY(f.find(QStringLiteral("row0")));
        QVERIFY(f.find(QStringLiteral("bt_usermanager")));
        auto *rows = f.control("all_room_list");
        QVERIFY(qobject_cast<QAbstractItemModel *>(rows)->rowCount() > 0);
        f.screenshot().save(
            qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/e2e-cloud-list.png"));
        f.tick(8000);
        QCOMPARE(f.farm.heard(84).size(), 1);
        f.tick(1000);
        QTRY_COMPARE(f.farm.heard(84).size(), 2);

        // Page size 4 with four houses on page 1: the next page exists.
        QCOMPARE(OrvelLoginRequest::pageSize, 4);
        QVERIFY(f.control("page_down")->property("enabled").toBool());
        QVERIFY(!f.control("page_up")->property("enabled").toBool());
        QVERIFY(f.click(QStringLiteral("page_down")));
        auto *model = qobject_cast<QAbstractItemModel *>(rows);
        QCOMPARE(model->rowCount(), 0);
        f.tick(1000);
        QTRY_COMPARE(f.farm.heard(84).size(), 3);
        QVERIFY(f.farm.heard(84).last().message.endsWith(QStringLiteral("00012")));
        QTRY_VERIFY(model->rowCount() > 0);
        // Page 2 holds one house: no further page.
        QTRY_VERIFY(!f.control("page_down")->property("enabled").toBool());
        QVERIFY(f.control("page_up")->property("enabled").toBool());
    }

    // Each reply is tied to the send that asked: a late page-1 answer never
    // fills page 2, turns the page or enables a page button; a cut answer
    // leaves the rows and the stored list as they were.
    void lateOrCutRepliesLeaveThePageAlone()
    {
        FarmFixture f(QStringLiteral("127.0.88"));
        auto *model = cloudList(f);
        QVERIFY(model);
        QCOMPARE(OrvelLoginRequest::pageSize, 4);
        const int pageOneRows = model->rowCount();
        const QString pageOne = CommonInformation::get().orvelHouses;

        // A cut refresh changes nothing.
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Cut, .code = 84, .bytes = 40});
        f.tick(9000);
        QTRY_COMPARE(f.farm.heard(84).size(), 2);
        QTest::qWait(50);
        QCOMPARE(CommonInformation::get().orvelHouses, pageOne);
        QCOMPARE(model->rowCount(), pageOneRows);
        QCOMPARE(OrvelLoginRequest::pageSize, 4);

        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Delay, .code = 84, .ms = 3000});
        f.tick(10000);
        QTRY_COMPARE(f.farm.heard(84).size(), 3);
        QVERIFY(f.click(QStringLiteral("page_down")));
        QCOMPARE(model->rowCount(), 0);
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Hang, .code = 84, .times = 0});
        f.tick(1000);
        QTRY_COMPARE(f.farm.heard(84).size(), 4);
        QVERIFY(f.farm.heard(84).last().message.endsWith(QStringLiteral("00012")));
        // The page-1 answer arrives now, while page 2 is still asked for.
        f.tick(3000);
        QTest::qWait(100);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(f.control("lb_page")->property("text").toString(), QStringLiteral("第 2 页"));
        QVERIFY(!f.control("page_up")->property("enabled").toBool());
        QVERIFY(!f.control("page_down")->property("enabled").toBool());

        f.farm.clearRules();
        f.tick(1000);
        QTRY_VERIFY(model->rowCount() > 0);
        QVERIFY(CommonInformation::get().orvelHouses != pageOne);
        QVERIFY(f.control("page_up")->property("enabled").toBool());
        QCOMPARE(f.control("lb_page")->property("text").toString(), QStringLiteral("第 2 页"));
    }

    // Through the login view: an error text, a reply cut inside a field and one
    // that ends after its code are refusals, each shown, and change nothing.
    void cloudSignInRefusesAllButAWholeAcceptance()
    {
        FarmFixture f(QStringLiteral("127.0.213"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(QTest::qWaitFor([&] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000));
        f.type(QStringLiteral("usercode"), QStringLiteral("farmadmin"));
        f.type(QStringLiteral("userpass"), QStringLiteral("yun2024"));
        QVERIFY(f.click(QStringLiteral("orvellogin")));
        const QList<standin::ReplyRule> replies{
            {.kind = standin::ReplyRule::ErrorText, .code = 84, .text = QStringLiteral("err busy")},
            {.kind = standin::ReplyRule::Cut, .code = 84, .bytes = 4}, // "0840"
            {.kind = standin::ReplyRule::Cut, .code = 84, .bytes = 5}, // "08400"
            {.kind = standin::ReplyRule::Cut, .code = 84, .bytes = 40}, // inside the house list
        };
        auto &ci = CommonInformation::get();
        for (const standin::ReplyRule &rule : replies) {
            const qsizetype heard = f.farm.heard(84).size();
            f.farm.addRule(rule);
            QVERIFY(f.click(QStringLiteral("bt_login")));
            QTRY_COMPARE(f.farm.heard(84).size(), heard + 1);
            QTRY_COMPARE(
                f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("登录失败,请检查用户名密码"));
            QCOMPARE(f.kind(), QStringLiteral("GreenHouseLoginView"));
            if (rule.kind == standin::ReplyRule::ErrorText)
                f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
                    + QStringLiteral("/screens/login-cloud-refused.png"));
            QVERIFY(ci.orvelHouses.isEmpty());
            QVERIFY(ci.orvelUserCode.isEmpty());
            QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
            QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));
        }
        QCOMPARE(OrvelLoginRequest::pageSize, 99);
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QTRY_COMPARE(f.kind(), QStringLiteral("OrvelRoomListView"));
        QCOMPARE(ci.orvelUserCode, QStringLiteral("farmadmin"));
    }

    // A refresh that ends after its code, or that is an error text, keeps the
    // rows, the stored list, the user type and the page size.
    void refreshesWithoutAHouseListKeepTheList()
    {
        FarmFixture f(QStringLiteral("127.0.214"));
        auto *model = cloudList(f);
        QVERIFY(model);
        // Each refresh's request goes once its answer has been handled.
        const auto answered = [&] { return f.view()->findChildren<OrvelLoginRequest *>().isEmpty(); };
        f.tick(9000);
        QTRY_COMPARE(f.farm.heard(84).size(), 2);
        QTRY_VERIFY(answered());
        QCOMPARE(OrvelLoginRequest::pageSize, 4);
        auto &ci = CommonInformation::get();
        const QString houses = ci.orvelHouses;
        const int rows = model->rowCount();
        for (const standin::ReplyRule &rule :
            {standin::ReplyRule{.kind = standin::ReplyRule::Cut, .code = 84, .bytes = 5},
                standin::ReplyRule{.kind = standin::ReplyRule::ErrorText,
                .code = 84,
                .text = QStringLiteral("err stand-in refuses, try later")}}) {
            const qsizetype heard = f.farm.heard(84).size();
            f.farm.addRule(rule);
            f.tick(10000);
            QTRY_COMPARE(f.farm.heard(84).size(), heard + 1);
            QTRY_VERIFY(answered());
            QCOMPARE(model->rowCount(), rows);
            QCOMPARE(ci.orvelHouses, houses);
            QCOMPARE(ci.usertype, QStringLiteral("1"));
            QCOMPARE(OrvelLoginRequest::pageSize, 4);
            QVERIFY(f.control("page_down")->property("enabled").toBool());
        }
    }

    // The next page is offered as the last reply's page size says, even when
    // that reply was refused and showed nothing.
    void pageDownFollowsThePageSizeOfEveryReply()
    {
        FarmFixture f(QStringLiteral("127.0.158"));
        auto *model = cloudList(f);
        QVERIFY(model);
        QCOMPARE(OrvelLoginRequest::pageSize, 4);
        QVERIFY(f.control("page_down")->property("enabled").toBool());
        const int rows = model->rowCount();
        f.farm.farm().account(QStringLiteral("farmadmin"))->user.password = QStringLiteral("changed");
        f.farm.farm().pageSize = 5;
        f.tick(9000);
        QTRY_COMPARE(f.farm.heard(84).size(), 2);
        QTRY_COMPARE(OrvelLoginRequest::pageSize, 5);
        QTRY_VERIFY(!f.control("page_down")->property("enabled").toBool());
        QCOMPARE(model->rowCount(), rows);
        f.farm.farm().pageSize = 4;
        f.tick(10000);
        QTRY_COMPARE(f.farm.heard(84).size(), 3);
        QTRY_VERIFY(f.control("page_down")->property("enabled").toBool());
    }

    // A day of the livestock list's refreshes leaves at most one sign-in
    // request, and with it one copy of the password, alive.
    void livestockListFreesItsSignIns()
    {
        FarmFixture f(QStringLiteral("127.0.89"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.cloudSignIn(QStringLiteral("farmadmin"), QStringLiteral("yun2024")));
        f.app->navigator()->replace(QStringLiteral("BreedingOrvelRoomListView"));
        QTRY_COMPARE(f.kind(), QStringLiteral("BreedingOrvelRoomListView"));
        QTRY_VERIFY(f.farm.heard(84).size() >= 2);
        const auto refreshes = [&](int n) {
            for (int i = 0; i < n; ++i) {
                const qsizetype heard = f.farm.heard(84).size();
                f.tick(10000);
                if (!QTest::qWaitFor([&] { return f.farm.heard(84).size() > heard; }, 5000))
                    return false;
            }
            return QTest::qWaitFor([&] { return f.view()->findChildren<OrvelLoginRequest *>().size() <= 1; });
        };
        QVERIFY(refreshes(30));
        // A refresh that fails is freed too.
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Drop, .code = 84, .times = 0});
        QVERIFY(refreshes(5));
        f.farm.clearRules();
    }

    // An empty zone text makes no row: a "#" at the end, an "@" with nothing after it.
    void emptyZoneTextsMakeNoRows()
    {
        const QString zone = QStringLiteral("1|1|0|255|650|12000|0|0|0|0|0|0|3.9|0|0|0|0|0");
        HouseRows rows(HouseList::Form::List, nullptr);
        QCOMPARE(rows.show(QStringLiteral("东区,127.0.0.1,3551,1,7,2@") + zone
                     + QStringLiteral("#^西区,127.0.0.1,3552,1,7,3@^北区,127.0.0.1,3553,1,7,4@") + zone),
            2);
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(rows.at(1).name, QStringLiteral("北区"));
        // A fraction is cut; a number beyond any code, or one in another notation, is 0.
        QCOMPARE(rows.at(0).housetype, 3);
        for (const char *type : {"99999999999999999999", "1e3", "-4", "x"}) {
            QString z = zone;
            z.replace(QStringLiteral("3.9"), QLatin1String(type));
            rows.show(QStringLiteral("东区,127.0.0.1,3551,1,7,2@") + z);
            QCOMPARE(rows.at(0).housetype, 0);
        }
    }

    void enterHouseDirectlyAndThroughRelay()
    {
        FarmFixture f(QStringLiteral("127.0.61"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.cloudSignIn(QStringLiteral("farmadmin"), QStringLiteral("yun2024")));
        auto &ci = CommonInformation::get();
        QCOMPARE(ci.usertype, QStringLiteral("1"));
        QTRY_VERIFY(f.find(QStringLiteral("row0")));
        QVERIFY(f.click(QStringLiteral("row0")));
        QTRY_COMPARE(f.kind(), QStringLiteral("OrvelLoginRoomView"));
        QVERIFY(f.find(QStringLiteral("password"))->property("text").toString().isEmpty());

        // A refused password keeps the screen; the code ending in admin signs in as admin.
        f.type(QStringLiteral("password"), QStringLiteral("wrong"));
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("登录失败,请检查用户名密码"));
        QCOMPARE(f.farm.heard(40).last().message, QStringLiteral("04005admin05wrong"));
        QCOMPARE(f.farm.heard(40).last().server, QStringLiteral("house1"));
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));
        f.type(QStringLiteral("password"), QStringLiteral("lvye01"));
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomListView"));
        QCOMPARE(SavedSignIns::readPassword(SavedSignIns::cockie, QStringLiteral("71")).value_or(QString()),
            QStringLiteral("lvye01"));
        QCOMPARE(ci.houseid, 1);

        // Back to the cloud: the account, its server and its user type return.
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        ci.usertype = QStringLiteral("0");
        QVERIFY(f.click(QStringLiteral("enter_roomlist")));
        QTRY_COMPARE(f.kind(), QStringLiteral("OrvelRoomListView"));
        QCOMPARE(ci.usercode, QStringLiteral("farmadmin"));
        QCOMPARE(ci.usertype, QStringLiteral("1"));
        QCOMPARE(HostConnection::getServerAddr(), ci.orvelAddr());

        // House 3 sits behind the relay; its remembered password is empty until accepted.
        QTRY_VERIFY(f.find(QStringLiteral("row2")));
        auto *model = qobject_cast<QAbstractItemModel *>(f.control("all_room_list"));
        int relayed = -1;
        for (int r = 0; r < model->rowCount() && relayed < 0; ++r)
            if (model->data(model->index(r, 0), Qt::UserRole + 1).toString() == QLatin1String("3"))
                relayed = r;
        QVERIFY(relayed >= 0);
        QVERIFY(QMetaObject::invokeMethod(f.view(), "all_room_list_clickHandler", Q_ARG(int, relayed)));
        QTRY_COMPARE(f.kind(), QStringLiteral("OrvelLoginRoomView"));
        f.type(QStringLiteral("password"), QStringLiteral("Yumiao03 "));
        QVERIFY(f.click(QStringLiteral("bt_login")));
        QTRY_VERIFY(f.farm.heard(40).last().house == 3);
        QCOMPARE(f.farm.heard(40).last().server, QStringLiteral("cloud"));
        QCOMPARE(f.farm.heard(40).last().message, QStringLiteral("04005admin09Yumiao03 "));
    }

    // The desktop line recolours with its data: the name follows the house's
    // connection, the readings their faults.
    void desktopRowColours()
    {
        const auto house = [](const char *online, const char *temperature) {
            return QStringLiteral("东区温室,127.0.0.1,3551,%1,7,2@1|1|0|%2|650|12000|0|0|0|0|0|0|0|0|0|0|0|0")
                .arg(QLatin1String(online), QLatin1String(temperature));
        };
        HouseRows rows(HouseList::Form::Wall, nullptr);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("houseRows"), &rows);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tendwell.Views.Shared\n"
                          "ListView { width: 1200; height: 200; model: houseRows;"
                          " delegate: RoomBaseItemListRender {} }",
            QUrl());
        std::unique_ptr<QObject> list(component.create());
        QVERIFY2(list, qPrintable(component.errorString()));
        const auto label = [&](const char *name) -> QQuickItem * {
            auto *item = qobject_cast<QQuickItem *>(list.get());
            for (QQuickItem *row : item->property("contentItem").value<QQuickItem *>()->childItems())
                if (row->objectName() == QLatin1String("row0"))
                    return row->findChild<QQuickItem *>(QLatin1String(name));
            return nullptr;
        };
        const auto colour = [&](const char *name) {
            QQuickItem *item = label(name);
            return item ? item->property("color").value<QColor>().name() : QStringLiteral("missing");
        };

        rows.show(house("0", "255"));
        QMetaObject::invokeMethod(list.get(), "forceLayout");
        QTRY_COMPARE(colour("room_name"), "#ff0000");
        QCOMPARE(colour("room_info"), "#000000");
        QCOMPARE(label("room_name")->property("text").toString(), "东区温室 1号区");
        QCOMPARE(label("line_status")->property("text").toString(), "在线");

        rows.show(house("1", "65535"));
        QCOMPARE(colour("room_name"), "#000000");
        QCOMPARE(colour("room_info"), "#ff0000");
        QVERIFY(label("room_info")->property("text").toString().startsWith("温度 故障"));
    }
};
TW_TEST_SUITE(TestOrvel);
#include "tst_orvel.moc"
