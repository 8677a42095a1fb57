#include "LoginRequest.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "NumberText.h"
#include "Platform.h"
#include "Util.h"

#include <limits>

LoginRequest::LoginRequest(QObject *parent) : Request(40, parent)
{
    request = fields({"messageCode", "usercode", "userpsswd"});
    response = fields({"messageCode", "responseCode", "usertype", "housetype"});
}

int LoginRequest::houseTypeCode(const QString &character)
{
    if (character.size() != 1)
        return 0;
    const char16_t c = character.at(0).unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'z')
        return 10 + (c - u'a');
    if (c >= u'A' && c <= u'Z')
        return 40 + (c - u'A');
    return 0;
}

LoginReply LoginRequest::read(const QByteArray &reply)
{
    LoginReply out;
    if (reply.startsWith("rr")) {
        out.isError = true;
        out.error = QStringLiteral("e") + QString::fromUtf8(reply);
        return out;
    }
    QList<Field> fields = Request::fields({"messageCode", "responseCode", "usertype", "housetype"});
    qsizetype position = parse(reply, fields);
    out.responseCode = fields[1].getData();
    out.usertype = fields[2].getData();
    out.housetype = houseTypeCode(fields[3].getData());
    if (position < qsizetype(reply.size())) {
        Field houseid = Dictory::clone("houseid");
        houseid.parseFromString(reply, position);
        // A fraction is cut off; no number, or one beyond an int, is no house number.
        out.houseid = int(NumberText::cutInteger(
            houseid.getData(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    CommonInformation::get().house_type_ui_Strings = HouseTypeUtils::lookup(out.housetype);
    return out;
}

void LoginRequest::login(
    const QString &usercode, const QString &password, std::function<void(const LoginReply &)> callback)
{
    set(1, usercode);
    set(2, password);
    HostConnection::getComm()->connect();
    send([this, usercode, password, callback = std::move(callback)](const QByteArray &reply) {
        LoginReply out = read(reply);
        out.user = usercode;
        out.password = password;
        if (callback)
            callback(out);
    });
}

std::optional<QString> HouseSignIn::refusal(const QString &usercode, const QString &password)
{
    if (!Properties::exists(HouseTypeUtils::fileName))
        return QStringLiteral("首次签到，请点击左上角的图标下载系统配置!");
    if (usercode.trimmed().isEmpty())
        return QStringLiteral("请输入您的用户代码");
    if (password.trimmed().isEmpty())
        return QStringLiteral("请输入您的密码");
    return std::nullopt;
}

std::optional<QString> HouseSignIn::accept(const LoginReply &reply)
{
    auto &ci = CommonInformation::get();
    if (reply.isError)
        return QStringLiteral("登录失败,请联系售后服务:\n") + reply.error;
    if (!reply.accepted()) {
        ci.wifiAddress.clear();
        return QStringLiteral("登录失败,请检查用户名密码");
    }
    ci.usercode = reply.user;
    ci.usertype = reply.usertype.trimmed();
    ci.wifiAddress = OS::getNetworkAddress();
    ci.housetype = reply.housetype;
    ci.houseid = reply.houseid;
    return std::nullopt;
}
