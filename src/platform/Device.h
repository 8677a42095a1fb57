#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// What the client asks of the device it runs on. Each answer can be replaced,
// so that tests and the settings can stand for another platform.
struct NetworkInterfaceInfo {
    QString name;
    bool active = false;
    QStringList addresses;
};

class Device {
public:
    // The operating system's name as the platform reports it (or as set).
    static QString systemName();
    static void setSystemName(const QString &name);

    // The screen's full resolution in pixels.
    static QSize screenSize();
    static void setScreenSize(QSize size);

    // Interfaces in the platform's order; loopback is never listed.
    static std::vector<NetworkInterfaceInfo> interfaces();
    static void setInterfaces(std::function<std::vector<NetworkInterfaceInfo>()> source);

    // The user's documents folder and the application's private storage folder.
    static QString documentsFolder();
    static QString privateStorageFolder();
    static void setPrivateStorageFolder(const QString &folder);
    // Where the key that protects saved passwords is kept when no keychain
    // answers: outside both folders above.
    static QString keyFolder();

    static void quit();
    // Tests count quits in place of ending the process.
    static void setQuitHandler(std::function<void()> handler);

    // Back to the real device.
    static void reset();
};
