#include "HistoryRequests.h"

#include "CommonInformation.h"
#include "NumberText.h"

namespace {
// How a field's text becomes a record value: divided by 10^places, or as sent.
struct Column {
    const char *prototype;
    const char *key;
    int places; // -1: the trimmed text as sent
};

void put(HistoryRecord &record, const Column &c, const QString &raw)
{
    const QString text = raw.trimmed();
    const QString key = QLatin1String(c.key);
    if (NumberText::isFault(text))
        record.failed.insert(key);
    record.values.insert(key, c.places < 0 ? text : NumberText::divide(text, c.places));
}

// Reads one group of columns into `record`; Whole only when every field was whole.
Request::Take readGroup(const QByteArray &reply, qsizetype &position, std::initializer_list<Column> columns,
    HistoryRecord &record)
{
    HistoryRecord out = record;
    for (const Column &c : columns) {
        Field f = Dictory::clone(c.prototype);
        const auto took = Request::take(reply, f, position);
        if (took != Request::Take::Whole)
            return took;
        put(out, c, f.getData());
    }
    record = out;
    return Request::Take::Whole;
}

// N as the reply states it: 0 when it is empty, not a number or negative.
qsizetype countOf(const QString &size)
{
    bool ok = false;
    const qlonglong n = size.trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

const std::initializer_list<Column> kBase = {{"hour", "hour", -1}, {"minute", "minute", -1},
    {"temprature", "temperature", 1}, {"wet", "wet", 1}, {"light", "light", 0}, {"gndtemp", "gndtemp01", 2},
    {"gndwet", "gndwet01", 2}, {"gndec", "gndec01", -1}, {"gndtemp", "gndtemp02", 2},
    {"gndwet", "gndwet02", 2}, {"gndec", "gndec02", -1}, {"gndtemp", "gndtemp03", 2},
    {"gndwet", "gndwet03", 2}, {"gndec", "gndec03", -1}};

const std::initializer_list<Column> kExtension
    = {{"innet_percent", "innernet", 0}, {"outnet_percent", "outnet", 0}, {"air_temp", "airTemperature", 1},
        {"air_wet", "airWet", 1}, {"air_light", "airLight", 0}, {"wind_speed", "wind_speed", 0},
        {"has_rain", "isRainSnow", 0}, {"co2Density", "co2Density", 0},
        {"waterTemperature", "waterTemperature", 0}, {"backwaterTemp", "backwaterTemp", 0},
        {"radiation", "radiation", 0}, {"photosynthesis", "photosynthesis", 0},
        {"gndsalt", "groundSalt01", 0}, {"gndsalt2", "groundSalt02", 0}, {"gndsalt3", "groundSalt03", 0},
        {"gndtds", "groundSolid01", 0}, {"gndtds2", "groundSolid02", 0}, {"gndtds3", "groundSolid03", 0},
        {"air_radiation", "air_radiation", 0}, {"air_photosynthesis", "air_photosynthesis", 0}};

const std::initializer_list<Column> kSummary = {{"month_day", "date", -1},
    {"temprature", "temperature_morning", 1}, {"temprature", "temperature_afternoon", 1},
    {"temprature", "temperature_evening", 1}, {"light", "light_all", 6},
    {"temprature", "temperature_high", 1}, {"temprature", "temperature_low", 1}};

// An optional block: one group per record, added to every record or to none.
Request::Take readBlock(const QByteArray &reply, qsizetype &position, std::initializer_list<Column> columns,
    QList<HistoryRecord> &records)
{
    QList<HistoryRecord> out = records;
    for (HistoryRecord &r : out) {
        const auto took = readGroup(reply, position, columns, r);
        if (took != Request::Take::Whole)
            return took;
    }
    records = std::move(out);
    return Request::Take::Whole;
}
// `n` records of one group each: none when one is cut, and those before when
// the reply ends early, which `ended` then tells.
std::optional<QList<HistoryRecord>> readRecords(const QByteArray &reply, qsizetype &position, qsizetype n,
    std::initializer_list<Column> columns, bool &ended)
{
    QList<HistoryRecord> records;
    ended = false;
    for (qsizetype i = 0; i < n; ++i) {
        HistoryRecord r;
        const auto took = readGroup(reply, position, columns, r);
        if (took == Request::Take::Cut)
            return std::nullopt;
        if ((ended = took == Request::Take::Ended))
            break;
        records << r;
    }
    return records;
}
} // namespace

HistoryRequest::HistoryRequest(int code, QObject *parent) : Request(code, parent)
{
    request = fields({"messageCode", "usercode", "authcode", "serial", "date8", "size"});
}

void HistoryRequest::ask(int first, const QString &date, const QString &authcode, Read read,
    std::function<void(const QList<HistoryRecord> &)> callback)
{
    const CommonInformation &ci = CommonInformation::get();
    set(1, ci.usercode);
    set(2, authcode);
    set(3, ci.serial());
    set(4, date);
    set(5, QString::number(first));
    send([read, callback = std::move(callback)](const QByteArray &reply) {
        if (const auto records = read(reply); records && callback)
            callback(*records);
    });
}

QueryMapData::QueryMapData(QObject *parent) : HistoryRequest(12, parent) { }

std::optional<QList<DayRecord>> QueryMapData::read(const QByteArray &reply)
{
    QList<Field> head = fields({"messageCode", "size"});
    qsizetype position = parse(reply, head);
    bool ended = false;
    auto base = readRecords(reply, position, countOf(head[1].getData()), kBase, ended);
    if (!base)
        return std::nullopt;
    QList<DayRecord> records = std::move(*base);
    for (DayRecord &r : records)
        r.values.insert(QStringLiteral("date"),
            r.values.take(QStringLiteral("hour")) + QLatin1Char(':')
                + r.values.take(QStringLiteral("minute")));
    if (ended || records.isEmpty())
        return records;
    const auto block
        = [&](std::initializer_list<Column> columns) { return readBlock(reply, position, columns, records); };
    for (auto columns :
        {kExtension, std::initializer_list<Column>{{"sum_umol", "sum_umol", 6}},
            std::initializer_list<Column>{{"ec", "ec", 5}}, std::initializer_list<Column>{{"ph", "ph", 2}}}) {
        const auto took = block(columns);
        if (took == Take::Cut)
            return std::nullopt;
        if (took == Take::Ended)
            break;
    }
    for (DayRecord &r : records) {
        const auto ec = r.values.find(QStringLiteral("ec"));
        if (ec != r.values.end())
            *ec = QString::number(ec->toDouble(), 'f', 2);
    }
    return records;
}

void QueryMapData::queryMapData(
    int first, const QString &date, std::function<void(const QList<DayRecord> &)> callback)
{
    ask(first, date, CommonInformation::get().settings.auth_code, read, std::move(callback));
}

DataSummary::DataSummary(QObject *parent) : HistoryRequest(52, parent) { }

std::optional<QList<SummaryRecord>> DataSummary::read(const QByteArray &reply)
{
    QList<Field> head = fields({"messageCode", "size"});
    qsizetype position = parse(reply, head);
    bool ended = false;
    return readRecords(reply, position, countOf(head[1].getData()), kSummary, ended);
}

void DataSummary::queryMapData(
    int first, const QString &date, std::function<void(const QList<SummaryRecord> &)> callback)
{
    ask(first, date, CommonInformation::get().settings.summary_auth_code, read, std::move(callback));
}
