#include "OrvelLoginRequest.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "SavedSignIns.h"

OrvelLoginRequest::OrvelLoginRequest(QObject *parent) : Request(84, parent)
{
    request = fields({"messageCode", "usercode", "userpsswd", "lllldata"});
    response = fields({"messageCode", "responseCode", "usertype", "lllldata"});
    // The cloud lists refresh on one object; its callback carries over.
    reusable = true;
}

bool CloudReply::keep() const
{
    if (responseCode != QLatin1String("00"))
        return false;
    auto &ci = CommonInformation::get();
    ci.usertype = usertype.trimmed();
    ci.orvelUserType = ci.usertype;
    ci.orvelHouses = houses.trimmed();
    return true;
}

CloudReply OrvelLoginRequest::read(const QByteArray &reply)
{
    QList<Field> f = fields({"messageCode", "responseCode", "usertype", "lllldata"});
    const qsizetype position = parse(reply, f);
    if (position < reply.size()) {
        Field size = Dictory::clone("lldata");
        size.parseFromString(reply, position);
        pageSize = size.getData().trimmed().toInt();
    }
    return {f[1].getData(), f[2].getData(), f[3].getData()};
}

void OrvelLoginRequest::login(const QString &usercode, const QString &password,
    std::function<void(const CloudReply &)> callback, int page)
{
    loginExtern(HostConnection::getComm(), usercode, password, std::move(callback), page);
}

void OrvelLoginRequest::loginExtern(Communication *comm, const QString &usercode, const QString &password,
    std::function<void(const CloudReply &)> callback, int page)
{
    set(1, usercode);
    set(2, password);
    set(3, QString::number(page));
    if (callback)
        callback_ = std::move(callback);
    comm->connect();
    send(
        [this](const QByteArray &reply) {
            const CloudReply out = read(reply);
            if (callback_)
                callback_(out);
        },
        comm);
}

void CloudSignIn::accept(const QString &user, const QString &password, const CloudReply &reply)
{
    auto &ci = CommonInformation::get();
    ci.passwd = password;
    ci.usercode = user;
    ci.usertype = reply.usertype.trimmed();
    ci.orvelUserType = ci.usertype;
    ci.orvelHouses = reply.houses.trimmed();
    ci.orvelUserCode = user;
    ci.orvelUserPwd = password;
    ci.setOrvelAddr(HostConnection::getServerAddr());
    ci.orvelPort = int(HostConnection::getPort());
    SavedSignIns::savePair(SavedSignIns::cloud, user, password);
}
