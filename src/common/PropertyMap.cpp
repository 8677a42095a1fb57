#include "PropertyMap.h"

#include <algorithm>

void PropertyMap::Builder::add(qsizetype at, QStringView line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    const QStringView key = eq < 0 ? line : line.left(eq);
    // A line without "=" gives its key a null value, "k=" an empty one.
    const Ref value = eq < 0 ? Ref{0, -1} : Ref{at + eq + 1, line.size() - eq - 1};
    if (!slots_.empty() && !(previous_ < key))
        ordered_ = false;
    previous_ = key;
    slots_.push_back({{at, key.size()}, value});
}

PropertyMap PropertyMap::Builder::finish(const QString &text)
{
    PropertyMap map;
    map.base_ = text;
    map.slots_ = std::move(slots_);
    slots_ = {};
    previous_ = {};
    if (!ordered_) {
        const auto less = [&](const Slot &a, const Slot &b) { return map.view(a.key) < map.view(b.key); };
        // Stable, so that of equal keys the later line comes last and wins.
        std::stable_sort(map.slots_.begin(), map.slots_.end(), less);
        auto &s = map.slots_;
        size_t out = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            if (i + 1 < s.size() && map.view(s[i].key) == map.view(s[i + 1].key))
                continue;
            s[out++] = s[i];
        }
        s.resize(out);
    }
    ordered_ = true;
    return map;
}

PropertyMap::PropertyMap(std::initializer_list<std::pair<QString, QString>> entries)
{
    for (const auto &[key, value] : entries)
        insert(key, value);
}

void PropertyMap::clear()
{
    base_.clear();
    own_.clear();
    ownUsed_ = 0;
    slots_.clear();
}

QString PropertyMap::string(const Ref &r) const
{
    if (r.size < 0)
        return {};
    if (r.size == 0)
        return QStringLiteral("");
    return view(r).toString();
}

qsizetype PropertyMap::lowerIndex(QStringView key) const
{
    const auto it = std::lower_bound(slots_.cbegin(), slots_.cend(), key,
        [this](const Slot &s, QStringView k) { return view(s.key) < k; });
    return it - slots_.cbegin();
}

bool PropertyMap::contains(const QString &key) const { return constFind(key) != cend(); }

PropertyMap::const_iterator PropertyMap::constFind(const QString &key) const
{
    const qsizetype i = lowerIndex(key);
    return {this, i < size() && view(slots_[size_t(i)].key) == key ? i : size()};
}

QString PropertyMap::value(const QString &key, const QString &fallback) const
{
    const auto it = constFind(key);
    return it == cend() ? fallback : it.value();
}

PropertyMap::Ref PropertyMap::keep(QStringView text)
{
    if (text.isNull())
        return {0, -1};
    if (text.isEmpty())
        return {0, 0};
    const qsizetype at = own_.size();
    own_ += text;
    ownUsed_ += text.size();
    return {~at, text.size()};
}

void PropertyMap::release(const Ref &r)
{
    if (r.at < 0 && r.size > 0)
        ownUsed_ -= r.size;
}

void PropertyMap::compactIfWasteful()
{
    // Rewritten once the texts nobody refers to outgrow both the live ones and
    // the entries, so that a change costs a constant share of a rewrite.
    const qsizetype waste = own_.size() - ownUsed_;
    if (waste <= ownUsed_ || waste <= 4096 + size())
        return;
    QString kept;
    kept.reserve(ownUsed_);
    const QStringView old(own_);
    const auto move = [&](Ref &r) {
        if (r.at >= 0 || r.size <= 0)
            return;
        const qsizetype at = kept.size();
        kept += old.mid(~r.at, r.size);
        r.at = ~at;
    };
    for (Slot &s : slots_) {
        move(s.key);
        move(s.value);
    }
    own_ = kept;
}

void PropertyMap::insert(const QString &key, const QString &value)
{
    const qsizetype i = lowerIndex(key);
    if (i < size() && view(slots_[size_t(i)].key) == key) {
        Slot &s = slots_[size_t(i)];
        release(s.value);
        s.value = keep(value);
    } else {
        // A null key is the empty key, as a map of strings has it.
        const Ref k = key.isEmpty() ? Ref{0, 0} : keep(key);
        slots_.insert(slots_.begin() + i, Slot{k, keep(value)});
    }
    compactIfWasteful();
}

qsizetype PropertyMap::remove(const QString &key)
{
    const auto it = constFind(key);
    if (it == cend())
        return 0;
    const Slot &s = slots_[size_t(it.i_)];
    release(s.key);
    release(s.value);
    slots_.erase(slots_.begin() + it.i_);
    compactIfWasteful();
    return 1;
}

QString PropertyMap::take(const QString &key)
{
    const QString was = value(key);
    remove(key);
    return was;
}

QStringList PropertyMap::keys() const
{
    QStringList out;
    out.reserve(size());
    for (const Slot &s : slots_)
        out << string(s.key);
    return out;
}

bool PropertyMap::operator==(const PropertyMap &other) const
{
    if (size() != other.size())
        return false;
    for (size_t i = 0; i < slots_.size(); ++i)
        if (view(slots_[i].key) != other.view(other.slots_[i].key)
            || view(slots_[i].value) != other.view(other.slots_[i].value))
            return false;
    return true;
}
