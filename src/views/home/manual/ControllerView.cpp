/*
 * Runs the manual control screen, which has one pane for switched devices and one for watering
 * valves. Each pane queries the zone when it is built, copies the reply into its toggles and into
 * masks with one 0 or 1 for each output, and sends those masks through its own
 * ManualControlMessage. Clicking an output sends a command only while the pane is running.
 * ControllerView builds the device pane at once and the watering pane on first use. The device
 * pane can repeat its command on a timer, so stopDevCtl() is called before the watering pane is
 * shown and before the room list or detail screen opens.
 */
#include "ControllerView.h"

#include "OutputMask.h"

#include "CommonInformation.h"
#include "ControlMessages.h"
#include "NumberText.h"
#include "Platform.h"
#include "Popups.h"
#include "QueryRoomListRequest.h"

namespace {
// Serves as the switch mask of every watering command and as the valve mask of the one that stops
// watering.
const QString kOff16(16, QLatin1Char('0'));

bool isVisitor() { return CommonInformation::get().usertype == QLatin1String("2"); }

// The fault test comes first, so that a fault is neither scaled nor given a unit. A value of 253
// with one place and ℃ gives 25.3℃; with no places the text is used as it came.
QString reading(const QString &value, int places, const QString &unit)
{
    if (NumberText::isFault(value))
        return QStringLiteral("故障");
    return (places ? NumberText::divide(value, places) : value) + unit;
}

void queryZone(QObject *owner, std::function<void(const ZoneReply &)> done)
{
    auto *request = new QueryRoomListRequest(owner);
    request->query(CommonInformation::get().usercode, std::move(done));
}

// The pair partner of each mask position, or -1.
int partner(int p, bool water)
{
    // Both tables are symmetric: sw[7] is 8 and sw[8] is 7, so whichever of a pair is turned on
    // finds the other. p is used as an index unchecked and must lie between 0 and 15.
    static const int sw[16] = {-1, -1, 3, 2, -1, -1, -1, 8, 7, 10, 9, -1, -1, 14, 13, -1};
    static const int wa[16] = {1, 0, 3, 2, -1, -1, -1, -1, -1, -1, 11, 10, -1, 14, 13, -1};
    return (water ? wa : sw)[p];
}

// A reply that cannot be handled is reported once: the evening repeat would
// otherwise stack a pop-up every 5 s.
void reportUnreadable(ManualControlMessage *message, View *host)
{
    message->unreadable = [host] { MobileAlert::once(QStringLiteral("处理后台返回出错，请重试"), host); };
}

// Overwrites one character in place, so the mask must already be longer than p.
void setMask(QString &mask, int p, bool on) { mask[p] = on ? QLatin1Char('1') : QLatin1Char('0'); }
} // namespace

// index must name a complete record; both callers compare it with reply.held first. Temperature
// and humidity come in tenths, light in whole units.
void ManualReadings::show(const ZoneReply &reply, int index) const
{
    const ZoneRecord &z = reply.records.at(index);
    serial->setText(z.at(ZoneRecord::serial));
    temperature->setText(reading(z.at(ZoneRecord::temprature), 1, QStringLiteral("℃")));
    wet->setText(reading(z.at(ZoneRecord::wet), 1, QStringLiteral("%")));
    light->setText(reading(z.at(ZoneRecord::light), 0, QStringLiteral("lux")));
}

