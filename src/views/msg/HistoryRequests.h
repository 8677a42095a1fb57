#pragma once
#include "Request.h"

#include <QHash>
#include <QSet>

// One record of a zone's history: one moment of a day (message 12) or one day
// of a month (message 52). Values are decimal texts, scaled as the server's
// units require; `failed` names the keys whose sensor sent 65535.
struct HistoryRecord {
    QHash<QString, QString> values;
    QSet<QString> failed;

    QString value(const QString &key) const { return values.value(key); }
    bool has(const QString &key) const { return values.contains(key); }
};
using DayRecord = HistoryRecord;
using SummaryRecord = HistoryRecord;

// The paging of one day or month: how far a run may go before it stops by
// itself, so that a server that never sends an empty page cannot keep it busy.
struct PagingLimit {
    int records;
    int pages;
};

// A page request of a zone's history: messages 12 and 52 share their layout.
class HistoryRequest : public Request {
    Q_OBJECT
public:
    using Read = std::optional<QList<HistoryRecord>> (*)(const QByteArray &reply);

protected:
    HistoryRequest(int code, QObject *parent);
    void ask(int first, const QString &date, const QString &authcode, Read read,
        std::function<void(const QList<HistoryRecord> &)> callback);
};

// Message 12: one page of the selected zone's records of a day.
class QueryMapData : public HistoryRequest {
    Q_OBJECT
public:
    explicit QueryMapData(QObject *parent = nullptr);
    // Asks for the records from number `first` (from 1) of the day "YYYYMMDD".
    void queryMapData(int first, const QString &date, std::function<void(const QList<DayRecord> &)> callback);
    // The records of a reply, or none when it ends inside a field. Records that a
    // cut reply does not hold whole are left out, and so is a cut optional block.
    static std::optional<QList<DayRecord>> read(const QByteArray &reply);
    static constexpr PagingLimit kLimit{20000, 2000};
};

// Message 52: one page of the selected zone's daily summaries of a month.
class DataSummary : public HistoryRequest {
    Q_OBJECT
public:
    explicit DataSummary(QObject *parent = nullptr);
    // Asks for the days from number `first` (from 1) of the month of "YYYYMMDD".
    void queryMapData(
        int first, const QString &date, std::function<void(const QList<SummaryRecord> &)> callback);
    static std::optional<QList<SummaryRecord>> read(const QByteArray &reply);
    static constexpr PagingLimit kLimit{31, 31};
};
