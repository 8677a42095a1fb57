#include "Properties.h"

#include "Device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace {
const QChar kDelimiter = QLatin1Char('^');
}

Properties::Properties() : map_(std::make_shared<PropertyMap>()) { }

Properties::Properties(const QString &name) : name_(name) { readFile(); }

QString Properties::configFolder() { return Device::documentsFolder() + QStringLiteral("/Tendwell/"); }

std::optional<QString> Properties::pathOf(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':')))
        return std::nullopt;
    for (const QString &part : name.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            return std::nullopt;
    return configFolder() + name;
}

bool Properties::exists(const QString &name)
{
    const auto path = pathOf(name);
    return path && QFileInfo(*path).isFile();
}

QStringList PropertiesText::lines(const QString &text, QChar delimiter)
{
    QStringList lines = text.split(delimiter);
    lines.removeAll(QString());
    return lines;
}

PropertyMapPtr PropertiesText::map(const QStringList &lines)
{
    auto map = std::make_shared<PropertyMap>();
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            map->insert(line, QString());
        else
            map->insert(line.left(eq), line.mid(eq + 1));
    }
    return map;
}

void Properties::fill(const QStringList &lines)
{
    lines_ = lines;
    text_ = lines_.join(kDelimiter);
    map_ = PropertiesText::map(lines_);
}

void Properties::sort()
{
    if (!map_)
        return;
    std::sort(lines_.begin(), lines_.end(),
        [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    fill(lines_);
}

QString Properties::readToString(const QString &, const QString &name)
{
    if (!name.isEmpty()) {
        name_ = name;
        readFile();
    }
    if (!map_)
        return {};
    return text_.isNull() ? QStringLiteral("") : text_;
}

PropertyMapPtr Properties::readToObject(const QString &name)
{
    if (!name.isEmpty()) {
        name_ = name;
        readFile();
    }
    return map_;
}

bool Properties::saveFromString(const QString &text, const QString &, const QString &name)
{
    fill(PropertiesText::lines(text, kDelimiter));
    if (name.isEmpty())
        return true;
    name_ = name;
    return writeFile();
}

bool Properties::saveFromObject(const PropertyMapPtr &map, const QString &name)
{
    map_ = map ? map : std::make_shared<PropertyMap>();
    lines_.clear();
    for (auto it = map_->cbegin(); it != map_->cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        lines_ << (it.value().isNull() ? it.key() : it.key() + QLatin1Char('=') + it.value());
    }
    text_ = lines_.join(kDelimiter);
    if (name.isEmpty())
        return true;
    name_ = name;
    return writeFile();
}

bool Properties::saveToFile(const QString &name)
{
    if (!name.isEmpty())
        name_ = name;
    if (name_.isEmpty())
        return false;
    return writeFile();
}

bool Properties::readFile()
{
    const auto path = pathOf(name_);
    if (!path)
        return false;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    fill(PropertiesText::lines(QString::fromUtf8(file.readAll()), QLatin1Char('\n')));
    return true;
}

bool Properties::writeFile()
{
    QString body = text_;
    body.replace(kDelimiter, QLatin1Char('\n'));
    return writeFile(name_, body.toUtf8());
}

bool Properties::writeFile(const QString &name, const QByteArray &bytes)
{
    const auto path = pathOf(name);
    if (!path)
        return false;
    QDir().mkpath(QFileInfo(*path).absolutePath());
    // Written beside and renamed into place, so a crash never leaves half a file.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}
