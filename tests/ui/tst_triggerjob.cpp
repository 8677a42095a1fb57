#include "AutomationConfig.h"
#include "CommonInformation.h"
#include "FarmFixture.h"
#include "IrrigationMessages.h"
#include "Platform.h"
#include "TestSuites.h"
#include "TriggerJobConfigView.h"
#include "TriggerJobDetailView.h"

#include <QDir>
#include <QPointer>

namespace {
bool signedIn(FarmFixture &f) { return f.openAutoMenu(); }

// Replaces the zone's trigger jobs by these keys, "N.key=value" joined by "^".
void setJobs(const QString &jobs)
{
    AutomationConfig c;
    // All old job keys go first; otherwise a condition or job that the new text does not mention
    // would survive from the farm's own configuration.
    for (const QString &key : c.map().keys())
        if (key.startsWith(QStringLiteral("triggerjob.")))
            c.remove(key);
    // Each item is split at its first "=": "1.temp.on=1" becomes the key triggerjob.1.temp.on with
    // the value 1. A further "=" would stay in the value, because section() runs to the end of the
    // text.
    for (const QString &item : jobs.split(QLatin1Char('^'), Qt::SkipEmptyParts))
        c.set(QStringLiteral("triggerjob.") + item.section(QLatin1Char('='), 0, 0),
            item.section(QLatin1Char('='), 1));
}

QString job(int n, const QString &key)
{
    return AutomationConfig().text(QStringLiteral("triggerjob.%1.").arg(n) + key);
}
// Tells whether the key is stored at all, for the checks that saving left a key out instead of
// writing it empty.
bool hasKey(int n, const QString &key)
{
    return AutomationConfig().has(QStringLiteral("triggerjob.%1.").arg(n) + key);
}

// Opens the editor on job `index`, counted from 1, in the given mode. The mode fields must be set
// before replace(), since the new view works from them. Returns null when another view is shown.
TriggerJobDetailView *openEditor(FarmFixture &f, bool edit, int index = 1, bool inquire = false)
{
    auto &ci = CommonInformation::get();
    ci.isEdit = edit;
    ci.isInquireOnly = inquire;
    ci.index = index;
    f.app->navigator()->replace(QStringLiteral("TriggerJobDetailView"));
    return qobject_cast<TriggerJobDetailView *>(f.view());
}

// Finds a condition row by its key name. Callers use the result at once, so the name must be one
// the editor has; an unknown name gives null.
ConditionRow *row(TriggerJobDetailView *v, const char *name)
{
    for (ConditionRow *r : v->conditions)
        if (QLatin1String(r->condition.name) == QLatin1String(name))
            return r;
    return nullptr;
}

// The alert's text, then closes it.
QString takeAlert(FarmFixture &f)
{
    // An alert that does not appear, or does not close after the click, gives an empty text, so
    // the caller's comparison fails in both cases. The text is read before the click because
    // closing removes the popup.
    if (!QTest::qWaitFor([&] { return f.popup(QStringLiteral("MobileAlert")) != nullptr; }, 1500))
        return QString();
    const QString text = f.popupText(QStringLiteral("MobileAlert"));
    f.clickPopup(QStringLiteral("MobileAlert"), QStringLiteral("ok"));
    return QTest::qWaitFor([&] { return !f.popup(QStringLiteral("MobileAlert")); }, 1500) ? text : QString();
}

// Job 1 fires by conditions (trigger_type 2) and repeats every 600 seconds (period_type 1); job 2
// fires on time, once a day. Numbers are stored scaled: temperature 255 is shown as 25.5 and
// radiation 110 as 1.1, while light is stored as shown. A valid of 0 selects the "valid" button.
const QString kTwoJobs = QStringLiteral(
    "size=2^1.id=11^1.name=降温^1.start=08:00:00^1.end=18:00:00^1.period_type=1^1.period=600^"
    "1.trigger_type=2^1.valid=0^1.delay_second=300^1.check_condition=1^1.temp.on=1^1.temp.begin_value=255^"
    "1.temp.end_value=300^1.light.on=1^1.light.begin_value=900^1.light.end_value=1000^1.radiation.on=1^"
    "1.radiation.begin_value=110^1.radiation.end_value=250^1.max_temp_diff.on=1^1.max_temp_diff.value=35^"
    "1.switcher=11^2.id=12^2.name=补光^2.start=05:00:00^2.end=06:00:00^2.period_type=0^2.trigger_type=1^"
    "2.delay_second=60");
} // namespace

