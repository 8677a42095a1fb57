/*
 * Implements the supplementary-lighting menu and the editors it opens: the position with its
 * sunrise and sunset times, and the sunrise, sunset and daytime settings. An editor fills its
 * controls from the automation configuration in created() and writes them back in its save handler
 * under the same keys, so the two key lists must match. Save handlers turn visitors away before
 * anything is written. Saving reaches only the cached configuration; as the alerts tell the user,
 * it takes effect after being submitted from the automatic-configuration screen. The position
 * editor also runs a location source, which has to be stopped on leaving.
 */
#include "SupplementViews.h"

#include "AutomationConfig.h"
#include "Clock.h"
#include "CommonInformation.h"
#include "Lighting.h"
#include "Popups.h"
#include "Position.h"
#include "SunsetFindValue.h"
#include "TimeUtil.h"
#include "Util.h"

#include <QDate>
#include <QGeoPositionInfoSource>
#include <QRegularExpression>

namespace {
const QString kVisitor = QStringLiteral("游客没有权限操作");
// Reads the user type at each call, so a change of user counts from the next save on.
bool visitor() { return CommonInformation::get().usertype == QLatin1String("2"); }
// The configuration holds texts, so a tick is stored as "1" and its absence as "0".
QString flag(const ToggleValue *box) { return box->checked() ? QStringLiteral("1") : QStringLiteral("0"); }
// Two boxes of which at most one is ticked; a click on a ticked box unticks it.
void exclusive(ToggleValue *a, ToggleValue *b)
{
    // The other box is the context object, so Qt drops the connection when either box is
    // destroyed. Only the other box is cleared, which means both can end up unticked; the save
    // handlers then store the second kind.
    QObject::connect(a, &ToggleValue::clicked, b, [b] { b->setChecked(false); });
    QObject::connect(b, &ToggleValue::clicked, a, [a] { a->setChecked(false); });
}
// fullTheTextInput changes its argument in place, so each text is copied out, completed and
// written back.
void fill(std::initializer_list<NumberInput *> inputs)
{
    for (NumberInput *input : inputs) {
        QString t = input->text();
        Util::fullTheTextInput(t);
        input->setText(t);
    }
}
// Inputs shown from their keys when present; absent keys leave the layout's text.
void loadTexts(
    const AutomationConfig &config, std::initializer_list<std::pair<TextValue *, const char *>> pairs)
{
    // Takes TextValue pointers so that any input derived from it fits. A key that is present
    // replaces the text, even one already typed.
    for (auto [input, key] : pairs)
        if (const auto v = config.value(QLatin1String(key)))
            input->setText(*v);
}
// Counterpart of loadTexts, but without a condition: each listed input is written, and an empty
// one passes on an empty text.
void storeTexts(AutomationConfig &config, std::initializer_list<std::pair<TextValue *, const char *>> pairs)
{
    for (auto [input, key] : pairs)
        config.set(QLatin1String(key), input->text());
}
} // namespace

AddLightMenuView::AddLightMenuView(QQuickItem *parent) : View(parent)
{
    btn_back->setIcon(QStringLiteral("back"));
    btn_sun_updown->setIcon(QStringLiteral("weather"));
    for (ActionValue *a : {btn_sunraise_setup, btn_sunset_setup, btn_daily_setup, btn_light_period})
        a->setIcon(QStringLiteral("leaf"));
    btn_light_period_shade->setIcon(QStringLiteral("timer"));
    for (auto [action, kind] : {std::pair{btn_sun_updown, "SetupGPSView"},
             {btn_sunraise_setup, "SunRaiseSetupView"}, {btn_daily_setup, "DailySetupView"},
             {btn_light_period, "LightPeriodView"}, {btn_back, "AutoMenuView"}}) {
        // A copy in a plain variable, captured by value, because the lambda runs long after the
        // loop has ended.
        const QString name = QLatin1String(kind);
        connect(action, &ActionValue::triggered, this, [this, name] { open(name); });
    }
    // The box is read at click time, so a tick changed just before decides which sunset editor
    // opens.
    connect(btn_sunset_setup, &ActionValue::triggered, this, [this] {
        open(isMultiAddLight->checked() ? QStringLiteral("MultiLightSunsetSetupView")
                                        : QStringLiteral("SunsetSetupView"));
    });
    connect(btn_light_period_shade, &ActionValue::triggered, this, [] {
        if (auto *boxes = CommonInformation::get().messageBoxes)
            boxes->show(QStringLiteral("敬请期待！"), QStringLiteral("功能正在开发中"));
    });
    // Stored at the click itself, as this menu has no save button; created() reads the same key
    // back.
    connect(isMultiAddLight, &ToggleValue::clicked, this,
        [this] { AutomationConfig().set(QStringLiteral("fill_light.sunset_multi"), flag(isMultiAddLight)); });
}

