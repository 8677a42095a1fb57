/*
 * Declares the main screen's parts, which QML reaches as constant properties, and the state that
 * ties them together. Two flags decide whether a house may be read, and two counters mark which
 * house and which zone a reply belongs to. The two polls at the end call the zone and gas queries,
 * which check that state themselves. The stream address, its generation and the playing flag share
 * one change signal.
 */
#pragma once
#include "DataHistoryGroup.h"
#include "DeskPanels.h"
#include "HouseRows.h"
#include "Poll.h"
#include "SensorGroup.h"
#include "Values.h"
#include "View.h"
#include "WinRoomRows.h"

class Communication;

// The desktop card of one quantity; it shows its unit apart from the value.
class WinSensorGroup : public SensorGroup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by its window")
public:
    using SensorGroup::SensorGroup;
};

// The working screen of the livestock desktop edition: every cloud zone, the
// chooser and password box of a house, that house's zones, the picked zone's
// six cards, its cameras and its day history.
class MainWIndow : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *all_rooms MEMBER all_rooms CONSTANT FINAL)
    Q_PROPERTY(HouseRows *house_lists MEMBER house_lists CONSTANT FINAL)
    Q_PROPERTY(ChooseRoomGroup *selectroom MEMBER selectroom CONSTANT FINAL)
    Q_PROPERTY(RoomLogin *roomlogin MEMBER roomlogin CONSTANT FINAL)
    Q_PROPERTY(WinRoomRows *roomlist MEMBER roomlist CONSTANT FINAL)
    Q_PROPERTY(LabelValue *scr_data MEMBER scr_data CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_house MEMBER lb_house CONSTANT FINAL)
    Q_PROPERTY(WinSensorGroup *sensor_tempertaure MEMBER sensor_tempertaure CONSTANT FINAL)
    Q_PROPERTY(WinSensorGroup *sensor_wet MEMBER sensor_wet CONSTANT FINAL)
    Q_PROPERTY(WinSensorGroup *sensor_co2 MEMBER sensor_co2 CONSTANT FINAL)
    Q_PROPERTY(WinSensorGroup *sensor_light MEMBER sensor_light CONSTANT FINAL)
    Q_PROPERTY(WinSensorGroup *sensor_nh4 MEMBER sensor_nh4 CONSTANT FINAL)
    Q_PROPERTY(WinSensorGroup *sensor_h2s MEMBER sensor_h2s CONSTANT FINAL)
    Q_PROPERTY(DataHistoryGroup *history_map_group MEMBER history_map_group CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_history MEMBER btn_history CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_pack MEMBER btn_pack CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_showhidealllist MEMBER btn_showhidealllist CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_quit MEMBER btn_quit CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_change MEMBER btn_change CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_play MEMBER btn_play CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_stop MEMBER btn_stop CONSTANT FINAL)
    Q_PROPERTY(QVariantList pad READ pad CONSTANT FINAL)
    Q_PROPERTY(QString streamUrl READ streamUrl NOTIFY streamChanged FINAL)
    Q_PROPERTY(int generation READ generation NOTIFY streamChanged FINAL)
    Q_PROPERTY(bool playing READ playing NOTIFY streamChanged FINAL)

