#include "CommonInformation.h"
#include "ControllerView.h"
#include "FarmFixture.h"
#include "TestSuites.h"

// Manual control against the stand-in: what goes on the wire, and what the zone shows afterwards.
class TestManual : public QObject {
    Q_OBJECT

    static QString mask(std::initializer_list<int> on)
    {
        // Positions count from 0 at the left: mask({2}) gives 0010000000000000, and an empty list
        // gives sixteen zeros. Positions must stay below 16.
        QString m(16, QLatin1Char('0'));
        for (int p : on)
            m[p] = QLatin1Char('1');
        return m;
    }
    static QString command(const QString &control, const QString &sw, const QString &wa,
        const QString &serial, const QString &user, const QString &flag, const QString &option,
        const QStringList &times = {}, int changed = 0)
    {
        // Builds a message 15: code, serial after a one-digit length, control, the two masks, user
        // after a two-digit length, flag and option. For serial 1 and admin the user part is
        // 05admin.
        QString t = QStringLiteral("015") + QString::number(serial.size()) + serial + control + sw + wa
            + QStringLiteral("%1").arg(user.size(), 2, 10, QLatin1Char('0')) + user + flag + option;
        // Ten times always go out, and missing ones count as 0. The list 0, 0, 90 becomes 10, 10,
        // 290 and then seven times 10, each being a length digit and its value. One digit for the
        // length limits a value to nine characters.
        for (int i = 0; i < 10; ++i) {
            const QString d = times.value(i, QStringLiteral("0"));
            t += QString::number(d.size()) + d;
        }
        const QString c = QString::number(changed);
        return t + QString::number(c.size()) + c;
    }

    // The parts of a message 15 for a one-digit serial and the user admin.
    struct Parts {
        QString control, switcher, water, flag, option;
        QStringList times;
        QString changed;
    };
    // The fixed offsets follow from the sizes: code 0 to 2, serial length 3, serial 4, control 5,
    // masks from 6 and 22, user length 38, admin 40 to 44, flag 45, option 46. A longer serial or
    // another user name would shift everything behind it.
    static Parts parts(const QString &m)
    {
        Parts p{m.mid(5, 1), m.mid(6, 16), m.mid(22, 16), m.mid(45, 1), m.mid(46, 1), {}, {}};
        qsizetype at = 47;
        // Walks eleven fields that each follow a length digit: ten times and then the change
        // count. With 290 at the position, n is 2, the value is 90, and the position moves on by
        // 3.
        for (int i = 0; i < 11; ++i) {
            const int n = m.mid(at, 1).toInt();
            if (i < 10)
                p.times << m.mid(at + 1, n);
            if (i == 10)
                p.changed = m.mid(at + 1, n);
            at += 1 + n;
        }
        return p;
    }

