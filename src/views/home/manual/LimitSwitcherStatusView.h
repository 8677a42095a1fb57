/*
 * Declares the screen for one drive's travel state, built on the shared header and keypad of
 * ZoneToolView. Its values are created as members and reach QML either in lists, through
 * readings(), actions() and advanced(), or one by one where a control has its own place. onReply()
 * is the point where the controller's answer changes them, and timeDriven tells QML which of the
 * two layouts applies.
 */
#pragma once
#include "ZoneToolView.h"

class LimitSwitcherStatusMessage;
class Field;

// The travel state of one drive and its maintenance commands.
class LimitSwitcherStatusView : public ZoneToolView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QVariantList readings READ readings CONSTANT FINAL)
    Q_PROPERTY(QVariantList actions READ actions CONSTANT FINAL)
    // The four advanced buttons, each with its description: {button, note}.
    Q_PROPERTY(QVariantList advanced READ advanced CONSTANT FINAL)
    Q_PROPERTY(ActionValue *reset_min MEMBER reset_min CONSTANT FINAL)
    Q_PROPERTY(bool timeDriven READ timeDriven NOTIFY timeDrivenChanged FINAL)
    Q_PROPERTY(NumberInput *all_sec1 MEMBER all_sec1 CONSTANT FINAL)
    Q_PROPERTY(NumberInput *all_sec2 MEMBER all_sec2 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *setup_total_time MEMBER setup_total_time CONSTANT FINAL)
    Q_PROPERTY(ActionValue *set_to_begin MEMBER set_to_begin CONSTANT FINAL)
    Q_PROPERTY(ActionValue *set_to_end MEMBER set_to_end CONSTANT FINAL)
public:
    explicit LimitSwitcherStatusView(QQuickItem *parent = nullptr);

    LabelValue *const title = new LabelValue(this, "title");
    LabelValue *const lb_status = new LabelValue(this, "lb_status", QStringLiteral("状态"));
    LabelValue *const lb_error = new LabelValue(this, "lb_error", QStringLiteral("错误码"));
    // The captions here are those of a step-counted drive, matching timeDriven_ at its start.
    // onReply() repeats the same texts when it switches back, so change both together.
    LabelValue *const lable_min = new LabelValue(this, "lable_min", QStringLiteral("最小步数："));
    LabelValue *const label_max = new LabelValue(this, "label_max", QStringLiteral("最长步数："));
    LabelValue *const label_cur = new LabelValue(this, "label_cur", QStringLiteral("当前步数："));
    LabelValue *const lb_percent = new LabelValue(this, "lb_percent", QStringLiteral("位置："));
    LabelValue *const lb_avg = new LabelValue(this, "lb_avg", QStringLiteral("平均时长："));
    LabelValue *const label_total = new LabelValue(this, "label_total", QStringLiteral("总步数："));
    ActionValue *const refresh = new ActionValue(this, "refresh", QStringLiteral("刷新"));
    // Disabled until a reply reports status "2", the fault it clears.
    ActionValue *const restore = new ActionValue(this, "restore", QStringLiteral("清除故障"));
    ActionValue *const more_button = new ActionValue(this, "more_button", QStringLiteral("更多"));
    ActionValue *const reset_min = new ActionValue(this, "reset_min", QStringLiteral("最小位置复位"));
    ActionValue *const reset_max = new ActionValue(this, "reset_max", QStringLiteral("最大位置复位"));
    // Sends the same option as set_to_begin, as recal_max does with set_to_end; which of the two
    // is usable depends on whether the drive is time-driven.
    ActionValue *const recal_min = new ActionValue(this, "recal_min", QStringLiteral("重新标定最小位置"));
    ActionValue *const recal_max = new ActionValue(this, "recal_max", QStringLiteral("重新标定最大位置"));
    // What each of the four advanced buttons does, shown and hidden with it.
    LabelValue *const lb_reset_min = note("lb_reset_min", "让控制器复位这个驱动记下的最小位置（起点）");
    LabelValue *const lb_reset_max = note("lb_reset_max", "让控制器复位这个驱动记下的最大位置（终点）");
    LabelValue *const lb_recal_min = note("lb_recal_min", "让控制器重新标定这个驱动的最小位置（起点）");
    LabelValue *const lb_recal_max = note("lb_recal_max", "让控制器重新标定这个驱动的最大位置（终点）");
    ActionValue *const set_to_begin = new ActionValue(this, "set_to_begin", QStringLiteral("设为起点"));
    ActionValue *const set_to_end = new ActionValue(this, "set_to_end", QStringLiteral("设为终点"));
    ActionValue *const setup_total_time
        = new ActionValue(this, "setup_total_time", QStringLiteral("设定总时间"));
    // number_input belongs to the base class, so it is already built when these inputs take it.
    // Either input may stay empty, and setupTotalTime() then uses the other one's value for both
    // directions.
    NumberInput *const all_sec1 = new NumberInput(this, "all_sec1", number_input, QStringLiteral("4,0,3600"),
        1, QStringLiteral("前进总时间"), QStringLiteral("秒"));
    NumberInput *const all_sec2 = new NumberInput(this, "all_sec2", number_input, QStringLiteral("4,0,3600"),
        1, QStringLiteral("后退总时间"), QStringLiteral("秒"));

    // The order of the list is the order QML receives; the labels keep their identity, so later
    // replies update them without a new list.
    QVariantList readings() const;
    QVariantList actions() const;
    QVariantList advanced() const;
    bool timeDriven() const { return timeDriven_; }

    // Fields are read by position: 1 is the status, 2 the error, 3 to 8 the readings, 9 the drive
    // kind and 10 an optional time. An empty list changes nothing.
    void onReply(const QList<Field> &fields);

signals:
    void timeDrivenChanged();

protected:
    void created() override;

private:
    LabelValue *note(const char *name, const char *text);
    // Hides or shows the four advanced buttons together with their notes; whether the buttons are
    // enabled is decided separately in onReply().
    void showAdvanced(bool on);
    void command(int option);
    void setupTotalTime();
    // Returns true when the caller must stop, having told the visitor why.
    bool refuse();

    LimitSwitcherStatusMessage *message_;
    // -1 means that the navigation data held no number.
    int drive_ = -1;
    bool timeDriven_ = false;
};
