/*
 * Runs the screen that starts, changes and ends temporary control of a greenhouse's devices. The
 * constructor builds six on/off toggles and eight toggles paired with a position, and created()
 * asks for the current state, which onQueryDataReturn() spreads over them. collect() makes the
 * reverse trip, from the fields to the values that startControl sends. running_ follows the
 * replies, not the clicks, and decides whether the main button starts or ends control. Devices are
 * known by index, so the tables, the reply fields and collect() must keep the same order.
 */
#include "AddControlView.h"

#include "CommonInformation.h"
#include "ControlMessages.h"
#include "NumberText.h"
#include "Platform.h"
#include "Popups.h"
#include "PositionCode.h"

namespace {
// Entry i here, in kDeviceKeys and in `devices` is the same device; a change of order must also
// reach onOffFields and the onOff(i) calls in collect().
const char *const kDeviceNames[6]
    = {"fan01", "fan02", "fan03_switch", "loopfan_switch", "water_curtain_1", "water_curtain_2"};
const int kDeviceKeys[6] = {1, 2, 3, 4, 5, 6};
// The three net tables run in parallel, in the order in which the reply's codes are read and
// collect() fills its own.
const char *const kNetSwitches[8] = {"in_net", "out_net", "sidewindow_switch", "skywindow_switch",
    "inner_warm", "keepwarm2_switch", "extnet1_switch", "extnet2_switch"};
const char *const kNetInputs[8] = {"in_net_value", "out_net_value", "sidewindow_value", "skywindow_value",
    "inner_warm_value", "keepwarm2_value", "extnet1_value", "extnet2_value"};
const int kNetKeys[8] = {11, 10, 13, 14, 12, 15, 16, 17};
} // namespace

AddControlView::AddControlView(QQuickItem *parent) : View(parent)
{
    stop_control->setIcon(QStringLiteral("back"));
    other_switch->setIcon(QStringLiteral("hand"));
    const HouseTypeString &names = CommonInformation::get().house_type_ui_Strings;
    for (int i = 0; i < 6; ++i) {
        auto *t = new ToggleValue(this, kDeviceNames[i], names.deviceName(kDeviceKeys[i]));
        connect(t, &ToggleValue::clicked, this, &AddControlView::changed);
        devices << t;
    }
    for (int i = 0; i < 8; ++i) {
        const QString caption = names.deviceName(kNetKeys[i]);
        PositionDevice d{new ToggleValue(this, kNetSwitches[i], caption),
            new PositionInput(this, kNetInputs[i], select_input, caption + QStringLiteral("位置 (0-10)"),
                caption + QStringLiteral("位置"))};
        d.input->setText(QStringLiteral("无关"));
        nets << d;
        // The index is captured, not a reference to the entry, because `nets` is still growing and
        // may move its entries.
        connect(d.toggle, &ToggleValue::clicked, this, [this, i] {
            PositionDevice &n = nets[i];
            n.input->setReadOnly(!n.toggle->checked());
            // Switching on brings back the remembered position, which is the last one reported or
            // collected. With 5 reported and 7 typed but not sent, off and on again shows 5.
            n.input->setText(n.toggle->checked() ? n.pre : QStringLiteral("无关"));
            changed();
        });
    }
    for (NumberInput *n :
        {on_temperature, on_wet, cancel_temperature, cancel_wet, once_sencond, break_second})
        connect(n, &PanelInput::committed, this, &AddControlView::changed);
    start_control->showRunning(false);
    // The same button starts and ends control; its handler tells the two apart by running_.
    connect(start_control, &ActionValue::triggered, this, &AddControlView::AddControlButton_clickHandler);
    connect(update_control, &ActionValue::triggered, this, &AddControlView::button_update_clickHandler);
    connect(stop_control, &ActionValue::triggered, this, [this] { open(QStringLiteral("RoomDetailView")); });
    connect(other_switch, &ActionValue::triggered, this, [this] { open(QStringLiteral("ControllerView")); });
}

QVariantList AddControlView::onOff() const { return objectList(devices); }

QVariantList AddControlView::positions() const
{
    QVariantList out;
    for (const PositionDevice &d : nets)
        out << QVariantMap{{QStringLiteral("toggle"), QVariant::fromValue(d.toggle)},
            {QStringLiteral("input"), QVariant::fromValue(d.input)}};
    return out;
}

