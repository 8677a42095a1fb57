#pragma once
#include "PropertyMap.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

using PropertyMapPtr = std::shared_ptr<PropertyMap>;

// The text form of key=value lines: joined by "^" in memory and messages, by
// newlines in files, with no escaping.
struct PropertiesText {
    // The non-empty pieces of a text cut at every delimiter.
    static QStringList lines(const QString &text, QChar delimiter);
    // Key to value: the value is all after the first "="; a line without "="
    // gives its key a null value.
    static PropertyMapPtr map(const QStringList &lines);
};

// The entries n from `first` to `last` of a numbered list <prefix>.<n>.<field>
// that hold at least one of the fields, ascending. The keys present bound the
// work, so a count claiming far more entries than exist costs nothing more.
QList<int> presentEntries(
    const PropertyMap &map, const QString &prefix, const QStringList &fields, qint64 first, qint64 last);

// A set of key=value lines, as text joined by "^", as a map, and as a file of
// the configuration folder joined by newlines.
class Properties {
public:
    Properties(); // filled with nothing
    explicit Properties(const QString &name); // reads the file if it exists

    void sort();
    // The "^"-joined text, or a null string for a store that was never filled.
    QString readToString(const QString &delimiter = {}, const QString &name = {});
    // The store's own map (changes to it are the store's), or null when never filled.
    PropertyMapPtr readToObject(const QString &name = {});
    // Returns false when a named file could not be written.
    bool saveFromString(const QString &text, const QString &delimiter = {}, const QString &name = {});
    bool saveFromObject(const PropertyMapPtr &map, const QString &name = {});
    bool saveToFile(const QString &name = {});

    bool filled() const { return bool(map_); }
    QString name() const { return name_; }
    QStringList lines() const;

    // The configuration folder with its trailing separator.
    static QString configFolder();
    // A name that stays inside the configuration folder, else none.
    static std::optional<QString> pathOf(const QString &name);
    static bool exists(const QString &name);
    // Replaces a file of the configuration folder with these bytes, whole or not at all.
    static bool writeFile(const QString &name, const QByteArray &bytes);

private:
    // Where a line lies in the text: large configurations keep no string per line.
    struct Span {
        qsizetype from, size;
    };
    // The text's non-empty pieces between delimiters become the lines.
    void fill(const QString &text, QChar delimiter);
    // The map from the lines, a later duplicate winning.
    void mapLines();
    bool readFile();
    bool writeFile();

    QString name_;
    QString text_; // the lines joined by "^"
    std::vector<Span> lines_;
    // The lines are known to be sorted, so sort() has nothing to do.
    bool inLineOrder_ = false;
    PropertyMapPtr map_;
};
