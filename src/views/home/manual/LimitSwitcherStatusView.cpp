/*
 * Shows the travel state of one drive and sends its maintenance commands. created() takes the
 * drive number from the navigation data and sends option 0; each reply to command() comes back to
 * onReply(), which rewrites the readings and decides which buttons can be used. A drive is either
 * step-counted or time-driven, and the last reply sets which captions, inputs and buttons apply.
 * Commands other than the opening query and refresh first pass refuse(), which stops visitors.
 */
#include "LimitSwitcherStatusView.h"

#include "CommonInformation.h"
#include "ControlMessages.h"
#include "Values.h"

LimitSwitcherStatusView::LimitSwitcherStatusView(QQuickItem *parent)
    : ZoneToolView(parent), message_(new LimitSwitcherStatusMessage(this))
{
    refresh->setIcon(QStringLiteral("refresh"));
    connect(refresh, &ActionValue::triggered, this, [this] { command(1); });
    // Two pairs of buttons share an option: recal_min and set_to_begin send 5, recal_max and
    // set_to_end send 6. onReply() enables the first of each pair for step-counted drives and
    // shows the second for time-driven ones.
    for (auto [action, option] : {std::pair{restore, 2}, {reset_min, 3}, {reset_max, 4}, {recal_min, 5},
             {set_to_begin, 5}, {recal_max, 6}, {set_to_end, 6}})
        connect(action, &ActionValue::triggered, this, [this, option = option] {
            if (!refuse())
                command(option);
        });
    connect(more_button, &ActionValue::triggered, this, [this] {
        if (!refuse())
            showAdvanced(true);
    });
    connect(setup_total_time, &ActionValue::triggered, this, &LimitSwitcherStatusView::setupTotalTime);
}

QVariantList LimitSwitcherStatusView::readings() const
{
    return objectList(
        {lb_status, lb_error, lable_min, label_max, label_cur, lb_percent, lb_avg, label_total});
}
QVariantList LimitSwitcherStatusView::actions() const { return objectList({refresh, restore, more_button}); }
QVariantList LimitSwitcherStatusView::advanced() const
{
    QVariantList out;
    const std::pair<ActionValue *, LabelValue *> pairs[] = {{reset_min, lb_reset_min},
        {reset_max, lb_reset_max}, {recal_min, lb_recal_min}, {recal_max, lb_recal_max}};
    // Keeps each button in one map with its note, so QML can lay out a row without matching two
    // lists by position.
    for (const auto &[button, note] : pairs)
        out << QVariantMap{{QStringLiteral("button"), QVariant::fromValue(button)},
            {QStringLiteral("note"), QVariant::fromValue(note)}};
    return out;
}

LabelValue *LimitSwitcherStatusView::note(const char *name, const char *text)
{
    // Runs from the member initialisers in the header, before the constructor body and before
    // message_ is set, so it must not rely on either.
    auto *label = new LabelValue(this, name);
    label->setText(QString::fromUtf8(text));
    return label;
}

void LimitSwitcherStatusView::showAdvanced(bool on)
{
    // The element type is spelled out because buttons and labels are different pointer types, from
    // which no common list type would be deduced.
    for (Value *v : std::initializer_list<Value *>{reset_min, reset_max, recal_min, recal_max, lb_reset_min,
             lb_reset_max, lb_recal_min, lb_recal_max})
        v->setVisible(on);
}

void LimitSwitcherStatusView::created()
{
    showAdvanced(false);
    restore->setEnabled(false);
    showHeader();
    bool ok = false;
    drive_ = navData().toInt(&ok);
    // toInt() gives 0 on failure, which is a valid drive, so missing or non-numeric data is marked
    // as -1 and leaves the title empty.
    if (!ok)
        drive_ = -1;
    // Maps the drive number to its key in the device names. The order is not a plain offset: drive
    // 0 uses 11, drive 1 uses 10 and drive 4 uses 12.
    static const int keys[8] = {11, 10, 13, 14, 12, 15, 16, 17};
    title->setText(drive_ >= 0 && drive_ <= 7
            ? CommonInformation::get().house_type_ui_Strings.deviceName(keys[drive_])
                + QStringLiteral("传感器")
            : QString());
    command(0);
}

bool LimitSwitcherStatusView::refuse()
{
    // User type "2" is the visitor. The result is true even when there is no message box to show
    // the refusal, so the command is stopped either way.
    if (CommonInformation::get().usertype != QLatin1String("2"))
        return false;
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(QStringLiteral("游客没有权限操作"), QStringLiteral("提示"));
    return true;
}

