#include "Request.h"

#include "Communication.h"

Request::Request(int code, QObject *parent) : QObject(parent), messagecode(code) { }

QList<Field> Request::fields(std::initializer_list<const char *> names)
{
    QList<Field> out;
    for (const char *name : names)
        out << Dictory::clone(name);
    return out;
}

qsizetype Request::parse(const QByteArray &reply, QList<Field> &list, qsizetype position)
{
    for (Field &f : list)
        position = f.parseFromString(reply, position);
    return position;
}

bool Request::parseUncut(const QByteArray &reply, QList<Field> &list, qsizetype &position)
{
    for (Field &f : list) {
        position = f.parseFromString(reply, position);
        if (f.cut())
            return false;
    }
    return true;
}

Request::Take Request::take(const QByteArray &reply, Field &field, qsizetype &position)
{
    if (position >= reply.size())
        return Take::Ended;
    Field read = field;
    const qsizetype after = read.parseFromString(reply, position);
    if (read.cut())
        return Take::Cut;
    field = read;
    position = after;
    return Take::Whole;
}

void Request::send(
    std::function<void(const QByteArray &)> handle, Communication *comm, std::function<void()> failed)
{
    if (!request.isEmpty())
        request[0].setNonStringData(messagecode);
    if (!comm)
        comm = HostConnection::getComm();
    comm->sendline(
        MessageUtil::pack(request), this,
        [this, handle = std::move(handle)](const QByteArray &reply) {
            handle(reply);
            if (!reusable)
                deleteLater();
        },
        [this, failed = std::move(failed)] {
            if (failed)
                failed();
            if (!reusable)
                deleteLater();
        });
}
