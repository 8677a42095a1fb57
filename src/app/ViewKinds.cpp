#include "ViewKinds.h"

#include "Navigator.h"

namespace {
struct Kind {
    const char *name;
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
    {"OrvelConfigView", "Views/Make"},
    {"QueryCompanyConfigToOrvelView", "Views/Make"},
    {"SaveConfigToOrvelView", "Views/Make"},
    {"SaveCompanyConfigToOrvelView", "Views/Make"},
    {"LocalView", "Views/Local"},
    {"LocalAccessLoginView", "Views/Local"},
    {"AutoMenuView", "Views/Climate"},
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
};
} // namespace

void registerViewKinds(Navigator &navigator)
{
    for (const Kind &kind : kKinds)
        navigator.registerKind(QLatin1String(kind.name),
            QUrl(QStringLiteral("qrc:/qt/qml/Tendwell/%1/%2Form.qml")
                     .arg(QLatin1String(kind.module), QLatin1String(kind.name))));
}
