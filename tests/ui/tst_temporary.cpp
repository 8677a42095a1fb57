#include "CommonInformation.h"
#include "ControlMessages.h"
#include "FarmFixture.h"
#include "Inputs.h"
#include "TestSuites.h"

// Temporary control: the worked wire examples, and the screen against the stand-in.
class TestTemporary : public QObject {
    Q_OBJECT

private slots:
    void workedExamples()
    {
        FarmFixture f(QStringLiteral("127.0.43"));
        QVERIFY(f.signInToFirstZone());
        auto &ci = CommonInformation::get();
        ci.setSerial(QStringLiteral("1"));
        auto *req = new QueryAddControlConfigRequest(f.view());
        req->query({});
        ci.usercode = QStringLiteral("u01");
        req->endControl({});
        TemporaryValues v;
        v.temperature = 250;
        v.wet = 800;
        v.fan1 = "1";
        v.fan2 = v.curtain1 = v.curtain2 = v.loopFan = v.fan3 = "0";
        v.innerNet = "3";
        v.outerNet = "Z";
        v.cancelTemperature = 220;
        v.cancelWet = 700;
        v.runSeconds = "60";
        v.sideWindow = "A";
        v.skyWindow = v.keepWarm = v.keepWarm2 = v.extNet1 = v.extNet2 = "Z";
        v.pauseSeconds = "120";
        req->startControl(v, {});
        // A query after an end keeps the user code that the end set.
        req->query({});
        QTRY_COMPARE(f.farm.heard(47).size(), 4);
        const auto heard = f.farm.heard(47);
        QCOMPARE(heard[0].message, QStringLiteral("0471110000000000000000000000000"));
        QCOMPARE(heard[1].message, QStringLiteral("047113000000000000000003u010000000"));
        QCOMPARE(heard[2].message, QStringLiteral("0471123250380010003Z322037000260AZZ312003u01Z010100ZZ"));
        QCOMPARE(heard[3].message, QStringLiteral("047111000000000000000003u010000000"));

        // The worked examples of messages 18 and 15.
        ci.setSerial(QStringLiteral("1"));
        QVERIFY((new AdjustSensorsRequest(f.view()))->send({}, QStringLiteral("0")));
        QTRY_COMPARE(f.farm.heard(18).size(), 1);
        QCOMPARE(f.farm.heard(18)[0].message, QStringLiteral("01811000000000"));
        // A table too long for its field is refused, not cut.
        QVERIFY(!(new AdjustSensorsRequest(f.view()))->send({}, QStringLiteral("1"), QString(10000, 'a')));
        ci.setSerial(QStringLiteral("12"));
        ci.usercode = QStringLiteral("abc");
        const QString off(16, QLatin1Char('0'));
        (new ManualControlMessage(f.view()))->execute({}, "9", off, off, {}, 0, "0", "0");
        QTRY_COMPARE(f.farm.heard(15).size(), 1);
        QCOMPARE(f.farm.heard(15)[0].message,
            QStringLiteral("0152129") + off + off + QStringLiteral("03abc00") + QString("10").repeated(10)
                + QStringLiteral("10"));

        const auto r = QueryAddControlConfigRequest::read("0473250380010003Z200322037000260AZZ3120Z010100Z5");
        QCOMPARE(r.at(TemporaryReply::temprature), QStringLiteral("250"));
        QCOMPARE(r.at(TemporaryReply::wet), QStringLiteral("800"));
        QCOMPARE(r.at(TemporaryReply::fan1), QStringLiteral("1"));
        QCOMPARE(r.at(TemporaryReply::shade_step), QStringLiteral("3Z"));
        QCOMPARE(r.at(TemporaryReply::control_status), QStringLiteral("2"));
        QCOMPARE(r.at(TemporaryReply::responseCode), QStringLiteral("00"));
        QCOMPARE(r.at(TemporaryReply::cancel_temperature), QStringLiteral("220"));
        QCOMPARE(r.at(TemporaryReply::cancel_wet), QStringLiteral("700"));
        QCOMPARE(r.at(TemporaryReply::times), QStringLiteral("60"));
        QCOMPARE(r.at(TemporaryReply::sideWindow), QStringLiteral("A"));
        QCOMPARE(r.at(TemporaryReply::copyTimes), QStringLiteral("120"));
        QCOMPARE(r.at(TemporaryReply::fan3), QStringLiteral("0"));
        QCOMPARE(r.extNet1, std::optional<QString>(QStringLiteral("Z")));
        QCOMPARE(r.extNet2, std::optional<QString>(QStringLiteral("5")));
        // Ending after field 23: no extra-net codes; one more byte: extra net 1 only.
        QVERIFY(
            !QueryAddControlConfigRequest::read("0473250380010003Z200322037000260AZZ3120Z010100").extNet1);
        const auto one
            = QueryAddControlConfigRequest::read("0473250380010003Z200322037000260AZZ3120Z010100Z");
        QVERIFY(one.extNet1 && !one.extNet2);
        // A reply that ends early leaves every later field empty.
        const auto cut = QueryAddControlConfigRequest::read("04732503800");
        QCOMPARE(cut.at(TemporaryReply::wet), QStringLiteral("800"));
        QCOMPARE(cut.at(TemporaryReply::responseCode), QString());
        QVERIFY(!cut.extNet1);
    }

