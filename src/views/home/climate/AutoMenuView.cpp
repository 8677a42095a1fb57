/*
 * Wires one climate menu to the editors it leads to, and runs its save and its local reload. The
 * constructor connects most buttons to open a view by name. created() then reads the navigation
 * data and the shared CommonInformation to set the title, the visible buttons and the two
 * weather-light toggles, and disables what canOpen() refuses. Those toggles later decide which
 * lighting editor opens, and they are handed to SaveAndApply on saving. The local reload reports
 * through callbacks that use the shared message boxes.
 */
#include "AutoMenuView.h"

#include "CommonInformation.h"
#include "ConfigMessages.h"
#include "Platform.h"
#include "SaveAndApply.h"

AutoMenuView::AutoMenuView(QQuickItem *parent) : View(parent)
{
    lb_title->setText(lb_title->label());
    btn_cancel->setIcon(QStringLiteral("back"));
    bt_exit->setIcon(QStringLiteral("exit"));
    orvel_funs->setIcon(QStringLiteral("download"));
    btn_save->setIcon(QStringLiteral("download"));
    btn_temperature->setIcon(QStringLiteral("weather"));
    btn_light->setIcon(QStringLiteral("leaf"));
    btn_add_light->setIcon(QStringLiteral("leaf"));
    btn_triggerjob->setIcon(QStringLiteral("auto"));
    btn_co2->setIcon(QStringLiteral("auto"));
    btn_water->setIcon(QStringLiteral("timer"));
    btn_constraint->setIcon(QStringLiteral("lock"));
    btn_hot_circle->setIcon(QStringLiteral("tune"));
    energy_station->setIcon(QStringLiteral("tune"));
    btn_voice->setIcon(QStringLiteral("timer"));

    // Spelling out std::pair in the first element fixes the element type, and the braced pairs
    // after it convert to it. Two actions may share a view: btn_triggerjob and btn_co2 both open
    // TriggerJobConfigView.
    for (auto [action, kind] : {std::pair{btn_temperature, "TemperatureView"},
             {btn_add_light, "AddLightMenuView"}, {btn_triggerjob, "TriggerJobConfigView"},
             {btn_co2, "TriggerJobConfigView"}, {btn_water, "WaterJobView"},
             {btn_constraint, "ConstraintConfigView"}, {btn_hot_circle, "AccordHotWaterView"},
             {energy_station, "EnergyStationView"}, {btn_voice, "TipView"}, {btn_cancel, "RoomDetailView"},
             {download_from_orvel, "OrvelConfigView"}, {save_to_orvel, "SaveConfigToOrvelView"},
             {download_from_company, "QueryCompanyConfigToOrvelView"},
             {save_to_company, "SaveCompanyConfigToOrvelView"}}) {
        // The lambda captures its own QString, because the loop's bindings are gone by the time a
        // button is triggered.
        const QString name = QLatin1String(kind);
        connect(action, &ActionValue::triggered, this, [this, name] { open(name); });
    }
    connect(btn_light, &ActionValue::triggered, this, &AutoMenuView::btn_light_clickHandler);
    connect(btn_save, &ActionValue::triggered, this, &AutoMenuView::save_and_back_clickHandler);
    connect(orvel_funs, &ActionValue::triggered, this, [this] { showPanel(true); });
    connect(close_orvel, &ActionValue::triggered, this, [this] { showPanel(false); });
    connect(
        download_from_local, &ActionValue::triggered, this, &AutoMenuView::download_from_local_clickHandler);
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
}

