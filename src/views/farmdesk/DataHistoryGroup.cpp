#include "DataHistoryGroup.h"

#include "Clock.h"
#include "CommonInformation.h"
#include "ConfigMessages.h"

#include <QRegularExpression>

namespace {
const QList<ChartSeries> kSeries
    = {{"cx_temperature", QStringLiteral("温度"), QStringLiteral("temperature"), QStringLiteral("℃"), 0},
        {"cx_wet", QStringLiteral("湿度"), QStringLiteral("wet"), QStringLiteral("%"), 0},
        {"cx_light", QStringLiteral("光照"), QStringLiteral("light"), QStringLiteral("lux"), 1},
        {"cx_co2", QStringLiteral("CO2"), QStringLiteral("co2"), QStringLiteral("ppm"), 1},
        {"cx_nh3", QStringLiteral("NH3"), QStringLiteral("nh3"), QStringLiteral("ppm"), 0},
        {"cx_h2s", QStringLiteral("H2S"), QStringLiteral("h2s"), QStringLiteral("ppm"), 0}};
// The day file is one reply: no second page.
constexpr PagingLimit kOnePage{1 << 20, 1};
} // namespace

DataHistoryGroup::DataHistoryGroup(QObject *parent)
    : Value(parent, "history_map_group"),
      linechart1(new PagedChart(this, PagedChart::Axis::TimeOfDay, kSeries, kOnePage,
          // The whole day comes in one reply.
          [this](int, const QString &date, const PagedChart::Deliver &deliver) {
              auto *request = new QueryConfigMessage(this);
              request->queryTextFile(
                  dayPath(CommonInformation::get().serial(), date),
                  [deliver](const QString &text) { deliver(read(text)); },
                  // A day without a file has no records.
                  [deliver] { deliver({}); });
          }))
{
    linechart1->setObjectName(QStringLiteral("linechart1"));
    // The day is typed, not picked in a calendar.
    linechart1->setPrompt(QStringLiteral("输入日期后点击“查询”"));
    btn_inquiry->setIcon(QStringLiteral("chart"));
    btn_close->setIcon(QStringLiteral("back"));
    btn_download->setIcon(QStringLiteral("download"));
    // These two have no behaviour.
    tx_start_date->setEnabled(false);
    btn_download->setEnabled(false);
    tx_end_date->setText(Clock::current().now().date().toString(QStringLiteral("yyyyMMdd")));
    // Temperature and humidity are drawn until the user ticks otherwise.
    linechart1->box("cx_temperature")->setChecked(true);
    linechart1->box("cx_wet")->setChecked(true);
    connect(btn_inquiry, &ActionValue::triggered, this, &DataHistoryGroup::inquiry);
    connect(linechart1, &PagedChart::shownChanged, this, &DataHistoryGroup::datagridChanged);
    connect(btn_close, &ActionValue::triggered, this, [this] { setVisible(false); });
}

QString DataHistoryGroup::dayPath(const QString &serial, const QString &date)
{
    return QStringLiteral("data/%1/%2/%3.dat").arg(serial, date.left(4), date);
}

void DataHistoryGroup::inquiry()
{
    static const QRegularExpression eight(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{8}")));
    if (CommonInformation::get().serial().isEmpty() || (readable_ && !readable_())
        || !eight.match(tx_end_date->text()).hasMatch())
        return;
    // The chart and the grid keep what they show until the reply replaces it.
    linechart1->startWhole(tx_end_date->text());
}

QList<HistoryRecord> DataHistoryGroup::read(const QString &text)
{
    static const std::pair<int, const char *> kFields[]
        = {{3, "temperature"}, {4, "wet"}, {5, "co2"}, {6, "light"}, {12, "nh3"}, {13, "h2s"}};
    QList<HistoryRecord> out;
    for (const QString &record : text.split(QLatin1Char('^'))) {
        if (record.isEmpty())
            continue;
        const QStringList f = record.split(QLatin1Char('#'));
        HistoryRecord r;
        const QString stamp = f.value(1);
        r.values.insert(QStringLiteral("datefull"), stamp);
        r.values.insert(QStringLiteral("date"), stamp.mid(9));
        for (const auto &[i, key] : kFields)
            if (i < f.size())
                r.values.insert(QLatin1String(key), f.at(i));
        out << r;
    }
    return out;
}

QVariantList DataHistoryGroup::datagrid() const
{
    // One row of cells a record, in the grid's column order.
    static const char *const kColumns[] = {"date", "temperature", "wet", "co2", "light", "nh3", "h2s"};
    QVariantList out;
    for (const HistoryRecord &r : linechart1->all()) {
        QStringList row;
        for (const char *key : kColumns)
            row << r.value(QLatin1String(key));
        out << QVariant(row);
    }
    return out;
}
