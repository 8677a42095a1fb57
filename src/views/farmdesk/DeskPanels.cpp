#include "DeskPanels.h"

#include "Communication.h"

#include "CommonInformation.h"
#include "Popups.h"

namespace {
enum Role { Id = Qt::UserRole, Label, Remote };
} // namespace

EnterpriseRows::EnterpriseRows(QObject *parent, const char *name) : QAbstractListModel(parent)
{
    setObjectName(QLatin1String(name));
}

QVariant EnterpriseRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const EnterpriseRow &row = rows_.at(index.row());
    switch (role) {
    case Id:
        return row.id;
    case Label:
        return row.labelname;
    case Remote:
        return row.remote;
    default:
        return {};
    }
}

QHash<int, QByteArray> EnterpriseRows::roleNames() const
{
    return {{Id, "id"}, {Label, "labelname"}, {Remote, "remote"}};
}

void EnterpriseRows::reset(const QList<EnterpriseRow> &rows)
{
    beginResetModel();
    rows_ = rows;
    endResetModel();
    select(-1);
}

void EnterpriseRows::select(int row)
{
    const int next = row >= 0 && row < rowCount() ? row : -1;
    if (next != selected_) {
        selected_ = next;
        emit selectedChanged();
    }
}

ChooseRoomGroup::ChooseRoomGroup(QObject *parent) : Value(parent, "selectroom")
{
    btn_choose->setIcon(QStringLiteral("key"));
    btn_refresh->setIcon(QStringLiteral("refresh"));
    btn_close0->setIcon(QStringLiteral("back"));
    btn_manager->setEnabled(false); // no action
    connect(ent_list, &EnterpriseRows::chosen, this, [this](int row) {
        if (row == ent_list->selected())
            return;
        ent_list->select(row);
        queryRooms(row);
    });
    connect(roomlist, &EnterpriseRows::chosen, this, [this](int row) {
        // A house without a remote code cannot be reached, so it cannot be chosen.
        if (row >= 0 && row < roomlist->rowCount() && !roomlist->rows().at(row).remote.isEmpty())
            roomlist->select(row);
    });
    connect(btn_refresh, &ActionValue::triggered, this, &ChooseRoomGroup::query);
    connect(btn_close0, &ActionValue::triggered, this, [this] { setVisible(false); });
    connect(btn_choose, &ActionValue::triggered, this, &ChooseRoomGroup::choose);
}

void ChooseRoomGroup::start(Communication *cloud)
{
    cloud_ = cloud;
    query();
}

void ChooseRoomGroup::query()
{
    if (!cloud_)
        return;
    auto *request = new QueryEnterpriseList(this);
    request->query(
        CommonInformation::get().orvelUserCode,
        [this](const QString &reply) { ent_list->reset(QueryEnterpriseList::read(reply, false)); }, cloud_);
}

void ChooseRoomGroup::queryRooms(int row)
{
    if (!cloud_ || row < 0)
        return;
    const int asked = ++asked_;
    auto *request = new QueryEnterpriseList(this);
    request->queryRooms(
        CommonInformation::get().orvelUserCode, ent_list->rows().at(row).id,
        [this, asked](const QString &reply) {
            // Only the enterprise selected last fills the list.
            if (asked == asked_)
                roomlist->reset(QueryEnterpriseList::read(reply, true));
        },
        cloud_);
}

void ChooseRoomGroup::choose()
{
    const int row = roomlist->selected();
    if (row < 0) {
        if (auto *boxes = CommonInformation::get().messageBoxes)
            boxes->show(QStringLiteral("请进入的畜舍"), QStringLiteral("登录异常"));
        return;
    }
    setVisible(false);
    if (choosed_)
        choosed_(roomlist->rows().at(row).remote);
}

RoomLogin::RoomLogin(QObject *parent) : Value(parent, "roomlogin")
{
    btn_ok->setIcon(QStringLiteral("key"));
    btn_cancel->setIcon(QStringLiteral("back"));
    connect(btn_ok, &ActionValue::triggered, this, [this] {
        if (login_)
            login_(usercode->text(), password->text());
    });
    connect(btn_cancel, &ActionValue::triggered, this, [this] { setVisible(false); });
}

void RoomLogin::setHouse(const QString &label)
{
    house_ = label;
    emit houseChanged();
}