DeviceControllerView::DeviceControllerView(View *host)
    : QObject(host),
      start(new ActionValue(this, "start", QStringLiteral("开始"))),
      lb_serial(new LabelValue(this, "lb_serial", QStringLiteral("分区"))),
      lb_temperature(new LabelValue(this, "lb_temperature", QStringLiteral("温度"))),
      lb_wet(new LabelValue(this, "lb_wet", QStringLiteral("湿度"))),
      lb_light_value(new LabelValue(this, "lb_light_value", QStringLiteral("光照"))),
      net_setup_flag(new ToggleValue(this, "net_setup_flag", QStringLiteral("网控"))),
      host_(host),
      message_(new ManualControlMessage(this))
{
    reportUnreadable(message_, host_);
    auto &ci = CommonInformation::get();
    // Hidden, but still in use: it holds the flag from the last reply, and getNetFlag() reads it
    // for the commands.
    net_setup_flag->setVisible(false);
    lb_light_value->setVisible(ci.housetype != HouseType::TORVANE);
    const HouseTypeString &names = ci.house_type_ui_Strings;
    // p is at once the index in the toggle list, the position in the mask and the index in
    // OutputMask's tables, so the toggles must be added in this order.
    for (int p = 0; p < 16; ++p) {
        auto *s = new ToggleValue(
            this, OutputMask::switcherControls[p], names.switchName(OutputMask::switcherKeys[p]));
        connect(s, &ToggleValue::clicked, this, [this, p] { switcherHandler(p); });
        switchToggles << s;
        auto *w
            = new ToggleValue(this, OutputMask::waterControls[p], names.switchName(OutputMask::waterKeys[p]));
        // Valves are switched on the watering pane.
        if (p < 10 && w->label().contains(QStringLiteral("浇水")))
            w->setEnabled(false);
        connect(w, &ToggleValue::clicked, this, [this, p] { waterHandler(p); });
        waterToggles << w;
    }
    start->showRunning(false);
    connect(start, &ActionValue::triggered, this, &DeviceControllerView::button1_clickHandler);
    // Comes last because the reply handler writes to the labels and toggles made above.
    queryZone(this, [this](const ZoneReply &r) { onDataReceived(r); });
}

DeviceControllerView::~DeviceControllerView() = default;

QVariantList DeviceControllerView::switchers() const { return objectList(switchToggles); }
QVariantList DeviceControllerView::watersList() const { return objectList(waterToggles); }

bool DeviceControllerView::visitor() const { return isVisitor(); }

// The label and the button are set on each call, but runningChanged is emitted only when the state
// really changes.
void DeviceControllerView::setRunning(bool on)
{
    start->setLabel(on ? QStringLiteral("停止") : QStringLiteral("开始"));
    start->showRunning(on);
    if (on != running_) {
        running_ = on;
        emit runningChanged();
    }
}

// Takes over the outputs and the mode of the selected zone. If the zone is already under manual
// control, the pane goes to running and sends the state just read again, which also starts the
// evening repeat; for a visitor it only shows the state.
void DeviceControllerView::onDataReceived(const ZoneReply &reply)
{
    const int i = CommonInformation::get().roomListSelectedIndex;
    // A record cut short is no reading, nor a state of the outputs.
    if (i < 0 || i >= reply.held)
        return;
    ManualReadings{lb_serial, lb_temperature, lb_wet, lb_light_value}.show(reply, i);
    const ZoneRecord &z = reply.records.at(i);
    const auto apply = [](const QString &text, QList<ToggleValue *> &toggles, QString &mask) {
        // The bound on text.size() lets a short status text set the first outputs and leave the
        // rest alone. A character other than 0 or 1 changes neither toggle nor mask.
        for (int p = 0; p < 16 && p < text.size(); ++p) {
            // A disabled toggle is not operated from this pane, so the reported state is not
            // copied to it.
            if (!toggles[p]->enabled())
                continue;
            if (text[p] == QLatin1Char('0') || text[p] == QLatin1Char('1')) {
                toggles[p]->setChecked(text[p] == QLatin1Char('1'));
                mask[p] = text[p];
            }
        }
    };
    apply(z.at(ZoneRecord::water_status), waterToggles, waters);
    apply(z.at(ZoneRecord::switcher_status), switchToggles, switchs);
    const QString flag = z.at(ZoneRecord::onebyte0);
    if (flag == QLatin1String("0") || flag == QLatin1String("1"))
        net_setup_flag->setChecked(flag == QLatin1String("1"));
    // Any mode but 0 or 1 leaves the running state as it was.
    const QString mode = z.at(ZoneRecord::control_type);
    if (mode == QLatin1String("0")) {
        setRunning(false);
    } else if (mode == QLatin1String("1")) {
        setRunning(true);
        if (!visitor())
            periodSend(QStringLiteral("1"), flag);
    }
}

// Rebuilds both masks from the toggles before a start or stop. Disabled outputs are written as 0
// whatever their toggle shows, so the watering valves are never switched on from here.
void DeviceControllerView::readMasks()
{
    for (int p = 0; p < 16; ++p) {
        setMask(switchs, p, switchToggles[p]->enabled() && switchToggles[p]->checked());
        setMask(waters, p, waterToggles[p]->enabled() && waterToggles[p]->checked());
    }
}

