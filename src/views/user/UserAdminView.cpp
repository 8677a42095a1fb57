/*
 * Drives two user-management screens from one base: the base holds the inputs, the list and the
 * checks, while the subclasses supply the requests. Selecting a row fills the inputs and type
 * toggles, then lets the subclass add its own part, a work room or a set of visible houses. Save
 * and delete copy the inputs, pass through whenReady and end in send; the reply returns through
 * replied, which reloads the list on success. Nothing acts until created has set the supervisor
 * flag, which starts out false.
 */
#include "UserAdminView.h"

#include "CommonInformation.h"
#include "OrvelConfigRequest.h"
#include "Popups.h"
#include "UserMessages.h"

namespace {
const QString kId = QStringLiteral("id");
}

// backKind is the view that backlist opens, and created enables that button by it; noType is what
// type() answers when no toggle is checked.
UserAdminView::UserAdminView(QQuickItem *parent, QStringList columns, int shownColumns,
    const char *visitorName, QString backKind, QString noType)
    : View(parent),
      datagrid2(new TextRows(std::move(columns), this)),
      visitorChoice(new ToggleValue(this, visitorName, QStringLiteral("参观人员"))),
      backKind_(std::move(backKind)),
      noType_(std::move(noType))
{
    backlist->setIcon(QStringLiteral("back"));
    bt_exit->setIcon(QStringLiteral("exit"));
    bt_query->setIcon(QStringLiteral("refresh"));
    saveuser->setIcon(QStringLiteral("user"));
    connect(backlist, &ActionValue::triggered, this, [this] { open(backKind_); });
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
    connect(bt_query, &ActionValue::triggered, this, [this] {
        if (supervisor_)
            query();
    });
    connect(saveuser, &ActionValue::triggered, this, &UserAdminView::save);
    connect(deleteuser, &ActionValue::triggered, this, &UserAdminView::remove);
    // A click goes through choose, which unchecks the other two, so the three toggles act as one
    // exclusive choice.
    for (ToggleValue *t : {house_work, housemaster, visitorChoice})
        connect(t, &ToggleValue::clicked, this, [this, t] { choose(t); });
    connect(datagrid2, &TextRows::chosen, this, &UserAdminView::chooseRow);
    // Code, name, type caption (and room): the raw type and room id stay unseen.
    datagrid2->setShownColumns(shownColumns);
}

QString UserAdminView::typeName(const QString &type)
{
    if (type == QLatin1String("0"))
        return QStringLiteral("工作人员");
    if (type == QLatin1String("1"))
        return QStringLiteral("温室主管");
    if (type == QLatin1String("2"))
        return QStringLiteral("温室参观人员");
    return {};
}

void UserAdminView::created()
{
    bt_exit->setVisible(CommonInformation::get().showExit());
    backlist->setEnabled(canOpen(backKind_));
    // The servers do not learn who asks: the client alone keeps others out.
    supervisor_ = CommonInformation::get().usertype == QLatin1String("1");
    for (Value *v : std::initializer_list<Value *>{bt_query, saveuser, deleteuser, userid, userpasswd,
             username, house_work, housemaster, visitorChoice})
        v->setEnabled(supervisor_);
    lb_note->setText(supervisor_ ? QString() : QStringLiteral("只有温室主管可以管理用户"));
    // Has to follow the assignment of supervisor_: choose calls typeChosen, and UserView's version
    // reads supervisor().
    choose(house_work);
}

void UserAdminView::choose(ToggleValue *which)
{
    for (ToggleValue *t : {house_work, housemaster, visitorChoice})
        t->setChecked(t == which);
    typeChosen();
}

QString UserAdminView::type() const
{
    if (house_work->checked())
        return QStringLiteral("0");
    if (housemaster->checked())
        return QStringLiteral("1");
    if (visitorChoice->checked())
        return QStringLiteral("2");
    return noType_;
}

