#include "SensorGroup.h"

#include "RoomMemory.h"

namespace {
struct KindLook {
    const char *icon;
    const char *unit;
};
constexpr KindLook kKinds[] = {
    {"thermometer", "℃"},
    {"drop", "%"},
    {"co2", "mg/m³"},
    {"sun", "lux"},
    {"gas", "mg/m³"},
    {"molecule", "mg/m³"},
};
} // namespace

SensorGroup::SensorGroup(QObject *parent, const char *name) : QObject(parent)
{
    setObjectName(QLatin1String(name));
    updateText();
}

void SensorGroup::setType(int kind)
{
    kind_ = kind;
    updateText();
}

void SensorGroup::setData(const QString &name, const QString &value, const Lines &lines, int kind)
{
    name_ = name;
    value_ = value;
    lines_ = lines;
    kind_ = kind;
    updateText();
}

void SensorGroup::updateText()
{
    // A kind outside the table keeps the icon and unit it had.
    if (kind_ >= 0 && kind_ < int(std::size(kKinds))) {
        icon_ = QString::fromUtf8(kKinds[kind_].icon);
        unit_ = QString::fromUtf8(kKinds[kind_].unit);
    }
    emit changed();
}

QStringList SensorGroup::lines() const
{
    QStringList out;
    for (size_t i = 0; i < 4; ++i)
        out << lines_[i].value_or(QString());
    return out;
}

QList<bool> SensorGroup::shown() const
{
    QList<bool> out;
    for (size_t i = 0; i < 4; ++i)
        out << lines_[i].has_value();
    return out;
}

bool SensorGroup::fault() const { return value_.startsWith(QStringLiteral("故障")); }

void GasCards::onItemParse(const QStringList &items, int index, SensorGroup *card, const QString &label,
    const QString &unit, int scaleMilli, int kind)
{
    const auto item = RoomMemory::read(items, index, unit, scaleMilli, kind);
    if (!item)
        return;
    if (item->typeOnly)
        return card->setType(kind);
    card->setData(label, item->value, item->lines, kind);
}
