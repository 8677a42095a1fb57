#pragma once
#include "Inputs.h"
#include "Tabs.h"
#include "Values.h"
#include "View.h"

// When the zone's energy station runs: a switch, a direction and a daily
// window. A save changes the configuration in memory and returns to the menu.
class EnergyStationView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleValue *energy_enabled MEMBER energy_enabled CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *positive MEMBER positive CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *negative MEMBER negative CONSTANT FINAL)
    Q_PROPERTY(TimeOfDayInput *start MEMBER start CONSTANT FINAL)
    Q_PROPERTY(TimeOfDayInput *stop MEMBER stop CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *time_input MEMBER time_input CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_save MEMBER btn_save CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_back MEMBER btn_back CONSTANT FINAL)

public:
    explicit EnergyStationView(QQuickItem *parent = nullptr);

    TextInputNumberputPanel *const time_input = new TextInputNumberputPanel(this, "time_input");
    ToggleValue *const energy_enabled = new ToggleValue(this, "energy_enabled", QStringLiteral("启用能源站"));
    ToggleValue *const positive = new ToggleValue(this, "positive", QStringLiteral("正向"));
    ToggleValue *const negative = new ToggleValue(this, "negative", QStringLiteral("反向"));
    // Its parts are start_hour, start_minute and start_second.
    TimeOfDayInput *const start = new TimeOfDayInput(this, "start", time_input, QStringLiteral("启动时间"));
    TimeOfDayInput *const stop = new TimeOfDayInput(this, "stop", time_input, QStringLiteral("停止时间"));
    ActionValue *const btn_save = new ActionValue(this, "btn_save", QStringLiteral("保存"));
    ActionValue *const btn_back = new ActionValue(this, "btn_back", QStringLiteral("返回"));

    void save();

protected:
    void created() override;

private:
    RadioGroup *const direction_ = new RadioGroup(this, {positive, negative});
};
