/*
 * Walks through the screens from tables of rows, each one a press and its expected outcome: a new
 * view, a quit, a message, a refusal or nothing. A test builds a FarmFixture, swaps in other
 * settings where it needs them, starts the application, signs in and hands its rows to run, which
 * gives them to press in order and stops at the first failure. Rows share the window, the
 * CommonInformation singleton and the quit counter, and a row with an empty start goes on from
 * where the last one landed, so the order of rows is part of the test.
 */
#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"
#include "FarmFixture.h"
#include "LocalAccessLoginView.h"
#include "LocalConfig.h"
#include "LocalView.h"
#include "Platform.h"
#include "TestSuites.h"

#include <QPointer>

// Where every control leads, in each edition and under each platform's
// behaviour: one table of moves and refusals, pressed with real clicks.
namespace {
// The refusal that a visitor meets. It is compared whole, not as a part of a longer text, so a
// change of wording in the application has to be made here too.
const QString kRefused = QStringLiteral("游客没有权限操作");

// One press: open `start` (empty: stay where the row before landed), run
// `prepare`, press `before` in order, type `typed`, then press `control`. `expect` is a view kind,
// "quit", "hidden", "disabled", "stays" (no move, no pop-up), "sends N" (the
// press reaches the stand-in with message N), or the text of the pop-up that
// refuses, in which case nothing may reach the stand-in.
struct Row {
    // The members stay in this order: the tables name them in designated initializers, which C++
    // accepts only in the order of declaration. Those left out take their empty defaults.
    QString start;
    // Handed to the navigator together with `start`, and so without effect in a row whose `start`
    // is empty. LimitSwitcherStatusView gets 3 or 6 this way.
    QVariant data{};
    // Runs before `start` is opened, so a view can be built on the state it sets; with an empty
    // `start` it runs on the view already open. It may hold checks of its own, as windowIs does.
    std::function<void()> prepare{};
    // Object names pressed without a check of what they cause, for instance a list row selected
    // before its edit button. The view is taken as the starting point only after them, so they may
    // even change it.
    QStringList before{};
    QList<std::pair<QString, QString>> typed{}; // inputs and their texts, after `before`
    QList<std::pair<QString, QString>> keyed{}; // numbers entered on the keypad, after `typed`
    QString control;
    // Must not be empty, as its first character is read to tell a view kind from the other words.
    // A misspelt view kind is taken for a pop-up text and fails as one.
    QString expect;
};

// The texts of every open pop-up, the last opened last.
QStringList openTexts(FarmFixture &f)
{
    QStringList texts;
    for (QObject *child : f.window()->children())
        if (child->property("opened").toBool()) {
            // The two kinds of pop-up keep their text under different properties, `text` and
            // `message`. Other open children of the window add nothing.
            if (child->objectName() == QLatin1String("MessageBox"))
                texts << child->property("text").toString();
            else if (child->objectName() == QLatin1String("MobileAlert"))
                texts << child->property("message").toString();
        }
    return texts;
}

// One text for failure messages and for the check that nothing is shown: the message box wins over
// the alert, and an empty result means that neither shows any text.
QString shownText(FarmFixture &f)
{
    const QString box = f.popupText(QStringLiteral("MessageBox"));
    return box.isEmpty() ? f.popupText(QStringLiteral("MobileAlert")) : box;
}

// Closes every open pop-up, the loading notices included.
void closePopups(FarmFixture &f)
{
    // Closing is asked for by method name, as these objects are reached only as QObject. The wait
    // then lets both kinds disappear, and its result is dropped: this helper clears the way and
    // checks nothing.
    for (QObject *child : f.window()->children())
        if ((child->objectName() == QLatin1String("MessageBox")
                || child->objectName() == QLatin1String("MobileAlert"))
            && child->property("opened").toBool())
            QMetaObject::invokeMethod(child, "close");
    (void)QTest::qWaitFor(
        [&] { return !f.popup(QStringLiteral("MessageBox")) && !f.popup(QStringLiteral("MobileAlert")); },
        1000 * kSlowdown);
}

// Lets a new view send its first queries and take their answers, so that a
// press lands on the view as a grower would see it.
void settleView(FarmFixture &f)
{
    // The wait comes before the closing, so a box that goes away by itself when its answer arrives
    // is left to do so; closePopups then removes what remains, alerts included.
    f.tick(300);
    (void)QTest::qWaitFor([&] { return !f.popup(QStringLiteral("MessageBox")); }, 1500 * kSlowdown);
    closePopups(f);
}

// Messages heard since `from`, but the polls that the clock drives.
int writesSince(FarmFixture &f, qsizetype from)
{
    // The caller takes `from` with quietHeard before its press. If 12 messages were heard by then
    // and a poll and a command follow, the result is 1.
    int n = 0;
    const QList<standin::Heard> heard = f.farm.heard();
    for (qsizetype i = from; i < heard.size(); ++i)
        if (heard[i].code != 9 && heard[i].code != 84 && heard[i].code != -1)
            ++n;
    return n;
}

// Waits until the stand-in has heard nothing new for a moment.
qsizetype quietHeard(FarmFixture &f)
{
    // Compares the count over gaps of 60 ms times the slowdown: 12, then 14, then 14 again returns
    // 14. After 20 gaps it gives up and returns the last count, so steady traffic cannot hang a
    // row. Without this baseline, a query still under way from the view's opening would be counted
    // against the press.
    qsizetype n = f.farm.heard().size();
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(60 * kSlowdown);
        const qsizetype now = f.farm.heard().size();
        if (now == n)
            break;
        n = now;
    }
    return n;
}

// A click on the control as a thumb would make it: a control on a scrolled
// page is first brought to a third of the page's height, clear of the fixed
// bars; the layout is complete, so no frame need be waited for.
bool pressOn(FarmFixture &f, const QString &name)
{
    QQuickItem *item = nullptr;
    // A width above zero means that the item has been laid out; before that its centre would be
    // computed from an empty box and the click would miss.
    if (!QTest::qWaitFor(
            [&] { return (item = f.find(name)) != nullptr && item->width() > 0; }, 1000 * kSlowdown))
        return false;
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem())
        if (p->inherits("QQuickFlickable") && p->property("interactive").toBool()) {
            auto *content = p->property("contentItem").value<QQuickItem *>();
            // Measured against the content, not the window, so the present scroll position does
            // not change it.
            const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
            // The furthest scroll, held at zero or more: content shorter than the page would give
            // a negative bound, and std::clamp needs its upper bound at or above its lower one.
            const qreal most = std::max(0.0, p->property("contentHeight").toReal() - p->height());
            // With y 900, a page 600 high and content of 1200, the target 700 is cut to the
            // furthest scroll, 600; an item at y 100 gives -100 and the page stays at 0.
            p->setProperty("contentY", std::clamp(y - p->height() / 3, 0.0, most));
            QTest::qWait(20);
            break;
        }
    // A centre still outside the window cannot take a click at its place, so the fixture's tap by
    // name is used for it.
    const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (c.x() <= 0 || c.y() <= 0 || c.x() >= f.window()->width() || c.y() >= f.window()->height())
        return f.tap(name);
    return f.clickNow(item);
}

