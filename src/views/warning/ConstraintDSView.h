#pragma once
#include "ConstraintRulesView.h"
#include "DevicePatternEditor.h"

// The device-interlock rules: each has a name, the device states that trigger
// it (`code`) and the states that it then forces (`ctrl`).
class ConstraintDSView : public ConstraintRulesView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextValue *cond_name MEMBER cond_name CONSTANT FINAL)
    Q_PROPERTY(DevicePatternEditor *switchs MEMBER switchs CONSTANT FINAL)
    Q_PROPERTY(DevicePatternEditor *ctrlSwitchs MEMBER ctrlSwitchs CONSTANT FINAL)

public:
    explicit ConstraintDSView(QQuickItem *parent = nullptr);

    TextValue *const cond_name = new TextValue(this, "cond_name", QStringLiteral("规则名称"));
    DevicePatternEditor *const switchs;
    DevicePatternEditor *const ctrlSwitchs;

protected:
    NumberedList list() const override;
    QStringList row(const AutomationConfig &config, int n) const override;
    void datagrid1_selectionChangeHandler(const AutomationConfig &config, int n) override;
    bool acceptable() override;
    void write(AutomationConfig &config, int n) override;
};
