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
    if (responseCode != QLatin1String("00"))
        return false;
    auto &ci = CommonInformation::get();
    ci.usertype = usertype.trimmed();
    ci.orvelUserType = ci.usertype;
    ci.orvelHouses = houses.trimmed();
    return true;
}

std::optional<CloudReply> OrvelLoginRequest::read(const QByteArray &reply)
{
    QList<Field> f = fields({"messageCode", "responseCode", "usertype", "lllldata"});
    qsizetype position = 0;
    // A reply cut inside a field, the page size included, is dropped whole.
    if (!parseUncut(reply, f, position))
        return std::nullopt;
    if (position < reply.size()) {
        QList<Field> size{Dictory::clone("lldata")};
        if (!parseUncut(reply, size, position))
            return std::nullopt;
        pageSize = int(NumberText::integer(size[0].getData(), 0, std::numeric_limits<int>::max()));
    }
    return CloudReply{f[1].getData(), f[2].getData(), f[3].getData()};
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
            const auto out = read(reply);
            if (out && callback_)
                callback_(*out);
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
