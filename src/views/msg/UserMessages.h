#pragma once
#include "Request.h"

#include <QStringList>

// User administration on a controller (messages 41, 42, 43) and on the cloud
// (messages 81, 82). The twins share their reading and packing.

// A list of users or rooms: records of fixed fields, read while text remains.
class RecordListRequest : public Request {
    Q_OBJECT
public:
    using Records = QList<QStringList>;
    // Reads `header` fields, then as many records of `record` fields as the
    // count field (the last of the header) says and the text holds; none for a
    // reply cut inside a field or that ends inside a record, whose handling
    // then ends silently.
    static std::optional<Records> read(const QByteArray &reply, std::initializer_list<const char *> header,
        std::initializer_list<const char *> record);

protected:
    using Request::Request;
};

// Message 41: the users of the controller.
class QueryUsers : public RecordListRequest {
    Q_OBJECT
public:
    explicit QueryUsers(QObject *parent = nullptr);
    // Records of id, name, type, roomid, roomname.
    void queryUser(int start, int end, std::function<void(const Records &users)> callback);
    static std::optional<Records> read(const QByteArray &reply);
};

// Message 42: the work rooms to which a worker can be bound.
class QueryRooms : public RecordListRequest {
    Q_OBJECT
public:
    explicit QueryRooms(QObject *parent = nullptr);
    // Records of id, name.
    void queryRooms(std::function<void(const Records &rooms)> callback);
    static std::optional<Records> read(const QByteArray &reply);
};

// What a change of a user answers: the code ("00" success) and the server's text.
struct UpdateReply {
    QString code;
    QString text;
    bool ok() const { return code == QLatin1String("00"); }
    static UpdateReply read(const QByteArray &reply);
};

// Message 43: adds ("0"), changes ("1") or deletes ("2") a controller user;
// option "3" changes the signed-in user's own password.
class UpdateUsers : public Request {
    Q_OBJECT
public:
    explicit UpdateUsers(QObject *parent = nullptr);
    void updateUser(const QString &option, const QString &usercode, const QString &password,
        const QString &name, const QString &type, const QString &roomid,
        std::function<void(const UpdateReply &)> callback);
};

class UpdatePasswordMessage : public UpdateUsers {
    Q_OBJECT
public:
    using UpdateUsers::UpdateUsers;
    void update(std::function<void(const UpdateReply &)> callback, const QString &oldPassword,
        const QString &newPassword);
};

// Message 81: the users of the signed-in cloud account.
class OrvelQueryUsers : public RecordListRequest {
    Q_OBJECT
public:
    explicit OrvelQueryUsers(QObject *parent = nullptr);
    // Records of id, name, type.
    void queryUser(int start, int end, std::function<void(const Records &users)> callback);
    static std::optional<Records> read(const QByteArray &reply);
};

// Message 82: adds, changes or deletes a cloud user (options "0" to "2"), or
// changes the account's own password (option "3").
class OrvelUpdateUsers : public Request {
    Q_OBJECT
public:
    explicit OrvelUpdateUsers(QObject *parent = nullptr);
    // `houses`: the user's house codes, each followed by ",".
    void updateUser(const QString &option, const QString &usercode, const QString &password,
        const QString &name, const QString &type, const QString &houses,
        std::function<void(const UpdateReply &)> callback);
    void updateUserPassword(std::function<void(const UpdateReply &)> callback, const QString &oldPassword,
        const QString &newPassword);
};
