#include "RoomListWinView.h"

#include "CommonInformation.h"
#include "Device.h"
#include "HouseEntry.h"
#include "Navigator.h"
#include "OrvelLoginOutBox.h"
#include "OrvelLoginRequest.h"
#include "PictureFetcher.h"
#include "Platform.h"
#include "Popups.h"
#include "RoomItemGroup.h"

#include <QQuickWindow>

#include <cmath>

QVariant WallTiles::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role != Qt::UserRole)
        return {};
    return QVariant::fromValue(at(index.row()));
}

void WallTiles::append(RoomItemGroup *tile)
{
    beginInsertRows({}, count(), count());
    tiles_.push_back(tile);
    endInsertRows();
    emit countChanged();
}

void WallTiles::removeFrom(int first)
{
    if (first >= count())
        return;
    beginRemoveRows({}, first, count() - 1);
    std::vector<RoomItemGroup *> gone(tiles_.begin() + first, tiles_.end());
    tiles_.resize(size_t(first));
    endRemoveRows();
    emit countChanged();
    // A tile that goes takes its open box with it, and the wall goes on as
    // when the box is closed.
    for (RoomItemGroup *tile : gone) {
        tile->stopPictures();
        tile->dropBox();
    }
    // The grid lets go of the tiles' delegates when it lays out before the next
    // frame; the tiles go after that, so that no delegate outlives its tile.
    const auto *wall = qobject_cast<QQuickItem *>(parent());
    QQuickWindow *window = wall ? wall->window() : nullptr;
    if (!window) {
        for (RoomItemGroup *tile : gone)
            tile->deleteLater();
        return;
    }
    QList<QPointer<RoomItemGroup>> later(gone.begin(), gone.end());
    connect(
        window, &QQuickWindow::afterAnimating, this,
        [later] {
            for (const QPointer<RoomItemGroup> &tile : later)
                if (tile)
                    tile->deleteLater();
        },
        Qt::SingleShotConnection);
    window->update();
}

QSize RoomListWinView::cellFor(double factor)
{
    // A hair above, so that a product that is whole on paper is not rounded down below it.
    const double root = std::sqrt(factor);
    return {int(std::floor(kBaseWidth * root + 1e-9)), int(std::floor(kBaseHeight * root + 1e-9))};
}

int RoomListWinView::capacity(QSize screen, QSize cell)
{
    if (cell.width() <= 0 || cell.height() <= 0)
        return 0;
    return (2 * screen.width() / cell.width()) * (2 * screen.height() / cell.height());
}

int RoomListWinView::columnsFor(int widthUnits, int cellWidth)
{
    // Never none: a cell wider than the screen still stands in a column of its own.
    return cellWidth > 0 ? std::max(1, widthUnits / cellWidth) : 1;
}

double RoomListWinView::nextFactor(double factor) { return std::round((factor + 0.1) * 10) / 10; }

RoomListWinView::RoomListWinView(QQuickItem *parent) : View(parent), pictures_(new PictureFetcher(this))
{
    btn_big->setIcon(QStringLiteral("zoom-in"));
    btn_small->setIcon(QStringLiteral("zoom-out"));
    connect(btn_big, &ActionValue::triggered, this, &RoomListWinView::btn_big_clickHandler);
    connect(btn_small, &ActionValue::triggered, this, &RoomListWinView::btn_small_clickHandler);
}

RoomListWinView::~RoomListWinView()
{
    // The pending refresh dies with the wall. The slot is not cleared here: a
    // wall that replaced this one may have armed it already.
    // However the wall was left, a phone-shaped view after it gets its window back.
    auto *nav = dynamic_cast<Navigator *>(CommonInformation::get().navigator);
    if (nav && nav->current() && nav->current() != this) {
        const auto *next = qobject_cast<View *>(nav->current());
        if (next && next->designWidth() == 720)
            restoreWindow();
    }
}

void RoomListWinView::created()
{
    const auto &ci = CommonInformation::get();
    screen_ = Device::screenSize();
    // The desktop's own width in units; on iOS the screen's points.
    widthUnits_ = ci.os == OS::IOS ? screen_.width() : int(screen_.width() * ci.resScaling);
    setDesignWidth(std::max(kBaseWidth, int(screen_.width() * ci.resScaling)));
    fillScreen();
    sum = 0;
    columns_ = columnsFor(widthUnits_, width_show);
    showall();
    refresh_.start();
}

void RoomListWinView::queryNewData() { clr_->send(); }

