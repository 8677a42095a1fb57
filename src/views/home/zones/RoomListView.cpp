/*
 * Keeps a list of zones up to date and routes the user from it to other screens. Each poll sends a
 * request whose reply passes through onReply() and rowOf() into RoomRows, which serves the cells
 * to QML by role number. A chosen row travels back as a signal, and its serial and index are left
 * in the shared CommonInformation before the next view opens. The livestock variant runs the same
 * code and differs only in the Edition it passes to the constructor.
 */
#include "RoomListView.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "NumberText.h"
#include "Platform.h"
#include "QueryRoomListRequest.h"
#include "ZoneTexts.h"

namespace {
const QString kBlack = QStringLiteral("#000000");
const QString kRed = QStringLiteral("#FF0000");
const QString kGreen = QStringLiteral("#5CC93C");
const QString kYellow = QStringLiteral("#FFFF00");
} // namespace

// Text roles are resolved by position: Qt::UserRole + i returns fields[i], so this array and the
// names in roleNames() must keep the same order and length. For example, co2 is entry 12 in both.
// The 24 texts are followed by torvane at 24, soil at 25 and the two colour lists at 26 and 27.
QVariant RoomRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &r = rows_[size_t(index.row())];
    const QString *fields[] = {&r.name, &r.serial, &r.comm, &r.comm_color, &r.control, &r.control_color,
        &r.temperature, &r.tem_color, &r.wet, &r.wet_color, &r.light, &r.light_color, &r.co2, &r.co2_color,
        &r.radiation, &r.radiation_color, &r.photosynthesis, &r.photosynthesis_color, &r.groundwet1,
        &r.groundwet2, &r.groundwet3, &r.groundec1, &r.groundec2, &r.groundec3};
    const int i = role - Qt::UserRole;
    // torvane and soil belong to the whole list, so every row gives the same answer.
    if (i == int(std::size(fields)))
        return torvane;
    if (i == int(std::size(fields)) + 1)
        return soil;
    if (i == int(std::size(fields)) + 2)
        return r.groundwet_colors;
    if (i == int(std::size(fields)) + 3)
        return r.groundec_colors;
    // Built-in roles lie below Qt::UserRole and give a negative i: Qt::DisplayRole, 0, becomes
    // -256 and yields an invalid variant instead of a read outside the array.
    return i >= 0 && i < int(std::size(fields)) ? QVariant(*fields[i]) : QVariant();
}

QHash<int, QByteArray> RoomRows::roleNames() const
{
    static const char *const names[] = {"name", "serial", "comm", "comm_color", "control", "control_color",
        "temperature", "tem_color", "wet", "wet_color", "light", "light_color", "co2", "co2_color",
        "radiation", "radiation_color", "photosynthesis", "photosynthesis_color", "groundwet1", "groundwet2",
        "groundwet3", "groundec1", "groundec2", "groundec3"};
    QHash<int, QByteArray> roles;
    for (int i = 0; i < int(std::size(names)); ++i)
        roles.insert(Qt::UserRole + i, names[i]);
    roles.insert(Qt::UserRole + int(std::size(names)), "torvane");
    roles.insert(Qt::UserRole + int(std::size(names)) + 1, "soil");
    roles.insert(Qt::UserRole + int(std::size(names)) + 2, "groundwet_colors");
    roles.insert(Qt::UserRole + int(std::size(names)) + 3, "groundec_colors");
    return roles;
}

