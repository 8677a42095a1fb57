#pragma once
#include "Inputs.h"
#include "Values.h"
#include "View.h"

class QueryAddControlConfigRequest;
struct TemporaryReply;
struct TemporaryValues;

// A motorised device of temporary control: its switch, its position input
// and the position last shown while it was switched on.
struct PositionDevice {
    ToggleValue *toggle;
    PositionInput *input;
    QString pre = QStringLiteral("0");
};

// Temporary control of the selected zone: its values read once, started,
// updated while it runs, and ended.
class AddControlView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList onOff READ onOff CONSTANT FINAL)
    Q_PROPERTY(QVariantList positions READ positions CONSTANT FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)
    Q_PROPERTY(NumberInput *on_temperature MEMBER on_temperature CONSTANT FINAL)
    Q_PROPERTY(NumberInput *on_wet MEMBER on_wet CONSTANT FINAL)
    Q_PROPERTY(NumberInput *cancel_temperature MEMBER cancel_temperature CONSTANT FINAL)
    Q_PROPERTY(NumberInput *cancel_wet MEMBER cancel_wet CONSTANT FINAL)
    Q_PROPERTY(NumberInput *once_sencond MEMBER once_sencond CONSTANT FINAL)
    Q_PROPERTY(NumberInput *break_second MEMBER break_second CONSTANT FINAL)
    Q_PROPERTY(ActionValue *start_control MEMBER start_control CONSTANT FINAL)
    Q_PROPERTY(ActionValue *update_control MEMBER update_control CONSTANT FINAL)
    Q_PROPERTY(ActionValue *stop_control MEMBER stop_control CONSTANT FINAL)
    Q_PROPERTY(ActionValue *other_switch MEMBER other_switch CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(TextInputSelectInputPanel *select_input MEMBER select_input CONSTANT FINAL)
public:
    explicit AddControlView(QQuickItem *parent = nullptr);

    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    TextInputSelectInputPanel *const select_input = new TextInputSelectInputPanel(this, "select_input");
    NumberInput *const on_temperature = new NumberInput(this, "on_temperature", number_input,
        QStringLiteral("2,1,50"), 10, QStringLiteral("开启温度"), QStringLiteral("℃"));
    NumberInput *const on_wet = new NumberInput(this, "on_wet", number_input, QStringLiteral("3,1,100"), 10,
        QStringLiteral("开启湿度"), QStringLiteral("%"));
    NumberInput *const cancel_temperature = new NumberInput(this, "cancel_temperature", number_input,
        QStringLiteral("2,1,50"), 10, QStringLiteral("取消温度"), QStringLiteral("℃"));
    NumberInput *const cancel_wet = new NumberInput(this, "cancel_wet", number_input,
        QStringLiteral("3,1,100"), 10, QStringLiteral("取消湿度"), QStringLiteral("%"));
    NumberInput *const once_sencond = new NumberInput(this, "once_sencond", number_input,
        QStringLiteral("4,0"), 1, QStringLiteral("循环风机运行"), QStringLiteral("秒"));
    NumberInput *const break_second = new NumberInput(this, "break_second", number_input,
        QStringLiteral("4,0"), 1, QStringLiteral("循环风机暂停"), QStringLiteral("秒"));
    ActionValue *const start_control = new ActionValue(this, "start_control", QStringLiteral("开始临时控制"));
    ActionValue *const update_control = new ActionValue(this, "update_control", QStringLiteral("更新"));
    ActionValue *const stop_control = new ActionValue(this, "stop_control", QStringLiteral("返回"));
    ActionValue *const other_switch = new ActionValue(this, "other_switch", QStringLiteral("手动控制"));

    // fan01, fan02, fan03_switch, loopfan_switch, water_curtain_1, water_curtain_2
    QList<ToggleValue *> devices;
    // inner net, outer net, side window, sky window, keep-warm, second keep-warm, extra nets 1 and 2
    QList<PositionDevice> nets;

    QVariantList onOff() const;
    QVariantList positions() const;
    bool running() const { return running_; }

    void onQueryDataReturn(const TemporaryReply &reply);
    void AddControlButton_clickHandler();
    void button_update_clickHandler();
    void onChangedData(PanelInput *input);

signals:
    void runningChanged();

protected:
    void created() override;

private:
    std::optional<TemporaryValues> collect();
    void onStartReply(const TemporaryReply &reply);
    void onEndReply(const TemporaryReply &reply);
    void setRunning(bool on);
    void changed();
    bool refuse();

    QueryAddControlConfigRequest *req_ = nullptr;
    bool running_ = false;
};
