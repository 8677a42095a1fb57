#include "EnterpriseList.h"

#include "Communication.h"

QueryEnterpriseList::QueryEnterpriseList(QObject *parent) : Request(309, parent)
{
    request = fields({"messageCode", "usercode", "page", "size", "type", "id"});
}

void QueryEnterpriseList::query(const QString &usercode, Callback callback, Communication *comm)
{
    if (callback)
        callback_ = std::move(callback);
    ask(usercode, QStringLiteral("0"), QStringLiteral("0"), comm);
}

void QueryEnterpriseList::queryRooms(
    const QString &usercode, const QString &id, Callback callback, Communication *comm)
{
    callback_ = std::move(callback);
    ask(usercode, QStringLiteral("1"), id, comm);
}

void QueryEnterpriseList::ask(
    const QString &usercode, const QString &type, const QString &id, Communication *comm)
{
    set(1, usercode);
    set(2, QStringLiteral("50"));
    set(3, QStringLiteral("0"));
    set(4, type);
    set(5, id);
    // The callback of the moment of sending answers, whatever is asked later.
    send(
        [this, callback = callback_](const QByteArray &reply) {
            if (callback)
                callback(QString::fromUtf8(reply));
        },
        comm);
}

QString QueryEnterpriseList::houseLabel(const QString &name)
{
    return name.left(std::max<qsizetype>(0, name.size() - 2)) + QStringLiteral("畜舍");
}

QList<EnterpriseRow> QueryEnterpriseList::read(const QString &reply, bool houses)
{
    QList<EnterpriseRow> out;
    for (const QString &record : reply.split(QLatin1Char('^'))) {
        if (record.isEmpty())
            continue;
        const QStringList columns = record.split(QLatin1Char('|'));
        if (columns.size() < 2)
            continue;
        EnterpriseRow row{columns[0], columns[1], {}};
        if (houses) {
            row.labelname = houseLabel(columns[1]);
            row.remote = columns.value(2);
        }
        out << row;
    }
    return out;
}
