#include "OrvelLoginRequest.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "NumberText.h"
#include "SavedSignIns.h"

#include <limits>

OrvelLoginRequest::OrvelLoginRequest(QObject *parent) : Request(84, parent)
{
    request = fields({"messageCode", "usercode", "userpsswd", "lllldata"});
    response = fields({"messageCode", "responseCode", "usertype", "lllldata"});
}

bool CloudReply::keep() const
{
    if (!accepted())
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
    qsizetype position = 0;
    bool whole = true;
    for (Field &field : f) {
        position = field.parseFromString(reply, position);
        whole = whole && field.whole();
    }
    // An error text is no reply with fields: what its bytes would read as is no page size.
    if (whole && position < reply.size() && !reply.startsWith("rr")) {
        Field size = Dictory::clone("lldata");
        size.parseFromString(reply, position);
        if (size.whole())
            pageSize = int(NumberText::integer(size.getData(), 0, std::numeric_limits<int>::max()));
        else
            whole = false;
    }
    return CloudReply{f[1].getData(), f[2].getData(), f[3].getData(), whole};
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
            if (callback_)
                callback_(read(reply));
        },
        comm);
}

CloudRefresh::Ticket CloudRefresh::send(int page)
{
    const auto &ci = CommonInformation::get();
    const Ticket ticket{++sent_, page};
    page_ = page;
    auto *request = new OrvelLoginRequest(this);
    request->login(
        ci.usercode, ci.passwd, [this, ticket](const CloudReply &reply) { answer_(ticket, reply); }, page);
    return ticket;
}

bool CloudRefresh::newest(const Ticket &ticket)
{
    if (ticket.number <= taken_)
        return false;
    taken_ = ticket.number;
    return true;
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