// Types as a keyboard would, into the input once it has the focus.
bool typeInto(FarmFixture &f, const QString &name, const QString &text)
{
    // The press gives the input its focus, which the key events sent to the window depend on.
    if (!pressOn(f, name))
        return false;
    QQuickItem *field = f.find(name);
    if (!field)
        return false;
    // Cleared first, or the new text would be added to what the form filled in by itself or an
    // earlier row left there.
    field->setProperty("text", QString());
    for (QChar c : text) {
        // The key code is unknown and the event's text carries the character, so no key mapping is
        // needed. sendEvent delivers before it returns, which is why events on the stack will do.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(f.window(), &press);
        QCoreApplication::sendEvent(f.window(), &release);
    }
    // True says that the input was found and pressed; whether it took the text shows in the
    // outcome of the row.
    return true;
}

// Carries out one row in a fixed order: clear the way, open, prepare, press, type, key, note the
// state, press the control, compare. The state is noted after the preparations, so that only the
// effect of the final press is judged.
void press(FarmFixture &f, const Row &r, int &quits)
{

    // Names the row in the failure messages, since all rows fail on the same few checks.
    const QByteArray where
        = (r.start + QLatin1Char('/') + r.control + QStringLiteral(" → ") + r.expect).toUtf8();
    // The row before may have ended on a refusal that is still open and would catch the next
    // click.
    closePopups(f);
    if (!r.start.isEmpty()) {
        if (r.prepare)
            r.prepare();
        f.app->navigator()->replace(r.start, r.data);
        // Checked without waiting: replace has to switch the view before it returns.
        QVERIFY2(f.kind() == r.start, where.constData());
        settleView(f);
    } else {
        // The view that the row before landed on draws its first frame.
        QTest::qWait(20);
        if (r.prepare)
            r.prepare();
    }
    for (const QString &b : r.before) {
        QVERIFY2(pressOn(f, b), (where + " before " + b.toUtf8()).constData());
        QTest::qWait(20);
    }
    // These go in as key events, while the numbers below go through the on-screen keypad, which is
    // why the table keeps the two apart.
    for (const auto &[input, text] : r.typed)
        QVERIFY2(typeInto(f, input, text), (where + " typing into " + input.toUtf8()).constData());
    for (const auto &[input, number] : r.keyed)
        QVERIFY2(f.keypad(input, number), (where + " keying into " + input.toUtf8()).constData());
    const QString from = f.kind();
    // A guarded pointer turns null when its view is destroyed, so a new view allocated at the same
    // address is still seen as another one.
    const QPointer<QQuickItem> was = f.view();
    if (r.expect == QLatin1String("hidden")) {
        QVERIFY2(!f.find(r.control), where.constData());
        return;
    }
    if (r.expect == QLatin1String("disabled")) {
        // Present but not enabled: a missing control fails here, unlike under "hidden".
        QQuickItem *item = f.find(r.control);
        QVERIFY2(item && !item->isEnabled(), where.constData());
        const qsizetype heard = quietHeard(f);
        // Pressed all the same, and the result of the press is not read: what counts is that no
        // new view, pop-up or message follows from it.
        pressOn(f, r.control);
        QTest::qWait(50);
        QVERIFY2(f.view() == was && shownText(f).isEmpty(),
            (where + " showed " + shownText(f).toUtf8() + " on " + f.kind().toUtf8()).constData());
        QVERIFY2(writesSince(f, heard) == 0, where.constData());
        return;
    }
    const int quitsBefore = quits;
    // The capital letter sorts out "quit", "stays" and the Chinese texts, which have none, and the
    // navigator then confirms that the kind exists.
    const bool moves = r.expect.front().isUpper() && f.app->navigator()->has(r.expect);
    const bool sends = r.expect.startsWith(QLatin1String("sends "));
    // Left out for moves, sends and quits, whose checks do not read it, which spares those rows
    // the wait for silence.
    const qsizetype heard = moves || sends || r.expect == QLatin1String("quit") ? 0 : quietHeard(f);
    // Counted for the one message: "sends 16" gives 16 from position 6 on. The view may have sent
    // the same query when it opened, so only a rise above this number counts.
    const qsizetype sent = sends ? f.farm.heard(r.expect.mid(6).toInt()).size() : 0;
    QVERIFY2(pressOn(f, r.control), where.constData());
    if (r.expect == QLatin1String("stays")) {
        // A short wait, or a move that is still to come would pass as none.
        QTest::qWait(50);
        QVERIFY2(f.view() == was && !f.popup(QStringLiteral("MessageBox"))
                && !f.popup(QStringLiteral("MobileAlert")),
            where.constData());
    } else if (r.expect == QLatin1String("quit")) {
        // The handler set by countQuits only counts, so the application lives on and later rows
        // can go on from the same view. Exactly one more quit is wanted.
        QVERIFY2(
            QTest::qWaitFor([&] { return quits == quitsBefore + 1; }, 1000 * kSlowdown), where.constData());
        QVERIFY2(f.view() == was, where.constData());
    } else if (moves) {
        // The kind alone would not do: download_from_local leads from AutoMenuView to a new
        // AutoMenuView, where just the changed view object shows that something happened.
        const bool moved
            = QTest::qWaitFor([&] { return f.kind() == r.expect && f.view() != was; }, 3000 * kSlowdown);
        QVERIFY2(
            moved, (where + " landed on " + f.kind().toUtf8() + " " + shownText(f).toUtf8()).constData());
    } else if (r.expect.startsWith(QLatin1String("sends "))) {
        const int code = r.expect.mid(6).toInt();
        QVERIFY2(QTest::qWaitFor([&] { return f.farm.heard(code).size() > sent; }, 3000 * kSlowdown),
            where.constData());
    } else {
        // Looks among all open pop-ups, since a loading notice may be open beside the refusal. The
        // whole text must match one of them.
        QVERIFY2(QTest::qWaitFor([&] { return openTexts(f).contains(r.expect); }, 3000 * kSlowdown),
            (where + " showed " + openTexts(f).join(QLatin1Char('|')).toUtf8()).constData());
        // A refusal leaves the user where he was, on the very same view object and not on a fresh
        // one of its kind.
        QVERIFY2(f.kind() == from && f.view() == was, where.constData());
        // A refusal reaches nothing: give a command time to arrive, were one sent.
        QTest::qWait(100 * kSlowdown);
        QVERIFY2(writesSince(f, heard) == 0, (where + " reached the controller").constData());
    }
}

void run(FarmFixture &f, const QList<Row> &rows, int &quits)
{
    for (const Row &r : rows) {
        press(f, r, quits);
        // A failed check leaves press but not its caller. Without this test the rows after it
        // would go on from a view they do not expect and bury the first message.
        if (QTest::currentTestFailed())
            return;
    }
}

