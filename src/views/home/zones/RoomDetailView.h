/*
 * Declares a polled QML view that holds one zone's data in value objects for a screen to bind to.
 * The labels and actions are created with the view and their pointers stay fixed, while two lists
 * announce their replacement by signal. poll_ calls poll(), and onReply() takes the answer in the
 * form of a ZoneReply. The eight drive labels are offered to QML as one indexed list, and a tap
 * comes back with that index.
 */
#pragma once
#include "Poll.h"
#include "Values.h"
#include "View.h"

#include <memory>

struct ZoneReply;

// One zone's live readings, drive positions and output states, refreshed
// every 10 s; the hub of every zone screen.
class RoomDetailView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_temperature MEMBER tx_temperature CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_wet MEMBER tx_wet CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_light MEMBER tx_light CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_co2 MEMBER tx_co2 CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_watertemp MEMBER tx_watertemp CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_backwatertemp MEMBER tx_backwatertemp CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_radiation MEMBER tx_radiation CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_photosynthesis MEMBER tx_photosynthesis CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_air_radiation MEMBER tx_air_radiation CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_air_photosynthesis MEMBER tx_air_photosynthesis CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_air_temp MEMBER tx_air_temp CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_air_wet MEMBER tx_air_wet CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_air_light MEMBER tx_air_light CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_wind_speed MEMBER tx_wind_speed CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_rain MEMBER tx_rain CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_rain_amount MEMBER tx_rain_amount CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_wind_direction MEMBER tx_wind_direction CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_comm MEMBER tx_comm CONSTANT FINAL)
    Q_PROPERTY(LabelValue *tx_control MEMBER tx_control CONSTANT FINAL)
    Q_PROPERTY(QVariantList drives READ drives CONSTANT FINAL)
    Q_PROPERTY(QVariantList indicators READ indicators NOTIFY indicatorsChanged FINAL)
    Q_PROPERTY(QVariantList soil READ soil NOTIFY soilChanged FINAL)
    Q_PROPERTY(ActionValue *bt_auto MEMBER bt_auto CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_manual MEMBER bt_manual CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_temporary MEMBER bt_temporary CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_camera MEMBER bt_camera CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_correction MEMBER bt_correction CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_history MEMBER bt_history CONSTANT FINAL)
    Q_PROPERTY(ActionValue *home MEMBER home CONSTANT FINAL)
    Q_PROPERTY(ActionValue *upd_pwd MEMBER upd_pwd CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)

