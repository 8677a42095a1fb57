#include "IrrigationMessages.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "NumberText.h"

#include <limits>

QueryRuntimeMessage::QueryRuntimeMessage(QObject *parent) : Request(10, parent)
{
    request = fields({"messageCode", "serial", "config_name"});
    response = fields({"messageCode", "lllllldata"});
}

QString QueryRuntimeMessage::runtimePath(const QString &serial)
{
    return QStringLiteral("runtime/") + serial + QStringLiteral(".properties");
}

QString QueryRuntimeMessage::read(const QByteArray &reply)
{
    QList<Field> out = fields({"messageCode", "lllllldata"});
    parse(reply, out);
    return out[1].getData();
}

QString QueryRuntimeMessage::statusCaption(const PropertyMapPtr &runtime, const QString &id)
{
    if (!runtime)
        return QString("");
    const auto it = runtime->constFind(id + QStringLiteral(".status"));
    // A line without "=" is no state.
    if (it == runtime->constEnd() || it->isNull())
        return QString("");
    if (*it == QLatin1String("2"))
        return QStringLiteral("执行中");
    if (*it == QLatin1String("3"))
        return QStringLiteral("已完成");
    return QStringLiteral("等待中");
}

void QueryRuntimeMessage::query(std::function<void()> callback, std::function<void()> failed)
{
    const QString serial = CommonInformation::get().serial();
    set(1, serial);
    set(2, runtimePath(serial));
    send(
        [serial, callback = std::move(callback)](const QByteArray &reply) {
            auto &ci = CommonInformation::get();
            if (!ci.runtimeProperties)
                ci.runtimeProperties = std::make_unique<Properties>();
            ci.runtimeProperties->saveFromString(read(reply), QStringLiteral("^"));
            ci.runtimeconfig = ci.runtimeProperties->readToObject();
            if (!ci.runtimeconfig)
                ci.runtimeconfig = std::make_shared<PropertyMap>();
            if (callback)
                callback();
        },
        nullptr, std::move(failed));
}

UpdateTriggerJobRuntimeMessage::UpdateTriggerJobRuntimeMessage(QObject *parent) : Request(17, parent)
{
    request = fields({"messageCode", "serial", "taskid", "option"});
    response = fields({"messageCode", "responseCode", "lllldata"});
}

QStringList UpdateTriggerJobRuntimeMessage::read(const QByteArray &reply)
{
    QList<Field> out = fields({"messageCode", "responseCode", "lllldata"});
    parse(reply, out);
    return {out[0].getData(), out[1].getData(), out[2].getData()};
}

void UpdateTriggerJobRuntimeMessage::update(
    std::function<void(const QStringList &)> callback, int taskid, int option)
{
    set(1, CommonInformation::get().serial());
    set(2, QString::number(taskid));
    set(3, QString::number(option));
    send([callback = std::move(callback)](const QByteArray &reply) {
        if (callback)
            callback(read(reply));
    });
}

QList<int> WaterJobTable::present() const
{
    // The keys bound the walk: a count is only the controller's claim.
    return presentEntries(jobs, QStringLiteral("job"), {QStringLiteral("start"), QStringLiteral("end")}, 1,
        std::numeric_limits<int>::max());
}

qint64 WaterJobTable::size() const
{
    // Never read through a float.
    const auto whole = NumberText::whole(jobs.value(QStringLiteral("job.size")));
    const qint64 n = whole ? NumberText::integer(*whole, 0, std::numeric_limits<int>::max()) : 0;
    const QList<int> jobsPresent = present();
    return std::max<qint64>(n, jobsPresent.isEmpty() ? 0 : jobsPresent.last());
}

QString WaterJobTable::text() const
{
    // An empty table still travels, as the length 0000: a null text would leave
    // the field out and shift every field after it.
    QString out = QStringLiteral("");
    for (auto it = jobs.constBegin(); it != jobs.constEnd(); ++it)
        if (!it.key().isEmpty())
            out += it.key() + QLatin1Char('=') + it.value() + QLatin1Char('^');
    return out;
}

QueryWaterJobMessage::QueryWaterJobMessage(QObject *parent) : Request(13, parent)
{
    request = fields({"messageCode", "serial", "water_code", "date8"});
    response = fields({"messageCode", "lllldata", "size"});
    responseUnit = fields({"date8"});
}

WaterJobTable QueryWaterJobMessage::read(const QByteArray &reply)
{
    QList<Field> out = fields({"messageCode", "lllldata", "size"});
    qsizetype at = parse(reply, out);
    WaterJobTable table;
    Properties items;
    items.saveFromString(out[1].getData(), QStringLiteral("^"));
    if (const PropertyMapPtr map = items.readToObject())
        table.jobs = *map;
    bool ok = false;
    // A month has at most 31 days; a larger count is no list of days.
    const int count = std::min(out[2].getData().toInt(&ok), 31);
    for (int i = 0; ok && i < count; ++i) {
        Field date = Dictory::clone("date8");
        at = date.parseFromString(reply, at);
        table.days << date.getData().mid(6, 2);
        table.whole = table.whole && !date.cut();
    }
    // Fields that the reply lacks read as empty; only a reply cut inside a field
    // or an error text is no table to send back.
    table.whole = table.whole && !reply.startsWith("rr");
    for (const Field &f : out)
        table.whole = table.whole && !f.cut();
    return table;
}

void QueryWaterJobMessage::query(
    std::function<void(const WaterJobTable &)> callback, const QString &water, const QString &date)
{
    set(1, CommonInformation::get().serial());
    set(2, water);
    set(3, date);
    send([callback = std::move(callback)](const QByteArray &reply) {
        if (callback)
            callback(read(reply));
    });
}

UpdateWaterJobMessage::UpdateWaterJobMessage(QObject *parent) : Request(14, parent)
{
    request
        = fields({"messageCode", "serial", "water_code", "date8", "lllldata", "type", "period", "copyTimes"});
    response = fields({"messageCode", "responseCode", "lllldata"});
}

QStringList UpdateWaterJobMessage::read(const QByteArray &reply)
{
    QList<Field> out = fields({"messageCode", "responseCode", "lllldata"});
    parse(reply, out);
    return {out[1].getData(), out[2].getData()};
}

bool UpdateWaterJobMessage::update(std::function<void(const QStringList &)> callback, const QString &water,
    const QString &date, const WaterJobTable &table, quint32 type, quint32 period, quint32 copyTimes)
{
    set(1, CommonInformation::get().serial());
    set(2, water);
    set(3, date);
    set(4, table.text());
    set(5, QString::number(type));
    set(6, QString::number(type == PERIOD_COPY ? period : 0));
    set(7, QString::number(type == PERIOD_COPY ? copyTimes : 0));
    // A cut table would leave the controller with part of the valve's jobs.
    for (const Field &f : request)
        if (!f.fits())
            return false;
    send([callback = std::move(callback)](const QByteArray &reply) {
        if (callback)
            callback(read(reply));
    });
    return true;
}
