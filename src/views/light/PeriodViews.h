/*
 * Declares two editors that keep a list of string rows, one per period-light group, over a shared
 * base that holds the list, the buttons and the group picker. The base connects the buttons and
 * calls the virtual handlers; the derived view decides how a row is built, shown and stored. The
 * number inputs are created by member initialisers that pass number_input, so they share one
 * keypad. QML reaches the members through constant properties: the pointers stay the same for the
 * life of the view, and only the objects behind them change.
 */
#pragma once
#include "Inputs.h"
#include "LightTools.h"
#include "Rows.h"
#include "Values.h"
#include "View.h"

// What the editors of per-group lists share: the keypad, the light floor, the
// group picker, the list with add, delete, OK and cancel, and the entries.
class PeriodEntriesView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the per-group light editors")
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(NumberInput *min_light MEMBER min_light CONSTANT FINAL)
    Q_PROPERTY(PeriodGroupPicker *picker MEMBER picker CONSTANT FINAL)
    Q_PROPERTY(TextRows *grid_lights MEMBER grid_lights CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_save MEMBER btn_save CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_del MEMBER btn_del CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_sure MEMBER btn_sure CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_cancel MEMBER btn_cancel CONSTANT FINAL)
public:
    // The names in `columns` set the grid's columns; showEntries must supply its texts in the same
    // order.
    PeriodEntriesView(QQuickItem *parent, const QStringList &columns);
    // Members are initialised in order of declaration, so this one must stay above min_light.
    // Being in the base, it is also ready before the derived views' inputs, which pass it on.
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    // One input for both editors, but each loads and stores it under its own key.
    NumberInput *const min_light = new NumberInput(this, "min_light", number_input, QStringLiteral("6,0"), 1,
        QStringLiteral("光照下限"), QStringLiteral("lux"));
    PeriodGroupPicker *const picker = new PeriodGroupPicker(this);
    // Has no initialiser here because its columns come from the constructor's argument.
    TextRows *const grid_lights;
    ActionValue *const btn_save = new ActionValue(this, "btn_save", QStringLiteral("加入列表"));
    // Removes the row from entries_ only; the stored list changes when btn_sure follows.
    ActionValue *const btn_del = new ActionValue(this, "btn_del", QStringLiteral("删除所选"));
    ActionValue *const btn_sure = new ActionValue(this, "btn_sure", QStringLiteral("确定"));
    ActionValue *const btn_cancel = new ActionValue(this, "btn_cancel", QStringLiteral("取消"));

    // A reference, not a copy: it follows later edits and is valid only as long as the view. The
    // meaning of a row's positions is given by the derived view's kFields.
    const QList<QStringList> &entries() const { return entries_; }

protected:
    // Adds the picked group's entry, or changes it.
    virtual void btn_save_clickHandler() = 0;
    // Writes the entries into the configuration.
    virtual void btn_sure_clickHandler() = 0;
    // Must rebuild the grid with one row per entry, in the order of entries_, because deletion
    // uses the selected row as an index. Call it after a change to entries_, or grid and list
    // drift apart.
    virtual void showEntries() = 0;
    // The working copy, filled by created() and stored by btn_sure_clickHandler().
    QList<QStringList> entries_;
};

// Evening supplementary lighting per period-light group: common settings and
// one entry per group, ending by a light sum or after minutes.
class MultiLightSunsetSetupView : public PeriodEntriesView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NumberInput *in_hour MEMBER in_hour CONSTANT FINAL)
    Q_PROPERTY(NumberInput *in_minute MEMBER in_minute CONSTANT FINAL)
    Q_PROPERTY(NumberInput *light_break_seconds MEMBER light_break_seconds CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *isCancelBy2DaysLight MEMBER isCancelBy2DaysLight CONSTANT FINAL)
    Q_PROPERTY(NumberInput *two_days_light MEMBER two_days_light CONSTANT FINAL)
    Q_PROPERTY(NumberInput *max_minute MEMBER max_minute CONSTANT FINAL)
    Q_PROPERTY(NumberInput *light_intensity MEMBER light_intensity CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *byMol MEMBER byMol CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *byTime MEMBER byTime CONSTANT FINAL)
    Q_PROPERTY(NumberInput *light_umol MEMBER light_umol CONSTANT FINAL)
    Q_PROPERTY(NumberInput *minute MEMBER minute CONSTANT FINAL)
    Q_PROPERTY(ActionValue *try_umol MEMBER try_umol CONSTANT FINAL)
    Q_PROPERTY(LightSumCalculator *mol_group MEMBER mol_group CONSTANT FINAL)
