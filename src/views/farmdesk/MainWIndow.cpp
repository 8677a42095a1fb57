/*
 * Runs the desktop screen from choosing a house to playing its camera. A choice opens the password
 * box, its login points the shared connection at the house, and an accepted reply starts the zone
 * poll; picking a zone starts the poll that fills the six cards. Replies come later and out of
 * step with the user, so the login, zone, gas and camera handlers compare a captured epoch with
 * the current one and drop what is out of date. The list of all houses is refreshed apart from
 * this, over a connection of its own.
 */
#include "MainWIndow.h"

#include "CameraRequests.h"
#include "CommonInformation.h"
#include "Communication.h"
#include "LoginRequest.h"
#include "OrvelLoginRequest.h"
#include "Popups.h"
#include "RoomMemory.h"

namespace {
// The constructor decodes label as UTF-8 and icon and command as Latin-1, so only label may hold
// Chinese text. The command is the string that steer() sends.
struct Move {
    const char *name, *label, *icon, *command;
};
// The camera pad in its grid order; a move without a command has no action.
constexpr Move kPad[] = {{"btn_config", "配置", "tune", nullptr}, {"btn_front", "拉近", "zoom-in", "3"},
    {"btn_up", "上", "arrow-up", "5"}, {"btn_back", "拉远", "zoom-out", "4"},
    {"btn_left", "左", "arrow-left", "1"}, {"btn_around", "巡航", "rotate", "7"},
    {"btn_right", "右", "arrow-right", "2"}, {"btn_prev", "上一个", "back", nullptr},
    {"btn_down", "下", "arrow-down", "6"}, {"btn_next", "下一个", "chevron", nullptr}};
} // namespace

MainWIndow::MainWIndow(QQuickItem *parent) : View(parent)
{
    house_lists->setObjectName(QStringLiteral("house_lists"));
    for (const Move &m : kPad) {
        auto *button = new ActionValue(this, m.name, QString::fromUtf8(m.label));
        button->setIcon(QLatin1String(m.icon));
        // The lambda keeps a view of the command, not a copy of its characters; that holds because
        // the text is a literal in the static table.
        if (m.command)
            connect(button, &ActionValue::triggered, this,
                [this, command = QLatin1String(m.command)] { steer(command); });
        else
            button->setEnabled(false);
        // Buttons without a command are added too, disabled, so that the others keep their places
        // in the grid.
        pad_ << button;
    }
    btn_play->setIcon(QStringLiteral("play"));
    btn_stop->setIcon(QStringLiteral("target"));
    btn_history->setIcon(QStringLiteral("chart"));
    btn_pack->setIcon(QStringLiteral("expand"));
    btn_showhidealllist->setIcon(QStringLiteral("home"));
    btn_quit->setIcon(QStringLiteral("exit"));
    btn_change->setIcon(QStringLiteral("swap"));
    connect(btn_play, &ActionValue::triggered, this, &MainWIndow::play);
    connect(btn_stop, &ActionValue::triggered, this, &MainWIndow::stop);
    connect(btn_history, &ActionValue::triggered, this, [this] { history_map_group->setVisible(true); });
    connect(btn_pack, &ActionValue::triggered, this, [this] {
        // The label itself is the state and names what the next press does. While it reads "收起数据",
        // hide is true: the data panel disappears and the label becomes "打开数据", which makes the
        // next press show it again.
        const bool hide = btn_pack->label() == QStringLiteral("收起数据");
        scr_data->setVisible(!hide);
        btn_pack->setLabel(hide ? QStringLiteral("打开数据") : QStringLiteral("收起数据"));
    });
    connect(btn_showhidealllist, &ActionValue::triggered, this, [this] {
        const bool hide = btn_showhidealllist->label() == QStringLiteral("隐藏畜舍清单");
        all_rooms->setVisible(!hide);
        btn_showhidealllist->setLabel(hide ? QStringLiteral("显示畜舍清单") : QStringLiteral("隐藏畜舍清单"));
    });
    connect(btn_quit, &ActionValue::triggered, this, [this] { quit(); });
    connect(btn_change, &ActionValue::triggered, this, [this] { selectroom->setVisible(true); });
    connect(roomlist, &WinRoomRows::chosen, this, &MainWIndow::pick);
    // The history group gets a function rather than a value, so that it learns the state at the
    // moment it asks.
    history_map_group->setReadable([this] { return reading(); });
}

QVariantList MainWIndow::pad() const { return objectList(pad_); }

