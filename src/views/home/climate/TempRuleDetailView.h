#pragma once
#include "DevicePatternEditor.h"
#include "Inputs.h"
#include "Rows.h"
#include "Values.h"

#include <QQuickItem>

class ClimateRules;

// The temperature entries of one time point, each with its target device
// states; kept ascending and unique by temperature.
class TemperatureDetailView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page of the rule pop-up")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(TextRows *datagrid2 MEMBER datagrid2 CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(TextInputSelectInputPanel *input_panel MEMBER input_panel CONSTANT FINAL)
    Q_PROPERTY(NumberInput *temp_value MEMBER temp_value CONSTANT FINAL)
    Q_PROPERTY(NumberInput *temp_cancel MEMBER temp_cancel CONSTANT FINAL)
    Q_PROPERTY(NumberInput *wet_value MEMBER wet_value CONSTANT FINAL)
    Q_PROPERTY(NumberInput *wet_cancel MEMBER wet_cancel CONSTANT FINAL)
    Q_PROPERTY(DevicePatternEditor *devices MEMBER devices CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_add MEMBER btn_add CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_update MEMBER btn_update CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_delete MEMBER btn_delete CONSTANT FINAL)

public:
    // `host` is the screen the pop-up covers; the panels lie within it.
    TemperatureDetailView(QQuickItem *host, QObject *parent);

    static void setTimeRow(int g) { timeRow = g; }
    static void setTitle(const QString &t) { title_ = t; }
    QString title() const { return title_; }
    int point() const { return point_; }

    // Columns as shown: temperature, retreat temperature, humidity, retreat humidity.
    TextRows *const datagrid2 = new TextRows({QStringLiteral("temp"), QStringLiteral("temp_cancel"),
                                                 QStringLiteral("wet"), QStringLiteral("wet_cancel")},
        this);
    TextInputNumberputPanel *const number_input;
    TextInputSelectInputPanel *const input_panel;
    NumberInput *const temp_value;
    NumberInput *const temp_cancel;
    NumberInput *const wet_value;
    NumberInput *const wet_cancel;
    DevicePatternEditor *const devices;
    ActionValue *const btn_add = new ActionValue(this, "bt_add", QStringLiteral("添加"));
    ActionValue *const btn_update = new ActionValue(this, "bt_update", QStringLiteral("修改"));
    ActionValue *const btn_delete = new ActionValue(this, "bt_delete", QStringLiteral("删除"));

    void updateRuleData();
    void datagrid2_selectionChangeHandler(int row);
    void add_clickHandler() { save(false); }
    void update_clickHandler() { save(true); }
    void delete_clickHandler();

private:
    void save(bool update);
    void alert(const QString &text);
    static inline int timeRow = 0;
    static inline QString title_;
    QQuickItem *host_;
    int point_;
};

