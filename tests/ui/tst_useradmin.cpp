#include "CommonInformation.h"
#include "FarmFixture.h"
#include "TestSuites.h"
#include "UserAdminView.h"

#include <QQuickItem>

// User management on a controller and on the cloud, against the stand-in.
class TestUserAdmin : public QObject {
    Q_OBJECT
    // Scrolls the page so that a control below the fold can take a real click.
    static bool reveal(FarmFixture &f, const QString &name)
    {
        // Gives false when the control or the scroller is absent, so that the caller's QVERIFY
        // stops at its own line.
        QQuickItem *item = f.find(name);
        auto *scroller = f.find(QStringLiteral("scroller"));
        if (!item || !scroller)
            return false;
        // Measured inside the scrolled content, so the result does not depend on how far the page
        // is scrolled already.
        const qreal y
            = item->mapToItem(scroller->property("contentItem").value<QQuickItem *>(), QPointF()).y();
        // Negative when the content is shorter than the view. The max below turns that into 0,
        // since std::clamp needs its low bound not to exceed the high one.
        const qreal most = scroller->property("contentHeight").toReal() - scroller->height();
        // Aims to leave 200 above the control. With content 1000 high in a view of 600, a control
        // at 700 asks for 500 and gets the limit 400, so it stands 300 below the top.
        scroller->setProperty("contentY", std::clamp<qreal>(y - 200, 0, std::max<qreal>(0, most)));
        return true;
    }
    // Layouts settle on the next frame; a click before it would land on stale places.
    static void settle() { QTest::qWait(30); }
    static bool press(FarmFixture &f, const QString &name)
    {
        // The first wait lets the layout finish before reveal measures it, the second lets the
        // scrolled page take its new place before the click.
        settle();
        if (!reveal(f, name))
            return false;
        settle();
        return f.click(name);
    }
    static void typeIn(FarmFixture &f, const QString &name, const QString &text)
    {
        // The typed text replaces what the input holds: a code filled in from a row is gone
        // afterwards.
        QVERIFY(reveal(f, name));
        f.type(name, text);
    }
    static void alertShows(FarmFixture &f, const QString &text)
    {
        QTRY_COMPARE(f.popupText(QStringLiteral("MobileAlert")), text);
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        // Waits until the alert is gone, so that the next check cannot read this one's text.
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));
    }
    static void boxShows(FarmFixture &f, const QString &text, const QString &title)
    {
        // The same steps as alertShows, for the box the cloud page uses, which also has a title to
        // check.
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), text);
        QCOMPARE(f.popup(QStringLiteral("MessageBox"))->property("title").toString(), title);
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
    }
    static QString checkedType(FarmFixture &f)
    {
        // Returns the first checked type in this order, or an empty string if none is. A name
        // without a control on the current page is passed over.
        for (const char *name : {"house_work", "housemaster", "visitor", "housesingleer"})
            if (auto *t = f.control(name); t && t->property("checked").toBool())
                return QString::fromLatin1(name);
        return {};
    }

