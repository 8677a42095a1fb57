/*
 * Answers the numbered messages of a simulated controller and its cloud from a Farm held in
 * memory. findHandler looks up a scope and code in the handler table; the handler takes its fields
 * from c.in, checks what it needs, reads or changes c.house or c.farm, and returns the reply's
 * bytes. Changes stay in the Farm, so later messages build on earlier ones: the trigger job
 * command, for example, searches the configuration that an upload stored. Some wire names repeat
 * within a message, so the order of the takes decides which value goes where. Refusals take
 * several forms, among them plain text starting with "err", responseCode "01" and size 0.
 */
#include "Handlers.h"

#include "StandIn.h"

#include <algorithm>
#include <functional>

namespace standin {

namespace {

// Zone 3's configuration lies at "config/auto/3.properties"; the upload writes it and the trigger
// job command reads it by the same rule.
const QString kConfigPrefix = QStringLiteral("config/auto/");
// Both file fetches compare with this exact path and answer from the built-in catalogue, not from
// a house's files.
const QString kCataloguePath = QStringLiteral("config/house_ui.xml");
// Closes the text of the two storing messages, 11 and 20. It proves that the text arrived whole
// and is cut off before storing.
const QString kEndMarker = QStringLiteral("^#$");

// The catalogue as message 10 carries it: its lines joined by "^".
QString catalogueText()
{
    // Blank lines go, the one after a final line break included, so that the joined text holds no
    // empty items between two "^".
    QStringList lines = QString::fromUtf8(Farm::catalogueXml()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines.join(QLatin1Char('^'));
}

// Accepts relative paths with forward slashes. ".." is refused as a whole segment: "config/../x"
// fails, while a name such as "a..b" passes.
bool safePath(const QString &path)
{
    return !path.isEmpty() && !path.startsWith(QLatin1Char('/')) && !path.contains(QLatin1Char('\\'))
        && !path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The reply of message 10 on both the controller and the cloud; the text travels in the same field
// that uploads use.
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
    // A configured error replaces the whole packed reply with its bare text, before user and
    // password are looked at.
    if (!c.house->signInError.isEmpty())
        return c.house->signInError.toUtf8();
    const User *user = c.house->user(code);
    const bool accepted = user && user->password == password;
    // A refusal keeps the same fields as a success. Its usertype "0" is also the worker's code, so
    // a client has to read responseCode first.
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
    // The code is compared only when the options set one; with an empty option every authcode
    // passes.
    if (!c.options.authCode.isEmpty() && auth != c.options.authCode)
        return QByteArrayLiteral("err authorisation code refused");
    // An unknown user gets an empty list, not an error text, so to the client it looks like a
    // house without zones.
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
    // Comes before the lookup in the house's files, so a file stored under the catalogue's path
    // would not be served.
    if (path == kCataloguePath)
        return fileReply(catalogueText());
    // Stored files win. The day file is computed only when the house holds no text under the path,
    // so a test can put its own day file in place.
    const auto it = c.house->files.constFind(path);
    if (it == c.house->files.constEnd()) {
        // dayFile gives no value when it has nothing for the path, and the request then ends as an
        // unknown file.
        if (const auto day = c.farm.dayFile(*c.house, path, c.now))
            return fileReply(*day);
        return ("err no such file: " + path).toUtf8();
    }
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
    // Type "2" is the visitor, who may read but not store. This check and the one for an unknown
    // user come before anything is changed.
    if (user->type == QLatin1String("2"))
        return QByteArrayLiteral("err no permission");
    // The path must be the one built from the message's own serial, so an upload cannot replace
    // the house settings or a run-state file.
    if (!c.house->zone(serial.toInt()) || path != kConfigPrefix + serial + QStringLiteral(".properties"))
        return QByteArrayLiteral("err no such zone");
    // Without the end marker the text was cut on its way: storing it would lose rules.
    if (!text.endsWith(kEndMarker))
        return QByteArrayLiteral("err incomplete upload");
    // Cuts three characters: "a=1^b=2^#$" is stored as "a=1^b=2". A later fetch therefore returns
    // the text without the marker.
    text.chop(kEndMarker.size());
    // Replaces the former configuration whole; nothing is merged, so a rule left out of the upload
    // is gone.
    c.house->files[path] = text;
    return QByteArrayLiteral("ok");
}

// 50: the day's light sum; the controller answers for its first zone whatever zone is asked.
QByteArray daylightSum(MessageCall &c)
{
    c.in.take("messageCode");
    c.in.take("serial");
    // Option "1" is the one request answered here. Another option gets code "01" and no sum field.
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
    // The request carries the page number in the field that carries the house list in the reply.
    // Text that is no number gives page 0.
    const int page = c.in.take("lllldata").toInt();
    if (!c.farm.cloudSignInError.isEmpty())
        return c.farm.cloudSignInError.toUtf8();
    const CloudAccount *account = c.farm.account(code);
    // The account is tested first, so the password is not read through a null pointer. The
    // password comparison is case-sensitive.
    const bool accepted = account && account->user.password == password;
    return MessageWriter()
        .put("messageCode", 84)
        .put("responseCode", accepted ? QStringLiteral("00") : QStringLiteral("01"))
        .put("usertype", accepted ? account->user.type : QStringLiteral("0"))
        // A refusal still carries the house list's field, empty: a null text would leave it out.
        .put("lllldata", accepted ? c.farm.houseListText(*account, page, c.now) : QStringLiteral(""))
        .put("lldata", c.farm.pageSize)
        .text();
}

// 10 on the cloud: only the catalogue lives there.
QByteArray cloudFetchFile(MessageCall &c)
{
    c.in.take("messageCode");
    c.in.take("serial");
    const QString path = c.in.take("config_name");
    // The cloud has no house to search, so every other path is an unknown file, even one that a
    // controller would serve.
    if (path != kCataloguePath)
        return ("err no such file: " + path).toUtf8();
    return fileReply(catalogueText());
}

// 309 on the cloud: the account's enterprises, or the houses of one of them.
QByteArray enterpriseList(MessageCall &c)
{
    c.in.take("messageCode");
    const QString code = c.in.take("usercode");
    c.in.take("page");
    c.in.take("size");
    const bool houses = c.in.take("type") == QLatin1String("1");
    const int enterprise = c.in.take("id").toInt();
    const CloudAccount *account = c.farm.account(code);
    // An unknown account gets empty bytes, with neither an error text nor a code.
    return account ? c.farm.enterpriseList(*account, houses, enterprise).toUtf8() : QByteArray();
}

// 12 and 52: one page of a zone's history of a day, or of its summaries of a month.
template <bool month> QByteArray history(MessageCall &c)
{
    c.in.take("messageCode");
    const QString code = c.in.take("usercode");
    c.in.take("authcode");
    const QString serial = c.in.take("serial");
    // Text that does not match the pattern gives an invalid date, caught below. The month's
    // summaries need a full, valid date as well, even though they cover the whole month.
    const QDate day = QDate::fromString(c.in.take("date8"), QStringLiteral("yyyyMMdd"));
    // Despite its name the field holds the first record wanted, counted from 1. With 100 records a
    // page the second page starts at 101. Text that is no number becomes 0 and is turned away by
    // the check below.
    const int first = c.in.take("size").toInt();
    const Zone *zone = c.house->zone(serial.toInt());
    // An unknown user, an unknown zone and a bad date or start all answer as an empty history
    // under the message's own code.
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
    // The count goes ahead of the cameras. Within a camera the connection address and the stream
    // share one field name, so their order is all that tells them apart.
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
    // The flag matters because text that is no number also converts to 0, which is the number of
    // the first camera.
    const int camera = c.in.take("ldata").toInt(&ok);
    // Cameras are numbered from 0 by their place in the list, so a house with two accepts 0 and 1.
    // The range is checked before the set of immovable ones.
    const bool done = ok && camera >= 0 && camera < c.house->cameras.size() && command >= 1 && command <= 8
        && !c.house->immovableCameras.contains(camera);
    return MessageWriter()
        .put("messageCode", 53)
        .put("responseCode", done ? QStringLiteral("00") : QStringLiteral("01"))
        .text();
}

// Shared by 43 and 82, whose refusals carry a Chinese text for the user next to code "01".
QByteArray changeReply(int code, bool ok, const QString &text)
{
    return MessageWriter()
        .put("messageCode", code)
        .put("responseCode", ok ? QStringLiteral("00") : QStringLiteral("01"))
        .put("llldata", text)
        .text();
}

// The users from start_rec to end_rec, as 41 and 81 list them: code, name and type, then the store's own
// fields.
QByteArray listUsers(MessageCall &c, int message, const QList<const User *> &all,
    const std::function<void(MessageWriter &, const User &)> &more)
{
    // Positions count from 0 and the end is included: 0 to 9 asks for ten users. A field that is
    // no number reads as 0.
    const int start = c.in.take("start_rec").toInt();
    const int end = c.in.take("end_rec").toInt();
    MessageWriter w;
    // total_rec is the size of the whole store and rec_size the number sent. With 12 users and the
    // range 10 to 19 they are 12 and 2.
    w.put("messageCode", message).put("total_rec", int(all.size()));
    QList<const User *> shown;
    // A negative start is raised to 0 and an end past the list stops at its last user. A start
    // beyond the list gives no users but still the total.
    for (qsizetype i = std::max(0, start); i < all.size() && i <= end; ++i)
        shown << all[i];
    w.put("rec_size", int(shown.size()));
    for (const User *u : shown) {
        w.put("id", u->code).put("name", u->shownName()).put("type", u->type);
        // The store's own fields follow each user's common ones, so they stay inside that user's
        // record.
        more(w, *u);
    }
    return w.text();
}

// 41: the controller's users.
QByteArray queryUsers(MessageCall &c)
{
    c.in.take("messageCode");
    // The pointers lead into the house's own list, which must not change before the reply is
    // written.
    QList<const User *> all;
    for (const User &u : c.house->users)
        all << &u;
    return listUsers(c, 41, all, [&](MessageWriter &w, const User &u) {
        // An empty room is not looked up, since its text would convert to 0 and could match a zone
        // of that number. A room that names no zone sends its id with an empty name.
        const Zone *room = u.roomid.isEmpty() ? nullptr : c.house->zone(u.roomid.toInt());
        // An unset text would pack as nothing at all; a user without a room sends empty fields.
        w.put("roomid", u.roomid.isNull() ? QStringLiteral("") : u.roomid)
            .put("roomname", room ? room->name : QStringLiteral(""));
    });
}

// 42: the rooms a worker can be bound to: the house's zones.
QByteArray queryRooms(MessageCall &c)
{
    MessageWriter w;
    w.put("messageCode", 42).put("rec_size", int(c.house->zones.size()));
    // A room's id is the zone's serial, the same number that queryUsers looks up from a worker's
    // roomid.
    for (const Zone &z : c.house->zones)
        w.put("id", z.serial).put("name", z.name);
    return w.text();
}

// 43 and 82: option 3 changes the password of the given user (the new one comes as the name);
// with the right to manage, 0 adds, 1 changes and 2 deletes a user. The store holds the users
// themselves or entries that carry one; make builds an entry for the given user.
template <typename Entry>
QByteArray changeUser(int message, const QString &option, const User &given, bool mayManage,
    QList<Entry> &store, User &(*userOf)(Entry &), const std::function<Entry(const User &)> &make)
{
    // Entries are matched by code alone, case-sensitive. Since the code is the key, a change
    // cannot rename a user: a new code counts as unknown.
    const auto found
        = std::find_if(store.begin(), store.end(), [&](Entry &e) { return userOf(e).code == given.code; });
    const bool known = found != store.end();
    // Handled before the check of the managing right, because the old password is asked for
    // instead. given.password is the old one and given.name the new one; the rest of the entry
    // stays as it was.
    if (option == QLatin1String("3")) {
        if (!known || userOf(*found).password != given.password)
            return changeReply(message, false, QStringLiteral("旧密码错误"));
        userOf(*found).password = given.name;
        return changeReply(message, true, QString());
    }
    // From here on the caller's right decides, so a user without it gets the same refusal whether
    // or not the given code exists.
    if (!mayManage)
        return changeReply(message, false, QStringLiteral("没有权限"));
    if (given.code.isEmpty())
        return changeReply(message, false, QStringLiteral("用户代码为空"));
    if (option == QLatin1String("0")) {
        // A second user of the same code would never be found, as the search stops at the first
        // match.
        if (known)
            return changeReply(message, false, QStringLiteral("用户已存在"));
        store << make(given);
        return changeReply(message, true, QString());
    }
    if (!known)
        return changeReply(message, false, QStringLiteral("用户不存在"));
    if (option == QLatin1String("2")) {
        // The iterator is invalid after erasing, hence the return at once.
        store.erase(found);
        return changeReply(message, true, QString());
    }
    // Option "1" replaces the entry whole instead of merging it: password, type and room or house
    // list all come from the message, so a field sent empty is stored empty.
    if (option != QLatin1String("1"))
        return changeReply(message, false, QStringLiteral("未知操作"));
    *found = make(given);
    // Reached after a change with option "1"; the other outcomes have returned above.
    return changeReply(message, true, QString());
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
    // A room is kept for type "0", the worker, and dropped for other types. The entry type is
    // spelled out because it cannot be deduced from lambdas.
    return changeUser<User>(
        43, option, User{code, password, type, name, type == QLatin1String("0") ? roomid : QString()}, true,
        c.house->users, [](User &u) -> User & { return u; }, [](const User &u) { return u; });
}

// Like changeReply, but with the longer text field, since the text may be a whole configuration.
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
    // Both messages share one field layout and the same options; they differ in their code and in
    // the store they use.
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
    // Company copies are shared by the house's users, per serial; personal ones have a key such as
    // "w1|3" for user w1 and zone 3. The first use creates an empty map, and since only the chosen
    // side is evaluated, the other store is left alone.
    QMap<QString, QString> &copies
        = company ? c.house->companyConfigs[serial] : c.house->namedConfigs[user + QLatin1Char('|') + serial];
    // Lists the names in sorted order, as the map keeps them. The "^" between them means that a
    // name holding that sign would read as two.
    if (option == QLatin1String("0"))
        return namedReply(message, true, copies.keys().join(QLatin1Char('^')));
    if (option == QLatin1String("1")) {
        if (!copies.contains(name))
            return namedReply(message, false, QStringLiteral("配置不存在"));
        return namedReply(message, true, copies.value(name));
    }
    // Stands after listing and loading, so visitors can do both, and before deleting and saving,
    // which they cannot.
    if (u->type == QLatin1String("2"))
        return namedReply(message, false, QStringLiteral("没有权限"));
    if (option == QLatin1String("2")) {
        // remove returns how many entries went, so 0 means that there was no copy of that name.
        if (!copies.remove(name))
            return namedReply(message, false, QStringLiteral("配置不存在"));
        return namedReply(message, true, QString());
    }
    if (option == QLatin1String("3")) {
        if (name.isEmpty() || text.isEmpty())
            return namedReply(message, false, QStringLiteral("配置为空"));
        // An existing copy of the same name is overwritten without a question.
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
    // Shares its code with the controller's message for named copies, but the cloud keeps none and
    // refuses the options for them.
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
    // The part before the bar names all houses of the farm, the part after it the ids open to this
    // account. With two houses, of which the second is open: "1~North^2~South|2".
    return namedReply(46, true, all.join(QLatin1Char('^')) + QLatin1Char('|') + mine.join(QLatin1Char(',')));
}

// 81: the cloud's users.
QByteArray cloudQueryUsers(MessageCall &c)
{
    c.in.take("messageCode");
    c.in.take("usercode");
    QList<const User *> all;
    for (const CloudAccount &a : c.farm.accounts)
        all << &a.user;
    // Cloud accounts add no fields of their own to a user's record, so the callback is empty.
    return listUsers(c, 81, all, [](MessageWriter &, const User &) {});
}

// 82: add, change or delete a cloud user, or change the account's own password.
QByteArray cloudUpdateUser(MessageCall &c)
{
    c.in.take("messageCode");
    const QString option = c.in.take("option");
    // usercode comes twice: first the signed-in operator, then the user to be changed. Swapping
    // these two takes would check the wrong person's right.
    const QString operatorCode = c.in.take("usercode");
    const QString code = c.in.take("usercode");
    const QString password = c.in.take("userpsswd");
    const QString name = c.in.take("name");
    const QString type = c.in.take("type");
    const QString houseText = c.in.take("lllldata");
    const CloudAccount *op = c.farm.account(operatorCode);
    if (!op)
        return changeReply(82, false, QStringLiteral("操作员不存在"));
    QList<int> houses;
    // Empty parts are skipped, so "1,,3" gives houses 1 and 3, and an empty text gives an account
    // without houses.
    for (const QString &id : houseText.split(QLatin1Char(','), Qt::SkipEmptyParts))
        houses << id.toInt();
    // Managing needs an operator of type "1", the supervisor. The type is read from op while the
    // arguments are evaluated, before the list that op belongs to can change.
    return changeUser<CloudAccount>(
        82, option, User{code, password, type, name, {}}, op->user.type == QLatin1String("1"),
        c.farm.accounts, [](CloudAccount &a) -> User & { return a.user; },
        [&](const User &u) {
            // Runs when a user is added or changed; deleting and changing a password never ask for
            // an entry, so the house list has no effect there.
            return CloudAccount{u, houses};
        });
}

// The signed-in user of a command, refused for visitors.
std::optional<QByteArray> refused(MessageCall &c, const QString &code)
{
    // An empty result means that the command may go on. Callers return the held error text at once
    // and so must ask before they change anything.
    const User *user = c.house->user(code);
    if (!user)
        return QByteArrayLiteral("err unknown user");
    if (user->type == QLatin1String("2"))
        return QByteArrayLiteral("err no permission");
    return std::nullopt;
}

// 15: switches outputs or valves by hand; the next zone query shows them.
QByteArray manualControl(MessageCall &c)
{
    c.in.take("messageCode");
    Zone *zone = c.house->zone(c.in.take("serial").toInt());
    const QString control = c.in.take("control_status");
    const QString switcher = c.in.take("switcher_status");
    const QString water = c.in.take("water_status");
    const QString user = c.in.take("usercode");
    c.in.take("onebyte0");
    const QString option = c.in.take("option");
    if (auto no = refused(c, user))
        return *no;
    if (!zone)
        return QByteArrayLiteral("err no such zone");
    // Sixteen outputs, all off: the value that a stop writes whatever pattern the message carries.
    const QString off(16, QLatin1Char('0'));
    const bool run = control == QLatin1String("1");
    // Option "1" sets the hand-opened valves and leaves the outputs alone; any other option sets
    // switcher and water and leaves those valves alone.
    if (option == QLatin1String("1")) {
        zone->manualWater = run ? water : off;
    } else {
        zone->switcher = run ? switcher : off;
        zone->water = run ? water : off;
    }
    // A stop returns the zone to automatic unless a hand-opened valve is still on. Stopping the
    // outputs while manualWater holds a "1" thus leaves the type at "1", manual.
    zone->controlType
        = run || zone->manualWater.contains(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0");
    // Taken after the change, so that the simulation works with the zone's new state.
    const Readings r = c.farm.readings(*c.house, *zone, c.now);
    return MessageWriter()
        .put("messageCode", 15)
        .put("response_code", QStringLiteral("00"))
        .put("temprature", r.value(QStringLiteral("temprature")))
        .put("wet", r.value(QStringLiteral("wet")))
        .put("light", r.value(QStringLiteral("light")))
        .text();
}

// 47: temporary control of one zone: query, start (or update) and end.
QByteArray temporaryControl(MessageCall &c)
{
    // The two arrays run in parallel: the value of names[i] is kept under keys[i]. The wire names
    // repeat, so "onebyte7" holds the sky value the first time and the keepwarm value the second.
    // An entry added or moved in one array needs the same in the other.
    static const char *const names[] = {"temprature", "wet", "onebyte0", "onebyte1", "onebyte2", "onebyte3",
        "shade_step", "cancel_temperature", "cancel_wet", "onebyte4", "times", "onebyte6", "onebyte7",
        "onebyte7", "copyTimes", "usercode", "onebyte7", "onebyte7", "ldata", "ldata", "onebyte7", "onebyte0",
        "onebyte0"};
    static const char *const keys[] = {"on_temperature", "on_wet", "fan1", "fan2", "curtain1", "curtain2",
        "nets", "cancel_temperature", "cancel_wet", "loopfan", "run", "side", "sky", "keepwarm", "pause",
        "user", "keepwarm2", "spare", "spare1", "spare2", "fan3", "extnet1", "extnet2"};
    c.in.take("messageCode");
    Zone *zone = c.house->zone(c.in.take("serial").toInt());
    const QString type = c.in.take("control_type");
    QMap<QString, QString> sent;
    // All fields are taken before any check, in the order of the message, which is what keeps
    // repeated names apart.
    for (size_t i = 0; i < std::size(names); ++i)
        sent[QLatin1String(keys[i])] = c.in.take(names[i]);
    // An unknown zone is answered in raw digits after the message code, without the named fields
    // of the full reply below.
    if (!zone)
        return MessageWriter()
            .put("messageCode", 47)
            .raw("00000000000"
                 "04")
            .text();
    QString code = QStringLiteral("00");
    // Type "1" only asks and needs no user check. Type "2" starts or updates, and any other type
    // ends.
    if (type != QLatin1String("1")) {
        if (auto no = refused(c, sent.value(QStringLiteral("user"))))
            return *no;
        if (type == QLatin1String("2")) {
            // Keeps the whole set, so an update replaces all earlier values. They outlast the end
            // of the control and show again in later queries.
            zone->temporary = sent;
            zone->controlType = QStringLiteral("2");
        } else if (zone->controlType == QLatin1String("2")) {
            // Ending applies to a zone under temporary control alone; one set to manual keeps its
            // mode.
            zone->controlType = QStringLiteral("0");
        }
    }
    // Gives the value of the last start, or the fallback when there was none or the field came
    // empty. The temperature is "280" before a first start and "300" once a start has sent "300".
    const auto v = [&](const char *key, const char *fallback) {
        const QString t = zone->temporary.value(QLatin1String(key));
        return t.isEmpty() ? QString::fromLatin1(fallback) : t;
    };
    // Built after the change, so a start gets its own values back. The reply's order is not the
    // request's: the status and code stand after shade_step, and the user is left out. A zone
    // under manual control reports "0" here.
    return MessageWriter()
        .put("messageCode", 47)
        .put("temprature", v("on_temperature", "280"))
        .put("wet", v("on_wet", "850"))
        .put("onebyte0", v("fan1", "1"))
        .put("onebyte1", v("fan2", "0"))
        .put("onebyte2", v("curtain1", "1"))
        .put("onebyte3", v("curtain2", "0"))
        .put("shade_step", v("nets", "5Z"))
        .put("control_status",
            zone->controlType == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("0"))
        .put("responseCode", code)
        .put("cancel_temperature", v("cancel_temperature", "250"))
        .put("cancel_wet", v("cancel_wet", "750"))
        .put("onebyte4", v("loopfan", "1"))
        .put("times", v("run", "60"))
        .put("onebyte6", v("side", "A"))
        .put("onebyte7", v("sky", "Z"))
        .put("onebyte7", v("keepwarm", "Z"))
        .put("copyTimes", v("pause", "120"))
        .put("onebyte7", v("keepwarm2", "Z"))
        .put("onebyte7", QStringLiteral("0"))
        .put("ldata", QStringLiteral("0"))
        .put("ldata", QStringLiteral("0"))
        .put("onebyte7", v("fan3", "0"))
        .put("onebyte0", v("extnet1", "Z"))
        .put("onebyte0", v("extnet2", "Z"))
        .text();
}

// The one path that 19 and 20 accept. The text lies among the house's files, so once stored it can
// also be fetched with message 10.
const QString kHouseSettings = QStringLiteral("runtime/greenhouse.properties");

// 19: the house settings file.
QByteArray houseSettings(MessageCall &c)
{
    c.in.take("messageCode");
    const QString user = c.in.take("usercode");
    if (!c.house->user(user))
        return QByteArrayLiteral("err unknown user");
    if (c.in.take("config_name") != kHouseSettings)
        return QByteArrayLiteral("err no such file");
    // Until a first store the built-in text is sent. It is not written to the files, so message 10
    // does not find it.
    return MessageWriter()
        .put("messageCode", 19)
        .put("responseCode", QStringLiteral("00"))
        .put("lllllldata",
            c.house->files.value(kHouseSettings, QStringLiteral("ws.rain_delay=300^ws.enabled=1")))
        .text();
}

// 20: stores the house settings whole.
QByteArray storeHouseSettings(MessageCall &c)
{
    c.in.take("messageCode");
    const QString user = c.in.take("usercode");
    const QString path = c.in.take("config_name");
    QString text = c.in.take("lllllldata");
    if (auto no = refused(c, user))
        return *no;
    // A wrong path or a missing end marker leaves the stored settings untouched and gives code
    // "01".
    const bool whole = path == kHouseSettings && text.endsWith(kEndMarker);
    if (whole) {
        // The marker belongs to the transfer: "ws.enabled=1^#$" is kept as "ws.enabled=1", the
        // form in which 19 returns it.
        text.chop(kEndMarker.size());
        c.house->files[kHouseSettings] = text;
    }
    return MessageWriter()
        .put("messageCode", 20)
        .put("responseCode", whole ? QStringLiteral("00") : QStringLiteral("01"))
        .text();
}

// 16: a drive's travel; the commands are acknowledged with the state.
QByteArray driveTravel(MessageCall &c)
{
    c.in.take("messageCode");
    Zone *zone = c.house->zone(c.in.take("serial").toInt());
    const QString option = c.in.take("option");
    const int drive = c.in.take("type").toInt();
    if (!zone)
        return QByteArrayLiteral("err no such zone");
    // The order is the wire's numbering of drives from 0, so 3 is "skywin". The names are the keys
    // of the zone's drives and faultyDrives.
    static const char *const names[8]
        = {"innet", "outnet", "sidewin", "skywin", "inwarm", "side3", "extnet1", "extnet2"};
    // A number outside the table is drawn to its nearest end, so 9 reads as "extnet2" and -1 as
    // "innet".
    const QString name = QLatin1String(names[std::clamp(drive, 0, 7)]);
    // Clears the fault before the status is read, so the same reply already shows the drive
    // without it.
    if (option == QLatin1String("2"))
        zone->faultyDrives.remove(name);
    // A drive that was never set counts as 40 percent open.
    const int percent = zone->drives.value(name, 40);
    // The last two drives report on a scale of 180, the others in steps up to 12000. At 40 percent
    // that makes 180 * 40 / 100 = 72 for the former and 120 * 40 = 4800 for the latter.
    const bool timed = drive >= 6;
    MessageWriter w;
    w.put("messageCode", 16)
        .put("netStatus", zone->faultyDrives.contains(name) ? QStringLiteral("2") : QStringLiteral("0"))
        .put("netErrorCode", zone->faultyDrives.contains(name) ? QStringLiteral("1") : QStringLiteral("0"))
        .put("netMinStep", 0)
        .put("netMaxStep", timed ? 180 : 12000)
        .put("netCurStep", timed ? 180 * percent / 100 : 120 * percent)
        .put("netPercent", percent)
        .put("netAvgDura", timed ? 0 : 95)
        .put("netTtlStep", timed ? 0 : 12000)
        .put("type", timed ? QStringLiteral("1") : QStringLiteral("0"));
    if (timed)
        w.put("netMaxStep", 170);
    return w.text();
}

// 18: the sensor correction tables; a save stores both whole.
QByteArray sensorCorrections(MessageCall &c)
{
    c.in.take("messageCode");
    Zone *zone = c.house->zone(c.in.take("serial").toInt());
    const QString option = c.in.take("option");
    // Both tables travel under one field name, the zone's first and the weather station's second;
    // the reply keeps that order.
    const QString zoneTable = c.in.take("lllldata");
    const QString stationTable = c.in.take("lllldata");
    if (!zone)
        return MessageWriter().put("messageCode", 18).put("responseCode", QStringLiteral("01")).text();
    // Any other option just reads. A save takes both tables as sent, so one sent empty clears the
    // stored one.
    if (option == QLatin1String("1")) {
        zone->zoneCorrections = zoneTable;
        zone->stationCorrections = stationTable;
    }
    const Readings r = c.farm.readings(*c.house, *zone, c.now);
    return MessageWriter()
        .put("messageCode", 18)
        .put("responseCode", QStringLiteral("00"))
        .put("temprature", r.value(QStringLiteral("temprature")))
        .put("wet", r.value(QStringLiteral("wet")))
        .put("light", r.value(QStringLiteral("light")))
        .put("light", r.value(QStringLiteral("light")))
        .put("co2Density", r.value(QStringLiteral("co2Density")))
        .put("air_temp", r.value(QStringLiteral("air_temp")))
        .put("air_wet", r.value(QStringLiteral("air_wet")))
        .put("air_light", r.value(QStringLiteral("air_light")))
        .put("lllldata", zone->zoneCorrections)
        .put("lllldata", zone->stationCorrections)
        .text();
}

// 17: stops or resets the trigger job at a position of the stored configuration;
// the run-state file shows it done or waiting.
QByteArray triggerJobCommand(MessageCall &c)
{
    c.in.take("messageCode");
    const QString serial = c.in.take("serial");
    const QString position = c.in.take("taskid");
    const QString option = c.in.take("option");
    const auto reply = [](bool ok, const QString &text) {
        return MessageWriter()
            .put("messageCode", 17)
            .put("responseCode", ok ? QStringLiteral("00") : QStringLiteral("01"))
            .put("lllldata", text)
            .text();
    };
    if (!c.house->zone(serial.toInt()))
        return reply(false, QStringLiteral("没有这个分区"));
    // A zone without a stored configuration gives an empty text here and ends below as an unknown
    // job.
    const QString config = c.house->files.value(kConfigPrefix + serial + QStringLiteral(".properties"));
    QString id;
    // Turns the position into the job's id: for position "2" the line "triggerjob.2.id=17" gives
    // "17". The ".id=" after the position keeps "1" from matching "12".
    for (const QString &line : config.split(QLatin1Char('^')))
        if (line.startsWith(QStringLiteral("triggerjob.") + position + QStringLiteral(".id=")))
            id = line.section(QLatin1Char('='), 1, 1);
    if (id.isEmpty())
        return reply(false, QStringLiteral("没有这个任务"));
    if (option != QLatin1String("0") && option != QLatin1String("1"))
        return reply(false, QStringLiteral("未知操作"));
    const QString path = QStringLiteral("runtime/") + serial + QStringLiteral(".properties");
    // The run state is kept by id, not by position, so it stays with its job when a new
    // configuration moves the job. A missing file starts as an empty list.
    QStringList lines = c.house->files.value(path).split(QLatin1Char('^'), Qt::SkipEmptyParts);
    const QString key = id + QStringLiteral(".status=");
    // Drops the old status first, so that one line per job remains however often the command
    // comes. Other lines keep their order.
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(key); }),
        lines.end());
    // Option "1" writes status 3 and option "0" status 1, so job 17 gets "17.status=3" or
    // "17.status=1".
    lines << key + (option == QLatin1String("1") ? QStringLiteral("3") : QStringLiteral("1"));
    c.house->files[path] = lines.join(QLatin1Char('^'));
    return reply(true, QString());
}

// The one place that builds the key of waterJobs. jobDays splits it at the first bar, so a valve
// code must not hold one.
QString waterKey(const QString &valve, const QString &date) { return valve + QLatin1Char('|') + date; }

// The items of a job text, as the controller parses them.
QMap<QString, QString> jobItems(const QString &text)
{
    QMap<QString, QString> out;
    // Takes the text between the first and the second "=": "job.size=2^a=b=c" gives "2" for
    // job.size and "b" for a. An item without "=" gets an empty value, and a repeated name keeps
    // its last one.
    for (const QString &item : text.split(QLatin1Char('^'), Qt::SkipEmptyParts))
        out.insert(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1, 1));
    return out;
}

