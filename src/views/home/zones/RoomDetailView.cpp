/*
 * Shows the live state of the selected zone: climate and weather readings, drive positions, output
 * indicators and soil probes. While the view is open, poll_ drives a repeated zone-list query, and
 * onReply copies the selected zone's entry into the labels and lists that the view displays. The
 * set-up in created must come before the first reply is handled, because onReply repaints
 * indicator entries that created has made. Ways to other screens go through leave, which stops the
 * polling first; the automatic menu instead fetches the configuration and pauses polling
 * meanwhile.
 */
#include "RoomDetailView.h"

#include "CameraRequests.h"
#include "CommonInformation.h"
#include "ConfigMessages.h"
#include "OutputMask.h"
#include "Platform.h"
#include "QueryRoomListRequest.h"
#include "ZoneTexts.h"

namespace {
// kFault and kFine colour the text of readings, while kOn and kOff colour the output indicators.
// Some values are equal, but each name serves its own purpose and can change alone.
const QString kFault = QStringLiteral("#FF0000");
const QString kFine = QStringLiteral("#1B2520");
const QString kRed = QStringLiteral("#FF0000");
const QString kGreen = QStringLiteral("#00FF00");
const QString kYellow = QStringLiteral("#FFFF00");
const QString kOn = QStringLiteral("#00FF00");
const QString kOff = QStringLiteral("#F1F1F1");

// A reading into a label: value and unit, or "故障" for a failed sensor.
void show(LabelValue *label, const QString &value, int places, const QString &unit)
{
    // A failed reading loses its unit, so the label shows "故障" and not "故障℃".
    const auto shown = ZoneTexts::reading(value, places, kFine, kFault);
    label->setUnit(shown.text == QStringLiteral("故障") ? QString() : unit);
    label->set(shown.text, shown.color);
}

// Only status "2" counts as a fault. With any other status, an empty one included, the percent is
// shown as it was received.
void showDrive(LabelValue *label, const QString &status, const QString &percent)
{
    if (status == QLatin1String("2")) {
        label->setUnit({});
        label->set(QStringLiteral("故障"), kFault);
    } else {
        label->setUnit(QStringLiteral("%"));
        label->set(percent, kFine);
    }
}
} // namespace

RoomDetailView::RoomDetailView(QQuickItem *parent) : View(parent)
{
    home->setIcon(QStringLiteral("home"));
    upd_pwd->setIcon(QStringLiteral("key"));
    bt_exit->setIcon(QStringLiteral("exit"));
    bt_auto->setIcon(QStringLiteral("auto"));
    bt_manual->setIcon(QStringLiteral("hand"));
    bt_temporary->setIcon(QStringLiteral("timer"));
    bt_camera->setIcon(QStringLiteral("camera"));
    bt_correction->setIcon(QStringLiteral("tune"));
    bt_history->setIcon(QStringLiteral("chart"));
    connect(bt_auto, &ActionValue::triggered, this, &RoomDetailView::bt_auto_clickHandler);
    connect(bt_camera, &ActionValue::triggered, this, &RoomDetailView::bt_camera_clickHandler);
    connect(bt_manual, &ActionValue::triggered, this, [this] { leave(QStringLiteral("ControllerView")); });
    connect(bt_temporary, &ActionValue::triggered, this, [this] { leave(QStringLiteral("AddControlView")); });
    connect(
        bt_correction, &ActionValue::triggered, this, [this] { leave(QStringLiteral("AdjustSensorsView")); });
    connect(bt_history, &ActionValue::triggered, this, [this] { leave(QStringLiteral("ReportFormsView")); });
    connect(home, &ActionValue::triggered, this, [this] { leave(QStringLiteral("RoomListView")); });
    connect(upd_pwd, &ActionValue::triggered, this, [this] { leave(QStringLiteral("ChangePasswordView")); });
    connect(bt_exit, &ActionValue::triggered, this, [this] {
        poll_.stop();
        quit();
    });
}

// The order is a contract: created matches it with driveKeys by position, and drive_clickHandler
// passes the same position on to the travel screen. Position 0 is tx_innernet, position 7
// extnet2_value.
QVariantList RoomDetailView::drives() const
{
    return objectList({tx_innernet, tx_outernet, sidewindow_value, skywindow_value, keepwarm_value,
        keepwarm2_value, extnet1_value, extnet2_value});
}

