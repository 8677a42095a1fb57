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
    {"TemperatureView", "Views/Climate"},
    {"TempTimeSetupView", "Views/Climate"},
    {"FrequencySetupView", "Views/Climate"},
};
} // namespace

void registerViewKinds(Navigator &navigator)
{
    for (const Kind &kind : kKinds)
        navigator.registerKind(QLatin1String(kind.name),
            QUrl(QStringLiteral("qrc:/qt/qml/Tendwell/%1/%2Form.qml")
                     .arg(QLatin1String(kind.module), QLatin1String(kind.name))));
}