public:
    // Static, so there is one slot of each name for the whole program, not one for each window.
    // The first is armed in created(), the other two belong to the polls below.
    static inline TimerSlot refresh{"MainWIndow.refresh"};
    static inline TimerSlot roomPoll{"MainWIndow.roompoll"};
    static inline TimerSlot gasPoll{"MainWIndow.gaspoll"};

    // Builds and connects the parts only. Whatever needs the shared settings or a connection waits
    // for created().
    explicit MainWIndow(QQuickItem *parent = nullptr);

    // The pointers from here on are const, which keeps the CONSTANT properties true: a part's
    // content may change, but the object behind it stays the same.
    LabelValue *const all_rooms = new LabelValue(this, "all_rooms", QStringLiteral("全部畜舍"));
    HouseRows *const house_lists = new HouseRows(HouseList::Form::Desk, this);
    ChooseRoomGroup *const selectroom = new ChooseRoomGroup(this);
    RoomLogin *const roomlogin = new RoomLogin(this);
    WinRoomRows *const roomlist = new WinRoomRows(this, "roomlist");
    LabelValue *const scr_data = new LabelValue(this, "scr_data");
    LabelValue *const lb_house = new LabelValue(this, "lb_house");
    WinSensorGroup *const sensor_tempertaure = new WinSensorGroup(this, "sensor_tempertaure");
    WinSensorGroup *const sensor_wet = new WinSensorGroup(this, "sensor_wet");
    WinSensorGroup *const sensor_co2 = new WinSensorGroup(this, "sensor_co2");
    WinSensorGroup *const sensor_light = new WinSensorGroup(this, "sensor_light");
    WinSensorGroup *const sensor_nh4 = new WinSensorGroup(this, "sensor_nh4");
    WinSensorGroup *const sensor_h2s = new WinSensorGroup(this, "sensor_h2s");
    DataHistoryGroup *const history_map_group = new DataHistoryGroup(this);
    ActionValue *const btn_history = new ActionValue(this, "btn_history", QStringLiteral("历史数据"));
    // This starting text has to equal the one the press handler compares with; otherwise the first
    // press would show the panel instead of hiding it. The same goes for the next button.
    ActionValue *const btn_pack = new ActionValue(this, "btn_pack", QStringLiteral("收起数据"));
    ActionValue *const btn_showhidealllist
        = new ActionValue(this, "btn_showhidealllist", QStringLiteral("隐藏畜舍清单"));
    ActionValue *const btn_quit = new ActionValue(this, "btn_quit", QStringLiteral("退出"));
    ActionValue *const btn_change = new ActionValue(this, "btn_change", QStringLiteral("更换畜舍"));
    ActionValue *const btn_play = new ActionValue(this, "btn_play", QStringLiteral("播放"));
    ActionValue *const btn_stop = new ActionValue(this, "btn_stop", QStringLiteral("停止"));

    QVariantList pad() const;
    QString streamUrl() const { return streamUrl_; }
    // Goes up at each start and each stop of a stream. Playing the same address twice leaves
    // streamUrl equal but moves this from, say, 1 to 2, so a view can tell that it has to start
    // over.
    int generation() const { return generation_; }
    // Derived from the address, so the two cannot disagree.
    bool playing() const { return !streamUrl_.isEmpty(); }
    // Whether a house is read: a login to it was accepted and none is outstanding or refused since.
    bool reading() const { return houseAccepted_ && !houseBusy_; }

    void onHouseChoosed(const QString &remote);
    void onLogin(const QString &user, const QString &password);
    // Reached from QML and from the zone list's chosen signal.
    Q_INVOKABLE void pick(int row);
    void onDataReturn(const QStringList &items);

signals:
    void streamChanged();

protected:
    void created() override;

private:
    void refreshAll();
    void queryRooms();
    void queryGas();
    void play();
    void stop();
    void steer(const QString &command);
    void clearCards();
    void stopHouse();
    void notice(const QString &text, const QString &title);

    // Null until created() makes it. It stays with the cloud server while house logins redirect
    // the shared connection.
    Communication *own_ = nullptr;
    QString remoteCode;
    // Copied into the login's reply handler, so choosing another house while waiting does not
    // change the name shown for the accepted one.
    QString chosenLabel_;
    bool houseBusy_ = false; // a house login is outstanding or was refused
    // Set by the first accepted login and not cleared again; from then on houseBusy_ alone decides
    // reading().
    bool houseAccepted_ = false;
    int houseEpoch_ = 0; // a reply for an earlier house is dropped
    // Raised by each valid pick and by stopHouse(), so a change of house also outdates the gas
    // replies.
    int zoneEpoch_ = 0; // a reply for an earlier zone is dropped
    // Index into the shared camera list, or -1 when none has been loaded for this house.
    int current_video_index = -1;
    QString streamUrl_;
    int generation_ = 0;
    QList<ActionValue *> pad_;
    // Members are destroyed in reverse order, so the polls declared here go before the flags and
    // counters that their callbacks read.
    Poll rooms_{this, roomPoll, 5000, 5000, [this] { queryRooms(); }};
    Poll gas_{this, gasPoll, 10000, 10000, [this] { queryGas(); }};
};
