/*
 * Declares the menu view as a set of named value objects that QML reads through constant
 * properties. The objects are created by default member initialisers, so they exist before the
 * constructor body connects their signals to the handlers. created() fills in what depends on the
 * navigation data and the loaded configuration, and the click handlers work from the toggles'
 * current state. The one plain state declared here is whether the menu was opened for a server
 * copy of the configuration.
 */
#pragma once
#include "Tabs.h"
#include "Values.h"
#include "View.h"

// The hub of one zone's automation configuration: leads to every editor, keeps
// the two weather-lighting flags, saves and applies the whole configuration,
// and reaches the copies kept on the server.
class AutoMenuView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_temperature MEMBER btn_temperature CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_light MEMBER btn_light CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_add_light MEMBER btn_add_light CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_triggerjob MEMBER btn_triggerjob CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_co2 MEMBER btn_co2 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_water MEMBER btn_water CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_constraint MEMBER btn_constraint CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_hot_circle MEMBER btn_hot_circle CONSTANT FINAL)
    Q_PROPERTY(ActionValue *energy_station MEMBER energy_station CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_voice MEMBER btn_voice CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *cbx_use_weather_light MEMBER cbx_use_weather_light CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *cbx_time_weather_light MEMBER cbx_time_weather_light CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_save MEMBER btn_save CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_cancel MEMBER btn_cancel CONSTANT FINAL)
    Q_PROPERTY(ActionValue *orvel_funs MEMBER orvel_funs CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
    Q_PROPERTY(ConfigCopies *orvel_panel MEMBER orvel_panel CONSTANT FINAL)

public:
    // Sets icons and connections only; texts, visibility and enabled states that depend on the
    // current zone wait for created().
    explicit AutoMenuView(QQuickItem *parent = nullptr);

    // The pointers are const and the objects take this view as their parent argument, which
    // matches the CONSTANT properties above: QML may bind to the object once and follow changes
    // inside it.
    LabelValue *const lb_title = new LabelValue(this, "lb_title", QStringLiteral("自动控制设置"));
    ActionValue *const btn_temperature
        = new ActionValue(this, "btn_temperature", QStringLiteral("温湿度设定"));
    ActionValue *const btn_light = new ActionValue(this, "btn_light", QStringLiteral("光照设定"));
    ActionValue *const btn_add_light = new ActionValue(this, "btn_add_light", QStringLiteral("补光设定"));
    ActionValue *const btn_triggerjob = new ActionValue(this, "btn_triggerjob", QStringLiteral("触发任务"));
    ActionValue *const btn_co2 = new ActionValue(this, "btn_co2", QStringLiteral("二氧化碳"));
    ActionValue *const btn_water = new ActionValue(this, "btn_water", QStringLiteral("灌溉设定"));
    ActionValue *const btn_constraint = new ActionValue(this, "btn_constraint", QStringLiteral("约束保护"));
    ActionValue *const btn_hot_circle = new ActionValue(this, "btn_hot_circle", QStringLiteral("主动蓄放热"));
    ActionValue *const energy_station = new ActionValue(this, "energy_station", QStringLiteral("能源站"));
    ActionValue *const btn_voice = new ActionValue(this, "btn_voice", QStringLiteral("提醒设定"));
    // Stored under the key weatherlight. Off means that the light button leads to LightingView.
    ToggleValue *const cbx_use_weather_light
        = new ToggleValue(this, "cbx_use_weather_light", QStringLiteral("光照随气象站"));
    // Stored under weatherlight.time; it affects the choice of lighting editor only while
    // cbx_use_weather_light is on.
    ToggleValue *const cbx_time_weather_light
        = new ToggleValue(this, "cbx_time_weather_light", QStringLiteral("气象光照按时间表"));
    ActionValue *const btn_save = new ActionValue(this, "btn_save", QStringLiteral("保存并生效"));
    ActionValue *const btn_cancel = new ActionValue(this, "btn_cancel", QStringLiteral("返回分区"));
    ActionValue *const orvel_funs = new ActionValue(this, "orvel_funs", QStringLiteral("云端..."));
    ConfigCopies *const orvel_panel = new ConfigCopies(this, "orvel_panel");
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

    // Reflects the navigation data only after created() has run; before that it is false.
    bool isOrvelConfig() const { return isOrvelConfig_; }

    // Passes both toggles and the address of isOrvelConfig_ to SaveAndApply, so the view's own
    // flag is what that code works on.
    void save_and_back_clickHandler();
    // Picks one of three lighting editors from the two toggles, and opens nothing if that editor
    // is unavailable.
    void btn_light_clickHandler();
    // Starts a query for the configuration; success and failure are each announced in a message
    // box.
    void download_from_local_clickHandler();

protected:
    void created() override;

private:
    // Set from the navigation data in created() and shared by pointer with SaveAndApply on saving.
    bool isOrvelConfig_ = false;
};
