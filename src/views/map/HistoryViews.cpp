#include "HistoryViews.h"

#include "CommonInformation.h"
#include "Platform.h"

ReportFormsView::ReportFormsView(QQuickItem *parent) : View(parent)
{
    bt_daily->setIcon(QStringLiteral("chart"));
    bt_monthly->setIcon(QStringLiteral("calendar"));
    bt_back->setIcon(QStringLiteral("back"));
    bt_exit->setIcon(QStringLiteral("exit"));
    connect(bt_daily, &ActionValue::triggered, this, [this] { open(QStringLiteral("HistoryMapVIew")); });
    connect(bt_monthly, &ActionValue::triggered, this, [this] { open(QStringLiteral("DataSummaryView")); });
    connect(bt_back, &ActionValue::triggered, this, [this] {
        restoreWindow();
        open(QStringLiteral("RoomDetailView"));
    });
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
}

void ReportFormsView::created()
{
    lb_title->setText(QStringLiteral("历史数据"));
    bt_daily->setEnabled(canOpen(QStringLiteral("HistoryMapVIew")));
    bt_monthly->setEnabled(canOpen(QStringLiteral("DataSummaryView")));
    bt_exit->setVisible(CommonInformation::get().showExit());
}

namespace {
const QList<ChartSeries> kDaySeries
    = {{"cb_temp", QStringLiteral("温度"), QStringLiteral("temperature"), QStringLiteral("℃"), 0},
        {"cb_wet", QStringLiteral("湿度"), QStringLiteral("wet"), QStringLiteral("%"), 0},
        {"cb_light", QStringLiteral("光照"), QStringLiteral("light"), QStringLiteral("lux"), 1},
        {"cb_radiation", QStringLiteral("总辐射"), QStringLiteral("radiation"), QStringLiteral("W/㎡"), 1},
        {"cb_photosynthesis", QStringLiteral("有效辐射"), QStringLiteral("photosynthesis"),
            QStringLiteral("μmol/㎡·s"), 1},
        {"cb_gndwet01", QStringLiteral("土湿#1"), QStringLiteral("gndwet01"), QStringLiteral("%"), 0},
        {"cb_gndwet02", QStringLiteral("土湿#2"), QStringLiteral("gndwet02"), QStringLiteral("%"), 0},
        {"cb_gndwet03", QStringLiteral("土湿#3"), QStringLiteral("gndwet03"), QStringLiteral("%"), 0},
        {"cb_gndtemp01", QStringLiteral("土温#1"), QStringLiteral("gndtemp01"), QStringLiteral("℃"), 0},
        {"cb_gndtemp02", QStringLiteral("土温#2"), QStringLiteral("gndtemp02"), QStringLiteral("℃"), 0},
        {"cb_gndtemp03", QStringLiteral("土温#3"), QStringLiteral("gndtemp03"), QStringLiteral("℃"), 0},
        {"cb_gndec01", QStringLiteral("EC#1"), QStringLiteral("gndec01"), QStringLiteral("μS/cm"), 1},
        {"cb_gndec02", QStringLiteral("EC#2"), QStringLiteral("gndec02"), QStringLiteral("μS/cm"), 1},
        {"cb_gndec03", QStringLiteral("EC#3"), QStringLiteral("gndec03"), QStringLiteral("μS/cm"), 1}};

const QList<ChartSeries> kMonthSeries = {{"cb_temp_morn", QStringLiteral("早上平均温度"),
                                             QStringLiteral("temperature_morning"), QStringLiteral("℃"), 0},
    {"cb_temp_after", QStringLiteral("白天平均温度"), QStringLiteral("temperature_afternoon"),
        QStringLiteral("℃"), 0},
    {"cb_temp_even", QStringLiteral("夜晚平均温度"), QStringLiteral("temperature_evening"),
        QStringLiteral("℃"), 0},
    {"cb_light_all", QStringLiteral("光总量"), QStringLiteral("light_all"), QStringLiteral("mol"), 1},
    {"cb_temp_high", QStringLiteral("最高温度"), QStringLiteral("temperature_high"), QStringLiteral("℃"), 0},
    {"cb_temp_low", QStringLiteral("最低温度"), QStringLiteral("temperature_low"), QStringLiteral("℃"), 0}};
} // namespace

HistoryMapVIew::HistoryMapVIew(QQuickItem *parent)
    : ChartReportView(
        parent, PagedChart::Axis::TimeOfDay, kDaySeries, QueryMapData::kLimit,
        [this](int first, const QString &date, PagedChart::Deliver deliver) {
            (new QueryMapData(this))->queryMapData(first, date, std::move(deliver));
        },
        ReportExport::Kind::Day, ReportExport::Kind::DayAll)
{ }

void HistoryMapVIew::created()
{
    ChartReportView::created();
    const bool torvane = CommonInformation::get().housetype == HouseType::TORVANE;
    histchar()->box("cb_radiation")->setVisible(torvane);
    histchar()->box("cb_photosynthesis")->setVisible(torvane);
    histchar()->box("cb_light")->setVisible(!torvane);
}

DataSummaryView::DataSummaryView(QQuickItem *parent)
    : ChartReportView(
        parent, PagedChart::Axis::DayOfMonth, kMonthSeries, DataSummary::kLimit,
        [this](int first, const QString &date, PagedChart::Deliver deliver) {
            (new DataSummary(this))->queryMapData(first, date, std::move(deliver));
        },
        ReportExport::Kind::Month, ReportExport::Kind::MonthAll)
{ }
