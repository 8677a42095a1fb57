#include "ShadingViews.h"

#include "AutomationConfig.h"
#include "CommonInformation.h"
#include "Util.h"

namespace {
void box(const QString &text, const QString &title)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}
} // namespace

ShadingRulesView::ShadingRulesView(QQuickItem *parent, const QString &backKind) : View(parent)
{
    back->setIcon(QStringLiteral("back"));
    connect(back, &ActionValue::triggered, this, [this, backKind] { open(backKind); });
    connect(btn_add_record, &ActionValue::triggered, this, &ShadingRulesView::btn_add_record_clickHandler);
    connect(btn_del_record, &ActionValue::triggered, this, &ShadingRulesView::btn_del_record_clickHandler);
    connect(btn_submit, &ActionValue::triggered, this, &ShadingRulesView::btn_submit_clickHandler);
    connect(datagrid1, &TextRows::chosen, this, &ShadingRulesView::datagrid1_gridClickHandler);
    QList<QStringList> devices;
    for (const auto &[name, id] : ShadingRules::devices(CommonInformation::get().house_type_ui_Strings))
        devices << QStringList{name, QString::number(id)};
    netlist->reset(devices);
}

void ShadingRulesView::load(const QString &delayPrefix, const NumberedList &list)
{
    delayPrefix_ = delayPrefix;
    list_ = list;
    const AutomationConfig config;
    for (auto [input, field] :
        {std::pair{over_min_seconds, "over_min_seconds"}, {over_max_seconds, "over_max_seconds"}})
        if (config.isNumber(delayPrefix + QLatin1String(field)))
            input->load(config.text(delayPrefix + QLatin1String(field)));
    rules_.read(config, list, CommonInformation::get().house_type_ui_Strings);
    showRules();
}

void ShadingRulesView::refuse(const QString &text) { box(text, QStringLiteral("提示")); }

void ShadingRulesView::showRules()
{
    QList<QStringList> rows;
    for (const ShadingRule &r : rules_.rules)
        rows << QStringList{r.lux, r.netname, r.percent};
    datagrid1->reset(rows);
}

void ShadingRulesView::btn_add_record_clickHandler()
{
    if (light_value->text().isEmpty())
        return refuse(QStringLiteral("请输入光照条件"));
    if (!netlist->hasSelection())
        return refuse(QStringLiteral("请选择控制光照的网"));
    if (net_position->text().isEmpty())
        return refuse(QStringLiteral("请选择网需要到哪个位置"));
    rules_.add({light_value->text(), netlist->selectedText(QStringLiteral("id")).toInt(),
        netlist->selectedText(QStringLiteral("name")), net_position->text()});
    showRules();
}

void ShadingRulesView::btn_del_record_clickHandler()
{
    if (!datagrid1->hasSelection())
        return refuse(QStringLiteral("请选择要删除的记录"));
    rules_.removeAt(datagrid1->selected());
    showRules();
}

void ShadingRulesView::datagrid1_gridClickHandler(int row)
{
    if (row < 0 || row >= rules_.rules.size())
        return;
    const int id = rules_.rules[row].netid;
    for (int i = 0; i < netlist->rowCount(); ++i)
        if (netlist->text(i, QStringLiteral("id")).toInt() == id)
            netlist->choose(i);
    v_position->scrollTo(80 * row);
}

void ShadingRulesView::btn_submit_clickHandler()
{
    if (over_min_seconds->text().isEmpty())
        return refuse(QStringLiteral("请输入光照不足时，延时见光的时间"));
    if (over_max_seconds->text().isEmpty())
        return refuse(QStringLiteral("请输入光照过大时，延时遮光的时间"));
    if (!checkMore())
        return;
    if (rules_.rules.isEmpty())
        return refuse(QStringLiteral("请输入控制逻辑"));
    if (!rules_.hasZero())
        return refuse(QStringLiteral("请添加0光照的拉网配置"));
    AutomationConfig config;
    writeMore();
    config.set(delayPrefix_ + QStringLiteral("over_min_seconds"), over_min_seconds->stored());
    config.set(delayPrefix_ + QStringLiteral("over_max_seconds"), over_max_seconds->stored());
    rules_.write(config, list_);
    box(kWritten, QStringLiteral("成功"));
}

LightByeWeatherConfigView::LightByeWeatherConfigView(QQuickItem *parent)
    : ShadingRulesView(parent, QStringLiteral("AutoMenuView"))
{
    lb_title->setText(QStringLiteral("气象遮阳设定"));
}

