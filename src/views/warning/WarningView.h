#pragma once
#include "Tabs.h"
#include "View.h"

// A tabbed hub of the house's protections: constraints, or heat storage for
// the houses that have it. No screen leads here, and it leads nowhere itself.
class WarningView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewTabs *tvv MEMBER tvv CONSTANT FINAL)

public:
    explicit WarningView(QQuickItem *parent = nullptr) : View(parent) { }

    ViewTabs *const tvv = new ViewTabs(this, "tvv",
        {{QStringLiteral("constraint"), QStringLiteral("约束保护"), QStringLiteral("ConstraintConfigView")},
            {QStringLiteral("water_cycle"), QStringLiteral("主动蓄放热"),
                QStringLiteral("AccordHotWaterView")}});

protected:
    void created() override;
};
