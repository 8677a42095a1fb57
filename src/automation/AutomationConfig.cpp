#include "AutomationConfig.h"

#include <algorithm>
#include <limits>

#include "CommonInformation.h"
#include "NumberText.h"

const QString AutomationConfig::kNotStorable = QStringLiteral("不能含有“^”、“=”或换行");

AutomationConfig::AutomationConfig()
{
    auto &ci = CommonInformation::get();
    if (!ci.config)
        ci.config = std::make_shared<PropertyMap>();
    map_ = ci.config;
}

AutomationConfig::AutomationConfig(PropertyMapPtr map)
    : map_(map ? std::move(map) : std::make_shared<PropertyMap>())
{ }

std::optional<QString> AutomationConfig::value(const QString &key) const
{
    const auto it = map_->constFind(key);
    if (it == map_->cend())
        return std::nullopt;
    return *it;
}

void AutomationConfig::copy(const QString &from, const QString &to)
{
    const auto it = map_->constFind(from);
    if (it == map_->cend())
        map_->remove(to);
    else
        map_->insert(to, *it);
}

bool AutomationConfig::isNumber(const QString &key) const
{
    const auto it = map_->constFind(key);
    return it != map_->cend() && !it->isNull() && NumberText::isNumber(*it);
}

int AutomationConfig::count(const QString &key) const
{
    if (!isNumber(key))
        return 0;
    const auto whole = NumberText::whole(map_->value(key));
    bool ok = false;
    const int n = whole ? whole->toInt(&ok) : 0;
    // Room for one more entry at the largest count, so that an append or an
    // insert never overflows.
    return ok && n > 0 ? std::min(n, std::numeric_limits<int>::max() - 1) : 0;
}

std::optional<double> AutomationConfig::number(const QString &key) const
{
    if (!isNumber(key))
        return std::nullopt;
    const QString t = map_->value(key).trimmed();
    return t.isEmpty() ? 0.0 : t.toDouble();
}

QList<int> AutomationConfig::entries(const NumberedList &list) const
{
    return presentEntries(*map_, list.prefix, list.fields, list.first, qint64(list.first) + size(list) - 1);
}

void AutomationConfig::moveEntry(const NumberedList &list, int from, int to)
{
    for (const QString &field : list.fields)
        copy(list.key(from, field), list.key(to, field));
}

void AutomationConfig::removeEntry(const NumberedList &list, int n)
{
    for (const QString &field : list.fields)
        map_->remove(list.key(n, field));
}

void AutomationConfig::deleteEntry(const NumberedList &list, int k)
{
    const int n = size(list);
    const int last = n + list.first - 1;
    if (k < list.first || k > last)
        return;
    // Only the entries present move: an absent one moves as nothing, and the
    // place it comes to is emptied by the entry that left it.
    const QList<int> present = entries(list);
    removeEntry(list, k);
    for (qsizetype j = 0; j < present.size(); ++j) {
        const int i = present[j];
        if (i <= k)
            continue;
        moveEntry(list, i, i - 1);
        if (j + 1 == present.size() || present[j + 1] != i + 1)
            removeEntry(list, i);
    }
    set(list.countKey, QString::number(n - 1));
}

void AutomationConfig::openEntry(const NumberedList &list, int k)
{
    const int n = size(list);
    const QList<int> present = entries(list);
    for (qsizetype j = present.size() - 1; j >= 0; --j) {
        const int i = present[j];
        if (i < k)
            break;
        moveEntry(list, i, i + 1);
        if (j == 0 || present[j - 1] != i - 1)
            removeEntry(list, i);
    }
    removeEntry(list, k);
    set(list.countKey, QString::number(n + 1));
}

int AutomationConfig::appendEntry(const NumberedList &list)
{
    const int n = size(list);
    const int k = n + list.first;
    removeEntry(list, k);
    set(list.countKey, QString::number(n + 1));
    return k;
}

bool AutomationConfig::storable(const QString &text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('^') || c == QLatin1Char('=') || c == QLatin1Char('\n')
            || c == QLatin1Char('\r'))
            return false;
    return true;
}