// Control 1 starts and 9 stops. The masks are read first in either case, so the stop command
// carries the current toggles too.
void DeviceControllerView::button1_clickHandler()
{
    if (visitor()) {
        MobileAlert::alert(QStringLiteral("游客没有权限操作"), host_);
        return;
    }
    readMasks();
    if (!running_) {
        setRunning(true);
        periodSend(QStringLiteral("1"), getNetFlag());
    } else {
        setRunning(false);
        // Must come before the stop command, or a pending repeat could send the start command
        // again after it.
        stopDevCtl();
        sendCommand(QStringLiteral("9"), getNetFlag());
    }
}

// Applies to one house type only and does nothing unless the toggle is one of the three. Each
// entry pairs a toggle with a pointer into its mask; the pointers hold only as long as the masks
// are not resized or reassigned, so they stay local.
void DeviceControllerView::mutex_clickHandler(ToggleValue *turnedOn)
{
    if (CommonInformation::get().housetype != HouseType::QUILLET)
        return;
    // Water curtain 2, circulation fans 2 and 3 exclude each other.
    const std::array<std::pair<ToggleValue *, QChar *>, 3> trio{{{switchToggles[5], &switchs[5]},
        {switchToggles[12], &switchs[12]}, {waterToggles[15], &waters[15]}}};
    bool member = false;
    for (const auto &t : trio)
        member = member || t.first == turnedOn;
    if (!member)
        return;
    for (const auto &t : trio)
        if (t.first != turnedOn) {
            // Toggle and mask change together, because commands are built from the masks and not
            // from the toggles.
            t.first->setChecked(false);
            *t.second = QLatin1Char('0');
        }
}

// Turning an output on first turns its pair partner off, then applies the group of three: turning
// on 7 clears 8. Turning one off affects no other. All changes are in the masks before the command
// goes out, so one command carries the whole result.
void DeviceControllerView::switcherHandler(int p)
{
    ToggleValue *t = switchToggles[p];
    if (t->checked()) {
        if (const int q = partner(p, false); q >= 0) {
            switchToggles[q]->setChecked(false);
            setMask(switchs, q, false);
        }
        setMask(switchs, p, true);
        mutex_clickHandler(t);
    } else {
        setMask(switchs, p, false);
    }
    if (running_ && !visitor())
        periodSend(QStringLiteral("1"), getNetFlag());
}

// Works as switcherHandler() does, but with the water pairs: turning on 10 clears 11. Position 15
// has no partner here, yet mutex_clickHandler() may still clear two switches for it.
void DeviceControllerView::waterHandler(int p)
{
    ToggleValue *t = waterToggles[p];
    if (t->checked()) {
        if (const int q = partner(p, true); q >= 0) {
            waterToggles[q]->setChecked(false);
            setMask(waters, q, false);
        }
        setMask(waters, p, true);
        mutex_clickHandler(t);
    } else {
        setMask(waters, p, false);
    }
    if (running_ && !visitor())
        periodSend(QStringLiteral("1"), getNetFlag());
}

// Sends at once and, from 18:00 on, arms the repeat. Stopping the old repeat first matters before
// 18:00 as well: one left from the evening would go on sending the earlier masks.
void DeviceControllerView::periodSend(const QString &control, const QString &netFlag)
{
    stopDevCtl();
    sendCommand(control, netFlag);
    // Commands sent in the evening repeat every 5 s until something clears the repeat.
    if (Clock::current().now().time().hour() < 18)
        return;
    // A copy of the command just sent, in the order control, switches, waters, flag, which
    // repeat() reads by index. Later clicks reach the repeat only through another periodSend().
    repeat_ = {control, switchs, waters, netFlag};
    interval.arm(5000, this, [this] { repeat(); });
}

// Arms the timer again after each send. The hour is not tested here, so a repeat begun at 23:59
// goes on after midnight until it is stopped.
void DeviceControllerView::repeat()
{
    message_->execute({}, repeat_[0], repeat_[1], repeat_[2], {}, 0, repeat_[3], QStringLiteral("0"));
    interval.arm(5000, this, [this] { repeat(); });
}

// The final 0 sets these commands apart from the watering pane's, which pass 1.
void DeviceControllerView::sendCommand(const QString &control, const QString &netFlag)
{
    message_->execute({}, control, switchs, waters, {}, 0, netFlag, QStringLiteral("0"));
}

