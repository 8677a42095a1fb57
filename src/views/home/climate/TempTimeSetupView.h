#pragma once
#include "Inputs.h"
#include "Values.h"
#include "View.h"

// The start of a new time point, added empty or as a copy of the point
// selected in the list, at its place in start order.
class TempTimeSetupView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(TimeOfDayInput *begin MEMBER begin CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_complete MEMBER bt_complete CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button1 MEMBER button1 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button2 MEMBER button2 CONSTANT FINAL)

public:
    explicit TempTimeSetupView(QQuickItem *parent = nullptr);

    LabelValue *const lb_title = new LabelValue(this, "lb_title", QStringLiteral("添加时间点"));
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    // begin_hour, begin_minute and begin_second.
    TimeOfDayInput *const begin = new TimeOfDayInput(this, "begin", number_input, QStringLiteral("开始时间"));
    ActionValue *const bt_complete = new ActionValue(this, "bt_complete", QStringLiteral("空位补零"));
    ActionValue *const button1 = new ActionValue(this, "button1", QStringLiteral("确定"));
    ActionValue *const button2 = new ActionValue(this, "button2", QStringLiteral("取消"));

    bool isTimeCopy() const { return isTimeCopy_; }
    void button1_clickHandler();

protected:
    void created() override;

private:
    bool isTimeCopy_ = false;
    int source_ = 0;
};
