/*
 * Declares the hub and the two editors of the light rule as QML views. Their labels, inputs and
 * buttons are child objects created by in-class initialisers and exposed as constant properties,
 * so QML binds to pointers that do not change while the contents behind them do. Constructors
 * connect the signals, and created() fills in the stored values afterwards. Each editor's inputs
 * share the keypad of that editor.
 */
#pragma once
#include "Inputs.h"
#include "Rows.h"
#include "Values.h"
#include "View.h"

// The light rule: its state, temperature range and groups by start time.
// Opens the group editor with {row, update} and the limits editor.
class LightingView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_open_status MEMBER lb_open_status CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_innet_usable MEMBER lb_innet_usable CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_outnet_usable MEMBER lb_outnet_usable CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tempRange MEMBER tempRange CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lightRange MEMBER lightRange CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lightCancel MEMBER lightCancel CONSTANT FINAL)
    Q_PROPERTY(LabelValue *delaySecond MEMBER delaySecond CONSTANT FINAL)
    Q_PROPERTY(TextRows *datagrid1 MEMBER datagrid1 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button1 MEMBER button1 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button2 MEMBER button2 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button3 MEMBER button3 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button4 MEMBER button4 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_return MEMBER btn_return CONSTANT FINAL)

public:
    // The buttons already exist when the constructor body runs, because member initialisers come
    // first; the connections rely on that.
    explicit LightingView(QQuickItem *parent = nullptr);
    // Colours of the three state labels, green for on and grey for off. created() passes one of
    // them along with the wording.
    static inline const QString kOn = QStringLiteral("#00ff00");
    static inline const QString kOff = QStringLiteral("#aaaaaa");

    // The captions given here are joined by a state text and colour from created(), read once per
    // opening of the view.
    LabelValue *const lb_open_status = new LabelValue(this, "lb_open_status", QStringLiteral("光照控制"));
    LabelValue *const lb_innet_usable = new LabelValue(this, "lb_innet_usable", QStringLiteral("内网"));
    LabelValue *const lb_outnet_usable = new LabelValue(this, "lb_outnet_usable", QStringLiteral("外网"));
    LabelValue *const tempRange = new LabelValue(this, "tempRange", QStringLiteral("温度范围"));
    // This label and the next two describe the group last clicked in the grid. They have no values
    // until a click and are emptied again after a deletion.
    LabelValue *const lightRange = new LabelValue(this, "lightRange", QStringLiteral("光照范围"));
    LabelValue *const lightCancel = new LabelValue(this, "lightCancel", QStringLiteral("光照回撤值"));
    LabelValue *const delaySecond = new LabelValue(this, "delaySecond", QStringLiteral("延时"));
    // The column order has to match the string lists built in updateTimeData(): group number,
    // start time, end time.
    TextRows *const datagrid1
        = new TextRows({QStringLiteral("serial"), QStringLiteral("begin"), QStringLiteral("end")}, this);
    ActionValue *const button1 = new ActionValue(this, "button1", QStringLiteral("限制条件"));
    ActionValue *const button2 = new ActionValue(this, "button2", QStringLiteral("添加"));
    // Changing and deleting need a selected row and answer with a message box otherwise; adding
    // and the limits editor do not.
    ActionValue *const button3 = new ActionValue(this, "button3", QStringLiteral("修改"));
    ActionValue *const button4 = new ActionValue(this, "button4", QStringLiteral("删除"));
    ActionValue *const btn_return = new ActionValue(this, "btn_return", QStringLiteral("返回"));

protected:
    void created() override;

private:
    // Has to be called after a change to the groups made while the view is open, because the grid
    // holds copies of the texts and not a link to the configuration.
    void updateTimeData();
    void datagrid1_gridClickHandler(int row);
    void button3_clickHandler();
    void button4_clickHandler();
};