// The trigger-job list and editor against the stand-in.
class TestTriggerJob : public QObject {
    Q_OBJECT
private slots:
    void listStopAndReset()
    {
        FarmFixture f(QStringLiteral("127.0.170"));
        QVERIFY(signedIn(f));
        auto &ci = CommonInformation::get();
        const QString serial = ci.serial();
        f.app->navigator()->replace(QStringLiteral("TriggerJobConfigView"));
        auto *v = qobject_cast<TriggerJobConfigView *>(f.view());
        QVERIFY(v);
        // Listed at once; the states follow with the run-state reply.
        QCOMPARE(v->jobgrid->rowCount(), 3);
        // The run-state reply needs the event loop, which has not run since the view was opened,
        // so the status is still blank here.
        QCOMPARE(v->jobgrid->text(0, QStringLiteral("status")), QString());
        QTRY_COMPARE(v->jobgrid->text(0, QStringLiteral("status")), QStringLiteral("执行中"));
        QCOMPARE(v->jobgrid->text(1, QStringLiteral("status")), QStringLiteral("已完成"));
        QCOMPARE(v->jobgrid->text(2, QStringLiteral("status")), QStringLiteral("等待中"));
        QCOMPARE(v->jobgrid->text(2, QStringLiteral("valid")), QStringLiteral("无效"));
        const QString secondId = v->jobgrid->text(1, QStringLiteral("id"));

        // Without a selection, and for a visitor whatever the selection.
        v->command(1);
        QCOMPARE(takeAlert(f), QStringLiteral("请选择要停止的任务"));
        // The argument picks the command: 1 stops the selected job and 0 resets it.
        v->command(0);
        QCOMPARE(takeAlert(f), QStringLiteral("请选择要重置的任务"));
        ci.usertype = QStringLiteral("2");
        v->command(1);
        QCOMPARE(takeAlert(f), QStringLiteral("游客没有权限操作"));
        // The user type goes back to 1, since the stop and reset below would otherwise be refused
        // as a visitor's.
        ci.usertype = QStringLiteral("1");
        // None of the three refused commands may have reached the controller.
        QCOMPARE(f.farm.heard(17).size(), 0);

        QVERIFY(f.click(QStringLiteral("jobgrid_row0")));
        QCOMPARE(v->jobgrid->selected(), 0);
        QVERIFY(f.click(QStringLiteral("bt_stop")));
        QTRY_COMPARE(f.farm.heard(17).size(), 1);
        // The message is the code 017, the serial with its length in front, and "111". The middle
        // digit of that ending is the job's place on the controller and the last is the command,
        // here stop for job 1.
        QCOMPARE(f.farm.heard(17)[0].message,
            QStringLiteral("017") + QString::number(serial.size()) + serial + "111");
        QCOMPARE(takeAlert(f), QStringLiteral("执行成功"));
        QVERIFY(f.click(QStringLiteral("btn_refresh")));
        QTRY_COMPARE(v->jobgrid->text(0, QStringLiteral("status")), QStringLiteral("已完成"));

        // After a local delete the second job is shown first, but the
        // controller still holds it second.
        v->bt_cancel_clickHandler();
        QVERIFY(takeAlert(f).startsWith(QStringLiteral("已经写入本地缓存")));
        QCOMPARE(v->jobgrid->rowCount(), 2);
        QCOMPARE(v->jobgrid->text(0, QStringLiteral("id")), secondId);
        // The keys are renumbered after the delete: job 2 moves to number 1, the size falls to 2
        // and no key of a third job remains.
        QCOMPARE(job(1, QStringLiteral("id")), secondId);
        QCOMPARE(AutomationConfig().text(QStringLiteral("triggerjob.size")), QStringLiteral("2"));
        QVERIFY(!hasKey(3, QStringLiteral("id")));
        v->jobgrid->choose(0);
        v->command(0);
        QTRY_COMPARE(f.farm.heard(17).size(), 2);
        // Row 0 now shows the controller's second job, so the ending is "120": place 2, command 0.
        // Sending the row's own place would reset the wrong job.
        QCOMPARE(f.farm.heard(17)[1].message,
            QStringLiteral("017") + QString::number(serial.size()) + serial + "120");
        QCOMPARE(takeAlert(f), QStringLiteral("执行成功"));

        // A job the controller does not hold yet is refused here.
        AutomationConfig c;
        c.set(QStringLiteral("triggerjob.3.id"), QStringLiteral("999"));
        // The size has to grow along with the new id, as the list is to show a third row for
        // choose(2) to select.
        c.set(QStringLiteral("triggerjob.size"), QStringLiteral("3"));
        v->refresh();
        v->jobgrid->choose(2);
        v->command(1);
        QCOMPARE(takeAlert(f), TriggerJobConfigView::kNotUploaded);
        QCOMPARE(f.farm.heard(17).size(), 2);

        // Once uploaded, it is the controller's third job.
        f.app->navigator()->replace(QStringLiteral("AutoMenuView"));
        QVERIFY(f.click(QStringLiteral("btn_save")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("更新成功"));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        f.app->navigator()->replace(QStringLiteral("TriggerJobConfigView"));
        // The earlier view was replaced while the menu was open, so `v` must be taken anew before
        // it is used.
        v = qobject_cast<TriggerJobConfigView *>(f.view());
        // An empty notice means that the run-state call has ended, so the command below works on a
        // finished list.
        QTRY_COMPARE(f.farm.heard(10).size() > 0 && v->lb_state->text().isEmpty(), true);
        v->jobgrid->choose(2);
        v->command(1);
        QTRY_COMPARE(f.farm.heard(17).size(), 3);
        // After the upload the controller's order equals the local one, so job 999 is third there:
        // the ending "131" is place 3, command stop.
        QCOMPARE(f.farm.heard(17)[2].message,
            QStringLiteral("017") + QString::number(serial.size()) + serial + QStringLiteral("131"));
        QCOMPARE(takeAlert(f), QStringLiteral("执行成功"));
    }

    // The loading notice goes when the run-state call fails, as when it is
    // answered; the stored state, another zone's for all the list knows, is
    // never shown, neither before the call ends nor after it failed.
    void failedRunStateEndsTheNotice()
    {
        FarmFixture f(QStringLiteral("127.0.148"));
        QVERIFY(signedIn(f));
        auto &ci = CommonInformation::get();
        // Gives the first two jobs a stored status under their ids. If the list fell back on the
        // stored state, those rows would show a caption in the checks below.
        ci.runtimeconfig = std::make_shared<PropertyMap>(mapOf(job(1, QStringLiteral("id"))
            + QStringLiteral(".status=2^") + job(2, QStringLiteral("id")) + QStringLiteral(".status=3")));
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Fault, .code = 10, .times = 0});
        // Code 10 also carries configuration fetches, so the test waits for the count to rise
        // above this value instead of for a first message.
        const qsizetype asked = f.farm.heard(10).size();
        f.app->navigator()->replace(QStringLiteral("TriggerJobConfigView"));
        auto *v = qobject_cast<TriggerJobConfigView *>(f.view());
        QVERIFY(v);
        QVERIFY(!v->lb_state->text().isEmpty());
        QCOMPARE(v->jobgrid->rowCount(), 3);
        // Checked before the event loop runs, when the fault cannot have arrived yet; the second
        // loop repeats the check after the call has failed.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(v->jobgrid->text(row, QStringLiteral("status")), QString());
        QTRY_VERIFY(f.farm.heard(10).size() > asked);
        QTRY_VERIFY(v->lb_state->text().isEmpty());
        QCOMPARE(v->jobgrid->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(v->jobgrid->text(row, QStringLiteral("status")), QString());
    }

