#pragma once
#include "Inputs.h"
#include "Lighting.h"
#include "Rows.h"
#include "Values.h"
#include "View.h"

// The shading-rule editor that both shading screens share: a list of rules
// by light condition with their device and position, and the two delays. It
// keeps its own copy and writes it on its submit.
class ShadingRulesView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one of the two shading editors")
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(TextInputSelectInputPanel *input_panel MEMBER input_panel CONSTANT FINAL)
    Q_PROPERTY(NumberInput *light_value MEMBER light_value CONSTANT FINAL)
    Q_PROPERTY(TextRows *netlist MEMBER netlist CONSTANT FINAL)
    Q_PROPERTY(PositionInput *net_position MEMBER net_position CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_add_record MEMBER btn_add_record CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_del_record MEMBER btn_del_record CONSTANT FINAL)
    Q_PROPERTY(TextRows *datagrid1 MEMBER datagrid1 CONSTANT FINAL)
    Q_PROPERTY(NumberInput *over_min_seconds MEMBER over_min_seconds CONSTANT FINAL)
    Q_PROPERTY(NumberInput *over_max_seconds MEMBER over_max_seconds CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_submit MEMBER btn_submit CONSTANT FINAL)
    Q_PROPERTY(ActionValue *back MEMBER back CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(ScrollValue *v_position MEMBER v_position CONSTANT FINAL)

public:
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    TextInputSelectInputPanel *const input_panel = new TextInputSelectInputPanel(this, "input_panel");
    NumberInput *const light_value = new NumberInput(this, "light_value", number_input, QStringLiteral("6,0"),
        1, QStringLiteral("光照条件"), QStringLiteral("lux"));
    TextRows *const netlist = new TextRows({QStringLiteral("name"), QStringLiteral("id")}, this);
    PositionInput *const net_position = new PositionInput(
        this, "net_position", input_panel, QStringLiteral("选择位置"), QStringLiteral("网的位置"));
    ActionValue *const btn_add_record = new ActionValue(this, "btn_add_record", QStringLiteral("添加规则"));
    ActionValue *const btn_del_record = new ActionValue(this, "btn_del_record", QStringLiteral("删除规则"));
    TextRows *const datagrid1
        = new TextRows({QStringLiteral("lux"), QStringLiteral("netname"), QStringLiteral("percent")}, this);
    NumberInput *const over_min_seconds = new NumberInput(this, "over_min_seconds", number_input,
        QStringLiteral("4,3"), 1000, QStringLiteral("光照不足时延时见光"), QStringLiteral("秒"));
    NumberInput *const over_max_seconds = new NumberInput(this, "over_max_seconds", number_input,
        QStringLiteral("4,3"), 1000, QStringLiteral("光照过大时延时遮光"), QStringLiteral("秒"));
    ActionValue *const btn_submit = new ActionValue(this, "btn_submit", QStringLiteral("写入配置"));
    ActionValue *const back = new ActionValue(this, "back", QStringLiteral("返回"));
    LabelValue *const lb_title = new LabelValue(this, "lb_title");
    // The page's scroller: picking a rule moves it to 80 units a row.
    ScrollValue *const v_position = new ScrollValue(this, "v_position");

    const ShadingRules &rules() const { return rules_; }
    static inline const QString kWritten = QStringLiteral("已经成功写入内存，请返回保存并生效");

protected:
    ShadingRulesView(QQuickItem *parent, const QString &backKind);
    // Reads the delays and the rules of `list` under `delayPrefix`.
    void load(const QString &delayPrefix, const NumberedList &list);
    // The screen's own checks before the rule checks; false when one refused.
    virtual bool checkMore() { return true; }
    virtual void writeMore() { }
    void refuse(const QString &text);

private:
    void btn_add_record_clickHandler();
    void btn_del_record_clickHandler();
    void datagrid1_gridClickHandler(int row);
    void btn_submit_clickHandler();
    void showRules();
    ShadingRules rules_;
    QString delayPrefix_;
    NumberedList list_;
};

// Shading by the weather during one period of the day.
class LightByeWeatherConfigView : public ShadingRulesView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NumberInput *start_hour MEMBER start_hour CONSTANT FINAL)
    Q_PROPERTY(NumberInput *start_minute MEMBER start_minute CONSTANT FINAL)
    Q_PROPERTY(NumberInput *end_hour MEMBER end_hour CONSTANT FINAL)
    Q_PROPERTY(NumberInput *end_minute MEMBER end_minute CONSTANT FINAL)
public:
    explicit LightByeWeatherConfigView(QQuickItem *parent = nullptr);
    NumberInput *const start_hour = new NumberInput(
        this, "start_hour", number_input, QStringLiteral("2,0,23"), 1, QStringLiteral("时"));
    NumberInput *const start_minute = new NumberInput(
        this, "start_minute", number_input, QStringLiteral("2,0,59"), 1, QStringLiteral("分"));
    NumberInput *const end_hour
        = new NumberInput(this, "end_hour", number_input, QStringLiteral("2,0,23"), 1, QStringLiteral("时"));
    NumberInput *const end_minute = new NumberInput(
        this, "end_minute", number_input, QStringLiteral("2,0,59"), 1, QStringLiteral("分"));

protected:
    void created() override;
    bool checkMore() override;
    void writeMore() override;
};

// The shading time table: start times, each with its own rules.
class WSTimeConfigView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(NumberInput *start_hour MEMBER start_hour CONSTANT FINAL)
    Q_PROPERTY(NumberInput *start_minute MEMBER start_minute CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button2 MEMBER button2 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button3 MEMBER button3 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button4 MEMBER button4 CONSTANT FINAL)
    Q_PROPERTY(TextRows *datagrid1 MEMBER datagrid1 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *back MEMBER back CONSTANT FINAL)
public:
    explicit WSTimeConfigView(QQuickItem *parent = nullptr);
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    NumberInput *const start_hour = new NumberInput(
        this, "start_hour", number_input, QStringLiteral("2,0,23"), 1, QStringLiteral("时"));
    NumberInput *const start_minute = new NumberInput(
        this, "start_minute", number_input, QStringLiteral("2,0,59"), 1, QStringLiteral("分"));
    ActionValue *const button2 = new ActionValue(this, "button2", QStringLiteral("添加时间"));
    ActionValue *const button3 = new ActionValue(this, "button3", QStringLiteral("设定规则"));
    ActionValue *const button4 = new ActionValue(this, "button4", QStringLiteral("删除时间"));
    TextRows *const datagrid1 = new TextRows({QStringLiteral("serial"), QStringLiteral("begin")}, this);
    ActionValue *const back = new ActionValue(this, "back", QStringLiteral("返回"));

protected:
    void created() override;

private:
    void updateTimeData();
    void button2_clickHandler();
    void button4_clickHandler();
};

// The delays and shading rules of one time of the table; opened with its row.
class WSTimeDetailConfigView : public ShadingRulesView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WSTimeDetailConfigView(QQuickItem *parent = nullptr);
    int selectedTimeRow = 0;

protected:
    void created() override;
};
