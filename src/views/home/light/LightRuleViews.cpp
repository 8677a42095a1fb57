/*
 * Drives three screens that read the light settings from AutomationConfig and write them back. The
 * hub lists the groups and opens the group editor or the limits editor, and both return to it by
 * name with open(). The screens pass no live objects to each other: the editors load the
 * configuration in created() and write it on save, and the hub loads it again in its own
 * created(). Group numbers count from 1 but travel to the group editor as a zero-based row. Input
 * checks run before a write and report through a shared message box helper.
 */
#include "LightRuleViews.h"

#include "AutomationConfig.h"
#include "CommonInformation.h"
#include "Lighting.h"
#include "NumberText.h"
#include "Util.h"

namespace {
// Without a message box service the text is dropped and `closed` is never called, so nothing
// essential may depend on that callback.
void box(const QString &text, const QString &title, std::function<void(bool)> closed = {})
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title, MessageBoxes::Ok, std::move(closed));
}
// Builds the configuration key of one field of group n. The hub and the group editor both read
// through it, so n must be the group's own number, not its position in the grid.
QString groupKey(int n, const char *field) { return LightRule::groups().key(n, QLatin1String(field)); }
} // namespace

LightingView::LightingView(QQuickItem *parent) : View(parent)
{
    btn_return->setIcon(QStringLiteral("back"));
    button1->setIcon(QStringLiteral("tune"));
    connect(btn_return, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
    connect(button1, &ActionValue::triggered, this, [this] { open(QStringLiteral("LightLimitSetupView")); });
    // Adding shares the editor with changing; update = false makes the editor start blank and
    // append, whatever row is sent along.
    connect(button2, &ActionValue::triggered, this, [this] {
        open(QStringLiteral("LightRuleSetupView"),
            QVariantMap{
                {QStringLiteral("row"), datagrid1->selectedEntry() - 1}, {QStringLiteral("update"), false}});
    });
    connect(button3, &ActionValue::triggered, this, &LightingView::button3_clickHandler);
    connect(button4, &ActionValue::triggered, this, &LightingView::button4_clickHandler);
    connect(datagrid1, &TextRows::chosen, this, &LightingView::datagrid1_gridClickHandler);
}

void LightingView::created()
{
    const AutomationConfig config;
    // A flag counts as on only when its stored text is exactly "1", which is what the limits
    // editor writes for a checked box; other text gives the off wording and the grey colour.
    const auto flag = [&](LabelValue *label, const char *key, const QString &on, const QString &off) {
        const bool enabled = config.text(QLatin1String(key)) == QLatin1String("1");
        label->set(enabled ? on : off, enabled ? kOn : kOff);
    };
    flag(lb_open_status, "rule.3.light_enable", QStringLiteral("启用光照控制"),
        QStringLiteral("不启用光照控制"));
    flag(lb_innet_usable, "rule.3.net01_enable", QStringLiteral("内网可用"), QStringLiteral("内网不可用"));
    flag(lb_outnet_usable, "rule.3.net02_enable", QStringLiteral("外网可用"), QStringLiteral("外网不可用"));
    const auto start = config.value(QStringLiteral("rule.3.start_temp"));
    const auto end = config.value(QStringLiteral("rule.3.end_temp"));
    tempRange->setUnit(QStringLiteral("℃"));
    // Both bounds are needed. With one of them absent the label keeps its initial text instead of
    // showing half a range.
    if (start && end)
        tempRange->setText(NumberText::divide(*start, 1) + QLatin1Char('-') + NumberText::divide(*end, 1));
    lightRange->setUnit(QStringLiteral("lux"));
    lightCancel->setUnit(QStringLiteral("lux"));
    delaySecond->setUnit(QStringLiteral("秒"));
    updateTimeData();
}

// Rebuilds the grid from a fresh configuration object. `rows` and `groups` run in parallel: with
// groups 1 and 4 the second row shows "4" and is registered as entry 4, which is what later
// clicks, changes and deletions work with.
void LightingView::updateTimeData()
{
    const AutomationConfig config;
    QList<QStringList> rows;
    const QList<int> groups = config.entries(LightRule::groups());
    for (int i : groups)
        rows << QStringList{
            QString::number(i), config.text(groupKey(i, "start")), config.text(groupKey(i, "end"))};
    datagrid1->resetEntries(rows, groups);
}

void LightingView::datagrid1_gridClickHandler(int row)
{
    // A negative row names no group; the labels then keep what they showed before.
    if (row < 0)
        return;
    const AutomationConfig config;
    // Translates the grid position to the group number, since the two need not match.
    const int n = datagrid1->entry(row);
    lightRange->setText(
        config.text(groupKey(n, "start_lux")) + QLatin1Char('-') + config.text(groupKey(n, "end_lux")));
    lightCancel->setText(config.text(groupKey(n, "error_lux")));
    delaySecond->setText(config.text(groupKey(n, "delay")));
}

void LightingView::button3_clickHandler()
{
    if (!datagrid1->hasSelection()) {
        box(QStringLiteral("请选择要修改的配置项"), QStringLiteral("修改错误"));
        return;
    }
    // The editor adds 1 to the row again: selected entry 3 is sent as 2 and arrives as group 3.
    // Both ends have to change together.
    open(QStringLiteral("LightRuleSetupView"),
        QVariantMap{
            {QStringLiteral("row"), datagrid1->selectedEntry() - 1}, {QStringLiteral("update"), true}});
}

void LightingView::button4_clickHandler()
{
    if (!datagrid1->hasSelection()) {
        box(QStringLiteral("请选择要删除的配置项"), QStringLiteral("删除错误"));
        return;
    }
    AutomationConfig config;
    config.deleteEntry(LightRule::groups(), datagrid1->selectedEntry());
    // The three labels described the group just deleted, and reloading the grid does not touch
    // them, so they are emptied here.
    lightRange->setText({});
    lightCancel->setText({});
    delaySecond->setText({});
    updateTimeData();
}

LightRuleSetupView::LightRuleSetupView(QQuickItem *parent) : View(parent)
{
    button2->setIcon(QStringLiteral("back"));
    connect(button2, &ActionValue::triggered, this, [this] { open(QStringLiteral("LightingView")); });
    connect(button1, &ActionValue::triggered, this, &LightRuleSetupView::button1_clickHandler);
    connect(complete_time, &ActionValue::triggered, this, &LightRuleSetupView::complete_time_clickHandler);
    // The second argument selects the limit to test against: 1 for the hour, 2 for minute and
    // second. The test runs when a value is committed, not again on save.
    connect(begin_hour, &PanelInput::committed, this, [this] { time_changeHandler(begin_hour, 1); });
    connect(begin_minute, &PanelInput::committed, this, [this] { time_changeHandler(begin_minute, 2); });
    connect(begin_second, &PanelInput::committed, this, [this] { time_changeHandler(begin_second, 2); });
}

void LightRuleSetupView::created()
{
    // Missing navigation data gives an empty map, so row falls back to -1, timeRow becomes 0 and
    // the view opens for adding. Update mode needs both the flag and a group number of at least 1.
    const QVariantMap data = navData().toMap();
    timeRow = data.value(QStringLiteral("row"), -1).toInt() + 1;
    update_ = data.value(QStringLiteral("update")).toBool() && timeRow >= 1;
    lb_title->setText(update_ ? QStringLiteral("修改光照规则") : QStringLiteral("添加光照规则"));
    if (!update_)
        return;
    const AutomationConfig config;
    const QString start = config.text(groupKey(timeRow, "start"));
    // Cuts the time at fixed positions: "06:30:00" gives "06", "30" and "00". This works because
    // saving pads each part to two digits; a stored "6:30:00" would be cut in the wrong places.
    begin_hour->setText(start.mid(0, 2));
    begin_minute->setText(start.mid(3, 2));
    begin_second->setText(start.mid(6, 2));
    start_light->setText(config.text(groupKey(timeRow, "start_lux")));
    end_light->setText(config.text(groupKey(timeRow, "end_lux")));
    cancel_light->setText(config.text(groupKey(timeRow, "error_lux")));
    delay->setText(config.text(groupKey(timeRow, "delay")));
}

void LightRuleSetupView::refuse(const QString &text, const QString &title) { box(text, title); }

void LightRuleSetupView::time_changeHandler(NumberInput *input, int kind)
{
    const int value = int(LightSum::number(input->text()));
    // The box closes later, when the input may already be gone, so the callback holds a QPointer
    // and clears the field only if it still exists.
    if ((kind == 1 && value > 24) || (kind == 2 && value > 60))
        box(kBadTime, QStringLiteral("输入错误"), [input = QPointer<NumberInput>(input)](bool) {
            if (input)
                input->setText({});
        });
}

// Works on a local copy of each text and writes it back, since the helper alters the QString it is
// given and not the input. Pressing this is optional, because saving does its own padding.
void LightRuleSetupView::complete_time_clickHandler()
{
    for (NumberInput *input : {begin_hour, begin_minute, begin_second}) {
        QString t = input->text();
        Util::fullTheTextInput(t);
        input->setText(t);
    }
}

// Checks run from top to bottom and the first failure ends the save with one message. The
// configuration is opened only after the last of them, so a refusal there has written nothing and
// the entered values stay on screen.
void LightRuleSetupView::button1_clickHandler()
{
    for (auto [input, text] : {std::pair{begin_hour, "请输入开始小时"}, {begin_minute, "请输入开始分钟"},
             {begin_second, "请输入开始秒"}})
        if (input->text().isEmpty())
            return refuse(QString::fromUtf8(text));
    QStringList parts;
    for (NumberInput *input : {begin_hour, begin_minute, begin_second}) {
        QString t = input->text();
        // Pads single digits on the way to storage: 7, 5 and 0 become "07:05:00". The fixed width
        // is what created() relies on when it splits the time again.
        if (t.size() == 1)
            t.prepend(QLatin1Char('0'));
        parts << t;
    }
    const QString start = parts.join(QLatin1Char(':'));
    if (start_light->text().isEmpty())
        return refuse(QStringLiteral("必须输入最小光照值"));
    if (end_light->text().isEmpty())
        return refuse(QStringLiteral("必须输入最大光照值"));
    // Compares as numbers, since as text "9000" would sort after "10000". Equal bounds are refused
    // too: 5000 and 5000 do not pass.
    if (!(LightSum::number(start_light->text()) < LightSum::number(end_light->text())))
        return refuse(QStringLiteral("最小光照值必须小于最大光照值"));
    if (cancel_light->text().isEmpty())
        return refuse(QStringLiteral("必须输入光照回撤值"));
    if (delay->text().isEmpty())
        return refuse(QStringLiteral("必须输入延时值"));
    // The values are matched to the group's fields by position, so their order matters. They are
    // stored as typed, and created() puts them back with setText() in the same form.
    const LightRule::Group group{
        start, start_light->text(), end_light->text(), cancel_light->text(), delay->text()};
    AutomationConfig config;
    if (update_) {
        LightRule::change(config, timeRow, group);
    } else {
        // Only Done falls through to the return to the hub. Duplicate and Full leave the editor
        // open, so that the user can correct the time or cancel without typing again.
        switch (LightRule::add(config, group)) {
        case AddResult::Done:
            break;
        case AddResult::Duplicate:
            return refuse(QStringLiteral("已经存在时间[%1]的配置，请返回修改现有时间的配置").arg(start),
                QStringLiteral("警告"));
        case AddResult::Full:
            return refuse(AutomationConfig::kListFull, QStringLiteral("提示"));
        }
    }
    open(QStringLiteral("LightingView"));
}

LightLimitSetupView::LightLimitSetupView(QQuickItem *parent) : View(parent)
{
    button2->setIcon(QStringLiteral("back"));
    constraint_desc->setText(QStringLiteral(
        "温度在最低与最高温度之间时，光照规则才生效；风速超过最大风速时收起外网，降到回撤风速以下再展开。"));
    connect(button2, &ActionValue::triggered, this, [this] { open(QStringLiteral("LightingView")); });
    connect(button1, &ActionValue::triggered, this, &LightLimitSetupView::button1_clickHandler);
    // The keypad takes one decimal point only; the check stands for any other way a text arrives.
    for (auto [input, text] :
        {std::pair{start_temp, "请输入正确的最小温度值"}, {end_temp, "请输入正确的最大温度值"},
            {net02_max_wind, "请输入正确的最大风速"}, {net02_min_wind, "请输入正确的回撤风速"}})
        input->onMalformed(this, [this, message = QString::fromUtf8(text)](NumberInput *in) {
            numberVerificationHandler(in, message);
        });
    // The two toggles act as a radio pair. Setting the clicked one explicitly keeps it checked
    // whatever the click did to it, so clicking the chosen net twice cannot leave neither
    // selected.
    connect(net01_controltype, &ToggleValue::clicked, this, [this] {
        net01_controltype->setChecked(true);
        net02_controltype->setChecked(false);
    });
    connect(net02_controltype, &ToggleValue::clicked, this, [this] {
        net02_controltype->setChecked(true);
        net01_controltype->setChecked(false);
    });
}

// Clears the field only once the message is closed, and only if the input still exists by then.
void LightLimitSetupView::numberVerificationHandler(NumberInput *input, const QString &text)
{
    box(text, QStringLiteral("输入错误"), [input = QPointer<NumberInput>(input)](bool) {
        if (input)
            input->setText({});
    });
}

void LightLimitSetupView::created()
{
    const AutomationConfig config;
    const auto on = [&](const char *key) { return config.text(QLatin1String(key)) == QLatin1String("1"); };
    light_enable->setChecked(on("rule.3.light_enable"));
    net01_enable->setChecked(on("rule.3.net01_enable"));
    net02_enable->setChecked(on("rule.3.net02_enable"));
    net02_controltype->setChecked(on("rule.3.net_control_type"));
    // Only net02's side of the choice is stored, and net01 is its complement. Exactly one of the
    // two is therefore checked after loading, with net01 chosen unless the stored text is "1".
    net01_controltype->setChecked(!net02_controltype->checked());
    net02_rain->setChecked(on("rule.3.net02_rain"));
    // A setting without a stored value leaves its input untouched. The values go in through load()
    // because saving takes them from stored() and not from text(); the two calls must stay a pair.
    for (auto [input, key] :
        {std::pair{net02_max_wind, "rule.3.net02_max_wind"}, {net02_min_wind, "rule.3.net02_min_wind"},
            {start_temp, "rule.3.start_temp"}, {end_temp, "rule.3.end_temp"}})
        if (const auto stored = config.value(QLatin1String(key)))
            input->load(*stored);
}

void LightLimitSetupView::refuse(const QString &text) { box(text, QStringLiteral("输入错误")); }

void LightLimitSetupView::button1_clickHandler()
{
    if (start_temp->text().isEmpty())
        return refuse(QStringLiteral("必须输入最小温度值"));
    if (end_temp->text().isEmpty())
        return refuse(QStringLiteral("必须输入最大温度值"));
    if (!(LightSum::number(start_temp->text()) < LightSum::number(end_temp->text())))
        return refuse(QStringLiteral("最小温度值必须小于最大温度值"));
    // Every check runs before anything is written, so that a refused save leaves the configuration whole.
    const QString maxWind = net02_max_wind->text(), minWind = net02_min_wind->text();
    // The wind limits are optional, but only together: a maximum without a retract speed is
    // refused, and so is the reverse.
    if (maxWind.isEmpty() && !minWind.isEmpty())
        return refuse(QStringLiteral("请输入最大风速"));
    if (!maxWind.isEmpty() && minWind.isEmpty())
        return refuse(QStringLiteral("请输入回撤风速"));
    const double max = LightSum::number(maxWind), min = LightSum::number(minWind);
    // Compared only when both speeds are nonzero. A maximum of 8.5 with a retract speed of 6
    // passes, while 8.5 with 8.5 is refused.
    if (max != 0 && min != 0 && min >= max)
        return refuse(QStringLiteral("风速回撤值必须小于最大风速值"));

    AutomationConfig config;
    const auto flag
        = [](ToggleValue *box) { return box->checked() ? QStringLiteral("1") : QStringLiteral("0"); };
    config.set(QStringLiteral("rule.3.dev"), QStringLiteral("3"));
    config.set(QStringLiteral("rule.3.light_enable"), flag(light_enable));
    config.set(QStringLiteral("rule.3.net01_enable"), flag(net01_enable));
    config.set(QStringLiteral("rule.3.net02_enable"), flag(net02_enable));
    // Writes "1" when net02 is the controlled net and "0" when net01 is; net01's own toggle needs
    // no key.
    config.set(QStringLiteral("rule.3.net_control_type"), flag(net02_controltype));
    config.set(QStringLiteral("rule.3.net02_rain"), flag(net02_rain));
    config.set(QStringLiteral("rule.3.net02_max_wind"), net02_max_wind->stored());
    config.set(QStringLiteral("rule.3.net02_min_wind"), net02_min_wind->stored());
    config.set(QStringLiteral("rule.3.start_temp"), start_temp->stored());
    config.set(QStringLiteral("rule.3.end_temp"), end_temp->stored());
    open(QStringLiteral("LightingView"));
}
