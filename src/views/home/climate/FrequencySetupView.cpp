/*
 * Edits the variable-frequency settings of one time point directly in the automation
 * configuration. created() turns the navigation data into the point number, from which key()
 * builds each configuration key, and initme() loads the stored values into the inputs. Saving
 * checks the inputs first, writes the keys and returns to TemperatureView; cancelling returns
 * there without writing.
 */
#include "FrequencySetupView.h"

#include "ClimateRules.h"
#include "ClimateTexts.h"

FrequencySetupView::FrequencySetupView(QQuickItem *parent) : View(parent)
{
    lb_title->setText(lb_title->label());
    button1->setIcon(QStringLiteral("download"));
    button2->setIcon(QStringLiteral("back"));
    // The two direction toggles act as a radio pair: the clicked one is forced on, so clicking the
    // active one again cannot leave both off.
    connect(positive, &ToggleValue::clicked, this, [this] {
        positive->setChecked(true);
        negative->setChecked(false);
    });
    connect(negative, &ToggleValue::clicked, this, [this] {
        negative->setChecked(true);
        positive->setChecked(false);
    });
    connect(button1, &ActionValue::triggered, this, &FrequencySetupView::button1_clickHandler);
    connect(button2, &ActionValue::triggered, this, [this] { open(QStringLiteral("TemperatureView")); });
}

QString FrequencySetupView::key(const char *field) const
{
    return ClimateRules::pointKey(point_, QLatin1String(field));
}

void FrequencySetupView::created()
{
    // Navigation passes a row counted from 0 while points count from 1, so row 0 becomes point 1.
    // Without data the point is 0, which the save refuses.
    point_ = navData().isValid() ? navData().toInt() + 1 : 0;
    initme();
}

void FrequencySetupView::initme()
{
    AutomationConfig config;
    const auto enabled = config.value(key("frequency_enabled"));
    if (enabled == QLatin1String("0") || enabled == QLatin1String("1"))
        frequency_enabled->setChecked(*enabled == QLatin1String("1"));
    const auto direction = config.value(key("frequency_direction"));
    // An absent direction counts as positive. A stored value other than "0" or "1" leaves both
    // toggles untouched.
    if (!direction || *direction == QLatin1String("0") || *direction == QLatin1String("1")) {
        const bool minus = direction == QLatin1String("1");
        positive->setChecked(!minus);
        negative->setChecked(minus);
    }
    for (auto [input, field] : {std::pair{frequency_target, "frequency_target"},
             {frequency_start, "frequency_start"}, {frequency_stop, "frequency_stop"}})
        if (const auto stored = config.value(key(field)))
            input->load(*stored);
}

void FrequencySetupView::button1_clickHandler()
{
    if (point_ < 1)
        return climate::notice(QStringLiteral("请选择要设定的时间点"), QStringLiteral("设定错误"));
    AutomationConfig config;
    if (frequency_enabled->checked()) {
        // All three inputs are checked before the first set(), so a refused save changes nothing
        // in the configuration.
        for (auto [input, message] : {std::pair{frequency_target, "请输入目标温度"},
                 {frequency_start, "请输入启动频率"}, {frequency_stop, "请输入停止频率"}})
            if (input->text().isEmpty())
                return climate::notice(QString::fromUtf8(message), QStringLiteral("提示"));
        config.set(key("frequency_enabled"), QStringLiteral("1"));
        // With neither direction chosen, the stored direction key is left as it was.
        if (positive->checked() || negative->checked())
            config.set(
                key("frequency_direction"), negative->checked() ? QStringLiteral("1") : QStringLiteral("0"));
        config.set(key("frequency_target"), frequency_target->stored());
        config.set(key("frequency_start"), frequency_start->stored());
        config.set(key("frequency_stop"), frequency_stop->stored());
    } else {
        // Switching off writes this key alone; the direction, target and frequencies stay stored
        // and are loaded again next time.
        config.set(key("frequency_enabled"), QStringLiteral("0"));
    }
    open(QStringLiteral("TemperatureView"));
}
