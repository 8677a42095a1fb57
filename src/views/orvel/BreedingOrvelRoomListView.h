#pragma once
#include "Clock.h"
#include "HouseRows.h"
#include "OrvelLoginRequest.h"
#include "Values.h"
#include "View.h"

// The livestock phone's cloud list: the zones of every house of the account,
// refreshed by signing in to the cloud again every 10 s, without pages.
class BreedingOrvelRoomListView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HouseRows *all_room_list MEMBER all_room_list CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_shuaxin MEMBER bt_shuaxin CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_usermanager MEMBER bt_usermanager CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_changpasswd MEMBER bt_changpasswd CONSTANT FINAL)
    Q_PROPERTY(ActionValue *chgmonitor MEMBER chgmonitor CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)

public:
    static inline TimerSlot timeout{"BreedingOrvelRoomListView.timeout"};

    explicit BreedingOrvelRoomListView(QQuickItem *parent = nullptr);

    HouseRows *const all_room_list = new HouseRows(HouseList::Form::List, this);
    ActionValue *const bt_shuaxin = new ActionValue(this, "bt_shuaxin", QStringLiteral("刷新"));
    ActionValue *const bt_usermanager = new ActionValue(this, "bt_usermanager", QStringLiteral("用户管理"));
    ActionValue *const bt_changpasswd = new ActionValue(this, "bt_changpasswd", QStringLiteral("修改密码"));
    ActionValue *const chgmonitor = new ActionValue(this, "chgmonitor", QStringLiteral("监控墙"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

    void queryNewData();
    void list1_changeHandler(int row);

protected:
    void created() override;

private:
    void onOrvelLoginBack(const CloudReply &reply);
    void showall();
    void leave(const QString &kind);

    // The last reply to arrive wins.
    CloudRefresh *const refresh_ = new CloudRefresh(
        this, [this](const CloudRefresh::Ticket &, const CloudReply &r) { onOrvelLoginBack(r); });
};
