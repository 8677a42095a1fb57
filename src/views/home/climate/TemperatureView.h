#pragma once
#include "Rows.h"
#include "Values.h"
#include "View.h"

class TempRuleDetailView;

// The time points of the climate rules: a point holds from its start to the
// next point's start. Leads to adding and copying points, their rules in a
// pop-up, and their variable frequency; deletes at once.
class TemperatureView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(TextRows *time_datagrid MEMBER time_datagrid CONSTANT FINAL)
    Q_PROPERTY(TextRows *ruleData MEMBER ruleData CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_addtm MEMBER btn_addtm CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_copytm MEMBER btn_copytm CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_deltm MEMBER btn_deltm CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_frequency MEMBER btn_frequency CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_setup MEMBER btn_setup CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_back MEMBER btn_back CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
    Q_PROPERTY(TempRuleDetailView *ruleDetail READ ruleDetail NOTIFY ruleDetailChanged FINAL)
    Q_PROPERTY(bool ruleOpen READ ruleOpen NOTIFY ruleOpenChanged FINAL)

public:
    explicit TemperatureView(QQuickItem *parent = nullptr);

    LabelValue *const lb_title = new LabelValue(this, "lb_title", QStringLiteral("温湿度设定"));
    // Columns: position, start, end.
    TextRows *const time_datagrid
        = new TextRows({QStringLiteral("serial"), QStringLiteral("begin"), QStringLiteral("end")}, this);
    // The temperature entries of the tapped point, as shown.
    TextRows *const ruleData = new TextRows({QStringLiteral("temp"), QStringLiteral("temp_cancel"),
                                                QStringLiteral("wet"), QStringLiteral("wet_cancel")},
        this);
    ActionValue *const btn_addtm = new ActionValue(this, "btn_addtm", QStringLiteral("添加"));
    ActionValue *const btn_copytm = new ActionValue(this, "btn_copytm", QStringLiteral("复制"));
    ActionValue *const btn_deltm = new ActionValue(this, "btn_deltm", QStringLiteral("删除"));
    ActionValue *const btn_frequency = new ActionValue(this, "btn_frequency", QStringLiteral("变频设定"));
    ActionValue *const btn_setup = new ActionValue(this, "btn_setup", QStringLiteral("规则设定"));
    ActionValue *const btn_back = new ActionValue(this, "btn_back", QStringLiteral("返回"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

    TempRuleDetailView *ruleDetail() const { return ruleDetail_; }
    bool ruleOpen() const { return ruleOpen_; }

    void updateTimeData();
    void button1_clickHandler(); // add
    void button2_clickHandler(); // copy
    void button3_clickHandler(); // delete
    void button4_clickHandler(); // frequency
    void button5_clickHandler(); // rule pop-up
    void datagrid1_gridClickHandler(int row);

    static const QString kMissingMidnight;

signals:
    void ruleDetailChanged();
    void ruleOpenChanged();

protected:
    void created() override;

private:
    void closeRuleDetail();
    TempRuleDetailView *ruleDetail_ = nullptr;
    bool ruleOpen_ = false;
};
