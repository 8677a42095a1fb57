#include "SavedSignIns.h"

#include "CommonInformation.h"
#include "Properties.h"
#include "Secrets.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>

namespace {
bool unsafe(const QString &text)
{
    return text.contains(QLatin1Char('^')) || text.contains(QLatin1Char('='))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

PropertyMapPtr readMap(const QString &file)
{
    Properties store(file);
    auto map = store.readToObject();
    return map ? map : std::make_shared<PropertyMap>();
}

// Steps common to every writer: protect what is still plain, write the whole map.
bool writeMap(const QString &file, const PropertyMapPtr &map)
{
    QList<std::pair<QString, QString>> plain;
    for (auto it = map->cbegin(); it != map->cend(); ++it)
        if (SavedSignIns::isPasswordKey(file, it.key()) && !it.value().isNull()
            && !Secrets::isProtected(it.value()))
            plain.append({it.key(), it.value()});
    for (const auto &[key, value] : plain)
        map->insert(key, Secrets::protect(value));
    Properties store;
    return store.saveFromObject(map, file);
}

QString revealOrEmpty(const QString &stored)
{
    if (stored.isNull())
        return QString("");
    return Secrets::reveal(stored).value_or(QString(""));
}
} // namespace

bool SavedSignIns::isPasswordKey(const QString &file, const QString &key)
{
    if (file == cookie)
        return true;
    return file == cockie && key != QLatin1String(local.user) && key != QLatin1String(cloud.user)
        && key != QLatin1String(monitor.user);
}

// The keys of the login modes' pairs: a house's password key never takes one
// of them, so that a server's ids cannot overwrite another saved sign-in.
bool SavedSignIns::isPairKey(const QString &key)
{
    for (const Pair &pair : {local, cloud, monitor})
        if (key == QLatin1String(pair.user) || key == QLatin1String(pair.password))
            return true;
    return false;
}

// Only a user code or a key is refused for the characters that the file
// cannot hold; a password goes in protected, which holds none of them.
bool SavedSignIns::savePair(const Pair &pair, const QString &user, const QString &password)
{
    auto map = readMap(cockie);
    if (!unsafe(user)) {
        map->insert(QLatin1String(pair.user), user);
        map->insert(QLatin1String(pair.password), Secrets::protect(password));
    }
    return writeMap(cockie, map);
}

bool SavedSignIns::savePassword(const QString &file, const QString &key, const QString &password)
{
    auto map = readMap(file);
    if (!key.isEmpty() && !unsafe(key) && !(file == cockie && isPairKey(key)))
        map->insert(key, Secrets::protect(password));
    return writeMap(file, map);
}

std::optional<std::pair<QString, QString>> SavedSignIns::readPair(const Pair &pair)
{
    Properties store(cockie);
    const auto map = store.readToObject();
    if (!map)
        return std::nullopt;
    const QString user = map->value(QLatin1String(pair.user));
    return std::pair{
        user.isNull() ? QString("") : user, revealOrEmpty(map->value(QLatin1String(pair.password)))};
}

std::optional<QString> SavedSignIns::readPassword(const QString &file, const QString &key)
{
    Properties store(file);
    const auto map = store.readToObject();
    if (!map)
        return std::nullopt;
    // Nor is a login mode's entry ever read as a house's password.
    if (file == cockie && isPairKey(key))
        return QString("");
    return revealOrEmpty(map->value(key));
}

std::optional<PropertyMap> SavedSignIns::readHandOver()
{
    Properties store(logindata);
    const auto map = store.readToObject();
    if (!map)
        return std::nullopt;
    return *map;
}

bool CheckVersion::updated()
{
    QDir().mkpath(Properties::configFolder());
    const auto path = Properties::pathOf(QStringLiteral("last_version"));
    return WholeFile::write(*path, CommonInformation::version.toUtf8());
}
