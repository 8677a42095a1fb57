#include "HouseEntry.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "HouseList.h"
#include "LoginRequest.h"
#include "SavedSignIns.h"

void HouseEntry::pick(const HouseRoomItem &item)
{
    serverAddr = item.addr;
    serverPort = item.port;
    passwordKey = item.passwordKey();
}

QString HouseEntry::rememberedPassword()
{
    return SavedSignIns::readPassword(SavedSignIns::cockie, passwordKey).value_or(QString());
}

QString HouseEntry::adminRule(const QString &usercode)
{
    return usercode.endsWith(QLatin1String("admin")) ? QStringLiteral("admin") : usercode;
}

void HouseEntry::login(QObject *owner, const QString &password, Outcome outcome)
{
    auto &ci = CommonInformation::get();
    HostConnection::setServerip(serverAddr);
    HostConnection::setPort(serverPort.trimmed().toLongLong());
    ci.usercode = adminRule(ci.usercode);
    const QString key = passwordKey;
    auto *request = new LoginRequest(owner);
    request->login(ci.usercode, password, [key, outcome = std::move(outcome)](const LoginReply &reply) {
        if (reply.isError)
            return outcome.error(reply.error);
        if (!reply.accepted())
            return outcome.refused();
        auto &ci = CommonInformation::get();
        ci.usertype = reply.usertype.trimmed();
        ci.housetype = reply.housetype;
        ci.houseid = reply.houseid;
        // Sent as typed, remembered as every saved sign-in is: trimmed, lower-cased.
        SavedSignIns::savePassword(SavedSignIns::cockie, key, reply.password.trimmed().toLower());
        outcome.accepted();
    });
}

void HouseEntry::restoreCloud()
{
    auto &ci = CommonInformation::get();
    HostConnection::setPort(ci.orvelPort);
    HostConnection::setServerip(ci.orvelAddr());
    ci.passwd = ci.orvelUserPwd;
    ci.usercode = ci.orvelUserCode;
    ci.usertype = ci.orvelUserType;
}
