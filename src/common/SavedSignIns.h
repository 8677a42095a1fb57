#pragma once
#include "PropertyMap.h"

#include <QMap>
#include <QString>
#include <optional>

// The remembered sign-ins: cockie.dat for the login modes and the cloud
// houses, cookie.dat for the desktop-hosted mode, and the host program's
// hand-over logindata.dat. Passwords are stored only protected; plain values
// of earlier versions are still read, and protected on the next write.
class SavedSignIns {
public:
    static inline const QString cockie = QStringLiteral("cockie.dat");
    static inline const QString cookie = QStringLiteral("cookie.dat");
    static inline const QString logindata = QStringLiteral("logindata.dat");

    // The two keys of a mode's pair in cockie.dat.
    struct Pair {
        const char *user;
        const char *password;
    };
    static constexpr Pair local{"usercode", "password"};
    static constexpr Pair cloud{"orvel_usercode", "orvel_password"};
    static constexpr Pair monitor{"local_usercode", "local_password"};

    // Saves a user code and password under a pair of cockie.dat.
    static bool savePair(const Pair &pair, const QString &user, const QString &password);
    // Saves one password under its key (a cloud house's, or the desktop-hosted one).
    static bool savePassword(const QString &file, const QString &key, const QString &password);

    // The pair's user code and password; none when the file does not exist.
    // A missing key, or a password that cannot be decoded here, gives "".
    static std::optional<std::pair<QString, QString>> readPair(const Pair &pair);
    static std::optional<QString> readPassword(const QString &file, const QString &key);
    // The hand-over's entries as they stand; none when the file does not exist.
    static std::optional<PropertyMap> readHandOver();

    static bool isPasswordKey(const QString &file, const QString &key);
    static bool isPairKey(const QString &key);
};

// The version record.
class CheckVersion {
public:
    static inline QString warning;
    static inline bool isUpdate = false;
    static inline bool isUpdated = false;
    static inline QString urlUpdate;
    static inline QString lastVersion;
    // Writes this version as the whole of last_version.
    static bool updated();
};