void LightByeWeatherConfigView::created()
{
    load(QStringLiteral("weatherlight."), ShadingRules::weatherList());
    const AutomationConfig config;
    for (auto [input, key] :
        {std::pair{start_hour, "weatherlight.start_hour"}, {start_minute, "weatherlight.start_minute"},
            {end_hour, "weatherlight.end_hour"}, {end_minute, "weatherlight.end_minute"}})
        input->setText(config.text(QLatin1String(key)));
}

bool LightByeWeatherConfigView::checkMore()
{
    for (auto [input, text] : {std::pair{start_hour, "请输入光照有效的开始时间(小时)"},
             {start_minute, "请输入光照有效的开始时间(分钟)"}, {end_hour, "请输入光照有效的截止时间(小时)"},
             {end_minute, "请输入光照有效的截止时间(分钟)"}})
        if (input->text().isEmpty()) {
            refuse(QString::fromUtf8(text));
            return false;
        }
    return true;
}

void LightByeWeatherConfigView::writeMore()
{
    AutomationConfig config;
    config.set(QStringLiteral("weatherlight"), QStringLiteral("1"));
    for (auto [input, key] :
        {std::pair{start_hour, "weatherlight.start_hour"}, {start_minute, "weatherlight.start_minute"},
            {end_hour, "weatherlight.end_hour"}, {end_minute, "weatherlight.end_minute"}})
        config.set(QLatin1String(key), input->text());
}

WSTimeConfigView::WSTimeConfigView(QQuickItem *parent) : View(parent)
{
    back->setIcon(QStringLiteral("back"));
    connect(back, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
    connect(button2, &ActionValue::triggered, this, &WSTimeConfigView::button2_clickHandler);
    connect(button3, &ActionValue::triggered, this, [this] {
        if (!datagrid1->hasSelection())
            return box(QStringLiteral("请选择要设定的时间"), QStringLiteral("提示"));
        open(QStringLiteral("WSTimeDetailConfigView"), datagrid1->selectedEntry() - 1);
    });
    connect(button4, &ActionValue::triggered, this, &WSTimeConfigView::button4_clickHandler);
    connect(datagrid1, &TextRows::chosen, this, [this](int row) {
        const AutomationConfig config;
        const NumberedList &l = ShadingTimeTable::entries();
        start_hour->setText(config.text(l.key(datagrid1->entry(row), QStringLiteral("start_hour"))));
        start_minute->setText(config.text(l.key(datagrid1->entry(row), QStringLiteral("start_minute"))));
    });
}

void WSTimeConfigView::created() { updateTimeData(); }

void WSTimeConfigView::updateTimeData()
{
    const AutomationConfig config;
    QList<QStringList> rows;
    const QList<int> entries = config.entries(ShadingTimeTable::entries());
    for (int i : entries)
        rows << QStringList{QString::number(i), ShadingTimeTable::start(config, i)};
    datagrid1->resetEntries(rows, entries);
}

void WSTimeConfigView::button2_clickHandler()
{
    if (start_hour->text().isEmpty())
        return box(QStringLiteral("请输入光照有效的开始时间(小时)"), QStringLiteral("提示"));
    if (start_minute->text().isEmpty())
        return box(QStringLiteral("请输入光照有效的开始时间(分钟)"), QStringLiteral("提示"));
    AutomationConfig config;
    switch (ShadingTimeTable::add(config, start_hour->text(), start_minute->text())) {
    case AddResult::Done:
        break;
    case AddResult::Duplicate: {
        QString h = start_hour->text(), m = start_minute->text();
        Util::fullTheTextInput(h);
        Util::fullTheTextInput(m);
        return box(QStringLiteral("已经存在时间[%1:%2]，请设定规则").arg(h, m), QStringLiteral("提示"));
    }
    case AddResult::Full:
        return box(AutomationConfig::kListFull, QStringLiteral("提示"));
    }
    updateTimeData();
}

void WSTimeConfigView::button4_clickHandler()
{
    if (!datagrid1->hasSelection())
        return box(QStringLiteral("请选择要删除的时间"), QStringLiteral("提示"));
    AutomationConfig config;
    ShadingTimeTable::remove(config, datagrid1->selectedEntry());
    updateTimeData();
}

WSTimeDetailConfigView::WSTimeDetailConfigView(QQuickItem *parent)
    : ShadingRulesView(parent, QStringLiteral("WSTimeConfigView"))
{ }

void WSTimeDetailConfigView::created()
{
    selectedTimeRow = navData().toInt() + 1;
    const AutomationConfig config;
    lb_title->setText(
        QStringLiteral("时段 %1 遮阳规则").arg(ShadingTimeTable::start(config, selectedTimeRow)));
    load(
        QStringLiteral("weatherillu.%1.").arg(selectedTimeRow), ShadingRules::timeEntryList(selectedTimeRow));
}
