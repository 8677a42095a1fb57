#pragma once
#include "Inputs.h"
#include "LightTools.h"
#include "Rows.h"
#include "Values.h"
#include "View.h"

#include <QGeoPositionInfoSource>
#include <QPointer>

// The supplementary-light menu: the position, and the five editors.
class AddLightMenuView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ActionValue *btn_sun_updown MEMBER btn_sun_updown CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_sunraise_setup MEMBER btn_sunraise_setup CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_sunset_setup MEMBER btn_sunset_setup CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_daily_setup MEMBER btn_daily_setup CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_light_period MEMBER btn_light_period CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_light_period_shade MEMBER btn_light_period_shade CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *isMultiAddLight MEMBER isMultiAddLight CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_back MEMBER btn_back CONSTANT FINAL)
public:
    explicit AddLightMenuView(QQuickItem *parent = nullptr);
    ActionValue *const btn_sun_updown
        = new ActionValue(this, "btn_sun_updown", QStringLiteral("位置与日出日落"));
    ActionValue *const btn_sunraise_setup
        = new ActionValue(this, "btn_sunraise_setup", QStringLiteral("日出补光"));
    ActionValue *const btn_sunset_setup
        = new ActionValue(this, "btn_sunset_setup", QStringLiteral("日落补光"));
    ActionValue *const btn_daily_setup = new ActionValue(this, "btn_daily_setup", QStringLiteral("白天补光"));
    ActionValue *const btn_light_period
        = new ActionValue(this, "btn_light_period", QStringLiteral("光周期补光"));
    ActionValue *const btn_light_period_shade
        = new ActionValue(this, "btn_light_period_shade", QStringLiteral("光周期遮光"));
    ToggleValue *const isMultiAddLight
        = new ToggleValue(this, "isMultiAddLight", QStringLiteral("日落补光按补光组分别设定"));
    ActionValue *const btn_back = new ActionValue(this, "btn_back", QStringLiteral("返回"));

protected:
    void created() override;
};

// The device's position with its map and today's sun times.
class SetupGPSView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_longitude MEMBER lb_longitude CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_latitude MEMBER lb_latitude CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_sunraise MEMBER lb_sunraise CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_sunset MEMBER lb_sunset CONSTANT FINAL)
    Q_PROPERTY(QString img_map READ img_map NOTIFY mapChanged FINAL)
    Q_PROPERTY(ActionValue *btn_gps MEMBER btn_gps CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_save MEMBER btn_save CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_back MEMBER btn_back CONSTANT FINAL)
public:
    explicit SetupGPSView(QQuickItem *parent = nullptr);
    ~SetupGPSView() override;
    static inline const QString kUnknown = QStringLiteral("...");
    LabelValue *const lb_longitude = new LabelValue(this, "lb_longitude", QStringLiteral("经度"));
    LabelValue *const lb_latitude = new LabelValue(this, "lb_latitude", QStringLiteral("纬度"));
    LabelValue *const lb_sunraise = new LabelValue(this, "lb_sunraise", QStringLiteral("今日日出"));
    LabelValue *const lb_sunset = new LabelValue(this, "lb_sunset", QStringLiteral("今日日落"));
    ActionValue *const btn_gps = new ActionValue(this, "btn_gps", QStringLiteral("定位"));
    ActionValue *const btn_save = new ActionValue(this, "btn_save", QStringLiteral("保存位置"));
    ActionValue *const btn_back = new ActionValue(this, "btn_back", QStringLiteral("返回"));

    QString img_map() const { return map_; }
    // The static map's address for a position; empty unless both are decimal numbers.
    static QString mapAddress(const QString &base, const QString &longitude, const QString &latitude);
    // The one location source while it runs.
    QGeoPositionInfoSource *source() const { return source_; }

signals:
    void mapChanged();

protected:
    void created() override;

private:
    void btn_gps_clickHandler();
    void btn_save_clickHandler();
    void stop();
    void positionUpdated(const QGeoPositionInfo &info);
    void showMap(const QString &longitude, const QString &latitude);
    QPointer<QGeoPositionInfoSource> source_;
    QString map_;
};

// What the morning and evening editors share: the keypad, the start time and
// the button that completes it, save, and back to the menu.
class SupplementTimeView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the morning and evening light editors")
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(NumberInput *in_hour MEMBER in_hour CONSTANT FINAL)
    Q_PROPERTY(NumberInput *in_minute MEMBER in_minute CONSTANT FINAL)
    Q_PROPERTY(NumberInput *in_second MEMBER in_second CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_complete MEMBER btn_complete CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_save MEMBER btn_save CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_back MEMBER btn_back CONSTANT FINAL)