    // A run-state reply that comes after the list was left still replaces the
    // stored state.
    void lateRunStateStillReplacesTheStoredOne()
    {
        FarmFixture f(QStringLiteral("127.0.155"));
        QVERIFY(signedIn(f));
        auto &ci = CommonInformation::get();
        // Starts from an empty state, so that any caption found at the end must come from the
        // delayed reply.
        ci.runtimeconfig = std::make_shared<PropertyMap>();
        f.farm.addRule(standin::ReplyRule{.kind = standin::ReplyRule::Delay, .code = 10, .ms = 3000});
        const qsizetype asked = f.farm.heard(10).size();
        f.app->navigator()->replace(QStringLiteral("TriggerJobConfigView"));
        // The request has to be out before the list is left, otherwise there would be no late
        // reply to test.
        QTRY_VERIFY(f.farm.heard(10).size() > asked);
        QPointer<QQuickItem> list = f.view();
        f.app->navigator()->replace(QStringLiteral("AutoMenuView"));
        // Waits until the view is really destroyed, so the reply arrives with no list to receive
        // it. The clock is moved only after that.
        QTRY_VERIFY(!list);
        QVERIFY(ci.runtimeconfig->isEmpty());
        f.tick(3000);
        const QString id = job(1, QStringLiteral("id"));
        // The state is read by job id and fetched afresh at each try, since the reply may install
        // another map.
        QTRY_COMPARE(QueryRuntimeMessage::statusCaption(ci.runtimeconfig, id), QStringLiteral("执行中"));
        QCOMPARE(f.kind(), QStringLiteral("AutoMenuView"));
    }

