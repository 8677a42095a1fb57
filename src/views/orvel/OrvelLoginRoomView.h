#pragma once
#include "Values.h"
#include "View.h"

// The password screen of one house of the cloud list: signs in to the house's
// controller, directly or through the relay, and lands on its zone list.
class OrvelLoginRoomView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextValue *password MEMBER password CONSTANT FINAL)
    Q_PROPERTY(LabelValue *title_label MEMBER title_label CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_login MEMBER bt_login CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_back MEMBER bt_back CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)

public:
    explicit OrvelLoginRoomView(QQuickItem *parent = nullptr);

    TextValue *const password = new TextValue(this, "password", QStringLiteral("温室密码"));
    LabelValue *const title_label = new LabelValue(this, "title_label");
    ActionValue *const bt_login = new ActionValue(this, "bt_login", QStringLiteral("进入温室"));
    ActionValue *const bt_back = new ActionValue(this, "bt_back", QStringLiteral("返回"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

protected:
    void created() override;

private:
    void login();
};
