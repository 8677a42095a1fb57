/*
 * Loads one trigger job from the automation configuration into a four-tab form, checks the form
 * and writes it back. On creation, showEdit fills the inputs when an existing job is edited.
 * Saving runs bt_save_clickHandler, which asks before overwriting another job with the same id,
 * then commit, which calls save on a copy of the configuration. The real configuration changes
 * only after each check has passed. Condition rows and as-if boxes are built from tables, and the
 * load and save methods walk those same tables, so the two directions must stay in step.
 */
#include "TriggerJobDetailView.h"

#include <QPointer>

#include "CommonInformation.h"
#include "Platform.h"
#include "Popups.h"

using namespace TriggerJobs;

namespace {
// The tab shown is marked red, the others grey.
void markTabs(std::initializer_list<ActionValue *> tabs, int shown)
{
    // Tabs are numbered by their order in the list, so callers must pass them in the order that
    // showObject numbers them: basic 0, switchers 1, conditions 2, nets 3.
    int i = 0;
    for (ActionValue *tab : tabs)
        tab->setChromeColor(i++ == shown ? QStringLiteral("#FF0000") : QStringLiteral("#919191"));
}

// A condition without this bound has a null name in the table and gets no input, so users of begin
// and end must test for null.
NumberInput *boundInput(QObject *view, const char *name, TextInputNumberputPanel *keypad, const Condition &c,
    const QString &label)
{
    if (!name)
        return nullptr;
    return new NumberInput(view, name, keypad, QLatin1String(c.limits), 1, label, QString::fromUtf8(c.unit));
}

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// "7" becomes "07"; true when the part was empty.
bool padded(NumberInput *part)
{
    // Only a single character is padded. An empty part stays empty, so the result still tells the
    // caller that nothing was typed.
    if (part->text().size() == 1)
        part->setText(QLatin1Char('0') + part->text());
    return part->text().isEmpty();
}

// Completes a time on request: "7" with empty minute and second becomes 07:00:00. Unlike save, it
// also accepts an empty hour.
void fill(TimeOfDayInput *time)
{
    for (NumberInput *part : {time->hour, time->minute, time->second})
        if (padded(part))
            part->setText(QStringLiteral("00"));
}

// Text comparison of two results matches time order only while each part has two digits, so pad
// the parts first: "9:00:00" would sort after "10:00:00", but "09:00:00" sorts before it.
QString joined(const TimeOfDayInput *time)
{
    return time->hour->text() + QLatin1Char(':') + time->minute->text() + QLatin1Char(':')
        + time->second->text();
}
} // namespace

// The row keeps a reference to the condition, not a copy, so the table entry must outlive the row.
// With two bounds the labels end in 下限 and 上限; a condition with only an end uses the bare caption
// for its single value.
ConditionRow::ConditionRow(QObject *view, const Condition &c, TextInputNumberputPanel *keypad)
    : QObject(view),
      condition(c),
      box(new ToggleValue(view, c.box, QString::fromUtf8(c.caption))),
      begin(boundInput(view, c.begin, keypad, c, QString::fromUtf8(c.caption) + QStringLiteral("下限"))),
      end(boundInput(view, c.end, keypad, c,
          QString::fromUtf8(c.caption) + (c.begin ? QStringLiteral("上限") : QString())))
{ }

// Gives QML a list without null entries: two inputs for a range, one for a single value, none for
// a plain tick box.
QVariantList ConditionRow::inputs() const
{
    QVariantList out;
    for (NumberInput *input : {begin, end})
        if (input)
            out << QVariant::fromValue(input);
    return out;
}

