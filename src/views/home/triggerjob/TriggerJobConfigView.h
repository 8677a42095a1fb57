#pragma once
#include "Properties.h"
#include "Rows.h"
#include "Values.h"
#include "View.h"

// The zone's trigger jobs with their validity and run state. Adding, editing
// and deleting change the configuration in memory; stop and reset act on the
// controller at once.
class TriggerJobConfigView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextRows *jobgrid MEMBER jobgrid CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_state MEMBER lb_state CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_addnew MEMBER btn_addnew CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_edit MEMBER btn_edit CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_inquire MEMBER btn_inquire CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_cancel MEMBER bt_cancel CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_stop MEMBER bt_stop CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_reset MEMBER bt_reset CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_refresh MEMBER btn_refresh CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_return MEMBER btn_return CONSTANT FINAL)

public:
    explicit TriggerJobConfigView(QQuickItem *parent = nullptr);

    // Columns: id, name, valid, status.
    TextRows *const jobgrid = new TextRows(
        {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("valid"), QStringLiteral("status")},
        this);
    LabelValue *const lb_state = new LabelValue(this, "lb_state");
    ActionValue *const btn_addnew = new ActionValue(this, "btn_addnew", QStringLiteral("新增"));
    ActionValue *const btn_edit = new ActionValue(this, "btn_edit", QStringLiteral("修改"));
    ActionValue *const btn_inquire = new ActionValue(this, "btn_inquire", QStringLiteral("查看"));
    ActionValue *const bt_cancel = new ActionValue(this, "bt_cancel", QStringLiteral("删除"));
    ActionValue *const bt_stop = new ActionValue(this, "bt_stop", QStringLiteral("停止任务"));
    ActionValue *const bt_reset = new ActionValue(this, "bt_reset", QStringLiteral("重置任务"));
    ActionValue *const btn_refresh = new ActionValue(this, "btn_refresh", QStringLiteral("刷新状态"));
    ActionValue *const btn_return = new ActionValue(this, "btn_return", QStringLiteral("返回"));

    // Lists the jobs at once and asks for their run state.
    void refresh();
    void btn_edit_clickHandler(bool inquireOnly);
    void bt_cancel_clickHandler();
    // option 1 stops the selected job, 0 resets it.
    void command(int option);

    static const QString kNotUploaded;

protected:
    void created() override;

private:
    void listRows();
    // The run state that this list's own reply gave; the stored one may be
    // another zone's until then.
    PropertyMapPtr state_;
};
