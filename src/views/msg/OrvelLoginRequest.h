#pragma once
#include "Request.h"

struct CloudReply {
    QString responseCode;
    QString usertype;
    QString houses; // the HouseListText, untrimmed

    // An accepted reply ("00") becomes the cloud account's user type and
    // house list; false for any other code, which changes nothing.
    bool keep() const;
};

// Message 84: signs in to the cloud and brings one page of the account's houses.
class OrvelLoginRequest : public Request {
    Q_OBJECT
public:
    static inline int pageSize = 99;

    explicit OrvelLoginRequest(QObject *parent = nullptr);
    void login(const QString &usercode, const QString &password,
        std::function<void(const CloudReply &)> callback, int page = 1);
    // The same over a connection that the caller owns.
    void loginExtern(Communication *comm, const QString &usercode, const QString &password,
        std::function<void(const CloudReply &)> callback, int page = 1);
    static CloudReply read(const QByteArray &reply);

private:
    std::function<void(const CloudReply &)> callback_;
};

namespace CloudSignIn {
// An accepted cloud sign-in of `user` and `password` (as sent): the account
// becomes the signed-in one, its houses and the server it was reached on are
// kept, and the pair is saved for the next start.
void accept(const QString &user, const QString &password, const CloudReply &reply);
} // namespace CloudSignIn