public:
    explicit MultiLightSunsetSetupView(QQuickItem *parent = nullptr);
    static const QStringList kFields; // id name offset light_intensity umol byMolTime minute
    NumberInput *const in_hour
        = new NumberInput(this, "in_hour", number_input, QStringLiteral("2,0,23"), 1, QStringLiteral("时"));
    NumberInput *const in_minute
        = new NumberInput(this, "in_minute", number_input, QStringLiteral("2,0,59"), 1, QStringLiteral("分"));
    NumberInput *const light_break_seconds = new NumberInput(this, "light_break_seconds", number_input,
        QStringLiteral("5,0"), 1, QStringLiteral("补光间隔"), QStringLiteral("秒"));
    ToggleValue *const isCancelBy2DaysLight
        = new ToggleValue(this, "isCancelBy2DaysLight", QStringLiteral("两天光照充足时取消补光"));
    NumberInput *const two_days_light
        = new NumberInput(this, "two_days_light", number_input, QStringLiteral("7,2"), 1,
            QStringLiteral("两天光照值")); // stored as typed, in the controller's own unit
    NumberInput *const max_minute = new NumberInput(this, "max_minute", number_input, QStringLiteral("4,0"),
        1, QStringLiteral("最长补光时间"), QStringLiteral("分钟"));
    // This input and the ones down to minute describe one group's entry; they reach the
    // configuration through entries_, not as settings of their own.
    NumberInput *const light_intensity = new NumberInput(this, "light_intensity", number_input,
        QStringLiteral("6,0"), 1, QStringLiteral("本组光照强度"), QStringLiteral("lux"));
    // Exactly one of byMol and byTime is ticked, which the constructor sets up; an entry keeps the
    // choice as byMolTime, "0" for the sum and "1" for the minutes.
    ToggleValue *const byMol = new ToggleValue(this, "byMol", QStringLiteral("达到光总量后结束"));
    ToggleValue *const byTime = new ToggleValue(this, "byTime", QStringLiteral("补光若干分钟后结束"));
    // Despite the name, the value is in moles, as the unit text says. It may be empty only while
    // byTime is ticked.
    NumberInput *const light_umol = new NumberInput(this, "light_umol", number_input, QStringLiteral("4,2"),
        1, QStringLiteral("光总量"), QStringLiteral("摩尔"));
    // The duration for one group, whereas in_minute and max_minute are settings common to the
    // whole list.
    NumberInput *const minute = new NumberInput(this, "minute", number_input, QStringLiteral("4,0"), 1,
        QStringLiteral("补光时长"), QStringLiteral("分钟"));
    ActionValue *const try_umol = new ActionValue(this, "try_umol", QStringLiteral("光总量计算器"));
    // `true` selects the reverse mode, in which a typed light sum can also give a duration.
    LightSumCalculator *const mol_group = new LightSumCalculator(this, number_input, true);

protected:
    // Replaces entries_ with the stored list, so rows not yet confirmed are lost if it runs again.
    void created() override;
    void btn_save_clickHandler() override;
    void btn_sure_clickHandler() override;
    void showEntries() override;
};

// Photoperiod lighting: the day length that each period-light group makes up.
class LightPeriodView : public PeriodEntriesView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NumberInput *light_hour MEMBER light_hour CONSTANT FINAL)
    Q_PROPERTY(NumberInput *light_minute MEMBER light_minute CONSTANT FINAL)
public:
    explicit LightPeriodView(QQuickItem *parent = nullptr);
    static const QStringList kFields; // id name offset hours minutes
    // The limits on the duration are enforced in btn_save_clickHandler, across both inputs
    // together: minutes below 60, and no more than 24 hours in all.
    NumberInput *const light_hour = new NumberInput(this, "light_hour", number_input, QStringLiteral("2,0"),
        1, QStringLiteral("光周期时长"), QStringLiteral("小时"));
    NumberInput *const light_minute = new NumberInput(this, "light_minute", number_input,
        QStringLiteral("2,0"), 1, QStringLiteral("又"), QStringLiteral("分钟"));

protected:
    void created() override;
    void btn_save_clickHandler() override;
    // Stores min_light together with the list, then returns to the menu.
    void btn_sure_clickHandler() override;
    void showEntries() override;
};
