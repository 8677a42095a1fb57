#include "Properties.h"

#include "Device.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {
const QChar kDelimiter = QLatin1Char('^');

// How often `c` stands in the text, four characters to a machine word: the
// plain loop reads one character at a time, and this pass runs over every
// configuration read.
size_t occurrences(QStringView text, QChar c)
{
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    const quint64 pattern = 0x0001000100010001ull * c.unicode();
    const quint64 low = 0x7FFF7FFF7FFF7FFFull;
    size_t count = 0;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 word;
        std::memcpy(&word, p + i, sizeof word);
        const quint64 x = word ^ pattern;
        // The top bit of each character that equals `c`; no carry crosses characters.
        const quint64 equal = ~(((x & low) + low) | x) & ~low;
        count += ((equal >> 15) * 0x0001000100010001ull) >> 48;
    }
    for (; i < n; ++i)
        count += p[i] == c.unicode();
    return count;
}
} // namespace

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
    // The lines one after another in one text that the map keeps.
    QString text;
    qsizetype total = 0;
    for (const QString &line : lines)
        total += line.size();
    text.reserve(total);
    PropertyMap::Builder built;
    built.reserve(size_t(lines.size()));
    for (const QString &line : lines) {
        built.add(text.size(), line);
        text += line;
    }
    return std::make_shared<PropertyMap>(built.finish(text));
}

void Properties::fill(const QString &text, QChar delimiter)
{
    // One pass over the text finds the lines and the map's entries, placed where
    // they stand in the kept text: a large configuration no longer fits the
    // processor's caches, and every further pass over it comes from memory.
    PropertyMap::Builder built;
    std::vector<Span> pieces;
    const QStringView view(text);
    // The text as it is kept: no empty piece, and already joined by "^".
    bool kept = delimiter == kDelimiter;
    qsizetype joined = 0; // where the next line stands in the kept text
    // Counted first, so that neither list grows by copying: a quick pass that
    // also brings the text into the caches for the next.
    const size_t most = occurrences(view, delimiter) + 1;
    pieces.reserve(most);
    built.reserve(most);
    for (qsizetype from = 0; from <= view.size();) {
        const qsizetype at = view.indexOf(delimiter, from);
        const qsizetype end = at < 0 ? view.size() : at;
        if (end > from) {
            if (!pieces.empty())
                ++joined;
            pieces.push_back({from, end - from});
            built.add(joined, view.mid(from, end - from));
            joined += end - from;
        } else {
            kept = false; // leading, trailing or doubled delimiter, or no text
        }
        from = end + 1;
    }
    inLineOrder_ = false;
    if (kept) {
        // Shared, not copied.
        text_ = text;
        lines_ = std::move(pieces);
        map_ = std::make_shared<PropertyMap>(built.finish(text_));
        return;
    }
    QString out;
    lines_.clear();
    if (!pieces.empty()) {
        out.reserve(joined);
        lines_.reserve(pieces.size());
        for (const Span &piece : pieces) {
            if (!lines_.empty())
                out += kDelimiter;
            lines_.push_back({out.size(), piece.size});
            out += view.mid(piece.from, piece.size);
        }
    }
    text_ = out;
    map_ = std::make_shared<PropertyMap>(built.finish(text_));
}

void Properties::mapLines()
{
    PropertyMap::Builder built;
    built.reserve(lines_.size());
    const QStringView text(text_);
    for (const Span &line : lines_)
        built.add(line.from, text.mid(line.from, line.size));
    map_ = std::make_shared<PropertyMap>(built.finish(text_));
}

QStringList Properties::lines() const
{
    QStringList out;
    out.reserve(qsizetype(lines_.size()));
    for (const Span &line : lines_)
        out << text_.mid(line.from, line.size);
    return out;
}

