/*
 * Shows the configured reminders as table rows, spells out the chosen row in two lines below, and
 * leads on to the form or deletes an entry. build reads a new AutomationConfig each time and puts
 * the entry number into the first column. edit and remove read that number back from the selected
 * row, so the position of a row is never taken for its entry.
 */
#include "TipView.h"

#include "CommonInformation.h"
#include "Reminders.h"

namespace {
// Without a message box service the text is dropped and the caller carries on.
void box(const QString &text, const QString &title)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}
} // namespace

TipView::TipView(QQuickItem *parent) : View(parent)
{
    btn_back->setIcon(QStringLiteral("back"));
    connect(datagrid1, &TextRows::chosen, this, &TipView::chosen);
    connect(btn_add, &ActionValue::triggered, this,
        [this] { open(QStringLiteral("TipConfigView"), handOver(false, 0)); });
    connect(btn_edit, &ActionValue::triggered, this, &TipView::edit);
    connect(btn_delete, &ActionValue::triggered, this, &TipView::remove);
    connect(btn_back, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
}

QVariantMap TipView::handOver(bool isUpdate, int entry)
{
    return {{QStringLiteral("isUpdate"), isUpdate}, {QStringLiteral("index"), entry}};
}

void TipView::created()
{
    // Adding and changing open the same screen, so one check decides both buttons.
    btn_add->setEnabled(canOpen(QStringLiteral("TipConfigView")));
    btn_edit->setEnabled(canOpen(QStringLiteral("TipConfigView")));
    build();
}

void TipView::build()
{
    // The details describe a row of the old table, which may be gone after a deletion, so they
    // hide until a row is chosen again.
    detail1->setVisible(false);
    detail2->setVisible(false);
    const AutomationConfig config;
    const auto &list = Reminders::list();
    QList<QStringList> rows;
    // Cells go in by position and must follow the column names given to datagrid1 in the header.
    for (int i : config.entries(list))
        rows << QStringList{QString::number(i),
            Reminders::typeText(Reminders::code(config, i, QStringLiteral("type"))),
            config.text(list.key(i, QStringLiteral("start_time"))),
            config.text(list.key(i, QStringLiteral("end_time"))),
            Reminders::levelText(Reminders::code(config, i, QStringLiteral("level"))),
            Reminders::symbolText(Reminders::code(config, i, QStringLiteral("symbol"))),
            Reminders::valueText(config, i)};
    datagrid1->reset(rows);
}

void TipView::chosen(int row)
{
    // With three rows, both -1 and 3 end here and leave the details as they are.
    if (row < 0 || row >= datagrid1->rowCount())
        return;
    const auto t = [&](const char *column) { return datagrid1->text(row, QLatin1String(column)); };
    // Cells 2, 温度, 大于, 30 and 警告 give "第2条：温度大于 30时警告". A single arg call fills all five places at
    // once, so a "%1" inside a cell is not replaced in turn.
    detail1->setText(QStringLiteral("第%1条：%2%3 %4时%5")
                         .arg(t("entry"), t("quantity"), t("symbol"), t("value"), t("level")));
    detail2->setText(QStringLiteral("时段：%1 至 %2").arg(t("start_time"), t("end_time")));
    detail1->setVisible(true);
    detail2->setVisible(true);
}

void TipView::edit()
{
    if (!datagrid1->hasSelection())
        return box(QStringLiteral("请选择要修改的配置"), QStringLiteral("修改错误"));
    open(QStringLiteral("TipConfigView"),
        handOver(true, datagrid1->selectedText(QStringLiteral("entry")).toInt()));
}

void TipView::remove()
{
    if (!datagrid1->hasSelection())
        return box(QStringLiteral("请选择要删除的配置"), QStringLiteral("删除错误"));
    AutomationConfig config;
    // The entry number is read before build replaces the rows and, with them, the selection's
    // text.
    config.deleteEntry(Reminders::list(), datagrid1->selectedText(QStringLiteral("entry")).toInt());
    build();
}