void MainWIndow::created()
{
    const auto &ci = CommonInformation::get();
    setDesignWidth(1920);
    selectroom->setVisible(true);
    roomlogin->setVisible(false);
    history_map_group->setVisible(false);
    selectroom->setChoosedFunction([this](const QString &remote) { onHouseChoosed(remote); });
    roomlogin->setLoginFunction([this](const QString &u, const QString &p) { onLogin(u, p); });
    // Has to exist before the two calls below, since the chooser and refreshAll() both work over
    // it.
    own_ = new Communication(ci.orvelAddr(), ci.orvelPort, this);
    selectroom->start(own_);
    refreshAll();
    refresh.arm(5000, this, [this] { refreshAll(); });
    sensor_wet->setType(CONST_WET);
    sensor_co2->setType(CONST_CO2);
    sensor_light->setType(CONST_LIGHT);
    sensor_nh4->setType(CONST_NH3);
    sensor_h2s->setType(CONST_H2S);
    lb_house->setText(QStringLiteral("请选择畜舍"));
}

void MainWIndow::notice(const QString &text, const QString &title)
{
    // Without a message box host the notice is dropped silently.
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}

void MainWIndow::refreshAll()
{
    const auto &ci = CommonInformation::get();
    // Always the cloud account on the cloud: a house's password is no cloud password.
    auto *request = new OrvelLoginRequest(this);
    request->loginExtern(own_, ci.orvelUserCode, ci.orvelUserPwd, [this](const CloudReply &reply) {
        // A reply that is not accepted leaves the last good list and the shared state as they
        // were.
        if (!reply.accepted())
            return;
        auto &state = CommonInformation::get();
        state.orvelUserType = reply.usertype.trimmed();
        state.orvelHouses = reply.houses.trimmed();
        house_lists->show(state.orvelHouses);
    });
}

// Only records the choice and opens the password box. The house read until now keeps its polls and
// its camera until onLogin() is called.
void MainWIndow::onHouseChoosed(const QString &remote)
{
    remoteCode = remote;
    const auto &rows = selectroom->roomlist->rows();
    const int row = selectroom->roomlist->selected();
    // With no row selected (-1) the remote code itself serves as the label.
    chosenLabel_ = row >= 0 ? rows.at(row).labelname : remote;
    roomlogin->setHouse(chosenLabel_);
    roomlogin->setVisible(true);
}

void MainWIndow::clearCards()
{
    // A zone's readings never pass for another zone's.
    for (WinSensorGroup *card :
        {sensor_tempertaure, sensor_wet, sensor_co2, sensor_light, sensor_nh4, sensor_h2s})
        card->setData(QString(), QString(), {}, card->kind());
}

void MainWIndow::stopHouse()
{
    // No house is read until a login is accepted. The zone rows and the cards
    // keep what they show until replies replace them.
    rooms_.stop();
    gas_.stop();
    // Stopping the poll does not recall a gas request already sent; the raised epoch makes its
    // reply count for nothing.
    ++zoneEpoch_;
    stop();
    // The index and the list are reset together, so steer() cannot address a camera of the house
    // just left.
    current_video_index = -1;
    CommonInformation::get().cameras.clear();
}

void MainWIndow::onLogin(const QString &user, const QString &password)
{
    auto &ci = CommonInformation::get();
    // Stays true when the login fails or is refused, as only the accepted path clears it. Zones,
    // readings and camera therefore stay off until some login succeeds.
    houseBusy_ = true;
    const int epoch = ++houseEpoch_;
    stopHouse();
    // These settings are static, so they move the shared connection for whoever uses it, not just
    // for this request. The remote code serves as the port number; text that is no number gives 0.
    HostConnection::setServerip(ci.orvelAddr());
    HostConnection::setPort(remoteCode.toLongLong());
    ci.usercode = user;
    ci.passwd = password;
    auto *request = new LoginRequest(this);
    // The label names the house whose zones are shown: it changes once the login is accepted.
    request->login(user, password, [this, epoch, label = chosenLabel_](const LoginReply &reply) {
        // With two logins sent in a row the epochs are, say, 1 and 2; the reply to the first finds
        // 2 here and is ignored, whichever arrives first.
        if (epoch != houseEpoch_)
            return;
        if (reply.isError)
            return notice(reply.error, QStringLiteral("登录失败,请联系系统管理员"));
        if (!reply.accepted())
            return notice(QStringLiteral("请检查用户名密码"), QStringLiteral("登录失败"));
        auto &state = CommonInformation::get();
        // Both flags must be set before queryRooms() below, which returns without asking while
        // reading() is false.
        houseBusy_ = false;
        houseAccepted_ = true;
        roomlogin->setVisible(false);
        state.usertype = reply.usertype.trimmed();
        state.housetype = reply.housetype;
        state.houseid = reply.houseid;
        lb_house->setText(label);
        // No zone of this house has been picked yet.
        roomlist->setSelected(-1);
        // An empty serial keeps queryGas() from sending anything until a zone is picked.
        state.setSerial(QString());
        rooms_.stop();
        queryRooms();
        rooms_.resume();
    });
}