void AddLightMenuView::created()
{
    // The box shows what is stored, so that the sunset button leads to the editor of the stored setting.
    isMultiAddLight->setChecked(
        AutomationConfig().text(QStringLiteral("fill_light.sunset_multi")) == QLatin1String("1"));
}

// Both labels start with kUnknown, which doubles as the mark for "no position yet" that
// btn_save_clickHandler tests.
SetupGPSView::SetupGPSView(QQuickItem *parent) : View(parent)
{
    btn_back->setIcon(QStringLiteral("back"));
    lb_longitude->setText(kUnknown);
    lb_latitude->setText(kUnknown);
    lb_sunraise->setText(QStringLiteral("—"));
    lb_sunset->setText(QStringLiteral("—"));
    connect(btn_gps, &ActionValue::triggered, this, &SetupGPSView::btn_gps_clickHandler);
    connect(btn_save, &ActionValue::triggered, this, &SetupGPSView::btn_save_clickHandler);
    // Updates are ended before the menu opens, so no further position reaches this view.
    connect(btn_back, &ActionValue::triggered, this, [this] {
        stop();
        open(QStringLiteral("AddLightMenuView"));
    });
}

// Covers the view being destroyed without the back button; after a stop() the second call does
// nothing.
SetupGPSView::~SetupGPSView() { stop(); }

// The stored texts go into the labels, so a known position can be saved again without a new fix.
// If only the longitude is stored, the empty latitude fails the number check in mapAddress and no
// map is asked for.
void SetupGPSView::created()
{
    const AutomationConfig config;
    const auto longitude = config.value(QStringLiteral("fill_light.longitude"));
    const auto latitude = config.value(QStringLiteral("fill_light.latitude"));
    if (longitude) {
        lb_longitude->setText(*longitude);
        showMap(*longitude, latitude.value_or(QString()));
    }
    if (latitude)
        lb_latitude->setText(*latitude);
}

// Returns an empty address when the base is empty or either text is not a plain number. "116.4",
// "-0.5" and "1e-05" pass; "1234", "1e+20" and an empty text do not.
QString SetupGPSView::mapAddress(const QString &base, const QString &longitude, const QString &latitude)
{
    // Only numbers go into the address, so a stored text cannot change what is asked for: decimals
    // of any length and the exponent form that the shortest text of a small degree takes ("1e-05").
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral("-?\\d{1,3}(\\.\\d{1,40})?(e-\\d{1,3})?")));
    if (base.isEmpty() || !decimal.match(longitude).hasMatch() || !decimal.match(latitude).hasMatch())
        return {};
    // Trailing slashes are cut, so a base written with or without one gives a single slash before
    // "staticimage".
    QString root = base;
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    // Longitude comes first in the pair: 116.4 and 39.9 give "116.4,39.9", used for both the
    // centre and the marker.
    const QString at = longitude + QLatin1Char(',') + latitude;
    return root + QStringLiteral("/staticimage?center=") + at + QStringLiteral("&markers=") + at
        + QStringLiteral("&zoom=14&width=550&height=300");
}

void SetupGPSView::showMap(const QString &longitude, const QString &latitude)
{
    const QString address = mapAddress(CommonInformation::get().settings.map_url, longitude, latitude);
    // A repeated fix at the same place gives the same address, and skipping the signal then keeps
    // the map from being asked for again. An unusable position gives an empty address, which
    // replaces the old map.
    if (address == map_)
        return;
    map_ = address;
    emit mapChanged();
}

// Does nothing without a source, so it may be called at any time and more than once. The source is
// silenced and disconnected first, because deleteLater frees it only when control is back in the
// event loop; clearing the pointer lets the next press start afresh.
void SetupGPSView::stop()
{
    if (!source_)
        return;
    source_->stopUpdates();
    source_->disconnect(this);
    source_->deleteLater();
    source_ = nullptr;
}

