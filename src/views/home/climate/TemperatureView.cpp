#include "TemperatureView.h"

#include "ClimateRules.h"
#include "ClimateTexts.h"
#include "CommonInformation.h"
#include "TempRuleDetailView.h"

// The whole text on one line, where a search finds it.
// clang-format off
const QString TemperatureView::kMissingMidnight = QStringLiteral("没有发现[00:00:00]点的配置，请添加[00:00:00]点的配置，否则从[00:00:00]点开始至下个配置时间点之间不会进行任何操作！");
// clang-format on

TemperatureView::TemperatureView(QQuickItem *parent) : View(parent)
{
    lb_title->setText(lb_title->label());
    btn_back->setIcon(QStringLiteral("back"));
    bt_exit->setIcon(QStringLiteral("exit"));
    btn_setup->setIcon(QStringLiteral("tune"));
    btn_frequency->setIcon(QStringLiteral("auto"));
    connect(btn_addtm, &ActionValue::triggered, this, &TemperatureView::button1_clickHandler);
    connect(btn_copytm, &ActionValue::triggered, this, &TemperatureView::button2_clickHandler);
    connect(btn_deltm, &ActionValue::triggered, this, &TemperatureView::button3_clickHandler);
    connect(btn_frequency, &ActionValue::triggered, this, &TemperatureView::button4_clickHandler);
    connect(btn_setup, &ActionValue::triggered, this, &TemperatureView::button5_clickHandler);
    connect(btn_back, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
    connect(time_datagrid, &TextRows::chosen, this, &TemperatureView::datagrid1_gridClickHandler);
}

void TemperatureView::created()
{
    bt_exit->setVisible(CommonInformation::get().showExit());
    btn_frequency->setEnabled(canOpen(QStringLiteral("FrequencySetupView")));
    btn_addtm->setEnabled(canOpen(QStringLiteral("TempTimeSetupView")));
    btn_copytm->setEnabled(btn_addtm->enabled());
    updateTimeData();
}

void TemperatureView::updateTimeData()
{
    auto &ci = CommonInformation::get();
    ClimateRules rules;
    QList<QStringList> rows;
    const QList<int> points = rules.config().entries(ClimateRules::pointList());
    for (int g : points) {
        const QString start = rules.start(g).value_or(QString());
        if (start == QLatin1String("00:00:00"))
            ci.isAlert = false;
        rows << QStringList{
            QString::number(g), start, rules.config().text(ClimateRules::pointKey(g, QStringLiteral("end")))};
    }
    time_datagrid->resetEntries(rows, points);
    ruleData->reset({});
    if (ci.isAlert) {
        ci.isAlert = false;
        climate::notice(kMissingMidnight, QStringLiteral("警告"));
    }
}

void TemperatureView::datagrid1_gridClickHandler(int row)
{
    ClimateRules rules;
    const NumberedList list = ClimateRules::entries(time_datagrid->entry(row));
    QList<QStringList> rows;
    for (int r : rules.config().entries(list)) {
        const auto shown = [&](const char *field) {
            return climate::tenths(rules.config().value(list.key(r, QLatin1String(field))));
        };
        rows << QStringList{
            shown("value"), shown("cancelvalue"), shown("standardwet"), shown("wetcancelvalue")};
    }
    ruleData->reset(rows);
}

void TemperatureView::button1_clickHandler()
{
    open(QStringLiteral("TempTimeSetupView"), QVariantMap{{QStringLiteral("copy"), false}});
}

void TemperatureView::button2_clickHandler()
{
    if (!time_datagrid->hasSelection())
        return climate::notice(QStringLiteral("请选择要拷贝的时间点"), QStringLiteral("拷贝错误"));
    open(QStringLiteral("TempTimeSetupView"),
        QVariantMap{
            {QStringLiteral("copy"), true}, {QStringLiteral("row"), time_datagrid->selectedEntry() - 1}});
}

void TemperatureView::button3_clickHandler()
{
    if (!time_datagrid->hasSelection())
        return climate::notice(QStringLiteral("请选择要删除的时间点"), QStringLiteral("删除错误"));
    ClimateRules().deletePoint(time_datagrid->selectedEntry());
    updateTimeData();
}

void TemperatureView::button4_clickHandler()
{
    if (!time_datagrid->hasSelection())
        return climate::notice(QStringLiteral("请选择要设定的时间点"), QStringLiteral("设定错误"));
    open(QStringLiteral("FrequencySetupView"), time_datagrid->selectedEntry() - 1);
}

void TemperatureView::button5_clickHandler()
{
    if (!time_datagrid->hasSelection())
        return climate::notice(QStringLiteral("请选择要设定的时间点"), QStringLiteral("设定错误"));
    const int row = time_datagrid->selected();
    // The pages read their point when they are made, so it is handed over first.
    TemperatureDetailView::setTimeRow(time_datagrid->entry(row));
    TempNetConfigView::setTimeRow(time_datagrid->entry(row));
    TemperatureDetailView::setTitle(QStringLiteral("时间") + time_datagrid->text(row, QStringLiteral("begin"))
        + QStringLiteral("温度自动控制配置"));
    closeRuleDetail();
    ruleDetail_ = new TempRuleDetailView(this);
    // Queued: the close button that asks belongs to the layout that closing removes.
    connect(ruleDetail_, &TempRuleDetailView::closed, this, &TemperatureView::closeRuleDetail,
        Qt::QueuedConnection);
    emit ruleDetailChanged();
    ruleOpen_ = true;
    emit ruleOpenChanged();
    time_datagrid->resetEntries(time_datagrid->rows(), time_datagrid->entries());
    ruleData->reset({});
}

void TemperatureView::closeRuleDetail()
{
    if (!ruleDetail_)
        return;
    // The layout goes first, so that nothing in it reads a pop-up that is gone.
    ruleOpen_ = false;
    emit ruleOpenChanged();
    ruleDetail_->deleteLater();
    ruleDetail_ = nullptr;
    emit ruleDetailChanged();
}
