#include "OrvelConfigRequest.h"

#include "CommonInformation.h"
#include "Util.h"

std::optional<NamedConfigReply> NamedConfigReply::read(const QByteArray &reply)
{
    QList<Field> f = Request::fields({"messageCode", "responseCode", "lllllldata"});
    qsizetype position = 0;
    // A text shorter than its length says was cut on its way.
    if (!Request::parseUncut(reply, f, position))
        return std::nullopt;
    return NamedConfigReply{f[1].getData(), f[2].getData()};
}

OrvelConfigRequest::OrvelConfigRequest(QObject *parent, bool company) : Request(company ? 48 : 46, parent)
{
    request = fields({"messageCode", "usercode", "serial", "option", "lldata", "lllllldata"});
    reusable = true;
}

bool OrvelConfigRequest::validName(const QString &name)
{
    return !name.contains(QLatin1Char('^')) && Util::getBytesLength(name) <= kMaxNameBytes;
}

bool OrvelConfigRequest::process(
    int option, const QString &name, std::function<void(const NamedConfigReply &)> callback)
{
    return process2(option, name, CommonInformation::get().usercode, std::move(callback));
}

bool OrvelConfigRequest::process2(int option, const QString &name, const QString &usercode,
    std::function<void(const NamedConfigReply &)> callback)
{
    auto &ci = CommonInformation::get();
    const bool houses = option == Houses;
    set(1, usercode);
    set(2, houses ? QStringLiteral("0") : ci.serial());
    request[3].setNonStringData(option);
    set(4, houses ? QStringLiteral("12") : option == List ? QString() : name);
    set(5,
        option == Save && ci.configProperties ? ci.configProperties->readToString(QStringLiteral("^"))
                                              : QString());
    // The server would keep part of a configuration as if it were the whole.
    if (option == Save)
        for (const Field &f : request)
            if (!f.fits())
                return false;
    send([option, callback = std::move(callback)](const QByteArray &reply) {
        const auto out = NamedConfigReply::read(reply);
        if (!out)
            return;
        if (option == Load && out->ok())
            applyLoaded(out->text);
        callback(*out);
    });
    return true;
}

void OrvelConfigRequest::applyLoaded(const QString &text)
{
    auto &ci = CommonInformation::get();
    if (!ci.orvelProperties)
        ci.orvelProperties = std::make_unique<Properties>();
    ci.orvelProperties->saveFromString(text, QStringLiteral("^"));
    const PropertyMapPtr loaded = ci.orvelProperties->readToObject();
    ci.config = std::make_shared<PropertyMap>(loaded ? *loaded : PropertyMap());
}
