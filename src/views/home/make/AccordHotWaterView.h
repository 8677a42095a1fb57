#pragma once
#include "Inputs.h"
#include "Values.h"
#include "View.h"

// The zone's active heat storage and release: a switch, the radiation
// thresholds for storing and releasing, two delays of the storage cycle and
// the release's temperature thresholds. A save changes the configuration in
// memory; the menu's save-and-apply uploads it.
class AccordHotWaterView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleValue *enable_watercycle MEMBER enable_watercycle CONSTANT FINAL)
    Q_PROPERTY(NumberInput *max_radiation MEMBER max_radiation CONSTANT FINAL)
    Q_PROPERTY(NumberInput *check_backwater_delay MEMBER check_backwater_delay CONSTANT FINAL)
    Q_PROPERTY(NumberInput *check_stop_delay MEMBER check_stop_delay CONSTANT FINAL)
    Q_PROPERTY(NumberInput *min_radiation MEMBER min_radiation CONSTANT FINAL)
    Q_PROPERTY(NumberInput *min_temp MEMBER min_temp CONSTANT FINAL)
    Q_PROPERTY(NumberInput *diff_temp MEMBER diff_temp CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(ActionValue *true_choose MEMBER true_choose CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_back MEMBER btn_back CONSTANT FINAL)

public:
    explicit AccordHotWaterView(QQuickItem *parent = nullptr);

    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    ToggleValue *const enable_watercycle
        = new ToggleValue(this, "enable_watercycle", QStringLiteral("启用主动蓄放热"));
    NumberInput *const max_radiation = new NumberInput(this, "max_radiation", number_input,
        QStringLiteral("4,2"), 100, QStringLiteral("蓄热太阳辐射阈值"), QStringLiteral("W/m²"));
    NumberInput *const check_backwater_delay = new NumberInput(this, "check_backwater_delay", number_input,
        QStringLiteral("5,0"), 1, QStringLiteral("回水延时检测时间"), QStringLiteral("秒"));
    NumberInput *const check_stop_delay = new NumberInput(this, "check_stop_delay", number_input,
        QStringLiteral("5,0"), 1, QStringLiteral("蓄热停止延时时间"), QStringLiteral("秒"));
    NumberInput *const min_radiation = new NumberInput(this, "min_radiation", number_input,
        QStringLiteral("4,2"), 100, QStringLiteral("放热太阳辐射阈值"), QStringLiteral("W/m²"));
    NumberInput *const min_temp = new NumberInput(this, "min_temp", number_input, QStringLiteral("2,1"), 10,
        QStringLiteral("放热室内温度阈值"), QStringLiteral("℃"));
    NumberInput *const diff_temp = new NumberInput(this, "diff_temp", number_input, QStringLiteral("2,1"), 10,
        QStringLiteral("放热温度差阈值"), QStringLiteral("℃"));
    ActionValue *const true_choose = new ActionValue(this, "true_choose", QStringLiteral("保存"));
    ActionValue *const btn_back = new ActionValue(this, "btn_back", QStringLiteral("返回"));

    void save();

protected:
    void created() override;
};