// The days of a month on which a valve has jobs, as "YYYYMMDD".
QStringList jobDays(const Zone &zone, const QString &valve, const QString &month)
{
    QStringList days;
    // The map is sorted by key and the keys of one valve differ in the date alone, so the days
    // come out in ascending order.
    for (auto it = zone.waterJobs.constBegin(); it != zone.waterJobs.constEnd(); ++it) {
        const QString date = it.key().section(QLatin1Char('|'), 1);
        // The bar after the valve keeps "1" from matching "10". A day whose table has no job.size
        // above 0 is left out, even though its table is stored.
        if (it.key().startsWith(valve + QLatin1Char('|')) && date.startsWith(month)
            && it->value(QStringLiteral("job.size")).toInt() > 0)
            days << date;
    }
    return days;
}

// A variable field as the controller writes it: the byte length in `digits`
// decimal digits, then the bytes.
QByteArray lengthPrefixed(int digits, const QString &text)
{
    // The length counts UTF-8 bytes, not characters: "没有" with four digits gives "0006" and six
    // bytes.
    const QByteArray bytes = text.toUtf8();
    // The number is padded but never cut, so the text must stay short enough for its digits: 9999
    // bytes for four.
    return QByteArray::number(bytes.size()).rightJustified(digits, '0') + bytes;
}

