#include "FarmView.h"

#include "CommonInformation.h"
#include "ConfigMessages.h"
#include "Popups.h"
#include "RoomMemory.h"

FarmView::FarmView(QQuickItem *parent) : View(parent)
{
    btn_config->setIcon(QStringLiteral("tune"));
    bt_exit->setIcon(QStringLiteral("exit"));
    // This page's exit and its camera pad have no action yet.
    bt_exit->setEnabled(false);
    static const char *const names[][2] = {{"btn_play", "播放"}, {"btn_stop", "停止"}, {"btn_prev", "上一个"},
        {"btn_next", "下一个"}, {"btn_up", "上"}, {"btn_down", "下"}, {"btn_left", "左"}, {"btn_right", "右"},
        {"btn_front", "拉近"}, {"btn_back", "拉远"}, {"btn_around", "巡航"}};
    for (const auto &n : names) {
        auto *button = new ActionValue(this, n[0], QString::fromUtf8(n[1]));
        button->setEnabled(false);
        pad_ << button;
    }
    connect(btn_config, &ActionValue::triggered, this, &FarmView::btn_config_clickHandler);
}

QString FarmView::houseTitle(const QString &serial, int housetype)
{
    static const char *const kinds[] = {"牛舍", "猪舍", "羊舍"};
    const QString kind
        = housetype >= 0 && housetype < 3 ? QString::fromUtf8(kinds[housetype]) : QStringLiteral("鸡舍");
    return serial + QStringLiteral("号") + kind;
}

void FarmView::created()
{
    const auto &ci = CommonInformation::get();
    titlelabel->setText(houseTitle(ci.serial(), ci.housetype));
    btn_config->setEnabled(canOpen(QStringLiteral("AutoMenuView")));
    poll_.resume();
    inquryData();
}

void FarmView::inquryData()
{
    auto *request = new QueryRoomMemoryData(this);
    request->inquery([this](const QStringList &items) { onDataReturn(items); });
}

void FarmView::onDataReturn(const QStringList &items)
{
    using namespace RoomMemory;
    GasCards::onItemParse(items, temperature, sensor_tempertaure, QStringLiteral("温度:"),
        QStringLiteral("℃"), 100, CONST_TEMPERATURE);
    GasCards::onItemParse(
        items, wet, sensor_wet, QStringLiteral("湿度:"), QStringLiteral("%"), 100, CONST_WET);
    GasCards::onItemParse(
        items, co2, sensor_co2, QStringLiteral("CO2:"), QStringLiteral("ppm"), 1000, CONST_CO2);
    GasCards::onItemParse(
        items, light, sensor_light, QStringLiteral("光照:"), QStringLiteral("lux"), 1000, CONST_LIGHT);
    GasCards::onItemParse(
        items, nh3, sensor_nh4, QStringLiteral("氨气:"), QStringLiteral("ppm"), 1000, CONST_NH3);
    GasCards::onItemParse(
        items, h2s, sensor_h2s, QStringLiteral("硫化氢:"), QStringLiteral("ppm"), 1000, CONST_H2S);
}

void FarmView::btn_config_clickHandler()
{
    auto &ci = CommonInformation::get();
    // The reply replaces this page by the automation menu; the page polls on until then.
    auto *request = new QueryConfigMessage(this);
    request->query({}, ci.navigator, [this](const QString &why) {
        MobileAlert::alert(QStringLiteral("配置读取失败，请稍后再试。\n") + why, this);
    });
}
