#include "QueryLocalRoomListRequest.h"

#include "CommonInformation.h"

QueryLocalRoomListRequest::QueryLocalRoomListRequest(QObject *parent) : Request(9, parent)
{
    request = fields({"messageCode", "authcode", "page", "usercode"});
}

void QueryLocalRoomListRequest::query(
    Communication *comm, const QString &usercode, std::function<void(const ZoneReply &)> callback)
{
    set(1, CommonInformation::get().settings.auth_code);
    set(2, QStringLiteral(""));
    set(3, usercode);
    send(
        [callback = std::move(callback)](const QByteArray &reply) {
            const auto parsed = read(reply);
            if (parsed && callback)
                callback(*parsed);
        },
        comm);
}
