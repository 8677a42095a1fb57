/*
 * Lets the user build a list of lighting entries, one per period-light group, and stores it with
 * some common settings in the automation configuration. Opening a view reads the stored rows into
 * entries_, and the grid is redrawn from them. Adding, changing or deleting works on entries_
 * alone; these editors write the configuration only in the OK handler, so cancel drops the edits.
 * Rows are plain string lists whose positions follow the view's kFields, so the handlers, the grid
 * and the stored form all depend on that order.
 */
#include "PeriodViews.h"

#include "AutomationConfig.h"
#include "CommonInformation.h"
#include "Lighting.h"
#include "Util.h"

namespace {
// Returns nothing, so a handler can leave with `return inputError(...)`. With no message box
// registered the refusal is silent, but the handler still stops.
void inputError(const QString &text)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, QStringLiteral("输入错误"));
}
// The group's texts go into the configuration's text form, which cannot carry "^", "=" or a line break.
bool storableGroup(const QStringList &group)
{
    // The first unstorable text ends the loop, so one message appears even when several texts are
    // refused.
    for (const QString &t : group)
        if (!AutomationConfig::storable(t)) {
            inputError(QStringLiteral("补光组的名称或编号") + AutomationConfig::kNotStorable);
            return false;
        }
    return true;
}
// Compares the first column, the id, and gives the first match or -1. Both save handlers look here
// before appending, so a group picked twice changes its row instead of gaining a second one. An
// empty row reads as an empty id through value(0).
int indexOf(const QList<QStringList> &entries, const QString &id)
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].value(0) == id)
            return i;
    return -1;
}
} // namespace

// Positions matter: the code below uses e[3] as light_intensity, e[4] as umol, e[5] as byMolTime
// and e[6] as minute, so a moved or inserted field must be followed there.
const QStringList MultiLightSunsetSetupView::kFields = {QStringLiteral("id"), QStringLiteral("name"),
    QStringLiteral("offset"), QStringLiteral("light_intensity"), QStringLiteral("umol"),
    QStringLiteral("byMolTime"), QStringLiteral("minute")};

PeriodEntriesView::PeriodEntriesView(QQuickItem *parent, const QStringList &columns)
    : View(parent), grid_lights(new TextRows(columns, this))
{
    btn_cancel->setIcon(QStringLiteral("back"));
    // The lambda calls the virtual handler at click time, when the derived view is complete, so
    // the editor's own version runs.
    connect(btn_save, &ActionValue::triggered, this, [this] { btn_save_clickHandler(); });
    connect(btn_del, &ActionValue::triggered, this, [this] {
        if (!grid_lights->hasSelection())
            return;
        // The grid's row number serves as an index into entries_, which holds because showEntries
        // makes one row per entry in the same order.
        entries_.removeAt(grid_lights->selected());
        showEntries();
    });
    connect(btn_sure, &ActionValue::triggered, this, [this] { btn_sure_clickHandler(); });
    connect(btn_cancel, &ActionValue::triggered, this, [this] { open(QStringLiteral("AddLightMenuView")); });
}

MultiLightSunsetSetupView::MultiLightSunsetSetupView(QQuickItem *parent)
    : PeriodEntriesView(parent, {QStringLiteral("name"), QStringLiteral("light"), QStringLiteral("end")})
{
    byMol->setChecked(true);
    // A click ticks its own box again, so clicking the ticked one cannot clear it and exactly one
    // ending stays chosen.
    connect(byMol, &ToggleValue::clicked, this, [this] {
        byMol->setChecked(true);
        byTime->setChecked(false);
    });
    connect(byTime, &ToggleValue::clicked, this, [this] {
        byTime->setChecked(true);
        byMol->setChecked(false);
    });
    connect(try_umol, &ActionValue::triggered, this, [this] { mol_group->setShown(true); });
}

void MultiLightSunsetSetupView::created()
{
    const AutomationConfig config;
    // The spelled-out first std::pair fixes the element type for the bare braces after it.
    // btn_sure_clickHandler repeats this key list; a setting added only here would be shown but
    // not saved.
    for (auto [input, key] :
        {std::pair{in_hour, "hour"}, {in_minute, "minute"}, {light_break_seconds, "light_break_seconds"},
            {two_days_light, "two_days_light"}, {max_minute, "max_minute"}, {min_light, "min_light"}})
        input->setText(config.text(QStringLiteral("fill_light.sunset2.") + QLatin1String(key)));
    isCancelBy2DaysLight->setChecked(
        config.text(QStringLiteral("fill_light.sunset2.is_cancel_by_days_light")) == QLatin1String("1"));
    // An entry stored without its ending kind ends by light sum.
    entries_ = PeriodList::read(config, QStringLiteral("fill_light.sunset2"), kFields,
        {{QStringLiteral("byMolTime"), QStringLiteral("0")}});
    showEntries();
}

void MultiLightSunsetSetupView::showEntries()
{
    QList<QStringList> rows;
    // With byMolTime "1" and minute "90" the last column reads "90 分钟"; with "0" and umol "12.5"
    // it reads "光总量 12.5". Fields are indexed without a check, so an entry needs all seven.
    for (const QStringList &e : entries_)
        rows << QStringList{e[1], e[3] + QStringLiteral(" lux"),
            e[5] == QLatin1String("1") ? e[6] + QStringLiteral(" 分钟") : QStringLiteral("光总量 ") + e[4]};
    grid_lights->reset(rows);
}

