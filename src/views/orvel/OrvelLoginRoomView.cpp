#include "OrvelLoginRoomView.h"

#include "CommonInformation.h"
#include "HouseEntry.h"
#include "Platform.h"
#include "Popups.h"

OrvelLoginRoomView::OrvelLoginRoomView(QQuickItem *parent) : View(parent)
{
    bt_back->setIcon(QStringLiteral("back"));
    bt_exit->setIcon(QStringLiteral("exit"));
    bt_login->setIcon(QStringLiteral("lock"));
    title_label->setText(QStringLiteral("请输入您在该温室的密码:"));
    connect(bt_login, &ActionValue::triggered, this, &OrvelLoginRoomView::login);
    connect(bt_back, &ActionValue::triggered, this, [this] {
        HouseEntry::restoreCloud();
        open(QStringLiteral("OrvelRoomListView"));
    });
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
}

void OrvelLoginRoomView::created()
{
    password->setText(HouseEntry::rememberedPassword());
    if (PortDefine::baseport == 6550) {
        title_label->setText(QStringLiteral("请输入您在该畜舍的密码:"));
        password->setLabel(QStringLiteral("畜舍密码"));
        bt_login->setLabel(QStringLiteral("进入畜舍"));
    }
    bt_exit->setVisible(CommonInformation::get().showExit());
}

void OrvelLoginRoomView::login()
{
    HouseEntry::login(this, password->text(),
        {[this](const QString &error) {
             MobileAlert::alert(QStringLiteral("登录失败,请联系售后服务:\n") + error, this);
         },
            [this] { MobileAlert::alert(QStringLiteral("登录失败,请检查用户名密码"), this); },
            [this] { open(QStringLiteral("RoomListView")); }});
}
