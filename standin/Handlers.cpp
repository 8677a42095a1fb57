#include "Handlers.h"

#include "StandIn.h"

namespace standin {

namespace {

const QString kConfigPrefix = QStringLiteral("config/auto/");
const QString kCataloguePath = QStringLiteral("config/house_ui.xml");
const QString kEndMarker = QStringLiteral("^#$");

// The catalogue as message 10 carries it: its lines joined by "^".
QString catalogueText()
{
    QStringList lines = QString::fromUtf8(Farm::catalogueXml()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines.join(QLatin1Char('^'));
}

bool safePath(const QString &path)
{
    return !path.isEmpty() && !path.startsWith(QLatin1Char('/')) && !path.contains(QLatin1Char('\\'))
        && !path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

QByteArray fileReply(const QString &text)
{
    return MessageWriter().put("messageCode", 10).put("lllllldata", text).text();
}

// 40: sign-in to a house.
QByteArray signIn(MessageCall &c)
{
    c.in.take("messageCode");
    const QString code = c.in.take("usercode");
    const QString password = c.in.take("userpsswd");
    if (!c.house->signInError.isEmpty())
        return c.house->signInError.toUtf8();
    const User *user = c.house->user(code);
    const bool accepted = user && user->password == password;
    return MessageWriter()
        .put("messageCode", 40)
        .put("responseCode", accepted ? QStringLiteral("00") : QStringLiteral("01"))
        .put("usertype", accepted ? user->type : QStringLiteral("0"))
        .put("housetype", QString(c.house->typeChar))
        .put("houseid", c.house->id)
        .text();
}

// 9: every zone of the house with its readings.
QByteArray zoneQuery(MessageCall &c)
{
    c.in.take("messageCode");
    const QString auth = c.in.take("authcode");
    c.in.take("page");
    const QString code = c.in.take("usercode");
    if (!c.options.authCode.isEmpty() && auth != c.options.authCode)
        return QByteArrayLiteral("err authorisation code refused");
    if (!c.house->user(code))
        return MessageWriter().put("messageCode", 9).put("size", 0).text();
    return c.farm.zoneQueryReply(*c.house, c.now);
}

// 10: one text file of the controller.
QByteArray fetchFile(MessageCall &c)
{
    c.in.take("messageCode");
    c.in.take("serial");
    const QString path = c.in.take("config_name");
    if (!safePath(path))
        return QByteArrayLiteral("err bad path");
    if (path == kCataloguePath)
        return fileReply(catalogueText());
    const auto it = c.house->files.constFind(path);
    if (it == c.house->files.constEnd())
        return ("err no such file: " + path).toUtf8();
    return fileReply(*it);
}

// 11: the whole automation configuration of one zone.
QByteArray uploadConfig(MessageCall &c)
{
    c.in.take("messageCode");
    const QString serial = c.in.take("serial");
    QString text = c.in.take("lllllldata");
    const QString path = c.in.take("config_name");
    c.in.take("type");
    const User *user = c.house->user(c.in.take("usercode"));
    if (!user)
        return QByteArrayLiteral("err unknown user");
    if (user->type == QLatin1String("2"))
        return QByteArrayLiteral("err no permission");
    if (!c.house->zone(serial.toInt()) || path != kConfigPrefix + serial + QStringLiteral(".properties"))
        return QByteArrayLiteral("err no such zone");
    // Without the end marker the text was cut on its way: storing it would lose rules.
    if (!text.endsWith(kEndMarker))
        return QByteArrayLiteral("err incomplete upload");
    text.chop(kEndMarker.size());
    c.house->files[path] = text;
    return QByteArrayLiteral("ok");
}

// 84 on the cloud: sign-in and one page of the account's houses.
QByteArray cloudSignIn(MessageCall &c)
{
    c.in.take("messageCode");
    const QString code = c.in.take("usercode");
    const QString password = c.in.take("userpsswd");
    const int page = c.in.take("lllldata").toInt();
    if (!c.farm.cloudSignInError.isEmpty())
        return c.farm.cloudSignInError.toUtf8();
    const CloudAccount *account = c.farm.account(code);
    const bool accepted = account && account->user.password == password;
    return MessageWriter()
        .put("messageCode", 84)
        .put("responseCode", accepted ? QStringLiteral("00") : QStringLiteral("01"))
        .put("usertype", accepted ? account->user.type : QStringLiteral("0"))
        .put("lllldata", accepted ? c.farm.houseListText(*account, page, c.now) : QString())
        .put("lldata", c.farm.pageSize)
        .text();
}

// 10 on the cloud: only the catalogue lives there.
QByteArray cloudFetchFile(MessageCall &c)
{
    c.in.take("messageCode");
    c.in.take("serial");
    const QString path = c.in.take("config_name");
    if (path != kCataloguePath)
        return ("err no such file: " + path).toUtf8();
    return fileReply(catalogueText());
}

// 12 and 52: one page of a zone's history of a day, or of its summaries of a month.
template <bool month> QByteArray history(MessageCall &c)
{
    c.in.take("messageCode");
    const QString code = c.in.take("usercode");
    c.in.take("authcode");
    const QString serial = c.in.take("serial");
    const QDate day = QDate::fromString(c.in.take("date8"), QStringLiteral("yyyyMMdd"));
    const int first = c.in.take("size").toInt();
    const Zone *zone = c.house->zone(serial.toInt());
    if (!c.house->user(code) || !zone || !day.isValid() || first < 1)
        return MessageWriter().put("messageCode", month ? 52 : 12).put("size", 0).text();
    return month ? c.farm.monthSummaryReply(*c.house, *zone, day, first, c.now)
                 : c.farm.dayHistoryReply(*c.house, *zone, day, first, c.now);
}

// 51: the house's cameras.
QByteArray cameraList(MessageCall &c)
{
    c.in.take("messageCode");
    c.in.take("usercode");
    MessageWriter w;
    w.put("messageCode", 51).put("responseCode", QStringLiteral("00")).put("size", c.house->cameras.size());
    for (const Camera &camera : c.house->cameras)
        w.put("name", camera.name).put("lllldata", camera.url).put("lllldata", camera.stream);
    return w.text();
}

// 53: one steering command for a camera of the list.
QByteArray steerCamera(MessageCall &c)
{
    c.in.take("messageCode");
    const int command = c.in.take("camera_flag").toInt();
    bool ok = false;
    const int camera = c.in.take("ldata").toInt(&ok);
    const bool done = ok && camera >= 0 && camera < c.house->cameras.size() && command >= 1 && command <= 8
        && !c.house->immovableCameras.contains(camera);
    return MessageWriter()
        .put("messageCode", 53)
        .put("responseCode", done ? QStringLiteral("00") : QStringLiteral("01"))
        .text();
}

} // namespace

const QList<HandlerEntry> &handlers()
{
    static const QList<HandlerEntry> table = {
        {Scope::Controller, 40, signIn},
        {Scope::Controller, 9, zoneQuery},
        {Scope::Controller, 10, fetchFile},
        {Scope::Controller, 11, uploadConfig},
        {Scope::Controller, 12, history<false>},
        {Scope::Controller, 52, history<true>},
        {Scope::Controller, 51, cameraList},
        {Scope::Controller, 53, steerCamera},
        {Scope::Cloud, 84, cloudSignIn},
        {Scope::Cloud, 10, cloudFetchFile},
    };
    return table;
}

Handler findHandler(Scope scope, int code)
{
    for (const HandlerEntry &e : handlers())
        if (e.scope == scope && e.code == code)
            return e.handler;
    return nullptr;
}

QByteArray unknownMessage(int code) { return "err unknown message " + QByteArray::number(code); }

} // namespace standin