void RoomDetailView::created()
{
    auto &ci = CommonInformation::get();
    // The loading display starts with the first query; onReply ends the wait through
    // loading_.replied().
    loading_.show();
    poll_.start();

    // The house type decides which readings appear: a TORVANE house hides the light reading and
    // the two extra nets and shows radiation, photosynthesis and water temperatures instead.
    const bool torvane = ci.housetype == HouseType::TORVANE;
    tx_light->setVisible(!torvane);
    extnet1_value->setVisible(!torvane);
    extnet2_value->setVisible(!torvane);
    for (LabelValue *v :
        {tx_radiation, tx_photosynthesis, tx_watertemp, tx_backwatertemp, tx_air_photosynthesis})
        v->setVisible(torvane);

    const HouseTypeString &names = ci.house_type_ui_Strings;
    // Name keys in the order of drives(), not in rising order: the first drive, tx_innernet, takes
    // key 11 and the second, tx_outernet, key 10.
    static const int driveKeys[8] = {11, 10, 13, 14, 12, 15, 16, 17};
    const auto all = drives();
    for (int i = 0; i < 8; ++i)
        all[i].value<LabelValue *>()->setLabel(names.deviceName(driveKeys[i]));
    // Builds 32 indicators, all in the off colour, with key k at index k - 1. onReply writes to
    // these entries without adding any, so the full list must exist before a reply is handled.
    indicators_.clear();
    for (int key = 1; key <= 32; ++key)
        indicators_ << QVariantMap{
            {QStringLiteral("caption"), names.switchName(key)}, {QStringLiteral("color"), kOff}};
    emit indicatorsChanged();

    const bool travel = canOpen(QStringLiteral("LimitSwitcherStatusView"));
    for (int i = 0; i < 8; ++i) {
        auto *drive = all[i].value<LabelValue *>();
        drive->setEnabled(travel);
        // The index is captured by value, so each label reports its own position in drives() when
        // tapped.
        connect(drive, &LabelValue::tapped, this, [this, i] { drive_clickHandler(i); });
    }
    bt_exit->setVisible(ci.showExit());
    // Screens that this build lacks are shown disabled.
    for (auto [action, kind] :
        {std::pair{bt_auto, "AutoMenuView"}, {bt_manual, "ControllerView"}, {bt_temporary, "AddControlView"},
            {bt_camera, "LocalPlayCameraView"}, {bt_correction, "AdjustSensorsView"},
            {bt_history, "ReportFormsView"}, {upd_pwd, "ChangePasswordView"}})
        action->setEnabled(canOpen(QLatin1String(kind)));
}

void RoomDetailView::poll()
{
    auto *request = new QueryRoomListRequest(this);
    request->query(CommonInformation::get().usercode, [this](const ZoneReply &reply) { onReply(reply); });
}