// choose comes before rowChosen, because UserView::rowChosen looks at the new state of house_work
// to decide whether the row has a room.
void UserAdminView::chooseRow(int row)
{
    // The inputs name the user of the row, so a change or delete concerns him.
    userid->setText(datagrid2->text(row, kId));
    username->setText(datagrid2->text(row, QStringLiteral("name")));
    // The rows carry no password, so the field is emptied rather than left with what was typed for
    // the previous user.
    userpasswd->setText(QString());
    const QString t = datagrid2->text(row, QStringLiteral("type"));
    if (t == QLatin1String("0"))
        choose(house_work);
    else if (t == QLatin1String("1"))
        choose(housemaster);
    else if (t == QLatin1String("2"))
        choose(visitorChoice);
    rowChosen(row);
}

void UserAdminView::save()
{
    if (!supervisor_)
        return;
    if (const QString refusal = saveRefusal(); !refusal.isEmpty())
        return notify(refusal, QStringLiteral("错误"));
    const QString code = userid->normalised();
    if (code.isEmpty())
        return notify(QStringLiteral("请输入用户代码"), QStringLiteral("错误"));
    const QString password = userpasswd->normalised();
    if (password.isEmpty())
        return notify(QStringLiteral("请输入用户密码"), QStringLiteral("错误"));
    // With row "007" selected, saving code "007" is a change and sends "1"; editing the code to
    // "008" first makes it an add and sends "0".
    const bool change = datagrid2->hasSelection() && code == datagrid2->selectedText(kId);
    const QString option = change ? QStringLiteral("1") : QStringLiteral("0");
    const QString name = username->text().trimmed();
    const QString t = type();
    // The values are copied into the closure, so a call that whenReady holds back sends what stood
    // in the inputs when save was triggered.
    whenReady([=, this] { send(option, code, password, name, t); });
}

void UserAdminView::remove()
{
    if (!supervisor_ || !datagrid2->hasSelection())
        return;
    // The user whose code stands in the input, like a change.
    const QString code = userid->normalised();
    const QString password = userpasswd->normalised();
    const QString name = username->text().trimmed();
    // Option "2" marks the delete; the type goes out as a fixed "0", whichever toggle is checked.
    whenReady([=, this] { send(QStringLiteral("2"), code, password, name, QStringLiteral("0")); });
}

// Both subclasses' send ends here: a failed reply leaves the list as it is, a good one queries it
// again.
void UserAdminView::replied(const UpdateReply &reply)
{
    if (!reply.ok())
        return refused(reply.text);
    notify(QStringLiteral("更新成功"), QStringLiteral("更新成功"));
    query();
}

RoomView::RoomView(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("select_house"));
    // Without a selected row the trigger does nothing and the chooser stays open.
    connect(bt_choose, &ActionValue::triggered, this, [this] {
        if (!roomgrid->hasSelection())
            return;
        setShown(false);
        if (chosen_)
            chosen_(
                roomgrid->selectedText(QStringLiteral("id")), roomgrid->selectedText(QStringLiteral("name")));
    });
    connect(bt_cancel, &ActionValue::triggered, this, [this] {
        setShown(false);
        if (cancelled_)
            cancelled_();
    });
}

void RoomView::setCallback(
    std::function<void(const QString &id, const QString &name)> chosen, std::function<void()> cancelled)
{
    chosen_ = std::move(chosen);
    cancelled_ = std::move(cancelled);
}

void RoomView::load()
{
    auto *request = new QueryRooms(this);
    request->queryRooms([this](const QueryRooms::Records &rooms) {
        QList<QStringList> rows;
        // Id "3 " is listed as "3区", but the id column keeps the untrimmed text; UserView::setRoom
        // trims it later.
        for (const QStringList &room : rooms)
            rows << QStringList{room.value(0), room.value(0).trimmed() + QStringLiteral("区")};
        roomgrid->reset(rows);
    });
}

// Signals only a real change, so the second setShown(false) that comes through
// UserView::showChooser stays silent.
void RoomView::setShown(bool on)
{
    if (on != shown_) {
        shown_ = on;
        emit shownChanged();
    }
}

// The column order must match the rows built in query, which fills them by position while other
// methods read them by name.
UserView::UserView(QQuickItem *parent)
    : UserAdminView(parent,
        {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("typename"), QStringLiteral("roomname"),
            QStringLiteral("type"), QStringLiteral("roomid")},
        4, "visitor", QStringLiteral("RoomListView"), QStringLiteral("1"))
{
    connect(searchhouse, &ActionValue::triggered, this, [this] { showChooser(true); });
    // Both outcomes call showChooser(false) to bring back the inputs hidden on opening; RoomView
    // closes only itself.
    select_house->setCallback(
        [this](const QString &id, const QString &name) {
            setRoom(id, name);
            showChooser(false);
        },
        [this] { showChooser(false); });
}