public:
    SupplementTimeView(QQuickItem *parent, const QString &completeCaption);
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    NumberInput *const in_hour
        = new NumberInput(this, "in_hour", number_input, QStringLiteral("2,0,23"), 1, QStringLiteral("时"));
    NumberInput *const in_minute
        = new NumberInput(this, "in_minute", number_input, QStringLiteral("2,0,59"), 1, QStringLiteral("分"));
    NumberInput *const in_second
        = new NumberInput(this, "in_second", number_input, QStringLiteral("2,0,59"), 1, QStringLiteral("秒"));
    ActionValue *const btn_complete;
    ActionValue *const btn_save = new ActionValue(this, "btn_save", QStringLiteral("保存"));
    ActionValue *const btn_back = new ActionValue(this, "btn_back", QStringLiteral("返回"));
};

// Morning supplementary lighting: by sunrise or by set times.
class SunRaiseSetupView : public SupplementTimeView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleValue *btn_enable_raise MEMBER btn_enable_raise CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *cbx_whenraise MEMBER cbx_whenraise CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *cbx_bytime MEMBER cbx_bytime CONSTANT FINAL)
    Q_PROPERTY(NumberInput *in_end_hour MEMBER in_end_hour CONSTANT FINAL)
    Q_PROPERTY(NumberInput *in_end_minute MEMBER in_end_minute CONSTANT FINAL)
    Q_PROPERTY(NumberInput *in_end_second MEMBER in_end_second CONSTANT FINAL)
    Q_PROPERTY(NumberInput *air_max_light MEMBER air_max_light CONSTANT FINAL)
    Q_PROPERTY(NumberInput *max_light MEMBER max_light CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_complete_end MEMBER btn_complete_end CONSTANT FINAL)
public:
    explicit SunRaiseSetupView(QQuickItem *parent = nullptr);
    ToggleValue *const btn_enable_raise
        = new ToggleValue(this, "btn_enable_raise", QStringLiteral("启用日出补光"));
    ToggleValue *const cbx_whenraise = new ToggleValue(this, "cbx_whenraise", QStringLiteral("随日出"));
    ToggleValue *const cbx_bytime = new ToggleValue(this, "cbx_bytime", QStringLiteral("按设定时间"));
    NumberInput *const in_end_hour = new NumberInput(
        this, "in_end_hour", number_input, QStringLiteral("2,0,23"), 1, QStringLiteral("时"));
    NumberInput *const in_end_minute = new NumberInput(
        this, "in_end_minute", number_input, QStringLiteral("2,0,59"), 1, QStringLiteral("分"));
    NumberInput *const in_end_second = new NumberInput(
        this, "in_end_second", number_input, QStringLiteral("2,0,59"), 1, QStringLiteral("秒"));
    NumberInput *const air_max_light = new NumberInput(this, "air_max_light", number_input,
        QStringLiteral("6,0"), 1, QStringLiteral("气象站光照上限"), QStringLiteral("lux"));
    NumberInput *const max_light = new NumberInput(this, "max_light", number_input, QStringLiteral("6,0"), 1,
        QStringLiteral("室内光照上限"), QStringLiteral("lux"));
    ActionValue *const btn_complete_end
        = new ActionValue(this, "btn_complete_end", QStringLiteral("补齐结束时间"));

protected:
    void created() override;

private:
    void btn_save_clickHandler();
};

// Evening supplementary lighting for all lights, with the light-sum calculator
// and today's light sum from the controller.
class SunsetSetupView : public SupplementTimeView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleValue *cbx_enable_sunset MEMBER cbx_enable_sunset CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *cbx_by_sunset MEMBER cbx_by_sunset CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *cbx_by_time MEMBER cbx_by_time CONSTANT FINAL)
    Q_PROPERTY(NumberInput *in_min_lux MEMBER in_min_lux CONSTANT FINAL)
    Q_PROPERTY(NumberInput *in_min_mol MEMBER in_min_mol CONSTANT FINAL)
    Q_PROPERTY(NumberInput *max_minute MEMBER max_minute CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *cbx_light_low MEMBER cbx_light_low CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_try_tlight MEMBER btn_try_tlight CONSTANT FINAL)
    Q_PROPERTY(LightSumCalculator *mol_group MEMBER mol_group CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_inquiry_today_tlight MEMBER btn_inquiry_today_tlight CONSTANT FINAL)
    Q_PROPERTY(bool select_sum_group READ sumShown NOTIFY sumShownChanged FINAL)
    Q_PROPERTY(LabelValue *sum_umol MEMBER sum_umol CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_close_sum MEMBER btn_close_sum CONSTANT FINAL)