void AddControlView::created()
{
    // Hidden until something changes while control is running; see changed().
    update_control->setVisible(false);
    other_switch->setEnabled(canOpen(QStringLiteral("ControllerView")));
    if (CommonInformation::get().housetype == HouseType::TORVANE) {
        // Hidden toggles still take part in loading and in collect(), so their reported state is
        // sent back with the rest.
        devices[2]->setVisible(false);
        devices[3]->setVisible(false);
    }
    // A spare extra net keeps what the controller reported.
    for (int i = 6; i < 8; ++i)
        if (nets[i].toggle->label().contains(QStringLiteral("备用"))) {
            nets[i].toggle->setEnabled(false);
            nets[i].input->setEnabled(false);
        }
    // Panel entries count as changes, as typing would.
    number_input->onChangedCallback = [this](PanelInput *) { changed(); };
    select_input->onChangedCallback = [this](PanelInput *) { changed(); };
    // The button handlers send through this object, so created() must have run before the first
    // click.
    req_ = new QueryAddControlConfigRequest(this);
    req_->query([this](const TemporaryReply &r) { onQueryDataReturn(r); });
}

void AddControlView::setRunning(bool on)
{
    start_control->setLabel(on ? QStringLiteral("关闭临时控制") : QStringLiteral("开始临时控制"));
    start_control->showRunning(on);
    // Label and look are set on every call, but the signal is sent on a real change: an update
    // that succeeds while control runs emits nothing.
    if (on != running_) {
        running_ = on;
        emit runningChanged();
    }
}

void AddControlView::changed()
{
    // Before control runs, edits need no update button, since the start sends all the fields
    // anyway.
    if (running_)
        update_control->setVisible(true);
}

void AddControlView::onChangedData(PanelInput *) { update_control->setVisible(true); }

void AddControlView::onQueryDataReturn(const TemporaryReply &r)
{
    // Other states leave running_ as it is; this reply can switch it on but not off.
    if (r.at(TemporaryReply::control_status) == QLatin1String("2"))
        setRunning(true);
    on_temperature->load(r.at(TemporaryReply::temprature));
    on_wet->load(r.at(TemporaryReply::wet));
    cancel_temperature->load(r.at(TemporaryReply::cancel_temperature));
    cancel_wet->load(r.at(TemporaryReply::cancel_wet));
    // These four show 0 when the reply has no value; the two times below are shown as they came.
    for (NumberInput *n : {on_temperature, on_wet, cancel_temperature, cancel_wet})
        if (n->text().isEmpty())
            n->setText(QStringLiteral("0"));
    once_sencond->setText(r.at(TemporaryReply::times));
    break_second->setText(r.at(TemporaryReply::copyTimes));
    const int onOffFields[6] = {TemporaryReply::fan1, TemporaryReply::fan2, TemporaryReply::fan3,
        TemporaryReply::loopFan, TemporaryReply::curtain1, TemporaryReply::curtain2};
    for (int i = 0; i < 6; ++i)
        devices[i]->setChecked(r.at(onOffFields[i]) == QLatin1String("1"));
    // One field carries two nets: the first character is the inner net's code, the second the
    // outer net's. For "53" the codes are "5" and "3".
    const QString shade = r.at(TemporaryReply::shade_step);
    const std::optional<QString> codes[8] = {shade.mid(0, 1), shade.mid(1, 1),
        r.at(TemporaryReply::sideWindow), r.at(TemporaryReply::skyWindow), r.at(TemporaryReply::keepWarm),
        r.at(TemporaryReply::keepWarm2), r.extNet1, r.extNet2};
    for (int i = 0; i < 8; ++i) {
        const auto shown = PositionCode::decode(codes[i]);
        nets[i].toggle->setChecked(shown.on);
        nets[i].input->setReadOnly(!shown.on);
        nets[i].input->setText(shown.text);
        // Kept for switched-on devices alone, so that the text shown for an off device is not
        // taken for a position later.
        if (shown.on)
            nets[i].pre = shown.text;
    }
}

// True means the action was refused and the user has been told, so callers just return.
bool AddControlView::refuse()
{
    if (CommonInformation::get().usertype != QLatin1String("2"))
        return false;
    MobileAlert::alert(QStringLiteral("游客没有权限操作"), this);
    return true;
}