// The net control of one time point: nets of the house type, each with its
// temperatures, control kind, step, check interval and break time, in the
// order they were added.
class TempNetConfigView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page of the rule pop-up")
    Q_PROPERTY(TextRows *gridnets MEMBER gridnets CONSTANT FINAL)
    Q_PROPERTY(TextRows *select_net_grid MEMBER select_net_grid CONSTANT FINAL)
    Q_PROPERTY(bool pickerOpen READ pickerOpen NOTIFY pickerOpenChanged FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(LabelValue *net_name MEMBER net_name CONSTANT FINAL)
    Q_PROPERTY(ActionValue *findNet MEMBER findNet CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_selected MEMBER btn_selected CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_cancel_select MEMBER btn_cancel_select CONSTANT FINAL)
    Q_PROPERTY(NumberInput *start_temp MEMBER start_temp CONSTANT FINAL)
    Q_PROPERTY(NumberInput *end_temp MEMBER end_temp CONSTANT FINAL)
    Q_PROPERTY(NumberInput *target_temp MEMBER target_temp CONSTANT FINAL)
    Q_PROPERTY(NumberInput *cancel_temp MEMBER cancel_temp CONSTANT FINAL)
    Q_PROPERTY(NumberInput *step MEMBER step CONSTANT FINAL)
    Q_PROPERTY(NumberInput *check_seconds MEMBER check_seconds CONSTANT FINAL)
    Q_PROPERTY(NumberInput *in_breaktime MEMBER in_breaktime CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *proportion MEMBER proportion CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *ratio MEMBER ratio CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_add MEMBER btn_add CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_update MEMBER btn_update CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_del MEMBER btn_del CONSTANT FINAL)

public:
    TempNetConfigView(QQuickItem *host, QObject *parent);

    static void setTimeRow(int g) { timeRow = g; }
    int point() const { return point_; }
    bool pickerOpen() const { return pickerOpen_; }

    // Columns as shown: name, start to end, target, cancel.
    TextRows *const gridnets = new TextRows(
        {QStringLiteral("name"), QStringLiteral("range"), QStringLiteral("target"), QStringLiteral("cancel")},
        this);
    TextRows *const select_net_grid = new TextRows({QStringLiteral("name")}, this);
    TextInputNumberputPanel *const number_input;
    LabelValue *const net_name = new LabelValue(this, "net_name", QStringLiteral("拉网名称"));
    ActionValue *const findNet = new ActionValue(this, "findNet", QStringLiteral("选择拉网"));
    ActionValue *const btn_selected = new ActionValue(this, "btn_selected", QStringLiteral("确定"));
    ActionValue *const btn_cancel_select = new ActionValue(this, "btn_cancel_select", QStringLiteral("取消"));
    NumberInput *const start_temp;
    NumberInput *const end_temp;
    NumberInput *const target_temp;
    NumberInput *const cancel_temp;
    NumberInput *const step;
    NumberInput *const check_seconds;
    NumberInput *const in_breaktime;
    ToggleValue *const proportion = new ToggleValue(this, "proportion", QStringLiteral("比例调节"));
    ToggleValue *const ratio = new ToggleValue(this, "ratio", QStringLiteral("步进调节"));
    ActionValue *const btn_add = new ActionValue(this, "btn_add", QStringLiteral("添加"));
    ActionValue *const btn_update = new ActionValue(this, "btn_update", QStringLiteral("修改"));
    ActionValue *const btn_del = new ActionValue(this, "btn_del", QStringLiteral("删除"));

    void updateRuleData();
    void gridnets_gridClickHandler(int row);
    void btn_selected_clickHandler();
    void btn_add_clickHandler();
    void btn_update_clickHandler();
    void btn_del_clickHandler();

signals:
    void pickerOpenChanged();

private:
    struct Net {
        std::optional<QString> id, name, forward, backward;
    };
    // The entry the inputs describe, for the net given.
    QVector<std::optional<QString>> rowFromInputs(const Net &net) const;
    bool nameTaken(const QString &name, int except) const;
    // The checks of an add, or of an update of `row`: a net that is taken,
    // not in the list elsewhere, and storable. Says why when it refuses.
    bool netRefused(int row);
    void update_config();
    void showPicker(bool on);
    void alert(const QString &text);
    static inline int timeRow = 0;
    QQuickItem *host_;
    int point_;
    QVector<QVector<std::optional<QString>>> rows_;
    std::vector<Net> nets_;
    // The net the inputs describe: taken from the picker, or from the row selected last.
    std::optional<Net> net_;
    bool pickerOpen_ = false;
};

// The pop-up of one time point's rules: the temperature entries and the net
// control, one page shown at a time. It keeps no data: the pages write every
// change into the configuration at once.
class TempRuleDetailView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the time-point list")
    Q_PROPERTY(TemperatureDetailView *temp_detial MEMBER temp_detial CONSTANT FINAL)
    Q_PROPERTY(TempNetConfigView *temp_net_config MEMBER temp_net_config CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_dev_temp MEMBER btn_dev_temp CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_net_ctl MEMBER btn_net_ctl CONSTANT FINAL)
    Q_PROPERTY(ActionValue *backToTempreture MEMBER backToTempreture CONSTANT FINAL)
    Q_PROPERTY(bool netPage READ netPage NOTIFY netPageChanged FINAL)
public:
    explicit TempRuleDetailView(QQuickItem *host);

    TemperatureDetailView *const temp_detial;
    TempNetConfigView *const temp_net_config;
    ActionValue *const btn_dev_temp = new ActionValue(this, "btn_dev_temp", QStringLiteral("温度设定"));
    ActionValue *const btn_net_ctl = new ActionValue(this, "btn_net_ctl", QStringLiteral("拉网控制"));
    ActionValue *const backToTempreture = new ActionValue(this, "backToTempreture", QStringLiteral("关闭"));
    bool netPage() const { return netPage_; }

signals:
    void netPageChanged();
    void closed();

private:
    void showNetPage(bool on);
    bool netPage_ = false;
};
