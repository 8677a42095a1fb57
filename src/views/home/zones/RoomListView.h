#pragma once
#include "Poll.h"
#include "Rows.h"
#include "Values.h"
#include "View.h"

#include <memory>

struct ZoneReply;

// The rows of the zone list, one per zone record of the last reply.
class RoomRows : public PolledRows {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the zone list")
public:
    struct Row {
        QString name, serial, comm, comm_color, control, control_color, temperature, tem_color, wet,
            wet_color, light, light_color, co2, co2_color, radiation, radiation_color, photosynthesis,
            photosynthesis_color, groundwet1, groundwet2, groundwet3, groundec1, groundec2, groundec3;
        // The probes' colours, red for a failed one.
        QStringList groundwet_colors, groundec_colors;
        bool operator==(const Row &) const = default;
    };
    using PolledRows::PolledRows;
    int rowCount(const QModelIndex & = {}) const override { return int(rows_.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // A reply's rows; those that changed are updated in place.
    void show(std::vector<Row> rows) { refill(rows_, std::move(rows)); }
    // The user chose a row.
    Q_INVOKABLE void choose(int row) { emit chosen(row); }
    const std::vector<Row> &rows() const { return rows_; }
    static Row rowOf(const ZoneReply &reply, qsizetype i, const QString &suffix = QStringLiteral("号区"));
    // A soil probe's humidity in tenths of a per cent, cut to whole tenths: "567" shows "5.6".
    static QString soilWet(const QString &field);

    bool torvane = false;
    bool soil = false; // the rows show their soil probes

signals:
    void chosen(int row);

private:
    std::vector<Row> rows_;
};

// The zones of the signed-in house with their state and main readings,
// refreshed every 10 s.
class RoomListView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RoomRows *roomlist MEMBER roomlist CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(ActionValue *enter_roomlist MEMBER enter_roomlist CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_usermanager MEMBER bt_usermanager CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_wsconfigure MEMBER bt_wsconfigure CONSTANT FINAL)
    Q_PROPERTY(ActionValue *home MEMBER home CONSTANT FINAL)
    Q_PROPERTY(ActionValue *upd_pwd MEMBER upd_pwd CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
    Q_PROPERTY(bool torvane READ torvane CONSTANT FINAL)

public:
    static inline TimerSlot timeout{"RoomListView.timeout"};

    explicit RoomListView(QQuickItem *parent = nullptr);

    RoomRows *const roomlist = new RoomRows(this);
    LabelValue *const lb_title = new LabelValue(this, "lb_title");
    ActionValue *const enter_roomlist = new ActionValue(this, "enter_roomlist", QStringLiteral("切换温室"));
    ActionValue *const bt_usermanager = new ActionValue(this, "bt_usermanager", QStringLiteral("用户管理"));
    ActionValue *const bt_wsconfigure = new ActionValue(this, "bt_wsconfigure", QStringLiteral("气象站设置"));
    ActionValue *const home = new ActionValue(this, "home", QStringLiteral("刷新"));
    ActionValue *const upd_pwd = new ActionValue(this, "upd_pwd", QStringLiteral("修改密码"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

    bool torvane() const { return torvane_; }
    Q_INVOKABLE void roomlist_clickHandler(int row);
    void enter_roomlist_clickHandler();

protected:
    // What sets the livestock twin of this list apart.
    struct Edition {
        TimerSlot *slot;
        QString self, detail, rowSuffix, titleSuffix, plainTitle;
        bool weatherStation = true;
        bool monitorSwitch = true; // the switch button also leads to the local monitor
        bool soilProbes = false; // each row shows its zone's soil probes
    };
    RoomListView(QQuickItem *parent, Edition edition);
    void created() override;

private:
    void poll();
    void onReply(const ZoneReply &reply);
    void leave(const QString &kind);

    Edition edition_;
    LoadingNotice loading_;
    Poll poll_{this, *edition_.slot, 300, 10000, [this] { poll(); }};
    bool torvane_ = false;
};

// The zone list of the livestock phone edition: pens instead of zones, each
// leading to its house page.
class BreadingRoomListView : public RoomListView {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline TimerSlot timeout{"BreadingRoomListView.timeout"};
    explicit BreadingRoomListView(QQuickItem *parent = nullptr);
};