void RoomDetailView::onReply(const ZoneReply &reply)
{
    auto &ci = CommonInformation::get();
    loading_.replied();
    // The same index selects the zone in the records and in the extra lists, so both must follow
    // the order of the room list.
    const qsizetype i = ci.roomListSelectedIndex;
    const ZoneExtraLists &x = reply.extra;
    // The extra lists may lack an entry for this zone. The CO2 label then keeps its last text,
    // while the rain amount falls back to "0". A CO2 value of "65535" is shown as "0".
    if (const auto co2 = x.value(ZoneExtraLists::co2, i))
        tx_co2->set(*co2 == QLatin1String("65535") ? QStringLiteral("0") : *co2, kFine);
    tx_rain_amount->set(x.value(ZoneExtraLists::rainAmount, i).value_or(QStringLiteral("0")), kFine);
    tx_wind_direction->set(
        ZoneTexts::windDirection(x.value(ZoneExtraLists::windDirection, i).value_or(QString())), kFine);
    // A record cut short is no reading: the detail keeps what it showed.
    if (i < 0 || i >= reply.held)
        return;
    const ZoneRecord &z = reply.records.at(i);
    // The serial must be stored before the title is made, because the title reads it back through
    // ci.serial().
    ci.setSerial(z.at(ZoneRecord::serial));
    // Base port 6550 switches the title to the livestock wording, 畜舍 in place of 温室.
    const bool livestock = PortDefine::baseport == 6550;
    // House 3 with serial 12 reads "3号温室12号". House id 0 means no house number, and the serial
    // stands alone.
    lb_title->setText(ci.houseid != 0
            ? QString::number(ci.houseid) + (livestock ? QStringLiteral("号畜舍") : QStringLiteral("号温室"))
                + ci.serial() + QStringLiteral("号")
            : ci.serial());

    show(tx_temperature, z.at(ZoneRecord::temprature), 1, QStringLiteral("℃"));
    show(tx_wet, z.at(ZoneRecord::wet), 1, QStringLiteral("%"));
    show(tx_light, z.at(ZoneRecord::light), 0, QStringLiteral("lux"));
    // Values from the extra lists are optional: if the list has none for this zone, the label is
    // not touched and keeps its earlier reading.
    const auto fromList = [&](LabelValue *label, int list, int places, const QString &unit) {
        if (const auto value = x.value(list, i))
            show(label, *value, places, unit);
    };
    fromList(tx_watertemp, ZoneExtraLists::waterTemperature, 1, QStringLiteral("℃"));
    fromList(tx_backwatertemp, ZoneExtraLists::backwaterTemp, 1, QStringLiteral("℃"));
    fromList(tx_radiation, ZoneExtraLists::radiation, 2, QStringLiteral("w/m2"));
    fromList(tx_photosynthesis, ZoneExtraLists::photosynthesis, 0, QStringLiteral("μmol/m2*s"));
    fromList(tx_air_radiation, ZoneExtraLists::airRadiation, 2, QStringLiteral("w/m2"));
    fromList(tx_air_photosynthesis, ZoneExtraLists::airPhotosynthesis, 0, QStringLiteral("μmol/m2*s"));
    show(tx_air_temp, z.at(ZoneRecord::air_temp), 1, QStringLiteral("℃"));
    show(tx_air_wet, z.at(ZoneRecord::air_wet), 1, QStringLiteral("%"));
    show(tx_air_light, z.at(ZoneRecord::air_light), 0, QStringLiteral("lux"));
    show(tx_wind_speed, z.at(ZoneRecord::wind_speed), 1, QStringLiteral("m/s"));
    // Only "1" means rain; an empty or unknown value is shown as 无.
    tx_rain->set(
        z.at(ZoneRecord::has_rain) == QLatin1String("1") ? QStringLiteral("有") : QStringLiteral("无"),
        kFine);

    showDrive(tx_innernet, z.at(ZoneRecord::innet_status), z.at(ZoneRecord::innet_percent));
    showDrive(tx_outernet, z.at(ZoneRecord::outnet_status), z.at(ZoneRecord::outnet_percent));
    showDrive(sidewindow_value, z.at(ZoneRecord::sidewin_status), z.at(ZoneRecord::sidewin_percent));
    showDrive(skywindow_value, z.at(ZoneRecord::skywin_status), z.at(ZoneRecord::skywin_percent));
    showDrive(keepwarm_value, z.at(ZoneRecord::inwarm_status), z.at(ZoneRecord::inwarm_percent));
    // The fixed-length field may come padded with blanks; the percent is otherwise shown as sent.
    showDrive(keepwarm2_value, x.value(ZoneExtraLists::side3Status, i).value_or(QString()),
        z.at(ZoneRecord::side3value).trimmed());
    // The extra nets come without a status, so an empty one is passed and showDrive always shows
    // the percent, never a fault.
    if (const auto v = x.value(ZoneExtraLists::extNet1, i))
        showDrive(extnet1_value, {}, *v);
    if (const auto v = x.value(ZoneExtraLists::extNet2, i))
        showDrive(extnet2_value, {}, *v);

    // The label's present colour is passed in, so the colour that comes back can depend on the one
    // already shown. The control state below works the same way.
    const auto comm = ZoneTexts::comm(z.at(ZoneRecord::comm_status), kGreen, kRed, tx_comm->color());
    tx_comm->set(comm.text, comm.color);
    const auto control
        = ZoneTexts::control(z.at(ZoneRecord::control_type), kGreen, kRed, kYellow, tx_control->color());
    tx_control->set(control.text, control.color);

    const QString switcher = z.at(ZoneRecord::switcher_status);
    const QString water = z.at(ZoneRecord::water_status);
    // Two masks of 16 places cover the 32 indicators. Place p in a mask is not the indicator
    // number; the key tables translate it, and their keys must lie between 1 and 32.
    for (int p = 0; p < 16; ++p) {
        const auto paint = [&](const QString &mask, int key) {
            // A mask may be shorter than 16. For "10", place 0 gets the on colour, place 1 the off
            // colour, and places 2 to 15 an empty colour, which marks the state as unknown.
            const QChar c = p < mask.size() ? mask.at(p) : QChar();
            auto entry = indicators_[key - 1].toMap();
            entry[QStringLiteral("color")] = c == QLatin1Char('1') ? kOn
                : c == QLatin1Char('0')                            ? kOff
                                                                   : QString();
            // toMap returned a copy, so the changed entry has to be put back into the list.
            indicators_[key - 1] = entry;
        };
        paint(switcher, OutputMask::switcherKeys[p]);
        paint(water, OutputMask::waterKeys[p]);
    }
    // Sent once after all places are painted, so the display does not refresh for each indicator.
    emit indicatorsChanged();

    // Each probe value with its colour; a failed probe shows "故障" in red, as every reading does.
    soil_.clear();
    for (const SoilGroup &probe : z.soil) {
        QVariantMap shown;
        // The position in this table is also the index passed to probe.value, so the order must
        // match the probe's fields. The number is the count of decimal places.
        static const std::pair<const char *, int> values[]
            = {{"gndtemp", 2}, {"gndwet", 2}, {"gndec", 0}, {"gndsalt", 0}, {"gndtds", 0}};
        for (int k = 0; k < int(std::size(values)); ++k) {
            const auto [name, places] = values[k];
            const auto reading = ZoneTexts::reading(probe.value(k), places, kFine, kFault);
            // Each value takes two entries in the map, for example "gndtemp" for the text and
            // "gndtemp_color" for its colour.
            shown.insert(QLatin1String(name), reading.text);
            shown.insert(QLatin1String(name) + QLatin1String("_color"), reading.color);
        }
        soil_ << shown;
    }
    emit soilChanged();
}

