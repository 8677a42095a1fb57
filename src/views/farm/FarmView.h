#pragma once
#include "Poll.h"
#include "SensorGroup.h"
#include "Values.h"
#include "View.h"

// One zone of a livestock house: a card per climate and gas quantity, read
// from the zone's memory every 3 s, and the way to its automation settings.
class FarmView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *titlelabel MEMBER titlelabel CONSTANT FINAL)
    Q_PROPERTY(SensorGroup *sensor_tempertaure MEMBER sensor_tempertaure CONSTANT FINAL)
    Q_PROPERTY(SensorGroup *sensor_wet MEMBER sensor_wet CONSTANT FINAL)
    Q_PROPERTY(SensorGroup *sensor_co2 MEMBER sensor_co2 CONSTANT FINAL)
    Q_PROPERTY(SensorGroup *sensor_light MEMBER sensor_light CONSTANT FINAL)
    Q_PROPERTY(SensorGroup *sensor_nh4 MEMBER sensor_nh4 CONSTANT FINAL)
    Q_PROPERTY(SensorGroup *sensor_h2s MEMBER sensor_h2s CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_config MEMBER btn_config CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
    Q_PROPERTY(QVariantList pad READ pad CONSTANT FINAL)

public:
    static inline TimerSlot timeout{"FarmView.timeout"};

    explicit FarmView(QQuickItem *parent = nullptr);

    LabelValue *const titlelabel = new LabelValue(this, "titlelabel");
    SensorGroup *const sensor_tempertaure = new SensorGroup(this, "sensor_tempertaure");
    SensorGroup *const sensor_wet = new SensorGroup(this, "sensor_wet");
    SensorGroup *const sensor_co2 = new SensorGroup(this, "sensor_co2");
    SensorGroup *const sensor_light = new SensorGroup(this, "sensor_light");
    SensorGroup *const sensor_nh4 = new SensorGroup(this, "sensor_nh4");
    SensorGroup *const sensor_h2s = new SensorGroup(this, "sensor_h2s");
    ActionValue *const btn_config = new ActionValue(this, "btn_config", QStringLiteral("环境配置"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

    QVariantList pad() const { return objectList(pad_); }
    static QString houseTitle(const QString &serial, int housetype);

    void inquryData();
    void onDataReturn(const QStringList &items);
    void btn_config_clickHandler();

protected:
    void created() override;

private:
    QList<ActionValue *> pad_;
    Poll poll_{this, timeout, 3000, 3000, [this] { inquryData(); }};
};
