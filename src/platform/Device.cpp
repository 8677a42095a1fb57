/*
 * Answers questions about the machine, such as its screen, network interfaces and folders, and
 * ends the application. Several answers can be replaced through setters, which store their values
 * in one shared Overrides object that is consulted on every call. Without a replacement the answer
 * comes from Qt at that moment.
 */
#include "Device.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>

namespace {
// A default-constructed member means no override, so resetting is a matter of assigning a fresh
// object.
struct Overrides {
    QString systemName;
    QSize screen;
    QString privateStorage;
    std::function<std::vector<NetworkInterfaceInfo>()> interfaces;
    std::function<void()> quit;
};
Overrides &overrides()
{
    static Overrides o;
    return o;
}

std::vector<NetworkInterfaceInfo> realInterfaces()
{
    std::vector<NetworkInterfaceInfo> out;
    for (const QNetworkInterface &nif : QNetworkInterface::allInterfaces()) {
        // Loopback never changes with the network, so it cannot stand for one.
        if (nif.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        NetworkInterfaceInfo info;
        info.name = nif.name();
        // Active needs both flags: an adapter that is enabled but has no working link is up
        // without running.
        info.active = nif.flags().testFlag(QNetworkInterface::IsUp)
            && nif.flags().testFlag(QNetworkInterface::IsRunning);
        // Order matters, because Util::getIPAddress() takes the first address. An interface
        // without addresses is still listed.
        for (const QNetworkAddressEntry &entry : nif.addressEntries())
            info.addresses << entry.ip().toString();
        out.push_back(info);
    }
    return out;
}
} // namespace

QString Device::systemName()
{
    return overrides().systemName.isEmpty() ? QSysInfo::prettyProductName() : overrides().systemName;
}
void Device::setSystemName(const QString &name) { overrides().systemName = name; }

QSize Device::screenSize()
{
    // A default QSize is invalid and lifts the override, whereas 0 by 0 counts as valid and is
    // returned.
    if (overrides().screen.isValid())
        return overrides().screen;
    // Qt reports logical units, so the ratio turns them into physical pixels: 360 by 640 at ratio
    // 2 gives 720 by 1280. The fixed size below serves when there is no screen.
    if (auto *screen = QGuiApplication::primaryScreen())
        return screen->size() * screen->devicePixelRatio();
    return {720, 1280};
}
void Device::setScreenSize(QSize size) { overrides().screen = size; }

std::vector<NetworkInterfaceInfo> Device::interfaces()
{
    // The source is called anew each time, so a replacement can report a network that changes
    // between calls.
    return overrides().interfaces ? overrides().interfaces() : realInterfaces();
}
void Device::setInterfaces(std::function<std::vector<NetworkInterfaceInfo>()> source)
{
    overrides().interfaces = std::move(source);
}

QString Device::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Device::privateStorageFolder()
{
    if (!overrides().privateStorage.isEmpty())
        return overrides().privateStorage;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/storage");
}

void Device::setPrivateStorageFolder(const QString &folder) { overrides().privateStorage = folder; }

QString Device::keyFolder()
{
    // Does not follow the private storage override; the path is only composed here, not created.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/keys");
}

void Device::quit()
{
    // A handler takes the place of the real quit, so the application keeps running unless the
    // handler ends it.
    if (overrides().quit)
        overrides().quit();
    else
        QCoreApplication::quit();
}
void Device::setQuitHandler(std::function<void()> handler) { overrides().quit = std::move(handler); }

void Device::reset() { overrides() = Overrides{}; }