void SetupGPSView::btn_gps_clickHandler()
{
    // Ends the source of an earlier press, so two never report to the labels at once.
    stop();
    QGeoPositionInfoSource *source = Position::createSource(this);
    if (!source) {
        if (auto *boxes = CommonInformation::get().messageBoxes)
            boxes->show(QStringLiteral("当前设备不支持定位"), QStringLiteral("提醒"));
        return;
    }
    source_ = source;
    // Connected before startUpdates, so that the first position is not missed.
    connect(source, &QGeoPositionInfoSource::positionUpdated, this, &SetupGPSView::positionUpdated);
    // Denied access delivers nothing; the labels keep their texts and the save refuses.
    source->setUpdateInterval(5000);
    source->startUpdates();
}

// Runs for each position until stop(). An invalid one leaves the labels and the map as they are.
// The texts from LightSum::shortest serve the labels and the map alike, and the labels are what
// the save stores.
void SetupGPSView::positionUpdated(const QGeoPositionInfo &info)
{
    if (!info.isValid())
        return;
    const double longitude = info.coordinate().longitude(), latitude = info.coordinate().latitude();
    const QString lon = LightSum::shortest(longitude), lat = LightSum::shortest(latitude);
    lb_longitude->setText(lon);
    lb_latitude->setText(lat);
    showMap(lon, lat);
    TimeUtil sun;
    // Latitude comes first here, the reverse of showMap. The date is taken from Clock rather than
    // the system directly, and the sun times belong to that day.
    sun.setLoction(latitude, longitude, Clock::current().now().date(), 8);
    lb_sunraise->setText(sun.getSunRaise());
    lb_sunset->setText(sun.getSunset());
}

// Stores what the labels show at this moment and stays on the view. Updates keep running, so a
// later fix changes the labels but not the stored position until the next save.
void SetupGPSView::btn_save_clickHandler()
{
    if (visitor()) {
        if (auto *boxes = CommonInformation::get().messageBoxes)
            boxes->show(kVisitor, QStringLiteral("提示"));
        return;
    }
    // One missing coordinate is enough to refuse, so a half-known position is not stored.
    if (lb_longitude->text() == kUnknown || lb_latitude->text() == kUnknown) {
        MobileAlert::alert(QStringLiteral("没有刷位置不让保存"), this);
        return;
    }
    AutomationConfig config;
    config.set(QStringLiteral("fill_light.longitude"), lb_longitude->text());
    config.set(QStringLiteral("fill_light.latitude"), lb_latitude->text());
    MobileAlert::alert(QStringLiteral("数据已经写入缓存，请返回自动配置界面保存到后台，并生效"), this);
}

// The base of the sunrise and sunset editors. btn_complete is created here because its caption
// differs between the two; btn_save is connected by the derived view, as each stores other keys.
// Going back writes nothing.
SupplementTimeView::SupplementTimeView(QQuickItem *parent, const QString &completeCaption)
    : View(parent), btn_complete(new ActionValue(this, "btn_complete", completeCaption))
{
    btn_back->setIcon(QStringLiteral("back"));
    connect(btn_complete, &ActionValue::triggered, this, [this] { fill({in_hour, in_minute, in_second}); });
    connect(btn_back, &ActionValue::triggered, this, [this] { open(QStringLiteral("AddLightMenuView")); });
}

SunRaiseSetupView::SunRaiseSetupView(QQuickItem *parent)
    : SupplementTimeView(parent, QStringLiteral("补齐开始时间"))
{
    exclusive(cbx_whenraise, cbx_bytime);
    // The end time has a completing button of its own; the one in the base handles just the start
    // time.
    connect(btn_complete_end, &ActionValue::triggered, this, [this] {
        fill({in_end_hour, in_end_minute, in_end_second});
    });
    connect(btn_save, &ActionValue::triggered, this, &SunRaiseSetupView::btn_save_clickHandler);
}

void SunRaiseSetupView::created()
{
    const AutomationConfig config;
    // "0" ticks cbx_whenraise and any other text ticks cbx_bytime, so a stored type leaves exactly
    // one ticked. With no stored type both boxes keep their initial state.
    if (const auto type = config.value(QStringLiteral("fill_light.raise.type"))) {
        cbx_whenraise->setChecked(*type == QLatin1String("0"));
        cbx_bytime->setChecked(*type != QLatin1String("0"));
    }
    btn_enable_raise->setChecked(
        config.text(QStringLiteral("fill_light.raise.enable")) == QLatin1String("1"));
    loadTexts(config,
        {{in_hour, "fill_light.raise.in_hour"}, {in_minute, "fill_light.raise.in_minute"},
            {in_second, "fill_light.raise.in_second"}, {in_end_hour, "fill_light.raise.in_end_hour"},
            {in_end_minute, "fill_light.raise.in_end_minute"},
            {in_end_second, "fill_light.raise.in_end_second"},
            {air_max_light, "fill_light.raise.air_max_light"}, {max_light, "fill_light.raise.max_light"}});
}

