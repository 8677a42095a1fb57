/*
 * Edits the alarm limits of one zone. created takes the zone from CommonInformation and fills the
 * inputs from its file; save checks, writes and then goes back to the room list. The port and zone
 * id are kept from created on, so a save goes to the zone that was loaded.
 */
#include "OrvelRoomConstraintView.h"

#include "AlarmLimits.h"
#include "CommonInformation.h"
#include "Popups.h"

OrvelRoomConstraintView::OrvelRoomConstraintView(QQuickItem *parent) : View(parent)
{
    bt_back->setIcon(QStringLiteral("back"));
    bt_exit->setIcon(QStringLiteral("exit"));
    connect(bt_save, &ActionValue::triggered, this, &OrvelRoomConstraintView::save);
    connect(bt_back, &ActionValue::triggered, this, [this] { open(QStringLiteral("RoomListWinView")); });
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
}

// Runs while the members are being initialised, so it may use only those declared before the
// inputs. Labels and units are decoded as UTF-8 because they hold characters such as ℃.
NumberInput *OrvelRoomConstraintView::limit(
    const char *name, const char *label, const char *limits, const char *unit)
{
    return new NumberInput(this, name, number_input, QString::fromLatin1(limits), 1, QString::fromUtf8(label),
        QString::fromUtf8(unit));
}

void OrvelRoomConstraintView::created()
{
    const auto &ci = CommonInformation::get();
    bt_exit->setVisible(ci.showExit());
    bt_back->setEnabled(canOpen(QStringLiteral("RoomListWinView")));
    port_ = ci.m_port;
    roomid_ = ci.serial();
    lb_zone->setText(QStringLiteral("%1号区报警范围（只保存在本机）").arg(roomid_));
    // Without a file the inputs stay as they were built.
    if (const auto limits = AlarmLimits::read(port_, roomid_)) {
        enable_status->setChecked(limits->enable_status == QLatin1String("1"));
        for (auto [input, value] : {std::pair{temp_high, limits->temp_high}, {temp_low, limits->temp_low},
                 {wet_high, limits->wet_high}, {wet_low, limits->wet_low}, {light_high, limits->light_high},
                 {light_low, limits->light_low}})
            input->setText(value);
    }
}

void OrvelRoomConstraintView::save()
{
    if (CommonInformation::get().usertype == QLatin1String("2"))
        return MobileAlert::alert(QStringLiteral("游客没有权限操作"), this);
    // Checked apart from write, which would also fail here, so that an unusable zone id gets its
    // own message.
    if (!AlarmLimits::fileName(port_, roomid_))
        return MobileAlert::alert(QStringLiteral("该分区的编号无效，无法保存报警范围"), this);
    AlarmLimits limits{enable_status->checked() ? QStringLiteral("1") : QStringLiteral("0"),
        temp_high->text(), temp_low->text(), wet_high->text(), wet_low->text(), light_high->text(),
        light_low->text()};
    // A high of 20 with a low of 25 is refused; equal limits pass, and a pair with an empty or
    // non-numeric side is not compared.
    if (const QString refusal = limits.refusal(); !refusal.isEmpty())
        return MobileAlert::alert(refusal, this);
    if (!limits.write(port_, roomid_))
        return MobileAlert::alert(QStringLiteral("报警范围保存失败"), this);
    // Reached only after a successful write; each refusal above leaves the form open with its
    // inputs.
    open(QStringLiteral("RoomListWinView"));
}
