/*
 * Form for one reminder: a begin and an end time, a value, and one choice each of quantity, level
 * and condition. The inputs are built in place as constant pointers and given to QML as constant
 * properties, so QML sees the same objects for as long as the view lives. The toggles are public
 * one by one, while the private radio groups tie them together by kind. TipView opens the form
 * with a map that holds isUpdate and index, passing false and 0 to add.
 */
#pragma once
#include "Inputs.h"
#include "Tabs.h"
#include "Values.h"
#include "View.h"

#include <optional>

// Adds a reminder or changes the one chosen in the list.
class TipConfigView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TimeOfDayInput *begin MEMBER begin CONSTANT FINAL)
    Q_PROPERTY(TimeOfDayInput *end MEMBER end CONSTANT FINAL)
    Q_PROPERTY(NumberInput *value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *type0 MEMBER type0 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *type1 MEMBER type1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *type2 MEMBER type2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *level0 MEMBER level0 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *level1 MEMBER level1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *level2 MEMBER level2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *condition0 MEMBER condition0 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *condition1 MEMBER condition1 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_fill_begin MEMBER btn_fill_begin CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_fill_end MEMBER btn_fill_end CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_save MEMBER btn_save CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_cancel MEMBER btn_cancel CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)

public:
    explicit TipConfigView(QQuickItem *parent = nullptr);

    // Must stay above begin, end and value: members are initialised in the order of declaration,
    // and those three take this pointer in their own initialisers.
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    // Its parts are begin_hour, begin_minute and begin_second.
    TimeOfDayInput *const begin = new TimeOfDayInput(this, "begin", number_input, QStringLiteral("开始时间"));
    TimeOfDayInput *const end = new TimeOfDayInput(this, "end", number_input, QStringLiteral("截止时间"));
    NumberInput *const value
        = new NumberInput(this, "value", number_input, QStringLiteral("6,2"), 1, QStringLiteral("检测值"));
    // Temperature, humidity and light, in the order in which types_ receives them.
    ToggleValue *const type0 = new ToggleValue(this, "type0", QStringLiteral("温度"));
    ToggleValue *const type1 = new ToggleValue(this, "type1", QStringLiteral("湿度"));
    ToggleValue *const type2 = new ToggleValue(this, "type2", QStringLiteral("光照"));
    // Reminder, warning and severe warning, in the order in which levels_ receives them.
    ToggleValue *const level0 = new ToggleValue(this, "level0", QStringLiteral("提醒"));
    ToggleValue *const level1 = new ToggleValue(this, "level1", QStringLiteral("警告"));
    ToggleValue *const level2 = new ToggleValue(this, "level2", QStringLiteral("严重警告"));
    // Greater than and less than, in the order in which conditions_ receives them.
    ToggleValue *const condition0 = new ToggleValue(this, "condition0", QStringLiteral("大于"));
    ToggleValue *const condition1 = new ToggleValue(this, "condition1", QStringLiteral("小于"));
    ActionValue *const btn_fill_begin = new ActionValue(this, "btn_fill_begin", QStringLiteral("补零"));
    ActionValue *const btn_fill_end = new ActionValue(this, "btn_fill_end", QStringLiteral("补零"));
    ActionValue *const btn_save = new ActionValue(this, "btn_save", QStringLiteral("保存"));
    // Starts with the wording for adding a reminder, which matches the initial false of update_.
    LabelValue *const lb_title = new LabelValue(this, "lb_title", QStringLiteral("新增提醒"));
    ActionValue *const btn_cancel = new ActionValue(this, "btn_cancel", QStringLiteral("取消"));

    void save();

protected:
    void created() override;

private:
    void load(int entry);
    // The initial values of update_ and entry_ equal what TipView passes for adding. An entry_ of
    // 0 alone therefore does not show that an entry was chosen; update_ has to be asked first.
    bool update_ = false;
    int entry_ = 0;
    // The entry's quantity, value as shown and value as stored when the form opened.
    struct Loaded {
        int type;
        QString shown;
        QString stored;
    };
    // Holds no value until an entry has been recorded, so test it before reading its fields.
    std::optional<Loaded> loaded_;
    // The groups come after the toggles because their initialisers read the toggle pointers; moved
    // above them, they would receive pointers not yet set.
    RadioGroup *const types_ = new RadioGroup(this, {type0, type1, type2});
    RadioGroup *const levels_ = new RadioGroup(this, {level0, level1, level2});
    RadioGroup *const conditions_ = new RadioGroup(this, {condition0, condition1});
};