// The device editor is built in the initialiser list from input_panel, which exists by then
// because the class declares it before devices. Keep that order of declaration.
TriggerJobDetailView::TriggerJobDetailView(QQuickItem *parent)
    : View(parent),
      devices(new DevicePatternEditor(this, DevicePattern::Editor::TriggerJob, input_panel,
          CommonInformation::get().house_type_ui_Strings, CommonInformation::get().housetype))
{
    const bool torvane = CommonInformation::get().housetype == HouseType::TORVANE;
    for (const Condition &c : TriggerJobs::conditions()) {
        auto *row = new ConditionRow(this, c, number_input);
        // Rows marked Always are used everywhere. Otherwise the two sides must agree: a
        // TorvaneOnly row gives true == true in a TORVANE house and true == false elsewhere, and a
        // row with another mark gives the reverse.
        row->used = c.shown == Shown::Always || (c.shown == Shown::TorvaneOnly) == torvane;
        conditions << row;
    }
    // One box per table entry, in table order: asIf, setNetAsIf and saveNetAsIf use the same index
    // for asIf_ and asIfPairs().
    for (const AsIf &a : asIfPairs())
        asIf_ << new ToggleValue(this, a.box, QStringLiteral("视同已到此位置"));
    // This must follow the loop that fills asIf_, because asIf(slot) indexes that list. A motor
    // slot without a table entry gets a null as-if box.
    for (const QVariant &v : devices->motors()) {
        const auto *slot = v.value<DeviceSlot *>();
        nets_ << QVariant::fromValue(new NetOutput(this, slot->toggle, slot->position, asIf(slot->slot)));
    }
    btn_cancel->setIcon(QStringLiteral("back"));

    connect(btn_basic, &ActionValue::triggered, this, [this] { showObject(0); });
    connect(btn_switchers, &ActionValue::triggered, this, [this] { showObject(1); });
    connect(btn_condit, &ActionValue::triggered, this, [this] { showObject(2); });
    connect(btn_nets, &ActionValue::triggered, this, [this] { showObject(3); });
    connect(complete_begin, &ActionValue::triggered, this, [this] { fill(start); });
    connect(complete_end, &ActionValue::triggered, this, [this] { fill(end); });
    connect(trig_ontime, &ToggleValue::clicked, this, &TriggerJobDetailView::trig_ontime_clickHandler);
    connect(trig_bycond, &ToggleValue::clicked, this, &TriggerJobDetailView::trig_bycond_clickHandler);
    connect(bt_save, &ActionValue::triggered, this, &TriggerJobDetailView::bt_save_clickHandler);
    connect(
        btn_cancel, &ActionValue::triggered, this, [this] { open(QStringLiteral("TriggerJobConfigView")); });

    markTabs({btn_basic, btn_switchers, btn_condit, btn_nets}, 0);
    // A new job starts valid, repeated and on time.
    period_->select(1);
    trigger_->select(0);
    valid_->select(0);
}

// The condition state is taken from the radio button before showEdit runs, because the two trigger
// handlers return early when selectedCond_ already has their value. An inquiry fills the form in
// the same way but cannot save it.
void TriggerJobDetailView::created()
{
    auto &ci = CommonInformation::get();
    selectedCond_ = trig_bycond->checked();
    visibleConditions(selectedCond_);
    if (ci.isEdit)
        showEdit();
    if (ci.isInquireOnly)
        bt_save->setEnabled(false);
}

void TriggerJobDetailView::alert(const QString &text) { MobileAlert::alert(text, this); }

void TriggerJobDetailView::refuseAt(TextValue *input, const QString &text)
{
    // The inputs that a check names all stand on the first tab.
    if (tab_ != 0)
        showObject(0);
    // The focus is requested after the first tab has been brought up, since the input stands
    // there.
    input->requestFocus();
    // The pop-up takes the focus while it is open; closing it hands it back to the input.
    MobileAlert::alert(text, this, true, [input = QPointer<TextValue>(input)](bool) {
        // The view and its input may be destroyed while the pop-up is open; the QPointer is then
        // null and the callback does nothing.
        if (input)
            input->requestFocus();
    });
}

QVariantList TriggerJobDetailView::conditionsOf(const QString &group) const
{
    QVariantList out;
    for (ConditionRow *row : conditions)
        if (row->used && QLatin1String(row->condition.group) == group)
            out << QVariant::fromValue(row);
    return out;
}

// Finds the box through the shared index of asIfPairs() and asIf_. Returns null for a slot that
// has no as-if entry.
ToggleValue *TriggerJobDetailView::asIf(int slot) const
{
    for (int i = 0; i < int(asIfPairs().size()); ++i)
        if (asIfPairs()[i].slot == slot)
            return asIf_[i];
    return nullptr;
}