// Signs in to house 1 on the local network with real clicks and fetches the
// first zone's configuration through the zone detail.
bool signInWithConfig(FarmFixture &f, const QString &user, const QString &password)
{
    // Reports by a bool instead of checking here, so that the caller's QVERIFY ends the test
    // itself.
    if (!f.signIn(user, password))
        return false;
    settleView(f);
    if (!f.click(QStringLiteral("row0"))
        || !QTest::qWaitFor([&] { return f.kind() == QLatin1String("RoomDetailView"); }, 3000 * kSlowdown))
        return false;
    settleView(f);
    // The click's result is not read, as the wait for AutoMenuView fails without it. A config that
    // is set belongs to the success, because setConfig dereferences it.
    f.click(QStringLiteral("bt_auto"));
    return QTest::qWaitFor([&] { return f.kind() == QLatin1String("AutoMenuView"); }, 3000 * kSlowdown)
        && CommonInformation::get().config;
}

// The window has that size and may keep it: Windows holds a window within
// its minimum and maximum, which the start-up sets to the phone's size.
void windowHas(FarmFixture &f, QSize size)
{
    // Waited for, as a resize may take effect later than the change of view that asked for it.
    QTRY_COMPARE(f.window()->size(), size);
    QVERIFY(f.window()->maximumSize().width() >= size.width()
        && f.window()->maximumSize().height() >= size.height());
}

QString storedConfig(FarmFixture &f)
{
    return f.farm.farm().house(1)->files.value(
        QStringLiteral("config/auto/%1.properties").arg(CommonInformation::get().serial()));
}

void setConfig(const QString &key, const QString &value)
{
    // Changes the copy in memory and sends nothing. The configuration must have been fetched
    // first, which signInWithConfig sees to.
    CommonInformation::get().config->insert(key, value);
}
} // namespace

