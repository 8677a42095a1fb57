#include "CommonInformation.h"
#include "FarmFixture.h"
#include "TestSuites.h"

// Users and passwords on a controller and on the cloud, against the stand-in.
class TestUsers : public QObject {
    Q_OBJECT
    static void submitShows(FarmFixture &f, const QString &text, const QString &title)
    {
        // Presses submit, checks the box's text and title, and waits until it is gone so that the
        // next call cannot read an old one.
        QVERIFY(f.click(QStringLiteral("bt_submit")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), text);
        QCOMPARE(f.popup(QStringLiteral("MessageBox"))->property("title").toString(), title);
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
    }

private slots:
    void controllerPasswordChange()
    {
        FarmFixture f(QStringLiteral("127.0.62"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("wanggong"), QStringLiteral("wang123")));
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QVERIFY(f.click(QStringLiteral("upd_pwd")));
        QTRY_COMPARE(f.kind(), QStringLiteral("ChangePasswordView"));
        const QString input = QStringLiteral("输入错误");
        submitShows(f, QStringLiteral("请输入旧密码"), input);
        f.type(QStringLiteral("old_password"), QStringLiteral("wang123"));
        submitShows(f, QStringLiteral("请输入新密码"), input);
        f.type(QStringLiteral("new_password"), QStringLiteral(" New1 "));
        submitShows(f, QStringLiteral("请再次输入新密码"), input);
        // The repeat is compared with its capitals, although both would be sent as new1.
        f.type(QStringLiteral("rpt_password"), QStringLiteral(" new1 "));
        submitShows(f, QStringLiteral("两次输入的新密码不一致"), input);
        // The four refusals above were all made on the page, without a request.
        QCOMPARE(f.farm.heard(43).size(), 0);
        f.screenshot().save(
            qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/e2e-password.png"));

        // The new password goes as the sign-ins will send it; type and room close the message as "0".
        f.type(QStringLiteral("rpt_password"), QStringLiteral(" New1 "));
        submitShows(f, QStringLiteral("修改完成"), QStringLiteral("修改密码成功"));
        // Action 3, then user, old password and new password, each after its two-digit length: "
        // New1 " is trimmed and lower-cased to the four bytes new1.
        QCOMPARE(f.farm.heard(43).last().message,
            QStringLiteral("043308wanggong07wang1230"
                           "4new100"));
        // The old password is wrong now: the server's text is shown.
        submitShows(f, QStringLiteral("旧密码错误"), QStringLiteral("修改密码失败"));
        QVERIFY(f.click(QStringLiteral("bt_cancel")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomListView"));
    }

    void cloudPasswordChangeKeepsRefreshing()
    {
        FarmFixture f(QStringLiteral("127.0.63"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.cloudSignIn(QStringLiteral("zhaoyun"), QStringLiteral("zhao88")));
        QVERIFY(f.click(QStringLiteral("upd_pwd")));
        QTRY_COMPARE(f.kind(), QStringLiteral("OrvelChangePasswordView"));
        f.type(QStringLiteral("old_password"), QStringLiteral("zhao88"));
        f.type(QStringLiteral("new_password"), QStringLiteral("Zhao99"));
        f.type(QStringLiteral("rpt_password"), QStringLiteral("Zhao99"));
        submitShows(f, QStringLiteral("修改完成"), QStringLiteral("修改密码成功"));
        // The account stands twice, as the one signed in and as the one changed. Old and new
        // password follow, then type 0 and an empty house list, 0000.
        QCOMPARE(f.farm.heard(82).last().message,
            QStringLiteral("082307zhaoyun07zhaoyun06zhao8806zhao99") + QStringLiteral("00000"));
        // The stored password must change too, in the lower-cased form that was sent, or the next
        // refresh would go out with the old one.
        QCOMPARE(CommonInformation::get().passwd, QStringLiteral("zhao99"));
        QVERIFY(f.click(QStringLiteral("home")));
        QTRY_COMPARE(f.kind(), QStringLiteral("OrvelRoomListView"));
        // Far enough for a refresh of the house list to fall due.
        f.tick(10000);
        QTRY_VERIFY(f.farm.heard(84).last().message.contains(QStringLiteral("06zhao99")));
    }
};
TW_TEST_SUITE(TestUsers);
#include "tst_users.moc"
