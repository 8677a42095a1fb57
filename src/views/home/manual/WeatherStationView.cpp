/*
 * Loads the house settings when the screen opens and writes them back with a new rain delay.
 * created() parses the reply into the settings shared through CommonInformation, and save()
 * changes one key there before sending an update. loaded_ joins the two: without a successful
 * load, save() only shows a message.
 */
#include "WeatherStationView.h"

#include "CommonInformation.h"
#include "ControlMessages.h"

WeatherStationView::WeatherStationView(QQuickItem *parent) : View(parent)
{
    return_button->setIcon(QStringLiteral("back"));
    connect(save_button, &ActionValue::triggered, this, &WeatherStationView::save);
    connect(return_button, &ActionValue::triggered, this, [this] { open(QStringLiteral("RoomListView")); });
}

void WeatherStationView::tell(const QString &text)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, QStringLiteral("提示"));
}

void WeatherStationView::created()
{
    auto *query = new HouseConfigQuery(this);
    query->queryHouseConfig([this](const std::optional<QString> &text) {
        if (!text) {
            tell(QStringLiteral("没有读取到温室设置，暂时不能保存，请稍后重新进入"));
            return;
        }
        auto &ci = CommonInformation::get();
        if (!ci.houseConfigProperties)
            ci.houseConfigProperties = std::make_unique<Properties>();
        ci.houseConfigProperties->saveFromString(*text, QStringLiteral("^"));
        ci.houseConfig = ci.houseConfigProperties->readToObject();
        // save() dereferences this pointer, so a null result is replaced by an empty map.
        if (!ci.houseConfig)
            ci.houseConfig = std::make_shared<PropertyMap>();
        loaded_ = true;
        rain_delay_time->setText(ci.houseConfig->value(kKey));
    });
}

void WeatherStationView::save()
{
    auto &ci = CommonInformation::get();
    if (ci.usertype == QLatin1String("2")) {
        tell(QStringLiteral("游客没有权限操作"));
        return;
    }
    if (!loaded_ || !ci.houseConfig || !ci.houseConfigProperties) {
        tell(QStringLiteral("没有读取到温室设置，暂时不能保存，请稍后重新进入"));
        return;
    }
    const QString text = rain_delay_time->text();
    // An emptied input is stored as "0", so the key always has a value.
    ci.houseConfig->insert(kKey, text.isEmpty() ? QStringLiteral("0") : text);
    ci.houseConfigProperties->saveFromObject(ci.houseConfig);
    ci.houseConfigProperties->sort();
    // Reads the object back so that it matches the sorted properties just written.
    ci.houseConfig = ci.houseConfigProperties->readToObject();
    auto *update = new HouseConfigUpdate(this);
    if (!update->updateHouseConfig([this](const QString &code) {
            tell(code == QLatin1String("00") ? QStringLiteral("配置保存成功")
                                             : QStringLiteral("配置保存失败"));
        })) {
        // A false result means the update did not start, so it is released and the failure is
        // reported here.
        update->deleteLater();
        tell(QStringLiteral("配置保存失败"));
    }
}
