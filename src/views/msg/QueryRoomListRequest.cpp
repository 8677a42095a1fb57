#include "QueryRoomListRequest.h"

#include "CommonInformation.h"

QueryRoomListRequest::QueryRoomListRequest(QObject *parent) : Request(9, parent)
{
    request = fields({"messageCode", "authcode", "page", "usercode"});
}

QList<Field> QueryRoomListRequest::recordFields()
{
    return fields({"serial", "name", "temprature", "wet", "light", "innet_status", "innet_percent",
        "outnet_status", "outnet_percent", "sidewin_status", "sidewin_percent", "skywin_status",
        "skywin_percent", "inwarm_status", "inwarm_percent", "water_status", "switcher_status", "comm_status",
        "control_type", "side3value", "manual_water", "onebyte0", "air_temp", "air_wet", "air_light",
        "wind_speed", "has_rain"});
}

namespace {
bool allWhole(const QList<Field> &fields)
{
    return std::all_of(fields.cbegin(), fields.cend(), [](const Field &f) { return f.whole(); });
}
} // namespace

std::optional<ZoneReply> QueryRoomListRequest::read(const QByteArray &reply, int lists)
{
    ZoneReply out;
    QList<Field> head = fields({"messageCode", "size"});
    qsizetype position = parse(reply, head);
    bool ok = false;
    const qlonglong n = head[1].getData().trimmed().toLongLong(&ok);
    if (!ok || n <= 0)
        return out;
    // A count never drives work beyond the data present.
    if (n > reply.size() - position)
        return std::nullopt;
    const QList<Field> recordProto = recordFields();
    const QList<Field> soilProto = fields({"gndtemp", "gndwet", "gndec", "gndsalt", "gndtds"});
    out.records.reserve(n);
    bool whole = true;
    for (qlonglong z = 0; z < n; ++z) {
        ZoneRecord record;
        record.fields = recordProto;
        position = parse(reply, record.fields, position);
        whole = whole && allWhole(record.fields);
        for (int g = 0; g < 3; ++g) {
            SoilGroup soil = soilProto;
            position = parse(reply, soil, position);
            whole = whole && allWhole(soil);
            record.soil << soil;
        }
        out.records << record;
        if (whole)
            out.held = z + 1;
    }
    for (int l = 1; l <= std::min(lists, 16); ++l) {
        if (position >= reply.size())
            break;
        Field value = Dictory::clone(l == ZoneExtraLists::valveTimes || l == ZoneExtraLists::text ? "lldata"
                : l == ZoneExtraLists::ec                                                         ? "ec"
                : l == ZoneExtraLists::ph                                                         ? "ph"
                                                                                                  : "ldata");
        QStringList &list = out.extra.lists[size_t(l - 1)];
        for (qlonglong z = 0; z < n; ++z) {
            position = value.parseFromString(reply, position);
            if (!value.whole())
                return out;
            list << value.getData();
            if (l == ZoneExtraLists::valveTimes)
                out.extra.valveTimesSplit << value.getData().split(QLatin1Char('^'));
        }
    }
    return out;
}

void QueryRoomListRequest::query(const QString &usercode, std::function<void(const ZoneReply &)> callback)
{
    set(1, CommonInformation::get().settings.auth_code);
    set(2, QStringLiteral(""));
    set(3, usercode);
    send([callback = std::move(callback)](const QByteArray &reply) {
        const auto parsed = read(reply);
        if (parsed && callback)
            callback(*parsed);
    });
}