    // Goes from sign-in through the list and the first zone to the control view. The checks return
    // from this helper alone when they fail, so a test would run on from whichever view was
    // reached.
    static void openManual(FarmFixture &f)
    {
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        f.tick(300);
        QTRY_VERIFY(f.find(QStringLiteral("row0")));
        QVERIFY(f.click(QStringLiteral("row0")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomDetailView"));
        f.tick(300);
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QVERIFY(f.click(QStringLiteral("bt_manual")));
        QTRY_COMPARE(f.kind(), QStringLiteral("ControllerView"));
        // Three messages 9 have been heard by now. Waiting for the third gives later tests a fixed
        // starting count; the watering test expects its next one to be number 4.
        QTRY_COMPARE(f.farm.heard(9).size(), 3);
    }

private slots:
    void switchedFanShowsOnInTheDetail()
    {
        FarmFixture f(QStringLiteral("127.0.40"));
        openManual(f);
        const QString serial = CommonInformation::get().serial();
        QVERIFY(f.click(QStringLiteral("fan_1")));
        // Opening a side window closes its partner; nothing goes out while idle.
        QVERIFY(f.click(QStringLiteral("side_curtain_off")));
        QVERIFY(f.click(QStringLiteral("side_curtain_on")));
        QCOMPARE(f.farm.heard(15).size(), 0);
        // Idle shows grey; running shows red as soon as it starts.
        QCOMPARE(f.drawnColour(QStringLiteral("start")), QColor(0xCC, 0xCC, 0xCC));
        QVERIFY(f.click(QStringLiteral("start")));
        QTRY_COMPARE(f.drawnColour(QStringLiteral("start")), QColor(0xFF, 0, 0));
        // Under a desktop pointer (this platform reports no hover by itself) it stays red.
        QQuickItem *start = f.find(QStringLiteral("start"));
        start->setProperty("hoverEnabled", true);
        QTest::mouseMove(f.window(), start->mapToScene(QPointF(start->width() / 4, 12)).toPoint());
        QTRY_VERIFY(start->property("hovered").toBool());
        QCOMPARE(f.drawnColour(QStringLiteral("start")), QColor(0xFF, 0, 0));
        QTRY_COMPARE(f.farm.heard(15).size(), 1);
        const QString sent = f.farm.heard(15)[0].message;
        const Parts p = parts(sent);
        QCOMPARE(p.control, QStringLiteral("1"));
        // Position 0 belongs to fan_1 and position 1 to fan_2, which wasn't clicked. The 1 and 0
        // after them are the window pair, with the side clicked last switched on.
        QCOMPARE(p.switcher.left(4), QStringLiteral("1010"));
        // The valves stay off on this pane; the rest is what the zone reported.
        QCOMPARE(p.water.left(10), QString(10, QLatin1Char('0')));
        // The masks and the flag are taken from the message itself, so this line doesn't test
        // them. It proves the rest: the layout, the serial, the user, option 0, ten times of 0 and
        // a change count of 0.
        QCOMPARE(sent, command("1", p.switcher, p.water, serial, "admin", p.flag, "0"));
        // Before 18:00 nothing repeats.
        f.tick(20000);
        QCOMPARE(f.farm.heard(15).size(), 1);
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/ControllerView-running.png"));

        QVERIFY(f.click(QStringLiteral("return_detail")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomDetailView"));
        // The new view shows the fan's state after its poll, so the clock has to move before the
        // colour can be waited for.
        f.tick(300);
        // Fan 1 (caption key 1) is green at the next poll.
        QTRY_COMPARE(f.view()->property("indicators").toList().value(0).toMap().value("color").toString(),
            QStringLiteral("#00FF00"));
        QCOMPARE(f.view()->property("tx_control").value<QObject *>()->property("text").toString(),
            QStringLiteral("手动"));
    }

    void eveningRepeatAndStop()
    {
        FarmFixture f(QStringLiteral("127.0.41"));
        // Set before anything is started, so that the first start already falls in the evening and
        // arms the repeat.
        f.clock.setNow(QDateTime(QDate(2026, 6, 1), QTime(20, 0)));
        openManual(f);
        QVERIFY(f.click(QStringLiteral("start")));
        QTRY_COMPARE(f.farm.heard(15).size(), 1);
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(15).size(), 2);
        QCOMPARE(f.farm.heard(15)[1].message, f.farm.heard(15)[0].message);
        // A switch while running replaces the repeat by one with the new masks.
        QVERIFY(f.click(QStringLiteral("fan_2")));
        QTRY_COMPARE(f.farm.heard(15).size(), 3);
        const QString withFan = f.farm.heard(15)[2].message;
        QCOMPARE(parts(withFan).switcher.mid(1, 1), QStringLiteral("1"));
        QVERIFY(withFan != f.farm.heard(15)[0].message);
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(15).size(), 4);
        QCOMPARE(f.farm.heard(15)[3].message, withFan);
        // Stop sends the current masks with "9" and ends the repeat.
        QVERIFY(f.click(QStringLiteral("start")));
        QTRY_COMPARE(f.farm.heard(15).size(), 5);
        const Parts stop = parts(f.farm.heard(15)[4].message);
        QCOMPARE(stop.control, QStringLiteral("9"));
        QCOMPARE(stop.switcher, parts(withFan).switcher); // the current masks, not zeros
        QTRY_COMPARE(f.drawnColour(QStringLiteral("start")), QColor(0xCC, 0xCC, 0xCC));
        // Three full periods pass without a sixth message. The timer is a static member shared by
        // all instances of the view, so it is also checked directly: left armed, it would outlast
        // the view.
        f.tick(15000);
        QCOMPARE(f.farm.heard(15).size(), 5);
        QVERIFY(!DeviceControllerView::interval.pending());
    }

    // A reply that ends between its fields has no effect; one that cannot be
    // handled raises one notice, however many evening repeats bring it again.
    void manualRepliesRaiseAtMostOneNotice()
    {
        FarmFixture f(QStringLiteral("127.0.86"));
        f.clock.setNow(QDateTime(QDate(2026, 6, 1), QTime(20, 0)));
        openManual(f);
        // Counts the open alerts among the window's children. Asking whether there is a popup
        // couldn't tell one notice from several on top of each other.
        const auto notices = [&] {
            int n = 0;
            for (QObject *child : f.window()->children())
                n += child->objectName() == QLatin1String("MobileAlert")
                    && child->property("opened").toBool();
            return n;
        };
        // The echo and the code, "01500", then cut inside the temperature.
        standin::ReplyRule rule{.kind = standin::ReplyRule::Cut, .code = 15, .times = 0, .bytes = 5};
        f.farm.addRule(rule);
        QVERIFY(f.click(QStringLiteral("start")));
        QTRY_COMPARE(f.farm.heard(15).size(), 1);
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(15).size(), 2);
        // Both requests have been heard, but their replies may still be on the way. The short wait
        // lets them be handled before the count of 0 is trusted.
        QTest::qWait(50);
        QCOMPARE(notices(), 0);

        f.farm.clearRules();
        // Seven bytes are the five of 01500 and two of the temperature, so the cut now falls
        // inside a field instead of between two.
        rule.bytes = 7;
        f.farm.addRule(rule);
        // Waiting for each message before the next tick keeps the repeats apart. Two messages were
        // heard before, so the rounds end at 3, 4, 5 and 6.
        for (int i = 0; i < 4; ++i) {
            f.tick(5000);
            QTRY_COMPARE(f.farm.heard(15).size(), 3 + i);
        }
        // The first check waits for the notice to appear. The one after the pause shows that the
        // other replies didn't add a second.
        QTRY_COMPARE(notices(), 1);
        QTest::qWait(50);
        QCOMPARE(notices(), 1);
        QCOMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("处理后台返回出错，请重试"));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/ControllerView-unreadable.png"));
        // Once it is closed, the next such reply raises it again.
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_COMPARE(notices(), 0);
        f.tick(5000);
        QTRY_COMPARE(f.farm.heard(15).size(), 7);
        QTRY_COMPARE(notices(), 1);
        f.farm.clearRules();
    }

