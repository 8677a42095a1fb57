#include "ReportExport.h"

#include "Platform.h"

#include <QRegularExpression>
#include <QStringConverter>
#include <QTextCodec>

namespace ReportExport {
namespace {
struct Column {
    const char *box; // null: always written
    const char *header;
    const char *key;
};

const QString kFault = QStringLiteral("数据异常");

double number(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : 0;
}

// The columns of the day export, probe by probe; those of a box the house lacks are left out.
QList<Column> dayColumns(bool torvane)
{
    QList<Column> c = {{"cb_temp", "温度（℃）", "temperature"}, {"cb_wet", "湿度（%）", "wet"}};
    if (!torvane)
        c << Column{"cb_light", "光照度（lux）", "light"};
    for (const char *p : {"01", "02", "03"}) {
        static const char *const headers[3][3] = {{"土壤1温度（℃）", "土壤1湿度（%）", "土壤1EC值（us/cm）"},
            {"土壤2温度（℃）", "土壤2湿度（%）", "土壤2EC值（us/cm）"},
            {"土壤3温度（℃）", "土壤3湿度（%）", "土壤3EC值（us/cm）"}};
        static const char *const boxes[3][3] = {{"cb_gndtemp01", "cb_gndwet01", "cb_gndec01"},
            {"cb_gndtemp02", "cb_gndwet02", "cb_gndec02"}, {"cb_gndtemp03", "cb_gndwet03", "cb_gndec03"}};
        static const char *const keys[3][3] = {{"gndtemp01", "gndwet01", "gndec01"},
            {"gndtemp02", "gndwet02", "gndec02"}, {"gndtemp03", "gndwet03", "gndec03"}};
        const int i = p[1] - '1';
        for (int k = 0; k < 3; ++k)
            c << Column{boxes[i][k], headers[i][k], keys[i][k]};
    }
    if (torvane)
        c << Column{"cb_radiation", "室内总辐射（w/㎡）", "radiation"}
          << Column{"cb_photosynthesis", "室内有效辐射（μmol/㎡*s）", "photosynthesis"};
    return c;
}

const QList<Column> kMonth = {{"cb_temp_morn", "早上平均温度（℃）", "temperature_morning"},
    {"cb_temp_after", "白天平均温度（℃）", "temperature_afternoon"},
    {"cb_temp_even", "夜晚平均温度（℃）", "temperature_evening"},
    {"cb_light_all", "光总量（mol）", "light_all"}, {"cb_temp_high", "最高温度（℃）", "temperature_high"},
    {"cb_temp_low", "最低温度（℃）", "temperature_low"}};

// The day all-data export: a value rule per column.
using Rule = QString (*)(const HistoryRecord &, const QString &key);
QString asHeld(const HistoryRecord &r, const QString &key) { return r.value(key); }
QString tenthsChecked(const HistoryRecord &r, const QString &key)
{
    return r.has(key) && number(r.value(key)) >= 6553.5 ? kFault : r.value(key);
}
QString lightChecked(const HistoryRecord &r, const QString &key)
{
    return r.has(key) && number(r.value(key)) >= 65535 ? kFault : r.value(key);
}
QString rainSnow(const HistoryRecord &r, const QString &key)
{
    if (!r.has(key))
        return {};
    return number(r.value(key)) == 1 ? QStringLiteral("有") : QStringLiteral("无");
}
QString co2(const HistoryRecord &r, const QString &key)
{
    return r.has(key) && number(r.value(key)) >= 65535 ? QStringLiteral("0") : r.value(key);
}

struct AllColumn {
    const char *header;
    const char *key;
    Rule rule;
};

QList<AllColumn> dayAllColumns(bool torvane, bool lightSum)
{
    QList<AllColumn> c = {{"时间", "date", asHeld}, {"温度（℃）", "temperature", tenthsChecked},
        {"湿度（%）", "wet", tenthsChecked}};
    if (!torvane)
        c << AllColumn{"光照度（lux）", "light", lightChecked};
    static const char *const soil[3][8]
        = {{"土壤1温度（℃）", "gndtemp01", "土壤1湿度（%）", "gndwet01", "土壤1EC值（us/cm）", "gndec01",
               "土壤1盐度（mg/L）", "groundSalt01"},
            {"土壤2温度（℃）", "gndtemp02", "土壤2湿度（%）", "gndwet02", "土壤2EC值（us/cm）", "gndec02",
                "土壤2盐度（mg/L）", "groundSalt02"},
            {"土壤3温度（℃）", "gndtemp03", "土壤3湿度（%）", "gndwet03", "土壤3EC值（us/cm）", "gndec03",
                "土壤3盐度（mg/L）", "groundSalt03"}};
    for (const auto &probe : soil)
        for (int k = 0; k < 8; k += 2)
            c << AllColumn{probe[k], probe[k + 1], asHeld};
    c << AllColumn{"外部温度（℃）", "airTemperature", asHeld} << AllColumn{"外部湿度（%）", "airWet", asHeld}
      << AllColumn{"外部光照度（lux）", "airLight", asHeld}
      << AllColumn{"外界风速（m/s）", "wind_speed", asHeld} << AllColumn{"有无雨雪", "isRainSnow", rainSnow}
      << AllColumn{"温室内CO2浓度（ppm）", "co2Density", co2};
    if (torvane)
        c << AllColumn{"蓄水池温度（℃）", "waterTemperature", asHeld}
          << AllColumn{"蓄水池回水温度（℃）", "backwaterTemp", asHeld}
          << AllColumn{"室内总辐射（w/㎡）", "radiation", asHeld}
          << AllColumn{"室内有效辐射（μmol/㎡*s）", "photosynthesis", asHeld}
          << AllColumn{"室外总辐射（w/㎡）", "air_radiation", asHeld}
          << AllColumn{"室外有效辐射（μmol/㎡*s）", "air_photosynthesis", asHeld};
    if (lightSum)
        c << AllColumn{"累计光总量（mol）", "sum_umol", asHeld};
    return c;
}

bool isNumberOrTime(const QString &v)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("(-?\\d+(\\.\\d+)?|\\d{1,2}:\\d{2}(:\\d{2})?)")));
    return re.match(v).hasMatch();
}
} // namespace