// Each slot takes an edition, a platform or a kind of user and builds its own fixture. The test
// object lives through all slots, so the quit counter goes on from one to the next unless
// countQuits sets it back.
class TestNavigation : public QObject {
    Q_OBJECT
    int quits = 0;
    // The fixture's fresh home resets the device, so this follows it.
    void countQuits()
    {
        quits = 0;
        // Captures this object, which outlives the fixtures of the slots. Without the handler, a
        // row that expects "quit" has nothing to count.
        Device::setQuitHandler([this] { ++quits; });
    }

private slots:
    // The greenhouse edition on Android, signed in as the supervisor of a house.
    void greenhouseHouseScreens()
    {
        FarmFixture f(QStringLiteral("127.0.195"));
        QVERIFY(f.started);
        countQuits();
        f.start();
        // Ends on AutoMenuView with the configuration loaded, which the weather rows below then
        // change.
        QVERIFY(signInWithConfig(f, QStringLiteral("admin"), QStringLiteral("lvye01")));
        auto &ci = CommonInformation::get();
        // Makes a `prepare` step that sets both keys before the menu opens. The four pairs choose
        // among three editors: 0/0 and 0/1 give LightingView, so the time key counts only when the
        // first is 1; 1/0 gives LightByeWeatherConfigView and 1/1 WSTimeConfigView. The arguments
        // are kept as pointers, which works because the rows pass string literals.
        const auto weather = [](const char *use, const char *time) {
            return [use, time] {
                setConfig(QStringLiteral("weatherlight"), QLatin1String(use));
                setConfig(QStringLiteral("weatherlight.time"), QLatin1String(time));
            };
        };
        // Changes the house type for rows of the automation menu. Under type 3 btn_constraint is
        // hidden and btn_hot_circle appears, the reverse of the house's own type.
        const auto housetype = [&ci](int type) { return [&ci, type] { ci.housetype = type; }; };
        // Kept to be put back: type 3 holds from the row that sets it until the row that leaves
        // AccordHotWaterView restores this value, and the rows after that expect the house's own
        // menu.
        const int ownType = ci.housetype;
        // Rows with an empty start form chains, such as ReportFormsView to HistoryMapVIew, back,
        // on to DataSummaryView and back again, so a new row has to go in between chains. A
        // refusal does not move: TemperatureView first refuses btn_frequency and btn_copytm with
        // no time point chosen, and later rows repeat them after selecting time_datagrid_row0. The
        // sunset button follows a setting: with sunset_multi at 0 it opens SunsetSetupView, after
        // a press on isMultiAddLight it opens MultiLightSunsetSetupView.
        const QList<Row> rows = {
            // The zone list.
            {.start = "RoomListView", .control = "row1", .expect = "RoomDetailView"},
            {.start = "RoomListView", .control = "home", .expect = "RoomListView"},
            {.start = "RoomListView", .control = "upd_pwd", .expect = "ChangePasswordView"},
            {.start = "RoomListView", .control = "bt_usermanager", .expect = "UserView"},
            {.start = "RoomListView", .control = "bt_wsconfigure", .expect = "WeatherStationView"},
            {.start = "RoomListView", .control = "enter_roomlist", .expect = "hidden"},
            {.start = "RoomListView", .control = "bt_exit", .expect = "quit"},
            // The zone detail, the hub of a zone.
            {.start = "RoomDetailView", .control = "bt_manual", .expect = "ControllerView"},
            {.start = "RoomDetailView", .control = "bt_temporary", .expect = "AddControlView"},
            {.start = "RoomDetailView", .control = "bt_camera", .expect = "LocalPlayCameraView"},
            {.start = "", .control = "bt_back", .expect = "RoomDetailView"},
            {.start = "RoomDetailView", .control = "bt_correction", .expect = "AdjustSensorsView"},
            {.start = "RoomDetailView", .control = "bt_history", .expect = "ReportFormsView"},
            {.start = "RoomDetailView", .control = "skywindow_value", .expect = "LimitSwitcherStatusView"},
            {.start = "RoomDetailView", .control = "home", .expect = "RoomListView"},
            {.start = "RoomDetailView", .control = "upd_pwd", .expect = "ChangePasswordView"},
            {.start = "RoomDetailView", .control = "bt_auto", .expect = "AutoMenuView"},
            {.start = "RoomDetailView", .control = "bt_exit", .expect = "quit"},
            // The screens of the zone.
            {.start = "ControllerView", .control = "home", .expect = "RoomListView"},
            {.start = "ControllerView", .control = "return_detail", .expect = "RoomDetailView"},
            {.start = "AddControlView", .control = "stop_control", .expect = "RoomDetailView"},
            {.start = "AddControlView", .control = "other_switch", .expect = "ControllerView"},
            {.start = "WeatherStationView", .control = "return_button", .expect = "RoomListView"},
            {.start = "LimitSwitcherStatusView", .data = 3, .control = "back", .expect = "RoomDetailView"},
            {.start = "LimitSwitcherStatusView", .data = 3, .control = "home", .expect = "RoomListView"},
            {.start = "LimitSwitcherStatusView",
                .data = 3,
                .control = "upd_pwd",
                .expect = "ChangePasswordView"},
            {.start = "AdjustSensorsView", .control = "back", .expect = "RoomDetailView"},
            {.start = "AdjustSensorsView", .control = "home", .expect = "RoomListView"},
            {.start = "AdjustSensorsView", .control = "upd_pwd", .expect = "ChangePasswordView"},
            {.start = "ChangePasswordView", .control = "home", .expect = "RoomListView"},
            {.start = "ChangePasswordView", .control = "bt_cancel", .expect = "RoomListView"},
            {.start = "UserView", .control = "backlist", .expect = "RoomListView"},
            {.start = "ReportFormsView", .control = "bt_daily", .expect = "HistoryMapVIew"},
            {.start = "", .control = "returnroom", .expect = "ReportFormsView"},
            {.start = "", .control = "bt_monthly", .expect = "DataSummaryView"},
            {.start = "", .control = "returnroom", .expect = "ReportFormsView"},
            {.start = "", .control = "bt_back", .expect = "RoomDetailView"},
            // The automation menu and its editors.
            {.start = "AutoMenuView", .control = "btn_temperature", .expect = "TemperatureView"},
            {.start = "AutoMenuView",
                .prepare = weather("0", "0"),
                .control = "btn_light",
                .expect = "LightingView"},
            {.start = "AutoMenuView",
                .prepare = weather("0", "1"),
                .control = "btn_light",
                .expect = "LightingView"},
            {.start = "AutoMenuView",
                .prepare = weather("1", "0"),
                .control = "btn_light",
                .expect = "LightByeWeatherConfigView"},
            {.start = "AutoMenuView",
                .prepare = weather("1", "1"),
                .control = "btn_light",
                .expect = "WSTimeConfigView"},
            {.start = "AutoMenuView",
                .prepare = weather("0", "0"),
                .before = {"cbx_use_weather_light"},
                .control = "btn_light",
                .expect = "LightByeWeatherConfigView"},
            {.start = "AutoMenuView", .control = "btn_add_light", .expect = "AddLightMenuView"},
            {.start = "AutoMenuView", .control = "btn_triggerjob", .expect = "TriggerJobConfigView"},
            {.start = "AutoMenuView", .control = "btn_co2", .expect = "TriggerJobConfigView"},
            {.start = "AutoMenuView", .control = "btn_water", .expect = "WaterJobView"},
            {.start = "AutoMenuView", .control = "btn_constraint", .expect = "ConstraintConfigView"},
            {.start = "AutoMenuView", .control = "btn_hot_circle", .expect = "hidden"},
            {.start = "AutoMenuView",
                .prepare = housetype(3),
                .control = "btn_constraint",
                .expect = "hidden"},
            {.start = "AutoMenuView", .control = "btn_hot_circle", .expect = "AccordHotWaterView"},
            {.start = "", .prepare = housetype(ownType), .control = "btn_back", .expect = "AutoMenuView"},
            {.start = "AutoMenuView", .control = "energy_station", .expect = "EnergyStationView"},
            {.start = "", .control = "btn_back", .expect = "AutoMenuView"},
            {.start = "AutoMenuView", .control = "btn_voice", .expect = "TipView"},
            {.start = "AutoMenuView", .control = "btn_cancel", .expect = "RoomDetailView"},
            {.start = "AutoMenuView", .control = "bt_exit", .expect = "quit"},
            {.start = "AutoMenuView",
                .before = {"orvel_funs"},
                .control = "download_from_orvel",
                .expect = "OrvelConfigView"},
            {.start = "", .control = "bt_back", .expect = "AutoMenuView"},
            {.start = "",
                .before = {"orvel_funs"},
                .control = "download_from_company",
                .expect = "QueryCompanyConfigToOrvelView"},
            {.start = "", .control = "home", .expect = "RoomListView"},
            {.start = "AutoMenuView",
                .before = {"orvel_funs"},
                .control = "save_to_orvel",
                .expect = "SaveConfigToOrvelView"},
            {.start = "", .control = "bt_back", .expect = "AutoMenuView"},
            {.start = "",
                .before = {"orvel_funs"},
                .control = "save_to_company",
                .expect = "SaveCompanyConfigToOrvelView"},
            {.start = "", .control = "home", .expect = "RoomListView"},
            {.start = "AutoMenuView",
                .before = {"orvel_funs"},
                .control = "download_from_local",
                .expect = "AutoMenuView"},
            // Climate time points.
            {.start = "TemperatureView", .control = "btn_addtm", .expect = "TempTimeSetupView"},
            {.start = "", .control = "button2", .expect = "TemperatureView"},
            {.start = "", .control = "btn_frequency", .expect = "请选择要设定的时间点"},
            {.start = "", .control = "btn_copytm", .expect = "请选择要拷贝的时间点"},
            {.start = "",
                .before = {"time_datagrid_row0"},
                .control = "btn_frequency",
                .expect = "FrequencySetupView"},
            {.start = "", .control = "button2", .expect = "TemperatureView"},
            {.start = "",
                .before = {"time_datagrid_row0"},
                .control = "btn_copytm",
                .expect = "TempTimeSetupView"},
            {.start = "", .control = "button2", .expect = "TemperatureView"},
            {.start = "", .control = "btn_back", .expect = "AutoMenuView"},
            // Reminders.
            {.start = "TipView", .control = "btn_edit", .expect = "请选择要修改的配置"},
            {.start = "TipView", .control = "btn_add", .expect = "TipConfigView"},
            {.start = "", .control = "btn_cancel", .expect = "TipView"},
            {.start = "", .control = "btn_back", .expect = "AutoMenuView"},
            // Constraints, watering and trigger jobs.
            {.start = "ConstraintConfigView", .control = "btn_return", .expect = "AutoMenuView"},
            {.start = "ConstraintView", .control = "return_button", .expect = "AutoMenuView"},
            {.start = "WaterJobView", .control = "btn_return", .expect = "AutoMenuView"},
            {.start = "TriggerJobConfigView", .control = "btn_addnew", .expect = "TriggerJobDetailView"},
            {.start = "", .control = "btn_cancel", .expect = "TriggerJobConfigView"},
            {.start = "", .control = "btn_return", .expect = "AutoMenuView"},
            // The light rule.
            {.start = "LightingView", .control = "button1", .expect = "LightLimitSetupView"},
            {.start = "", .control = "button2", .expect = "LightingView"},
            {.start = "", .control = "button2", .expect = "LightRuleSetupView"},
            {.start = "", .control = "button2", .expect = "LightingView"},
            {.start = "", .control = "button3", .expect = "请选择要修改的配置项"},
            {.start = "LightingView", .control = "btn_return", .expect = "AutoMenuView"},
            {.start = "LightByeWeatherConfigView", .control = "back", .expect = "AutoMenuView"},
            {.start = "WSTimeConfigView", .control = "button3", .expect = "请选择要设定的时间"},
            {.start = "WSTimeConfigView", .control = "back", .expect = "AutoMenuView"},
            // Supplementary lighting.
            {.start = "AddLightMenuView", .control = "btn_sun_updown", .expect = "SetupGPSView"},
            {.start = "", .control = "btn_back", .expect = "AddLightMenuView"},
            {.start = "", .control = "btn_sunraise_setup", .expect = "SunRaiseSetupView"},
            {.start = "", .control = "btn_back", .expect = "AddLightMenuView"},
            {.start = "",
                .prepare = [] { setConfig(QStringLiteral("fill_light.sunset_multi"), QStringLiteral("0")); },
                .control = "btn_sunset_setup",
                .expect = "SunsetSetupView"},
            {.start = "", .control = "btn_back", .expect = "AddLightMenuView"},
            {.start = "",
                .before = {"isMultiAddLight"},
                .control = "btn_sunset_setup",
                .expect = "MultiLightSunsetSetupView"},
            {.start = "", .control = "btn_cancel", .expect = "AddLightMenuView"},
            {.start = "", .control = "btn_daily_setup", .expect = "DailySetupView"},
            {.start = "", .control = "btn_back", .expect = "AddLightMenuView"},
            {.start = "", .control = "btn_light_period", .expect = "LightPeriodView"},
            {.start = "", .control = "btn_cancel", .expect = "AddLightMenuView"},
            {.start = "", .control = "btn_light_period_shade", .expect = "敬请期待！"},
            {.start = "AddLightMenuView", .control = "btn_back", .expect = "AutoMenuView"},
            // The tabbed hub that no control names.
            {.start = "ConfigurationView", .control = "return_detail", .expect = "RoomDetailView"},
        };
        run(f, rows, quits);
    }

