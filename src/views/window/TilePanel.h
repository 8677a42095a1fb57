#pragma once
#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

class RoomItemGroup;

// The values of a wall tile, painted in one go. A wall refreshes hundreds of
// values every few seconds; painting them here keeps a refresh to setting
// texts and asking for one repaint per tile, with no bindings to evaluate.
// It paints at the tile's size; `factor` is the tile's scale against its
// smallest cell, where the layout is measured.
class TilePanel : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RoomItemGroup *tile READ tile WRITE setTile NOTIFY tileChanged FINAL)
    Q_PROPERTY(double factor MEMBER factor_ NOTIFY styleChanged FINAL)
    Q_PROPERTY(int valueSize MEMBER valueSize_ NOTIFY styleChanged FINAL)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily_ NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor textColor MEMBER textColor_ NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor mutedColor MEMBER mutedColor_ NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor chipColor MEMBER chipColor_ NOTIFY styleChanged FINAL)
    // Where the picture leaves room, in layout units.
    Q_PROPERTY(int readingsX MEMBER readingsX_ NOTIFY styleChanged FINAL)
    Q_PROPERTY(int chipsY MEMBER chipsY_ NOTIFY styleChanged FINAL)
    Q_PROPERTY(int positionsY MEMBER positionsY_ NOTIFY styleChanged FINAL)

public:
    explicit TilePanel(QQuickItem *parent = nullptr);
    RoomItemGroup *tile() const { return tile_; }
    void setTile(RoomItemGroup *tile);
    void paint(QPainter *painter) override;

signals:
    void tileChanged();
    void styleChanged();

private:
    QPointer<RoomItemGroup> tile_;
    double factor_ = 1;
    int valueSize_ = 26;
    QString fontFamily_;
    QColor textColor_{0x1B, 0x25, 0x20};
    QColor mutedColor_{0x66, 0x73, 0x6B};
    QColor chipColor_{0x26, 0x33, 0x2B};
    int readingsX_ = 190;
    int chipsY_ = 140;
    int positionsY_ = 180;
};
