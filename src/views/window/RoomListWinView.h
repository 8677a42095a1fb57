#pragma once
#include "Clock.h"
#include "HouseRows.h"
#include "OrvelLoginRequest.h"
#include "Poll.h"
#include "Values.h"
#include "View.h"

#include <QAbstractListModel>

class RoomItemGroup;
class PictureFetcher;

// The wall's tiles as a list that grows, shrinks and updates in place, so
// that a refresh rebuilds no tile whose zone is still there.
class WallTiles : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the wall")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex & = {}) const override { return count(); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "tile"}}; }
    int count() const { return int(tiles_.size()); }
    RoomItemGroup *at(int i) const { return tiles_[size_t(i)]; }
    const std::vector<RoomItemGroup *> &all() const { return tiles_; }
    void append(RoomItemGroup *tile);
    // Removes the tiles from `first` on; they are deleted.
    void removeFrom(int first);
signals:
    void countChanged();

private:
    std::vector<RoomItemGroup *> tiles_;
};

// The monitoring wall of a cloud sign-in on a desktop: one tile per zone of
// the account's houses in a grid whose cell size the user enlarges and
// shrinks, refreshed by signing in to the cloud again every 5 s.
class RoomListWinView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WallTiles *tiles MEMBER tiles CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_big MEMBER btn_big CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_small MEMBER btn_small CONSTANT FINAL)
    Q_PROPERTY(int wallWidth READ wallWidth NOTIFY wallChanged FINAL)
    Q_PROPERTY(int cellWidth READ cellWidth NOTIFY wallChanged FINAL)
    Q_PROPERTY(int cellHeight READ cellHeight NOTIFY wallChanged FINAL)

public:
    static constexpr int kRefreshMs = 5000;
    static constexpr int kBaseWidth = 480, kBaseHeight = 440;

    static inline TimerSlot timeout{"RoomListWinView.timeout"};
    // Kept from one opening of the wall to the next.
    static inline double multiple = 1;
    static inline int width_show = kBaseWidth;
    static inline int height_show = kBaseHeight;
    static inline int sum = 0;

    // The cell for a size factor: 480 × 440 times its square root, rounded down.
    static QSize cellFor(double factor);
    // How many cells fit into twice the screen, each way rounded down.
    static int capacity(QSize screen, QSize cell);
    // Whole cells across the width in units, at least one.
    static int columnsFor(int widthUnits, int cellWidth);
    // The factor one step up, to the nearest tenth.
    static double nextFactor(double factor);

    explicit RoomListWinView(QQuickItem *parent = nullptr);
    ~RoomListWinView() override;

    HouseRows *const itemarray = new HouseRows(HouseList::Form::Wall, this);
    WallTiles *const tiles = new WallTiles(this);
    ActionValue *const btn_big = new ActionValue(this, "btn_big", QStringLiteral("放大"));
    ActionValue *const btn_small = new ActionValue(this, "btn_small", QStringLiteral("缩小"));

    int wallWidth() const { return columns_ * width_show; }
    int columns() const { return columns_; }
    int cellWidth() const { return width_show; }
    int cellHeight() const { return height_show; }

    void btn_big_clickHandler();
    void btn_small_clickHandler();
    // Shows the stored house list: tiles in place, new ones appended, those
    // beyond the last zone removed.
    void showall();
    // The answer to a refresh; only an answer newer than the one shown counts.
    void onOrvelLoginBack(quint64 asked, const CloudReply &reply);

signals:
    void wallChanged();
    // An accepted answer to a refresh is on the wall.
    void refreshed();

protected:
    void created() override;

private:
    void queryNewData();
    void refreshNow();
    void removeTiles();
    void stopAll();
    void resumeAll();
    void enter(RoomItemGroup *tile);
    void alarm(RoomItemGroup *tile);
    void boxReturned();
    void place(int index);

    Poll refresh_{this, timeout, kRefreshMs, kRefreshMs, [this] { queryNewData(); }};
    PictureFetcher *pictures_;
    QSize screen_;
    int widthUnits_ = kBaseWidth;
    int columns_ = 1;
    // Weeks of refreshes leave nothing behind: each request goes once answered or failed.
    CloudRefresh *const clr_ = new CloudRefresh(
        this, [this](const CloudRefresh::Ticket &t, const CloudReply &r) { onOrvelLoginBack(t.number, r); });
    // Refresh and pictures wait while a password box is open or the wall is left.
    bool paused_ = false;
};
