#include "ConstraintConfigView.h"

ConstraintConfigView::ConstraintConfigView(QQuickItem *parent) : View(parent)
{
    btn_return->setIcon(QStringLiteral("back"));
    connect(btn_return, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
}
