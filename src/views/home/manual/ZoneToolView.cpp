/*
 * Wires the header buttons shared by the zone's maintenance screens to their destinations and sets
 * which of them can be used.
 */
#include "ZoneToolView.h"

#include "CommonInformation.h"

ZoneToolView::ZoneToolView(QQuickItem *parent) : View(parent)
{
    back->setIcon(QStringLiteral("back"));
    home->setIcon(QStringLiteral("home"));
    upd_pwd->setIcon(QStringLiteral("key"));
    bt_exit->setIcon(QStringLiteral("exit"));
    connect(back, &ActionValue::triggered, this, [this] { open(QStringLiteral("RoomDetailView")); });
    connect(home, &ActionValue::triggered, this, [this] { open(QStringLiteral("RoomListView")); });
    connect(upd_pwd, &ActionValue::triggered, this, [this] { open(QStringLiteral("ChangePasswordView")); });
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
}

// Not called by the constructor: a derived screen calls it itself, as LimitSwitcherStatusView does
// in created().
void ZoneToolView::showHeader()
{
    upd_pwd->setEnabled(canOpen(QStringLiteral("ChangePasswordView")));
    bt_exit->setVisible(CommonInformation::get().showExit());
}
