#pragma once
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <array>
#include <optional>

struct MemoryItem;

// One card of a livestock zone: a quantity's main value and up to four of its
// channels, with the icon (and unit) of its kind.
class SensorGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by its screen")
    Q_PROPERTY(QString name READ objectName CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString caption READ caption NOTIFY changed FINAL)
    Q_PROPERTY(QString value READ value NOTIFY changed FINAL)
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed FINAL)
    Q_PROPERTY(QList<bool> shown READ shown NOTIFY changed FINAL)
    Q_PROPERTY(bool more READ more NOTIFY changed FINAL)
    Q_PROPERTY(QString icon READ icon NOTIFY changed FINAL)
    Q_PROPERTY(QString unit READ unit NOTIFY changed FINAL)
    Q_PROPERTY(bool fault READ fault NOTIFY changed FINAL)

public:
    using Lines = std::array<std::optional<QString>, 5>;
    SensorGroup(QObject *parent, const char *name);

    void setType(int kind = 0);
    void setData(const QString &name, const QString &value, const Lines &lines = {}, int kind = 0);

    QString title() const { return name_ + value_; }
    QString caption() const { return name_; }
    QString value() const { return value_; }
    // Lines 1 to 4; `shown` says which have a value.
    QStringList lines() const;
    QList<bool> shown() const;
    bool more() const { return lines_[4].has_value(); }
    QString icon() const { return icon_; }
    QString unit() const { return unit_; }
    int kind() const { return kind_; }
    bool fault() const;

signals:
    void changed();

private:
    void updateText();

    QString name_, value_;
    Lines lines_{QString(), QString(), QString(), QString(), QString()};
    int kind_ = 0;
    QString icon_, unit_;
};

namespace GasCards {
// Fills `card` from item `index` of a zone's memory reply (see RoomMemory::read):
// a missing item leaves it, an item without channels gives it only the kind.
void onItemParse(const QStringList &items, int index, SensorGroup *card, const QString &label,
    const QString &unit, int scaleMilli, int kind);
} // namespace GasCards