    // The cloud's road, its wall, and the local monitor's road, each ending in
    // one house's zone list and back.
    void greenhouseCloudAndMonitor_data()
    {
        // Both systems go through the same tables, so the wall and the monitor have to size the
        // window alike on either one.
        QTest::addColumn<QString>("system");
        QTest::newRow("Android") << QStringLiteral("Android 14");
        QTest::newRow("Windows") << QStringLiteral("Windows 11");
    }
    void greenhouseCloudAndMonitor()
    {
        QFETCH(QString, system);
        // These are static and would carry the houses and the address of the first data row over
        // into the second.
        LocalConfig::houselist.clear();
        LocalAccessLoginView::ip.clear();
        Settings s = FarmFixture::settingsFor(QStringLiteral("127.0.196"), 8080);
        s.system_name = system;
        FarmFixture f(QStringLiteral("127.0.196"), {}, 8080);
        // Replaces the application that the fixture made, as the system name must be in the
        // settings before the start.
        f.app = std::make_unique<Tendwell>(Tendwell::Options{s, {}});
        QVERIFY(f.started);
        countQuits();
        // Has to follow the fixture, whose new home resets the device, and to precede the start,
        // which sizes the window.
        Device::setScreenSize(QSize(1920, 1080));
        f.start();
        // The wall and the monitor fill the screen; the screens that they lead to get the window back.
        const QSize phone = f.window()->size();
        const QSize screen(1920, 1080);
        // Makes a `prepare` step that checks a size. On a row with an empty start it runs on the
        // view where the last row landed, so it tells what that move did to the window.
        const auto windowIs = [&f](QSize size) { return [&f, size] { windowHas(f, size); }; };
        QVERIFY(f.cloudSignIn(QStringLiteral("farmadmin"), QStringLiteral("yun2024")));
        auto &ci = CommonInformation::get();
        // Puts a house user in place of the cloud user, so the return through enter_roomlist has
        // to bring the cloud user back; the check after the table reads the result.
        const auto houseUser = [&ci] { ci.usercode = QStringLiteral("admin"); };
        // After the first row each one goes on from the last, and a quit does not break the walk,
        // since the handler keeps the application alive. The house password is given twice, once
        // in OrvelLoginRoomView and once in the box on the wall, and both ways end in
        // RoomListView.
        const QList<Row> cloud = {
            {.start = "OrvelRoomListView", .control = "bt_usermanager", .expect = "OrvelUserView"},
            {.start = "", .control = "backlist", .expect = "OrvelRoomListView"},
            {.start = "", .control = "upd_pwd", .expect = "OrvelChangePasswordView"},
            {.start = "", .control = "home", .expect = "OrvelRoomListView"},
            {.start = "", .control = "upd_pwd", .expect = "OrvelChangePasswordView"},
            {.start = "", .control = "bt_cancel", .expect = "OrvelRoomListView"},
            {.start = "", .control = "bt_exit", .expect = "quit"},
            {.start = "", .control = "row0", .expect = "OrvelLoginRoomView"},
            {.start = "", .control = "bt_back", .expect = "OrvelRoomListView"},
            {.start = "", .control = "row0", .expect = "OrvelLoginRoomView"},
            {.start = "", .control = "bt_exit", .expect = "quit"},
            {.start = "", .typed = {{"password", "lvye01"}}, .control = "bt_login", .expect = "RoomListView"},
            {.start = "", .prepare = houseUser, .control = "enter_roomlist", .expect = "OrvelRoomListView"},
            // The wall, its alarm limits and its house password box.
            {.start = "", .control = "chgmonitor", .expect = "RoomListWinView"},
            {.start = "", .control = "bt_alarm", .expect = "OrvelRoomConstraintView"},
            {.start = "", .control = "bt_back", .expect = "RoomListWinView"},
            {.start = "", .control = "bt_alarm", .expect = "OrvelRoomConstraintView"},
            {.start = "", .control = "bt_exit", .expect = "quit"},
            {.start = "", .control = "bt_save", .expect = "RoomListWinView"},
            {.start = "",
                .before = {"bt_enter"},
                .typed = {{"password", "lvye01"}},
                .control = "enter_true",
                .expect = "RoomListView"},
            {.start = "", .prepare = houseUser, .control = "enter_roomlist", .expect = "OrvelRoomListView"},
        };
        run(f, cloud, quits);
        // The monitor's part would start from an unknown sign-in, so it is not tried after a
        // failure.
        if (QTest::currentTestFailed())
            return;
        // houseUser wrote admin over this name before the last return, so farmadmin here was put
        // back by the application.
        QCOMPARE(ci.usercode, QStringLiteral("farmadmin"));
        // The way back also has to point the connection away from the house and at the cloud's
        // address again.
        QCOMPARE(HostConnection::getServerAddr(), ci.orvelAddr());

        // A new start of the login view, in the local-monitor mode.
        f.app->navigator()->replace(QStringLiteral("GreenHouseLoginView"));
        settleView(f);
        f.settle();
        QVERIFY(f.click(QStringLiteral("testlogin")));
        // A tile leads on once its house has answered.
        const auto answered = [&f, screen] {
            windowHas(f, screen);
            QVERIFY(QTest::qWaitFor(
                [&] {
                    // The cast gives null on another view, and the list of blocks may still be
                    // empty; both count as not yet answered.
                    const auto *wall = qobject_cast<LocalView *>(f.view());
                    return wall && !wall->blocks().empty() && wall->blocks()[0]->roomarray()[0]->hasZone();
                },
                3000 * kSlowdown));
            f.settle();
        };
        // btn_add leaves an alert open, which press closes before the next row. There `answered`
        // waits for the first tile's house before btn_enter is pressed, and windowIs then checks
        // that LocalAccessLoginView has the phone's size again.
        const QList<Row> monitor = {
            {.start = "",
                .typed = {{"usercode", "zhaoyun"}, {"userpass", "any"}},
                .control = "bt_login",
                .expect = "LocalView"},
            {.start = "", .control = "btn_add", .expect = "下载成功!"},
            {.start = "", .prepare = answered, .control = "btn_enter", .expect = "LocalAccessLoginView"},
            {.start = "", .prepare = windowIs(phone), .control = "bt_exit", .expect = "quit"},
            {.start = "",
                .typed = {{"usercode", "admin"}, {"userpass", "lvye01"}},
                .control = "bt_login",
                .expect = "RoomListView"},
            {.start = "", .control = "enter_roomlist", .expect = "LocalView"},
            // Once a monitor sign-in has been made, the switch leads to the monitor, also after a cloud
            // sign-in.
            {.start = "RoomListView",
                .prepare = [&ci] { ci.loginType = QStringLiteral("1"); },
                .control = "enter_roomlist",
                .expect = "LocalView"},
            // The exit pictures stop the screen's polls before the application quits.
            {.start = "LocalView", .control = "btn_exit", .expect = "quit"},
            {.start = "GreenHouseLoginView", .control = "bt_exit", .expect = "quit"},
        };
        run(f, monitor, quits);
    }

