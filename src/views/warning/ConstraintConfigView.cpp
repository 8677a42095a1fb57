#include "ConstraintConfigView.h"

ConstraintConfigView::ConstraintConfigView(QQuickItem *parent) : View(parent)
{
    // The host's header stands for its tabs' headers.
    tabs->setFramed(true);
    btn_return->setIcon(QStringLiteral("back"));
    connect(btn_return, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
}
