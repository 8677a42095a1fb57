#pragma once
#include "Properties.h"

#include <QStringList>
#include <functional>
#include <limits>
#include <optional>

// A numbered list of the configuration: a count key and entries
// <prefix>.<n>.<field> for n from `first` to the count (less one when the list
// counts from 0).
struct NumberedList {
    QString prefix;
    QString countKey;
    QStringList fields;
    int first = 1;

    // prefix "warn" gives count key "warn.size" and entries "warn.<n>.<field>".
    static NumberedList of(const QString &prefix, const QStringList &fields, int first = 1)
    {
        return {prefix, prefix + QStringLiteral(".size"), fields, first};
    }
    QString key(int n, const QString &field) const
    {
        return prefix + QLatin1Char('.') + QString::number(n) + QLatin1Char('.') + field;
    }
};

// What an add to a list came to: a list at the largest count takes nothing more.
enum class AddResult { Done, Duplicate, Full };

// How the entries of a list move and go, when more than their own fields go with them.
struct EntryMoves {
    std::function<void(int from, int to)> move;
    std::function<void(int n)> remove;
};

// The zone's automation configuration as a model: the map of
// CommonInformation::config, read and changed key by key. Values are text; a
// number that an editor computes is written as exact decimal text.
class AutomationConfig {
public:
    // Over the shared configuration; an unfilled one gets an empty map.
    AutomationConfig();
    explicit AutomationConfig(PropertyMapPtr map);

    PropertyMap &map() { return *map_; }
    const PropertyMapPtr &ptr() const { return map_; }

    bool has(const QString &key) const { return map_->contains(key); }
    // The stored text, or none for an absent key. A key stored without "="
    // is present with a null text.
    std::optional<QString> value(const QString &key) const;
    QString text(const QString &key) const { return map_->value(key); }
    void set(const QString &key, const QString &text)
    {
        map_->insert(key, text.isNull() ? QString("") : text);
    }
    void remove(const QString &key) { map_->remove(key); }
    // Copies a key; an absent or bare source leaves the target as the source is.
    void copy(const QString &from, const QString &to);

    // Empty text reads as 0; an absent key or a key without a value is no number.
    bool isNumber(const QString &key) const;
    // The whole-number part of a count, 0 when absent, no number or below 0;
    // a count beyond the largest reads as the largest.
    int count(const QString &key) const;
    // A stored number, or none.
    std::optional<double> number(const QString &key) const;

    // Entry numbers are ints: a list at this count cannot take another entry.
    static constexpr int kLargestCount = std::numeric_limits<int>::max();
    static const QString kListFull;
    bool full(const NumberedList &list) const { return size(list) >= kLargestCount; }

    // Every entry of a list moves in and out whole: a field the moved entry
    // lacks is absent at its new place.
    void moveEntry(const NumberedList &list, int from, int to);
    void removeEntry(const NumberedList &list, int n);
    // Deletes entry k: the later entries move down by one, the last goes, the count drops.
    void deleteEntry(const NumberedList &list, int k);
    // Frees place k: entries from the last down to k move up by one and the
    // count rises; k is then empty for the caller to write. False, with
    // nothing changed, when the list is full.
    bool openEntry(const NumberedList &list, int k);
    // The number a new last entry takes; the count rises to it. None, with
    // nothing changed, when the list is full.
    std::optional<int> appendEntry(const NumberedList &list);
    int size(const NumberedList &list) const { return count(list.countKey); }
    // The entries within the count that hold at least one of the list's fields,
    // ascending. A count is only a claim: the keys present bound the work, so an
    // absurd count costs no more than the entries that exist.
    QList<int> entries(const NumberedList &list) const;
    // The same between two numbers, whatever the count.
    QList<int> entries(const NumberedList &list, qint64 from, qint64 to) const;

    // Each place from a to b - 1 takes the entry after it, as a move of every
    // place would, an absent entry emptying its new place; b keeps its own.
    // Only the entries present are walked.
    void shiftDown(const NumberedList &list, int a, int b, const EntryMoves &moves = {});
    // Each place from a + 1 to b takes the entry before it; a keeps its own.
    void shiftUp(const NumberedList &list, int a, int b, const EntryMoves &moves = {});
    // Entries of `to` from its first to `count` become those of `from`, field
    // by field: a field absent in `from` is absent in `to`.
    void copyEntries(const NumberedList &from, const NumberedList &to, int count);

    // Whether a text can stand in the configuration's text form, which has no escaping.
    static bool storable(const QString &text);
    static const QString kNotStorable;

private:
    // The moves given, the list's own field moves for those not given.
    EntryMoves orFieldByField(const NumberedList &list, const EntryMoves &moves);
    PropertyMapPtr map_;
};