// Adds a light-rule group, or changes the one picked in the hub.
class LightRuleSetupView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(NumberInput *begin_hour MEMBER begin_hour CONSTANT FINAL)
    Q_PROPERTY(NumberInput *begin_minute MEMBER begin_minute CONSTANT FINAL)
    Q_PROPERTY(NumberInput *begin_second MEMBER begin_second CONSTANT FINAL)
    Q_PROPERTY(NumberInput *start_light MEMBER start_light CONSTANT FINAL)
    Q_PROPERTY(NumberInput *end_light MEMBER end_light CONSTANT FINAL)
    Q_PROPERTY(NumberInput *cancel_light MEMBER cancel_light CONSTANT FINAL)
    Q_PROPERTY(NumberInput *delay MEMBER delay CONSTANT FINAL)
    Q_PROPERTY(ActionValue *complete_time MEMBER complete_time CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button1 MEMBER button1 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button2 MEMBER button2 CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)

public:
    explicit LightRuleSetupView(QQuickItem *parent = nullptr);
    // Must stay declared before the inputs: members are initialised in declaration order, and each
    // input below receives this pointer in its initialiser.
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    // Hour, minute and second are entered apart but stored as one text such as "06:30:00". All
    // three are required, so a zero has to be typed and is not assumed.
    NumberInput *const begin_hour
        = new NumberInput(this, "begin_hour", number_input, QStringLiteral("2,0"), 1, QStringLiteral("时"));
    NumberInput *const begin_minute
        = new NumberInput(this, "begin_minute", number_input, QStringLiteral("2,0"), 1, QStringLiteral("分"));
    NumberInput *const begin_second
        = new NumberInput(this, "begin_second", number_input, QStringLiteral("2,0"), 1, QStringLiteral("秒"));
    // Must be strictly below end_light for a save to go through.
    NumberInput *const start_light = new NumberInput(this, "start_light", number_input, QStringLiteral("6,0"),
        1, QStringLiteral("最小光照值"), QStringLiteral("lux"));
    NumberInput *const end_light = new NumberInput(this, "end_light", number_input, QStringLiteral("6,0"), 1,
        QStringLiteral("最大光照值"), QStringLiteral("lux"));
    // Stored under error_lux. It is required, but not compared with the two light bounds.
    NumberInput *const cancel_light = new NumberInput(this, "cancel_light", number_input,
        QStringLiteral("6,0"), 1, QStringLiteral("光照回撤值"), QStringLiteral("lux"));
    NumberInput *const delay = new NumberInput(
        this, "delay", number_input, QStringLiteral("5,0"), 1, QStringLiteral("延时"), QStringLiteral("秒"));
    // A convenience to show the padded time before saving; the saved time does not depend on it.
    ActionValue *const complete_time = new ActionValue(this, "complete_time", QStringLiteral("补齐两位"));
    ActionValue *const button1 = new ActionValue(this, "button1", QStringLiteral("保存"));
    ActionValue *const button2 = new ActionValue(this, "button2", QStringLiteral("取消"));
    // Has no caption here because its text depends on the mode, which is known only in created().
    LabelValue *const lb_title = new LabelValue(this, "lb_title");

    // Shown when a committed time part exceeds its limit; closing the message empties that part,
    // and a save then asks for it again.
    static inline const QString kBadTime = QStringLiteral("请输入正确的时间");

protected:
    // Reads the mode and group from the navigation data first, then loads the stored group only
    // when changing one. When adding, the inputs stay as constructed.
    void created() override;

private:
    void time_changeHandler(NumberInput *input, int kind);
    void complete_time_clickHandler();
    void button1_clickHandler();
    // Returns nothing, so that a void handler can report and leave in one statement, `return
    // refuse(...)`. The default title suits input checks; the duplicate and full-list cases pass
    // their own.
    void refuse(const QString &text, const QString &title = QStringLiteral("输入错误"));
    // Number of the group being changed, counted from 1; 0 means that no row was handed over. It
    // is the received row plus one and has no effect when adding.
    int timeRow = 0;
    // True only together with a timeRow of at least 1, so a save in this mode never addresses
    // group 0.
    bool update_ = false;
};