// Closes the three input panels first, so that none stays open over a tab that does not hold its
// input. A tab's shown flag is set once and never cleared: after the first visit to tab 2 the
// flags read true, false, true, false.
void TriggerJobDetailView::showObject(int tab)
{
    number_input->close_input_panel();
    time_input->close_input_panel();
    input_panel->close_input_panel();
    tab_ = tab;
    markTabs({btn_basic, btn_switchers, btn_condit, btn_nets}, tab);
    emit tabChanged();
    if (tab >= 0 && tab < shown_.size() && !shown_[tab]) {
        shown_[tab] = true;
        emit shownTabsChanged();
    }
}

// Rows that the house type does not use stay hidden even when show is true. Missing bounds are
// null and are skipped.
void TriggerJobDetailView::visibleConditions(bool show)
{
    for (ConditionRow *row : conditions)
        for (Value *v : std::initializer_list<Value *>{row->box, row->begin, row->end})
            if (v)
                v->setVisible(show && row->used);
}

// Does nothing when the time trigger is already in force, so showEdit can call it directly and the
// change signal is sent only for a real change.
void TriggerJobDetailView::trig_ontime_clickHandler()
{
    if (!selectedCond_)
        return;
    selectedCond_ = false;
    visibleConditions(false);
    emit selectedCondChanged();
}

void TriggerJobDetailView::trig_bycond_clickHandler()
{
    if (selectedCond_)
        return;
    selectedCond_ = true;
    visibleConditions(true);
    emit selectedCondChanged();
}

void TriggerJobDetailView::showEdit()
{
    const AutomationConfig config;
    // Every key of the job starts with this prefix, which is made from the index of the job chosen
    // for editing.
    const QString p = list().key(CommonInformation::get().index, QString());
    const auto text = [&](const char *key) { return config.text(p + QLatin1String(key)); };
    jobid->setText(text("id"));
    jobname->setText(text("name"));
    for (auto [time, key] : {std::pair{start, "start"}, {end, "end"}}) {
        // The parts are cut at fixed places, so the stored time must have the form HH:MM:SS:
        // "08:30:15" gives 08, 30 and 15. An empty time leaves the inputs as they are.
        const QString t = text(key);
        if (!t.isEmpty()) {
            time->hour->setText(t.mid(0, 2));
            time->minute->setText(t.mid(3, 2));
            time->second->setText(t.mid(6, 2));
        }
    }
    // Only "0" means once a day. Any other value, or a missing one, is shown as repeated with
    // whatever period is stored.
    if (config.value(p + QStringLiteral("period_type")) == QStringLiteral("0")) {
        period_->select(0);
        break_seconds->setText(QString());
    } else {
        period_->select(1);
        break_seconds->setText(text("period"));
    }
    // A value other than "1" or "2" leaves the trigger as the constructor set it, on time.
    // Conditions are loaded only for "2".
    const auto trigger = config.value(p + QStringLiteral("trigger_type"));
    if (trigger == QStringLiteral("1")) {
        trigger_->select(0);
        trig_ontime_clickHandler();
    } else if (trigger == QStringLiteral("2")) {
        trigger_->select(1);
        trig_bycond_clickHandler();
        loadConditions(config, p);
    }
    valid_->select(config.value(p + QStringLiteral("valid")) == QStringLiteral("1") ? 1 : 0);
    delay_seconds->setText(text("delay_second"));
    const auto check = config.value(p + QStringLiteral("check_condition"));
    check_condition->setChecked(check && *check != QLatin1String("0"));
    // The pattern is decoded first, so that the positions chosen by setNetAsIf are applied on top
    // of it.
    devices->decode(text("switcher"));
    setNetAsIf(config, p);
}

// A range is read from begin_value and end_value, a single value from value. Bounds of a condition
// that is not on are blanked in the form, even if the configuration still holds them.
void TriggerJobDetailView::loadConditions(const AutomationConfig &config, const QString &prefix)
{
    for (ConditionRow *row : conditions) {
        const QString key = prefix + QLatin1String(row->condition.name);
        const bool on = config.value(key + QStringLiteral(".on")) == QStringLiteral("1");
        row->box->setChecked(on);
        const Form form = row->condition.form;
        if (row->begin)
            row->begin->setText(
                on ? show(form, config.text(key + QStringLiteral(".begin_value"))) : QString());
        if (row->end)
            row->end->setText(!on ? QString()
                    : row->begin  ? show(form, config.text(key + QStringLiteral(".end_value")))
                                  : show(form, config.text(key + QStringLiteral(".value"))));
    }
}

