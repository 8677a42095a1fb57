#include "TempTimeSetupView.h"

#include "ClimateRules.h"
#include "ClimateTexts.h"
#include "Util.h"

TempTimeSetupView::TempTimeSetupView(QQuickItem *parent) : View(parent)
{
    button1->setIcon(QStringLiteral("download"));
    button2->setIcon(QStringLiteral("back"));
    begin->hour->setPrompt(QStringLiteral("时"));
    begin->minute->setPrompt(QStringLiteral("分"));
    begin->second->setPrompt(QStringLiteral("秒"));
    connect(bt_complete, &ActionValue::triggered, this, [this] {
        for (NumberInput *part : {begin->hour, begin->minute, begin->second}) {
            QString t = part->text();
            Util::fullTheTextInput(t);
            part->setText(t);
        }
    });
    connect(button1, &ActionValue::triggered, this, &TempTimeSetupView::button1_clickHandler);
    connect(button2, &ActionValue::triggered, this, [this] { open(QStringLiteral("TemperatureView")); });
}

void TempTimeSetupView::created()
{
    const QVariantMap data = navData().toMap();
    isTimeCopy_ = data.value(QStringLiteral("copy")).toBool();
    source_ = data.value(QStringLiteral("row"), -1).toInt() + 1;
    if (isTimeCopy_)
        lb_title->setText(QStringLiteral("复制时间点"));
    else
        lb_title->setText(lb_title->label());
}

void TempTimeSetupView::button1_clickHandler()
{
    for (auto [part, message] : {std::pair{begin->hour, "请输入开始小时"}, {begin->minute, "请输入开始分钟"},
             {begin->second, "请输入开始秒"}})
        if (part->text().isEmpty())
            return climate::notice(QString::fromUtf8(message), QStringLiteral("输入错误"));
    const auto two = [](const QString &t) { return t.size() == 1 ? QLatin1Char('0') + t : t; };
    const QString t = two(begin->hour->text()) + QLatin1Char(':') + two(begin->minute->text())
        + QLatin1Char(':') + two(begin->second->text());
    ClimateRules rules;
    if (rules.startExists(t))
        return climate::notice(
            QStringLiteral("已经存在时间[") + t + QStringLiteral("]的配置，请返回修改现有时间的配置"),
            QStringLiteral("警告"));
    if (isTimeCopy_ && (source_ < 1 || source_ > rules.points()))
        return climate::notice(QStringLiteral("请选择要拷贝的时间点"), QStringLiteral("拷贝错误"));
    if (rules.full())
        return climate::notice(AutomationConfig::kListFull, QStringLiteral("提示"));
    if (isTimeCopy_) {
        rules.copyPointAs(source_, t);
    } else {
        rules.addPoint(t);
    }
    open(QStringLiteral("TemperatureView"));
}