void LimitSwitcherStatusView::command(int option)
{
    message_->execute([this](const QList<Field> &f) { onReply(f); }, option, std::clamp(drive_, 0, 9));
}

void LimitSwitcherStatusView::setupTotalTime()
{
    if (refuse())
        return;
    QString forward = all_sec1->text();
    QString backward = all_sec2->text();
    if (forward.isEmpty() && backward.isEmpty()) {
        if (auto *boxes = CommonInformation::get().messageBoxes)
            boxes->show(QStringLiteral("请输入前进和后退总时间(秒)，只输入任意一个表示时间相同"),
                QStringLiteral("提示"));
        return;
    }
    // One filled field serves for both directions: "120" and an empty second field send 120 and
    // 120. Both being empty was ruled out above.
    if (forward.isEmpty())
        forward = backward;
    if (backward.isEmpty())
        backward = forward;
    // No reply handler is passed, so onReply() does not run for this command. The casts drop any
    // fraction: 12.7 is sent as 12.
    message_->execute2(
        {}, 7, std::clamp(drive_, 0, 9), qint64(forward.toDouble()), qint64(backward.toDouble()));
}

void LimitSwitcherStatusView::onReply(const QList<Field> &f)
{
    if (f.isEmpty())
        return;
    // value() returns a default Field past the end of the list, so a short reply does not index
    // out of range.
    const auto at = [&](int i) { return f.value(i).getData(); };
    static const QStringList statuses{
        QStringLiteral("正常"), QStringLiteral("靠边停止"), QStringLiteral("故障")};
    const QString status = at(1);
    bool ok = false;
    // An empty status counts as 0 and shows the first text; "1" shows the second. A number outside
    // 0 to 2, or text that is no number, is shown as received.
    const int s = status.isEmpty() ? 0 : status.toInt(&ok);
    lb_status->setText((status.isEmpty() || ok) && s >= 0 && s <= 2 ? statuses.at(s) : status);
    restore->setEnabled(status == QLatin1String("2"));
    static const QMap<QString, QString> errors{{"0", "正常"}, {"1", "超时"}, {"2", "保护器报错"},
        {"3", "超过最大量程"}, {"4", "超过最小量程"}, {"5", "电机电流超载"}};
    const QString error = at(2);
    // A known code is shown with its meaning, "3" as "3 超过最大量程"; an unknown one stands alone.
    lb_error->setText(errors.contains(error) ? error + QStringLiteral(" ") + errors.value(error) : error);
    lable_min->setText(at(3));
    label_max->setText(at(4));
    label_cur->setText(at(5));
    lb_percent->setText(at(6));
    lb_avg->setText(at(7));
    label_total->setText(at(8));
    const bool timed = at(9) == QLatin1String("1");
    // The signal goes out only on a real change, while the captions and button states below are
    // set again on each reply.
    if (timed != timeDriven_) {
        timeDriven_ = timed;
        emit timeDrivenChanged();
    }
    for (ActionValue *a : {more_button, recal_min, recal_max, reset_min, reset_max})
        a->setEnabled(!timed);
    for (ActionValue *a : {setup_total_time, set_to_begin, set_to_end})
        a->setVisible(timed);
    all_sec1->setVisible(timed);
    all_sec2->setVisible(timed);
    if (timed) {
        // Field 10 exists only in replies of eleven fields or more. With it, label_max and
        // label_cur are captioned as forward and backward time; without it, as full travel time
        // and current time, and label_cur keeps field 5.
        const bool eleven = f.size() > 10;
        // Must follow the general assignments above, which have already put fields 3, 7 and 8 into
        // these labels.
        lable_min->setText(QStringLiteral("0"));
        lb_avg->setText(QStringLiteral("-"));
        label_total->setText(QStringLiteral("-"));
        if (eleven)
            label_cur->setText(at(10));
        label_max->setLabel(eleven ? QStringLiteral("前进时间：") : QStringLiteral("拉完时间："));
        lable_min->setLabel(QStringLiteral("起步时间："));
        label_cur->setLabel(eleven ? QStringLiteral("后退时间：") : QStringLiteral("当前时间："));
        label_total->setLabel(QStringLiteral("总时长："));
    } else {
        // Puts the step captions back, since the same labels may carry the time captions from an
        // earlier reply.
        label_max->setLabel(QStringLiteral("最长步数："));
        lable_min->setLabel(QStringLiteral("最小步数："));
        label_cur->setLabel(QStringLiteral("当前步数："));
        label_total->setLabel(QStringLiteral("总步数："));
    }
}
