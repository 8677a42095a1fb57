#pragma once
#include "AutomationConfig.h"
#include "Inputs.h"
#include "Rows.h"
#include "Values.h"
#include "View.h"

// A screen of numbered constraint rules: their list, the choice panel of the
// device positions, and add, change and delete. Each change goes into the
// configuration at once and travels with its next whole upload.
class ConstraintRulesView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the constraint rule screens")
    Q_PROPERTY(TextRows *data_grid MEMBER data_grid CONSTANT FINAL)
    Q_PROPERTY(TextInputSelectInputPanel *input_panel MEMBER input_panel CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_add MEMBER btn_add CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_update MEMBER btn_update CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_delete MEMBER btn_delete CONSTANT FINAL)

public:
    ConstraintRulesView(QQuickItem *parent, const QStringList &columns);

    TextRows *const data_grid;
    TextInputSelectInputPanel *const input_panel = new TextInputSelectInputPanel(this, "input_panel");
    ActionValue *const btn_add = new ActionValue(this, "btn_add", QStringLiteral("添加"));
    ActionValue *const btn_update = new ActionValue(this, "btn_update", QStringLiteral("修改"));
    ActionValue *const btn_delete = new ActionValue(this, "btn_delete", QStringLiteral("删除"));

    // Lists the rules again; afterwards no row is selected.
    void updateRuleData();
    void update_clickHandler(bool add);
    void delete_clickHandler();

protected:
    void created() override { updateRuleData(); }
    virtual NumberedList list() const = 0;
    // The shown texts of entry n.
    virtual QStringList row(const AutomationConfig &config, int n) const = 0;
    // Fills the controls from entry n.
    virtual void datagrid1_selectionChangeHandler(const AutomationConfig &config, int n) = 0;
    // The inputs' own checks: a refusal shows its message and returns false.
    virtual bool acceptable() = 0;
    // Writes the controls into entry n, or into a new last entry when n is 0.
    virtual void write(AutomationConfig &config, int n) = 0;
    void refuse(const QString &text);
};