// Builds the values to send from the fields, or gives nothing once a switched-on device has an
// empty position. It stops at the first such device, so the user sees one message and nothing is
// sent.
std::optional<TemporaryValues> AddControlView::collect()
{
    QString codes[8];
    for (int i = 0; i < 8; ++i) {
        PositionDevice &d = nets[i];
        if (!d.toggle->checked()) {
            // An off device is sent as Z, whatever its input shows.
            codes[i] = QStringLiteral("Z");
            continue;
        }
        // Only an empty position stops the start: a code that the controller
        // reported, such as a spare net's, goes back as it came.
        const QString shown = d.input->text();
        if (shown.isEmpty()) {
            MobileAlert::alert(QStringLiteral("必须设定位置[0-10]"), this);
            return std::nullopt;
        }
        codes[i] = PositionCode::encode(true, shown);
        // Remembered as it passes, even when a later device stops the start.
        d.pre = shown;
    }
    // Temperatures and humidities go out as whole numbers scaled by ten; the run and pause times
    // go out as the text in their fields.
    const auto tenths = [](NumberInput *n) { return NumberText::scale(n->text(), 10).toLongLong(); };
    const auto onOff
        = [this](int i) { return devices[i]->checked() ? QStringLiteral("1") : QStringLiteral("0"); };
    TemporaryValues v;
    v.temperature = tenths(on_temperature);
    v.wet = tenths(on_wet);
    v.fan1 = onOff(0);
    v.fan2 = onOff(1);
    v.fan3 = onOff(2);
    v.loopFan = onOff(3);
    v.curtain1 = onOff(4);
    v.curtain2 = onOff(5);
    v.innerNet = codes[0];
    v.outerNet = codes[1];
    v.sideWindow = codes[2];
    v.skyWindow = codes[3];
    v.keepWarm = codes[4];
    v.keepWarm2 = codes[5];
    v.extNet1 = codes[6];
    v.extNet2 = codes[7];
    v.cancelTemperature = tenths(cancel_temperature);
    v.cancelWet = tenths(cancel_wet);
    v.runSeconds = once_sencond->text();
    v.pauseSeconds = break_second->text();
    return v;
}

void AddControlView::AddControlButton_clickHandler()
{
    if (refuse())
        return;
    if (running_) {
        // running_ stays set until the reply confirms the end, so a failed request leaves the
        // button on ending.
        req_->endControl([this](const TemporaryReply &r) { onEndReply(r); });
        return;
    }
    if (const auto v = collect())
        req_->startControl(*v, [this](const TemporaryReply &r) { onStartReply(r); });
}

void AddControlView::button_update_clickHandler()
{
    if (refuse()) {
        update_control->setVisible(false);
        return;
    }
    const auto v = collect();
    // The update button stays visible here, so the user can fill in the missing position and try
    // again.
    if (!v)
        return;
    // An update is a second start with the new values, sent without ending control first. The
    // button is hidden on sending, not on the reply.
    req_->startControl(*v, [this](const TemporaryReply &r) { onStartReply(r); });
    update_control->setVisible(false);
}

void AddControlView::onStartReply(const TemporaryReply &r)
{
    // Only "00" changes the state. After any other code running_ keeps its value, so a failed
    // update does not show a running control as ended.
    const QString code = r.at(TemporaryReply::responseCode);
    if (code == QLatin1String("00"))
        setRunning(true);
    else if (code == QLatin1String("04"))
        MobileAlert::alert(QStringLiteral("启动临时控制失败:后台没有这个温室数据"), this);
    else
        MobileAlert::alert(QStringLiteral("启动临时控制失败:未知错误，请联系管理员"), this);
}

void AddControlView::onEndReply(const TemporaryReply &r)
{
    // As with a start, a failed end leaves the screen in its running state, and the button can be
    // pressed again.
    const QString code = r.at(TemporaryReply::responseCode);
    if (code == QLatin1String("00"))
        setRunning(false);
    else if (code == QLatin1String("04"))
        MobileAlert::alert(QStringLiteral("关闭临时控制失败:后台没有这个温室数据"), this);
    else
        MobileAlert::alert(QStringLiteral("关闭临时控制失败:未知错误，请联系管理员"), this);
}
