#include "EnergyStationView.h"

#include "AutomationConfig.h"
#include "CommonInformation.h"
#include "Util.h"

namespace {
const QString kEnabled = QStringLiteral("energy.enabled");
const QString kDirection = QStringLiteral("energy.direction");
const QString kStart = QStringLiteral("energy.start_time");
const QString kEnd = QStringLiteral("energy.end_time");

// The stored time at its fixed places, whatever its form.
void show(TimeOfDayInput *time, const QString &stored)
{
    time->hour->setText(stored.mid(0, 2));
    time->minute->setText(stored.mid(3, 2));
    time->second->setText(stored.mid(6, 2));
}

bool complete(const TimeOfDayInput *time)
{
    return !time->hour->text().isEmpty() && !time->minute->text().isEmpty()
        && !time->second->text().isEmpty();
}

QString joined(const TimeOfDayInput *time)
{
    QStringList parts;
    for (const NumberInput *part : {time->hour, time->minute, time->second}) {
        QString t = part->text();
        Util::fullTheTextInput(t);
        parts << t;
    }
    return parts.join(QLatin1Char(':'));
}

void refuse(const QString &text)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, QStringLiteral("输入错误"));
}
} // namespace

EnergyStationView::EnergyStationView(QQuickItem *parent) : View(parent)
{
    btn_back->setIcon(QStringLiteral("back"));
    connect(btn_save, &ActionValue::triggered, this, &EnergyStationView::save);
    connect(btn_back, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
}

void EnergyStationView::created()
{
    const AutomationConfig config;
    if (const auto on = config.value(kEnabled); on == QLatin1String("1"))
        energy_enabled->setChecked(true);
    else if (on == QLatin1String("0"))
        energy_enabled->setChecked(false);
    const auto direction = config.value(kDirection);
    if (!direction || *direction == QLatin1String("1"))
        direction_->select(0);
    else if (*direction == QLatin1String("0"))
        direction_->select(1);
    if (const auto t = config.value(kStart))
        show(start, *t);
    if (const auto t = config.value(kEnd))
        show(stop, *t);
}

void EnergyStationView::save()
{
    AutomationConfig config;
    if (!energy_enabled->checked()) {
        config.set(kEnabled, QStringLiteral("0"));
        open(QStringLiteral("AutoMenuView"));
        return;
    }
    if (!complete(start))
        return refuse(QStringLiteral("请输入正确的启动时间"));
    if (!complete(stop))
        return refuse(QStringLiteral("请输入正确的停止时间"));
    config.set(kEnabled, QStringLiteral("1"));
    if (const int d = direction_->selected(); d >= 0)
        config.set(kDirection, d == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    config.set(kStart, joined(start));
    config.set(kEnd, joined(stop));
    open(QStringLiteral("AutoMenuView"));
}
