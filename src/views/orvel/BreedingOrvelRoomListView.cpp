#include "BreedingOrvelRoomListView.h"

#include "CommonInformation.h"
#include "HouseEntry.h"
#include "Platform.h"

BreedingOrvelRoomListView::BreedingOrvelRoomListView(QQuickItem *parent) : View(parent)
{
    bt_shuaxin->setIcon(QStringLiteral("refresh"));
    bt_usermanager->setIcon(QStringLiteral("users"));
    bt_changpasswd->setIcon(QStringLiteral("key"));
    chgmonitor->setIcon(QStringLiteral("chart"));
    bt_exit->setIcon(QStringLiteral("exit"));
    connect(all_room_list, &HouseRows::chosen, this, &BreedingOrvelRoomListView::list1_changeHandler);
    connect(bt_shuaxin, &ActionValue::triggered, this, [this] {
        // One refresh chain at any time.
        timeout.clear();
        queryNewData();
    });
    connect(
        bt_usermanager, &ActionValue::triggered, this, [this] { leave(QStringLiteral("OrvelUserView")); });
    connect(bt_changpasswd, &ActionValue::triggered, this,
        [this] { leave(QStringLiteral("OrvelChangePasswordView")); });
    connect(chgmonitor, &ActionValue::triggered, this, [this] { leave(QStringLiteral("RoomListWinView")); });
    connect(bt_exit, &ActionValue::triggered, this, [this] {
        timeout.clear();
        quit();
    });
}

void BreedingOrvelRoomListView::created()
{
    const auto &ci = CommonInformation::get();
    all_room_list->clear();
    chgmonitor->setVisible(ci.os == OS::WINDOWS);
    bt_usermanager->setVisible(ci.usertype == QLatin1String("1"));
    bt_exit->setVisible(ci.showExit());
    for (auto [action, kind] : {std::pair{bt_usermanager, "OrvelUserView"},
             {bt_changpasswd, "OrvelChangePasswordView"}, {chgmonitor, "RoomListWinView"}})
        action->setEnabled(canOpen(QLatin1String(kind)));
    showall();
    queryNewData();
}

void BreedingOrvelRoomListView::queryNewData()
{
    // A request of its own each time, gone once answered or failed; a late
    // reply dies with this view.
    refresh_->send();
    timeout.arm(10000, this, [this] { queryNewData(); });
}

void BreedingOrvelRoomListView::onOrvelLoginBack(const CloudReply &reply)
{
    if (reply.keep())
        showall();
}

void BreedingOrvelRoomListView::showall()
{
    const QString &houses = CommonInformation::get().orvelHouses;
    if (!houses.isEmpty())
        all_room_list->show(houses);
}

void BreedingOrvelRoomListView::leave(const QString &kind)
{
    timeout.clear();
    open(kind);
}

void BreedingOrvelRoomListView::list1_changeHandler(int row)
{
    if (row < 0 || row >= all_room_list->rowCount())
        return;
    HouseEntry::pick(all_room_list->at(row));
    leave(QStringLiteral("OrvelLoginRoomView"));
}
