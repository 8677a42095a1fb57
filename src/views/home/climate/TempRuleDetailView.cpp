/*
 * Implements the rule pop-up of one time point and its two pages. The temperature page reads each
 * entry from the configuration when needed and saves through ClimateRules, addressing entries by
 * number. The net page instead keeps the point's whole list in rows_, changes it in memory, writes
 * it back complete and reads it again. Both pages copy their static time row when constructed, so
 * it must be set before the pop-up is built. The pop-up itself only switches pages and signals
 * when it is to be closed.
 */
#include "TempRuleDetailView.h"

#include "ClimateRules.h"
#include "ClimateTexts.h"
#include "CommonInformation.h"
#include "Popups.h"

namespace {
// Panels lie within the screen the pop-up covers, but belong to the page.
template <typename Panel> Panel *panelOf(QQuickItem *host, QObject *page, const char *name)
{
    auto *panel = new Panel(host, name);
    // Qt Quick keeps the visual parent apart from the QObject parent, so this changes who deletes
    // the panel, not where it is displayed.
    panel->setParent(page);
    return panel;
}
} // namespace

// Members are initialised in declaration order, so both panels must stay declared ahead of the
// inputs and the device editor that take them. The time row is copied here; a later setTimeRow()
// does not affect an existing page.
TemperatureDetailView::TemperatureDetailView(QQuickItem *host, QObject *parent)
    : QObject(parent),
      number_input(panelOf<TextInputNumberputPanel>(host, this, "number_input")),
      input_panel(panelOf<TextInputSelectInputPanel>(host, this, "input_panel")),
      temp_value(new NumberInput(this, "temp_value", number_input, QStringLiteral("3,1"), 10,
          QStringLiteral("温度"), QStringLiteral("℃"))),
      temp_cancel(new NumberInput(this, "temp_cancel", number_input, QStringLiteral("3,1"), 10,
          QStringLiteral("回撤温度"), QStringLiteral("℃"))),
      wet_value(new NumberInput(this, "wet_value", number_input, QStringLiteral("3,1,100"), 10,
          QStringLiteral("湿度"), QStringLiteral("%RH"))),
      wet_cancel(new NumberInput(this, "wet_cancel", number_input, QStringLiteral("3,1,100"), 10,
          QStringLiteral("回撤湿度"), QStringLiteral("%RH"))),
      devices(new DevicePatternEditor(this, DevicePattern::Editor::Climate, input_panel,
          CommonInformation::get().house_type_ui_Strings, CommonInformation::get().housetype)),
      host_(host),
      point_(timeRow)
{
    // A malformed number is reported and its input emptied. An empty temperature is then refused
    // by save(), while the other three may be saved empty.
    for (auto [input, text] :
        {std::pair{temp_value, "请输入正确的温度值"}, {temp_cancel, "请输入正确的回撤温度值"},
            {wet_value, "请输入正确的湿度值"}, {wet_cancel, "请输入正确的回撤湿度值"}})
        input->onMalformed(this, [this, message = QString::fromUtf8(text)](NumberInput *in) {
            alert(message);
            in->setText({});
        });
    connect(btn_add, &ActionValue::triggered, this, &TemperatureDetailView::add_clickHandler);
    connect(btn_update, &ActionValue::triggered, this, &TemperatureDetailView::update_clickHandler);
    connect(btn_delete, &ActionValue::triggered, this, &TemperatureDetailView::delete_clickHandler);
    connect(datagrid2, &TextRows::chosen, this, &TemperatureDetailView::datagrid2_selectionChangeHandler);
    updateRuleData();
}

void TemperatureDetailView::alert(const QString &text) { MobileAlert::alert(text, host_); }

void TemperatureDetailView::updateRuleData()
{
    ClimateRules rules;
    // The list describes where this point's entries live, and list.key() builds the configuration
    // key of one field of one entry.
    const NumberedList list = ClimateRules::entries(point_);
    QList<QStringList> rows;
    const QList<int> entries = rules.config().entries(list);
    for (int r : entries) {
        // Stored "235" is shown as 23.5 with its unit, and an absent value as a dash without one.
        const auto shown = [&](const char *field, const char *unit) {
            const QString t = climate::tenths(rules.config().value(list.key(r, QLatin1String(field))));
            return t.isEmpty() ? QStringLiteral("—") : t + QString::fromUtf8(unit);
        };
        rows << QStringList{shown("value", "℃"), shown("cancelvalue", "℃"), shown("standardwet", "%"),
            shown("wetcancelvalue", "%")};
    }
    // Entry numbers are handed over beside the rows because they need not match: with entries 1
    // and 3, the second row stands for entry 3.
    datagrid2->resetEntries(rows, entries);
}