QString DeviceControllerView::getNetFlag() const
{
    return net_setup_flag->checked() ? QStringLiteral("1") : QStringLiteral("0");
}

WaterControllerView::WaterControllerView(View *host, TextInputNumberputPanel *keypad)
    : QObject(host),
      number_input(keypad),
      start(new ActionValue(this, "start", QStringLiteral("开始"))),
      lb_serial(new LabelValue(this, "lb_serial", QStringLiteral("分区"))),
      lb_temperature(new LabelValue(this, "lb_temperature", QStringLiteral("温度"))),
      lb_wet(new LabelValue(this, "lb_wet", QStringLiteral("湿度"))),
      lb_light_value(new LabelValue(this, "lb_light_value", QStringLiteral("光照"))),
      host_(host),
      message_(new ManualControlMessage(this))
{
    reportUnreadable(message_, host_);
    // Ends the device pane's repeat, whose commands carry masks of their own and would otherwise
    // mix with those sent from here.
    DeviceControllerView::stopDevCtl();
    auto &ci = CommonInformation::get();
    lb_light_value->setVisible(ci.housetype != HouseType::TORVANE);
    const HouseTypeString &names = ci.house_type_ui_Strings;
    // n runs from 1, as in the control names and the changed argument of send(), while lists and
    // masks start at 0; hence n - 1 throughout the handlers.
    for (int n = 1; n <= 10; ++n) {
        const QString caption = names.switchName(22 + n);
        // The byte array made by toLatin1() lives only to the end of this statement, so the name
        // pointer is valid just during the constructor call.
        auto *valve
            = new ToggleValue(this, QStringLiteral("water_%1").arg(n).toLatin1().constData(), caption);
        // A watering time of up to a day, in whole seconds.
        auto *time
            = new NumberInput(this, QStringLiteral("time_%1").arg(n).toLatin1().constData(), number_input,
                QStringLiteral("5,0,86400"), 1, caption + QStringLiteral("时长"), QStringLiteral("秒"));
        auto *reset = new ActionValue(
            this, QStringLiteral("reset_%1").arg(n).toLatin1().constData(), QStringLiteral("重发"));
        reset->setVisible(false);
        // A position whose caption doesn't name watering belongs to some other device, so its
        // valve and duration are locked, but it keeps its row and its index.
        if (!caption.contains(QStringLiteral("浇水"))) {
            valve->setEnabled(false);
            time->setEnabled(false);
        }
        connect(valve, &ToggleValue::clicked, this, [this, n] { waterHandler(n); });
        connect(time, &PanelInput::committed, this, [this, n] { time_changeHandler(n); });
        connect(reset, &ActionValue::triggered, this, [this, n] { reset_clickHandler(n); });
        valves << valve;
        times << time;
        resets << reset;
    }
    start->showRunning(false);
    connect(start, &ActionValue::triggered, this, &WaterControllerView::button1_clickHandler);
    queryZone(this, [this](const ZoneReply &r) { onDataReceived(r); });
}

QVariantList WaterControllerView::rows() const
{
    QVariantList out;
    for (int i = 0; i < 10; ++i)
        out << QVariantMap{{QStringLiteral("valve"), QVariant::fromValue(valves[i])},
            {QStringLiteral("time"), QVariant::fromValue(times[i])},
            {QStringLiteral("reset"), QVariant::fromValue(resets[i])}};
    return out;
}

void WaterControllerView::setRunning(bool on)
{
    start->setLabel(on ? QStringLiteral("停止") : QStringLiteral("开始"));
    start->showRunning(on);
    if (on != running_) {
        running_ = on;
        emit runningChanged();
    }
}

// Shows the alert itself and returns true, so a handler only has to return.
bool WaterControllerView::refuse()
{
    if (!isVisitor())
        return false;
    MobileAlert::alert(QStringLiteral("游客没有权限操作"), host_);
    return true;
}

