#pragma once
#include "DevicePatternEditor.h"
#include "Inputs.h"
#include "Tabs.h"
#include "TriggerJobs.h"
#include "Values.h"
#include "View.h"

// One condition's controls: its tick box and its bounds, as the table of
// conditions names them.
class ConditionRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the trigger-job editor")
    Q_PROPERTY(ToggleValue *box MEMBER box CONSTANT FINAL)
    Q_PROPERTY(NumberInput *begin MEMBER begin CONSTANT FINAL)
    Q_PROPERTY(NumberInput *end MEMBER end CONSTANT FINAL)
    Q_PROPERTY(QString unit READ unit CONSTANT FINAL)
    // The bounds that the condition has, begin first.
    Q_PROPERTY(QVariantList inputs READ inputs CONSTANT FINAL)
public:
    ConditionRow(QObject *view, const TriggerJobs::Condition &c, TextInputNumberputPanel *keypad);
    const TriggerJobs::Condition &condition;
    ToggleValue *const box;
    NumberInput *const begin; // null for none
    NumberInput *const end; // null for none
    QString unit() const { return QString::fromUtf8(condition.unit); }
    QVariantList inputs() const;
    // Whether the house type uses the row.
    bool used = true;
};

// A motorised device of the job's outputs: its switch, its position and its as-if box.
class NetOutput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the trigger-job editor")
    Q_PROPERTY(ToggleValue *toggle MEMBER toggle CONSTANT FINAL)
    Q_PROPERTY(PositionInput *position MEMBER position CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *asIf MEMBER asIf CONSTANT FINAL)
public:
    NetOutput(QObject *parent, ToggleValue *toggle, PositionInput *position, ToggleValue *asIf)
        : QObject(parent), toggle(toggle), position(position), asIf(asIf)
    { }
    ToggleValue *const toggle;
    PositionInput *const position;
    ToggleValue *const asIf;
};

// Edits one trigger job of the configuration in memory: its own fields, the
// conditions that start it and the device states that it sets.
class TriggerJobDetailView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *time_input MEMBER time_input CONSTANT FINAL)
    Q_PROPERTY(TextInputSelectInputPanel *input_panel MEMBER input_panel CONSTANT FINAL)
    Q_PROPERTY(NumberInput *jobid MEMBER jobid CONSTANT FINAL)
    Q_PROPERTY(TextValue *jobname MEMBER jobname CONSTANT FINAL)
    Q_PROPERTY(TimeOfDayInput *start MEMBER start CONSTANT FINAL)
    Q_PROPERTY(TimeOfDayInput *end MEMBER end CONSTANT FINAL)
    Q_PROPERTY(ActionValue *complete_begin MEMBER complete_begin CONSTANT FINAL)
    Q_PROPERTY(ActionValue *complete_end MEMBER complete_end CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *once_a_day MEMBER once_a_day CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *repeat MEMBER repeat CONSTANT FINAL)
    Q_PROPERTY(NumberInput *break_seconds MEMBER break_seconds CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *trig_ontime MEMBER trig_ontime CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *trig_bycond MEMBER trig_bycond CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *rb_valid MEMBER rb_valid CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *rb_unvalid MEMBER rb_unvalid CONSTANT FINAL)
    Q_PROPERTY(NumberInput *delay_seconds MEMBER delay_seconds CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *check_condition MEMBER check_condition CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_basic MEMBER btn_basic CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_switchers MEMBER btn_switchers CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_condit MEMBER btn_condit CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_nets MEMBER btn_nets CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_save MEMBER bt_save CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_cancel MEMBER btn_cancel CONSTANT FINAL)
    Q_PROPERTY(DevicePatternEditor *devices MEMBER devices CONSTANT FINAL)
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged FINAL)
    // The tabs shown so far: each is built when first shown, and kept.
    Q_PROPERTY(QList<bool> shownTabs READ shownTabs NOTIFY shownTabsChanged FINAL)
    Q_PROPERTY(bool selectedCond READ selectedCond NOTIFY selectedCondChanged FINAL)
    // The motorised devices in slot order, each with its as-if box.
    Q_PROPERTY(QVariantList nets READ nets CONSTANT FINAL)

