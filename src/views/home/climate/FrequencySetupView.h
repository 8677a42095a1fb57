/*
 * Declares the frequency page as value objects exposed to QML, plus the number of the time point
 * being edited. The three number inputs share one input panel. The point is set when the view is
 * created, and both loading and saving derive their configuration keys from it.
 */
#pragma once
#include "Inputs.h"
#include "Values.h"
#include "View.h"

// The variable-frequency control of one time point: on or off, direction,
// target temperature, start and stop frequencies.
class FrequencySetupView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *frequency_enabled MEMBER frequency_enabled CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *positive MEMBER positive CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *negative MEMBER negative CONSTANT FINAL)
    Q_PROPERTY(NumberInput *frequency_target MEMBER frequency_target CONSTANT FINAL)
    Q_PROPERTY(NumberInput *frequency_start MEMBER frequency_start CONSTANT FINAL)
    Q_PROPERTY(NumberInput *frequency_stop MEMBER frequency_stop CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button1 MEMBER button1 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button2 MEMBER button2 CONSTANT FINAL)

public:
    explicit FrequencySetupView(QQuickItem *parent = nullptr);

    LabelValue *const lb_title = new LabelValue(this, "lb_title", QStringLiteral("变频设定"));
    // Has to stay declared ahead of the NumberInput members, whose initialisers take this pointer;
    // members are initialised in declaration order.
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    ToggleValue *const frequency_enabled
        = new ToggleValue(this, "frequency_enabled", QStringLiteral("启用变频"));
    // Kept exclusive with negative by the click handlers in the constructor, not by the toggles
    // themselves.
    ToggleValue *const positive = new ToggleValue(this, "positive", QStringLiteral("正向"));
    ToggleValue *const negative = new ToggleValue(this, "negative", QStringLiteral("反向"));
    NumberInput *const frequency_target = new NumberInput(this, "frequency_target", number_input,
        QStringLiteral("3,1"), 10, QStringLiteral("目标温度"), QStringLiteral("℃"));
    NumberInput *const frequency_start = new NumberInput(this, "frequency_start", number_input,
        QStringLiteral("3,2"), 100, QStringLiteral("启动频率"), QStringLiteral("Hz"));
    NumberInput *const frequency_stop = new NumberInput(this, "frequency_stop", number_input,
        QStringLiteral("3,2"), 100, QStringLiteral("停止频率"), QStringLiteral("Hz"));
    ActionValue *const button1 = new ActionValue(this, "button1", QStringLiteral("保存"));
    ActionValue *const button2 = new ActionValue(this, "button2", QStringLiteral("取消"));

    // Needs point_ to be set already, since every key it reads is built from it.
    void initme();
    // Reports the first problem it finds and stays on the page; otherwise it writes the settings
    // and leaves.
    void button1_clickHandler();

protected:
    void created() override;

private:
    QString key(const char *field) const;
    // Counted from 1; 0 means that no time point was chosen.
    int point_ = 0;
};
