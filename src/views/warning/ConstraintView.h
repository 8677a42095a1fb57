/*
 * Holds the controls of one settings screen and the two row tables that let loading and saving
 * treat them alike. The constructor builds the rows through option() and wind(), keeps them in
 * options_ and winds_, and points the named members at the same controls for QML. After that
 * created() fills the controls from the configuration, and button1_clickHandler() checks them,
 * writes them back and starts the upload.
 */
#pragma once
#include "Inputs.h"
#include "Values.h"
#include "View.h"

// The zone's fixed protections: rain, pairings, wind limits, the warning
// interval and intermittent running. Unlike the other editors its save uploads
// the whole configuration at once.
class ConstraintView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *enable MEMBER enable CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *rain_outnet_option1 MEMBER rain_outnet_option1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *rain_outnet_option2 MEMBER rain_outnet_option2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *rain_skywin_option1 MEMBER rain_skywin_option1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *rain_skywin_option2 MEMBER rain_skywin_option2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *rain_close_fan_option1 MEMBER rain_close_fan_option1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *rain_close_fan_option2 MEMBER rain_close_fan_option2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *fans_sidewin_option1 MEMBER fans_sidewin_option1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *fans_sidewin_option2 MEMBER fans_sidewin_option2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *fans_skywin_option1 MEMBER fans_skywin_option1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *fans_skywin_option2 MEMBER fans_skywin_option2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *sidewin_skywin_option1 MEMBER sidewin_skywin_option1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *sidewin_skywin_option2 MEMBER sidewin_skywin_option2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *wind_outnet_option1 MEMBER wind_outnet_option1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *wind_outnet_option2 MEMBER wind_outnet_option2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *wind_skywin_option1 MEMBER wind_skywin_option1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *wind_skywin_option2 MEMBER wind_skywin_option2 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *wind_sidewin_option1 MEMBER wind_sidewin_option1 CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *wind_sidewin_option2 MEMBER wind_sidewin_option2 CONSTANT FINAL)
    Q_PROPERTY(NumberInput *outnet_maxwindspeed MEMBER outnet_maxwindspeed CONSTANT FINAL)
    Q_PROPERTY(NumberInput *outnet_minwindspeed MEMBER outnet_minwindspeed CONSTANT FINAL)
    Q_PROPERTY(NumberInput *skywin_maxwindspeed MEMBER skywin_maxwindspeed CONSTANT FINAL)
    Q_PROPERTY(NumberInput *skywin_minwindspeed MEMBER skywin_minwindspeed CONSTANT FINAL)
    Q_PROPERTY(NumberInput *sidewin_maxwindspeed MEMBER sidewin_maxwindspeed CONSTANT FINAL)
    Q_PROPERTY(NumberInput *sidewin_minwindspeed MEMBER sidewin_minwindspeed CONSTANT FINAL)
    Q_PROPERTY(NumberInput *period MEMBER period CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *break_wet MEMBER break_wet CONSTANT FINAL)
    Q_PROPERTY(NumberInput *addwet_time MEMBER addwet_time CONSTANT FINAL)
    Q_PROPERTY(NumberInput *break_wettime MEMBER break_wettime CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *break_fan MEMBER break_fan CONSTANT FINAL)
    Q_PROPERTY(NumberInput *addfan_time MEMBER addfan_time CONSTANT FINAL)
    Q_PROPERTY(NumberInput *breakfan_time MEMBER breakfan_time CONSTANT FINAL)
    Q_PROPERTY(ActionValue *save_button MEMBER save_button CONSTANT FINAL)
    Q_PROPERTY(ActionValue *return_button MEMBER return_button CONSTANT FINAL)

