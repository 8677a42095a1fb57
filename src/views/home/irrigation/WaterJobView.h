#pragma once
#include "Calendar.h"
#include "Clock.h"
#include "Inputs.h"
#include "IrrigationMessages.h"
#include "Rows.h"
#include "Values.h"
#include "View.h"

// The timed watering jobs of one valve on one day, kept on the controller:
// every operation goes out at once with message 14 and is read back with message 13.
class WaterJobByTimeView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a pane of the irrigation view")
    Q_PROPERTY(QVariantList waters READ watersList CONSTANT FINAL)
    Q_PROPERTY(MonthCalendar *date_list MEMBER date_list CONSTANT FINAL)
    Q_PROPERTY(TextRows *datagrid1 MEMBER datagrid1 CONSTANT FINAL)
    Q_PROPERTY(TimeOfDayInput *begin MEMBER begin CONSTANT FINAL)
    Q_PROPERTY(TimeOfDayInput *end MEMBER end CONSTANT FINAL)
    Q_PROPERTY(ActionValue *complete_begin MEMBER complete_begin CONSTANT FINAL)
    Q_PROPERTY(ActionValue *complete_end MEMBER complete_end CONSTANT FINAL)
    Q_PROPERTY(TextValue *days MEMBER days CONSTANT FINAL)
    Q_PROPERTY(TextValue *times MEMBER times CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button3 MEMBER button3 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button4 MEMBER button4 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button5 MEMBER button5 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button6 MEMBER button6 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *button7 MEMBER button7 CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_selection MEMBER lb_selection CONSTANT FINAL)
public:
    static constexpr int TIMEOUT = 2000;
    WaterJobByTimeView(View *host, TextInputNumberputPanel *keypad);

    QList<ToggleValue *> waterRadios;
    MonthCalendar *const date_list;
    TextRows *const datagrid1;
    TimeOfDayInput *const begin;
    TimeOfDayInput *const end;
    ActionValue *const complete_begin;
    ActionValue *const complete_end;
    TextValue *const days;
    TextValue *const times;
    ActionValue *const button3, *const button4, *const button5, *const button6, *const button7;
    LabelValue *const lb_selection;

    QString selectedWater;
    QString selectedDate;
    WaterJobTable jobs;

    QVariantList watersList() const;
    void init();
    void chooseWater(int valve);
    void dateChanged(const QString &date);
    void query();
    void button3_clickHandler();
    void button4_clickHandler();
    void button5_clickHandler();
    void button6_clickHandler();
    void button7_clickHandler();

private:
    void tell(const QString &text, const QString &title);
    // Tells a visitor that he may change nothing.
    bool refuseVisitor();
    // Refuses a change for a visitor or without a valve.
    bool mayChange(const QString &title);
    // The same, and before the table of the chosen valve and date has arrived whole.
    bool mayOperate(const QString &title);
    void send(quint32 type, const WaterJobTable &table, quint32 period = 0, quint32 copies = 0);
    void showTable();
    void showSelection();

    View *host_;
    // The valve and date whose table `jobs` holds, empty until one arrived.
    QString loadedFor_;
    // The selection that the latest query asked for; an older answer is dropped.
    QString asked_;
    TimerSlot requery_{"WaterJobByTimeView.requery"};
};

// The soil-humidity watering rules 4, 5 and 6, one per soil sensor, kept in the configuration.
class WaterJobByRuleView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a pane of the irrigation view")
    Q_PROPERTY(ToggleValue *sensor1 READ sensor1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *sensor2 READ sensor2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *sensor3 READ sensor3 CONSTANT FINAL)
    Q_PROPERTY(int shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(NumberInput *wet READ wet NOTIFY shownChanged FINAL)
    Q_PROPERTY(NumberInput *duration READ duration NOTIFY shownChanged FINAL)
    Q_PROPERTY(QVariantList waters READ watersList NOTIFY shownChanged FINAL)
    Q_PROPERTY(ActionValue *save MEMBER save CONSTANT FINAL)
public:
    WaterJobByRuleView(View *host, TextInputNumberputPanel *keypad);

    std::array<ToggleValue *, 3> sensors;
    std::array<NumberInput *, 3> wets;
    std::array<NumberInput *, 3> durations;
    // water00 .. water29: sensor s, valve v at 10 * s + v.
    QList<ToggleValue *> valveBoxes;
    ActionValue *const save;

    ToggleValue *sensor1() const { return sensors[0]; }
    ToggleValue *sensor2() const { return sensors[1]; }
    ToggleValue *sensor3() const { return sensors[2]; }
    int shown() const { return shown_; }
    NumberInput *wet() const { return wets[shown_]; }
    NumberInput *duration() const { return durations[shown_]; }
    QVariantList watersList() const;

    void init();
    void refresh(int sensor);
    void display(int sensor);
    void save_clickHandler();

signals:
    void shownChanged();

private:
    View *host_;
    int shown_ = 0;
};

// The irrigation host: timed jobs and soil-humidity rules as two tabs.
class WaterJobView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WaterJobByTimeView *byTime MEMBER byTime CONSTANT FINAL)
    Q_PROPERTY(WaterJobByRuleView *byRule MEMBER byRule CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_return MEMBER btn_return CONSTANT FINAL)
    Q_PROPERTY(ActionValue *tab_time MEMBER tab_time CONSTANT FINAL)
    Q_PROPERTY(ActionValue *tab_rule MEMBER tab_rule CONSTANT FINAL)
    Q_PROPERTY(int pane READ pane NOTIFY paneChanged FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
public:
    explicit WaterJobView(QQuickItem *parent = nullptr);

    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    WaterJobByTimeView *const byTime;
    WaterJobByRuleView *const byRule;
    ActionValue *const btn_return;
    ActionValue *const tab_time;
    ActionValue *const tab_rule;
    int pane() const { return pane_; }

signals:
    void paneChanged();

protected:
    void created() override;

private:
    void setPane(int pane);
    int pane_ = 0;
};
