#pragma once
#include "Tabs.h"
#include "Values.h"
#include "View.h"

// A tabbed hub over the zone's configuration: its editors in tabs, the
// save-and-apply, and the copies of the configuration. No screen leads here.
class ConfigurationView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ViewTabs *ttv MEMBER ttv CONSTANT FINAL)
    Q_PROPERTY(ConfigCopies *orvel_panel MEMBER orvel_panel CONSTANT FINAL)
    Q_PROPERTY(ActionValue *submit_config MEMBER submit_config CONSTANT FINAL)
    Q_PROPERTY(ActionValue *return_detail MEMBER return_detail CONSTANT FINAL)
    Q_PROPERTY(ActionValue *orvel_funs MEMBER orvel_funs CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)

public:
    explicit ConfigurationView(QQuickItem *parent = nullptr);

    ViewTabs *const ttv = new ViewTabs(this, "ttv",
        {{QStringLiteral("temperature_conf"), QStringLiteral("温湿度"), QStringLiteral("TemperatureView")},
            {QStringLiteral("light_conf"), QStringLiteral("光照"), QStringLiteral("LightingView")},
            {QStringLiteral("energy_conf"), QStringLiteral("能源站"), QStringLiteral("EnergyStationView")},
            {QStringLiteral("tip_conf"), QStringLiteral("提醒"), QStringLiteral("TipView")}});
    ConfigCopies *const orvel_panel = new ConfigCopies(this, "orvel_panel");
    ActionValue *const submit_config = new ActionValue(this, "submit_config", QStringLiteral("保存并生效"));
    ActionValue *const return_detail = new ActionValue(this, "return_detail", QStringLiteral("返回分区"));
    ActionValue *const orvel_funs = new ActionValue(this, "orvel_funs", QStringLiteral("云端..."));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

    bool isOrvelConfig() const { return isOrvelConfig_; }
    void submit();

protected:
    void created() override;

private:
    bool isOrvelConfig_ = false;
};