    // iOS: no exit picture on any screen, and no camera.
    void iosBehaviour()
    {
        Settings s = FarmFixture::settingsFor(QStringLiteral("127.0.197"));
        // This name is what makes the run an iOS one; the check of `os` after the start confirms
        // that it was read so.
        s.system_name = QStringLiteral("iPhone OS 17");
        FarmFixture f(QStringLiteral("127.0.197"));
        f.app = std::make_unique<Tendwell>(Tendwell::Options{s, {}});
        QVERIFY(f.started);
        f.start();
        QCOMPARE(CommonInformation::get().os, OS::IOS);
        QVERIFY(!f.find(QStringLiteral("bt_exit")));
        // Goes as far as the configuration, because AutoMenuView and TemperatureView are opened
        // directly by the rows below.
        QVERIFY(signInWithConfig(f, QStringLiteral("admin"), QStringLiteral("lvye01")));
        QList<Row> rows = {
            {.start = "RoomDetailView", .control = "bt_camera", .expect = "当前平台暂不支持查看摄像头!"},
        };
        // Each kind is opened by name, so these rows do not depend on one another.
        for (const char *kind : {"RoomListView", "RoomDetailView", "ControllerView", "AdjustSensorsView",
                 "AutoMenuView", "TemperatureView", "ReportFormsView", "ChangePasswordView", "UserView",
                 "OrvelConfigView", "SaveConfigToOrvelView", "LocalAccessLoginView", "GreenHouseLoginView"})
            rows.append({.start = kind, .control = "bt_exit", .expect = "hidden"});
        // Kept out of the loop because this view is opened with its data, 3, which the loop's rows
        // do not carry.
        rows.append(
            {.start = "LimitSwitcherStatusView", .data = 3, .control = "bt_exit", .expect = "hidden"});
        // Message 51 is counted over the whole table, so neither the refused press nor the opening
        // of a view may send it.
        const qsizetype cameras = f.farm.heard(51).size();
        run(f, rows, quits);
        QCOMPARE(f.farm.heard(51).size(), cameras);
    }

    // Windows, started by the desktop host: the hand-over signs in, cameras
    // play, and the full-screen charts give the window back when left.
    void windowsBehaviour()
    {
        // The hand-over file needs a full address, which is made from this network and the host
        // number 1.
        const QString net = testNet(QStringLiteral("127.0.198"));
        Settings s = FarmFixture::settingsFor(QStringLiteral("127.0.198"));
        s.system_name = QStringLiteral("Windows 11");
        FarmFixture f(QStringLiteral("127.0.198"));
        // The argument goes with the hand-over file written below; both have to be in place before
        // the start.
        f.app = std::make_unique<Tendwell>(Tendwell::Options{s, {QStringLiteral("win")}});
        QVERIFY(f.started);
        countQuits();
        Device::setScreenSize(QSize(1920, 1080));
        // Written after the fixture has made its home and before the start. It brings the user
        // code, which is why the first row types only the password.
        f.home.write(QStringLiteral("logindata.dat"),
            QStringLiteral("usercode=admin\nserverAddr=%1.1\nserverPort=3550\npasswordKey=71\n")
                .arg(net)
                .toUtf8());
        f.start();
        QCOMPARE(CommonInformation::get().os, OS::WINDOWS);
        const QSize phone(579, 1030);
        QCOMPARE(f.window()->size(), phone);
        // The first row has an empty start, so press does not settle the login view for it; the
        // house configuration has to be on disk before the sign-in.
        QVERIFY(QTest::qWaitFor([&] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000));
        const QSize screen(1920, 1080);
        const auto windowIs = [&f](QSize size) { return [&f, size] { windowHas(f, size); }; };
        // changeView widens a chart to the whole screen and a second press takes it back. Leaving
        // is tried from both states: returnroom from the wide chart must restore the phone size,
        // which the next row checks, and after two presses the size must be restored before
        // returnroom. bt_daily stands in `before`, so that changeView is judged from the chart and
        // not from ReportFormsView.
        const QList<Row> rows = {
            {.start = "", .typed = {{"userpass", "lvye01"}}, .control = "bt_login", .expect = "RoomListView"},
            {.start = "RoomDetailView", .control = "bt_camera", .expect = "LocalPlayCameraView"},
            {.start = "", .control = "bt_back", .expect = "RoomDetailView"},
            {.start = "", .control = "bt_history", .expect = "ReportFormsView"},
            {.start = "", .control = "bt_daily", .expect = "HistoryMapVIew"},
            {.start = "",
                .before = {"changeView"},
                .control = "historyExcel",
                .expect = "导出的数据为空，请更换日期"},
            {.start = "", .prepare = windowIs(screen), .control = "returnroom", .expect = "ReportFormsView"},
            {.start = "", .prepare = windowIs(phone), .control = "bt_monthly", .expect = "DataSummaryView"},
            {.start = "",
                .before = {"changeView"},
                .control = "historyExcel_all",
                .expect = "导出的数据为空，请更换日期"},
            {.start = "", .prepare = windowIs(screen), .control = "returnroom", .expect = "ReportFormsView"},
            {.start = "", .before = {"bt_daily"}, .control = "changeView", .expect = "stays"},
            {.start = "", .prepare = windowIs(screen), .control = "changeView", .expect = "stays"},
            {.start = "", .prepare = windowIs(phone), .control = "returnroom", .expect = "ReportFormsView"},
            {.start = "", .control = "bt_back", .expect = "RoomDetailView"},
            {.start = "", .prepare = windowIs(phone), .control = "home", .expect = "RoomListView"},
        };
        run(f, rows, quits);
    }

