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

// What every sign-in to a house on the farm network shares: the checks before
// anything is sent and what an answer does to the shared state.
namespace HouseSignIn {
// Why a sign-in cannot start (no house-type catalogue yet, an empty user code
// or password), or none.
std::optional<QString> refusal(const QString &usercode, const QString &password);
// An accepted answer makes its user and house the signed-in ones and gives
// none; any other answer gives the text to show, and a refused one ends the
// network-change check until the next local sign-in.
std::optional<QString> accept(const LoginReply &reply);
} // namespace HouseSignIn