private slots:
    void controllerUsers()
    {
        FarmFixture f(QStringLiteral("127.0.120"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QVERIFY(f.click(QStringLiteral("bt_usermanager")));
        QTRY_COMPARE(f.kind(), QStringLiteral("UserView"));
        // The worker type is preset, which is why the first save below asks for a room.
        QCOMPARE(checkedType(f), QStringLiteral("house_work"));

        // A worker needs a room; an add needs a code and a password.
        QVERIFY(press(f, QStringLiteral("saveuser")));
        alertShows(f, QStringLiteral("温室工作人员需要制定工作温室"));
        // A supervisor needs no room, so the next save gets as far as the check of the code.
        QVERIFY(press(f, QStringLiteral("housemaster")));
        QVERIFY(press(f, QStringLiteral("saveuser")));
        alertShows(f, QStringLiteral("请输入用户代码"));
        typeIn(f, QStringLiteral("userid"), QStringLiteral("li"));
        // Blanks alone count as no password.
        typeIn(f, QStringLiteral("userpasswd"), QStringLiteral("   "));
        QVERIFY(press(f, QStringLiteral("saveuser")));
        alertShows(f, QStringLiteral("请输入用户密码"));
        // None of the three refused saves reached the server.
        QCOMPARE(f.farm.heard(43).size(), 0);

        QVERIFY(f.click(QStringLiteral("bt_query")));
        QTRY_VERIFY(f.find(QStringLiteral("datagrid2_row2")));
        QCOMPARE(f.farm.heard(41).last().message, QStringLiteral("0411041000"));

        // Selecting the worker's row fills the inputs; the room chooser binds him to zone 2.
        QVERIFY(press(f, QStringLiteral("datagrid2_row1")));
        QCOMPARE(f.control("userid")->property("text").toString(), QStringLiteral("wanggong"));
        QCOMPARE(checkedType(f), QStringLiteral("house_work"));
        QVERIFY(press(f, QStringLiteral("searchhouse")));
        QTRY_VERIFY(f.find(QStringLiteral("roomgrid_row1")));
        // The room chooser takes the place of the form, so the form's inputs cannot be found
        // meanwhile.
        QVERIFY(!f.find(QStringLiteral("userid")));
        // Choosing without a selected room leaves the chooser open.
        QVERIFY(press(f, QStringLiteral("bt_choose")));
        QVERIFY(f.find(QStringLiteral("roomgrid")));
        // Row names count from 0, so row1 is the second zone.
        QVERIFY(press(f, QStringLiteral("roomgrid_row1")));
        QVERIFY(press(f, QStringLiteral("bt_choose")));
        QTRY_VERIFY(f.find(QStringLiteral("userid")));
        QCOMPARE(f.control("workhouse")->property("text").toString(), QStringLiteral("2区"));

        // The code typed with a blank and a capital still names the selected user: a change.
        typeIn(f, QStringLiteral("userid"), QStringLiteral(" WangGong"));
        typeIn(f, QStringLiteral("userpasswd"), QStringLiteral(" Wang456 "));
        typeIn(f, QStringLiteral("username"), QStringLiteral(" 王工 "));
        // Counted before the save, to show below that a successful save asks for the list exactly
        // once more.
        const int lists = f.farm.heard(41).size();
        QVERIFY(press(f, QStringLiteral("saveuser")));
        alertShows(f, QStringLiteral("更新成功"));
        // After the code 043 comes the action, 1 for a change. Each text follows its two-digit
        // length, counted in UTF-8 bytes: 王工 is two characters but 06. The end is type 0, then the
        // room as length 1 and value 2. Code, password and name are trimmed, and code and password
        // are lower-cased.
        QCOMPARE(f.farm.heard(43).last().message, QStringLiteral("043108wanggong07wang45606王工012"));
        QTRY_COMPARE(f.farm.heard(41).size(), lists + 1);

        // A supervisor's room is cleared; another code is an add.
        QTRY_VERIFY(f.find(QStringLiteral("datagrid2_row1")));
        QVERIFY(press(f, QStringLiteral("datagrid2_row1")));
        QVERIFY(press(f, QStringLiteral("housemaster")));
        QCOMPARE(f.control("workhouse")->property("text").toString(), QString());
        typeIn(f, QStringLiteral("userid"), QStringLiteral("Li"));
        typeIn(f, QStringLiteral("userpasswd"), QStringLiteral("li1"));
        QVERIFY(press(f, QStringLiteral("saveuser")));
        alertShows(f, QStringLiteral("更新成功"));
        // Action 0 is an add. The name is still the one from the selected row, the type is 1, and
        // the cleared room goes as length 0.
        QCOMPARE(f.farm.heard(43).last().message, QStringLiteral("043002li03li106王工10"));

        // The server's refusal is shown with its text.
        QVERIFY(press(f, QStringLiteral("saveuser")));
        alertShows(f, QStringLiteral("更新失败:用户已存在"));

        // Delete removes the user whose code stands in the input, trimmed and lower-cased.
        QTRY_VERIFY(f.find(QStringLiteral("datagrid2_row2")));
        QVERIFY(press(f, QStringLiteral("datagrid2_row2")));
        QCOMPARE(f.control("userid")->property("text").toString(), QStringLiteral("guest"));
        typeIn(f, QStringLiteral("userid"), QStringLiteral(" Li "));
        QVERIFY(press(f, QStringLiteral("deleteuser")));
        alertShows(f, QStringLiteral("更新成功"));
        // Action 2 is a delete.
        QVERIFY(f.farm.heard(43).last().message.startsWith(QStringLiteral("043202li")));
        QVERIFY(!f.farm.farm().house(1)->user(QStringLiteral("li")));
        // The selected row was guest, who must survive: the input decides, not the selection.
        QVERIFY(f.farm.farm().house(1)->user(QStringLiteral("guest")));
    }

    void onlyASupervisorActs()
    {
        FarmFixture f(QStringLiteral("127.0.121"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("wanggong"), QStringLiteral("wang123")));
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        for (const QString &kind : {QStringLiteral("UserView"), QStringLiteral("OrvelUserView")}) {
            // Opens the page directly, whatever the menus offer to a worker.
            f.app->navigator()->replace(kind);
            QTRY_COMPARE(f.kind(), kind);
            for (const char *name : {"bt_query", "saveuser", "deleteuser"}) {
                QObject *action = f.control(name);
                QVERIFY(!action->property("enabled").toBool());
                // Asks for the action without a mouse click, so that more than the button's look
                // is tested.
                QMetaObject::invokeMethod(action, "trigger");
            }
            f.tick(300);
        }
        // Gives a request sent by mistake the time to arrive before the counts are checked.
        QTest::qWait(100);
        // 41 and 43 are the controller's list and change of users, 81 and 82 the cloud's.
        for (int code : {41, 43, 81, 82})
            QCOMPARE(f.farm.heard(code).size(), 0);
    }

    void housesOfAUser()
    {
        // Houses are parted by ^, id and name by ~, and the ids after | are the ticked ones: only
        // 7 here.
        const auto houses = OrvelUserView::readHouses(QStringLiteral("3~北区^7~南区|7,"));
        QCOMPARE(houses.rows, (QList<QStringList>{{"3", "北区"}, {"7", "南区"}}));
        QCOMPARE(houses.ticked, (QList<bool>{false, true}));
        // Empty entries make no row, and without the | part nothing is ticked.
        QCOMPARE(OrvelUserView::readHouses(QStringLiteral("3~北区^^")).ticked, QList<bool>{false});
    }

    void cloudUsers()
    {
        FarmFixture f(QStringLiteral("127.0.122"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.cloudSignIn(QStringLiteral("farmadmin"), QStringLiteral("yun2024")));
        QTRY_VERIFY(f.find(QStringLiteral("bt_usermanager")));
        QVERIFY(f.click(QStringLiteral("bt_usermanager")));
        QTRY_COMPARE(f.kind(), QStringLiteral("OrvelUserView"));
        QCOMPARE(checkedType(f), QStringLiteral("house_work"));
        const QString error = QStringLiteral("错误");
        // The worker type is checked here too, but the cloud page asks for no room: the code comes
        // first.
        QVERIFY(press(f, QStringLiteral("saveuser")));
        boxShows(f, QStringLiteral("请输入用户代码"), error);
        typeIn(f, QStringLiteral("userid"), QStringLiteral("Xiao"));
        typeIn(f, QStringLiteral("userpasswd"), QStringLiteral("  "));
        QVERIFY(press(f, QStringLiteral("saveuser")));
        boxShows(f, QStringLiteral("请输入用户密码"), error);

        // Before any row, a new user goes without houses.
        typeIn(f, QStringLiteral("userpasswd"), QStringLiteral("Xiao1"));
        QVERIFY(press(f, QStringLiteral("saveuser")));
        boxShows(f, QStringLiteral("更新成功"), QStringLiteral("更新成功"));
        QCOMPARE(f.farm.heard(82).size(), 1);
        // Action 0, then the signed-in account, the new user's code and password, an empty name as
        // 00, type 0 and the house list with a four-digit length, 0000.
        QCOMPARE(f.farm.heard(82).last().message,
            QStringLiteral("082009farmadmin04xiao05xiao1000") + QStringLiteral("0000"));
        // The list had not been asked for until this save.
        QTRY_COMPARE(f.farm.heard(81).size(), 1);
        QCOMPARE(f.farm.heard(81).last().message, QStringLiteral("08109farmadmin1041000"));
        QTRY_VERIFY(f.find(QStringLiteral("datagrid2_row2")));

        // The houses of the row selected last fill the choices, whichever reply comes first.
        standin::ReplyRule reorder;
        reorder.kind = standin::ReplyRule::Reorder;
        reorder.code = 46;
        f.farm.addRule(reorder);
        // The second row is pressed without waiting for the first row's houses, so both requests
        // are under way together.
        QVERIFY(press(f, QStringLiteral("datagrid2_row1")));
        QVERIFY(press(f, QStringLiteral("datagrid2_row2")));
        QTRY_COMPARE(f.farm.heard(46).size(), 2);
        QCOMPARE(f.farm.heard(46).first().message, QStringLiteral("04607zhaoyun1040212000000"));
        const QString yunguest
            = f.farm.farm().house(2)->name + QLatin1Char(',') + f.farm.farm().house(4)->name;
        QTRY_COMPARE(f.control("lb_userhouses")->property("text").toString(), yunguest);
        // Leaves time for a late reply to the first row, which must not replace the names shown.
        QTest::qWait(200);
        QCOMPARE(f.control("lb_userhouses")->property("text").toString(), yunguest);
        QCOMPARE(checkedType(f), QStringLiteral("housesingleer"));

        // A change waits for the selected user's houses, and carries them.
        standin::ReplyRule delay;
        delay.kind = standin::ReplyRule::Delay;
        delay.code = 46;
        delay.ms = 2000;
        f.farm.addRule(delay);
        QVERIFY(press(f, QStringLiteral("datagrid2_row1")));
        QTRY_COMPARE(f.farm.heard(46).size(), 3);
        typeIn(f, QStringLiteral("userpasswd"), QStringLiteral("zhao88"));
        QVERIFY(press(f, QStringLiteral("saveuser")));
        QTest::qWait(100);
        // Still only the add from before: the save is held back while the houses are missing.
        QCOMPARE(f.farm.heard(82).size(), 1);
        f.tick(2000);
        QTRY_COMPARE(f.farm.heard(82).size(), 2);
        // Action 1, and at the end type 0 and the four bytes "1,3,", the houses that arrived with
        // the delayed reply.
        QCOMPARE(f.farm.heard(82).last().message,
            QStringLiteral("082109farmadmin07zhaoyun06zhao8807zhaoyun0") + QStringLiteral("00041,3,"));
        boxShows(f, QStringLiteral("更新成功"), QStringLiteral("更新成功"));

        // The panel's ticks become the list to send on OK only.
        QTRY_VERIFY(f.find(QStringLiteral("datagrid2_row1")));
        QVERIFY(press(f, QStringLiteral("datagrid2_row1")));
        QTRY_VERIFY(
            f.control("lb_userhouses")->property("text").toString().contains(f.farm.farm().house(3)->name));
        QVERIFY(press(f, QStringLiteral("btn_add_houses")));
        QTRY_VERIFY(f.find(QStringLiteral("vs_houses_row1")));
        // Ticks house 2, then cancels: the list stays at houses 1 and 3.
        QVERIFY(press(f, QStringLiteral("vs_houses_row1")));
        QVERIFY(press(f, QStringLiteral("btn_houses_canel")));
        QCOMPARE(f.control("lb_userhouses")->property("text").toString(),
            f.farm.farm().house(1)->name + QLatin1Char(',') + f.farm.farm().house(3)->name);
        // The tick made before the cancel still stands when the panel opens again, so OK alone
        // adds house 2.
        QVERIFY(press(f, QStringLiteral("btn_add_houses")));
        QVERIFY(press(f, QStringLiteral("btn_houses_ok")));
        QCOMPARE(f.control("lb_userhouses")->property("text").toString(),
            f.farm.farm().house(1)->name + QLatin1Char(',') + f.farm.farm().house(2)->name + QLatin1Char(',')
                + f.farm.farm().house(3)->name);
        // Delete removes the user whose code stands in the input, not the selected row's.
        QVERIFY(f.farm.farm().account(QStringLiteral("xiao")));
        typeIn(f, QStringLiteral("userid"), QStringLiteral(" Xiao "));
        QVERIFY(press(f, QStringLiteral("deleteuser")));
        boxShows(f, QStringLiteral("更新成功"), QStringLiteral("更新成功"));
        QVERIFY(f.farm.heard(82).last().message.startsWith(QStringLiteral("082209farmadmin04xiao")));
        // The house list on the page goes along with a delete as well: "1,2,3," is six bytes.
        QVERIFY(f.farm.heard(82).last().message.endsWith(QStringLiteral("000061,2,3,")));
        QVERIFY(!f.farm.farm().account(QStringLiteral("xiao")));
        QVERIFY(f.farm.farm().account(QStringLiteral("zhaoyun")));
    }
};
TW_TEST_SUITE(TestUserAdmin);
#include "tst_useradmin.moc"
