#pragma once
#include "Request.h"

// One row of the chooser: an enterprise, or a house of one with the remote
// code under which the cloud relay reaches its controller.
struct EnterpriseRow {
    QString id;
    QString labelname;
    QString remote; // houses only; empty when the record names none
};

// Message 309: the account's enterprises, or the houses of one enterprise.
class QueryEnterpriseList : public Request {
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &reply)>;
    explicit QueryEnterpriseList(QObject *parent = nullptr);
    // The enterprises; a callback given replaces the kept one.
    void query(const QString &usercode, Callback callback = {}, Communication *comm = nullptr);
    // The houses of enterprise `id`.
    void queryRooms(
        const QString &usercode, const QString &id, Callback callback, Communication *comm = nullptr);
    // The rows of a reply: records split by "^", columns by "|"; a record of
    // fewer than two columns is skipped.
    static QList<EnterpriseRow> read(const QString &reply, bool houses);
    // A house's label: its name less the last two characters, then "畜舍".
    static QString houseLabel(const QString &name);

private:
    void ask(const QString &usercode, const QString &type, const QString &id, Communication *comm);
    Callback callback_;
};
