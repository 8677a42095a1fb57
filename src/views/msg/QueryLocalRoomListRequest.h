#pragma once
#include "QueryRoomListRequest.h"

class Communication;

// Message 9 as the local monitor sends it: over a house's own connection, with
// the user code of the house list, reading the first 11 lists of the reply.
class QueryLocalRoomListRequest : public Request {
    Q_OBJECT
public:
    static constexpr int kLists = 11;

    explicit QueryLocalRoomListRequest(QObject *parent = nullptr);
    void query(Communication *comm, const QString &usercode, std::function<void(const ZoneReply &)> callback);
    static std::optional<ZoneReply> read(const QByteArray &reply)
    {
        return QueryRoomListRequest::read(reply, kLists);
    }
};
