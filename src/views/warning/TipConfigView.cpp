/*
 * Edits one reminder, either a new one or the entry named by the navigation data. created() picks
 * the mode and, for an existing entry, load() fills the controls and remembers the stored value in
 * loaded_. save() checks the inputs, turns them into stored texts, appends an entry if needed and
 * writes its fields to the configuration before it returns to the list screen.
 */
#include "TipConfigView.h"

#include "CommonInformation.h"
#include "NumberText.h"
#include "Reminders.h"
#include "Util.h"

namespace {
void box(const QString &text, const QString &title = QStringLiteral("输入错误"))
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}

// fullTheTextInput() changes its argument, so each text is copied out and set again. save() does
// the same on copies only and leaves the inputs as typed.
void fill(TimeOfDayInput *time)
{
    for (NumberInput *part : {time->hour, time->minute, time->second}) {
        QString t = part->text();
        Util::fullTheTextInput(t);
        part->setText(t);
    }
}
} // namespace

TipConfigView::TipConfigView(QQuickItem *parent) : View(parent)
{
    btn_cancel->setIcon(QStringLiteral("back"));
    // Fits type 0, with which a new reminder starts; load() sets the unit for a stored one.
    value->setUnit(Reminders::unit(0));
    // The lambda captures t by value, so each button keeps its own type code.
    for (int t = 0; t < 3; ++t)
        connect(
            types_->at(t), &ToggleValue::clicked, this, [this, t] { value->setUnit(Reminders::unit(t)); });
    connect(btn_fill_begin, &ActionValue::triggered, this, [this] { fill(begin); });
    connect(btn_fill_end, &ActionValue::triggered, this, [this] { fill(end); });
    connect(btn_save, &ActionValue::triggered, this, &TipConfigView::save);
    connect(btn_cancel, &ActionValue::triggered, this, [this] { open(QStringLiteral("TipView")); });
}

void TipConfigView::created()
{
    // Without navigation data the map is empty and yields false and 0, which means a new reminder.
    const QVariantMap data = navData().toMap();
    update_ = data.value(QStringLiteral("isUpdate")).toBool();
    entry_ = data.value(QStringLiteral("index")).toInt();
    lb_title->setText(update_ ? QStringLiteral("修改提醒") : QStringLiteral("新增提醒"));
    if (update_)
        load(entry_);
    else {
        // A new reminder starts as a plain temperature reminder above its value.
        types_->select(0);
        levels_->select(0);
        conditions_->select(0);
    }
}

void TipConfigView::load(int entry)
{
    const AutomationConfig config;
    const auto &list = Reminders::list();
    const int type = Reminders::code(config, entry, QStringLiteral("type"));
    const QString stored = config.text(list.key(entry, QStringLiteral("value")));
    // A code outside 0 to 2 has no button and is passed as -1.
    types_->select(type >= 0 && type <= 2 ? type : -1);
    value->setUnit(Reminders::unit(type));
    if (type == 0 || type == 1)
        value->setText(stored.isEmpty() ? QString() : NumberText::divide(stored, 1));
    else if (type == 2)
        value->setText(stored);
    // The text is read back from the input, so save() compares the same form. The type is kept
    // too, since one text means different stored values: 25 is stored as 250 for temperature but
    // as 25 for light.
    loaded_ = {type, value->text(), stored};
    const int level = Reminders::code(config, entry, QStringLiteral("level"));
    levels_->select(level >= 0 && level <= 2 ? level : -1);
    const int symbol = Reminders::code(config, entry, QStringLiteral("symbol"));
    conditions_->select(symbol == 0 || symbol == 1 ? symbol : -1);
    begin->setText(config.text(list.key(entry, QStringLiteral("start_time"))));
    end->setText(config.text(list.key(entry, QStringLiteral("end_time"))));
}

void TipConfigView::save()
{
    const auto part = [](const NumberInput *p) {
        QString t = p->text();
        Util::fullTheTextInput(t);
        return t;
    };
    const std::pair<NumberInput *, const char *> parts[] = {
        {begin->hour, "请输入开始小时"},
        {begin->minute, "请输入开始分钟"},
        {begin->second, "请输入开始秒"},
        {end->hour, "请输入结束小时"},
        {end->minute, "请输入结束分钟"},
        {end->second, "请输入结束秒"},
    };
    for (const auto &[input, message] : parts)
        if (input->text().isEmpty())
            return box(QString::fromUtf8(message));
    const QString startText
        = part(begin->hour) + QLatin1Char(':') + part(begin->minute) + QLatin1Char(':') + part(begin->second);
    const QString endText
        = part(end->hour) + QLatin1Char(':') + part(end->minute) + QLatin1Char(':') + part(end->second);
    // This compares text, not times, and so relies on parts of equal width: "09:00:00" sorts
    // before "10:00:00", but "9:00:00" would sort after it. Equal times pass, while a window
    // across midnight such as 22:00:00 to 06:00:00 is refused.
    if (startText > endText)
        return box(QStringLiteral("开始时间不能大于截止时间"));
    if (value->text().isEmpty())
        return box(QStringLiteral("请输入检测值"));
    const int type = type1->checked() ? 1 : type2->checked() ? 2 : 0;
    const int level = level1->checked() ? 1 : level2->checked() ? 2 : 0;
    const int symbol = condition1->checked() ? 1 : 0;
    // A value shown as it was loaded, under the same quantity, goes back as it was
    // stored: the text shown may be rounded. Otherwise tenths for temperature and
    // humidity, exact in decimal, and light as typed.
    const bool unedited = update_ && loaded_ && loaded_->type == type && loaded_->shown == value->text();
    // A typed 25.3 of type 0 becomes 253. A text that shift() cannot convert becomes empty and is
    // caught by the next check.
    const QString stored = unedited ? loaded_->stored
        : type == 2                 ? value->text()
                                    : NumberText::shift(value->text(), 1).value_or(QString());
    if (stored.isEmpty() || !AutomationConfig::storable(stored))
        return box(QStringLiteral("请输入正确的检测值"));

    AutomationConfig config;
    const auto &list = Reminders::list();
    int entry = entry_;
    // The entry is appended only after the input checks, so a refused input leaves no half-filled
    // entry behind. An index below 1 names no entry and is handled as a new reminder.
    if (!update_ || entry < 1) {
        const auto added = config.appendEntry(list);
        if (!added)
            return box(AutomationConfig::kListFull, QStringLiteral("提示"));
        entry = *added;
    }
    config.set(list.key(entry, QStringLiteral("type")), QString::number(type));
    config.set(list.key(entry, QStringLiteral("start_time")), startText);
    config.set(list.key(entry, QStringLiteral("end_time")), endText);
    config.set(list.key(entry, QStringLiteral("level")), QString::number(level));
    config.set(list.key(entry, QStringLiteral("symbol")), QString::number(symbol));
    config.set(list.key(entry, QStringLiteral("value")), stored);
    box(QStringLiteral("已保存到本地，请提交后台生效"), QStringLiteral("保存提醒"));
    open(QStringLiteral("TipView"));
}
