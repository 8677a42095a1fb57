#include "PasswordChangeView.h"

#include "CommonInformation.h"
#include "UserMessages.h"

PasswordChangeView::PasswordChangeView(QQuickItem *parent, QString backKind)
    : View(parent), backKind_(std::move(backKind))
{
    home->setIcon(QStringLiteral("back"));
    bt_exit->setIcon(QStringLiteral("exit"));
    bt_submit->setIcon(QStringLiteral("key"));
    connect(bt_submit, &ActionValue::triggered, this, &PasswordChangeView::submit);
    for (ActionValue *back : {home, bt_cancel})
        connect(back, &ActionValue::triggered, this, [this] { open(backKind_); });
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
}

void PasswordChangeView::created() { bt_exit->setVisible(CommonInformation::get().showExit()); }

void PasswordChangeView::box(const QString &text, const QString &title)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}

void PasswordChangeView::submit()
{
    const QString title = QStringLiteral("输入错误");
    if (old_password->text().isEmpty())
        return box(QStringLiteral("请输入旧密码"), title);
    if (new_password->text().isEmpty())
        return box(QStringLiteral("请输入新密码"), title);
    if (rpt_password->text().isEmpty())
        return box(QStringLiteral("请再次输入新密码"), title);
    if (new_password->text() != rpt_password->text())
        return box(QStringLiteral("两次输入的新密码不一致"), title);
    // Stored as every sign-in will send it, or its owner could not sign in again.
    const QString fresh = new_password->normalised();
    if (fresh.isEmpty())
        return box(QStringLiteral("请输入新密码"), title);
    send(old_password->text(), fresh);
}

void PasswordChangeView::replied(const QString &newPassword, const UpdateReply &reply)
{
    if (!reply.ok())
        return box(reply.text, QStringLiteral("修改密码失败"));
    accepted(newPassword);
    box(QStringLiteral("修改完成"), QStringLiteral("修改密码成功"));
}

ChangePasswordView::ChangePasswordView(QQuickItem *parent)
    : PasswordChangeView(parent, QStringLiteral("RoomListView"))
{ }

void ChangePasswordView::send(const QString &oldPassword, const QString &newPassword)
{
    auto *request = new UpdatePasswordMessage(this);
    request->update([this, newPassword](const UpdateReply &reply) { replied(newPassword, reply); },
        oldPassword, newPassword);
}

OrvelChangePasswordView::OrvelChangePasswordView(QQuickItem *parent)
    : PasswordChangeView(parent, QStringLiteral("OrvelRoomListView"))
{ }

void OrvelChangePasswordView::send(const QString &oldPassword, const QString &newPassword)
{
    auto *request = new OrvelUpdateUsers(this);
    request->updateUserPassword(
        [this, newPassword](const UpdateReply &reply) { replied(newPassword, reply); }, oldPassword,
        newPassword);
}

void OrvelChangePasswordView::accepted(const QString &newPassword)
{
    auto &ci = CommonInformation::get();
    ci.passwd = newPassword;
    ci.orvelUserPwd = newPassword;
}