    void startUpdateAndEnd()
    {
        FarmFixture f(QStringLiteral("127.0.44"));
        QVERIFY(f.signInToFirstZone());
        f.app->navigator()->replace(QStringLiteral("AddControlView"));
        QTRY_COMPARE(f.farm.heard(47).size(), 1);
        auto *view = f.view();
        auto *start = view->property("start_control").value<ActionValue *>();
        QTRY_COMPARE(view->property("on_temperature").value<NumberInput *>()->text(), QStringLiteral("28"));
        QCOMPARE(start->label(), QStringLiteral("开始临时控制"));
        QCOMPARE(f.drawnColour(QStringLiteral("start_control")), QColor(0xCC, 0xCC, 0xCC));
        // The demo's side window stands at "A": shown as 10.
        QCOMPARE(
            f.find(QStringLiteral("sidewindow_value"))->property("text").toString(), QStringLiteral("10"));

        // The start temperature through the keypad: 26.5 goes out as 265 tenths.
        QVERIFY(f.click(QStringLiteral("on_temperature")));
        for (const char *k : {"in_2", "in_6", "in_10", "in_5"})
            QVERIFY(f.click(QLatin1String(k)));
        QVERIFY(f.click(QStringLiteral("complete_input")));
        // The sky window switched on at step 4 through the choice panel.
        QVERIFY(f.tap(QStringLiteral("skywindow_switch")));
        QVERIFY(f.tap(QStringLiteral("skywindow_value")));
        QTRY_VERIFY(f.find(QStringLiteral("select_input")));
        QVERIFY(f.click(QStringLiteral("in_4")));
        QVERIFY(f.click(QStringLiteral("complete_input")));
        QCOMPARE(f.find(QStringLiteral("skywindow_value"))->property("text").toString(), QStringLiteral("4"));
        f.screenshot().save(
            qEnvironmentVariable("TENDWELL_BINARY_DIR") + QStringLiteral("/screens/AddControlView-edit.png"));

        QVERIFY(f.click(QStringLiteral("start_control")));
        QTRY_COMPARE(f.farm.heard(47).size(), 2);
        const QString sent = f.farm.heard(47)[1].message;
        const QString serial = CommonInformation::get().serial();
        QVERIFY2(sent.startsWith(QStringLiteral("047") + QString::number(serial.size()) + serial
                     + QStringLiteral("23265")),
            qPrintable(sent));
        QTRY_COMPARE(start->label(), QStringLiteral("关闭临时控制"));
        QTRY_COMPARE(f.drawnColour(QStringLiteral("start_control")), QColor(0xFF, 0, 0));
        // The zone now reports temporary control.
        QCOMPARE(f.farm.farm().houses[0].zones[0].controlType, QStringLiteral("2"));
        QCOMPARE(f.farm.farm().houses[0].zones[0].temporary.value("sky"), QStringLiteral("4"));

        auto *update = view->property("update_control").value<ActionValue *>();
        QVERIFY(!update->visible());
        QVERIFY(f.tap(QStringLiteral("fan02")));
        QVERIFY(update->visible());
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
            + QStringLiteral("/screens/AddControlView-running.png"));
        QVERIFY(f.click(QStringLiteral("update_control")));
        QTRY_COMPARE(f.farm.heard(47).size(), 3);
        QVERIFY(!update->visible());

