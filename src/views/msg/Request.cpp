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
            if (!keep)
                deleteLater();
        },
        [this, failed = std::move(failed)] {
            if (failed)
                failed();
            if (!keep)
                deleteLater();
        });
}
