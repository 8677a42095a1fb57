#include "NamedConfigViews.h"

#include "CommonInformation.h"
#include "OrvelConfigRequest.h"
#include "Popups.h"

namespace {
const QString kVisitor = QStringLiteral("游客没有权限操作");
bool visitor() { return CommonInformation::get().usertype == QLatin1String("2"); }

void wire(View *view, ActionValue *back, ActionValue *home, ActionValue *exit,
    const std::function<void(const QString &)> &open, const std::function<void()> &quit)
{
    back->setIcon(QStringLiteral("back"));
    home->setIcon(QStringLiteral("home"));
    exit->setIcon(QStringLiteral("exit"));
    QObject::connect(back, &ActionValue::triggered, view, [open] { open(QStringLiteral("AutoMenuView")); });
    QObject::connect(home, &ActionValue::triggered, view, [open] { open(QStringLiteral("RoomListView")); });
    QObject::connect(exit, &ActionValue::triggered, view, quit);
}
} // namespace

NamedConfigListView::NamedConfigListView(QQuickItem *parent, bool company)
    : View(parent), request_(company ? new OrvelConfigCompanyRequest(this) : new OrvelConfigRequest(this))
{
    lb_title->setText(company ? QStringLiteral("公司配置") : QStringLiteral("云端配置"));
    wire(
        this, bt_back, home, bt_exit, [this](const QString &kind) { open(kind); }, [this] { quit(); });
    bt_load->setIcon(QStringLiteral("download"));
    connect(bt_load, &ActionValue::triggered, this, &NamedConfigListView::load);
    connect(bt_delete, &ActionValue::triggered, this, &NamedConfigListView::remove);
}

void NamedConfigListView::created()
{
    bt_exit->setVisible(CommonInformation::get().showExit());
    bt_back->setEnabled(canOpen(QStringLiteral("AutoMenuView")));
    request_->process(OrvelConfigRequest::List, QString(), [this](const NamedConfigReply &reply) {
        QList<QStringList> rows;
        for (const QString &name : reply.names())
            if (!name.isEmpty())
                rows << QStringList{name};
        datagrid->reset(rows);
    });
}

void NamedConfigListView::alert(const QString &text) { MobileAlert::alert(text, this); }

void NamedConfigListView::load()
{
    if (!datagrid->hasSelection())
        return alert(QStringLiteral("请选择要查看的配置"));
    request_->process(OrvelConfigRequest::Load, datagrid->selectedText(QStringLiteral("name")),
        [this](const NamedConfigReply &reply) {
            // A refused copy must not replace the working configuration.
            if (!reply.ok())
                return alert(QStringLiteral("加载配置失败，当前配置未改变"));
            open(QStringLiteral("AutoMenuView"), true);
        });
}

void NamedConfigListView::remove()
{
    if (visitor())
        return alert(kVisitor);
    if (!datagrid->hasSelection())
        return alert(QStringLiteral("请选择要删除的配置"));
    const QString name = datagrid->selectedText(QStringLiteral("name"));
    request_->process(OrvelConfigRequest::Delete, name, [this, name](const NamedConfigReply &reply) {
        if (!reply.ok())
            return alert(QStringLiteral("删除失败：") + reply.text);
        for (int row = 0; row < datagrid->rowCount(); ++row)
            if (datagrid->text(row, QStringLiteral("name")) == name) {
                datagrid->removeRow(row);
                break;
            }
        alert(QStringLiteral("删除成功"));
    });
}

NamedConfigSaveView::NamedConfigSaveView(QQuickItem *parent, bool company)
    : View(parent), request_(company ? new OrvelConfigCompanyRequest(this) : new OrvelConfigRequest(this))
{
    lb_title->setText(company ? QStringLiteral("保存公司配置") : QStringLiteral("保存云端配置"));
    wire(
        this, bt_back, home, bt_exit, [this](const QString &kind) { open(kind); }, [this] { quit(); });
    bt_save->setIcon(QStringLiteral("download"));
    connect(bt_save, &ActionValue::triggered, this, &NamedConfigSaveView::save);
}

void NamedConfigSaveView::created()
{
    bt_exit->setVisible(CommonInformation::get().showExit());
    bt_back->setEnabled(canOpen(QStringLiteral("AutoMenuView")));
    askNames();
}

void NamedConfigSaveView::askNames()
{
    // The names count whatever the list's code; a cut list never arrives.
    request_->process(OrvelConfigRequest::List, QString(),
        [this](const NamedConfigReply &reply) { names_ = reply.names(); });
}

void NamedConfigSaveView::box(const QString &text, const QString &title)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}

void NamedConfigSaveView::save()
{
    if (visitor())
        return box(kVisitor, QStringLiteral("提示"));
    const QString name = config_name->text();
    if (name.trimmed().isEmpty())
        return box(QStringLiteral("请填写要保存的配置名称"), QStringLiteral("警告"));
    if (!OrvelConfigRequest::validName(name))
        return box(QStringLiteral("配置名称不能含有“^”，且不能超过99字节"), QStringLiteral("警告"));
    // Without the list a save could overwrite a copy without asking.
    if (!names_) {
        askNames();
        return box(QStringLiteral("正在读取已有配置，请稍后再保存"), QStringLiteral("提示"));
    }
    if (!names_->contains(name))
        return send(name);
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(QStringLiteral("已存在[") + name
                + QStringLiteral("]的配置，点击\"Ok\"覆盖原有配置，点击\"Cancel\"取消保存"),
            QStringLiteral("警告"), MessageBoxes::OkCancel,
            [this, guard = QPointer<NamedConfigSaveView>(this), name](bool ok) {
                if (ok && guard)
                    send(name);
            });
}

void NamedConfigSaveView::send(const QString &name)
{
    const bool sent
        = request_->process(OrvelConfigRequest::Save, name, [this](const NamedConfigReply &reply) {
              if (!reply.ok())
                  return box(QStringLiteral("保存失败：") + reply.text, QStringLiteral("警告"));
              box(QStringLiteral("保存成功"), QStringLiteral("提示"));
              open(QStringLiteral("AutoMenuView"));
          });
    if (!sent)
        box(QStringLiteral("保存失败：配置太大，无法一次保存"), QStringLiteral("警告"));
}
