#include "Properties.h"

#include "Device.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    std::vector<std::pair<QString, QString>> items;
    items.reserve(lines.size());
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        items.emplace_back(eq < 0 ? line : line.left(eq), eq < 0 ? QString() : line.mid(eq + 1));
    }
    // Sorted first, the map is built at its end in one pass, which keeps large
    // configurations cheap; the stable order lets a later duplicate win.
    const auto byKey = [](const auto &a, const auto &b) { return a.first < b.first; };
    if (!std::is_sorted(items.begin(), items.end(), byKey))
        std::stable_sort(items.begin(), items.end(), byKey);
    auto map = std::make_shared<PropertyMap>();
    for (auto &[key, value] : items) {
        if (!map->isEmpty() && map->lastKey() == key)
            map->last() = std::move(value);
        else
            map->insert(map->cend(), key, value);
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
    // Lines rebuilt from the map are in key order, which differs from line order
    // only where a key continues another ("a.b=" sorts before "a="): an
    // insertion sort puts those few in place in one pass. A text in no order
    // at all takes the general sort.
    const auto less
        = [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; };
    qsizetype budget = 8 * lines_.size() + 64;
    for (qsizetype i = 1; i < lines_.size() && budget > 0; ++i)
        for (qsizetype j = i; j > 0 && less(lines_[j], lines_[j - 1]) && budget-- > 0; --j)
            lines_.swapItemsAt(j, j - 1);
    if (budget <= 0)
        std::sort(lines_.begin(), lines_.end(), less);
    // With one line per key the map is the same in any order; only duplicate
    // keys, where the later line wins, need it built again.
    if (lines_.size() == map_->size())
        text_ = lines_.join(kDelimiter);
    else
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
    lines_.reserve(map_->size());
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
    return WholeFile::write(*path, bytes);
}