// Stops at the first range whose lower bound exceeds the upper one, with earlier rows already
// written. The caller must therefore pass a copy that it can throw away. An unticked row only gets
// its on flag set to "0"; its stored bounds stay.
bool TriggerJobDetailView::saveConditions(AutomationConfig &config, const QString &prefix)
{
    for (ConditionRow *row : conditions) {
        const QString key = prefix + QLatin1String(row->condition.name);
        if (!row->box->checked()) {
            config.set(key + QStringLiteral(".on"), QStringLiteral("0"));
            continue;
        }
        config.set(key + QStringLiteral(".on"), QStringLiteral("1"));
        const Form form = row->condition.form;
        if (row->begin) {
            // A condition with a begin must also have an end, since the end is read here without a
            // null test. Equal bounds are accepted.
            if (bound(row->begin->text()) > bound(row->end->text())) {
                alert(QString::fromUtf8(row->condition.message));
                return false;
            }
            config.set(key + QStringLiteral(".begin_value"), store(form, row->begin->text()));
            config.set(key + QStringLiteral(".end_value"), store(form, row->end->text()));
        } else if (row->end) {
            config.set(key + QStringLiteral(".value"), store(form, row->end->text()));
        }
    }
    return true;
}

void TriggerJobDetailView::setNetAsIf(const AutomationConfig &config, const QString &prefix)
{
    for (int i = 0; i < int(asIfPairs().size()); ++i) {
        const AsIf &a = asIfPairs()[i];
        const QString key = prefix + QLatin1String(a.flag);
        const auto value = config.value(key + QStringLiteral(".value"));
        // The box is ticked only if the flag is "1" and asIfValue accepts the stored position.
        // That test must refuse a missing value, because the value is dereferenced below.
        // Otherwise the device keeps what the decoded pattern gave it.
        const bool shown = config.value(key) == QStringLiteral("1") && asIfValue(value);
        asIf_[i]->setChecked(shown);
        if (shown)
            devices->choose(a.slot, *value);
    }
}

void TriggerJobDetailView::saveNetAsIf(AutomationConfig &config, const QString &prefix)
{
    for (int i = 0; i < int(asIfPairs().size()); ++i) {
        const AsIf &a = asIfPairs()[i];
        const QString key = prefix + QLatin1String(a.flag);
        if (!asIf_[i]->checked()) {
            // Only the flag is cleared. A position stored earlier remains, but setNetAsIf ignores
            // it while the flag is "0".
            config.set(key, QStringLiteral("0"));
        } else if (devices->toggle(a.slot)->checked()) {
            config.set(key, QStringLiteral("1"));
            config.set(key + QStringLiteral(".value"), devices->position(a.slot)->text());
        }
    }
}