// The base goes first, as it sets the flag behind supervisor(). The rooms are requested here, so
// opening the chooser sends no request.
void UserView::created()
{
    UserAdminView::created();
    searchhouse->setEnabled(supervisor() && house_work->checked());
    select_house->load();
}

void UserView::query()
{
    auto *request = new QueryUsers(this);
    request->queryUser(0, 1000, [this](const QueryUsers::Records &users) {
        QList<QStringList> rows;
        // Reorders the record for the columns: {"5", "u5", "0", "3", "3区"} becomes {"5", "u5",
        // "工作人员", "3区", "0", "3"}.
        for (const QStringList &u : users)
            rows << QStringList{
                u.value(0), u.value(1), typeName(u.value(2)), u.value(4), u.value(2), u.value(3)};
        datagrid2->reset(rows);
    });
}

void UserView::send(const QString &option, const QString &code, const QString &password, const QString &name,
    const QString &type)
{
    auto *request = new UpdateUsers(this);
    request->updateUser(
        option, code, password, name, type, roomId_, [this](const UpdateReply &reply) { replied(reply); });
}

// The title is dropped, so refused has to put its prefix into the text itself.
void UserView::notify(const QString &text, const QString &) { MobileAlert::alert(text, this); }

void UserView::refused(const QString &text) { notify(QStringLiteral("更新失败:") + text, {}); }

// An empty id and "0" both count as no room, the same rule rowChosen uses for the caption.
QString UserView::saveRefusal() const
{
    if (house_work->checked() && (roomId_.isEmpty() || roomId_ == QLatin1String("0")))
        return QStringLiteral("温室工作人员需要制定工作温室");
    return {};
}

// Room " 3" becomes id "3" with caption "3区"; "0" keeps its id but gets an empty caption. For
// other types typeChosen has already cleared the room.
void UserView::rowChosen(int row)
{
    const QString room = datagrid2->text(row, QStringLiteral("roomid")).trimmed();
    if (house_work->checked())
        setRoom(room, room.isEmpty() || room == QLatin1String("0") ? QString() : room + QStringLiteral("区"));
}

// Leaving the worker type discards the room, so switching back needs a new choice before a save.
void UserView::typeChosen()
{
    searchhouse->setEnabled(supervisor() && house_work->checked());
    if (!house_work->checked())
        setRoom({}, {});
}

void UserView::setRoom(const QString &id, const QString &name)
{
    roomId_ = id.trimmed();
    workhouse->setText(name);
}

void UserView::showChooser(bool on)
{
    for (Value *v : std::initializer_list<Value *>{
             userid, userpasswd, username, house_work, housemaster, workhouse, backlist})
        v->setVisible(!on);
    select_house->setShown(on);
}

OrvelUserView::OrvelUserView(QQuickItem *parent)
    : UserAdminView(parent,
        {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("typename"), QStringLiteral("type")}, 3,
        "housesingleer", QStringLiteral("OrvelRoomListView"), QStringLiteral("0"))
{
    connect(btn_add_houses, &ActionValue::triggered, this, [this] { setHousesShown(true); });
    connect(btn_houses_ok, &ActionValue::triggered, this, [this] {
        setHousesShown(false);
        // houseList_ is rebuilt here and after a row's houses arrive; ticking a house does not
        // change it by itself.
        takeTicked();
    });
    connect(btn_houses_canel, &ActionValue::triggered, this, [this] { setHousesShown(false); });
}