    void wateringSendsTypedDurations()
    {
        FarmFixture f(QStringLiteral("127.0.42"));
        openManual(f);
        const QString serial = CommonInformation::get().serial();
        // Moved to the evening only after the view is open, but before start, since that click is
        // what arms the repeat here.
        f.clock.setNow(QDateTime(QDate(2026, 6, 1), QTime(21, 0)));
        QVERIFY(f.click(QStringLiteral("start")));
        QTRY_COMPARE(f.farm.heard(15).size(), 1);
        QVERIFY(DeviceControllerView::interval.pending());
        // Building the watering pane stops the device pane's repeat.
        QVERIFY(f.click(QStringLiteral("tab_water")));
        QVERIFY(!DeviceControllerView::interval.pending());
        // Showing the watering pane queries the zone again, the fourth message 9 after the three
        // counted in openManual.
        QTRY_COMPARE(f.farm.heard(9).size(), 4);
        // The keypad belongs to the field that opened it. Typing 9 and 0 gives 90 as the third
        // duration; waiting for the keypad to go makes sure that the clicks below reach the pane.
        QVERIFY(f.click(QStringLiteral("time_3")));
        QVERIFY(f.find(QStringLiteral("number_input")));
        for (const char *key : {"in_9", "in_0"})
            QVERIFY(f.click(QLatin1String(key)));
        QVERIFY(f.click(QStringLiteral("complete_input")));
        QTRY_VERIFY(!f.find(QStringLiteral("number_input")));
        QVERIFY(f.click(QStringLiteral("water_3")));
        QVERIFY(f.click(QStringLiteral("start")));
        const int before = f.farm.heard(15).size();
        QTRY_COMPARE(f.farm.heard(15).size(), before + 1);
        QTRY_COMPARE(f.drawnColour(QStringLiteral("start")), QColor(0xFF, 0, 0));
        // water_3 is position 2 in the mask, and its duration is the third time. This pane sends
        // an all-zero switch mask and option 1, where the device pane sent option 0.
        const QStringList times{"0", "0", "90"};
        QCOMPARE(f.farm.heard(15).last().message,
            command("1", mask({}), mask({2}), serial, "admin", "0", "1", times));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/ControllerView-water.png"));
        QVERIFY(f.click(QStringLiteral("start")));
        // Stopping here sends control 9 with both masks at zero, unlike the device pane, which
        // repeats its current masks. The typed durations stay in the message.
        QTRY_COMPARE(f.farm.heard(15).size(), before + 2);
        QCOMPARE(f.farm.heard(15).last().message,
            command("9", mask({}), mask({}), serial, "admin", "0", "1", times));
        QTRY_COMPARE(f.drawnColour(QStringLiteral("start")), QColor(0xCC, 0xCC, 0xCC));

        // Back on the device pane, still running, a switch arms the repeat again;
        // showing the watering pane a second time stops it again.
        QVERIFY(f.click(QStringLiteral("tab_device")));
        QTRY_COMPARE(f.drawnColour(QStringLiteral("start")), QColor(0xFF, 0, 0));
        QVERIFY(f.click(QStringLiteral("fan_2")));
        QVERIFY(DeviceControllerView::interval.pending());
        QVERIFY(f.click(QStringLiteral("tab_water")));
        QVERIFY(!DeviceControllerView::interval.pending());
    }