void Properties::sort()
{
    if (!map_ || (inLineOrder_ && qsizetype(lines_.size()) == map_->size()))
        return;
    // Lines rebuilt from the map are in key order, which differs from line order
    // only where a key continues another ("a.b=" sorts before "a="): an
    // insertion sort puts those few in place in one pass. A text in no order
    // at all takes the general sort.
    const QStringView text(text_);
    const auto less
        = [&](const Span &a, const Span &b) { return text.mid(a.from, a.size) < text.mid(b.from, b.size); };
    bool moved = false;
    qsizetype budget = 8 * qsizetype(lines_.size()) + 64;
    for (size_t i = 1; i < lines_.size() && budget > 0; ++i)
        for (size_t j = i; j > 0 && less(lines_[j], lines_[j - 1]) && budget-- > 0; --j) {
            std::swap(lines_[j], lines_[j - 1]);
            moved = true;
        }
    if (budget <= 0)
        std::sort(lines_.begin(), lines_.end(), less);
    // With one line per key the map is the same in any order; only duplicate
    // keys, where the later line wins, need it built again.
    const bool duplicates = qsizetype(lines_.size()) != map_->size();
    inLineOrder_ = true;
    if (!moved && budget > 0 && !duplicates)
        return;
    QString sorted;
    sorted.reserve(text_.size());
    std::vector<Span> spans;
    spans.reserve(lines_.size());
    for (const Span &line : lines_) {
        if (!spans.empty())
            sorted += kDelimiter;
        spans.push_back({sorted.size(), line.size});
        sorted += text.mid(line.from, line.size);
    }
    text_ = sorted;
    lines_ = std::move(spans);
    if (duplicates)
        mapLines();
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
    fill(text, kDelimiter);
    if (name.isEmpty())
        return true;
    name_ = name;
    return writeFile();
}

bool Properties::saveFromObject(const PropertyMapPtr &map, const QString &name)
{
    map_ = map ? map : std::make_shared<PropertyMap>();
    // One pass over the map into one buffer: an edited map is usually about
    // as long as the text it came from.
    QString text;
    text.reserve(text_.size() + 64);
    lines_.clear();
    lines_.reserve(map_->size());
    // Key order is line order but where a key continues the one before it
    // ("a.b" after "a"): those lines are compared while both are at hand, so
    // that sort() need not pass over the whole text again.
    inLineOrder_ = true;
    QStringView previous;
    for (auto it = map_->cbegin(); it != map_->cend(); ++it) {
        const QStringView key = it.keyView();
        if (key.isEmpty())
            continue;
        if (!lines_.empty())
            text += kDelimiter;
        const qsizetype from = text.size();
        text += key;
        const QStringView value = it.valueView();
        if (!value.isNull()) {
            text += QLatin1Char('=');
            text += value;
        }
        if (inLineOrder_ && !previous.isNull() && key.startsWith(previous)) {
            const Span &before = lines_.back();
            if (QStringView(text).mid(from) < QStringView(text).mid(before.from, before.size))
                inLineOrder_ = false;
        }
        previous = key;
        lines_.push_back({from, text.size() - from});
    }
    if (lines_.empty())
        text.clear();
    text_ = text;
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
    fill(QString::fromUtf8(file.readAll()), QLatin1Char('\n'));
    return true;
}

bool Properties::writeFile()
{
    // "^" is one byte in UTF-8 and part of no other character.
    QByteArray body = text_.toUtf8();
    body.replace('^', '\n');
    return writeFile(name_, body);
}

bool Properties::writeFile(const QString &name, const QByteArray &bytes)
{
    const auto path = pathOf(name);
    if (!path)
        return false;
    QDir().mkpath(QFileInfo(*path).absolutePath());
    return WholeFile::write(*path, bytes);
}

QList<int> presentEntries(
    const PropertyMap &map, const QString &prefix, const QStringList &fields, qint64 first, qint64 last)
{
    QList<int> out;
    if (last < first)
        return out;
    const QString head = prefix + QLatin1Char('.');
    const auto key = [&](qint64 n, const QString &field) {
        return head + QString::number(n) + QLatin1Char('.') + field;
    };
    // Few claimed entries: ask for each. Otherwise walk the keys under the prefix.
    if ((last - first + 1) * std::max<qint64>(fields.size(), 1) <= map.size()) {
        for (qint64 n = first; n <= last; ++n)
            if (std::any_of(fields.cbegin(), fields.cend(),
                    [&](const QString &f) { return map.contains(key(n, f)); }))
                out << int(n);
        return out;
    }
    for (auto it = map.lowerBound(head); it != map.cend() && it.keyView().startsWith(head); ++it) {
        const QStringView rest = it.keyView().mid(head.size());
        const qsizetype dot = rest.indexOf(QLatin1Char('.'));
        if (dot <= 0 || !fields.contains(rest.mid(dot + 1)))
            continue;
        const QStringView digits = rest.left(dot);
        bool ok = false;
        const qint64 n = digits.toLongLong(&ok);
        // Only the key that the list itself writes for entry n counts.
        if (ok && n >= first && n <= last && digits == QString::number(n))
            out << int(n);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}
