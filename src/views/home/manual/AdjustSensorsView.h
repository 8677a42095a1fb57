#pragma once
#include "Properties.h"
#include "ZoneToolView.h"

class AdjustSensorsRequest;
struct CorrectionReply;

// The correction tables of a zone's and its weather station's sensors, point by point.
class AdjustSensorsView : public ZoneToolView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(QVariantList sensors READ sensors CONSTANT FINAL)
    Q_PROPERTY(QVariantList readings READ readings CONSTANT FINAL)
    Q_PROPERTY(QVariantList columns READ columns CONSTANT FINAL)
    Q_PROPERTY(QVariantList points READ points NOTIFY pointsChanged FINAL)
    Q_PROPERTY(NumberInput *col_value MEMBER col_value CONSTANT FINAL)
    Q_PROPERTY(NumberInput *cor_value MEMBER cor_value CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *increase MEMBER increase CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *decrease MEMBER decrease CONSTANT FINAL)
    Q_PROPERTY(ActionValue *save_point MEMBER save_point CONSTANT FINAL)
    Q_PROPERTY(ActionValue *delete_point MEMBER delete_point CONSTANT FINAL)
public:
    explicit AdjustSensorsView(QQuickItem *parent = nullptr);

    LabelValue *const lb_title = new LabelValue(this, "lb_title");
    NumberInput *const col_value = new NumberInput(
        this, "col_value", number_input, QStringLiteral("5,1"), 1, QStringLiteral("采集值"));
    NumberInput *const cor_value = new NumberInput(
        this, "cor_value", number_input, QStringLiteral("5,1"), 1, QStringLiteral("修正值"));
    ToggleValue *const increase = new ToggleValue(this, "increase", QStringLiteral("增加"));
    ToggleValue *const decrease = new ToggleValue(this, "decrease", QStringLiteral("减少"));
    ActionValue *const save_point = new ActionValue(this, "save_point", QStringLiteral("保存校正点"));
    ActionValue *const delete_point = new ActionValue(this, "delete_point", QStringLiteral("删除校正点"));
    QList<ToggleValue *> radios; // rb_temp ... rb_ws_light
    QList<LabelValue *> shown; // the eight readings
    // The column captions of the points, a pair for each kind of sensor:
    // col_temp, cor_temp, col_wet, cor_wet, col_light, cor_light, col_co2, cor_co2.
    QList<LabelValue *> captions;

    QVariantList sensors() const;
    QVariantList readings() const;
    QVariantList columns() const;
    QVariantList points() const { return points_; }

    Q_INVOKABLE void pickRow(int row);
    void onCallback(const CorrectionReply &reply);
    void savePoint();
    void deletePoint();
    void refresh();

signals:
    void pointsChanged();

protected:
    void created() override;

private:
    void choose(int sensor);
    void sendSave();
    bool refuse();
    void tell(const QString &text, const QString &title);
    PropertyMap &map() { return *maps_[idx()]; }
    int idx() const;

    AdjustSensorsRequest *request_;
    int chosen_ = 0;
    int option_ = 0;
    bool queried_ = false;
    PropertyMapPtr maps_[2];
    // Each table's text as last received or sent: a table that a save leaves
    // unchanged goes back exactly so.
    QString texts_[2];
    QVariantList points_;
    // The point that each row shows.
    QList<int> pointEntries_;
    int selected_ = -1;
};