void TemperatureDetailView::datagrid2_selectionChangeHandler(int row)
{
    AutomationConfig config;
    const NumberedList list = ClimateRules::entries(point_);
    // Translates the clicked row into the entry number that the configuration keys use.
    const int n = datagrid2->entry(row);
    // A missing device key decodes as an empty string, so the editor is not left showing the
    // previous entry's pattern by a skipped call. The inputs below are likewise loaded with empty
    // text for absent values.
    devices->decode(config.value(list.key(n, QStringLiteral("dev"))).value_or(QString()));
    for (auto [input, field] : {std::pair{temp_value, "value"}, {temp_cancel, "cancelvalue"},
             {wet_value, "standardwet"}, {wet_cancel, "wetcancelvalue"}})
        input->load(config.value(list.key(n, QLatin1String(field))).value_or(QString()));
}

// Shared by add and update. Each refusal returns before the list is refreshed, so the user's input
// stays in place for correction.
void TemperatureDetailView::save(bool update)
{
    if (update && !datagrid2->hasSelection())
        return alert(QStringLiteral("请选择要修改的配置项"));
    if (temp_value->text().isEmpty())
        return alert(QStringLiteral("必须输入温度值"));
    // Built from all current inputs, so an update replaces the entry's device states and all four
    // values, not just the edited one.
    const ClimateRules::Entry entry{devices->encode(), temp_value->stored(), temp_cancel->stored(),
        wet_value->stored(), wet_cancel->stored()};
    ClimateRules rules;
    // updateEntry gets the selected entry's number, not its row; addEntry gets none, as the entry
    // does not exist yet.
    const auto result = update ? rules.updateEntry(point_, datagrid2->selectedEntry(), entry)
                               : rules.addEntry(point_, entry);
    if (result == ClimateRules::EntryResult::Duplicate)
        return alert(QStringLiteral("已经存在温度[") + temp_value->text()
            + QStringLiteral("]的配置，请返回修改现有温度的配置"));
    if (result == ClimateRules::EntryResult::Full)
        return alert(AutomationConfig::kListFull);
    // The rows are rebuilt from the configuration, since a changed temperature can move an entry
    // within the ascending list.
    updateRuleData();
}

void TemperatureDetailView::delete_clickHandler()
{
    if (!datagrid2->hasSelection())
        return alert(QStringLiteral("请选择要删除的配置项"));
    // The entry number is read before the refresh below replaces the rows and the numbers that go
    // with them.
    ClimateRules().deleteEntry(point_, datagrid2->selectedEntry());
    updateRuleData();
}

namespace {
// Positions within one net row. They must match the order in which rowFromInputs() lists its
// values: Id is 0, Start is 4, Direct is 8 and Break is 11. A change to one needs the same change
// to the other.
enum NetField { Id, Name, Forward, Backward, Start, End, Target, Cancel, Direct, Step, Check, Break };
}

