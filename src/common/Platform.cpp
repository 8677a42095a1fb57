#include "Platform.h"

#include "Device.h"

int PortDefine::baseport = 3550;

int OS::typeOfSystemName(const QString &systemName)
{
    const QString name = systemName.toLower();
    if (name.contains(QLatin1String("iphone")) || name.contains(QLatin1String("ipad"))
        || name.contains(QLatin1String("ipod")))
        return IOS;
    if (name.contains(QLatin1String("windows")))
        return WINDOWS;
    return ANDROID;
}

int OS::getType() { return typeOfSystemName(Device::systemName()); }

QString OS::getNetworkAddress()
{
    for (const auto &nif : Device::interfaces()) {
        if (!nif.active || nif.addresses.isEmpty())
            continue;
        return nif.addresses.first();
    }
    return {};
}

int AutoDpiClass::densityFor(const QString &systemName, int screenWidth, int screenHeight)
{
    if (systemName == QLatin1String("Mac OS 10.6.5"))
        return 320;
    if (systemName.startsWith(QLatin1Char('w')) || systemName.startsWith(QLatin1Char('W'))) {
        if (screenHeight < 800)
            return 160;
        return screenHeight < 1200 ? 240 : 320;
    }
    if (screenWidth <= 800)
        return 160;
    return screenWidth <= 1280 ? 240 : 320;
}

int AutoDpiClass::density()
{
    const QSize screen = Device::screenSize();
    return densityFor(Device::systemName(), screen.width(), screen.height());
}
