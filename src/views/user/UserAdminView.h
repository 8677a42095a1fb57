#pragma once
#include "Rows.h"
#include "Values.h"
#include "View.h"

#include <optional>

struct UpdateReply;

// The user list with add, change and delete, shared by the controller's
// (UserView) and the cloud's (OrvelUserView) user management. Only a
// supervisor may act here; a worker or visitor who reaches the screen sees
// the inputs disabled.
class UserAdminView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one of the two user screens")
    Q_PROPERTY(TextRows *datagrid2 MEMBER datagrid2 CONSTANT FINAL)
    Q_PROPERTY(TextValue *userid MEMBER userid CONSTANT FINAL)
    Q_PROPERTY(TextValue *userpasswd MEMBER userpasswd CONSTANT FINAL)
    Q_PROPERTY(TextValue *username MEMBER username CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *house_work MEMBER house_work CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *housemaster MEMBER housemaster CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_query MEMBER bt_query CONSTANT FINAL)
    Q_PROPERTY(ActionValue *saveuser MEMBER saveuser CONSTANT FINAL)
    Q_PROPERTY(ActionValue *deleteuser MEMBER deleteuser CONSTANT FINAL)
    Q_PROPERTY(ActionValue *backlist MEMBER backlist CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_note MEMBER lb_note CONSTANT FINAL)

public:
    TextRows *const datagrid2;
    TextValue *const userid = new TextValue(this, "userid", QStringLiteral("用户代码"));
    TextValue *const userpasswd = new TextValue(this, "userpasswd", QStringLiteral("用户密码"));
    TextValue *const username = new TextValue(this, "username", QStringLiteral("显示名称"));
    ToggleValue *const house_work = new ToggleValue(this, "house_work", QStringLiteral("工作人员"));
    ToggleValue *const housemaster = new ToggleValue(this, "housemaster", QStringLiteral("温室主管"));
    ActionValue *const bt_query = new ActionValue(this, "bt_query", QStringLiteral("查询用户"));
    ActionValue *const saveuser = new ActionValue(this, "saveuser", QStringLiteral("保存用户"));
    ActionValue *const deleteuser = new ActionValue(this, "deleteuser", QStringLiteral("删除用户"));
    ActionValue *const backlist = new ActionValue(this, "backlist", QStringLiteral("返回"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));
    LabelValue *const lb_note = new LabelValue(this, "lb_note");

    // "0" worker, "1" supervisor, "2" visitor, anything else no caption.
    static QString typeName(const QString &type);

protected:
    // A row shows the first `shownColumns` columns.
    UserAdminView(QQuickItem *parent, QStringList columns, int shownColumns, const char *visitorName,
        QString backKind, QString noType);
    void created() override;

    // What the two servers differ in.
    virtual void query() = 0;
    virtual void send(const QString &option, const QString &code, const QString &password,
        const QString &name, const QString &type)
        = 0;
    virtual void notify(const QString &text, const QString &title) = 0;
    // The server refused a save or delete with its text.
    virtual void refused(const QString &text) = 0;
    // A refusal of the save before anything is sent, or "".
    virtual QString saveRefusal() const { return {}; }
    // The row's own choices beyond code, name and type.
    virtual void rowChosen(int) { }
    virtual void typeChosen() { }
    // Whether the save or delete may go now; a screen may hold it and call
    // `go` later, or drop it.
    virtual void whenReady(const std::function<void()> &go) { go(); }

    void replied(const UpdateReply &reply);
    bool supervisor() const { return supervisor_; }
    ToggleValue *const visitorChoice;

private:
    void choose(ToggleValue *which);
    void chooseRow(int row);
    void save();
    void remove();
    QString type() const;

    QString backKind_;
    QString noType_;
    bool supervisor_ = false;
};

// The work-room chooser of the controller's user management, over the screen.
class RoomView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(TextRows *roomgrid MEMBER roomgrid CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_choose MEMBER bt_choose CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_cancel MEMBER bt_cancel CONSTANT FINAL)
public:
    explicit RoomView(QObject *parent);
    TextRows *const roomgrid = new TextRows({QStringLiteral("id"), QStringLiteral("name")}, this);
    ActionValue *const bt_choose = new ActionValue(this, "bt_choose", QStringLiteral("选择"));
    ActionValue *const bt_cancel = new ActionValue(this, "bt_cancel", QStringLiteral("取消"));

    void setCallback(
        std::function<void(const QString &id, const QString &name)> chosen, std::function<void()> cancelled);
    // Asks the controller for its rooms.
    void load();
    bool shown() const { return shown_; }
    void setShown(bool on);

