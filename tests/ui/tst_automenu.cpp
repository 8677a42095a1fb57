/*
 * Drives the AutoMenuView against a farm server run by the fixture, and checks what a save
 * uploads, when it is refused, and what a reload brings back. The server's stored text is read and
 * changed directly through storedConfig, while the client works on its own map in
 * CommonInformation; the two meet only when a menu fetches or a save uploads. Message 10 is
 * counted as a fetch and message 11 as an upload. Most steps end in a MessageBox, which must be
 * closed and gone before the next one is read.
 */
#include "CommonInformation.h"
#include "FarmFixture.h"
#include "SaveAndApply.h"
#include "TestSuites.h"

namespace {
// Returns a reference into the server's files, so an assignment changes what the next fetch
// delivers. The name comes from the serial of the current zone, so a zone has to be open before
// the call.
QString &storedConfig(FarmFixture &f)
{
    return f.farm.farm()
        .house(1)
        ->files[QStringLiteral("config/auto/%1.properties").arg(CommonInformation::get().serial())];
}

} // namespace

class TestAutoMenu : public QObject {
    Q_OBJECT
private slots:
    void saveSendsBackEveryKeyUnchanged()
    {
        FarmFixture f(QStringLiteral("127.0.50"));
        QVERIFY(f.openAutoMenu());
        // Keys that no editor knows travel as they came, a bare key included.
        QString &stored = storedConfig(f);
        // Entries are separated by "^". The appended version=7 fixes the start of the count: the
        // first save must store 8 and the second 9.
        stored += QStringLiteral("^zz.unknown=a b c^bareflag^version=7");
        // The client still holds the text fetched earlier. Going back to the room and entering the
        // menu again makes it fetch the changed one.
        f.app->navigator()->replace(QStringLiteral("RoomDetailView"));
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QVERIFY(f.click(QStringLiteral("bt_auto")));
        QTRY_COMPARE(f.kind(), QStringLiteral("AutoMenuView"));
        // Taken from the server's text just before the save, as the state that the upload must
        // reproduce.
        const PropertyMap before = mapOf(stored);

        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("更新成功"));
        const auto uploads = f.farm.heard(11);
        QCOMPARE(uploads.size(), 1);
        QVERIFY(uploads[0].message.contains(QStringLiteral("^#$")));
        PropertyMap after = mapOf(stored);
        QCOMPARE(after.value(QStringLiteral("version")), QStringLiteral("8"));
        QCOMPARE(after.value(QStringLiteral("size")), QStringLiteral("8"));
        // A null value with the key present is how a bare key differs from "bareflag=", whose
        // value would be empty but not null.
        QVERIFY(
            after.value(QStringLiteral("bareflag")).isNull() && after.contains(QStringLiteral("bareflag")));
        // These four keys may be rewritten by a save, so they leave both sides before the rest is
        // compared as a whole.
        for (const char *stamp : {"version", "size", "weatherlight", "weatherlight.time"})
            after.remove(QLatin1String(stamp));
        PropertyMap expected = before;
        for (const char *stamp : {"version", "size", "weatherlight", "weatherlight.time"})
            expected.remove(QLatin1String(stamp));
        QCOMPARE(after, expected);
        // The text goes up sorted by character code.
        const QStringList lines = stored.split(QLatin1Char('^'));
        QVERIFY(std::is_sorted(lines.begin(), lines.end()));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        // A second save raises the version again from the map.
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("更新成功"));
        QCOMPARE(mapOf(stored).value(QStringLiteral("version")), QStringLiteral("9"));
    }

    void gatesAndRefusals()
    {
        FarmFixture f(QStringLiteral("127.0.51"));
        QVERIFY(f.openAutoMenu());
        auto &ci = CommonInformation::get();
        // A copy, not a reference: it must keep the old text so that the last check can detect a
        // change on the server.
        const QString stored = storedConfig(f);

        // A server copy asks first; Cancel sends nothing and asks again next time.
        f.app->navigator()->replace(QStringLiteral("AutoMenuView"), true);
        // The true given to replace opens the menu as a server copy, and this makes the save ask
        // first.
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), SaveAndApply::kServerCopy);
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("cancel")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), SaveAndApply::kServerCopy);
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("cancel")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QCOMPARE(f.farm.heard(11).size(), 0);

        // A time point without rules refuses the upload, and the map stays as it was.
        ci.config->insert(QStringLiteral("rule.1.group.1.rule.size"), QStringLiteral("0"));
        // The point now has no rules, and its frequency target is not a number. The refused save
        // must leave both as they are, without tidying up any value in the map.
        ci.config->insert(QStringLiteral("rule.1.group.1.frequency_target"), QStringLiteral("abc"));
        const PropertyMap refused = *ci.config;
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_VERIFY(f.popupText(QStringLiteral("MessageBox")).isEmpty() == false);
        QCOMPARE(f.popupText(QStringLiteral("MessageBox")), SaveAndApply::kServerCopy);
        // OK accepts the server copy, and the same save goes on to the check of the rules, which
        // refuses it.
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(f.popupText(QStringLiteral("MessageBox")).contains(QStringLiteral("没有设定规则")));
        QCOMPARE(*ci.config, refused);
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        // After OK the same menu no longer warns.
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_VERIFY(f.popupText(QStringLiteral("MessageBox")).contains(QStringLiteral("没有设定规则")));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));

        // A visitor is refused before anything else.
        ci.usertype = QStringLiteral("2");
        // The faulty time point is still in the map, so getting the visitor message here also
        // proves the order of the checks.
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), SaveAndApply::kVisitor);
        QCOMPARE(f.farm.heard(11).size(), 0);
        QCOMPARE(storedConfig(f), stored);
    }

    void weatherBoxesAndReload()
    {
        FarmFixture f(QStringLiteral("127.0.52"));
        QVERIFY(f.openAutoMenu());
        // Kept for a comparison of addresses after the reload, which must have built another view.
        auto *view = f.view();
        auto *use = view->property("cbx_use_weather_light").value<QObject *>();
        auto *time = view->property("cbx_time_weather_light").value<QObject *>();
        // The demo zone follows the weather without a time table.
        QVERIFY(use->property("checked").toBool());
        QVERIFY(!time->property("checked").toBool());
        // Each click turns its box over: the first from on to off, stored as weatherlight=0, the
        // second from off to on, stored as weatherlight.time=1.
        QVERIFY(f.click(QStringLiteral("cbx_use_weather_light")));
        QVERIFY(f.click(QStringLiteral("cbx_time_weather_light")));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("更新成功"));
        const PropertyMap stored = mapOf(storedConfig(f));
        QCOMPARE(stored.value(QStringLiteral("weatherlight")), QStringLiteral("0"));
        QCOMPARE(stored.value(QStringLiteral("weatherlight.time")), QStringLiteral("1"));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));

        // The reload is announced once the configuration has arrived, in a new menu.
        storedConfig(f) += QStringLiteral("^weatherlight.time=0");
        // The button that the server-copy warning names shows that name.
        QVERIFY(SaveAndApply::kServerCopy.contains(QStringLiteral("云端...")));
        QVERIFY(f.showsText(QStringLiteral("orvel_funs"), QStringLiteral("云端...")));
        QVERIFY(f.click(QStringLiteral("orvel_funs")));
        QTRY_VERIFY(f.find(QStringLiteral("orvel_panel")));
        // Opening the menu has already fetched, so the reload is measured as one more than this
        // count.
        const int fetches = f.farm.heard(10).size();
        QVERIFY(f.click(QStringLiteral("download_from_local")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("已加载为本地最新配置"));
        QCOMPARE(f.farm.heard(10).size(), fetches + 1);
        QVERIFY(f.view() != view);
        QVERIFY(!f.find(QStringLiteral("orvel_panel")));
        // The stored text now holds weatherlight.time twice, first 1 from the save and then the
        // appended 0. The box is off only if the new text was fetched and the later entry won.
        QVERIFY(
            !f.view()->property("cbx_time_weather_light").value<QObject *>()->property("checked").toBool());
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/AutoMenuView-reloaded.png"));
    }
};
TW_TEST_SUITE(TestAutoMenu);
#include "tst_automenu.moc"