TempNetConfigView::TempNetConfigView(QQuickItem *host, QObject *parent)
    : QObject(parent),
      number_input(panelOf<TextInputNumberputPanel>(host, this, "number_input")),
      start_temp(new NumberInput(this, "start_temp", number_input, QStringLiteral("3,1"), 10,
          QStringLiteral("开始温度"), QStringLiteral("℃"))),
      end_temp(new NumberInput(this, "end_temp", number_input, QStringLiteral("3,1"), 10,
          QStringLiteral("结束温度"), QStringLiteral("℃"))),
      target_temp(new NumberInput(this, "target_temp", number_input, QStringLiteral("3,1"), 10,
          QStringLiteral("目标温度"), QStringLiteral("℃"))),
      cancel_temp(new NumberInput(this, "cancel_temp", number_input, QStringLiteral("3,1"), 10,
          QStringLiteral("撤销温度"), QStringLiteral("℃"))),
      step(new NumberInput(this, "step", number_input, QStringLiteral("3,0"), 1, QStringLiteral("步长"))),
      check_seconds(new NumberInput(this, "check_seconds", number_input, QStringLiteral("4,0"), 1,
          QStringLiteral("检测间隔"), QStringLiteral("秒"))),
      in_breaktime(new NumberInput(
          this, "in_breaktime", number_input, QStringLiteral("4,0"), 1, QStringLiteral("间歇时间"))),
      host_(host),
      point_(timeRow)
{
    // A new net starts with proportion; the handlers below keep exactly one of the two toggles on
    // after a click.
    proportion->setChecked(true);
    connect(proportion, &ToggleValue::clicked, this, [this] {
        proportion->setChecked(true);
        ratio->setChecked(false);
    });
    connect(ratio, &ToggleValue::clicked, this, [this] {
        ratio->setChecked(true);
        proportion->setChecked(false);
    });
    connect(findNet, &ActionValue::triggered, this, [this] { showPicker(true); });
    connect(net_name, &LabelValue::tapped, this, [this] { showPicker(true); });
    connect(btn_cancel_select, &ActionValue::triggered, this, [this] { showPicker(false); });
    connect(btn_selected, &ActionValue::triggered, this, &TempNetConfigView::btn_selected_clickHandler);
    connect(btn_add, &ActionValue::triggered, this, &TempNetConfigView::btn_add_clickHandler);
    connect(btn_update, &ActionValue::triggered, this, &TempNetConfigView::btn_update_clickHandler);
    connect(btn_del, &ActionValue::triggered, this, &TempNetConfigView::btn_del_clickHandler);
    connect(gridnets, &TextRows::chosen, this, &TempNetConfigView::gridnets_gridClickHandler);

    QList<QStringList> names;
    // nets_ and the picker's names are filled in the same pass, so a picker row is also the index
    // into nets_.
    for (const HouseNet &n : CommonInformation::get().house_type_ui_Strings.nets) {
        nets_.push_back({n.id, n.name, n.forward, n.backward});
        names << QStringList{n.name};
    }
    select_net_grid->reset(names);
    updateRuleData();
}

void TempNetConfigView::alert(const QString &text) { MobileAlert::alert(text, host_); }

void TempNetConfigView::showPicker(bool on)
{
    // Also makes it harmless to close a picker that is already closed, without a needless signal.
    if (pickerOpen_ == on)
        return;
    pickerOpen_ = on;
    emit pickerOpenChanged();
}

void TempNetConfigView::updateRuleData()
{
    // rows_ is replaced by what the configuration now holds, and the grid is rebuilt in the same
    // order, so a grid row can serve as an index into rows_.
    rows_ = ClimateRules().readNets(point_);
    QList<QStringList> shown;
    for (const auto &row : rows_) {
        // Both an absent field and a row too short to hold it give an empty text here, since
        // value() returns an empty optional past the end.
        const auto t = [&](int f) { return climate::tenths(row.value(f)); };
        shown << QStringList{row.value(Name).value_or(QString()),
            t(Start) + QStringLiteral("～") + t(End) + QStringLiteral("℃"), t(Target) + QStringLiteral("℃"),
            t(Cancel) + QStringLiteral("℃")};
    }
    gridnets->reset(shown);
}

void TempNetConfigView::gridnets_gridClickHandler(int row)
{
    // The row's own net and values, so that an update changes only what the user changes.
    const auto &r = rows_.at(row);
    // Taken from the row rather than looked up in nets_, so a stored net that the house type does
    // not list can still be edited.
    net_ = Net{r.value(Id), r.value(Name), r.value(Forward), r.value(Backward)};
    net_name->setText(r.value(Name).value_or(QString()));
    for (auto [input, field] : {std::pair{start_temp, Start}, {end_temp, End}, {target_temp, Target},
             {cancel_temp, Cancel}, {step, Step}, {check_seconds, Check}, {in_breaktime, Break}})
        input->load(r.value(field).value_or(QString()));
    // Only "1" selects proportion; "0", an absent value or anything else selects ratio.
    const bool direct = r.value(Direct).value_or(QString()) == QLatin1String("1");
    proportion->setChecked(direct);
    ratio->setChecked(!direct);
}

void TempNetConfigView::btn_selected_clickHandler()
{
    showPicker(false);
    // Confirming without a selection closes the picker and keeps the net chosen before.
    if (!select_net_grid->hasSelection())
        return;
    net_ = nets_.at(size_t(select_net_grid->selected()));
    net_name->setText(net_->name.value_or(QString()));
}