void RoomListWinView::onOrvelLoginBack(quint64 asked, const CloudReply &reply)
{
    // An answer overtaken by a newer one would show older values as the latest.
    if (!reply.accepted() || !clr_->newest({asked}))
        return;
    auto &ci = CommonInformation::get();
    ci.usertype = reply.usertype.trimmed();
    ci.orvelUserType = ci.usertype;
    ci.orvelHouses = reply.houses.trimmed();
    showall();
    emit refreshed();
}

void RoomListWinView::showall()
{
    const int zones = itemarray->show(CommonInformation::get().orvelHouses);
    const int before = tiles->count();
    for (int i = 0; i < zones; ++i) {
        if (i < tiles->count())
            tiles->at(i)->setData(itemarray->at(i));
        else
            place(i);
    }
    // Tiles beyond the last zone would show dead values as live.
    tiles->removeFrom(zones);
    sum = tiles->count();
    if (tiles->count() != before)
        emit wallChanged();
}

void RoomListWinView::place(int index)
{
    RoomItemGroup::setWidth_show(width_show);
    RoomItemGroup::setHeight_show(height_show);
    RoomItemGroup::setMultiple(multiple);
    auto *tile = new RoomItemGroup(index % columns_, index / columns_, this, pictures_, this);
    connect(tile, &RoomItemGroup::entered, this, &RoomListWinView::enter);
    connect(tile, &RoomItemGroup::alarmed, this, &RoomListWinView::alarm);
    connect(tile, &RoomItemGroup::boxReturned, this, &RoomListWinView::boxReturned);
    connect(tile, &RoomItemGroup::boxAccepted, this, [this] {
        restoreWindow();
        open(QStringLiteral("RoomListView"));
    });
    tile->setData(itemarray->at(index));
    tile->create();
    // Pictures wait while a box is open or the wall is being left.
    if (paused_)
        tile->stopPictures();
    tiles->append(tile);
}

void RoomListWinView::removeTiles()
{
    RoomItemGroup::clearClob();
    tiles->removeFrom(0);
    itemarray->clear();
    sum = 0;
    emit wallChanged();
}

void RoomListWinView::refreshNow()
{
    paused_ = false;
    refresh_.stop();
    queryNewData();
    refresh_.resume();
}

void RoomListWinView::btn_big_clickHandler()
{
    // Without tiles every size fits, and the search for the largest would not end.
    if (sum == 0)
        return;
    if (capacity(screen_, cellFor(nextFactor(multiple))) < sum) {
        MobileAlert::alert(QStringLiteral("已经到最大"), this);
        return;
    }
    do {
        multiple = nextFactor(multiple);
    } while (capacity(screen_, cellFor(nextFactor(multiple))) >= sum);
    const QSize cell = cellFor(multiple);
    width_show = cell.width();
    height_show = cell.height();
    columns_ = columnsFor(widthUnits_, width_show);
    removeTiles();
    refreshNow();
}

void RoomListWinView::btn_small_clickHandler()
{
    if (multiple <= 1) {
        multiple = 1;
        MobileAlert::alert(QStringLiteral("已经到最小"), this);
        return;
    }
    multiple = 1;
    width_show = kBaseWidth;
    height_show = kBaseHeight;
    columns_ = columnsFor(widthUnits_, width_show);
    removeTiles();
    refreshNow();
}

void RoomListWinView::stopAll()
{
    paused_ = true;
    refresh_.stop();
    for (RoomItemGroup *tile : tiles->all())
        tile->stopPictures();
}

void RoomListWinView::resumeAll()
{
    paused_ = false;
    refresh_.resume();
    for (RoomItemGroup *tile : tiles->all())
        tile->resumePictures();
}

void RoomListWinView::enter(RoomItemGroup *tile)
{
    stopAll();
    tile->openBox();
}

void RoomListWinView::boxReturned()
{
    // The box may have pointed the connection at the house and the user code at
    // "admin"; the wall goes on under the cloud account.
    HouseEntry::restoreCloud();
    if (RoomItemGroup::clob_compare && RoomItemGroup::clob_compare->shown())
        return;
    resumeAll();
}

void RoomListWinView::alarm(RoomItemGroup *tile)
{
    stopAll();
    RoomItemGroup::clearClob();
    auto &ci = CommonInformation::get();
    ci.setSerial(tile->data().roomid);
    ci.m_port = tile->data().port;
    restoreWindow();
    open(QStringLiteral("OrvelRoomConstraintView"));
}