signals:
    void shownChanged();

private:
    std::function<void(const QString &, const QString &)> chosen_;
    std::function<void()> cancelled_;
    bool shown_ = false;
};

// The users of the controller that the supervisor is signed in to.
class UserView : public UserAdminView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleValue *visitor MEMBER visitor CONSTANT FINAL)
    Q_PROPERTY(LabelValue *workhouse MEMBER workhouse CONSTANT FINAL)
    Q_PROPERTY(ActionValue *searchhouse MEMBER searchhouse CONSTANT FINAL)
    Q_PROPERTY(RoomView *select_house MEMBER select_house CONSTANT FINAL)
public:
    explicit UserView(QQuickItem *parent = nullptr);
    ToggleValue *const visitor = visitorChoice;
    LabelValue *const workhouse = new LabelValue(this, "workhouse", QStringLiteral("工作温室"));
    ActionValue *const searchhouse = new ActionValue(this, "searchhouse", QStringLiteral("选择温室"));
    RoomView *const select_house = new RoomView(this);

protected:
    void created() override;
    void query() override;
    void send(const QString &option, const QString &code, const QString &password, const QString &name,
        const QString &type) override;
    void notify(const QString &text, const QString &title) override;
    void refused(const QString &text) override;
    QString saveRefusal() const override;
    void rowChosen(int row) override;
    void typeChosen() override;

private:
    void setRoom(const QString &id, const QString &name);
    void showChooser(bool on);
    QString roomId_;
};

// The users of the signed-in cloud account, with the houses each may see.
class OrvelUserView : public UserAdminView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ToggleValue *housesingleer MEMBER housesingleer CONSTANT FINAL)
    Q_PROPERTY(TextRows *vs_houses MEMBER vs_houses CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_userhouses MEMBER lb_userhouses CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_add_houses MEMBER btn_add_houses CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_houses_ok MEMBER btn_houses_ok CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_houses_canel MEMBER btn_houses_canel CONSTANT FINAL)
    Q_PROPERTY(bool housesShown READ housesShown NOTIFY housesShownChanged FINAL)
public:
    explicit OrvelUserView(QQuickItem *parent = nullptr);
    ToggleValue *const housesingleer = visitorChoice;
    TextRows *const vs_houses = new TextRows({QStringLiteral("code"), QStringLiteral("name")}, this);
    LabelValue *const lb_userhouses = new LabelValue(this, "lb_userhouses", QStringLiteral("可见温室"));
    ActionValue *const btn_add_houses = new ActionValue(this, "btn_add_houses", QStringLiteral("选择温室"));
    ActionValue *const btn_houses_ok = new ActionValue(this, "btn_houses_ok", QStringLiteral("确定"));
    ActionValue *const btn_houses_canel = new ActionValue(this, "btn_houses_canel", QStringLiteral("取消"));

    bool housesShown() const { return housesShown_; }
    // The house codes to send, each followed by ",".
    QString houseList() const { return houseList_; }

    // The option-4 text: houses "code~name" joined by "^", "|", the user's codes joined by ",".
    struct Houses {
        QList<QStringList> rows;
        QList<bool> ticked;
    };
    static Houses readHouses(const QString &text);

signals:
    void housesShownChanged();

protected:
    void query() override;
    void send(const QString &option, const QString &code, const QString &password, const QString &name,
        const QString &type) override;
    void notify(const QString &text, const QString &title) override;
    void refused(const QString &text) override;
    void rowChosen(int row) override;
    void whenReady(const std::function<void()> &go) override;

private:
    void takeTicked();
    void setHousesShown(bool on);

    QString houseList_;
    bool housesShown_ = false;
    int asked_ = 0;
    // The user whose houses are in the list to send; empty before any row.
    QString housesOf_;
    bool housesLoading_ = false;
    std::function<void()> held_;
};
