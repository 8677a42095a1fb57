#pragma once
#include "Inputs.h"
#include "Values.h"
#include "View.h"

// What the zone's maintenance screens share: the keypad of their inputs, and a
// header back to the zone, home to the zone list, the password and exit.
class ZoneToolView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the zone's maintenance screens")
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(ActionValue *back MEMBER back CONSTANT FINAL)
    Q_PROPERTY(ActionValue *home MEMBER home CONSTANT FINAL)
    Q_PROPERTY(ActionValue *upd_pwd MEMBER upd_pwd CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
public:
    explicit ZoneToolView(QQuickItem *parent);

    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    ActionValue *const back = new ActionValue(this, "back", QStringLiteral("返回"));
    ActionValue *const home = new ActionValue(this, "home", QStringLiteral("分区一览"));
    ActionValue *const upd_pwd = new ActionValue(this, "upd_pwd", QStringLiteral("修改密码"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

protected:
    // The password button needs its screen in this build; exit shows where the platform has one.
    void showHeader();
};