    void rainDelaySavesTheSettingsWhole()
    {
        FarmFixture f(QStringLiteral("127.0.46"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        // Two entries separated by ^. The view edits just the first; the other is there to show
        // that a save sends back settings the user never saw.
        f.farm.farm().houses[0].files[QStringLiteral("runtime/greenhouse.properties")]
            = QStringLiteral("ws.rain_delay=5^a.other=x");
        f.app->navigator()->replace(QStringLiteral("WeatherStationView"));
        QTRY_COMPARE(
            f.find(QStringLiteral("rain_delay_time"))->property("text").toString(), QStringLiteral("5"));
        QVERIFY(f.click(QStringLiteral("rain_delay_time")));
        // The digit replaces the old 5 instead of joining it, as the 8 in the saved text shows.
        QVERIFY(f.click(QStringLiteral("in_8")));
        QVERIFY(f.click(QStringLiteral("complete_input")));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/WeatherStationView-edit.png"));
        QVERIFY(f.click(QStringLiteral("save_button")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("配置保存成功"));
        QCOMPARE(f.farm.heard(20).size(), 1);
        // Lengths come before their fields: 05 for admin, 29 for the path and 000028 for the
        // content. That content is 9 characters for a.other=x, 1 for the separator, 15 for the
        // rain delay and 3 for the ending. The entries go out sorted by key, not in the order
        // received.
        QCOMPARE(f.farm.heard(20)[0].message,
            QStringLiteral("02005admin29runtime/greenhouse.properties000028a.other=x^ws.rain_delay=8^#$"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));

        // A failed query leaves nothing to save: the earlier settings never go back.
        f.farm.farm().houses[0].files.remove(QStringLiteral("runtime/greenhouse.properties"));
        f.farm.farm().houses[0].signInError.clear();
        // Leaves the weather view first, so that the next replace builds a new one, which has to
        // query for itself.
        f.app->navigator()->replace(QStringLiteral("RoomListView"));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomListView"));
        CommonInformation::get().usercode = QStringLiteral("nobody");
        f.app->navigator()->replace(QStringLiteral("WeatherStationView"));
        // One query came from the first opening and one from this one. The count shows that the
        // new view did ask, and that the message below follows its failed answer.
        QTRY_COMPARE(f.farm.heard(19).size(), 2);
        QTRY_VERIFY(
            f.popupText(QStringLiteral("MessageBox")).startsWith(QStringLiteral("没有读取到温室设置")));
    }

    void driveTravel()
    {
        FarmFixture f(QStringLiteral("127.0.47"));
        QVERIFY(f.signInToFirstZone());
        auto &ci = CommonInformation::get();
        const QString head = QStringLiteral("016") + QString::number(ci.serial().size()) + ci.serial();
        f.app->navigator()->replace(QStringLiteral("LimitSwitcherStatusView"), 6);
        QTRY_COMPARE(f.farm.heard(16).size(), 1);
        // After the serial come an operation digit, the drive index 6 and two times with a length
        // of 0, since none has been typed yet.
        QCOMPARE(f.farm.heard(16)[0].message, head + QStringLiteral("0600"));
        QCOMPARE(f.view()->property("title").value<LabelValue *>()->text(),
            ci.house_type_ui_Strings.deviceName(16) + QStringLiteral("传感器"));
        // The stand-in's extra nets run by time and send the backward time too.
        QTRY_VERIFY(f.view()->property("timeDriven").toBool());
        // The backward time is the fifth reading, and the label is checked too, so that a changed
        // order of readings doesn't go unnoticed.
        auto *cur = f.view()->property("readings").toList().value(4).value<LabelValue *>();
        QCOMPARE(cur->label(), QStringLiteral("后退时间："));
        QCOMPARE(cur->text(), QStringLiteral("170"));
        QVERIFY(f.tap(QStringLiteral("all_sec1")));
        for (const char *k : {"in_3", "in_0"})
            QVERIFY(f.click(QLatin1String(k)));
        QVERIFY(f.click(QStringLiteral("complete_input")));
        QVERIFY(f.tap(QStringLiteral("setup_total_time")));
        QTRY_COMPARE(f.farm.heard(16).size(), 2);
        // Operation 7, drive 6, then 230 twice: length 2 and the value 30. One typed number fills
        // both times.
        QCOMPARE(f.farm.heard(16)[1].message, head + QStringLiteral("76230230"));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/LimitSwitcherStatusView-timed.png"));
        // A later refresh carries the times set last.
        QVERIFY(f.tap(QStringLiteral("refresh")));
        QTRY_COMPARE(f.farm.heard(16).size(), 3);
        QCOMPARE(f.farm.heard(16)[2].message, head + QStringLiteral("16230230"));
    }

    // The advanced buttons come with what each does; a drive index outside 0 to 7 has no title.
    void driveTravelAdvancedAndTitle()
    {
        FarmFixture f(QStringLiteral("127.0.47"));
        QVERIFY(f.signInToFirstZone());
        const auto &ci = CommonInformation::get();
        f.app->navigator()->replace(QStringLiteral("LimitSwitcherStatusView"), 3);
        QTRY_COMPARE(f.farm.heard(16).size(), 1);
        // Drive 3 takes its name from device 14, while drive 6 in the test above takes it from 16.
        // The two numberings don't run in step, so a fixed offset can't replace the mapping.
        QCOMPARE(f.view()->property("title").value<LabelValue *>()->text(),
            ci.house_type_ui_Strings.deviceName(14) + QStringLiteral("传感器"));
        QTRY_VERIFY(f.find(QStringLiteral("lb_status")));
        const QStringList advanced{QStringLiteral("reset_min"), QStringLiteral("reset_max"),
            QStringLiteral("recal_min"), QStringLiteral("recal_max"), QStringLiteral("lb_reset_min"),
            QStringLiteral("lb_reset_max"), QStringLiteral("lb_recal_min"), QStringLiteral("lb_recal_max")};
        // find must give null for each of them here. Without this check, the one after the click
        // would also pass if the buttons were always shown.
        for (const QString &name : advanced)
            QVERIFY2(!f.find(name), qPrintable(name));
        QVERIFY(f.tap(QStringLiteral("more_button")));
        for (const QString &name : advanced)
            QTRY_VERIFY2(f.find(name), qPrintable(name));
        QVERIFY(f.showsText(
            QStringLiteral("lb_recal_max"), QStringLiteral("让控制器重新标定这个驱动的最大位置（终点）")));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/LimitSwitcherStatusView-more.png"));

        // The view must still open for an index without a name. Both the title value and the label
        // drawn from it are empty, with no bare suffix left over.
        f.app->navigator()->replace(QStringLiteral("LimitSwitcherStatusView"), 9);
        QTRY_COMPARE(f.kind(), QStringLiteral("LimitSwitcherStatusView"));
        QCOMPARE(f.view()->property("title").value<LabelValue *>()->text(), QString());
        QCOMPARE(f.find(QStringLiteral("lb_title"), f.view())->property("text").toString(), QString());
    }

    void sensorCorrectionPoints()
    {
        FarmFixture f(QStringLiteral("127.0.48"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        auto &ci = CommonInformation::get();
        auto &zone = f.farm.farm().houses[0].zones[0];
        // Chooses the zone directly instead of clicking through the list, so the view opened below
        // queries this serial.
        ci.setSerial(QString::number(zone.serial));
        // The temperature table holds tenths: 150 is 15 degrees and -5 is half a degree down. The
        // co2 entries are there to show that a change to temperature leaves them alone.
        zone.zoneCorrections
            = QStringLiteral("co2.1.colvalue=400^co2.1.corvalue=-20^co2.size=1^"
                             "temperature.1.colvalue=150^temperature.1.corvalue=-5^"
                             "temperature.2.colvalue=300^temperature.2.corvalue=10^temperature.size=2");
        // Out of plain text order: the table that a save leaves alone goes back exactly as received.
        zone.stationCorrections = QStringLiteral("ws_wet.size=0^ws_light.size=0");
        f.app->navigator()->replace(QStringLiteral("AdjustSensorsView"));
        // The query must have filled the list before anything is saved, because a save sends the
        // whole table back.
        QTRY_COMPARE(f.view()->property("points").toList().size(), 2);
        // A point below the others becomes point 1; 0.5 with "decrease" is stored as -5.
        auto *view = f.view();
        view->property("col_value").value<NumberInput *>()->setText(QStringLiteral("10"));
        view->property("cor_value").value<NumberInput *>()->setText(QStringLiteral("0.5"));
        QVERIFY(f.tap(QStringLiteral("decrease")));
        QVERIFY(f.click(QStringLiteral("save_point")));
        // The first message 18 was the query on opening; the second is the save.
        QTRY_COMPARE(f.farm.heard(18).size(), 2);
        // The typed 10 becomes 100 and takes place 1. The old points 1 and 2 move to 2 and 3 with
        // their values, and the size goes from 2 to 3.
        const QString zoneTable = QStringLiteral(
            "co2.1.colvalue=400^co2.1.corvalue=-20^co2.size=1^temperature.1.colvalue=100^temperature.1."
            "corvalue=-5^"
            "temperature.2.colvalue=150^temperature.2.corvalue=-5^temperature.3.colvalue=300^"
            "temperature.3.corvalue=10^temperature.size=3");
        const QString station = QStringLiteral("ws_wet.size=0^ws_light.size=0");
        const QString serial = ci.serial();
        // Each table follows its length in four digits, the zone table first. The station text is
        // 29 characters long, so it is sent after 0029.
        QCOMPARE(f.farm.heard(18)[1].message,
            QStringLiteral("018") + QString::number(serial.size()) + serial + QStringLiteral("1")
                + QString::number(zoneTable.size()).rightJustified(4, '0') + zoneTable
                + QString::number(station.size()).rightJustified(4, '0') + station);
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("保存成功"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QCOMPARE(view->property("points").toList().size(), 3);
        // Picking a row shows its magnitude with the sign as the choice.
        view->property("points").toList().value(0).value<LabelValue *>()->tap();
        QCOMPARE(view->property("cor_value").value<NumberInput *>()->text(), QStringLiteral("0.5"));
        QVERIFY(view->property("decrease").value<ToggleValue *>()->checked());
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/AdjustSensorsView-points.png"));
        // Deletes the point picked by the tap above. The points behind it move back down, so 150
        // is point 1 again and the size returns to 2.
        QVERIFY(f.click(QStringLiteral("delete_point")));
        QTRY_COMPARE(f.farm.heard(18).size(), 3);
        QVERIFY(f.farm.heard(18)[2].message.contains(QStringLiteral("temperature.1.colvalue=150")));
        QVERIFY(f.farm.heard(18)[2].message.contains(QStringLiteral("temperature.size=2")));
    }

    // Choosing a sensor shows its pair of column captions and hides the other three pairs.
    void sensorCorrectionCaptions()
    {
        FarmFixture f(QStringLiteral("127.0.215"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        CommonInformation::get().setSerial(QString::number(f.farm.farm().houses[0].zones[0].serial));
        f.app->navigator()->replace(QStringLiteral("AdjustSensorsView"));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        const QStringList pairs{"temp", "wet", "light", "co2"};
        // rb_temp comes last because temperature is what the view starts with: only after another
        // choice does tapping it prove anything. The two lights share one pair of captions, and
        // the ws_ choices reuse those of the zone sensors.
        const struct {
            const char *radio, *pair;
        } choices[] = {{"rb_wet", "wet"}, {"rb_light1", "light"}, {"rb_light2", "light"}, {"rb_co2", "co2"},
            {"rb_ws_temp", "temp"}, {"rb_ws_wet", "wet"}, {"rb_ws_light", "light"}, {"rb_temp", "temp"}};
        for (const auto &c : choices) {
            QVERIFY2(f.tap(QLatin1String(c.radio)), c.radio);
            // Checks all eight captions after each tap, so one left over from the previous choice
            // is caught as well as a missing one.
            for (const QString &pair : pairs)
                for (const char *side : {"col_", "cor_"}) {
                    const QString caption = QLatin1String(side) + pair;
                    const bool shown = pair == QLatin1String(c.pair);
                    QVERIFY2(bool(f.find(caption)) == shown, qPrintable(c.radio + (" " + caption)));
                    // Compares the caption with its own text, so this tests that the text is
                    // really shown, not how it is worded.
                    QVERIFY2(!shown || f.showsText(caption, f.find(caption)->property("text").toString()),
                        qPrintable(caption));
                }
        }
        QVERIFY(f.tap(QStringLiteral("rb_co2")));
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/AdjustSensorsView-captions.png"));
    }

    // A point count far beyond the points present lists those present, and
    // each row deletes its own point.
    void sensorCorrectionAbsurdCount()
    {
        FarmFixture f(QStringLiteral("127.0.144"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        auto &zone = f.farm.farm().houses[0].zones[0];
        CommonInformation::get().setSerial(QString::number(zone.serial));
        // Points 1 and 4 leave a gap, so the second row isn't point 2. A row has to remember the
        // number of its point, not its place in the list. Counting up to the stated size would
        // also take two thousand million steps.
        zone.zoneCorrections = QStringLiteral("temperature.1.colvalue=150^temperature.1.corvalue=-5^"
                                              "temperature.4.colvalue=300^temperature.4.corvalue=10^"
                                              "temperature.size=2000000000");
        f.app->navigator()->replace(QStringLiteral("AdjustSensorsView"));
        QTRY_COMPARE(f.view()->property("points").toList().size(), 2);
        auto *view = f.view();
        auto *second = view->property("points").toList().value(1).value<LabelValue *>();
        // 300 in tenths is shown as 30, and its correction of 10 as 1, which proves that the
        // second row reads point 4.
        QCOMPARE(second->text(), QStringLiteral("30"));
        second->tap();
        QCOMPARE(view->property("cor_value").value<NumberInput *>()->text(), QStringLiteral("1"));
        // Deleting point 1 moves point 4 down to 3.
        view->property("points").toList().value(0).value<LabelValue *>()->tap();
        QVERIFY(f.click(QStringLiteral("delete_point")));
        QTRY_COMPARE(f.farm.heard(18).size(), 2);
        // The gap isn't closed: later points move down by one and the size drops by one, from
        // 2000000000 to 1999999999. No point 1 is left afterwards.
        QVERIFY(f.farm.heard(18)[1].message.contains(QStringLiteral(
            "temperature.3.colvalue=300^temperature.3.corvalue=10^temperature.size=1999999999")));
        QVERIFY(!f.farm.heard(18)[1].message.contains(QStringLiteral("temperature.1.")));
    }

    // Whatever the point count says, the points present are listed, a save
    // writes over none of them, and the count sent covers every point sent.
    void sensorCorrectionCounts_data()
    {
        QTest::addColumn<QString>("count"); // null: no count key
        QTest::addColumn<QString>("changed"); // the count after a change of point 2
        QTest::addColumn<QString>("added"); // after adding a point between them; null: refused
        QTest::addColumn<QString>("deleted"); // after deleting point 1
        // 3000000000 is above 2147483647, the largest int, so it can't be used as a count. The
        // size sent then comes from the highest point present: 2 after a change, 3 after an
        // addition, 2 after a deletion.
        QTest::newRow("beyond an int") << "3000000000"
                                       << "2"
                                       << "3"
                                       << "2";
        QTest::newRow("negative") << "-5"
                                  << "2"
                                  << "3"
                                  << "2";
        // This count does fit an int and is kept when a point changes. One more would overflow, so
        // adding is refused, while deleting gives 2147483646.
        QTest::newRow("the largest") << "2147483647"
                                     << "2147483647" << QString() << "2147483646";
        QTest::newRow("no number") << "many"
                                   << "2"
                                   << "3"
                                   << "2";
        // A count of 1 would hide point 2. It is raised to 2, so the second point is listed and
        // isn't overwritten.
        QTest::newRow("below the points") << "1"
                                          << "2"
                                          << "3"
                                          << "2";
        // A null string, not an empty one: the test asks isNull to decide whether to leave the
        // size key out altogether.
        QTest::newRow("absent") << QString() << "2"
                                << "3"
                                << "2";
    }

    void sensorCorrectionCounts()
    {
        QFETCH(QString, count);
        QFETCH(QString, changed);
        QFETCH(QString, added);
        QFETCH(QString, deleted);
        FarmFixture f(QStringLiteral("127.0.221"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        auto &zone = f.farm.farm().houses[0].zones[0];
        const QString serial = QString::number(zone.serial);
        CommonInformation::get().setSerial(serial);
        zone.zoneCorrections = QStringLiteral("temperature.1.colvalue=150^temperature.1.corvalue=-5^"
                                              "temperature.2.colvalue=300^temperature.2.corvalue=10")
            + (count.isNull() ? QString() : QStringLiteral("^temperature.size=") + count);
        const QString station = QStringLiteral("ws_wet.size=0");
        zone.stationCorrections = station;
        f.app->navigator()->replace(QStringLiteral("AdjustSensorsView"));
        QTRY_COMPARE(f.view()->property("points").toList().size(), 2);
        auto *view = f.view();
        // Builds the whole expected message from the points and the count. The table length is
        // computed, since it changes with the number of digits in the count.
        const auto sent = [&](const QString &points, const QString &n) {
            const QString table = points + QStringLiteral("^temperature.size=") + n;
            return QStringLiteral("018") + QString::number(serial.size()) + serial + QStringLiteral("1")
                + QString::number(table.size()).rightJustified(4, '0') + table
                + QString::number(station.size()).rightJustified(4, '0') + station;
        };
        // Types both values and returns the result of the click, so the caller can check it.
        // Whether a point is changed or added depends on the collected value alone.
        const auto save = [&](const char *col, const char *cor) {
            view->property("col_value").value<NumberInput *>()->setText(QLatin1String(col));
            view->property("cor_value").value<NumberInput *>()->setText(QLatin1String(cor));
            return f.click(QStringLiteral("save_point"));
        };
        // Waits for the confirmation and closes it, so that the next save can't be matched with an
        // old message box.
        const auto saved = [&] {
            QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("保存成功"));
            f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
            QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        };

        // The same collected value changes that point alone.
        QVERIFY(save("30", "2"));
        QTRY_COMPARE(f.farm.heard(18).size(), 2);
        QCOMPARE(f.farm.heard(18)[1].message,
            sent(QStringLiteral("temperature.1.colvalue=150^temperature.1.corvalue=-5^"
                                "temperature.2.colvalue=300^temperature.2.corvalue=20"),
                changed));
        saved();

        // A point between the two takes place 2; the one there moves up.
        QVERIFY(save("20", "1"));
        QString after = QStringLiteral("temperature.2.colvalue=300^temperature.2.corvalue=20");
        if (added.isNull()) {
            QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")),
                QStringLiteral("校正点的数目已达上限，不能再添加"));
            f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
                + QStringLiteral("/screens/AdjustSensorsView-full.png"));
            f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
            // The refusal must send nothing and leave the list as it was, so both numbers are
            // still 2.
            QCOMPARE(f.farm.heard(18).size(), 2);
            QCOMPARE(view->property("points").toList().size(), 2);
        } else {
            QTRY_COMPARE(f.farm.heard(18).size(), 3);
            QCOMPARE(f.farm.heard(18)[2].message,
                sent(QStringLiteral("temperature.1.colvalue=150^temperature.1.corvalue=-5^"
                                    "temperature.2.colvalue=200^temperature.2.corvalue=10^"
                                    "temperature.3.colvalue=300^temperature.3.corvalue=20"),
                    added));
            saved();
            QCOMPARE(view->property("points").toList().size(), 3);
            after = QStringLiteral("temperature.1.colvalue=200^temperature.1.corvalue=10^"
                                   "temperature.2.colvalue=300^temperature.2.corvalue=20");
        }

        // Deleting point 1 moves the later points down.
        view->property("points").toList().value(0).value<LabelValue *>()->tap();
        // Two or three messages have been heard by now, depending on the branch taken, so the next
        // one is counted from here.
        const qsizetype heard = f.farm.heard(18).size();
        QVERIFY(f.click(QStringLiteral("delete_point")));
        QTRY_COMPARE(f.farm.heard(18).size(), heard + 1);
        // Without the added point just the old point 2 is left, and it becomes point 1. Otherwise
        // the points at 200 and 300 become 1 and 2.
        if (added.isNull())
            after = QStringLiteral("temperature.1.colvalue=300^temperature.1.corvalue=20");
        QCOMPARE(f.farm.heard(18).last().message, sent(after, deleted));
    }

    void sensorCorrectionWaitsForTheQuery()
    {
        FarmFixture f(QStringLiteral("127.0.49"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        CommonInformation::get().setSerial(QStringLiteral("999")); // no such zone: the query is refused
        f.app->navigator()->replace(QStringLiteral("AdjustSensorsView"));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("获取传感器校正信息失败"));
        f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"));
        // After a refused query the view has no table. Sending one now would replace the
        // corrections of the zone with a table that holds just the new point.
        QVERIFY(f.click(QStringLiteral("save_point")));
        QTRY_VERIFY(f.popupText(QStringLiteral("MessageBox")).startsWith(QStringLiteral("没有读取到校正表")));
        // The one message is the refused query. The notice waited for above came in place of a
        // save.
        QCOMPARE(f.farm.heard(18).size(), 1);
    }
};
TW_TEST_SUITE(TestManual);

#include "tst_manual.moc"
