/*
 * Edits the interlock rules, each made of a name and two device patterns. Selecting a rule decodes
 * its stored patterns into two editors, and write encodes them back under the same rule number
 * once acceptable has checked the name.
 */
#include "ConstraintDSView.h"

#include "CommonInformation.h"
#include "Constraints.h"

namespace {
const QString kName = QStringLiteral("name");
const QString kCode = QStringLiteral("code");
const QString kCtrl = QStringLiteral("ctrl");

// Reads view->input_panel, so the ConstraintRulesView base must already be built; the prefix tells
// apart the two editors that share the panel.
DevicePatternEditor *editor(ConstraintRulesView *view, const QString &prefix)
{
    const auto &ci = CommonInformation::get();
    return new DevicePatternEditor(view, DevicePattern::Editor::Constraint, view->input_panel,
        ci.house_type_ui_Strings, ci.housetype, prefix);
}
} // namespace

ConstraintDSView::ConstraintDSView(QQuickItem *parent)
    : ConstraintRulesView(parent, {kName, kCode, kCtrl}),
      switchs(editor(this, {})),
      ctrlSwitchs(editor(this, QStringLiteral("ctrl_")))
{ }

NumberedList ConstraintDSView::list() const { return Constraints::interlocks(); }

// The order follows the constructor's columns; patterns are shown as descriptions, not as stored
// codes.
QStringList ConstraintDSView::row(const AutomationConfig &config, int n) const
{
    const auto &names = CommonInformation::get().house_type_ui_Strings;
    const NumberedList l = list();
    return {config.text(l.key(n, kName)), Constraints::describe(config.text(l.key(n, kCode)), names),
        Constraints::describe(config.text(l.key(n, kCtrl)), names)};
}

// Loads the raw stored codes, unlike row, because the editors decode them themselves.
void ConstraintDSView::datagrid1_selectionChangeHandler(const AutomationConfig &config, int n)
{
    const NumberedList l = list();
    cond_name->setText(config.text(l.key(n, kName)));
    switchs->decode(config.text(l.key(n, kCode)));
    ctrlSwitchs->decode(config.text(l.key(n, kCtrl)));
}

// Only the name is checked here; the patterns are not examined.
bool ConstraintDSView::acceptable()
{
    if (cond_name->text().isEmpty()) {
        refuse(QStringLiteral("请输约束名称"));
        return false;
    }
    // The configuration's text form has no escaping: such a name would not come back whole.
    if (!AutomationConfig::storable(cond_name->text())) {
        refuse(QStringLiteral("约束名称") + AutomationConfig::kNotStorable);
        return false;
    }
    return true;
}

void ConstraintDSView::write(AutomationConfig &config, int n)
{
    Constraints::writeInterlock(config, n, {cond_name->text(), switchs->encode(), ctrlSwitchs->encode()});
}