void WaterControllerView::onDataReceived(const ZoneReply &reply)
{
    const int i = CommonInformation::get().roomListSelectedIndex;
    // A record cut short is no reading, nor a state of the outputs.
    if (i < 0 || i >= reply.held)
        return;
    ManualReadings{lb_serial, lb_temperature, lb_wet, lb_light_value}.show(reply, i);
    const QString manual = reply.records.at(i).at(ZoneRecord::manual_water);
    // The running state is derived from the valves: one of them open means that watering is on. A
    // manual text of 0100000000 checks valve 2 and sets the pane running.
    bool any = false;
    for (int p = 0; p < 10 && p < manual.size(); ++p) {
        if (manual[p] == QLatin1Char('0') || manual[p] == QLatin1Char('1')) {
            valves[p]->setChecked(manual[p] == QLatin1Char('1'));
            waters[p] = manual[p];
            any = any || manual[p] == QLatin1Char('1');
        }
    }
    setRunning(any);
    // Shown only: a duration goes out once it is completed on the keypad.
    if (i < reply.extra.valveTimesSplit.size()) {
        const QStringList &shown = reply.extra.valveTimesSplit.at(i);
        for (int n = 0; n < 10; ++n)
            times[n]->setText(shown.value(n));
    }
}

// changed is the number, from 1, of the valve the command is about, or 0 when the whole pane is
// started or stopped. The switch mask goes out all off, and the durations are cut to the ten
// valves.
void WaterControllerView::send(const QString &control, const QString &mask, int changed)
{
    message_->execute(
        {}, control, kOff16, mask, watersTime.mid(0, 10), changed, QStringLiteral("0"), QStringLiteral("1"));
}

// Stopping sends an all-off mask but leaves waters and the toggles alone, so the next start opens
// the same valves again.
void WaterControllerView::button1_clickHandler()
{
    if (refuse())
        return;
    for (int p = 0; p < 10; ++p)
        setMask(waters, p, valves[p]->checked());
    if (!running_) {
        setRunning(true);
        send(QStringLiteral("1"), waters, 0);
    } else {
        setRunning(false);
        send(QStringLiteral("9"), kOff16, 0);
    }
}

void WaterControllerView::waterHandler(int n)
{
    if (isVisitor()) {
        // The click has already flipped the toggle, so it is set back from the mask, which still
        // holds the last accepted state.
        valves[n - 1]->setChecked(waters[n - 1] == QLatin1Char('1'));
        refuse();
        return;
    }
    setMask(waters, n - 1, valves[n - 1]->checked());
    if (running_)
        send(QStringLiteral("1"), waters, n);
}

// A new duration is stored but not sent. If the valve is open in a running pane, its resend button
// appears, since the command already sent carried the old time. An emptied input counts as 0.
void WaterControllerView::time_changeHandler(int n)
{
    if (running_ && valves[n - 1]->checked())
        resets[n - 1]->setVisible(true);
    if (times[n - 1]->text().isEmpty())
        times[n - 1]->setText(QStringLiteral("0"));
    watersTime[n - 1] = times[n - 1]->text();
}

// A visitor is turned away before the button is hidden. If watering was stopped in the meantime,
// the button only disappears, and the new time goes out with the next start.
void WaterControllerView::reset_clickHandler(int n)
{
    if (refuse())
        return;
    resets[n - 1]->setVisible(false);
    if (running_)
        send(QStringLiteral("1"), waters, n);
}

ControllerView::ControllerView(QQuickItem *parent) : View(parent)
{
    home->setIcon(QStringLiteral("home"));
    return_detail->setIcon(QStringLiteral("back"));
    bt_exit->setIcon(QStringLiteral("exit"));
    // The repeat is stopped before leaving, so that it does not go on sending from a screen the
    // user no longer sees.
    connect(home, &ActionValue::triggered, this, [this] {
        DeviceControllerView::stopDevCtl();
        open(QStringLiteral("RoomListView"));
    });
    connect(return_detail, &ActionValue::triggered, this, [this] {
        DeviceControllerView::stopDevCtl();
        open(QStringLiteral("RoomDetailView"));
    });
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
    device_ = new DeviceControllerView(this);
}

void ControllerView::created() { bt_exit->setVisible(CommonInformation::get().showExit()); }

bool ControllerView::lightShown() const { return CommonInformation::get().housetype != HouseType::TORVANE; }

// Creates the watering pane on the first call only. Later calls show the same pane with its state
// kept, without a new query.
void ControllerView::showWater()
{
    // The device pane's repeat stops whenever the watering pane is shown, not only when it is built.
    DeviceControllerView::stopDevCtl();
    if (water_)
        return;
    water_ = new WaterControllerView(this, number_input);
    emit waterChanged();
}