// The same i picks the record and its entries in the lists of reply.extra, so those lists run
// parallel to the records. onReply() keeps i below reply.held.
RoomRows::Row RoomRows::rowOf(const ZoneReply &reply, qsizetype i, const QString &suffix)
{
    const ZoneRecord &z = reply.records.at(i);
    Row r;
    r.serial = z.at(ZoneRecord::serial);
    r.name = r.serial + suffix;
    const auto comm = ZoneTexts::comm(z.at(ZoneRecord::comm_status), kGreen, kRed, kGreen);
    r.comm = comm.text;
    r.comm_color = comm.color;
    const auto control = ZoneTexts::control(z.at(ZoneRecord::control_type), kGreen, kRed, kYellow, kGreen);
    r.control = control.text;
    r.control_color = control.color;
    const auto tem = ZoneTexts::reading(z.at(ZoneRecord::temprature), 1, kBlack, kRed);
    r.temperature = tem.text;
    r.tem_color = tem.color;
    const auto wet = ZoneTexts::reading(z.at(ZoneRecord::wet), 1, kBlack, kRed);
    r.wet = wet.text;
    r.wet_color = wet.color;
    const auto light = ZoneTexts::reading(z.at(ZoneRecord::light), 0, kBlack, kRed);
    r.light = light.text;
    r.light_color = light.color;
    // A failed CO2 sensor reads as 0, not as a fault.
    const QString co2 = reply.extra.value(ZoneExtraLists::co2, i).value_or(QString(""));
    r.co2 = co2 == QLatin1String("65535") ? QStringLiteral("0") : co2;
    r.co2_color = kBlack;
    // An absent radiation entry shows as a black 0, while an absent CO2 entry leaves its cell
    // empty.
    const auto radiation = reply.extra.value(ZoneExtraLists::radiation, i);
    const auto rad = radiation ? ZoneTexts::reading(*radiation, 2, kBlack, kRed)
                               : ZoneTexts::Shown{QStringLiteral("0"), kBlack};
    r.radiation = rad.text;
    r.radiation_color = rad.color;
    const auto photo = ZoneTexts::reading(
        reply.extra.value(ZoneExtraLists::photosynthesis, i).value_or(QString("")), 0, kBlack, kRed);
    r.photosynthesis = photo.text;
    r.photosynthesis_color = photo.color;
    // The soil probes: humidity with a blank after the first two, for one line; conductivity as
    // sent. A failed probe reads as a fault, not as 655.3%.
    QString *wets[] = {&r.groundwet1, &r.groundwet2, &r.groundwet3};
    QString *ecs[] = {&r.groundec1, &r.groundec2, &r.groundec3};
    for (int g = 0; g < 3; ++g) {
        const SoilGroup probe = z.soil.value(g);
        const QString wet = probe.value(1), ec = probe.value(2);
        // Computed for working probes too, whatever its name suggests: the colour is always used,
        // the text only for a fault.
        const auto failedWet = ZoneTexts::reading(wet, 0, kBlack, kRed);
        *wets[g] = NumberText::isFault(wet)
            ? failedWet.text
            : soilWet(wet) + (g < 2 ? QStringLiteral("% ") : QStringLiteral("%"));
        r.groundwet_colors << failedWet.color;
        const auto shownEc = ZoneTexts::reading(ec, 0, kBlack, kRed);
        *ecs[g] = shownEc.text;
        r.groundec_colors << shownEc.color;
    }
    return r;
}

// Divides by ten, drops the decimals, then divides by ten again, which cuts instead of rounding:
// "567" becomes 56.7, then 56, then "5.6". If no whole number can be taken from the first result,
// that result is returned as it is.
QString RoomRows::soilWet(const QString &field)
{
    const QString percent = NumberText::divide(field, 1);
    const auto whole = NumberText::whole(percent);
    return whole ? NumberText::divide(*whole, 1) : percent;
}

RoomListView::RoomListView(QQuickItem *parent)
    : RoomListView(parent,
        {&timeout, QStringLiteral("RoomListView"), QStringLiteral("RoomDetailView"), QStringLiteral("号区"),
            {}, {}, true, true, false})
{ }

// The argument is moved from here, so the body must read edition_. The initializer of poll_
// dereferences edition_.slot, which is why edition_ has to stay declared before poll_.
RoomListView::RoomListView(QQuickItem *parent, Edition edition) : View(parent), edition_(std::move(edition))
{
    roomlist->soil = edition_.soilProbes;
    home->setIcon(QStringLiteral("home"));
    upd_pwd->setIcon(QStringLiteral("key"));
    bt_exit->setIcon(QStringLiteral("exit"));
    enter_roomlist->setIcon(QStringLiteral("swap"));
    bt_usermanager->setIcon(QStringLiteral("users"));
    bt_wsconfigure->setIcon(QStringLiteral("weather"));
    // Refreshing means opening this view again under its own name, so each edition must supply its
    // own self.
    connect(home, &ActionValue::triggered, this, [this] { leave(edition_.self); });
    connect(upd_pwd, &ActionValue::triggered, this, [this] { leave(QStringLiteral("ChangePasswordView")); });
    connect(bt_usermanager, &ActionValue::triggered, this, [this] { leave(QStringLiteral("UserView")); });
    connect(bt_wsconfigure, &ActionValue::triggered, this,
        [this] { leave(QStringLiteral("WeatherStationView")); });
    connect(roomlist, &RoomRows::chosen, this, &RoomListView::roomlist_clickHandler);
    connect(enter_roomlist, &ActionValue::triggered, this, &RoomListView::enter_roomlist_clickHandler);
    connect(bt_exit, &ActionValue::triggered, this, [this] {
        poll_.stop();
        quit();
    });
}

