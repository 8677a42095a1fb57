#pragma once
#include "Communication.h"
#include "EnterpriseList.h"
#include "Values.h"

#include <QAbstractListModel>
#include <QPointer>

// Rows of the chooser's lists, each shown by its `labelname`; `selected` is
// the row picked last, -1 for none.
class EnterpriseRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the chooser")
    Q_PROPERTY(QString name READ objectName CONSTANT FINAL)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged FINAL)
public:
    EnterpriseRows(QObject *parent, const char *name);
    int rowCount(const QModelIndex & = {}) const override { return int(rows_.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void reset(const QList<EnterpriseRow> &rows);
    const QList<EnterpriseRow> &rows() const { return rows_; }
    int selected() const { return selected_; }
    void select(int row);
    Q_INVOKABLE void choose(int row) { emit chosen(row); }

signals:
    void selectedChanged();
    void chosen(int row);

private:
    QList<EnterpriseRow> rows_;
    int selected_ = -1;
};

// The enterprise and house chooser: message 309 for the enterprises, then for
// the houses of the one selected; reports the remote code of the house chosen.
class ChooseRoomGroup : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the main window")
    Q_PROPERTY(EnterpriseRows *ent_list MEMBER ent_list CONSTANT FINAL)
    Q_PROPERTY(EnterpriseRows *roomlist MEMBER roomlist CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_choose MEMBER btn_choose CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_refresh MEMBER btn_refresh CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_close0 MEMBER btn_close0 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_manager MEMBER btn_manager CONSTANT FINAL)
public:
    explicit ChooseRoomGroup(QObject *parent);

    EnterpriseRows *const ent_list = new EnterpriseRows(this, "ent_list");
    EnterpriseRows *const roomlist = new EnterpriseRows(this, "roomlist");
    ActionValue *const btn_choose = new ActionValue(this, "btn_choose", QStringLiteral("进入畜舍"));
    ActionValue *const btn_refresh = new ActionValue(this, "btn_refresh", QStringLiteral("刷新"));
    ActionValue *const btn_close0 = new ActionValue(this, "btn_close0", QStringLiteral("关闭"));
    ActionValue *const btn_manager = new ActionValue(this, "btn_manager", QStringLiteral("管理"));

    void setChoosedFunction(std::function<void(const QString &remote)> f) { choosed_ = std::move(f); }
    // The chooser's requests go to the cloud on this connection, with the cloud account.
    void start(Communication *cloud);
    void query();

private:
    void queryRooms(int row);
    void choose();

    QPointer<Communication> cloud_;
    int asked_ = 0; // the houses query of the enterprise selected last
    std::function<void(const QString &)> choosed_;
};

// The password box of the chosen house.
class RoomLogin : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the main window")
    Q_PROPERTY(TextValue *usercode MEMBER usercode CONSTANT FINAL)
    Q_PROPERTY(TextValue *password MEMBER password CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_ok MEMBER btn_ok CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_cancel MEMBER btn_cancel CONSTANT FINAL)
    Q_PROPERTY(QString house READ house NOTIFY houseChanged FINAL)
public:
    explicit RoomLogin(QObject *parent);

    TextValue *const usercode = new TextValue(this, "usercode", QStringLiteral("用户代码"));
    TextValue *const password = new TextValue(this, "password", QStringLiteral("密码"));
    ActionValue *const btn_ok = new ActionValue(this, "btn_ok", QStringLiteral("确定"));
    ActionValue *const btn_cancel = new ActionValue(this, "btn_cancel", QStringLiteral("取消"));

    void setLoginFunction(std::function<void(const QString &, const QString &)> f) { login_ = std::move(f); }
    QString house() const { return house_; }
    void setHouse(const QString &label);

signals:
    void houseChanged();

private:
    std::function<void(const QString &, const QString &)> login_;
    QString house_;
};