// 13: the job table of a valve on a day and the month's days with jobs:
// "013", the job text behind four length digits (0000 for a day without jobs),
// the count of days behind one length digit, and the days as "YYYYMMDD".
QByteArray queryWaterJobs(MessageCall &c)
{
    c.in.take("messageCode");
    Zone *zone = c.house->zone(c.in.take("serial").toInt());
    const QString valve = c.in.take("water_code");
    const QString date = c.in.take("date8");
    QString text;
    QStringList days;
    // An unknown zone answers like a day without jobs, not with an error.
    if (zone) {
        const auto jobs = zone->waterJobs.value(waterKey(valve, date));
        // Items come out sorted by name, not in the order the client sent, and the last one ends
        // with "^" too.
        for (auto it = jobs.constBegin(); it != jobs.constEnd(); ++it)
            text += it.key() + QLatin1Char('=') + it.value() + QLatin1Char('^');
        days = jobDays(*zone, valve, date.left(6));
    }
    // The count of days is itself a length-prefixed text: two days give "12", and none gives "10".
    // A valve without jobs in the month thus answers "013000010".
    QByteArray out = "013" + lengthPrefixed(4, text) + lengthPrefixed(1, QString::number(days.size()));
    for (const QString &d : days)
        out += d.toLatin1();
    return out;
}

