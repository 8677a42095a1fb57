/*
 * Screen with a table of seven named columns, two detail lines and four buttons, all handed to QML
 * as constant properties. The table's signal and the buttons lead to the private methods, which
 * look cells up by column name. build refills the table, both when the view is created and after a
 * deletion.
 */
#pragma once
#include "Rows.h"
#include "Values.h"
#include "View.h"

// The zone's reminders: one row per entry; add, change and delete.
// Changes stay in the configuration until the menu's save-and-apply.
class TipView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextRows *datagrid1 MEMBER datagrid1 CONSTANT FINAL)
    Q_PROPERTY(LabelValue *detail1 MEMBER detail1 CONSTANT FINAL)
    Q_PROPERTY(LabelValue *detail2 MEMBER detail2 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_add MEMBER btn_add CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_edit MEMBER btn_edit CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_delete MEMBER btn_delete CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_back MEMBER btn_back CONSTANT FINAL)

public:
    explicit TipView(QQuickItem *parent = nullptr);

    // chosen, edit and remove find cells by these names, but build fills them by position. A
    // change of order here needs the same change there.
    TextRows *const datagrid1
        = new TextRows({QStringLiteral("entry"), QStringLiteral("quantity"), QStringLiteral("start_time"),
                           QStringLiteral("end_time"), QStringLiteral("level"), QStringLiteral("symbol"),
                           QStringLiteral("value")},
            this);
    // Both detail lines have no text until chosen composes it from a row.
    LabelValue *const detail1 = new LabelValue(this, "detail1");
    LabelValue *const detail2 = new LabelValue(this, "detail2");
    ActionValue *const btn_add = new ActionValue(this, "btn_add", QStringLiteral("新增"));
    ActionValue *const btn_edit = new ActionValue(this, "btn_edit", QStringLiteral("修改"));
    ActionValue *const btn_delete = new ActionValue(this, "btn_delete", QStringLiteral("删除"));
    ActionValue *const btn_back = new ActionValue(this, "btn_back", QStringLiteral("返回"));

    // What the form learns from the list: change the entry, or add one.
    static QVariantMap handOver(bool isUpdate, int entry);

protected:
    void created() override;

private:
    void build();
    void chosen(int row);
    void edit();
    void remove();
};
