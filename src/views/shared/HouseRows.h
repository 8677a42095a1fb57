#pragma once
#include "HouseList.h"
#include "Rows.h"

#include <QQmlEngine>

// The zones of a cloud house list as rows or tiles, matched to the walk by
// position. A refresh updates rows in place, appends new ones and removes
// those beyond the last zone, which would otherwise show dead values as live.
class HouseRows : public PolledRows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
public:
    HouseRows(HouseList::Form form, QObject *parent) : PolledRows(parent), form_(form) { }
    int rowCount(const QModelIndex & = {}) const override { return int(items_.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows a house list text; gives the number of zones in it.
    int show(const QString &text);
    void clear();
    const HouseRoomItem &at(int row) const { return items_[size_t(row)]; }

    // The one-line desktop row: the zone name turns red for a house that is
    // offline, the readings red when one of them has failed.
    static QString roomNameColor(const HouseRoomItem &item);
    static QString roomInfoColor(const HouseRoomItem &item);

    Q_INVOKABLE void choose(int row) { emit chosen(row); }

signals:
    void chosen(int row);

private:
    HouseList::Form form_;
    std::vector<HouseRoomItem> items_;
};
