/*
 * Moves the protection settings between the configuration and the controls. The constructor builds
 * the option and wind rows, created() fills them from the stored texts, and button1_clickHandler()
 * checks them, writes them back and starts the upload. Options and wind rows are handled in loops
 * over options_ and winds_, while the remaining settings are read and written one by one. The
 * helpers below hold the stored formats, so reading and writing must be changed together.
 */
#include "ConstraintView.h"

#include "AutomationConfig.h"
#include "CommonInformation.h"
#include "ConfigMessages.h"
#include "NumberText.h"
#include "SaveAndApply.h"

namespace {
const QString kPrefix = QStringLiteral("constraint.");
const QString kEnable = QStringLiteral("constraint.enable");
const QString kPeriod = QStringLiteral("constraint.period");
const QString kBreakWet = QStringLiteral("constraint.break_wet");
const QString kBreakFan = QStringLiteral("constraint.break_fan");

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Packs two boxes into one character: the first alone gives "1", the second alone "2", both "3"
// and neither "0".
QString digit(const ConstraintView::Option &o)
{
    return QString::number((o.first->checked() ? 1 : 0) + (o.second->checked() ? 2 : 0));
}

// "0" to "3" set both boxes; anything else leaves them as laid out.
void showDigit(const ConstraintView::Option &o, const AutomationConfig &config)
{
    const auto v = config.value(o.key);
    if (!v || v->size() != 1 || v->at(0) < QLatin1Char('0') || v->at(0) > QLatin1Char('3'))
        return;
    // Takes the digit apart by its bits: "2" clears the first box and checks the second.
    const int d = v->at(0).digitValue();
    o.first->setChecked(d & 1);
    o.second->setChecked(d & 2);
}

// The key follows the input's object name: an input named outnet_maxwindspeed is stored under
// constraint.outnet_maxwindspeed, so renaming it would lose touch with the stored speed.
QString speedKey(const NumberInput *input) { return kPrefix + input->objectName(); }

// The speed in tenths: as stored when it was not edited, else the typed number exactly.
QString tenths(const NumberInput *speed)
{
    const QString typed = speed->text();
    // The result of shift() is dropped, as it only serves as a test: a text that it cannot move by
    // one decimal place is returned as typed.
    if (!NumberText::shift(typed, 1))
        return typed;
    return speed->storedExact();
}

// A row is off when either speed is empty or its guard reads "0". A limit of 8 with a retreat of 0
// is therefore off where the retreat is the guard, but on where the limit is.
bool isOn(const ConstraintView::WindRow &row)
{
    const NumberInput *guard = row.guardIsRetreat ? row.retreat : row.limit;
    return !row.limit->text().isEmpty() && !row.retreat->text().isEmpty()
        && guard->text() != QLatin1String("0");
}

// Without message boxes nothing is shown, but the caller still stops.
void refuse(const QString &text)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, QStringLiteral("输入错误"));
}

} // namespace

// One name yields the key and both controls: "rain_skywin" gives constraint.rain_skywin_option and
// the boxes rain_skywin_option1 and rain_skywin_option2.
ConstraintView::Option ConstraintView::option(const char *name, const QString &caption)
{
    const QByteArray base(name);
    return {kPrefix + QString::fromLatin1(base) + QStringLiteral("_option"), caption,
        new ToggleValue(this, (base + "_option1").constData(), QStringLiteral("选项一")),
        new ToggleValue(this, (base + "_option2").constData(), QStringLiteral("选项二"))};
}

// Two names are taken because the boxes and the speeds are spelled differently: "wind_outnet" for
// the boxes, "outnet" for the speeds. The values fill WindRow by position, so a new order of its
// fields must be followed here.
ConstraintView::WindRow ConstraintView::wind(const char *name, const char *speeds, const QString &caption,
    bool guardIsRetreat, const QString &empty, const QString &notBelow)
{
    const QByteArray s(speeds);
    return {caption, option(name, caption),
        new NumberInput(this, (s + "_maxwindspeed").constData(), number_input, QStringLiteral("3,1"), 10,
            QStringLiteral("限定风速"), QStringLiteral("m/s")),
        new NumberInput(this, (s + "_minwindspeed").constData(), number_input, QStringLiteral("3,1"), 10,
            QStringLiteral("回撤风速"), QStringLiteral("m/s")),
        guardIsRetreat, empty, notBelow};
}