// Polling stops before the other screen opens, so this view sends no further queries once it is
// left.
void RoomDetailView::leave(const QString &kind, const QVariant &data)
{
    poll_.stop();
    open(kind, data);
}

void RoomDetailView::drive_clickHandler(int index)
{
    // The index must be a position in drives(), 0 to 7. The screen is checked again here, so a
    // call that does not come from an enabled label is also refused.
    if (index < 0 || index > 7 || !canOpen(QStringLiteral("LimitSwitcherStatusView")))
        return;
    leave(QStringLiteral("LimitSwitcherStatusView"), index);
}

// Polling stops before the request goes out and resumes when the request object is destroyed, if
// nothing has restarted it by then.
void RoomDetailView::bt_auto_clickHandler()
{
    poll_.stop();
    auto &ci = CommonInformation::get();
    // The reply opens the menu even if the user has left the detail meanwhile.
    auto *request = new QueryConfigMessage(&ci);
    // The failure callback does not capture the view and fetches CommonInformation anew, because
    // the request belongs to ci and can outlive this screen.
    request->query({}, ci.navigator, [](const QString &why) {
        auto &ci = CommonInformation::get();
        if (ci.messageBoxes)
            ci.messageBoxes->show(
                QStringLiteral("配置读取失败，请稍后再试。\n") + why, QStringLiteral("提示"));
    });
    // Until the reply comes the detail stays without polling; a failed fetch polls on.
    connect(request, &QObject::destroyed, this, [this] {
        // With this view as the context object, Qt drops the connection when the view is
        // destroyed, so the lambda cannot reach a dead poll_.
        if (!poll_.running())
            poll_.resume();
    });
}

void RoomDetailView::bt_camera_clickHandler()
{
    const int os = CommonInformation::get().os;
    // Only Android and Windows go on to ask for cameras; on other systems a notice is shown and no
    // request is sent.
    if (os != OS::ANDROID && os != OS::WINDOWS) {
        if (auto *boxes = CommonInformation::get().messageBoxes)
            boxes->show(QStringLiteral("当前平台暂不支持查看摄像头!"), QStringLiteral("提示"));
        return;
    }
    // Polling continues during this query, since only leave stops it. An empty camera list
    // therefore leaves the detail running as before.
    auto *request = new QueryIPCameraRequest(this);
    request->send([this](const QList<QStringList> &cameras) {
        auto &ci = CommonInformation::get();
        if (cameras.isEmpty()) {
            if (ci.messageBoxes)
                ci.messageBoxes->show(QStringLiteral("您的摄像头未接入监控系统!"), QStringLiteral("提示"));
            return;
        }
        // The list is stored before the camera screen opens, so it is already in place when that
        // screen is created.
        ci.cameras = cameras;
        leave(QStringLiteral("LocalPlayCameraView"));
    });
}