// Writes fields as it goes and may return false halfway, so config must be a copy that the caller
// drops on failure. The prefix for n decides which job is overwritten.
bool TriggerJobDetailView::save(AutomationConfig &config, int n)
{
    const QString p = list().key(n, QString());
    // An empty hour or minute is refused with its message; an empty second has a null message and
    // becomes "00". Typing 7, 5 and nothing gives 07:05:00.
    const struct {
        NumberInput *part;
        const char *message;
    } required[] = {{start->hour, "请输入开始时间的小时部分"}, {start->minute, "请输入开始时间的分钟部分"},
        {start->second, nullptr}, {end->hour, "请输入截止时间的小时部分"},
        {end->minute, "请输入截止时间的分钟部分"}, {end->second, nullptr}};
    for (const auto &r : required) {
        if (padded(r.part)) {
            if (r.message) {
                refuseAt(r.part, QString::fromUtf8(r.message));
                return false;
            }
            r.part->setText(QStringLiteral("00"));
        }
    }
    // A once-a-day job leaves any stored period untouched; a repeated one needs an interval that
    // is not blank.
    if (once_a_day->checked()) {
        config.set(p + QStringLiteral("period_type"), QStringLiteral("0"));
    } else {
        config.set(p + QStringLiteral("period_type"), QStringLiteral("1"));
        const QString interval = break_seconds->text().trimmed();
        if (interval.isEmpty()) {
            refuseAt(break_seconds, QStringLiteral("请输入循环间隔时间"));
            return false;
        }
        config.set(p + QStringLiteral("period"), interval);
    }
    // The name travels in the configuration's text form, which has no escaping.
    if (!AutomationConfig::storable(jobname->text())) {
        alert(QStringLiteral("任务名称") + AutomationConfig::kNotStorable);
        return false;
    }
    config.set(p + QStringLiteral("id"), jobid->text());
    config.set(p + QStringLiteral("name"), jobname->text());
    const QString from = joined(start);
    const QString to = joined(end);
    // Both times are padded by now, so text order is time order: "08:00:00" > "17:30:00" is false
    // and passes. Equal times pass too, but a span across midnight, such as 22:00:00 to 06:00:00,
    // is refused.
    if (from > to) {
        alert(QStringLiteral("不允许开始时间大于结束时间"));
        return false;
    }
    config.set(p + QStringLiteral("start"), from);
    config.set(p + QStringLiteral("end"), to);
    config.set(p + QStringLiteral("valid"), flag(rb_unvalid->checked()));
    // A job triggered on time leaves its stored conditions as they are, since only the condition
    // trigger runs saveConditions.
    if (trig_ontime->checked()) {
        config.set(p + QStringLiteral("trigger_type"), QStringLiteral("1"));
    } else if (trig_bycond->checked()) {
        config.set(p + QStringLiteral("trigger_type"), QStringLiteral("2"));
        if (!saveConditions(config, p))
            return false;
    }
    if (delay_seconds->text().isEmpty()) {
        alert(QStringLiteral("请输入持续执行时间"));
        return false;
    }
    config.set(p + QStringLiteral("delay_second"), delay_seconds->text());
    config.set(p + QStringLiteral("check_condition"), flag(check_condition->checked()));
    const QString pattern = devices->encode();
    saveNetAsIf(config, p);
    config.set(p + QStringLiteral("switcher"), pattern);
    return true;
}

void TriggerJobDetailView::bt_save_clickHandler()
{
    if (!bt_save->enabled())
        return;
    const auto &ci = CommonInformation::get();
    // The job being edited may keep its own id without a question. If jobs 3 and 4 both have the
    // typed id and 3 is being edited, 4 remains in the list and the user is asked.
    QList<int> over = positionsOf(AutomationConfig(), jobid->text());
    if (ci.isEdit)
        over.removeAll(ci.index);
    // Without a message box service there is nobody to ask, so the job is saved at once.
    if (over.isEmpty() || !ci.messageBoxes)
        return commit();
    ci.messageBoxes->show(QStringLiteral("编号为%1的任务已经存在，保存将覆盖这个任务，是否继续？")
                              .arg(jobid->text().isEmpty() ? QStringLiteral("空") : jobid->text()),
        QStringLiteral("警告"), MessageBoxes::OkCancel, [self = QPointer(this)](bool ok) {
            // The answer comes later, when the view may already be gone; the QPointer guards
            // against that.
            if (ok && self)
                self->commit();
        });
}

void TriggerJobDetailView::commit()
{
    // The job is written on a copy, so that a refused check leaves the
    // configuration exactly as it was.
    AutomationConfig config;
    // Copies the map itself into a new PropertyMap, so writes to staged do not reach the
    // configuration in memory.
    AutomationConfig staged(std::make_shared<PropertyMap>(config.map()));
    const QList<int> at = positionsOf(staged, jobid->text());
    // With four jobs listed and an unused id, the new job becomes number 5 and the count is set to
    // "5". A refusal in save drops the raised count together with the copy.
    if (at.isEmpty()) {
        const int n = listed(staged) + 1;
        staged.set(list().countKey, QString::number(n));
        if (!save(staged, n))
            return;
    }
    // If several positions share the id, each receives the same form. The list is empty for a new
    // job, so this loop then does nothing.
    for (int n : at)
        if (!save(staged, n))
            return;
    // The only point where the real configuration changes, reached after every save has succeeded.
    config.map() = staged.map();
    open(QStringLiteral("TriggerJobConfigView"));
}