// The checks come before the first change to entries_, so a refused entry leaves the list as it
// was.
void MultiLightSunsetSetupView::btn_save_clickHandler()
{
    if (picker->device_name->text().isEmpty())
        return inputError(QStringLiteral("请选择设备信息"));
    if (byTime->checked() && minute->text().isEmpty())
        return inputError(QStringLiteral("请输入分钟"));
    if (!byTime->checked() && light_umol->text().isEmpty())
        return inputError(QStringLiteral("请输入光总量"));
    const QStringList group = picker->chosen();
    if (!storableGroup(group))
        return;
    const int at = indexOf(entries_, group[0]);
    if (at >= 0) {
        // Only the light value and the ending are replaced; id, name and offset stay as stored.
        // The measure not in use becomes "0": an entry switched from a sum of 12.5 to 90 minutes
        // ends in "0", "1", "90".
        QStringList &e = entries_[at];
        e[3] = light_intensity->text();
        if (byMol->checked()) {
            e[5] = QStringLiteral("0");
            e[6] = QStringLiteral("0");
            e[4] = light_umol->text();
        } else {
            e[5] = QStringLiteral("1");
            e[6] = minute->text();
            e[4] = QStringLiteral("0");
        }
    } else {
        QString byMolTime;
        if (byMol->checked()) {
            byMolTime = QStringLiteral("0");
            // The unused input is overwritten first, because the new row below takes its texts
            // straight from the inputs.
            minute->setText(QStringLiteral("0"));
        } else {
            byMolTime = QStringLiteral("1");
            light_umol->setText(QStringLiteral("0"));
        }
        entries_ << QStringList{group[0], group[1], group[2], light_intensity->text(), light_umol->text(),
            byMolTime, minute->text()};
    }
    showEntries();
}

void MultiLightSunsetSetupView::btn_sure_clickHandler()
{
    // fullTheTextInput edits its argument in place, hence the local copy and the write back.
    for (NumberInput *input : {in_hour, in_minute}) {
        QString t = input->text();
        Util::fullTheTextInput(t);
        input->setText(t);
    }
    AutomationConfig config;
    for (auto [input, key] :
        {std::pair{in_hour, "hour"}, {in_minute, "minute"}, {light_break_seconds, "light_break_seconds"},
            {two_days_light, "two_days_light"}, {max_minute, "max_minute"}, {min_light, "min_light"}})
        config.set(QStringLiteral("fill_light.sunset2.") + QLatin1String(key), input->text());
    config.set(QStringLiteral("fill_light.sunset2.is_cancel_by_days_light"),
        isCancelBy2DaysLight->checked() ? QStringLiteral("1") : QStringLiteral("0"));
    PeriodList::write(config, QStringLiteral("fill_light.sunset2"), kFields, entries_);
    open(QStringLiteral("AddLightMenuView"));
}

const QStringList LightPeriodView::kFields = {QStringLiteral("id"), QStringLiteral("name"),
    QStringLiteral("offset"), QStringLiteral("hours"), QStringLiteral("minutes")};

LightPeriodView::LightPeriodView(QQuickItem *parent)
    : PeriodEntriesView(parent, {QStringLiteral("name"), QStringLiteral("time")})
{ }

void LightPeriodView::created()
{
    const AutomationConfig config;
    // The stored value is shown, so that OK without an edit keeps it.
    min_light->setText(config.text(QStringLiteral("light.min_light")));
    entries_ = PeriodList::read(config, QStringLiteral("light.period"), kFields);
    showEntries();
}

void LightPeriodView::showEntries()
{
    QList<QStringList> rows;
    for (const QStringList &e : entries_)
        rows << QStringList{e[1], e[3] + QLatin1Char(':') + e[4]};
    grid_lights->reset(rows);
}

void LightPeriodView::btn_save_clickHandler()
{
    if (picker->device_name->text().isEmpty())
        return inputError(QStringLiteral("请选择设备信息"));
    const QString hourText = light_hour->text(), minuteText = light_minute->text();
    // One of the two fields may stay empty; only both empty is refused here.
    if (hourText.isEmpty() && minuteText.isEmpty())
        return inputError(QStringLiteral("请输入光周期时长"));
    const double hours = LightSum::number(hourText), minutes = LightSum::number(minuteText);
    if (hours == 0 && minutes == 0)
        return inputError(QStringLiteral("光周期时长不能为0"));
    if (minutes >= 60)
        return inputError(QStringLiteral("输入有误，分钟数需小于60"));
    // Exactly 24 hours is allowed: 24 and 0 pass, 24 and 1 do not. Minutes of 60 or more were
    // refused above, so 23 and 75 cannot slip through as 24:15.
    if (hours > 24 || (hours == 24 && minutes != 0))
        return inputError(QStringLiteral("光周期不能大于24小时"));
    const QStringList group = picker->chosen();
    if (!storableGroup(group))
        return;
    const QString h = PeriodList::twoDigits(hourText), m = PeriodList::twoDigits(minuteText);
    const int at = indexOf(entries_, group[0]);
    if (at >= 0) {
        entries_[at][3] = h;
        entries_[at][4] = m;
    } else {
        entries_ << QStringList{group[0], group[1], group[2], h, m};
    }
    showEntries();
}

void LightPeriodView::btn_sure_clickHandler()
{
    AutomationConfig config;
    // This floor has a key of its own, apart from fill_light.sunset2.min_light, although both
    // editors use the min_light input of the base class.
    config.set(QStringLiteral("light.min_light"), min_light->text());
    PeriodList::write(config, QStringLiteral("light.period"), kFields, entries_);
    open(QStringLiteral("AddLightMenuView"));
}