    // The livestock phone edition: its own login and lists, its house page,
    // and the greenhouse screens that they lead to.
    void livestockPhone()
    {
        // The last argument selects the edition; the kind compared after the start shows that it
        // took effect.
        FarmFixture f(QStringLiteral("127.0.199"), {}, 8080, QStringLiteral("livestock-phone"));
        QVERIFY(f.started);
        countQuits();
        f.start();
        QCOMPARE(f.kind(), QStringLiteral("BreedingLogin"));
        QVERIFY(QTest::qWaitFor([] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000));
        // The pig house listens on the fourth controller port.
        HostConnection::setPort(3553);
        // From ChangePasswordView and UserView the way back leads to RoomListView, not to the
        // livestock list, so the rows that follow open BreadingRoomListView by name. The zone is
        // chosen by a click on row2, because its serial is checked after the table.
        const QList<Row> house = {
            // No box ticked: the farm network's controller.
            {.start = "",
                .typed = {{"usercode", "muadmin"}, {"userpass", "mu6688"}},
                .control = "bt_login",
                .expect = "BreadingRoomListView"},
            {.start = "BreadingRoomListView", .control = "home", .expect = "BreadingRoomListView"},
            {.start = "BreadingRoomListView", .control = "bt_wsconfigure", .expect = "hidden"},
            {.start = "BreadingRoomListView", .control = "enter_roomlist", .expect = "hidden"},
            {.start = "BreadingRoomListView", .control = "upd_pwd", .expect = "ChangePasswordView"},
            {.start = "", .control = "home", .expect = "RoomListView"},
            {.start = "BreadingRoomListView", .control = "bt_usermanager", .expect = "UserView"},
            {.start = "", .control = "backlist", .expect = "RoomListView"},
            {.start = "BreadingRoomListView", .control = "bt_exit", .expect = "quit"},
            {.start = "BreadingRoomListView", .control = "row2", .expect = "FarmView"},
            {.start = "", .control = "bt_exit", .expect = "disabled"},
            {.start = "", .control = "btn_play", .expect = "disabled"},
            {.start = "", .control = "btn_around", .expect = "disabled"},
            {.start = "", .control = "btn_config", .expect = "AutoMenuView"},
            {.start = "", .control = "btn_cancel", .expect = "RoomDetailView"},
        };
        run(f, house, quits);
        if (QTest::currentTestFailed())
            return;
        // Rows count from 0, so row2 is the third zone, with serial 3.
        QCOMPARE(CommonInformation::get().serial(), QStringLiteral("3"));

        // The table below begins with an empty start, which press does not settle, so the login
        // view is opened and settled here by hand.
        f.app->navigator()->replace(QStringLiteral("BreedingLogin"));
        settleView(f);
        // `before` runs ahead of `typed`, so the box for the cloud or the monitor is ticked before
        // name and password are entered. The returns lead to OrvelRoomListView, and the livestock
        // list is again opened by name.
        const QList<Row> cloud = {
            {.start = "",
                .before = {"orvellogin"},
                .typed = {{"usercode", "mufeng"}, {"userpass", "mu2024"}},
                .control = "bt_login",
                .expect = "BreedingOrvelRoomListView"},
            {.start = "", .control = "chgmonitor", .expect = "hidden"},
            {.start = "", .control = "bt_usermanager", .expect = "OrvelUserView"},
            {.start = "", .control = "backlist", .expect = "OrvelRoomListView"},
            {.start = "BreedingOrvelRoomListView",
                .control = "bt_changpasswd",
                .expect = "OrvelChangePasswordView"},
            {.start = "", .control = "bt_cancel", .expect = "OrvelRoomListView"},
            {.start = "BreedingOrvelRoomListView", .control = "bt_shuaxin", .expect = "stays"},
            {.start = "", .control = "row0", .expect = "OrvelLoginRoomView"},
            {.start = "", .control = "bt_back", .expect = "OrvelRoomListView"},
            {.start = "BreedingOrvelRoomListView", .control = "bt_exit", .expect = "quit"},
            {.start = "BreedingLogin",
                .before = {"testlogin"},
                .typed = {{"usercode", "zhaoyun"}, {"userpass", "x"}},
                .control = "bt_login",
                .expect = "LocalView"},
            {.start = "BreedingLogin", .control = "bt_exit", .expect = "quit"},
        };
        run(f, cloud, quits);
    }

    // The livestock desktop edition lives in one window; its buttons without
    // an action are disabled, and both quit buttons quit.
    void livestockDesktop()
    {
        Device::setScreenSize(QSize(1920, 1080));
        FarmFixture f(QStringLiteral("127.0.197"), {}, 8080, QStringLiteral("livestock-desktop"));
        QVERIFY(f.started);
        countQuits();
        // Set once more, since the fixture's new home has reset the device after the first call.
        Device::setScreenSize(QSize(1920, 1080));
        f.start();
        QCOMPARE(f.kind(), QStringLiteral("WinLogin"));
        QVERIFY(QTest::qWaitFor([] { return Properties::exists(QStringLiteral("houseconfig.xml")); }, 5000));
        // The sign-in keeps the same view, so "stays" cannot tell that it worked. The next row
        // does: its prepare step waits for MainWIndow to be found before a button is judged.
        // btn_download needs two presses first, btn_close0 and btn_history.
        const QList<Row> rows = {
            {.start = "", .control = "bt_exit1", .expect = "quit"},
            {.start = "",
                .typed = {{"usercode_windows", "muyuan"}, {"userpass_windows", "mu2026"}},
                .control = "bt_login1",
                .expect = "stays"},
            {.start = "",
                .prepare = [&f] { QTRY_VERIFY(f.find(QStringLiteral("MainWIndow"))); },
                .control = "btn_config",
                .expect = "disabled"},
            {.start = "", .control = "btn_prev", .expect = "disabled"},
            {.start = "", .control = "btn_next", .expect = "disabled"},
            {.start = "", .control = "btn_manager", .expect = "disabled"},
            {.start = "",
                .before = {"btn_close0", "btn_history"},
                .control = "btn_download",
                .expect = "disabled"},
            {.start = "", .control = "btn_quit", .expect = "quit"},
        };
        run(f, rows, quits);
    }