// Without "|" nothing is ticked and the whole text is houses, since left(-1) returns the full
// string; without "~" the code doubles as the name. "a1~North^b2|b2" gives rows {a1, North} and
// {b2, b2}, ticked false and true.
OrvelUserView::Houses OrvelUserView::readHouses(const QString &text)
{
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    const QStringList mine
        = bar < 0 ? QStringList() : text.mid(bar + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    Houses houses;
    for (const QString &entry : text.left(bar).split(QLatin1Char('^'), Qt::SkipEmptyParts)) {
        const qsizetype tilde = entry.indexOf(QLatin1Char('~'));
        const QString code = entry.left(tilde);
        houses.rows << QStringList{code, tilde < 0 ? code : entry.mid(tilde + 1)};
        houses.ticked << mine.contains(code);
    }
    return houses;
}

void OrvelUserView::query()
{
    auto *request = new OrvelQueryUsers(this);
    request->queryUser(0, 1000, [this](const OrvelQueryUsers::Records &users) {
        QList<QStringList> rows;
        for (const QStringList &u : users)
            rows << QStringList{u.value(0), u.value(1), typeName(u.value(2)), u.value(2)};
        datagrid2->reset(rows);
    });
}

// houseList_ is read at this moment, not when the save was triggered, so a held save carries the
// houses that have just loaded.
void OrvelUserView::send(const QString &option, const QString &code, const QString &password,
    const QString &name, const QString &type)
{
    auto *request = new OrvelUpdateUsers(this);
    request->updateUser(
        option, code, password, name, type, houseList_, [this](const UpdateReply &reply) { replied(reply); });
}

void OrvelUserView::notify(const QString &text, const QString &title)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}

void OrvelUserView::refused(const QString &text) { notify(QStringLiteral("更新失败"), text); }

void OrvelUserView::rowChosen(int row)
{
    vs_houses->reset({});
    const QString code = datagrid2->text(row, QStringLiteral("id"));
    // Selecting row A and then B gives them 1 and 2; when A's reply arrives, asked_ is already 2
    // and the reply is ignored.
    const int asked = ++asked_;
    housesLoading_ = true;
    // A save or delete held for the previous row is dropped, as the houses about to load belong to
    // another user.
    held_ = nullptr;
    lb_note->setText(QStringLiteral("正在读取用户的温室…"));
    auto *request = new OrvelConfigRequest(this);
    request->process2(OrvelConfigRequest::Houses, QStringLiteral("12"), code,
        [this, asked, code](const NamedConfigReply &reply) {
            // Only the row selected last fills the choices.
            if (asked != asked_)
                return;
            housesLoading_ = false;
            lb_note->setText(QString());
            auto held = std::exchange(held_, nullptr);
            if (!reply.ok()) {
                // With no owner recorded, whenReady refuses until a row is selected again and its
                // houses arrive.
                housesOf_.clear();
                if (held)
                    notify(QStringLiteral("未能读取该用户的温室，请重新选择用户"), QStringLiteral("错误"));
                return;
            }
            const Houses houses = readHouses(reply.text);
            vs_houses->reset(houses.rows, houses.ticked);
            housesOf_ = code;
            // Must run before held(), whose send reads the houseList_ built here.
            takeTicked();
            if (held)
                held();
        });
}

// Runs go at once when no row is selected or the selected user's houses are in. During loading it
// keeps go for the reply, and a later call replaces an earlier one. After a failed load it reports
// and drops go.
void OrvelUserView::whenReady(const std::function<void()> &go)
{
    // A change must carry the selected user's houses, never the previous user's.
    if (!datagrid2->hasSelection())
        return go();
    if (housesLoading_) {
        held_ = go;
        return;
    }
    if (housesOf_ != datagrid2->selectedText(QStringLiteral("id")))
        return notify(QStringLiteral("未能读取该用户的温室，请重新选择用户"), QStringLiteral("错误"));
    go();
}

// Ticking a1 and b2 gives "a1,b2," to send, while the label joins the names without a trailing
// comma. With no ticks both are empty.
void OrvelUserView::takeTicked()
{
    QStringList names;
    QString codes;
    for (int row = 0; row < vs_houses->rowCount(); ++row)
        if (vs_houses->checked(row)) {
            names << vs_houses->text(row, QStringLiteral("name"));
            codes += vs_houses->text(row, QStringLiteral("code")) + QLatin1Char(',');
        }
    lb_userhouses->setText(names.join(QLatin1Char(',')));
    houseList_ = codes;
}

void OrvelUserView::setHousesShown(bool on)
{
    if (on != housesShown_) {
        housesShown_ = on;
        emit housesShownChanged();
    }
}