    void editorLoadsAndSavesConditions()
    {
        FarmFixture f(QStringLiteral("127.0.171"));
        QVERIFY(signedIn(f));
        auto &ci = CommonInformation::get();
        // The house type must be set before the editor opens, as it decides which condition rows
        // are visible.
        ci.housetype = HouseType::TORVANE;
        setJobs(kTwoJobs);
        auto *v = openEditor(f, true, 1);
        QVERIFY(v);
        QCOMPARE(v->jobid->text(), QStringLiteral("11"));
        QCOMPARE(v->start->minute->text(), QStringLiteral("00"));
        QCOMPARE(v->break_seconds->text(), QStringLiteral("600"));
        QVERIFY(v->trig_bycond->checked() && v->selectedCond());
        QVERIFY(v->check_condition->checked() && v->rb_valid->checked());
        QCOMPARE(row(v, "temp")->begin->text(), QStringLiteral("25.5"));
        // This condition has a single limit, stored as max_temp_diff.value and shown in the end
        // field.
        QCOMPARE(row(v, "max_temp_diff")->end->text(), QStringLiteral("3.5"));
        QCOMPARE(row(v, "radiation")->begin->text(), QStringLiteral("1.1"));
        QCOMPARE(row(v, "light")->end->text(), QStringLiteral("1000"));
        QVERIFY(!row(v, "wet")->box->checked() && row(v, "wet")->begin->text().isEmpty());
        // This house type has radiation rows and no light row.
        QVERIFY(row(v, "radiation")->box->visible());
        QVERIFY(!row(v, "light")->box->visible());
        // Outputs are counted from 1 along the switcher text. "11" turns on the first two, and
        // output 5, beyond the end of the text, is off.
        QVERIFY(v->devices->toggle(1)->checked() && !v->devices->toggle(5)->checked());

        const QString folder
            = qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral(".")) + QStringLiteral("/screens");
        QDir().mkpath(folder);
        // A tab is built when first shown and then kept.
        const char *pages[] = {"basic_group", "switch_group", "condit_groups", "nets_group"};
        // Checked before any tab is switched: the first page exists, while the switch and net
        // pages do not yet.
        QVERIFY(f.find(pages[0]) && !f.find(pages[1]) && !f.find(pages[3]));
        QList<QPointer<QQuickItem>> built;
        for (int tab = 0; tab < 4; ++tab) {
            v->showObject(tab);
            QTest::qWait(50);
            built << f.find(pages[tab]);
            QVERIFY(built.last());
            QVERIFY(f.screenshot().save(folder + QStringLiteral("/TriggerJobDetailView-tab%1.png").arg(tab)));
        }
        // On the second pass a QPointer gone null, or another item under the same name, would mean
        // that the page was built again and had lost its input.
        for (int tab = 0; tab < 4; ++tab) {
            v->showObject(tab);
            QVERIFY(built[tab]);
            QCOMPARE(f.find(pages[tab]), built[tab].data());
        }

