#pragma once
#include "Clock.h"
#include "LocalConfig.h"
#include "Poll.h"
#include "Values.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class Communication;
struct ZoneReply;

// What a zone tile shows of one zone of a reply.
struct Zone {
    int house_type = 0;
    QString name = QStringLiteral("x温室x区");
    QString temp = QStringLiteral("0℃");
    QString wet = QStringLiteral("0%");
    QString light = QStringLiteral("0lux");
    QString online = QStringLiteral("在线");
    QString status = QStringLiteral("自动");
    QString color_temp = QStringLiteral("#FFFFFF");
    QString color_wet = QStringLiteral("#FFFFFF");
    QString color_light = QStringLiteral("#FFFFFF");
    QString color_online = QStringLiteral("#FFFFFF");
    QString color_status = QStringLiteral("#FFFFFF");
    QString ip;
    int port = 0;
};

using EnterCallback = std::function<void(const QString &ip, int port)>;

// One zone tile of the wall, 350 x 365, at its place in its house block.
class LocalItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a house block")
    Q_PROPERTY(int x MEMBER x_ CONSTANT FINAL)
    Q_PROPERTY(int y MEMBER y_ CONSTANT FINAL)
    Q_PROPERTY(int sequence MEMBER sequence_ CONSTANT FINAL)
    Q_PROPERTY(QString firstColor READ firstColor CONSTANT FINAL)
    Q_PROPERTY(QString secondColor READ secondColor CONSTANT FINAL)
    Q_PROPERTY(bool hasZone READ hasZone NOTIFY zoneChanged FINAL)
    Q_PROPERTY(LabelValue *lbname MEMBER lbname CONSTANT FINAL)
    Q_PROPERTY(LabelValue *online MEMBER online CONSTANT FINAL)
    Q_PROPERTY(LabelValue *status MEMBER status CONSTANT FINAL)
    Q_PROPERTY(LabelValue *temperature MEMBER temperature CONSTANT FINAL)
    Q_PROPERTY(LabelValue *wet MEMBER wet CONSTANT FINAL)
    Q_PROPERTY(LabelValue *light MEMBER light CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_enter MEMBER btn_enter CONSTANT FINAL)

public:
    static constexpr int kWidth = 350, kHeight = 365;

    LocalItem(int x, int y, int sequence, QObject *parent);

    LabelValue *const lbname = new LabelValue(this, "lbname");
    LabelValue *const online = new LabelValue(this, "online");
    LabelValue *const status = new LabelValue(this, "status");
    LabelValue *const temperature = new LabelValue(this, "temperature");
    LabelValue *const wet = new LabelValue(this, "wet");
    LabelValue *const light = new LabelValue(this, "light");
    ActionValue *const btn_enter = new ActionValue(this, "btn_enter", QStringLiteral("进入温室"));

    void setCallback(EnterCallback callback) { callback_ = std::move(callback); }
    void setZone(const Zone &zone);
    const std::optional<Zone> &zone() const { return zone_; }
    bool hasZone() const { return zone_.has_value(); }
    int sequence() const { return sequence_; }
    QString firstColor() const;
    QString secondColor() const;
    void btn_enter_clickHandler();

signals:
    void zoneChanged();

private:
    int x_, y_, sequence_;
    std::optional<Zone> zone_;
    EnterCallback callback_;
};

// One house of the wall: its zone tiles, its own connection to the house's
// controller and its poll every 5 s.
class LocalHouseRoom : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the local monitor")
    Q_PROPERTY(int x MEMBER x_ CONSTANT FINAL)
    Q_PROPERTY(int y MEMBER y_ CONSTANT FINAL)
    Q_PROPERTY(int width READ width CONSTANT FINAL)
    Q_PROPERTY(int height READ height CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<LocalItem> roomarray READ roomObjects CONSTANT FINAL)

public:
    static constexpr int kPollMs = 5000;

    // Placed on the wall at its first row and column.
    LocalHouseRoom(int column, int row, QObject *parent);
    ~LocalHouseRoom() override;

    void setRoom(const LocalRoom &room, int columns, int rows);
    void setCallback(EnterCallback callback) { callback_ = std::move(callback); }
    // Stops the poll; the block asks nothing more.
    void clearPoll() { poll_.stop(); }
    bool polling() const { return poll_.running(); }

    int width() const { return 360 * columns_; }
    int height() const { return 400 * rows_; }
    const std::vector<LocalItem *> &roomarray() const { return roomarray_; }
    QQmlListProperty<LocalItem> roomObjects();
    const LocalRoom &room() const { return room_; }

    // The tile record of zone k of a reply for a house.
    static Zone zoneOf(const LocalRoom &room, const ZoneReply &reply, qsizetype k);

private:
    void setUp();
    void query();
    void onReply(const ZoneReply &reply);

    int x_, y_;
    LocalRoom room_;
    int columns_ = 1, rows_ = 1;
    EnterCallback callback_;
    std::vector<LocalItem *> roomarray_;
    Communication *comm_ = nullptr;
    TimerSlot timer_{"LocalHouseRoom.timer"};
    Poll poll_{this, timer_, kPollMs, kPollMs, [this] { query(); }};
};

// Where the houses of a list go on a wall of a given number of columns.
namespace LocalWall {
struct Place {
    int column = 0, row = 0, rows = 0; // rows 0: the house has no zones and no block
};
// Columns of a screen width: one per whole 360 pixels, and always at least one.
int columnsFor(int screenWidth);
std::vector<Place> place(const std::vector<int> &zoneCounts, int columns);
} // namespace LocalWall
