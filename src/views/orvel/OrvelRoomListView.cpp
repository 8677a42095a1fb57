#include "OrvelRoomListView.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "HouseEntry.h"
#include "Platform.h"

OrvelRoomListView::OrvelRoomListView(QQuickItem *parent) : View(parent)
{
    bt_shuaxin->setIcon(QStringLiteral("refresh"));
    bt_usermanager->setIcon(QStringLiteral("users"));
    upd_pwd->setIcon(QStringLiteral("key"));
    chgmonitor->setIcon(QStringLiteral("chart"));
    bt_exit->setIcon(QStringLiteral("exit"));
    title_label->setText(QStringLiteral("选择温室"));
    connect(all_room_list, &HouseRows::chosen, this, &OrvelRoomListView::all_room_list_clickHandler);
    connect(bt_shuaxin, &ActionValue::triggered, this, [this] {
        timeout.clear();
        queryNewData();
    });
    connect(
        bt_usermanager, &ActionValue::triggered, this, [this] { leave(QStringLiteral("OrvelUserView")); });
    connect(
        upd_pwd, &ActionValue::triggered, this, [this] { leave(QStringLiteral("OrvelChangePasswordView")); });
    connect(chgmonitor, &ActionValue::triggered, this, [this] { leave(QStringLiteral("RoomListWinView")); });
    connect(page_up, &ActionValue::triggered, this, [this] { turnPage(-1); });
    connect(page_down, &ActionValue::triggered, this, [this] { turnPage(1); });
    connect(bt_exit, &ActionValue::triggered, this, [this] {
        timeout.clear();
        quit();
    });
}

void OrvelRoomListView::created()
{
    auto &ci = CommonInformation::get();
    if (PortDefine::baseport == 6550)
        title_label->setText(QStringLiteral("请选择您要进入的畜舍"));
    bt_usermanager->setVisible(ci.usertype == QLatin1String("1"));
    bt_exit->setVisible(ci.showExit());
    for (auto [action, kind] : {std::pair{bt_usermanager, "OrvelUserView"},
             {upd_pwd, "OrvelChangePasswordView"}, {chgmonitor, "RoomListWinView"}})
        action->setEnabled(canOpen(QLatin1String(kind)));
    showall();
    queryNewData();
}

void OrvelRoomListView::queryNewData()
{
    ++count;
    if (count >= 10 || all_room_list->rowCount() == 0) {
        count = 0;
        clr->send(pageNum);
    }
    timeout.arm(1000, this, [this] { queryNewData(); });
}

void OrvelRoomListView::onOrvelLoginBack(const CloudRefresh::Ticket &asked, const CloudReply &reply)
{
    // A reply asked before the last page change is another page's houses.
    if (asked.number > turnedAt_ && asked.page == pageNum && reply.keep())
        return showall();
    // Whatever it was for, a reply may bring another page size, which decides
    // whether a next page may exist.
    showPage();
}

void OrvelRoomListView::showall()
{
    const QString &houses = CommonInformation::get().orvelHouses;
    all_room_list->show(houses);
    pageRst = false;
    pageCnt = HouseList::pieceCount(houses);
    showPage();
}

void OrvelRoomListView::showPage()
{
    lb_page->setText(QStringLiteral("第 %1 页").arg(pageNum));
    page_up->setEnabled(!pageRst && pageNum > 1);
    page_down->setEnabled(!pageRst && pageCnt == OrvelLoginRequest::pageSize);
}

void OrvelRoomListView::turnPage(int by)
{
    if (pageRst)
        return;
    if (by < 0 ? pageNum <= 1 : pageCnt != OrvelLoginRequest::pageSize)
        return;
    pageRst = true;
    pageNum += by;
    turnedAt_ = clr->last().number;
    all_room_list->clear();
    showPage();
}

void OrvelRoomListView::leave(const QString &kind)
{
    timeout.clear();
    open(kind);
}

void OrvelRoomListView::all_room_list_clickHandler(int row)
{
    if (row < 0 || row >= all_room_list->rowCount())
        return;
    HouseEntry::pick(all_room_list->at(row));
    leave(QStringLiteral("OrvelLoginRoomView"));
}
