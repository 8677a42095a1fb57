/*
 * Hosts three constraint views as tabs beside a return button, which the constructor connects to
 * opening AutoMenuView.
 */
#pragma once
#include "Tabs.h"
#include "Values.h"
#include "View.h"

// The way to the three constraint screens, shown as tabs.
class ConstraintConfigView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewTabs *tabs MEMBER tabs CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_return MEMBER btn_return CONSTANT FINAL)

public:
    explicit ConstraintConfigView(QQuickItem *parent = nullptr);

    // Each entry gives a tab's key, its caption and the view it stands for; the constructor body
    // relies on this object already existing.
    ViewTabs *const tabs = new ViewTabs(this, "tabs",
        {{QStringLiteral("protection"), QStringLiteral("保护选项"), QStringLiteral("ConstraintView")},
            {QStringLiteral("interlock"), QStringLiteral("设备互锁"), QStringLiteral("ConstraintDSView")},
            {QStringLiteral("weather"), QStringLiteral("气象站约束"), QStringLiteral("ConstraintWSView")}});
    ActionValue *const btn_return = new ActionValue(this, "btn_return", QStringLiteral("返回"));
};
