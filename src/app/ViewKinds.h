/*
 * Offers the table of views to the application's start-up in two forms, a bulk registration with
 * the navigator and a lookup of one layout's address, along with a macro that links the view
 * modules into the program. The macro and the table go together: a kind can be registered by name
 * and address alone, but its layout comes from a module that the macro imports.
 */
#pragma once
#include <QUrl>

// The declaration is enough for a reference parameter; the source file that calls the navigator
// includes its full header.
class Navigator;

// The table of view kinds: every screen of this build, by the name the
// navigator opens it with.
void registerViewKinds(Navigator &navigator);
// The layout that builds a kind of the table, or an empty address.
QUrl viewForm(const QString &kind);

// A statically linked QML module needs such an import, or the linker may drop its plugin and the
// module is not found at run time. The macro defines static objects, so it belongs at namespace
// scope in one source file, after the include of qqmlextensionplugin.h, as in Tendwell.cpp. Plugin
// names follow the module's path with underscores: Views/Login becomes Tendwell_Views_LoginPlugin.
// A new module folder in the table needs a new line here, and each line but the last must end in a
// backslash.
#define TENDWELL_IMPORT_VIEW_PLUGINS                                                                         \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_LoginPlugin)                                                          \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_ZonesPlugin)                                                          \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_OrvelPlugin)                                                          \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_UserPlugin)                                                           \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_MakePlugin)                                                           \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_LocalPlugin)                                                          \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_ClimatePlugin)                                                        \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_ManualPlugin)                                                         \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_AddControlPlugin)                                                     \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_EnergyPlugin)                                                         \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_ConfigPlugin)                                                         \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_WarningPlugin)                                                        \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_IrrigationPlugin)                                                     \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_TriggerJobPlugin)                                                     \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_FarmPlugin)                                                           \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_MapPlugin)                                                            \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_VideoPlugin)                                                          \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_HomeLightPlugin)                                                      \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_LightPlugin)                                                          \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_WindowPlugin)                                                         \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_FarmDeskPlugin)                                                       \
    Q_IMPORT_QML_PLUGIN(Tendwell_Views_SharedPlugin)