public:
    // One slot for the class, not one per object: two live instances would hand the same slot to
    // their polls.
    static inline TimerSlot timeout{"RoomDetailView.timeout"};

    // The default argument is needed because QML creates a QML_ELEMENT type without constructor
    // arguments.
    explicit RoomDetailView(QQuickItem *parent = nullptr);

    // These pointers are const and set at construction, which is what allows their properties to
    // be CONSTANT: a screen binds to the object once, and new readings change the object's
    // content, not the pointer. Labels without a third argument, such as this title and the drive
    // labels, are given no caption here.
    LabelValue *const lb_title = new LabelValue(this, "lb_title");
    LabelValue *const tx_temperature = new LabelValue(this, "tx_temperature", QStringLiteral("温度"));
    LabelValue *const tx_wet = new LabelValue(this, "tx_wet", QStringLiteral("湿度"));
    LabelValue *const tx_light = new LabelValue(this, "tx_light", QStringLiteral("光照"));
    LabelValue *const tx_co2 = new LabelValue(this, "tx_co2", QStringLiteral("二氧化碳"));
    LabelValue *const tx_watertemp = new LabelValue(this, "tx_watertemp", QStringLiteral("水温"));
    LabelValue *const tx_backwatertemp = new LabelValue(this, "tx_backwatertemp", QStringLiteral("回水温度"));
    LabelValue *const tx_radiation = new LabelValue(this, "tx_radiation", QStringLiteral("辐射"));
    // The caption reads "photosynthetically active radiation", so this is a light measure, not a
    // growth rate.
    LabelValue *const tx_photosynthesis
        = new LabelValue(this, "tx_photosynthesis", QStringLiteral("光合有效辐射"));
    // The tx_air_ labels are the outdoor counterparts of readings above. Their captions start with
    // 室外 (outdoor), so that tx_air_temp cannot be mistaken for tx_temperature on screen.
    LabelValue *const tx_air_radiation = new LabelValue(this, "tx_air_radiation", QStringLiteral("室外辐射"));
    LabelValue *const tx_air_photosynthesis
        = new LabelValue(this, "tx_air_photosynthesis", QStringLiteral("室外光合"));
    LabelValue *const tx_air_temp = new LabelValue(this, "tx_air_temp", QStringLiteral("室外温度"));
    LabelValue *const tx_air_wet = new LabelValue(this, "tx_air_wet", QStringLiteral("室外湿度"));
    LabelValue *const tx_air_light = new LabelValue(this, "tx_air_light", QStringLiteral("室外光照"));
    LabelValue *const tx_wind_speed = new LabelValue(this, "tx_wind_speed", QStringLiteral("风速"));
    LabelValue *const tx_rain = new LabelValue(this, "tx_rain", QStringLiteral("降雨"));
    LabelValue *const tx_rain_amount = new LabelValue(this, "tx_rain_amount", QStringLiteral("雨量"));
    LabelValue *const tx_wind_direction = new LabelValue(this, "tx_wind_direction", QStringLiteral("风向"));
    LabelValue *const tx_comm = new LabelValue(this, "tx_comm", QStringLiteral("通讯"));
    LabelValue *const tx_control = new LabelValue(this, "tx_control", QStringLiteral("控制"));
    // The drives in the order of their index, 0 to 7.
    LabelValue *const tx_innernet = new LabelValue(this, "tx_innernet");
    // Index 1, after tx_innernet at 0; extnet2_value closes the run at 7. These labels have no
    // property of their own, so QML knows them by their position in drives, and a changed order
    // would change which drive the index given to drive_clickHandler means.
    LabelValue *const tx_outernet = new LabelValue(this, "tx_outernet");
    LabelValue *const sidewindow_value = new LabelValue(this, "sidewindow_value");
    LabelValue *const skywindow_value = new LabelValue(this, "skywindow_value");
    LabelValue *const keepwarm_value = new LabelValue(this, "keepwarm_value");
    LabelValue *const keepwarm2_value = new LabelValue(this, "keepwarm2_value");
    LabelValue *const extnet1_value = new LabelValue(this, "extnet1_value");
    LabelValue *const extnet2_value = new LabelValue(this, "extnet2_value");
    ActionValue *const bt_auto = new ActionValue(this, "bt_auto", QStringLiteral("自动控制"));
    ActionValue *const bt_manual = new ActionValue(this, "bt_manual", QStringLiteral("手动控制"));
    ActionValue *const bt_temporary = new ActionValue(this, "bt_temporary", QStringLiteral("临时控制"));
    ActionValue *const bt_camera = new ActionValue(this, "bt_camera", QStringLiteral("视频监控"));
    ActionValue *const bt_correction = new ActionValue(this, "bt_correction", QStringLiteral("传感器校正"));
    ActionValue *const bt_history = new ActionValue(this, "bt_history", QStringLiteral("历史数据"));
    ActionValue *const home = new ActionValue(this, "home", QStringLiteral("分区一览"));
    ActionValue *const upd_pwd = new ActionValue(this, "upd_pwd", QStringLiteral("修改密码"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

    QVariantList drives() const;
    // Returns a copy, kept cheap by Qt's implicit sharing. A binding keeps the old list until
    // indicatorsChanged is emitted, so the signal has to follow each change of indicators_; soil()
    // and soilChanged pair up the same way.
    QVariantList indicators() const { return indicators_; }
    QVariantList soil() const { return soil_; }

    // A tap on a drive's position value.
    Q_INVOKABLE void drive_clickHandler(int index);
    // Neither a slot nor invokable, unlike drive_clickHandler, so QML cannot call this handler or
    // the next one directly; they have to be reached from C++.
    void bt_auto_clickHandler();
    void bt_camera_clickHandler();

signals:
    void indicatorsChanged();
    void soilChanged();

protected:
    void created() override;

private:
    void poll();
    void onReply(const ZoneReply &reply);
    void leave(const QString &kind, const QVariant &data = {});

    LoadingNotice loading_;
    // Member order builds this after loading_ and destroys it first. It receives this while the
    // view is still under construction and before indicators_ and soil_ exist, so the callback
    // must not run until the constructor has finished. The 10000 is the 10 s refresh in
    // milliseconds.
    Poll poll_{this, timeout, 300, 10000, [this] { poll(); }};
    QVariantList indicators_;
    QVariantList soil_;
};