void AutoMenuView::created()
{
    auto &ci = CommonInformation::get();
    if (PortDefine::baseport == 6550)
        lb_title->setText(QStringLiteral("畜舍自动设置"));
    // A value passed along with the navigation sets the flag; without one it keeps its false
    // default.
    if (navData().isValid())
        isOrvelConfig_ = navData().toBool();
    // Exactly one of the next two buttons is shown: btn_hot_circle for TORVANE, btn_constraint for
    // any other house type.
    const bool torvane = ci.housetype == HouseType::TORVANE;
    btn_constraint->setVisible(!torvane);
    btn_hot_circle->setVisible(torvane);
    // A null config is replaced by an empty map, so both toggles come up unchecked, as they do for
    // a stored value other than "1".
    const PropertyMap config = ci.config ? *ci.config : PropertyMap();
    cbx_use_weather_light->setChecked(config.value(QStringLiteral("weatherlight")) == QLatin1String("1"));
    cbx_time_weather_light->setChecked(
        config.value(QStringLiteral("weatherlight.time")) == QLatin1String("1"));
    bt_exit->setVisible(ci.showExit());

    // Editors that this build lacks are shown disabled.
    for (auto [action, kind] : {std::pair{btn_temperature, "TemperatureView"},
             {btn_add_light, "AddLightMenuView"}, {btn_triggerjob, "TriggerJobConfigView"},
             {btn_co2, "TriggerJobConfigView"}, {btn_water, "WaterJobView"},
             {btn_constraint, "ConstraintConfigView"}, {btn_hot_circle, "AccordHotWaterView"},
             {energy_station, "EnergyStationView"}, {btn_voice, "TipView"},
             {download_from_orvel, "OrvelConfigView"}, {save_to_orvel, "SaveConfigToOrvelView"},
             {download_from_company, "QueryCompanyConfigToOrvelView"},
             {save_to_company, "SaveCompanyConfigToOrvelView"}})
        action->setEnabled(canOpen(QLatin1String(kind)));
    // One button stands for three possible editors, so it is enabled as soon as one of them can be
    // opened.
    btn_light->setEnabled(canOpen(QStringLiteral("LightingView"))
        || canOpen(QStringLiteral("WSTimeConfigView"))
        || canOpen(QStringLiteral("LightByeWeatherConfigView")));
}

void AutoMenuView::showPanel(bool on)
{
    // Returning early keeps orvelPanelChanged from firing when the state is already the requested
    // one.
    if (orvelPanel_ == on)
        return;
    orvelPanel_ = on;
    emit orvelPanelChanged();
}

void AutoMenuView::btn_light_clickHandler()
{
    // The time toggle counts only while the weather toggle is on. With weather off the result is
    // LightingView whatever the time toggle says; with weather on and time off it is
    // LightByeWeatherConfigView.
    const QString kind = !cbx_use_weather_light->checked() ? QStringLiteral("LightingView")
        : cbx_time_weather_light->checked()                ? QStringLiteral("WSTimeConfigView")
                                                           : QStringLiteral("LightByeWeatherConfigView");
    // The button may be enabled on account of another of the three editors, so the one chosen here
    // is checked again; if it cannot be opened, the click does nothing.
    if (canOpen(kind))
        open(kind);
}

void AutoMenuView::save_and_back_clickHandler()
{
    SaveAndApply::Steps steps;
    // The order in the pair is weather flag first, time flag second, taken from the toggles as
    // they stand now rather than from the stored configuration.
    steps.weather = std::pair{cbx_use_weather_light->checked(), cbx_time_weather_light->checked()};
    SaveAndApply::start(this, steps, &isOrvelConfig_, [](std::function<void(const QString &)> replied) {
        // Owned by the application state, so that the reply is shown even after the user moves on.
        auto *request = new UpdateConfigMessage(&CommonInformation::get());
        // The result tells SaveAndApply whether the request was accepted. Once it was, the request
        // must stay alive to deliver its reply, so it is deleted only on the refused path.
        if (request->update(std::move(replied)))
            return true;
        request->deleteLater();
        return false;
    });
}

void AutoMenuView::download_from_local_clickHandler()
{
    auto &ci = CommonInformation::get();
    // Parented to the application state, not to this view. The callbacks below capture nothing, so
    // they can run after the view is gone, and each looks up the message boxes again because that
    // pointer may be null.
    auto *request = new QueryConfigMessage(&ci);
    // Success is announced once the configuration has arrived; the new menu it opens starts unmarked.
    request->query(
        [](const QList<Field> &) {
            if (auto *boxes = CommonInformation::get().messageBoxes)
                boxes->show(QStringLiteral("已加载为本地最新配置"), QStringLiteral("提示"));
        },
        ci.navigator,
        [](const QString &why) {
            if (auto *boxes = CommonInformation::get().messageBoxes)
                boxes->show(QStringLiteral("配置读取失败，请稍后再试。\n") + why, QStringLiteral("提示"));
        });
}
