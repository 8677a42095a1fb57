#pragma once
#include "QueryRoomListRequest.h"
#include "Rows.h"

#include <QQmlEngine>

// One zone of the signed-in house as the desktop zone list shows it. Colours
// are "#rrggbb".
struct WinRoomRecord {
    QString name, serial;
    QString comm, comm_color, control, control_color;
    QString temperature, tem_color, wet, wet_color, light, light_color;
    std::optional<QString> co2; // none when the reply carries no CO2 list
    QString co2_color;
    std::optional<QString> radiation, photosynthesis; // none without their lists
    QString radiation_color, photosynthesis_color;

    // The record of zone `i` of a zone-list reply.
    static WinRoomRecord of(const ZoneRecord &zone, const ZoneExtraLists &extra, qsizetype i);
    bool operator==(const WinRoomRecord &) const = default;
};

// The zone list of the house signed in to, refreshed in place by each reply.
class WinRoomRows : public PolledRows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the main window")
    Q_PROPERTY(QString name READ objectName CONSTANT FINAL)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged FINAL)
    // Fixed when rows are made: a house of the Torvane type has no light reading.
    Q_PROPERTY(bool showLight READ showLight NOTIFY showLightChanged FINAL)
public:
    WinRoomRows(QObject *parent, const char *name);
    int rowCount(const QModelIndex & = {}) const override { return int(rows_.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void show(const ZoneReply &reply);
    void clear();
    const WinRoomRecord &at(int row) const { return rows_[size_t(row)]; }
    int selected() const { return selected_; }
    void setSelected(int row);
    bool showLight() const { return showLight_; }

    Q_INVOKABLE void choose(int row) { emit chosen(row); }

signals:
    void chosen(int row);
    void selectedChanged();
    void showLightChanged();

private:
    std::vector<WinRoomRecord> rows_;
    int selected_ = -1;
    bool showLight_ = true;
};
