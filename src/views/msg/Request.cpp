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

Request::Take Request::take(const QByteArray &reply, Field &field, qsizetype &position)
{
    const qsizetype end = reply.size();
    if (position >= end)
        return Take::Ended;
    qsizetype need = field.getFixLen();
    if (field.getType() != Field::FIXLEN) {
        const int digits = field.getType();
        if (position + digits > end)
            return Take::Cut;
        bool ok = false;
        need = digits + reply.mid(position, digits).trimmed().toLongLong(&ok);
        if (!ok)
            need = digits;
    }
    if (position + need > end)
        return Take::Cut;
    position = field.parseFromString(reply, position);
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