void MainWIndow::queryRooms()
{
    if (!reading())
        return;
    const int epoch = houseEpoch_;
    auto *request = new QueryRoomListRequest(this);
    request->query(CommonInformation::get().usercode, [this, epoch](const ZoneReply &reply) {
        // Checked again on arrival: if another login was sent meanwhile, the zones belong to the
        // house before it and must not fill the list.
        if (epoch == houseEpoch_ && reading())
            roomlist->show(reply);
    });
}

void MainWIndow::pick(int row)
{
    // QML can call this with any number: with three zones, rows 0 to 2 pass and 3 is ignored.
    if (!reading() || row < 0 || row >= roomlist->rowCount())
        return;
    auto &ci = CommonInformation::get();
    // Only the serial and the gas poll follow the pick: the camera plays on and
    // the zone list keeps its rhythm.
    const QString serial = roomlist->at(row).serial;
    // Compared before the new serial is stored. Picking the same zone again leaves its readings on
    // the cards until the next reply.
    if (serial != ci.serial())
        clearCards();
    roomlist->setSelected(row);
    ci.setSerial(serial);
    ci.roomListSelectedIndex = row;
    // Must be raised before queryGas() captures it, or the new request would share its epoch with
    // those of the zone before.
    ++zoneEpoch_;
    gas_.stop();
    queryGas();
    gas_.resume();
}

void MainWIndow::queryGas()
{
    if (!reading() || CommonInformation::get().serial().isEmpty())
        return;
    const int epoch = zoneEpoch_;
    auto *request = new QueryRoomMemoryData(this);
    request->inquery([this, epoch](const QStringList &items) {
        if (epoch == zoneEpoch_ && reading())
            onDataReturn(items);
    });
}

// The one list feeds all six cards, each call naming its quantity. The ammonia reading belongs to
// the card called sensor_nh4.
void MainWIndow::onDataReturn(const QStringList &items)
{
    using namespace RoomMemory;
    using namespace AirScalerModulus;
    const QString none;
    GasCards::onItemParse(
        items, temperature, sensor_tempertaure, QStringLiteral("温度:"), none, 100, CONST_TEMPERATURE);
    GasCards::onItemParse(items, wet, sensor_wet, QStringLiteral("湿度:"), none, 100, CONST_WET);
    GasCards::onItemParse(items, co2, sensor_co2, QStringLiteral("CO2:"), none, CO2PPMTOMGM3, CONST_CO2);
    GasCards::onItemParse(items, light, sensor_light, QStringLiteral("光照:"), none, 1000, CONST_LIGHT);
    GasCards::onItemParse(items, nh3, sensor_nh4, QStringLiteral("氨气:"), none, NH3PPMTOMGM3, CONST_NH3);
    GasCards::onItemParse(items, h2s, sensor_h2s, QStringLiteral("硫化氢:"), none, H2SPPMTOMGM3, CONST_H2S);
}

void MainWIndow::play()
{
    // Before any house login the request goes to the cloud server that the shared connection reaches.
    if (houseBusy_)
        return;
    const int epoch = houseEpoch_;
    auto *request = new QueryIPCameraRequest(this);
    request->send([this, epoch](const QList<QStringList> &cameras) {
        if (epoch != houseEpoch_ || houseBusy_)
            return;
        if (cameras.isEmpty())
            return notice(QStringLiteral("您的摄像头未接入当前系统!"), QStringLiteral("提示"));
        // Kept for steer(), which checks its index against this list. Only the first camera is
        // played.
        CommonInformation::get().cameras = cameras;
        current_video_index = 0;
        streamUrl_ = CameraStream::of(cameras.first()).url();
        ++generation_;
        emit streamChanged();
    });
}

// Ends the stream but keeps the camera list and index; stopHouse() is what resets those. Without a
// stream it returns early, so no signal is sent for nothing.
void MainWIndow::stop()
{
    if (streamUrl_.isEmpty())
        return;
    streamUrl_.clear();
    ++generation_;
    emit streamChanged();
}

void MainWIndow::steer(const QString &command)
{
    const auto &cameras = CommonInformation::get().cameras;
    // The index is -1 until play() has received a camera list, so the pad does nothing before
    // that.
    if (houseBusy_ || current_video_index < 0 || current_video_index >= cameras.size())
        return;
    (new MoveCameraAndFocus(this))->send(current_video_index, command, [this](const QString &code) {
        if (code != QLatin1String("00"))
            notice(QStringLiteral("摄像头不支持"), QStringLiteral("提示"));
    });
}