    // A visitor may open every screen, change his own password and steer
    // cameras; every command, setting, upload, export, alarm limit, lighting
    // save and named configuration is refused and reaches nothing.
    void visitorRefusals()
    {
        FarmFixture f(QStringLiteral("127.0.195"));
        QVERIFY(f.started);
        f.start();
        // The visitor goes the same way to the configuration as the supervisor, which shows that
        // reading it is open to him.
        QVERIFY(signInWithConfig(f, QStringLiteral("guest"), QStringLiteral("kan123")));
        auto &ci = CommonInformation::get();
        // Guards the table: with another type the refusals would be tested on the wrong user.
        QCOMPARE(ci.usertype, QStringLiteral("2"));
        const QString stored = storedConfig(f);
        // Changes only the field in CommonInformation, not the system name in the settings. It
        // stays in force for the three export rows that follow without a prepare step, until
        // wallZone sets Android.
        const auto onWindows = [&ci] { ci.os = OS::WINDOWS; };
        // Ends the Windows rows and sets the port and the zone by hand, since
        // OrvelRoomConstraintView is opened here without a wall before it.
        const auto wallZone = [&ci] {
            ci.os = OS::ANDROID;
            ci.m_port = QStringLiteral("3550");
            ci.setSerial(QStringLiteral("1"));
        };
        const QList<Row> rows = {
            // Commands and controller settings.
            {.start = "WeatherStationView", .control = "save_button", .expect = kRefused},
            {.start = "LimitSwitcherStatusView", .data = 3, .control = "more_button", .expect = kRefused},
            // A drive that runs by time rather than by a position sensor.
            {.start = "LimitSwitcherStatusView", .data = 6, .control = "set_to_begin", .expect = kRefused},
            {.start = "LimitSwitcherStatusView", .data = 6, .control = "set_to_end", .expect = kRefused},
            {.start = "LimitSwitcherStatusView",
                .data = 6,
                .control = "setup_total_time",
                .expect = kRefused},
            {.start = "LimitSwitcherStatusView", .data = 3, .control = "refresh", .expect = "sends 16"},
            {.start = "ControllerView", .control = "start", .expect = kRefused},
            {.start = "ControllerView", .before = {"tab_water"}, .control = "start", .expect = kRefused},
            {.start = "ControllerView", .before = {"tab_water"}, .control = "water_1", .expect = kRefused},
            {.start = "AddControlView", .control = "start_control", .expect = kRefused},
            {.start = "AddControlView", .control = "update_control", .expect = "hidden"},
            {.start = "AdjustSensorsView", .control = "save_point", .expect = kRefused},
            {.start = "AdjustSensorsView", .control = "delete_point", .expect = kRefused},
            // Uploads of the configuration, and what acts on the controller at once.
            {.start = "AutoMenuView", .control = "btn_save", .expect = kRefused},
            {.start = "ConfigurationView", .control = "submit_config", .expect = kRefused},
            {.start = "ConstraintView",
                .keyed = {{"period", "15"}},
                .control = "save_button",
                .expect = kRefused},
            {.start = "TriggerJobConfigView", .control = "bt_stop", .expect = kRefused},
            {.start = "TriggerJobConfigView", .control = "bt_reset", .expect = kRefused},
            {.start = "WaterJobView", .control = "button3", .expect = kRefused},
            {.start = "WaterJobView", .control = "button4", .expect = kRefused},
            {.start = "WaterJobView", .control = "button5", .expect = kRefused},
            {.start = "WaterJobView", .control = "button6", .expect = kRefused},
            {.start = "WaterJobView", .control = "button7", .expect = kRefused},
            // Lighting saves.
            {.start = "SetupGPSView", .control = "btn_save", .expect = kRefused},
            {.start = "SunRaiseSetupView", .control = "btn_save", .expect = kRefused},
            {.start = "SunsetSetupView", .control = "btn_save", .expect = kRefused},
            {.start = "DailySetupView", .control = "btn_save_back", .expect = kRefused},
            // Exports, which Windows offers.
            {.start = "HistoryMapVIew", .prepare = onWindows, .control = "historyExcel", .expect = kRefused},
            {.start = "HistoryMapVIew", .control = "historyExcel_all", .expect = kRefused},
            {.start = "DataSummaryView", .control = "historyExcel", .expect = kRefused},
            {.start = "DataSummaryView", .control = "historyExcel_all", .expect = kRefused},
            // The wall's alarm limits.
            {.start = "OrvelRoomConstraintView",
                .prepare = wallZone,
                .control = "bt_save",
                .expect = kRefused},
            // Named configurations: loading is his, keeping and deleting are not.
            {.start = "OrvelConfigView", .control = "bt_delete", .expect = kRefused},
            {.start = "QueryCompanyConfigToOrvelView", .control = "bt_delete", .expect = kRefused},
            {.start = "SaveConfigToOrvelView",
                .typed = {{"config_name", "guest-copy"}},
                .control = "bt_save",
                .expect = kRefused},
            {.start = "SaveCompanyConfigToOrvelView",
                .typed = {{"config_name", "guest-copy"}},
                .control = "bt_save",
                .expect = kRefused},
            // User management is a supervisor's: hidden from him, and inert if reached.
            {.start = "RoomListView", .control = "bt_usermanager", .expect = "hidden"},
            {.start = "UserView", .control = "saveuser", .expect = "disabled"},
            {.start = "UserView", .control = "deleteuser", .expect = "disabled"},
            {.start = "OrvelRoomListView", .control = "bt_usermanager", .expect = "hidden"},
            {.start = "OrvelUserView", .control = "saveuser", .expect = "disabled"},
            {.start = "OrvelUserView", .control = "deleteuser", .expect = "disabled"},
            // What a visitor may do.
            {.start = "RoomDetailView", .control = "bt_camera", .expect = "LocalPlayCameraView"},
            {.start = "", .control = "turn_left", .expect = "sends 53"},
            {.start = "AutoMenuView",
                .before = {"orvel_funs"},
                .control = "download_from_local",
                .expect = "AutoMenuView"},
            {.start = "ChangePasswordView",
                .typed = {{"old_password", "kan123"}, {"new_password", "kan456"}, {"rpt_password", "kan456"}},
                .control = "bt_submit",
                .expect = "sends 43"},
        };
        // Counted after the sign-in, so that only the table is measured.
        const qsizetype uploads = f.farm.heard(11).size();
        run(f, rows, quits);
        if (QTest::currentTestFailed())
            return;
        // press looks for messages after each refusal; this count also covers the rows that end in
        // a move, where it does not.
        QCOMPARE(f.farm.heard(11).size(), uploads);
        QCOMPARE(storedConfig(f), stored);
        QTRY_COMPARE(
            f.farm.farm().house(1)->user(QStringLiteral("guest"))->password, QStringLiteral("kan456"));
    }
};
TW_TEST_SUITE(TestNavigation);
#include "tst_navigation.moc"