void SunRaiseSetupView::btn_save_clickHandler()
{
    if (visitor())
        return MobileAlert::alert(kVisitor, this);
    // Completes start and end time once more, so the stored texts are complete even if the user
    // pressed neither completing button.
    fill({in_hour, in_minute, in_second, in_end_hour, in_end_minute, in_end_second});
    AutomationConfig config;
    config.set(QStringLiteral("fill_light.raise.enable"), flag(btn_enable_raise));
    storeTexts(config,
        {{in_hour, "fill_light.raise.in_hour"}, {in_minute, "fill_light.raise.in_minute"},
            {in_second, "fill_light.raise.in_second"}, {in_end_hour, "fill_light.raise.in_end_hour"},
            {in_end_minute, "fill_light.raise.in_end_minute"},
            {in_end_second, "fill_light.raise.in_end_second"},
            {air_max_light, "fill_light.raise.air_max_light"}, {max_light, "fill_light.raise.max_light"}});
    // With neither box ticked this stores "1", so the view shows cbx_bytime ticked when opened
    // again.
    config.set(QStringLiteral("fill_light.raise.type"),
        cbx_whenraise->checked() ? QStringLiteral("0") : QStringLiteral("1"));
    open(QStringLiteral("AddLightMenuView"));
    MobileAlert::alert(
        QStringLiteral("已经保存进缓冲，请到返回到自动配置菜单界面，提交后台保存并生效"), this);
}

SunsetSetupView::SunsetSetupView(QQuickItem *parent) : SupplementTimeView(parent, QStringLiteral("补齐时间"))
{
    exclusive(cbx_by_sunset, cbx_by_time);
    connect(btn_save, &ActionValue::triggered, this, &SunsetSetupView::btn_save_clickHandler);
    // Opens the calculator panel, which is shown and hidden through its own `shown` state,
    // separate from the sum panel of showSum.
    connect(btn_try_tlight, &ActionValue::triggered, this, [this] { mol_group->setShown(true); });
    connect(btn_inquiry_today_tlight, &ActionValue::triggered, this,
        &SunsetSetupView::btn_inquiry_today_tlight_clickHandler);
    connect(btn_close_sum, &ActionValue::triggered, this, [this] { showSum(false); });
    // The queried sum is shown in millimoles in spite of the control's name, so it is not directly
    // comparable with a value in moles.
    sum_umol->setUnit(QStringLiteral("毫摩尔"));
}

void SunsetSetupView::created()
{
    const AutomationConfig config;
    cbx_enable_sunset->setChecked(
        config.text(QStringLiteral("fill_light.sunset.enable")) == QLatin1String("1"));
    // A missing type counts as "0", by sunset; any other text means by time. Exactly one box is
    // therefore ticked after loading.
    const bool bySunset = config.value(QStringLiteral("fill_light.sunset.type")).value_or(QStringLiteral("0"))
        == QLatin1String("0");
    cbx_by_sunset->setChecked(bySunset);
    cbx_by_time->setChecked(!bySunset);
    // Ticked for any stored text but "0", while the enable box above needs exactly "1"; a missing
    // key leaves both unticked.
    cbx_light_low->setChecked(
        config.value(QStringLiteral("fill_light.sunset.with_light_low")).value_or(QStringLiteral("0"))
        != QLatin1String("0"));
    loadTexts(config,
        {{in_hour, "fill_light.sunset.in_hour"}, {in_minute, "fill_light.sunset.in_minute"},
            {in_second, "fill_light.sunset.in_second"}, {in_min_lux, "fill_light.sunset.in_min_lux"},
            {in_min_mol, "fill_light.sunset.in_min_mol"}, {max_minute, "fill_light.sunset.max_minute"}});
}

