/*
 * Runs the grid and the add, change and delete buttons, while the derived class supplies the list,
 * its row texts, the checks and the write. A click passes the checks, changes the configuration
 * and then lists the rules again, so the grid follows the stored entries.
 */
#include "ConstraintRulesView.h"

#include "CommonInformation.h"

// No virtual method is called here, since the derived part does not exist yet: the connections
// reach it on later clicks, and created() does the first listing.
ConstraintRulesView::ConstraintRulesView(QQuickItem *parent, const QStringList &columns)
    : View(parent), data_grid(new TextRows(columns, this))
{
    connect(btn_add, &ActionValue::triggered, this, [this] { update_clickHandler(true); });
    connect(btn_update, &ActionValue::triggered, this, [this] { update_clickHandler(false); });
    connect(btn_delete, &ActionValue::triggered, this, &ConstraintRulesView::delete_clickHandler);
    connect(data_grid, &TextRows::chosen, this,
        [this](int r) { datagrid1_selectionChangeHandler(AutomationConfig(), data_grid->entry(r)); });
}

void ConstraintRulesView::refuse(const QString &text)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, QStringLiteral("输入错误"));
}

void ConstraintRulesView::updateRuleData()
{
    const AutomationConfig config;
    const QList<int> entries = config.entries(list());
    QList<QStringList> rows;
    for (int n : entries)
        rows << row(config, n);
    // Both lists keep the same order because a chosen row is turned back into its entry number:
    // with entries {1, 3} the second row stands for entry 3.
    data_grid->resetEntries(rows, entries);
}

void ConstraintRulesView::update_clickHandler(bool add)
{
    if (!add && !data_grid->hasSelection())
        return refuse(QStringLiteral("请选择要修改的配置项"));
    // Every check comes before the first write: a refused rule leaves the configuration as it was.
    if (!acceptable())
        return;
    AutomationConfig config;
    // Only adding needs room in the list; a change reuses its entry.
    if (add && config.full(list())) {
        if (auto *boxes = CommonInformation::get().messageBoxes)
            boxes->show(AutomationConfig::kListFull, QStringLiteral("提示"));
        return;
    }
    write(config, add ? 0 : data_grid->selectedEntry());
    updateRuleData();
}

void ConstraintRulesView::delete_clickHandler()
{
    if (!data_grid->hasSelection())
        return refuse(QStringLiteral("请选择要删除的配置项"));
    AutomationConfig().deleteEntry(list(), data_grid->selectedEntry());
    updateRuleData();
}
