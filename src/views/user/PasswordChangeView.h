#pragma once
#include "Values.h"
#include "View.h"

struct UpdateReply;

// The signed-in user changes his own password: on the controller
// (ChangePasswordView) or on the cloud (OrvelChangePasswordView).
class PasswordChangeView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one of the two password screens")
    Q_PROPERTY(TextValue *old_password MEMBER old_password CONSTANT FINAL)
    Q_PROPERTY(TextValue *new_password MEMBER new_password CONSTANT FINAL)
    Q_PROPERTY(TextValue *rpt_password MEMBER rpt_password CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_submit MEMBER bt_submit CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_cancel MEMBER bt_cancel CONSTANT FINAL)
    Q_PROPERTY(ActionValue *home MEMBER home CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)

public:
    TextValue *const old_password = new TextValue(this, "old_password", QStringLiteral("旧密码"));
    TextValue *const new_password = new TextValue(this, "new_password", QStringLiteral("新密码"));
    TextValue *const rpt_password = new TextValue(this, "rpt_password", QStringLiteral("再次输入新密码"));
    ActionValue *const bt_submit = new ActionValue(this, "bt_submit", QStringLiteral("确认修改"));
    ActionValue *const bt_cancel = new ActionValue(this, "bt_cancel", QStringLiteral("取消"));
    ActionValue *const home = new ActionValue(this, "home", QStringLiteral("返回"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

protected:
    PasswordChangeView(QQuickItem *parent, QString backKind);
    void created() override;
    // Sends the change; the reply goes to replied().
    virtual void send(const QString &oldPassword, const QString &newPassword) = 0;
    virtual void accepted(const QString &) { }
    void replied(const QString &newPassword, const UpdateReply &reply);

private:
    void submit();
    void box(const QString &text, const QString &title);
    QString backKind_;
};

class ChangePasswordView : public PasswordChangeView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ChangePasswordView(QQuickItem *parent = nullptr);

protected:
    void send(const QString &oldPassword, const QString &newPassword) override;
};

class OrvelChangePasswordView : public PasswordChangeView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OrvelChangePasswordView(QQuickItem *parent = nullptr);

protected:
    void send(const QString &oldPassword, const QString &newPassword) override;
    // The cloud list's refreshes sign in with the new password from now on.
    void accepted(const QString &newPassword) override;
};
