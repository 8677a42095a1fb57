/*
 * Declares the controls of one kind of rule and overrides the steps that the base class calls for
 * listing, choosing, checking and writing. A radio group ties the two conditions together, and the
 * chosen one decides whether the wind speeds are checked.
 */
#pragma once
#include "ConstraintRulesView.h"
#include "DevicePatternEditor.h"
#include "Tabs.h"

// The weather-station rules: the device states forced by rain or snow, or by
// wind above a maximum speed until it falls below the retreat speed.
class ConstraintWSView : public ConstraintRulesView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleValue *rain_snow MEMBER rain_snow CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *wind_speed MEMBER wind_speed CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(NumberInput *max_value MEMBER max_value CONSTANT FINAL)
    Q_PROPERTY(NumberInput *min_value MEMBER min_value CONSTANT FINAL)
    Q_PROPERTY(DevicePatternEditor *switchs MEMBER switchs CONSTANT FINAL)

public:
    explicit ConstraintWSView(QQuickItem *parent = nullptr);

    // First in the radio group, so select(0) means this box and select(1) means wind_speed; the
    // two orders must stay the same.
    ToggleValue *const rain_snow = new ToggleValue(this, "rain_snow", QStringLiteral("雨雪"));
    ToggleValue *const wind_speed = new ToggleValue(this, "wind_speed", QStringLiteral("风速"));
    // Stands before the two speed inputs because their initialisers take its pointer.
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    NumberInput *const max_value = new NumberInput(this, "max_value", number_input, QStringLiteral("3,1"), 10,
        QStringLiteral("最大风速"), QStringLiteral("m/s"));
    // Must be below max_value when a wind rule is saved.
    NumberInput *const min_value = new NumberInput(this, "min_value", number_input, QStringLiteral("3,1"), 10,
        QStringLiteral("回撤风速"), QStringLiteral("m/s"));
    // Set by the constructor, which passes it the input_panel that the base class has built by
    // then.
    DevicePatternEditor *const switchs;

protected:
    NumberedList list() const override;
    QStringList row(const AutomationConfig &config, int n) const override;
    void datagrid1_selectionChangeHandler(const AutomationConfig &config, int n) override;
    bool acceptable() override;
    void write(AutomationConfig &config, int n) override;

private:
    // One condition is always chosen.
    RadioGroup *const conditions = new RadioGroup(this, {rain_snow, wind_speed});
};
