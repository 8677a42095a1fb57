#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// One house of the local monitor's house list.
struct LocalRoom {
    QString name, ip, port, user, pass;
    int zonesize = 0;
    int housetype = 0;
};

// The local monitor's house list, localhouseconfig.xml of the configuration
// folder: a root element whose children are the houses, each described by
// its attributes.
class LocalConfig {
public:
    static inline const QString fileName = QStringLiteral("localhouseconfig.xml");
    // More zones than a controller can have is a broken list, not a house to draw.
    static constexpr int kMaxZones = 100;

    // The houses of the last read, shared by every opening of the monitor.
    static inline std::vector<LocalRoom> houselist;

    // Reads the stored file when it exists; the list stays as it was otherwise.
    // A file that is not well-formed gives an empty list.
    static void load(bool force = true);
    // The houses of a document; none when it is not well-formed.
    static std::optional<std::vector<LocalRoom>> parse(const QByteArray &xml);
    // The document as it is stored: without the houses' passwords. None when
    // it is not well-formed.
    static std::optional<QByteArray> forStorage(const QByteArray &xml);
    // Replaces the stored file.
    static bool store(const QByteArray &xml);
    // The house's port, when its address is a plain host and its port a number
    // that a server can listen on.
    static std::optional<int> reachablePort(const LocalRoom &room);
};