void SunsetSetupView::btn_save_clickHandler()
{
    if (visitor())
        return MobileAlert::alert(kVisitor, this);
    AutomationConfig config;
    storeTexts(config,
        {{in_hour, "fill_light.sunset.in_hour"}, {in_minute, "fill_light.sunset.in_minute"},
            {in_second, "fill_light.sunset.in_second"}, {in_min_lux, "fill_light.sunset.in_min_lux"},
            {in_min_mol, "fill_light.sunset.in_min_mol"}, {max_minute, "fill_light.sunset.max_minute"}});
    config.set(QStringLiteral("fill_light.sunset.enable"), flag(cbx_enable_sunset));
    config.set(QStringLiteral("fill_light.sunset.type"),
        cbx_by_sunset->checked() ? QStringLiteral("0") : QStringLiteral("1"));
    config.set(QStringLiteral("fill_light.sunset.with_light_low"), flag(cbx_light_low));
    open(QStringLiteral("AddLightMenuView"));
    MobileAlert::alert(QStringLiteral("数据已经写入缓存，请返回自动配置菜单提交并生效"), this);
}

// Signals only a real change, so a second query while the panel is open does not notify QML again.
void SunsetSetupView::showSum(bool on)
{
    if (sumShown_ == on)
        return;
    sumShown_ = on;
    emit sumShownChanged();
}

void SunsetSetupView::btn_inquiry_today_tlight_clickHandler()
{
    // The panel opens before the request is made, so the user sees it while the reply is pending;
    // sum_umol keeps its earlier text until DataReturn replaces it.
    showSum(true);
    // Parented to the screen, so that a reply after the screen has gone is dropped.
    auto *request = new SunsetFindValue(this);
    request->select_umol(1, [this](const std::optional<QString> &sum) { DataReturn(sum); });
}

// Called with the reply of select_umol; an empty optional means the query gave no sum, and the
// label then shows kQueryFailed.
void SunsetSetupView::DataReturn(const std::optional<QString> &sum)
{
    // An error reply or a refusal is no light sum, so it is not shown as 0.
    sum_umol->setText(sum ? SunsetFindValue::shown(*sum) : kQueryFailed);
}

DailySetupView::DailySetupView(QQuickItem *parent) : View(parent)
{
    btn_back->setIcon(QStringLiteral("back"));
    exclusive(addLightByAir, addLightByLux);
    connect(btn_save_back, &ActionValue::triggered, this, &DailySetupView::btn_save_back_clickHandler);
    connect(btn_back, &ActionValue::triggered, this, [this] { open(QStringLiteral("AddLightMenuView")); });
}

void DailySetupView::created()
{
    const AutomationConfig config;
    const auto enable = config.value(QStringLiteral("fill_light.daily.enable"));
    // Any stored text but "0" counts as enabled, and a missing key as disabled. closeWhenShade
    // below is stricter and needs exactly "1".
    cbx_enable_daily->setChecked(enable && *enable != QLatin1String("0"));
    // A missing type or "0" selects addLightByAir, anything else addLightByLux, so one of the two
    // is ticked after loading.
    const bool byAir = config.value(QStringLiteral("fill_light.daily.type")).value_or(QStringLiteral("0"))
        == QLatin1String("0");
    addLightByAir->setChecked(byAir);
    addLightByLux->setChecked(!byAir);
    closeWhenShade->setChecked(
        config.text(QStringLiteral("fill_light.daily.closeWhenShade")) == QLatin1String("1"));
    loadTexts(config,
        {{air_min_lux, "fill_light.daily.air_min_lux"}, {air_max_lux, "fill_light.daily.air_max_lux"},
            {min_light, "fill_light.daily.min_light"}, {max_light, "fill_light.daily.max_light"},
            {swith_delay_minute, "fill_light.daily.swith_delay_minute"}});
}

void DailySetupView::btn_save_back_clickHandler()
{
    if (visitor())
        return MobileAlert::alert(kVisitor, this);
    AutomationConfig config;
    // Mirrors the test in created(): "0" for addLightByAir, otherwise "1". With neither box ticked
    // "1" is stored, and addLightByLux appears ticked next time.
    config.set(QStringLiteral("fill_light.daily.type"),
        addLightByAir->checked() ? QStringLiteral("0") : QStringLiteral("1"));
    storeTexts(config,
        {{air_min_lux, "fill_light.daily.air_min_lux"}, {air_max_lux, "fill_light.daily.air_max_lux"},
            {min_light, "fill_light.daily.min_light"}, {max_light, "fill_light.daily.max_light"},
            {swith_delay_minute, "fill_light.daily.swith_delay_minute"}});
    config.set(QStringLiteral("fill_light.daily.closeWhenShade"), flag(closeWhenShade));
    config.set(QStringLiteral("fill_light.daily.enable"), flag(cbx_enable_daily));
    open(QStringLiteral("AddLightMenuView"));
    MobileAlert::alert(QStringLiteral("数据已经写入缓存，请返回自动配置菜单提交并生效"), this);
}