// The light rule's settings outside its groups: nets, rain, wind and temperature.
class LightLimitSetupView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *light_enable MEMBER light_enable CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *net01_enable MEMBER net01_enable CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *net02_enable MEMBER net02_enable CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *net01_controltype MEMBER net01_controltype CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *net02_controltype MEMBER net02_controltype CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *net02_rain MEMBER net02_rain CONSTANT FINAL)
    Q_PROPERTY(NumberInput *net02_max_wind MEMBER net02_max_wind CONSTANT FINAL)
    Q_PROPERTY(NumberInput *net02_min_wind MEMBER net02_min_wind CONSTANT FINAL)
    Q_PROPERTY(NumberInput *start_temp MEMBER start_temp CONSTANT FINAL)
    Q_PROPERTY(NumberInput *end_temp MEMBER end_temp CONSTANT FINAL)
    Q_PROPERTY(LabelValue *constraint_desc MEMBER constraint_desc CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button1 MEMBER button1 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button2 MEMBER button2 CONSTANT FINAL)

public:
    explicit LightLimitSetupView(QQuickItem *parent = nullptr);
    // Declared ahead of the inputs for the same reason as in the group editor: their initialisers
    // take this pointer.
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    ToggleValue *const light_enable = new ToggleValue(this, "light_enable", QStringLiteral("启用光照控制"));
    ToggleValue *const net01_enable = new ToggleValue(this, "net01_enable", QStringLiteral("内网可用"));
    ToggleValue *const net02_enable = new ToggleValue(this, "net02_enable", QStringLiteral("外网可用"));
    // Forms an either-or pair with net02_controltype. The constructor's click handlers keep
    // exactly one checked, and only the other toggle's state is saved.
    ToggleValue *const net01_controltype
        = new ToggleValue(this, "net01_controltype", QStringLiteral("控制内网"));
    ToggleValue *const net02_controltype
        = new ToggleValue(this, "net02_controltype", QStringLiteral("控制外网"));
    ToggleValue *const net02_rain = new ToggleValue(this, "net02_rain", QStringLiteral("下雨时收外网"));
    // May be left empty, but only if net02_min_wind is empty as well. When both are nonzero, the
    // retract speed must be the lower one, which leaves a gap between retracting the net and
    // extending it again.
    NumberInput *const net02_max_wind = new NumberInput(this, "net02_max_wind", number_input,
        QStringLiteral("2,1"), 10, QStringLiteral("外网最大风速"), QStringLiteral("m/s"));
    NumberInput *const net02_min_wind = new NumberInput(this, "net02_min_wind", number_input,
        QStringLiteral("2,1"), 10, QStringLiteral("外网回撤风速"), QStringLiteral("m/s"));
    // Both temperatures are required, and this one must be strictly lower: 15 and 30 pass, 20 and
    // 20 do not.
    NumberInput *const start_temp = new NumberInput(this, "start_temp", number_input, QStringLiteral("2,1"),
        10, QStringLiteral("最低温度"), QStringLiteral("℃"));
    NumberInput *const end_temp = new NumberInput(this, "end_temp", number_input, QStringLiteral("2,1"), 10,
        QStringLiteral("最高温度"), QStringLiteral("℃"));
    // Holds a fixed explanation set in the constructor: the rule applies between the two
    // temperatures, and the outer net is retracted above the maximum wind and extended again below
    // the retract speed. It does not follow the entered values, so a change to those rules needs a
    // change to the text.
    LabelValue *const constraint_desc = new LabelValue(this, "constraint_desc");
    ActionValue *const button1 = new ActionValue(this, "button1", QStringLiteral("保存"));
    ActionValue *const button2 = new ActionValue(this, "button2", QStringLiteral("取消"));

protected:
    // Loads the toggles and the four numbers from the configuration; cancelling later discards
    // edits simply by opening the hub without writing.
    void created() override;

private:
    // Saves all settings of this view in one go, including those that were not edited, then opens
    // the hub.
    void button1_clickHandler();
    // Connected to the malformed signal of the four number inputs, each with its own message. It
    // covers the form of a single number; the relations between numbers are checked on save.
    void numberVerificationHandler(NumberInput *input, const QString &text);
    void refuse(const QString &text);
};