public:
    // Fills the two tables and then the named pointers, which must be set before QML reads them:
    // the properties are constant and announce no change.
    explicit ConstraintView(QQuickItem *parent = nullptr);

    // An option stored as one digit: the first box counts 1, the second 2.
    struct Option {
        // The full configuration key, for example constraint.fans_sidewin_option.
        QString key;
        QString caption;
        ToggleValue *first;
        ToggleValue *second;
    };
    // A wind row: on while both speeds are typed and its guard is not "0".
    struct WindRow {
        QString caption;
        // Stored from its boxes only while the row is on; an off row stores "0".
        Option option;
        // Must be above the retreat speed while the row is on; equal speeds are refused.
        NumberInput *limit;
        NumberInput *retreat;
        // Tells which speed turns the row off when it reads "0": the retreat if true, the limit if
        // false. Only the outnet row uses true.
        bool guardIsRetreat;
        // Shown when just one of the two speeds is empty.
        QString emptyMessage;
        // Shown when the row is on and its retreat speed is not below the limit.
        QString orderMessage;
    };

    // Declared ahead of the number inputs because their initialisers take this pointer. Members
    // are initialised in the order of declaration, so moving it below them would hand them an
    // unset pointer.
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    ToggleValue *const enable = new ToggleValue(this, "enable", QStringLiteral("启用约束保护"));
    // Must hold a text at every save, even while the protection is not enabled.
    NumberInput *const period = new NumberInput(this, "period", number_input, QStringLiteral("5,0"), 1,
        QStringLiteral("约束警告间隔"), QStringLiteral("分钟"));
    ToggleValue *const break_wet = new ToggleValue(this, "break_wet", QStringLiteral("加湿间歇运行"));
    // This and the three other times are stored under "constraint." plus their object name, so
    // those names are part of the stored format.
    NumberInput *const addwet_time = new NumberInput(this, "addwet_time", number_input, QStringLiteral("5,0"),
        1, QStringLiteral("加湿时间"), QStringLiteral("秒"));
    NumberInput *const break_wettime = new NumberInput(this, "break_wettime", number_input,
        QStringLiteral("5,0"), 1, QStringLiteral("加湿间歇时间"), QStringLiteral("秒"));
    ToggleValue *const break_fan = new ToggleValue(this, "break_fan", QStringLiteral("风机间歇运行"));
    NumberInput *const addfan_time = new NumberInput(this, "addfan_time", number_input, QStringLiteral("5,0"),
        1, QStringLiteral("风机运行时间"), QStringLiteral("秒"));
    NumberInput *const breakfan_time = new NumberInput(this, "breakfan_time", number_input,
        QStringLiteral("5,0"), 1, QStringLiteral("风机间歇时间"), QStringLiteral("秒"));
    ActionValue *const save_button = new ActionValue(this, "save_button", QStringLiteral("保存并上传"));
    ActionValue *const return_button = new ActionValue(this, "return_button", QStringLiteral("返回"));

    // The boxes and speeds of the lists below, by their own names.
    ToggleValue *rain_outnet_option1 = nullptr;
    ToggleValue *rain_outnet_option2 = nullptr;
    ToggleValue *rain_skywin_option1 = nullptr;
    ToggleValue *rain_skywin_option2 = nullptr;
    ToggleValue *rain_close_fan_option1 = nullptr;
    ToggleValue *rain_close_fan_option2 = nullptr;
    ToggleValue *fans_sidewin_option1 = nullptr;
    ToggleValue *fans_sidewin_option2 = nullptr;
    ToggleValue *fans_skywin_option1 = nullptr;
    ToggleValue *fans_skywin_option2 = nullptr;
    ToggleValue *sidewin_skywin_option1 = nullptr;
    ToggleValue *sidewin_skywin_option2 = nullptr;
    ToggleValue *wind_outnet_option1 = nullptr;
    ToggleValue *wind_outnet_option2 = nullptr;
    ToggleValue *wind_skywin_option1 = nullptr;
    ToggleValue *wind_skywin_option2 = nullptr;
    ToggleValue *wind_sidewin_option1 = nullptr;
    ToggleValue *wind_sidewin_option2 = nullptr;
    // Taken from winds_ in the order outnet, skywin, sidewin; max is the limit of the row and min
    // its retreat speed.
    NumberInput *outnet_maxwindspeed = nullptr;
    NumberInput *outnet_minwindspeed = nullptr;
    NumberInput *skywin_maxwindspeed = nullptr;
    NumberInput *skywin_minwindspeed = nullptr;
    NumberInput *sidewin_maxwindspeed = nullptr;
    NumberInput *sidewin_minwindspeed = nullptr;

    // Returns before any write if a check refuses; otherwise it writes the settings first and
    // starts the upload last.
    void button1_clickHandler();

protected:
    void created() override;

private:
    // Creates two new boxes at each call, so it is called once for each name.
    Option option(const char *name, const QString &caption);
    // The stem of both speed names goes in speeds, while name serves the option; empty and
    // notBelow become the row's two refusal messages.
    WindRow wind(const char *name, const char *speeds, const QString &caption, bool guardIsRetreat,
        const QString &empty, const QString &notBelow);

    // The order is fixed: the constructor assigns the named pointers from indexes 0 to 5.
    QList<Option> options_;
    // Used by index as well, 0 to 2. A copied row still refers to the same controls, as it holds
    // pointers.
    QList<WindRow> winds_;
};
