#include "QueryRoomListRequest.h"

#include "CommonInformation.h"
#include "NumberText.h"

#include <limits>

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
// Reads `protos` in order into `texts`; false when a field is cut or missing.
bool readTexts(const QByteArray &reply, QList<Field> &protos, QStringList &texts, qsizetype &position)
{
    bool whole = true;
    texts.reserve(protos.size());
    for (Field &f : protos) {
        position = f.parseFromString(reply, position);
        whole = whole && f.whole();
        texts << f.getData();
    }
    return whole;
}
} // namespace

std::optional<ZoneReply> QueryRoomListRequest::read(const QByteArray &reply, int lists)
{
    ZoneReply out;
    QList<Field> head = fields({"messageCode", "size"});
    qsizetype position = parse(reply, head);
    out.counted = head[0].whole() && head[1].whole();
    const qint64 n = NumberText::integer(head[1].getData(), 0, std::numeric_limits<qint64>::max());
    out.claimed = n;
    if (n <= 0)
        return out;
    QList<Field> record = recordFields();
    QList<Field> soil = fields({"gndtemp", "gndwet", "gndec", "gndsalt", "gndtds"});
    // A whole record takes at least one byte a field, so no more can be present.
    const qsizetype fit = (reply.size() - position) / (record.size() + 3 * soil.size()) + 1;
    out.records.reserve(qsizetype(std::min<qint64>(n, fit)));
    bool whole = true;
    // Every record that begins inside the reply takes at least a byte, so the
    // records made are bounded by the bytes present, whatever the count says.
    for (qint64 z = 0; z < n && position < reply.size(); ++z) {
        ZoneRecord r;
        whole = readTexts(reply, record, r.fields, position) && whole;
        r.soil.reserve(3);
        for (int g = 0; g < 3; ++g) {
            SoilGroup probe;
            whole = readTexts(reply, soil, probe, position) && whole;
            r.soil << std::move(probe);
        }
        out.records << std::move(r);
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
        // A value a zone, for the zones whose records came at most: a list
        // that grows by copying makes the allocator merge every freed piece
        // of the reply again at each step.
        list.reserve(out.records.size());
        if (l == ZoneExtraLists::valveTimes)
            out.extra.valveTimesSplit.reserve(out.records.size());
        for (qint64 z = 0; z < n; ++z) {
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
