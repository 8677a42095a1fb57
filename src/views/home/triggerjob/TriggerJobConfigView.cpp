#include "TriggerJobConfigView.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "IrrigationMessages.h"
#include "Popups.h"
#include "TriggerJobs.h"

#include <QPointer>

const QString TriggerJobConfigView::kNotUploaded
    = QStringLiteral("这个任务还没有提交到控制器，请先点击'保存并生效'，再停止或重置");

TriggerJobConfigView::TriggerJobConfigView(QQuickItem *parent) : View(parent)
{
    btn_return->setIcon(QStringLiteral("back"));
    btn_refresh->setIcon(QStringLiteral("refresh"));
    connect(btn_return, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
    connect(btn_addnew, &ActionValue::triggered, this, [this] {
        auto &ci = CommonInformation::get();
        ci.isEdit = false;
        ci.isInquireOnly = false;
        open(QStringLiteral("TriggerJobDetailView"));
    });
    connect(btn_edit, &ActionValue::triggered, this, [this] { btn_edit_clickHandler(false); });
    connect(btn_inquire, &ActionValue::triggered, this, [this] { btn_edit_clickHandler(true); });
    connect(bt_cancel, &ActionValue::triggered, this, &TriggerJobConfigView::bt_cancel_clickHandler);
    connect(bt_stop, &ActionValue::triggered, this, [this] { command(1); });
    connect(bt_reset, &ActionValue::triggered, this, [this] { command(0); });
    connect(btn_refresh, &ActionValue::triggered, this, &TriggerJobConfigView::refresh);
}

void TriggerJobConfigView::created() { refresh(); }

void TriggerJobConfigView::listRows()
{
    using namespace TriggerJobs;
    const AutomationConfig config;
    QList<QStringList> rows;
    for (int n = 1, k = listed(config); n <= k; ++n) {
        const auto valid = config.value(list().key(n, QStringLiteral("valid")));
        const QString id = config.text(list().key(n, QStringLiteral("id")));
        rows << QStringList{id, config.text(list().key(n, QStringLiteral("name"))),
            !valid || *valid == QLatin1String("0") ? QStringLiteral("有效") : QStringLiteral("无效"),
            QueryRuntimeMessage::statusCaption(state_, id)};
    }
    const int selected = jobgrid->selected();
    jobgrid->reset(rows);
    if (selected >= 0 && selected < rows.size())
        jobgrid->choose(selected);
}

void TriggerJobConfigView::refresh()
{
    // The rows show at once, with the states of this list's last reply only.
    listRows();
    lb_state->setText(QStringLiteral("正在读取运行状态…"));
    // A reply that comes after the list was left still replaces the stored run
    // state, so the request belongs to the connection; only the rows go with the
    // view. The notice goes with the call, answered or failed; a failed one
    // leaves the rows as they are.
    (new QueryRuntimeMessage(HostConnection::getComm()))
        ->query(
            [self = QPointer(this)] {
                if (!self)
                    return;
                self->state_ = CommonInformation::get().runtimeconfig;
                self->listRows();
                self->lb_state->setText(QString());
            },
            [self = QPointer(this)] {
                if (self)
                    self->lb_state->setText(QString());
            });
}

void TriggerJobConfigView::btn_edit_clickHandler(bool inquireOnly)
{
    if (!jobgrid->hasSelection())
        return;
    auto &ci = CommonInformation::get();
    ci.isEdit = true;
    ci.isInquireOnly = inquireOnly;
    ci.index = jobgrid->selected() + 1;
    open(QStringLiteral("TriggerJobDetailView"));
}

void TriggerJobConfigView::bt_cancel_clickHandler()
{
    if (!jobgrid->hasSelection())
        return;
    AutomationConfig config;
    TriggerJobs::remove(config, jobgrid->selected() + 1, jobgrid->rowCount());
    // No row stays selected, so that a second press deletes nothing by surprise.
    jobgrid->reset({});
    MobileAlert::alert(
        QStringLiteral("已经写入本地缓存，请点击左下角的'保存并生效'按钮，提交到后台并使得配置生效"), this);
    refresh();
}

void TriggerJobConfigView::command(int option)
{
    auto &ci = CommonInformation::get();
    if (ci.usertype == QLatin1String("2"))
        return MobileAlert::alert(QStringLiteral("游客没有权限操作"), this);
    if (!jobgrid->hasSelection())
        return MobileAlert::alert(
            option == 1 ? QStringLiteral("请选择要停止的任务") : QStringLiteral("请选择要重置的任务"), this);
    // The controller counts positions in the configuration it holds, which a
    // local delete or addition has not reached yet.
    const QString held
        = ci.configProperties ? ci.configProperties->readToString(QStringLiteral("^")) : QString();
    const auto position
        = TriggerJobs::positionIn(held, jobgrid->selectedText(QStringLiteral("id")), jobgrid->selected() + 1);
    if (!position)
        return MobileAlert::alert(kNotUploaded, this);
    (new UpdateTriggerJobRuntimeMessage(this))
        ->update(
            [this](const QStringList &reply) {
                if (reply.value(1) == QLatin1String("00"))
                    MobileAlert::alert(QStringLiteral("执行成功"), this);
                else
                    MobileAlert::alert(QStringLiteral("执行失败：") + reply.value(2), this);
            },
            *position, option);
}
