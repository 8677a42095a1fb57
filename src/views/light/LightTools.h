#pragma once
#include "Inputs.h"
#include "Rows.h"
#include "Values.h"

#include <QQmlEngine>

// The light-sum calculator of the sunset editors: light value and duration
// to a light sum in moles and, where the screen wants it, back.
class LightSumCalculator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(bool reverse MEMBER reverse CONSTANT FINAL)
    Q_PROPERTY(TextValue *in_lux MEMBER in_lux CONSTANT FINAL)
    Q_PROPERTY(NumberInput *try_hour MEMBER try_hour CONSTANT FINAL)
    Q_PROPERTY(NumberInput *try_minute MEMBER try_minute CONSTANT FINAL)
    Q_PROPERTY(TextValue *result MEMBER result CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_calc MEMBER btn_calc CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_calc_time MEMBER btn_calc_time CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_close MEMBER btn_close CONSTANT FINAL)
public:
    // `reverse`: the result is a typed light sum, two decimals, that also gives a duration.
    LightSumCalculator(QObject *view, InputPanel *keypad, bool reverse);
    const bool reverse;
    TextValue *const in_lux;
    NumberInput *const try_hour;
    NumberInput *const try_minute;
    TextValue *const result;
    ActionValue *const btn_calc;
    ActionValue *const btn_calc_time;
    ActionValue *const btn_close;

    bool shown() const { return shown_; }
    void setShown(bool on);
    void btn_calc_clickHandler();
    void btn_calc_time_clickHandler();

signals:
    void shownChanged();

private:
    bool shown_ = false;
};

// The period-light group picker: the house type's groups in a panel; the
// chosen one's id, name and offset.
class PeriodGroupPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(TextRows *grid_lights_all MEMBER grid_lights_all CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_show_select_panel MEMBER btn_show_select_panel CONSTANT FINAL)
    Q_PROPERTY(ActionValue *light_selected MEMBER light_selected CONSTANT FINAL)
    Q_PROPERTY(ActionValue *select_cancel MEMBER select_cancel CONSTANT FINAL)
    Q_PROPERTY(LabelValue *device_id MEMBER device_id CONSTANT FINAL)
    Q_PROPERTY(TextValue *device_name MEMBER device_name CONSTANT FINAL)
    Q_PROPERTY(LabelValue *device_offset MEMBER device_offset CONSTANT FINAL)
public:
    explicit PeriodGroupPicker(QObject *view);
    TextRows *const grid_lights_all;
    ActionValue *const btn_show_select_panel;
    ActionValue *const light_selected;
    ActionValue *const select_cancel;
    LabelValue *const device_id;
    TextValue *const device_name;
    LabelValue *const device_offset;

    bool shown() const { return shown_; }
    // The chosen group's id, name and offset, or a refusal text when one cannot be stored.
    QStringList chosen() const { return {device_id->text(), device_name->text(), device_offset->text()}; }

signals:
    void shownChanged();

private:
    void setShown(bool on);
    bool shown_ = false;
};
