#include "AccordHotWaterView.h"

#include "AutomationConfig.h"
#include "NumberText.h"
#include "Popups.h"

namespace {
const QString kEnable = QStringLiteral("watercycle.enable");

QString key(const NumberInput *input) { return QStringLiteral("watercycle.") + input->objectName(); }
} // namespace

AccordHotWaterView::AccordHotWaterView(QQuickItem *parent) : View(parent)
{
    btn_back->setIcon(QStringLiteral("back"));
    connect(true_choose, &ActionValue::triggered, this, &AccordHotWaterView::save);
    connect(btn_back, &ActionValue::triggered, this, [this] { open(QStringLiteral("AutoMenuView")); });
}

void AccordHotWaterView::created()
{
    const AutomationConfig config;
    enable_watercycle->setChecked(config.value(kEnable) == QLatin1String("1"));
    for (NumberInput *input :
        {max_radiation, check_backwater_delay, check_stop_delay, min_radiation, min_temp, diff_temp})
        input->load(config.text(key(input)));
}

void AccordHotWaterView::save()
{
    AutomationConfig config;
    if (!enable_watercycle->checked()) {
        config.set(kEnable, QStringLiteral("0"));
        MobileAlert::alert(
            QStringLiteral("已经写入本地缓存，请点击左下角的'保存并生效'按钮，提交到后台并使得配置生效"),
            this);
        return;
    }
    const std::pair<NumberInput *, const char *> required[] = {
        {max_radiation, "蓄热太阳辐射阈值不能为空"},
        {check_backwater_delay, "回水延时检测时间不能为空"},
        {check_stop_delay, "蓄热停止延时时间不能为空"},
        {min_radiation, "放热太阳辐射阈值不能为空"},
        {min_temp, "放热室内温度阈值不能为空"},
        {diff_temp, "放热温度差的阈值不能为空"},
    };
    for (const auto &[input, message] : required)
        if (input->text().trimmed().isEmpty()) {
            MobileAlert::alert(QString::fromUtf8(message), this);
            return;
        }
    // Both thresholds are compared as they are stored: hundredths, cut to whole numbers.
    const QString release = min_radiation->stored();
    const QString storage = max_radiation->stored();
    if (release.toDouble() > storage.toDouble()) {
        MobileAlert::alert(QStringLiteral("放热辐射不能大于蓄热辐射"), this);
        return;
    }
    config.set(kEnable, QStringLiteral("1"));
    config.set(key(max_radiation), storage);
    config.set(key(check_backwater_delay), check_backwater_delay->text());
    config.set(key(check_stop_delay), check_stop_delay->text());
    config.set(key(min_radiation), release);
    config.set(key(min_temp), min_temp->storedExact());
    config.set(key(diff_temp), diff_temp->storedExact());
    MobileAlert::alert(
        QStringLiteral("已经写入本地缓存，请点击左下角的'保存并生效'按钮，提交到后台并使得配置生效"), this);
}
