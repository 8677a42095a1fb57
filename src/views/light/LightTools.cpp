/*
 * Provides two pop-up helpers for lighting screens: a calculator between light intensity, duration
 * and light sum, and a picker for supplementary light groups. Both build their fields and buttons
 * in the constructor, wire the buttons there, and announce opening or closing through
 * shownChanged. The calculator leaves the arithmetic to LightSum and only moves texts in and out
 * of its fields.
 */
#include "LightTools.h"

#include "CommonInformation.h"
#include "Lighting.h"

LightSumCalculator::LightSumCalculator(QObject *view, InputPanel *keypad, bool reverse_)
    : QObject(view),
      reverse(reverse_),
      in_lux(new TextValue(this, "in_lux", QStringLiteral("光照强度 (lux)"))),
      try_hour(new NumberInput(this, "try_hour", keypad, QStringLiteral("3,0"), 1, QStringLiteral("时长"),
          QStringLiteral("小时"))),
      try_minute(new NumberInput(this, "try_minute", keypad, QStringLiteral("2,0,59"), 1,
          QStringLiteral("又"), QStringLiteral("分钟"))),
      result(new TextValue(this, "result", QStringLiteral("光总量 (摩尔)"))),
      btn_calc(new ActionValue(this, "btn_calc", QStringLiteral("计算光总量"))),
      btn_calc_time(new ActionValue(this, "btn_calc_time", QStringLiteral("反算时长"))),
      btn_close(new ActionValue(this, "btn_close", QStringLiteral("关闭")))
{
    setObjectName(QStringLiteral("mol_group"));
    // In reverse mode the result doubles as an input, so it must be editable; otherwise it is only
    // an output.
    result->setReadOnly(!reverse);
    btn_calc_time->setVisible(reverse);
    connect(btn_calc, &ActionValue::triggered, this, &LightSumCalculator::btn_calc_clickHandler);
    connect(btn_calc_time, &ActionValue::triggered, this, &LightSumCalculator::btn_calc_time_clickHandler);
    connect(btn_close, &ActionValue::triggered, this, [this] { setShown(false); });
}

void LightSumCalculator::setShown(bool on)
{
    if (shown_ == on)
        return;
    // Set before the signal, so that a handler reading the state sees the new value.
    shown_ = on;
    emit shownChanged();
}

void LightSumCalculator::btn_calc_clickHandler()
{
    const double mol = LightSum::mol(LightSum::number(in_lux->text()), LightSum::number(try_hour->text()),
        LightSum::number(try_minute->text()));
    // Reverse mode writes a bare number with two decimals, because btn_calc_time_clickHandler()
    // parses this same field; the other mode appends the unit.
    result->setText(
        reverse ? QString::number(mol, 'f', 2) : LightSum::shortest(mol) + QStringLiteral("摩尔"));
}

void LightSumCalculator::btn_calc_time_clickHandler()
{
    const double lux = LightSum::number(in_lux->text());
    // Written as a negation so that NaN is refused along with zero and negative values. The
    // duration fields then keep their contents.
    if (!(lux > 0))
        return;
    const auto [hours, minutes] = LightSum::duration(LightSum::number(result->text()), lux);
    // Pads to at least two digits: 7 becomes "07", while 120 stays "120".
    const auto two = [](qint64 v) { return (v < 10 ? QStringLiteral("0") : QString()) + QString::number(v); };
    try_hour->setText(two(hours));
    try_minute->setText(two(minutes));
}

PeriodGroupPicker::PeriodGroupPicker(QObject *view)
    : QObject(view),
      grid_lights_all(
          new TextRows({QStringLiteral("name"), QStringLiteral("id"), QStringLiteral("offset")}, this)),
      btn_show_select_panel(new ActionValue(this, "btn_show_select_panel", QStringLiteral("选择补光组"))),
      light_selected(new ActionValue(this, "light_selected", QStringLiteral("确定"))),
      select_cancel(new ActionValue(this, "select_cancel", QStringLiteral("取消"))),
      device_id(new LabelValue(this, "device_id", QStringLiteral("编号"))),
      device_name(new TextValue(this, "device_name", QStringLiteral("补光组"))),
      device_offset(new LabelValue(this, "device_offset", QStringLiteral("偏移")))
{
    setObjectName(QStringLiteral("light_select_panel"));
    device_name->setReadOnly(true);
    QList<QStringList> groups;
    // The value order must match the column names given to grid_lights_all: name, id, offset. The
    // groups are read once, at construction.
    for (const PeriodLight &p : CommonInformation::get().house_type_ui_Strings.period_lights)
        groups << QStringList{p.name, p.id, p.offset};
    grid_lights_all->reset(groups);
    connect(btn_show_select_panel, &ActionValue::triggered, this, [this] { setShown(true); });
    connect(select_cancel, &ActionValue::triggered, this, [this] { setShown(false); });
    // Confirming closes the panel even when no row is selected; the three device fields then keep
    // the earlier choice.
    connect(light_selected, &ActionValue::triggered, this, [this] {
        setShown(false);
        if (!grid_lights_all->hasSelection())
            return;
        device_id->setText(grid_lights_all->selectedText(QStringLiteral("id")));
        device_name->setText(grid_lights_all->selectedText(QStringLiteral("name")));
        device_offset->setText(grid_lights_all->selectedText(QStringLiteral("offset")));
    });
}

void PeriodGroupPicker::setShown(bool on)
{
    if (shown_ == on)
        return;
    shown_ = on;
    emit shownChanged();
}
