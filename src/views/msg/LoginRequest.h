#pragma once
#include "Request.h"

// What a sign-in reply says. An error reply carries only `error`, the
// server's text beginning "err"; `user` and `password` are what was sent.
struct LoginReply {
    bool isError = false;
    QString responseCode;
    QString usertype;
    int housetype = 0;
    int houseid = 0;
    QString error;
    QString user;
    QString password;
    bool accepted() const { return !isError && responseCode == QLatin1String("00"); }
};

// Message 40: signs a user in to the server HostConnection holds now.
class LoginRequest : public Request {
    Q_OBJECT
public:
    explicit LoginRequest(QObject *parent = nullptr);
    void login(
        const QString &usercode, const QString &password, std::function<void(const LoginReply &)> callback);
    static int houseTypeCode(const QString &character);
    // Parses a reply; also selects the signed-in house type's captions.
    static LoginReply read(const QByteArray &reply);
};
