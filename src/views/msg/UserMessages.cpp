#include "UserMessages.h"

#include "CommonInformation.h"
#include "NumberText.h"

#include <limits>

std::optional<RecordListRequest::Records> RecordListRequest::read(const QByteArray &reply,
    std::initializer_list<const char *> header, std::initializer_list<const char *> record)
{
    QList<Field> head = fields(header);
    qsizetype position = 0;
    if (!parseUncut(reply, head, position))
        return std::nullopt;
    const qint64 count = NumberText::integer(head.last().getData(), 0, std::numeric_limits<int>::max());
    Records out;
    // Each record read takes at least a byte, so the count never outruns the text.
    for (qint64 i = 0; i < count && position < reply.size(); ++i) {
        QList<Field> r = fields(record);
        QStringList texts;
        for (Field &f : r) {
            // Every field takes a byte at least, so a record that the reply leaves
            // before its last field, as one cut inside a field, is no record.
            if (position >= reply.size())
                return std::nullopt;
            position = f.parseFromString(reply, position);
            if (f.cut())
                return std::nullopt;
            texts << f.getData();
        }
        out << texts;
    }
    return out;
}

QueryUsers::QueryUsers(QObject *parent) : RecordListRequest(41, parent)
{
    request = fields({"messageCode", "start_rec", "end_rec"});
}

std::optional<RecordListRequest::Records> QueryUsers::read(const QByteArray &reply)
{
    return RecordListRequest::read(
        reply, {"messageCode", "total_rec", "rec_size"}, {"id", "name", "type", "roomid", "roomname"});
}

void QueryUsers::queryUser(int start, int end, std::function<void(const Records &)> callback)
{
    request[1].setNonStringData(start);
    request[2].setNonStringData(end);
    send([callback = std::move(callback)](const QByteArray &reply) {
        if (const auto records = read(reply))
            callback(*records);
    });
}

QueryRooms::QueryRooms(QObject *parent) : RecordListRequest(42, parent) { request = fields({"messageCode"}); }

std::optional<RecordListRequest::Records> QueryRooms::read(const QByteArray &reply)
{
    return RecordListRequest::read(reply, {"messageCode", "rec_size"}, {"id", "name"});
}

void QueryRooms::queryRooms(std::function<void(const Records &)> callback)
{
    send([callback = std::move(callback)](const QByteArray &reply) {
        if (const auto records = read(reply))
            callback(*records);
    });
}

UpdateReply UpdateReply::read(const QByteArray &reply)
{
    QList<Field> f;
    for (const char *name : {"messageCode", "responseCode", "llldata"})
        f << Dictory::clone(name);
    qsizetype position = 0;
    for (Field &field : f)
        position = field.parseFromString(reply, position);
    return {f[1].getData(), f[2].getData()};
}

UpdateUsers::UpdateUsers(QObject *parent) : Request(43, parent)
{
    request = fields({"messageCode", "option", "usercode", "userpsswd", "name", "type", "roomid"});
}

void UpdateUsers::updateUser(const QString &option, const QString &usercode, const QString &password,
    const QString &name, const QString &type, const QString &roomid,
    std::function<void(const UpdateReply &)> callback)
{
    const QString values[] = {option, usercode, password, name, type, roomid.trimmed()};
    for (int i = 0; i < 6; ++i)
        set(i + 1, values[i]);
    send([callback = std::move(callback)](const QByteArray &reply) { callback(UpdateReply::read(reply)); });
}

void UpdatePasswordMessage::update(
    std::function<void(const UpdateReply &)> callback, const QString &oldPassword, const QString &newPassword)
{
    updateUser(QStringLiteral("3"), CommonInformation::get().usercode, oldPassword, newPassword, QString(),
        QString(), std::move(callback));
}

OrvelQueryUsers::OrvelQueryUsers(QObject *parent) : RecordListRequest(81, parent)
{
    request = fields({"messageCode", "usercode", "start_rec", "end_rec"});
}

std::optional<RecordListRequest::Records> OrvelQueryUsers::read(const QByteArray &reply)
{
    return RecordListRequest::read(reply, {"messageCode", "total_rec", "rec_size"}, {"id", "name", "type"});
}

void OrvelQueryUsers::queryUser(int start, int end, std::function<void(const Records &)> callback)
{
    set(1, CommonInformation::get().usercode);
    request[2].setNonStringData(start);
    request[3].setNonStringData(end);
    send([callback = std::move(callback)](const QByteArray &reply) {
        if (const auto records = read(reply))
            callback(*records);
    });
}

OrvelUpdateUsers::OrvelUpdateUsers(QObject *parent) : Request(82, parent)
{
    request
        = fields({"messageCode", "option", "usercode", "usercode", "userpsswd", "name", "type", "lllldata"});
}

void OrvelUpdateUsers::updateUser(const QString &option, const QString &usercode, const QString &password,
    const QString &name, const QString &type, const QString &houses,
    std::function<void(const UpdateReply &)> callback)
{
    const QString values[]
        = {option, CommonInformation::get().usercode, usercode, password, name, type, houses};
    for (int i = 0; i < 7; ++i)
        set(i + 1, values[i]);
    send([callback = std::move(callback)](const QByteArray &reply) { callback(UpdateReply::read(reply)); });
}

void OrvelUpdateUsers::updateUserPassword(
    std::function<void(const UpdateReply &)> callback, const QString &oldPassword, const QString &newPassword)
{
    updateUser(QStringLiteral("3"), CommonInformation::get().usercode, oldPassword, newPassword, QString(),
        QString(), std::move(callback));
}