        QVERIFY(f.click(QStringLiteral("start_control")));
        QTRY_COMPARE(f.farm.heard(47).size(), 4);
        QTRY_COMPARE(start->label(), QStringLiteral("开始临时控制"));
        QTRY_COMPARE(f.drawnColour(QStringLiteral("start_control")), QColor(0xCC, 0xCC, 0xCC));
        QCOMPARE(f.farm.farm().houses[0].zones[0].controlType, QStringLiteral("0"));
    }

    // A spare extra net keeps the code that the controller reported, and a start sends it back.
    void spareNetKeepsItsCode()
    {
        FarmFixture f(QStringLiteral("127.0.216"));
        QVERIFY(f.signInToFirstZone());
        auto &ci = CommonInformation::get();
        ci.usertype = QStringLiteral("0");
        ci.house_type_ui_Strings.name_devices.insert(QStringLiteral("16"), QStringLiteral("备用网1"));
        standin::Zone &zone = *f.farm.farm().houses[0].zone(ci.serial().toInt());
        zone.temporary.insert(QStringLiteral("extnet1"), QStringLiteral("B"));
        f.app->navigator()->replace(QStringLiteral("AddControlView"));
        QTRY_COMPARE(
            f.find(QStringLiteral("extnet1_value"))->property("text").toString(), QStringLiteral("B"));
        QVERIFY(!f.find(QStringLiteral("extnet1_switch"))->isEnabled());
        QVERIFY(f.find(QStringLiteral("extnet1_switch"))->property("checked").toBool());
        QVERIFY(f.click(QStringLiteral("start_control")));
        QTRY_COMPARE(zone.controlType, QStringLiteral("2"));
        QVERIFY(!f.popup(QStringLiteral("MobileAlert")));
        QCOMPARE(zone.temporary.value(QStringLiteral("extnet1")), QStringLiteral("B"));
    }

    // A device switched on with an empty position stops the start; the devices
    // before it have passed and keep the positions they passed with.
    void positionRequired()
    {
        FarmFixture f(QStringLiteral("127.0.45"));
        QVERIFY(f.signInToFirstZone());
        CommonInformation::get().usertype = QStringLiteral("0");
        f.app->navigator()->replace(QStringLiteral("AddControlView"));
        QTRY_COMPARE(f.farm.heard(47).size(), 1);
        QTRY_VERIFY(f.view()->property("on_temperature").value<NumberInput *>()->text() != QString());
        const auto position = [&](int i) {
            return f.view()
                ->property("positions")
                .toList()
                .value(i)
                .toMap()
                .value("input")
                .value<PositionInput *>();
        };
        const auto switchedOn
            = [&](const QString &name) { return f.find(name)->property("checked").toBool(); };
        // The inner net, first in the order, at a step that the reply did not give.
        if (!switchedOn(QStringLiteral("in_net")))
            QVERIFY(f.tap(QStringLiteral("in_net")));
        const QString step
            = position(0)->text() == QLatin1String("7") ? QStringLiteral("6") : QStringLiteral("7");
        position(0)->setText(step);
        if (!switchedOn(QStringLiteral("skywindow_switch")))
            QVERIFY(f.tap(QStringLiteral("skywindow_switch")));
        position(3)->setText(QString());
        QVERIFY(f.click(QStringLiteral("start_control")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MobileAlert")), QStringLiteral("必须设定位置[0-10]"));
        QCOMPARE(f.farm.heard(47).size(), 1);
        QVERIFY(f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MobileAlert")));
        QVERIFY(f.tap(QStringLiteral("in_net")));
        QCOMPARE(position(0)->text(), QStringLiteral("无关"));
        QVERIFY(f.tap(QStringLiteral("in_net")));
        QCOMPARE(position(0)->text(), step);
    }
};
TW_TEST_SUITE(TestTemporary);

#include "tst_temporary.moc"