// 14: carries out one of the five operations on a valve's jobs at once.
QByteArray updateWaterJobs(MessageCall &c)
{
    c.in.take("messageCode");
    Zone *zone = c.house->zone(c.in.take("serial").toInt());
    const QString valve = c.in.take("water_code");
    const QString date = c.in.take("date8");
    const auto table = jobItems(c.in.take("lllldata"));
    const int type = c.in.take("type").toInt();
    const int period = c.in.take("period").toInt();
    const int copies = c.in.take("copyTimes").toInt();
    // "014", the two-digit code and the controller's text behind four length digits.
    const auto reply = [](bool ok, const QString &text) {
        return QByteArray("014") + (ok ? "00" : "01") + lengthPrefixed(4, text);
    };
    const QDate day = QDate::fromString(date, QStringLiteral("yyyyMMdd"));
    // Without a valid day the neighbouring days below could not be worked out, so nothing is
    // recorded or changed.
    if (!zone || !day.isValid())
        return reply(false, QStringLiteral("没有这个分区或日期"));
    // Recorded before the operation is judged, so the log also holds those refused below for their
    // type or copy values.
    zone->waterOperations
        << QStringLiteral("%1:%2:%3:%4:%5").arg(type).arg(valve, date).arg(period).arg(copies);
    const QString here = waterKey(valve, date);
    // Counts in calendar days, so a step past the end of a month or year lands on the right date.
    const auto at
        = [&](int days) { return waterKey(valve, day.addDays(days).toString(QStringLiteral("yyyyMMdd"))); };
    switch (type) {
    case 1:
    case 2:
        // Replaces the day's table whole with the one from the message, creating the day if it had
        // none.
        zone->waterJobs[here] = table;
        break;
    case 3:
        // Moves the jobs to the next day. The table written is the message's, not the stored one,
        // and it overwrites what the next day held.
        zone->waterJobs[at(1)] = table;
        zone->waterJobs.remove(here);
        break;
    case 4:
        // A period of 0 would write every copy onto the day itself, and a negative one would go
        // back in time.
        if (period <= 0 || copies <= 0)
            return reply(false, QStringLiteral("拷贝参数不正确"));
        // Starts at 1, so the day itself is not written. A period of 7 with 3 copies fills the
        // days 7, 14 and 21 later, replacing their tables.
        for (int i = 1; i <= copies; ++i)
            zone->waterJobs[at(i * period)] = table;
        break;
    case 5:
        // Removing a day that has no table does nothing and still answers success.
        zone->waterJobs.remove(here);
        break;
    default:
        return reply(false, QStringLiteral("未知操作"));
    }
    return reply(true, QString());
}

