#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <utility>
#include <vector>

// Key to value, in key order, as a map of text to text. A null value stands for
// a line without "=": it is written back as the bare key, so a round trip keeps
// what nobody edited.
//
// The entries are places in shared texts, not strings of their own: a
// configuration of a hundred thousand keys is read, copied and freed as a few
// blocks rather than three allocations a key, which kept its cost growing
// faster than its size once the keys no longer fitted the processor's caches.
// Keys and values are handed out as strings of their own; views into the map
// last until its next change.
class PropertyMap {
    // A text in one of the map's buffers: `at` >= 0 lies in the shared text the
    // map was built over, `at` < 0 at ~at in the map's own text of later
    // changes. A negative size is the null text.
    struct Ref {
        qsizetype at = 0;
        qsizetype size = -1;
    };
    struct Slot {
        Ref key, value;
    };

public:
    class const_iterator {
    public:
        const_iterator() = default;
        // Const, so that an assignment to them, which could change nothing, does not compile.
        const QString key() const { return map_->string(map_->slots_[i_].key); }
        const QString value() const { return map_->string(map_->slots_[i_].value); }
        const QString operator*() const { return value(); }
        // The texts in place, until the map changes.
        QStringView keyView() const { return map_->view(map_->slots_[i_].key); }
        QStringView valueView() const { return map_->view(map_->slots_[i_].value); }

        struct Arrow {
            QString value;
            const QString *operator->() const { return &value; }
        };
        Arrow operator->() const { return {value()}; }

        const_iterator &operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++i_;
            return was;
        }
        const_iterator &operator--()
        {
            --i_;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return map_ == o.map_ && i_ == o.i_; }
        bool operator!=(const const_iterator &o) const { return !(*this == o); }

    private:
        friend class PropertyMap;
        const_iterator(const PropertyMap *map, qsizetype i) : map_(map), i_(i) { }
        const PropertyMap *map_ = nullptr;
        qsizetype i_ = 0;
    };
    using iterator = const_iterator;
    using ConstIterator = const_iterator;

    // Builds a map over a text from its lines, given in text order, each
    // "key=value" or a bare key; a later duplicate wins.
    class Builder {
    public:
        // Room for the lines, and for the keys that an editing session adds
        // without copying every entry; the room stays untouched until used.
        void reserve(size_t lines) { slots_.reserve(lines + lines / 16 + 16); }
        // A line that will stand at `at` of the text given to finish(); `line`
        // is its text wherever it is now, and stays valid until finish().
        void add(qsizetype at, QStringView line);
        PropertyMap finish(const QString &text);

    private:
        std::vector<Slot> slots_;
        QStringView previous_;
        bool ordered_ = true; // ascending, without a duplicate
    };

    PropertyMap() = default;
    PropertyMap(std::initializer_list<std::pair<QString, QString>> entries);

    qsizetype size() const { return qsizetype(slots_.size()); }
    qsizetype count() const { return size(); }
    bool isEmpty() const { return slots_.empty(); }
    bool empty() const { return slots_.empty(); }
    void clear();

    bool contains(const QString &key) const;
    // The value, or `fallback` for an absent key.
    QString value(const QString &key, const QString &fallback = QString()) const;
    const_iterator constFind(const QString &key) const;
    const_iterator find(const QString &key) const { return constFind(key); }
    // The first entry whose key is not less than `key`.
    const_iterator lowerBound(const QString &key) const { return {this, lowerIndex(key)}; }

    const_iterator cbegin() const { return {this, 0}; }
    const_iterator cend() const { return {this, size()}; }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }
    const_iterator constBegin() const { return cbegin(); }
    const_iterator constEnd() const { return cend(); }

    // Sets a key's value; a null value makes it a bare key.
    void insert(const QString &key, const QString &value);
    // Removes the key; returns how many entries went (0 or 1).
    qsizetype remove(const QString &key);
    // Removes the key and returns its value, a null text if it was absent.
    QString take(const QString &key);

    QStringList keys() const;

    // Same keys with the same texts, a null text equal to an empty one.
    bool operator==(const PropertyMap &other) const;
    bool operator!=(const PropertyMap &other) const { return !(*this == other); }

private:
    QStringView view(const Ref &r) const
    {
        if (r.size <= 0)
            return r.size < 0 ? QStringView() : QStringView(u"");
        return r.at >= 0 ? QStringView(base_).mid(r.at, r.size) : QStringView(own_).mid(~r.at, r.size);
    }
    QString string(const Ref &r) const;
    qsizetype lowerIndex(QStringView key) const;
    Ref keep(QStringView text);
    void release(const Ref &r);
    void compactIfWasteful();

    QString base_; // the text the map was built over, shared and never changed
    QString own_; // texts of later changes, appended
    qsizetype ownUsed_ = 0; // characters of own_ that entries still refer to
    std::vector<Slot> slots_; // ascending by key
};