        // Temperature is stored in tenths and the extra digit is cut, not rounded: 25.36 becomes
        // 253.
        row(v, "temp")->begin->setText(QStringLiteral("25.36"));
        row(v, "gnd_temp1")->box->setChecked(true);
        // Ground temperature is stored in hundredths. In binary floating point 0.29 times 100
        // falls just under 29, and 4.35 times 100 just under 435, so plain truncation would save
        // 28 and 434; 29 and 435 are expected.
        row(v, "gnd_temp1")->begin->setText(QStringLiteral("0.29"));
        row(v, "gnd_temp1")->end->setText(QStringLiteral("4.35"));
        // Makes the end equal to the begin value, which must be accepted: only a begin above the
        // end is refused.
        row(v, "radiation")->end->setText(QStringLiteral("1.1"));
        row(v, "rainsnow")->box->setChecked(true);
        v->bt_save_clickHandler();
        QTRY_COMPARE(f.kind(), QStringLiteral("TriggerJobConfigView"));
        // The light values are expected back although their row is hidden for this house type. The
        // short switcher "11" is filled up, with Z where a position device takes no part, such as
        // 3 and 4, and 0 for the plain outputs.
        const struct {
            const char *key, *value;
        } saved[] = {{"temp.begin_value", "253"}, {"temp.end_value", "300"}, {"gnd_temp1.on", "1"},
            {"gnd_temp1.begin_value", "29"}, {"gnd_temp1.end_value", "435"}, {"radiation.begin_value", "110"},
            {"radiation.end_value", "110"}, {"light.on", "1"}, {"light.begin_value", "900"},
            {"light.end_value", "1000"}, {"max_temp_diff.value", "35"}, {"rainsnow.on", "1"}, {"wet.on", "0"},
            {"period_type", "1"}, {"period", "600"}, {"trigger_type", "2"}, {"valid", "0"},
            {"check_condition", "1"}, {"switcher", "11ZZ000Z0ZZ0000ZZZ00000000000000"}};
        for (const auto &s : saved)
            QCOMPARE(job(1, QLatin1String(s.key)), QLatin1String(s.value));
        // An unticked condition is saved as on=0; an empty limit gets no key.
        QVERIFY(!hasKey(1, QStringLiteral("wet.begin_value")));
        QCOMPARE(job(2, QStringLiteral("name")), QStringLiteral("补光"));
        QCOMPARE(AutomationConfig().text(QStringLiteral("triggerjob.size")), QStringLiteral("2"));