// 308: one livestock zone's current readings, as items without a message code.
QByteArray roomMemory(MessageCall &c)
{
    c.in.take("messageCode");
    const QString code = c.in.take("usercode");
    const QString serial = c.in.take("serial");
    Zone *zone = c.house->zone(serial.toInt());
    // An unknown user and an unknown zone share one error text, so the reply does not tell which
    // of them was wrong.
    if (!c.house->user(code) || !zone)
        return QByteArrayLiteral("err no such zone");
    return c.farm.memoryReply(*c.house, *zone, c.now);
}

} // namespace

// Scope and code together are the key: 10 and 46 appear for both controller and cloud with
// different handlers. A new message needs an entry here to be reachable.
const QList<HandlerEntry> &handlers()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid while
    // the program runs.
    static const QList<HandlerEntry> table = {
        {Scope::Controller, 40, signIn},
        {Scope::Controller, 9, zoneQuery},
        {Scope::Controller, 10, fetchFile},
        {Scope::Controller, 11, uploadConfig},
        {Scope::Controller, 15, manualControl},
        {Scope::Controller, 47, temporaryControl},
        {Scope::Controller, 19, houseSettings},
        {Scope::Controller, 16, driveTravel},
        {Scope::Controller, 18, sensorCorrections},
        {Scope::Controller, 308, roomMemory},
        {Scope::Controller, 20, storeHouseSettings},
        {Scope::Controller, 13, queryWaterJobs},
        {Scope::Controller, 14, updateWaterJobs},
        {Scope::Controller, 17, triggerJobCommand},
        {Scope::Controller, 12, history<false>},
        {Scope::Controller, 52, history<true>},
        {Scope::Controller, 51, cameraList},
        {Scope::Controller, 53, steerCamera},
        {Scope::Controller, 50, daylightSum},
        {Scope::Cloud, 84, cloudSignIn},
        {Scope::Cloud, 10, cloudFetchFile},
        {Scope::Cloud, 309, enterpriseList},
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

// The first match wins, so a second entry of the same scope and code would never run. The result
// is null for an unlisted pair, which the caller must test before calling it.
Handler findHandler(Scope scope, int code)
{
    for (const HandlerEntry &e : handlers())
        if (e.scope == scope && e.code == code)
            return e.handler;
    return nullptr;
}

// Follows the "err" form of the handlers' plain refusals: code 99 gives "err unknown message 99".
QByteArray unknownMessage(int code) { return "err unknown message " + QByteArray::number(code); }

} // namespace standin
