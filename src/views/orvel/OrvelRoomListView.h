#pragma once
#include "Clock.h"
#include "HouseRows.h"
#include "Values.h"
#include "View.h"

#include "OrvelLoginRequest.h"

// The zones of every house on one page of the cloud account's house list,
// refreshed by signing in to the cloud again every ten ticks of a second.
class OrvelRoomListView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HouseRows *all_room_list MEMBER all_room_list CONSTANT FINAL)
    Q_PROPERTY(LabelValue *title_label MEMBER title_label CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_page MEMBER lb_page CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_shuaxin MEMBER bt_shuaxin CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_usermanager MEMBER bt_usermanager CONSTANT FINAL)
    Q_PROPERTY(ActionValue *upd_pwd MEMBER upd_pwd CONSTANT FINAL)
    Q_PROPERTY(ActionValue *chgmonitor MEMBER chgmonitor CONSTANT FINAL)
    Q_PROPERTY(ActionValue *page_up MEMBER page_up CONSTANT FINAL)
    Q_PROPERTY(ActionValue *page_down MEMBER page_down CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)

public:
    static inline TimerSlot timeout{"OrvelRoomListView.timeout"};

    explicit OrvelRoomListView(QQuickItem *parent = nullptr);

    HouseRows *const all_room_list = new HouseRows(HouseList::Form::List, this);
    LabelValue *const title_label = new LabelValue(this, "title_label");
    LabelValue *const lb_page = new LabelValue(this, "lb_page");
    ActionValue *const bt_shuaxin = new ActionValue(this, "bt_shuaxin", QStringLiteral("刷新"));
    ActionValue *const bt_usermanager = new ActionValue(this, "bt_usermanager", QStringLiteral("用户管理"));
    ActionValue *const upd_pwd = new ActionValue(this, "upd_pwd", QStringLiteral("修改密码"));
    ActionValue *const chgmonitor = new ActionValue(this, "chgmonitor", QStringLiteral("监控墙"));
    ActionValue *const page_up = new ActionValue(this, "page_up", QStringLiteral("上一页"));
    ActionValue *const page_down = new ActionValue(this, "page_down", QStringLiteral("下一页"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

    int pageNum = 1;
    int pageCnt = 0;
    bool pageRst = false;
    int count = 0;

    Q_INVOKABLE void all_room_list_clickHandler(int row);

protected:
    void created() override;

private:
    void queryNewData();
    void onOrvelLoginBack(const CloudRefresh::Ticket &asked, const CloudReply &reply);
    void showall();
    void turnPage(int by);
    void leave(const QString &kind);
    void showPage();

    // Every refresh of this view; a reply counts only for a send made since the
    // last page change, so a late answer never fills another page.
    CloudRefresh *const clr = new CloudRefresh(
        this, [this](const CloudRefresh::Ticket &t, const CloudReply &r) { onOrvelLoginBack(t, r); });
    quint64 turnedAt_ = 0;
};