        // An on-time job loads no condition and shows no condition row until
        // by-conditions is chosen; read-only mode cannot save.
        v = openEditor(f, true, 2, true);
        QVERIFY(v->trig_ontime->checked() && !v->selectedCond());
        QVERIFY(!row(v, "temp")->box->visible());
        QVERIFY(v->once_a_day->checked() && v->break_seconds->text().isEmpty());
        v->trig_bycond->click(true);
        QVERIFY(v->selectedCond() && row(v, "temp")->box->visible());
        QVERIFY(!v->bt_save->enabled());
        // A copy of the contents, not of the pointer, so that a change made inside the same map
        // would be noticed as well.
        const PropertyMap before = *ci.config;
        // Calling the handler directly goes past the disabled button, so the handler itself has to
        // refuse in read-only mode.
        v->bt_save_clickHandler();
        QCOMPARE(*ci.config, before);
        QCOMPARE(f.kind(), QStringLiteral("TriggerJobDetailView"));
    }

    // The tab shown is red, the other three grey, each caption readable on its fill.
    void tabsDrawTheirColours()
    {
        FarmFixture f(QStringLiteral("127.0.214"));
        QVERIFY(signedIn(f));
        QVERIFY(openEditor(f, false));
        const QStringList tabs{"btn_basic", "btn_switchers", "btn_condit", "btn_nets"};
        // -1 stands for no tap and checks the state after opening, where the first tab is shown.
        // The later taps jump about and end on tab 0, so each tab is seen turning red and grey
        // again.
        for (int shown : {-1, 2, 1, 3, 0}) {
            if (shown >= 0)
                QVERIFY(f.tap(tabs[shown]));
            for (int t = 0; t < tabs.size(); ++t) {
                const QColor want = t == std::max(shown, 0) ? QColor(0xFF, 0, 0) : QColor(0x91, 0x91, 0x91);
                QTRY_COMPARE(f.drawnColour(tabs[t]), want);
                QVERIFY2(f.captionContrast(tabs[t]) >= 3, qPrintable(tabs[t]));
            }
        }
        f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
            + QStringLiteral("/screens/TriggerJobDetailView-tabs.png"));
    }

    void refusedSaveWritesNothing()
    {
        FarmFixture f(QStringLiteral("127.0.172"));
        QVERIFY(signedIn(f));
        auto &ci = CommonInformation::get();
        ci.housetype = 1;
        setJobs(kTwoJobs);
        // Every case compares against this one copy, so a change left behind by one refusal would
        // fail that case at once.
        const PropertyMap before = *ci.config;
        // `focus` names the input that a failed check moves the focus to, from whichever tab is shown.
        const struct {
            const char *start, *end, *name, *interval, *delay;
            bool byCondition;
            const char *message;
            const char *focus;
        } cases[] = {
            {"10", "09", "好", "60", "30", false, "不允许开始时间大于结束时间", nullptr},
            {"", "09", "好", "60", "30", false, "请输入开始时间的小时部分", "start_hour"},
            {"08", "", "好", "60", "30", false, "请输入截止时间的小时部分", "end_hour"},
            {"08", "09", "a^b", "60", "30", false, "任务名称不能含有“^”、“=”或换行", nullptr},
            {"08", "09", "a=b", "60", "30", false, "任务名称不能含有“^”、“=”或换行", nullptr},
            {"08", "09", "好", " ", "30", false, "请输入循环间隔时间", "break_seconds"},
            {"08", "09", "好", "60", "", false, "请输入持续执行时间", nullptr},
            {"08", "09", "好", "60", "30", true, "不允许开始温度大于结束温度", nullptr},
        };
        for (const auto &c : cases) {
            auto *v = openEditor(f, false);
            QVERIFY(v);
            // These cases start from the conditions tab, so the refused save has to bring back the
            // first tab before it can focus the input.
            if (c.focus)
                QVERIFY(f.click(QStringLiteral("btn_condit")));
            v->jobid->setText(QStringLiteral("77"));
            v->start->hour->setText(QLatin1String(c.start));
            // Minutes are given as one digit and seconds are left alone, so the refusals do not
            // depend on times already being filled out.
            v->start->minute->setText(QStringLiteral("0"));
            v->end->hour->setText(QLatin1String(c.end));
            v->end->minute->setText(QStringLiteral("0"));
            v->jobname->setText(QString::fromUtf8(c.name));
            v->break_seconds->setText(QLatin1String(c.interval));
            v->delay_seconds->setText(QLatin1String(c.delay));
            if (c.byCondition) {
                v->trig_bycond->click(true);
                // Only the range is at fault here: 30 to 20 degrees with valid times, name and
                // intervals, so the checks before it must all pass.
                row(v, "temp")->box->setChecked(true);
                row(v, "temp")->begin->setText(QStringLiteral("30"));
                row(v, "temp")->end->setText(QStringLiteral("20"));
            }
            v->bt_save_clickHandler();
            QCOMPARE(takeAlert(f), QString::fromUtf8(c.message));
            if (c.focus) {
                QCOMPARE(v->property("tab").toInt(), 0);
                QQuickItem *input = f.find(QLatin1String(c.focus));
                QVERIFY2(input && input->hasActiveFocus(), c.focus);
                // In sight above the bottom bar: the page scrolls to it.
                const QPointF centre = input->mapToScene(QPointF(input->width() / 2, input->height() / 2));
                // The lower tenth of the window is left out for the bottom bar; an input whose
                // centre lies there counts as hidden.
                QVERIFY2(centre.y() > 0 && centre.y() < f.window()->height() * 0.9, c.focus);
                f.screenshot().save(qEnvironmentVariable("TENDWELL_BINARY_DIR")
                    + QStringLiteral("/screens/TriggerJobDetailView-%1.png").arg(QLatin1String(c.focus)));
            }
            QCOMPARE(*ci.config, before);
            QCOMPARE(f.kind(), QStringLiteral("TriggerJobDetailView"));
        }

        // A new job goes after the listed ones, with its times filled out.
        auto *v = openEditor(f, false);
        v->start->hour->setText(QStringLiteral("7"));
        v->start->minute->setText(QStringLiteral("30"));
        // Filling out pads each part to two digits and takes an empty second as 00, so 7 and 30
        // give 07:30:00.
        v->complete_begin->trigger();
        QCOMPARE(v->start->text(), QStringLiteral("07:30:00"));
        QCOMPARE(v->start->second->text(), QStringLiteral("00"));
        v->jobid->setText(QStringLiteral("77"));
        v->start->hour->setText(QStringLiteral("8"));
        v->start->minute->setText(QStringLiteral("5"));
        v->end->hour->setText(QStringLiteral("9"));
        v->end->minute->setText(QStringLiteral("0"));
        // A job that runs once a day needs no interval, so none is typed in and no period key may
        // be written.
        v->once_a_day->click(true);
        v->delay_seconds->setText(QStringLiteral("30"));
        v->bt_save_clickHandler();
        // The save fills out the times itself, without the button: 8 and 5 become 08:05:00, and 9
        // and 0 become 09:00:00.
        QCOMPARE(v->start->hour->text(), QStringLiteral("08"));
        QCOMPARE(v->start->second->text(), QStringLiteral("00"));
        QTRY_COMPARE(f.kind(), QStringLiteral("TriggerJobConfigView"));
        QCOMPARE(AutomationConfig().text(QStringLiteral("triggerjob.size")), QStringLiteral("3"));
        QCOMPARE(job(3, QStringLiteral("start")), QStringLiteral("08:05:00"));
        QCOMPARE(job(3, QStringLiteral("end")), QStringLiteral("09:00:00"));
        QCOMPARE(job(3, QStringLiteral("period_type")), QStringLiteral("0"));
        QVERIFY(!hasKey(3, QStringLiteral("period")));
        QCOMPARE(job(3, QStringLiteral("trigger_type")), QStringLiteral("1"));
        // No device was touched, yet the full pattern is written: Z at the position devices and 0
        // at the others.
        QCOMPARE(job(3, QStringLiteral("switcher")), QStringLiteral("00ZZ000Z0ZZ0000ZZZ00000000000000"));
        // The flags are written even when off, but without a pair to keep there is no value key.
        for (const char *flag : {"out_net_as_if", "innet_as_if", "keep_as_warm", "sky_as_if", "side_as_if",
                 "side3_as_if", "extnet1_as_if", "extnet2_as_if"}) {
            QCOMPARE(job(3, QLatin1String(flag)), QStringLiteral("0"));
            QVERIFY(!hasKey(3, QLatin1String(flag) + QStringLiteral(".value")));
        }
    }

    void savingOverAnotherJobAsks()
    {
        FarmFixture f(QStringLiteral("127.0.173"));
        QVERIFY(signedIn(f));
        auto &ci = CommonInformation::get();
        setJobs(kTwoJobs);
        const PropertyMap before = *ci.config;
        auto *v = openEditor(f, true, 1);
        // Gives the form of job 1 the id of job 2, which makes the save ask before it overwrites.
        v->jobid->setText(QStringLiteral("12"));
        v->bt_save_clickHandler();
        QTRY_VERIFY(f.popup(QStringLiteral("MessageBox")));
        QVERIFY(f.popupText(QStringLiteral("MessageBox")).contains(QStringLiteral("12")));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("cancel")));
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        // Cancelling keeps the editor open with its input, so the same save can be tried again
        // right below.
        QCOMPARE(*ci.config, before);
        v->bt_save_clickHandler();
        QTRY_VERIFY(f.popup(QStringLiteral("MessageBox")));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        QTRY_COMPARE(f.kind(), QStringLiteral("TriggerJobConfigView"));
        // Job 2 took job 1's form under its own id; job 1 is as it was.
        QCOMPARE(job(2, QStringLiteral("name")), QStringLiteral("降温"));
        QCOMPARE(job(2, QStringLiteral("trigger_type")), QStringLiteral("2"));
        QCOMPARE(job(1, QStringLiteral("id")), QStringLiteral("11"));
        // The overwrite reuses job 2's place and adds no third job.
        QCOMPARE(AutomationConfig().text(QStringLiteral("triggerjob.size")), QStringLiteral("2"));
        // Saving under its own id asks nothing.
        v = openEditor(f, true, 1);
        v->jobname->setText(QStringLiteral("降温二"));
        v->bt_save_clickHandler();
        QTRY_COMPARE(f.kind(), QStringLiteral("TriggerJobConfigView"));
        QCOMPARE(job(1, QStringLiteral("name")), QStringLiteral("降温二"));
    }

    void outputsAndAsIfPairs()
    {
        FarmFixture f(QStringLiteral("127.0.174"));
        QVERIFY(signedIn(f));
        // Side window 5, sky window off, keep-warm 6, inner net 10, outer net 5.
        setJobs(QStringLiteral(
            "size=1^1.id=1^1.start=01:00:00^1.end=02:00:00^1.trigger_type=1^1.period_type=0^1.delay_second=5^"
            "1.switcher=005Z00060A5^1.sky_as_if=1^1.sky_as_if.value=3^1.side_as_if=1^"
            "1.side_as_if.value=Z^1.out_net_as_if=1^1.out_net_as_if.value=11^1.innet_as_if=1^"
            "1.innet_as_if.value=2.5^1.keep_as_warm=1^1.keep_as_warm.value=6^"
            "1.side3_as_if=1^1.side3_as_if.value=05"));
        auto *v = openEditor(f, true, 1);
        DevicePatternEditor *d = v->devices;
        // Z turns output 4 off, but its as-if pair holds 3, so the position field shows 3 and the
        // as-if box is ticked.
        QVERIFY(!d->toggle(4)->checked());
        QCOMPARE(d->position(4)->text(), QStringLiteral("3"));
        QVERIFY(v->asIf(4)->checked());
        // Output 3 is on at 5, and its as-if value Z is no position, so the box stays clear
        // although the stored flag is 1.
        QCOMPARE(d->position(3)->text(), QStringLiteral("5"));
        QVERIFY(!v->asIf(3)->checked());
        // A position is one character in the pattern, so A stands for 10.
        QCOMPARE(d->position(10)->text(), QStringLiteral("10"));
        // The stored values 2.5, 11 and 05 are not accepted as positions, so these boxes are clear
        // despite their flags. Output 16, beyond the end of the short pattern, shows as not
        // involved.
        QVERIFY(!v->asIf(10)->checked() && !v->asIf(11)->checked() && !v->asIf(16)->checked());
        QCOMPARE(d->position(16)->text(), DevicePattern::kUninvolved);
        QVERIFY(v->asIf(8)->checked());

        // A position chosen on the panel comes back after the device is off and on again.
        v->input_panel->open_input_panel(d->position(8));
        v->input_panel->choose(9);
        v->input_panel->complete_input();
        // Turning the device off replaces the shown position; turning it on again must bring back
        // the 9 chosen on the panel, not the loaded 6.
        d->toggle(8)->click(false);
        QCOMPARE(d->position(8)->text(), DevicePattern::kUninvolved);
        d->toggle(8)->click(true);
        QCOMPARE(d->position(8)->text(), QStringLiteral("9"));
        v->bt_save_clickHandler();
        QTRY_COMPARE(f.kind(), QStringLiteral("TriggerJobConfigView"));
        // Only the eighth character differs from the loaded text, 6 having become 9; the rest of
        // the pattern is filled up behind it.
        QCOMPARE(job(1, QStringLiteral("switcher")), QStringLiteral("005Z00090A50000ZZZ00000000000000"));
        // The pair for keep-warm follows the new position and is saved as 9. The pairs that were
        // not accepted are saved with flag 0, but their value text is kept as it was. An output
        // that had no pair gets just the flag 0.
        const struct {
            const char *key, *value;
        } saved[]
            = {{"sky_as_if", "1"}, {"sky_as_if.value", "3"}, {"side_as_if", "0"}, {"side_as_if.value", "Z"},
                {"out_net_as_if", "0"}, {"out_net_as_if.value", "11"}, {"innet_as_if", "0"},
                {"innet_as_if.value", "2.5"}, {"keep_as_warm", "1"}, {"keep_as_warm.value", "9"},
                {"side3_as_if", "0"}, {"side3_as_if.value", "05"}, {"extnet1_as_if", "0"}};
        for (const auto &s : saved)
            QCOMPARE(job(1, QLatin1String(s.key)), QLatin1String(s.value));
    }
};
TW_TEST_SUITE(TestTriggerJob);
#include "tst_triggerjob.moc"