public:
    explicit TriggerJobDetailView(QQuickItem *parent = nullptr);

    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    TextInputNumberputPanel *const time_input = new TextInputNumberputPanel(this, "time_input");
    TextInputSelectInputPanel *const input_panel = new TextInputSelectInputPanel(this, "input_panel");
    NumberInput *const jobid
        = new NumberInput(this, "jobid", number_input, QStringLiteral("9,0"), 1, QStringLiteral("任务编号"));
    TextValue *const jobname = new TextValue(this, "jobname", QStringLiteral("任务名称"));
    TimeOfDayInput *const start = new TimeOfDayInput(this, "start", time_input, QStringLiteral("开始时间"));
    TimeOfDayInput *const end = new TimeOfDayInput(this, "end", time_input, QStringLiteral("截止时间"));
    ActionValue *const complete_begin
        = new ActionValue(this, "complete_begin", QStringLiteral("补齐开始时间"));
    ActionValue *const complete_end = new ActionValue(this, "complete_end", QStringLiteral("补齐截止时间"));
    ToggleValue *const once_a_day = new ToggleValue(this, "once_a_day", QStringLiteral("每天一次"));
    ToggleValue *const repeat = new ToggleValue(this, "repeat", QStringLiteral("循环执行"));
    NumberInput *const break_seconds = new NumberInput(this, "break_seconds", number_input,
        QStringLiteral("6,0"), 1, QStringLiteral("循环间隔"), QStringLiteral("秒"));
    ToggleValue *const trig_ontime = new ToggleValue(this, "trig_ontime", QStringLiteral("按时间触发"));
    ToggleValue *const trig_bycond = new ToggleValue(this, "trig_bycond", QStringLiteral("按条件触发"));
    ToggleValue *const rb_valid = new ToggleValue(this, "rb_valid", QStringLiteral("有效"));
    ToggleValue *const rb_unvalid = new ToggleValue(this, "rb_unvalid", QStringLiteral("无效"));
    NumberInput *const delay_seconds = new NumberInput(this, "delay_seconds", number_input,
        QStringLiteral("6,0"), 1, QStringLiteral("持续执行时间"), QStringLiteral("秒"));
    ToggleValue *const check_condition
        = new ToggleValue(this, "check_condition", QStringLiteral("执行期间持续检查条件"));
    ActionValue *const btn_basic = new ActionValue(this, "btn_basic", QStringLiteral("基本"));
    ActionValue *const btn_switchers = new ActionValue(this, "btn_switchers", QStringLiteral("开关设备"));
    ActionValue *const btn_condit = new ActionValue(this, "btn_condit", QStringLiteral("触发条件"));
    ActionValue *const btn_nets = new ActionValue(this, "btn_nets", QStringLiteral("卷帘设备"));
    ActionValue *const bt_save = new ActionValue(this, "bt_save", QStringLiteral("保存"));
    ActionValue *const btn_cancel = new ActionValue(this, "btn_cancel", QStringLiteral("取消"));
    DevicePatternEditor *const devices;
    QList<ConditionRow *> conditions;

    int tab() const { return tab_; }
    QList<bool> shownTabs() const { return shown_; }
    bool selectedCond() const { return selectedCond_; }
    // The condition rows of one card ("zone", "station", "soil") that the house type uses.
    Q_INVOKABLE QVariantList conditionsOf(const QString &group) const;
    // The as-if box of a motorised device's slot.
    ToggleValue *asIf(int slot) const;
    QVariantList nets() const { return nets_; }

    void showObject(int tab);
    void showEdit();
    void bt_save_clickHandler();
    // Checks the form and writes job `n` into `config`; false after a failed check.
    bool save(AutomationConfig &config, int n);
    void trig_ontime_clickHandler();
    void trig_bycond_clickHandler();
    void visibleConditions(bool show);

signals:
    void tabChanged();
    void shownTabsChanged();
    void selectedCondChanged();

protected:
    void created() override;

private:
    // Shows a failed check's message and moves the focus to the input that it names.
    void refuseAt(TextValue *input, const QString &text);
    void alert(const QString &text);
    // Writes the checked form over every position that has the typed id, or as a new job.
    void commit();
    void loadConditions(const AutomationConfig &config, const QString &prefix);
    bool saveConditions(AutomationConfig &config, const QString &prefix);
    void setNetAsIf(const AutomationConfig &config, const QString &prefix);
    void saveNetAsIf(AutomationConfig &config, const QString &prefix);

    RadioGroup *const period_ = new RadioGroup(this, {once_a_day, repeat});
    RadioGroup *const trigger_ = new RadioGroup(this, {trig_ontime, trig_bycond});
    RadioGroup *const valid_ = new RadioGroup(this, {rb_valid, rb_unvalid});
    QList<ToggleValue *> asIf_;
    QVariantList nets_;
    int tab_ = 0;
    QList<bool> shown_{true, false, false, false};
    bool selectedCond_ = false;
};
