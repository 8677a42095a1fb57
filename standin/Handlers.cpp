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

// 50: the day's light sum; the controller answers for its first zone whatever zone is asked.
QByteArray daylightSum(MessageCall &c)
{
    c.in.take("messageCode");
    c.in.take("serial");
    if (c.in.take("option") != QLatin1String("1"))
        return MessageWriter().put("messageCode", 50).put("responseCode", QStringLiteral("01")).text();
    return MessageWriter()
        .put("messageCode", 50)
        .put("responseCode", QStringLiteral("00"))
        .put("sum_umol", c.house->dayLightSum)
        .text();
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

QByteArray changeReply(int code, bool ok, const QString &text)
{
    return MessageWriter()
        .put("messageCode", code)
        .put("responseCode", ok ? QStringLiteral("00") : QStringLiteral("01"))
        .put("llldata", text)
        .text();
}

// 41: the controller's users.
QByteArray queryUsers(MessageCall &c)
{
    c.in.take("messageCode");
    const int start = c.in.take("start_rec").toInt();
    const int end = c.in.take("end_rec").toInt();
    MessageWriter w;
    w.put("messageCode", 41).put("total_rec", int(c.house->users.size()));
    QList<const User *> shown;
    for (int i = start; i < c.house->users.size() && i <= end; ++i)
        shown << &c.house->users[i];
    w.put("rec_size", int(shown.size()));
    for (const User *u : shown) {
        const Zone *room = u->roomid.isEmpty() ? nullptr : c.house->zone(u->roomid.toInt());
        w.put("id", u->code)
            .put("name", u->shownName())
            .put("type", u->type)
            .put("roomid", u->roomid)
            .put("roomname", room ? room->name : QString());
    }
    return w.text();
}

// 42: the rooms a worker can be bound to: the house's zones.
QByteArray queryRooms(MessageCall &c)
{
    MessageWriter w;
    w.put("messageCode", 42).put("rec_size", int(c.house->zones.size()));
    for (const Zone &z : c.house->zones)
        w.put("id", z.serial).put("name", z.name);
    return w.text();
}

// 43: add, change or delete a controller user, or change one's own password.
QByteArray updateUser(MessageCall &c)
{
    c.in.take("messageCode");
    const QString option = c.in.take("option");
    const QString code = c.in.take("usercode");
    const QString password = c.in.take("userpsswd");
    const QString name = c.in.take("name");
    const QString type = c.in.take("type");
    const QString roomid = c.in.take("roomid");
    QList<User> &users = c.house->users;
    auto it = std::find_if(users.begin(), users.end(), [&](const User &u) { return u.code == code; });
    const bool found = it != users.end();
    if (option == QLatin1String("3")) {
        if (!found || it->password != password)
            return changeReply(43, false, QStringLiteral("旧密码错误"));
        it->password = name;
        return changeReply(43, true, QString());
    }
    if (code.isEmpty())
        return changeReply(43, false, QStringLiteral("用户代码为空"));
    if (option == QLatin1String("0")) {
        if (found)
            return changeReply(43, false, QStringLiteral("用户已存在"));
        users << User{code, password, type, name, type == QLatin1String("0") ? roomid : QString()};
        return changeReply(43, true, QString());
    }
    if (!found)
        return changeReply(43, false, QStringLiteral("用户不存在"));
    if (option == QLatin1String("2")) {
        users.erase(it);
        return changeReply(43, true, QString());
    }
    if (option != QLatin1String("1"))
        return changeReply(43, false, QStringLiteral("未知操作"));
    *it = User{code, password, type, name, type == QLatin1String("0") ? roomid : QString()};
    return changeReply(43, true, QString());
}

QByteArray namedReply(int code, bool ok, const QString &text)
{
    return MessageWriter()
        .put("messageCode", code)
        .put("responseCode", ok ? QStringLiteral("00") : QStringLiteral("01"))
        .put("lllllldata", text)
        .text();
}

// 46 and 48 on a controller: named copies of a zone's configuration.
QByteArray namedConfig(MessageCall &c, bool company)
{
    const int message = company ? 48 : 46;
    c.in.take("messageCode");
    const QString user = c.in.take("usercode");
    const QString serial = c.in.take("serial");
    const QString option = c.in.take("option");
    const QString name = c.in.take("lldata");
    const QString text = c.in.take("lllllldata");
    const User *u = c.house->user(user);
    if (!u)
        return namedReply(message, false, QStringLiteral("用户不存在"));
    QMap<QString, QString> &copies
        = company ? c.house->companyConfigs[serial] : c.house->namedConfigs[user + QLatin1Char('|') + serial];
    if (option == QLatin1String("0"))
        return namedReply(message, true, copies.keys().join(QLatin1Char('^')));
    if (option == QLatin1String("1")) {
        if (!copies.contains(name))
            return namedReply(message, false, QStringLiteral("配置不存在"));
        return namedReply(message, true, copies.value(name));
    }
    if (u->type == QLatin1String("2"))
        return namedReply(message, false, QStringLiteral("没有权限"));
    if (option == QLatin1String("2")) {
        if (!copies.remove(name))
            return namedReply(message, false, QStringLiteral("配置不存在"));
        return namedReply(message, true, QString());
    }
    if (option == QLatin1String("3")) {
        if (name.isEmpty() || text.isEmpty())
            return namedReply(message, false, QStringLiteral("配置为空"));
        copies[name] = text;
        return namedReply(message, true, QString());
    }
    return namedReply(message, false, QStringLiteral("未知操作"));
}
QByteArray userConfig(MessageCall &c) { return namedConfig(c, false); }
QByteArray companyConfig(MessageCall &c) { return namedConfig(c, true); }

// 46 on the cloud: only option 4, the houses that a cloud user may see.
QByteArray cloudUserHouses(MessageCall &c)
{
    c.in.take("messageCode");
    const QString user = c.in.take("usercode");
    c.in.take("serial");
    const QString option = c.in.take("option");
    if (option != QLatin1String("4"))
        return namedReply(46, false, QStringLiteral("云端不保存配置"));
    const CloudAccount *account = c.farm.account(user);
    if (!account)
        return namedReply(46, false, QStringLiteral("用户不存在"));
    QStringList all, mine;
    for (const House &h : c.farm.houses)
        all << QString::number(h.id) + QLatin1Char('~') + h.name;
    for (int id : account->houses)
        mine << QString::number(id);
    return namedReply(46, true, all.join(QLatin1Char('^')) + QLatin1Char('|') + mine.join(QLatin1Char(',')));
}

// 81: the cloud's users.
QByteArray cloudQueryUsers(MessageCall &c)
{
    c.in.take("messageCode");
    c.in.take("usercode");
    const int start = c.in.take("start_rec").toInt();
    const int end = c.in.take("end_rec").toInt();
    MessageWriter w;
    w.put("messageCode", 81).put("total_rec", int(c.farm.accounts.size()));
    QList<const User *> shown;
    for (int i = start; i < c.farm.accounts.size() && i <= end; ++i)
        shown << &c.farm.accounts[i].user;
    w.put("rec_size", int(shown.size()));
    for (const User *u : shown)
        w.put("id", u->code).put("name", u->shownName()).put("type", u->type);
    return w.text();
}

// 82: add, change or delete a cloud user, or change the account's own password.
QByteArray cloudUpdateUser(MessageCall &c)
{
    c.in.take("messageCode");
    const QString option = c.in.take("option");
    const QString operatorCode = c.in.take("usercode");
    const QString code = c.in.take("usercode");
    const QString password = c.in.take("userpsswd");
    const QString name = c.in.take("name");
    const QString type = c.in.take("type");
    const QString houseText = c.in.take("lllldata");
    const CloudAccount *op = c.farm.account(operatorCode);
    if (!op)
        return changeReply(82, false, QStringLiteral("操作员不存在"));
    CloudAccount *target = c.farm.account(code);
    if (option == QLatin1String("3")) {
        if (!target || target->user.password != password)
            return changeReply(82, false, QStringLiteral("旧密码错误"));
        target->user.password = name;
        return changeReply(82, true, QString());
    }
    if (op->user.type != QLatin1String("1"))
        return changeReply(82, false, QStringLiteral("没有权限"));
    QList<int> houses;
    for (const QString &id : houseText.split(QLatin1Char(','), Qt::SkipEmptyParts))
        houses << id.toInt();
    if (option == QLatin1String("0")) {
        if (target)
            return changeReply(82, false, QStringLiteral("用户已存在"));
        c.farm.accounts << CloudAccount{User{code, password, type, name, {}}, houses};
        return changeReply(82, true, QString());
    }
    if (!target)
        return changeReply(82, false, QStringLiteral("用户不存在"));
    if (option == QLatin1String("2")) {
        c.farm.accounts.removeIf([&](const CloudAccount &a) { return a.user.code == code; });
        return changeReply(82, true, QString());
    }
    if (option != QLatin1String("1"))
        return changeReply(82, false, QStringLiteral("未知操作"));
    *target = CloudAccount{User{code, password, type, name, {}}, houses};
    return changeReply(82, true, QString());
}

} // namespace

const QList<HandlerEntry> &handlers()
{
    static const QList<HandlerEntry> table = {
        {Scope::Controller, 40, signIn},
        {Scope::Controller, 9, zoneQuery},
        {Scope::Controller, 10, fetchFile},
        {Scope::Controller, 11, uploadConfig},
        {Scope::Controller, 50, daylightSum},
        {Scope::Cloud, 84, cloudSignIn},
        {Scope::Cloud, 10, cloudFetchFile},
        {Scope::Controller, 41, queryUsers},
        {Scope::Controller, 42, queryRooms},
        {Scope::Controller, 43, updateUser},
        {Scope::Controller, 46, userConfig},
        {Scope::Controller, 48, companyConfig},
        {Scope::Cloud, 46, cloudUserHouses},
        {Scope::Cloud, 81, cloudQueryUsers},
        {Scope::Cloud, 82, cloudUpdateUser},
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