void RoomListView::created()
{
    auto &ci = CommonInformation::get();
    loading_.show();
    poll_.start();
    // The livestock wording follows the base port, not the edition, so the plain zone list can
    // speak of pens too.
    const bool livestock = PortDefine::baseport == 6550;
    const bool toMonitor = edition_.monitorSwitch && ci.roomListStatus;
    enter_roomlist->setVisible(ci.loginType == QLatin1String("1") || toMonitor);
    bt_wsconfigure->setVisible(edition_.weatherStation);
    bt_usermanager->setVisible(ci.usertype == QLatin1String("1"));
    if (livestock)
        enter_roomlist->setLabel(QStringLiteral("切换畜舍"));
    // An edition with a title suffix bypasses the port check: house 3 gives "3号畜禽舍一览", and house 0
    // gives plainTitle.
    if (!edition_.titleSuffix.isEmpty())
        lb_title->setText(
            ci.houseid != 0 ? QString::number(ci.houseid) + edition_.titleSuffix : edition_.plainTitle);
    else if (ci.houseid != 0)
        lb_title->setText(QString::number(ci.houseid)
            + (livestock ? QStringLiteral("号畜舍分区一览") : QStringLiteral("号温室分区一览")));
    else
        lb_title->setText(livestock ? QStringLiteral("本地畜舍分区一览") : QStringLiteral("温室分区一览"));
    torvane_ = roomlist->torvane = ci.housetype == HouseType::TORVANE;
    bt_exit->setVisible(ci.showExit());
    // Screens that this build lacks are shown disabled.
    for (auto [action, kind] : {std::pair{upd_pwd, "ChangePasswordView"}, {bt_usermanager, "UserView"},
             {bt_wsconfigure, "WeatherStationView"}})
        action->setEnabled(canOpen(QLatin1String(kind)));
    // Tests the screen that the click would open, using the same precedence as
    // enter_roomlist_clickHandler(): the monitor first.
    enter_roomlist->setEnabled(
        canOpen(toMonitor ? QStringLiteral("LocalView") : QStringLiteral("OrvelRoomListView")));
}

void RoomListView::poll()
{
    auto *request = new QueryRoomListRequest(this);
    request->query(CommonInformation::get().usercode, [this](const ZoneReply &reply) { onReply(reply); });
}

// A complete reply replaces the whole list, so it can also shorten it. With five rows shown and an
// incomplete reply holding three whole records, rows 0 to 2 are new and rows 3 and 4 are copied
// from the current list.
void RoomListView::onReply(const ZoneReply &reply)
{
    loading_.replied();
    // A zone cut short never shows as live: the rows past the whole records stay as they were.
    std::vector<RoomRows::Row> rows;
    for (qsizetype i = 0; i < reply.held; ++i)
        rows.push_back(RoomRows::rowOf(reply, i, edition_.rowSuffix));
    if (!reply.complete())
        for (qsizetype i = reply.held; i < roomlist->rowCount(); ++i)
            rows.push_back(roomlist->rows()[size_t(i)]);
    roomlist->show(std::move(rows));
}

void RoomListView::leave(const QString &kind)
{
    // Stopped before the next view opens, so that this one does not go on querying behind it.
    poll_.stop();
    open(kind);
}

void RoomListView::roomlist_clickHandler(int row)
{
    // RoomRows::choose() forwards whatever number QML passes, and a refresh may have shortened the
    // list since it was drawn.
    if (row < 0 || row >= roomlist->rowCount())
        return;
    auto &ci = CommonInformation::get();
    ci.setSerial(roomlist->rows()[size_t(row)].serial);
    ci.roomListSelectedIndex = row;
    leave(edition_.detail);
}

void RoomListView::enter_roomlist_clickHandler()
{
    auto &ci = CommonInformation::get();
    if (edition_.monitorSwitch && ci.roomListStatus)
        return leave(QStringLiteral("LocalView"));
    if (ci.loginType != QLatin1String("1"))
        return;
    // Host, port and user data are switched together and before leave(), so that the next view
    // starts with settings that match. The previous passwd, usercode and usertype are overwritten
    // and no copy is kept here.
    HostConnection::setPort(ci.orvelPort);
    HostConnection::setServerip(ci.orvelAddr());
    ci.passwd = ci.orvelUserPwd;
    ci.usercode = ci.orvelUserCode;
    ci.usertype = ci.orvelUserType;
    leave(QStringLiteral("OrvelRoomListView"));
}

// timeout here names this class's own slot, which hides the one in RoomListView. The flags turn
// off the weather station and the monitor switch and turn on the soil probes.
BreadingRoomListView::BreadingRoomListView(QQuickItem *parent)
    : RoomListView(parent,
        {&timeout, QStringLiteral("BreadingRoomListView"), QStringLiteral("FarmView"),
            QStringLiteral("号畜禽舍"), QStringLiteral("号畜禽舍一览"), QStringLiteral("畜禽舍一览"), false,
            false, true})
{ }
