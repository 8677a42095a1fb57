/*
 * Form with a switch and six number inputs, arranged as high and low limits for temperature,
 * humidity and light. The inputs are built through limit, which ties each of them to the one
 * shared number_input. created fills them for the current zone and save stores them as text.
 */
#pragma once
#include "Inputs.h"
#include "Values.h"
#include "View.h"

// The alarm limits of one zone of the monitoring wall, kept on this computer.
class OrvelRoomConstraintView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleValue *enable_status MEMBER enable_status CONSTANT FINAL)
    Q_PROPERTY(NumberInput *temp_high MEMBER temp_high CONSTANT FINAL)
    Q_PROPERTY(NumberInput *temp_low MEMBER temp_low CONSTANT FINAL)
    Q_PROPERTY(NumberInput *wet_high MEMBER wet_high CONSTANT FINAL)
    Q_PROPERTY(NumberInput *wet_low MEMBER wet_low CONSTANT FINAL)
    Q_PROPERTY(NumberInput *light_high MEMBER light_high CONSTANT FINAL)
    Q_PROPERTY(NumberInput *light_low MEMBER light_low CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_zone MEMBER lb_zone CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_save MEMBER bt_save CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_back MEMBER bt_back CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)

public:
    explicit OrvelRoomConstraintView(QQuickItem *parent = nullptr);

    // Must stay the first of these members: limit reads it while the six inputs below are being
    // initialised.
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    ToggleValue *const enable_status = new ToggleValue(this, "enable_status", QStringLiteral("启用报警"));
    // The two inputs of a pair need the same unit, because AlarmLimits::refusal compares their
    // bare numbers without converting.
    NumberInput *const temp_high = limit("temp_high", "过高温度", "3,1", "℃");
    NumberInput *const temp_low = limit("temp_low", "过低温度", "3,1", "℃");
    NumberInput *const wet_high = limit("wet_high", "过高湿度", "3,1,100", "%");
    NumberInput *const wet_low = limit("wet_low", "过低湿度", "3,1,100", "%");
    NumberInput *const light_high = limit("light_high", "过高光照", "6,0", "lux");
    NumberInput *const light_low = limit("light_low", "过低光照", "6,0", "lux");
    // Has no text until created puts the zone id into it.
    LabelValue *const lb_zone = new LabelValue(this, "lb_zone");
    ActionValue *const bt_save = new ActionValue(this, "bt_save", QStringLiteral("保存"));
    ActionValue *const bt_back = new ActionValue(this, "bt_back", QStringLiteral("返回"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

protected:
    void created() override;

private:
    // Called from the member initialisers above, before the constructor body runs, so it must not
    // rely on members declared further down.
    NumberInput *limit(const char *name, const char *label, const char *limits, const char *unit);
    void save();
    // Set in created and read again in save. While either is empty, AlarmLimits::fileName yields
    // no name and nothing can be saved.
    QString port_, roomid_;
};