QString cell(const QString &value)
{
    if (isNumberOrTime(value))
        return value;
    QString v = value;
    v.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    static const QString starts = QStringLiteral("=+-@");
    if (!v.isEmpty() && starts.contains(v.front()))
        v.prepend(QLatin1Char('\''));
    return v;
}

Table table(Kind kind, const QList<HistoryRecord> &records, const std::function<bool(const char *)> &ticked,
    int housetype)
{
    const bool torvane = housetype == HouseType::TORVANE;
    Table t;
    const auto plain = [&](const QString &first, const QList<Column> &columns, bool all) {
        QList<Column> chosen;
        for (const Column &c : columns)
            if (all || ticked(c.box))
                chosen << c;
        t.header << first;
        for (const Column &c : chosen)
            t.header << QString::fromUtf8(c.header);
        for (const HistoryRecord &r : records) {
            QStringList row{r.value(QStringLiteral("date"))};
            for (const Column &c : chosen)
                row << r.value(QLatin1String(c.key));
            t.rows << row;
        }
    };
    switch (kind) {
    case Kind::Day:
        plain(QStringLiteral("时间"), dayColumns(torvane), false);
        break;
    case Kind::Month:
        plain(QStringLiteral("时间"), kMonth, false);
        break;
    case Kind::MonthAll:
        plain(QStringLiteral("日期"), kMonth, true);
        break;
    case Kind::DayAll: {
        const bool lightSum
            = !torvane && !records.isEmpty() && records.first().has(QStringLiteral("sum_umol"));
        const QList<AllColumn> columns = dayAllColumns(torvane, lightSum);
        for (const AllColumn &c : columns)
            t.header << QString::fromUtf8(c.header);
        for (const HistoryRecord &r : records) {
            QStringList row;
            for (const AllColumn &c : columns)
                row << c.rule(r, QLatin1String(c.key));
            t.rows << row;
        }
        break;
    }
    }
    return t;
}

QByteArray encode(const Table &table)
{
    QString text;
    const auto line = [&text](const QStringList &cells) {
        for (const QString &c : cells)
            text += cell(c) + QLatin1Char('\t');
        text += QLatin1Char('\n');
    };
    line(table.header);
    for (const QStringList &row : table.rows)
        line(row);
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    return gbk->fromUnicode(text);
}

QString fileName(Kind kind, const QString &date, int houseid, const QString &serial)
{
    const bool month = kind == Kind::Month || kind == Kind::MonthAll;
    const bool all = kind == Kind::DayAll || kind == Kind::MonthAll;
    QString name = (month ? date.left(6) : date) + QLatin1Char('-') + QString::number(houseid)
        + QStringLiteral("号温室") + serial
        + (all ? QStringLiteral("区全部数据.xls") : QStringLiteral("区.xls"));
    // The zone's serial comes from the server: it must not lead the file elsewhere.
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    return name.replace(unsafe, QStringLiteral("_"));
}
} // namespace ReportExport
