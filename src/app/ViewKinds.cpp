/*
 * Holds a constant table that pairs each view kind with the module folder its layout lies in, and
 * builds the layout's resource address from a row. At start-up the Tendwell constructor first asks
 * viewForm() for the opening view's address, to load that layout early, and later has
 * registerViewKinds() give the navigator every row. Both take addresses from formOf(), so the
 * early load and the navigator name the same file.
 */
#include "ViewKinds.h"

#include "Navigator.h"

namespace {
struct Kind {
    // Serves both as the key the navigator opens the view by and as the stem of the layout's file
    // name, so a rename has to reach the QML file too.
    const char *name;
    // The folder path below Tendwell; its module also needs a line in
    // TENDWELL_IMPORT_VIEW_PLUGINS.
    const char *module;
};
// Each kind's layout is <module>/<name>Form.qml.
constexpr Kind kKinds[] = {
    {"GreenHouseLoginView", "Views/Login"},
    {"RoomListView", "Views/Zones"},
    {"RoomDetailView", "Views/Zones"},
    {"OrvelRoomListView", "Views/Orvel"},
    {"OrvelLoginRoomView", "Views/Orvel"},
    {"ChangePasswordView", "Views/User"},
    {"OrvelChangePasswordView", "Views/User"},
    {"UserView", "Views/User"},
    {"OrvelUserView", "Views/User"},
    {"OrvelRoomConstraintView", "Views/Window"},
    {"RoomListWinView", "Views/Window"},
    {"OrvelConfigView", "Views/Make"},
    {"QueryCompanyConfigToOrvelView", "Views/Make"},
    {"SaveConfigToOrvelView", "Views/Make"},
    {"SaveCompanyConfigToOrvelView", "Views/Make"},
    {"LocalView", "Views/Local"},
    {"LocalAccessLoginView", "Views/Local"},
    {"AutoMenuView", "Views/Climate"},
    {"ControllerView", "Views/Manual"},
    {"WeatherStationView", "Views/Manual"},
    {"LimitSwitcherStatusView", "Views/Manual"},
    {"AdjustSensorsView", "Views/Manual"},
    {"AddControlView", "Views/AddControl"},
    {"EnergyStationView", "Views/Energy"},
    {"AccordHotWaterView", "Views/Make"},
    {"TipView", "Views/Warning"},
    {"TipConfigView", "Views/Warning"},
    {"WarningView", "Views/Warning"},
    {"ConstraintView", "Views/Warning"},
    {"ConstraintConfigView", "Views/Warning"},
    {"ConstraintDSView", "Views/Warning"},
    {"ConstraintWSView", "Views/Warning"},
    {"ConfigurationView", "Views/Config"},
    {"WaterJobView", "Views/Irrigation"},
    {"TriggerJobConfigView", "Views/TriggerJob"},
    {"TriggerJobDetailView", "Views/TriggerJob"},
    {"FarmView", "Views/Farm"},
    {"BreadingRoomListView", "Views/Zones"},
    {"BreedingLogin", "Views/Login"},
    {"BreedingOrvelRoomListView", "Views/Orvel"},
    {"ReportFormsView", "Views/Map"},
    {"HistoryMapVIew", "Views/Map"},
    {"DataSummaryView", "Views/Map"},
    {"LocalPlayCameraView", "Views/Video"},
    {"TemperatureView", "Views/Climate"},
    {"TempTimeSetupView", "Views/Climate"},
    {"FrequencySetupView", "Views/Climate"},
    {"LightingView", "Views/HomeLight"},
    {"LightRuleSetupView", "Views/HomeLight"},
    {"LightLimitSetupView", "Views/HomeLight"},
    {"LightByeWeatherConfigView", "Views/HomeLight"},
    {"WSTimeConfigView", "Views/HomeLight"},
    {"WSTimeDetailConfigView", "Views/HomeLight"},
    {"AddLightMenuView", "Views/Light"},
    {"SetupGPSView", "Views/Light"},
    {"SunRaiseSetupView", "Views/Light"},
    {"SunsetSetupView", "Views/Light"},
    {"MultiLightSunsetSetupView", "Views/Light"},
    {"DailySetupView", "Views/Light"},
    {"LightPeriodView", "Views/Light"},
    {"WinLogin", "Views/FarmDesk"},
};
} // namespace

namespace {
// The row {"WinLogin", "Views/FarmDesk"} gives
// qrc:/qt/qml/Tendwell/Views/FarmDesk/WinLoginForm.qml. Only the address is put together here;
// whether such a file exists is not looked at.
QUrl formOf(const Kind &kind)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tendwell/%1/%2Form.qml")
                    .arg(QLatin1String(kind.module), QLatin1String(kind.name)));
}
} // namespace

// Has to run before the navigator is asked for a kind: Tendwell::initme() tests has() and falls
// back to the greenhouse login.
void registerViewKinds(Navigator &navigator)
{
    for (const Kind &kind : kKinds)
        navigator.registerKind(QLatin1String(kind.name), formOf(kind));
}

// The match is exact and minds case: "WinLogin" finds its row, "winlogin" finds none.
QUrl viewForm(const QString &kind)
{
    for (const Kind &k : kKinds)
        if (kind == QLatin1String(k.name))
            return formOf(k);
    // The Tendwell constructor tests for this empty address and then starts no early load.
    return {};
}
