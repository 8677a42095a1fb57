#pragma once
#include "Values.h"
#include "View.h"

// The hub of one zone's automation configuration: leads to every editor, keeps
// the two weather-lighting flags, saves and applies the whole configuration,
// and reaches the copies kept on the server.
class AutoMenuView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT)
    Q_PROPERTY(ActionValue *btn_temperature MEMBER btn_temperature CONSTANT)
    Q_PROPERTY(ActionValue *btn_light MEMBER btn_light CONSTANT)
    Q_PROPERTY(ActionValue *btn_add_light MEMBER btn_add_light CONSTANT)
    Q_PROPERTY(ActionValue *btn_triggerjob MEMBER btn_triggerjob CONSTANT)
    Q_PROPERTY(ActionValue *btn_co2 MEMBER btn_co2 CONSTANT)
    Q_PROPERTY(ActionValue *btn_water MEMBER btn_water CONSTANT)
    Q_PROPERTY(ActionValue *btn_constraint MEMBER btn_constraint CONSTANT)
    Q_PROPERTY(ActionValue *btn_hot_circle MEMBER btn_hot_circle CONSTANT)
    Q_PROPERTY(ActionValue *energy_station MEMBER energy_station CONSTANT)
    Q_PROPERTY(ActionValue *btn_voice MEMBER btn_voice CONSTANT)
    Q_PROPERTY(ActionValue *download_from_local MEMBER download_from_local CONSTANT)
    Q_PROPERTY(ActionValue *download_from_orvel MEMBER download_from_orvel CONSTANT)
    Q_PROPERTY(ActionValue *save_to_orvel MEMBER save_to_orvel CONSTANT)
    Q_PROPERTY(ActionValue *download_from_company MEMBER download_from_company CONSTANT)
    Q_PROPERTY(ActionValue *save_to_company MEMBER save_to_company CONSTANT)
    Q_PROPERTY(ToggleValue *cbx_use_weather_light MEMBER cbx_use_weather_light CONSTANT)
    Q_PROPERTY(ToggleValue *cbx_time_weather_light MEMBER cbx_time_weather_light CONSTANT)
    Q_PROPERTY(ActionValue *btn_save MEMBER btn_save CONSTANT)
    Q_PROPERTY(ActionValue *btn_cancel MEMBER btn_cancel CONSTANT)
    Q_PROPERTY(ActionValue *orvel_funs MEMBER orvel_funs CONSTANT)
    Q_PROPERTY(ActionValue *close_orvel MEMBER close_orvel CONSTANT)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT)
    Q_PROPERTY(bool orvelPanel READ orvelPanel NOTIFY orvelPanelChanged)

public:
    explicit AutoMenuView(QQuickItem *parent = nullptr);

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
    ToggleValue *const cbx_use_weather_light
        = new ToggleValue(this, "cbx_use_weather_light", QStringLiteral("光照随气象站"));
    ToggleValue *const cbx_time_weather_light
        = new ToggleValue(this, "cbx_time_weather_light", QStringLiteral("气象光照按时间表"));
    ActionValue *const btn_save = new ActionValue(this, "btn_save", QStringLiteral("保存并生效"));
    ActionValue *const btn_cancel = new ActionValue(this, "btn_cancel", QStringLiteral("返回分区"));
    ActionValue *const orvel_funs = new ActionValue(this, "orvel_funs", QStringLiteral("云端..."));
    ActionValue *const close_orvel = new ActionValue(this, "close_orvel", QStringLiteral("关闭"));
    ActionValue *const download_from_local
        = new ActionValue(this, "download_from_local", QStringLiteral("切换到本地配置"));
    ActionValue *const download_from_orvel
        = new ActionValue(this, "download_from_orvel", QStringLiteral("载入我的云端配置"));
    ActionValue *const save_to_orvel
        = new ActionValue(this, "save_to_orvel", QStringLiteral("保存到我的云端"));
    ActionValue *const download_from_company
        = new ActionValue(this, "download_from_company", QStringLiteral("载入公司配置"));
    ActionValue *const save_to_company
        = new ActionValue(this, "save_to_company", QStringLiteral("保存为公司配置"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

    bool orvelPanel() const { return orvelPanel_; }
    bool isOrvelConfig() const { return isOrvelConfig_; }

    void save_and_back_clickHandler();
    void btn_light_clickHandler();
    void download_from_local_clickHandler();

signals:
    void orvelPanelChanged();

protected:
    void created() override;

private:
    void showPanel(bool on);
    bool isOrvelConfig_ = false;
    bool orvelPanel_ = false;
};