// Builds a full row in NetField order. The four net fields come from the argument, the rest from
// the inputs; proportion is stored as "1" and ratio as "0".
QVector<std::optional<QString>> TempNetConfigView::rowFromInputs(const Net &net) const
{
    return {net.id, net.name, net.forward, net.backward, start_temp->stored(), end_temp->stored(),
        target_temp->stored(), cancel_temp->stored(),
        proportion->checked() ? QStringLiteral("1") : QStringLiteral("0"), step->stored(),
        check_seconds->stored(), in_breaktime->stored()};
}

bool TempNetConfigView::nameTaken(const QString &name, int except) const
{
    // The row at except is skipped; passing -1 skips none, because indexes start at 0. A row
    // without a name matches nothing.
    for (int i = 0; i < rows_.size(); ++i)
        if (i != except && rows_[i].value(Name) == name)
            return true;
    return false;
}

bool TempNetConfigView::netRefused(int row)
{
    // Callers dereference net_ after this check passes, so an empty net_ has to be refused here.
    if (!net_ || net_name->text().isEmpty()) {
        alert(QStringLiteral("请选择拉网名称"));
        return true;
    }
    if (nameTaken(net_name->text(), row)) {
        alert(QStringLiteral("不能添加重复的拉网设备"));
        return true;
    }
    // Absent fields are passed over; each one present must be storable, as all four are written
    // with the row.
    for (const auto &t : {net_->id, net_->name, net_->forward, net_->backward})
        if (t && !AutomationConfig::storable(*t)) {
            alert(QStringLiteral("拉网名称") + AutomationConfig::kNotStorable);
            return true;
        }
    return false;
}

void TempNetConfigView::btn_add_clickHandler()
{
    if (netRefused(-1))
        return;
    // Appended at the end, which keeps the nets in the order they were added.
    rows_ << rowFromInputs(*net_);
    update_config();
}

void TempNetConfigView::btn_update_clickHandler()
{
    if (!gridnets->hasSelection())
        return alert(QStringLiteral("请选择要修改的拉网配置"));
    // The add's checks, the selected row's own name apart.
    const int i = gridnets->selected();
    // Excluding row i lets the net keep its own name, while the name of another row is still
    // refused.
    if (netRefused(i))
        return;
    // Replaced in place, so the net keeps its position in the list.
    rows_[i] = rowFromInputs(*net_);
    update_config();
}

void TempNetConfigView::btn_del_clickHandler()
{
    if (!gridnets->hasSelection())
        return alert(QStringLiteral("请选择要删除的拉网配置"));
    // The grid row is the index into rows_, because both were last filled together by
    // updateRuleData().
    rows_.removeAt(gridnets->selected());
    update_config();
}

void TempNetConfigView::update_config()
{
    // Writes the point's complete list, so rows_ must already hold the change. Reading it back
    // afterwards keeps the grid in step with what was stored.
    ClimateRules().writeNets(point_, rows_);
    updateRuleData();
}

// Being a child of host, the pop-up and its two pages are deleted with it at the latest. Closing
// only emits closed(); whoever opened the pop-up reacts to that.
TempRuleDetailView::TempRuleDetailView(QQuickItem *host)
    : QObject(host),
      temp_detial(new TemperatureDetailView(host, this)),
      temp_net_config(new TempNetConfigView(host, this))
{
    backToTempreture->setIcon(QStringLiteral("back"));
    // The page shown is marked green, the other page button and the close button grey.
    btn_dev_temp->setChromeColor(QStringLiteral("#00FF00"));
    btn_net_ctl->setChromeColor(QStringLiteral("#919191"));
    backToTempreture->setChromeColor(QStringLiteral("#919191"));
    connect(btn_dev_temp, &ActionValue::triggered, this, [this] { showNetPage(false); });
    connect(btn_net_ctl, &ActionValue::triggered, this, [this] { showNetPage(true); });
    connect(backToTempreture, &ActionValue::triggered, this, &TempRuleDetailView::closed);
}

void TempRuleDetailView::showNetPage(bool on)
{
    // A request for the page already shown does nothing, which is why the constructor sets the
    // initial colours itself: netPage_ starts false, so showNetPage(false) would return here.
    if (netPage_ == on)
        return;
    netPage_ = on;
    btn_dev_temp->setChromeColor(on ? QStringLiteral("#919191") : QStringLiteral("#00FF00"));
    btn_net_ctl->setChromeColor(on ? QStringLiteral("#00FF00") : QStringLiteral("#919191"));
    emit netPageChanged();
}