// The body runs after the member initialisers, so number_input exists by the time wind() hands it
// to the speed inputs.
ConstraintView::ConstraintView(QQuickItem *parent) : View(parent)
{
    options_ = {option("rain_outnet", QStringLiteral("下雨时外网")),
        option("rain_skywin", QStringLiteral("下雨时天窗")),
        option("rain_close_fan", QStringLiteral("下雨时关闭风机")),
        option("fans_sidewin", QStringLiteral("风机与侧窗")),
        option("fans_skywin", QStringLiteral("风机与天窗")),
        option("sidewin_skywin", QStringLiteral("侧窗与天窗"))};
    winds_ = {
        wind("wind_outnet", "outnet", QStringLiteral("外网抗风"), true,
            QStringLiteral("外网回撤风速或限定风速不能为空"), QStringLiteral("外网回撤风速应该比限定风速小")),
        wind("wind_skywin", "skywin", QStringLiteral("天窗(或外侧窗)抗风"), false,
            QStringLiteral("天窗(或外侧窗)回撤风速或限定风速不能为空"),
            QStringLiteral("天窗(或外侧窗)回撤风速应该比限定风速小")),
        wind("wind_sidewin", "sidewin", QStringLiteral("侧窗抗风"), false,
            QStringLiteral("侧窗回撤风速或限定风速不能为空"),
            QStringLiteral("侧窗回撤风速应该比限定风速小"))};
    // The named pointers are taken by index; inserting or moving a row in the lists above would
    // bind a name to another row's control.
    rain_outnet_option1 = options_[0].first;
    rain_outnet_option2 = options_[0].second;
    rain_skywin_option1 = options_[1].first;
    rain_skywin_option2 = options_[1].second;
    rain_close_fan_option1 = options_[2].first;
    rain_close_fan_option2 = options_[2].second;
    fans_sidewin_option1 = options_[3].first;
    fans_sidewin_option2 = options_[3].second;
    fans_skywin_option1 = options_[4].first;
    fans_skywin_option2 = options_[4].second;
    sidewin_skywin_option1 = options_[5].first;
    sidewin_skywin_option2 = options_[5].second;
    wind_outnet_option1 = winds_[0].option.first;
    wind_outnet_option2 = winds_[0].option.second;
    outnet_maxwindspeed = winds_[0].limit;
    outnet_minwindspeed = winds_[0].retreat;
    wind_skywin_option1 = winds_[1].option.first;
    wind_skywin_option2 = winds_[1].option.second;
    skywin_maxwindspeed = winds_[1].limit;
    skywin_minwindspeed = winds_[1].retreat;
    wind_sidewin_option1 = winds_[2].option.first;
    wind_sidewin_option2 = winds_[2].option.second;
    sidewin_maxwindspeed = winds_[2].limit;
    sidewin_minwindspeed = winds_[2].retreat;
    return_button->setIcon(QStringLiteral("back"));
    connect(save_button, &ActionValue::triggered, this, &ConstraintView::button1_clickHandler);
    connect(return_button, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
}

void ConstraintView::created()
{
    const AutomationConfig config;
    enable->setChecked(config.text(kEnable) == QLatin1String("1"));
    for (const Option &o : options_)
        showDigit(o, config);
    for (const WindRow &w : winds_) {
        showDigit(w.option, config);
        for (NumberInput *speed : {w.limit, w.retreat}) {
            // An absent speed shows 0; a stored one, also an empty text, shows as
            // stored and goes back as it came unless it is edited.
            if (const auto v = config.value(speedKey(speed)))
                speed->load(*v);
            else
                speed->setText(QStringLiteral("0"));
        }
    }
    period->setText(config.text(kPeriod));
    // These two boxes are only checked here, not cleared: any other stored text leaves them as
    // laid out.
    if (config.text(kBreakWet) == QLatin1String("1"))
        break_wet->setChecked(true);
    if (config.text(kBreakFan) == QLatin1String("1"))
        break_fan->setChecked(true);
    // An empty stored time keeps the text that the input already has.
    for (NumberInput *time : {addwet_time, break_wettime, addfan_time, breakfan_time})
        if (const QString stored = config.text(kPrefix + time->objectName()); !stored.isEmpty())
            time->setText(stored);
}

void ConstraintView::button1_clickHandler()
{
    // Every check runs before the first write: a refused save leaves the configuration as it was.
    for (const WindRow &w : winds_) {
        // One speed without the other is refused; two empty ones pass and mean that the row is
        // off.
        if (w.limit->text().isEmpty() != w.retreat->text().isEmpty())
            return refuse(w.emptyMessage);
        // Only a row that is on is compared, and equal speeds are refused too: 8 and 8 fail, while
        // a limit of 8 with a retreat of 7.5 passes.
        if (isOn(w) && w.retreat->text().toDouble() >= w.limit->text().toDouble())
            return refuse(w.orderMessage);
    }
    if (period->text().isEmpty())
        return refuse(QStringLiteral("请输入约束警告间隔周期"));

    AutomationConfig config;
    for (const WindRow &w : winds_) {
        // An off row stores two empty speeds and option "0", whatever its boxes show.
        const bool on = isOn(w);
        config.set(speedKey(w.limit), on ? tenths(w.limit) : QString());
        config.set(speedKey(w.retreat), on ? tenths(w.retreat) : QString());
        config.set(w.option.key, on ? digit(w.option) : QStringLiteral("0"));
    }
    config.set(kPeriod, period->text());
    config.set(kEnable, flag(enable->checked()));
    for (const Option &o : options_)
        config.set(o.key, digit(o));
    config.set(kBreakWet, flag(break_wet->checked()));
    config.set(kBreakFan, flag(break_fan->checked()));
    for (NumberInput *time : {addwet_time, break_wettime, addfan_time, breakfan_time})
        config.set(kPrefix + time->objectName(), time->text());

    auto &ci = CommonInformation::get();
    // If there are no message boxes only the notice is dropped; the upload starts either way.
    if (ci.messageBoxes)
        ci.messageBoxes->show(
            QStringLiteral("点击确定之后,若要保存到后台,请点击“保存并生效”"), QStringLiteral("确定保存"));
    // The upload follows at once; its own boxes open above the notice.
    SaveAndApply::Steps steps;
    steps.cleanUp = false;
    steps.checkTitle = QStringLiteral("警告");
    steps.replyDetail = false;
    steps.sorted = false;
    SaveAndApply::start(this, steps, nullptr, &UpdateConfigMessage::upload);
}