public:
    explicit SunsetSetupView(QQuickItem *parent = nullptr);
    ToggleValue *const cbx_enable_sunset
        = new ToggleValue(this, "cbx_enable_sunset", QStringLiteral("启用日落补光"));
    ToggleValue *const cbx_by_sunset = new ToggleValue(this, "cbx_by_sunset", QStringLiteral("随日落"));
    ToggleValue *const cbx_by_time = new ToggleValue(this, "cbx_by_time", QStringLiteral("按设定时间"));
    NumberInput *const in_min_lux = new NumberInput(this, "in_min_lux", number_input, QStringLiteral("6,0"),
        1, QStringLiteral("光照下限"), QStringLiteral("lux"));
    NumberInput *const in_min_mol = new NumberInput(this, "in_min_mol", number_input, QStringLiteral("4,2"),
        1, QStringLiteral("光总量"), QStringLiteral("摩尔"));
    NumberInput *const max_minute = new NumberInput(this, "max_minute", number_input, QStringLiteral("4,0"),
        1, QStringLiteral("最长补光时间"), QStringLiteral("分钟"));
    ToggleValue *const cbx_light_low
        = new ToggleValue(this, "cbx_light_low", QStringLiteral("光照不足时也补光"));
    ActionValue *const btn_try_tlight
        = new ActionValue(this, "btn_try_tlight", QStringLiteral("光总量计算器"));
    LightSumCalculator *const mol_group = new LightSumCalculator(this, number_input, false);
    ActionValue *const btn_inquiry_today_tlight
        = new ActionValue(this, "btn_inquiry_today_tlight", QStringLiteral("查询今日光总量"));
    LabelValue *const sum_umol = new LabelValue(this, "sum_umol", QStringLiteral("今日光总量"));
    ActionValue *const btn_close_sum = new ActionValue(this, "btn_close_sum", QStringLiteral("关闭"));

    bool sumShown() const { return sumShown_; }
    static inline const QString kQueryFailed = QStringLiteral("查询失败");

signals:
    void sumShownChanged();

protected:
    void created() override;

private:
    void btn_save_clickHandler();
    void btn_inquiry_today_tlight_clickHandler();
    // The reply of the day's light sum.
    void DataReturn(const std::optional<QString> &sum);
    void showSum(bool on);
    bool sumShown_ = false;
};

// Daytime supplementary lighting by the weather station's or the zone's light.
class DailySetupView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *cbx_enable_daily MEMBER cbx_enable_daily CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *addLightByAir MEMBER addLightByAir CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *addLightByLux MEMBER addLightByLux CONSTANT FINAL)
    Q_PROPERTY(NumberInput *air_min_lux MEMBER air_min_lux CONSTANT FINAL)
    Q_PROPERTY(NumberInput *air_max_lux MEMBER air_max_lux CONSTANT FINAL)
    Q_PROPERTY(NumberInput *min_light MEMBER min_light CONSTANT FINAL)
    Q_PROPERTY(NumberInput *max_light MEMBER max_light CONSTANT FINAL)
    Q_PROPERTY(NumberInput *swith_delay_minute MEMBER swith_delay_minute CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *closeWhenShade MEMBER closeWhenShade CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_save_back MEMBER btn_save_back CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_back MEMBER btn_back CONSTANT FINAL)
public:
    explicit DailySetupView(QQuickItem *parent = nullptr);
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    ToggleValue *const cbx_enable_daily
        = new ToggleValue(this, "cbx_enable_daily", QStringLiteral("启用白天补光"));
    ToggleValue *const addLightByAir = new ToggleValue(this, "addLightByAir", QStringLiteral("按气象站光照"));
    ToggleValue *const addLightByLux = new ToggleValue(this, "addLightByLux", QStringLiteral("按室内光照"));
    NumberInput *const air_min_lux = new NumberInput(this, "air_min_lux", number_input, QStringLiteral("6,0"),
        1, QStringLiteral("气象站光照下限"), QStringLiteral("lux"));
    NumberInput *const air_max_lux = new NumberInput(this, "air_max_lux", number_input, QStringLiteral("6,0"),
        1, QStringLiteral("气象站光照上限"), QStringLiteral("lux"));
    NumberInput *const min_light = new NumberInput(this, "min_light", number_input, QStringLiteral("6,0"), 1,
        QStringLiteral("室内光照下限"), QStringLiteral("lux"));
    NumberInput *const max_light = new NumberInput(this, "max_light", number_input, QStringLiteral("6,0"), 1,
        QStringLiteral("室内光照上限"), QStringLiteral("lux"));
    NumberInput *const swith_delay_minute = new NumberInput(this, "swith_delay_minute", number_input,
        QStringLiteral("3,0"), 1, QStringLiteral("切换延时"), QStringLiteral("分钟"));
    ToggleValue *const closeWhenShade
        = new ToggleValue(this, "closeWhenShade", QStringLiteral("遮阳时关闭补光"));
    ActionValue *const btn_save_back = new ActionValue(this, "btn_save_back", QStringLiteral("保存"));
    ActionValue *const btn_back = new ActionValue(this, "btn_back", QStringLiteral("返回"));

protected:
    void created() override;

private:
    void btn_save_back_clickHandler();
};
