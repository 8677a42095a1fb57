#pragma once
#include "Properties.h"
#include "Request.h"

// Message 10 on the run-state file runtime/<serial>.properties of the trigger jobs.
class QueryRuntimeMessage : public Request {
    Q_OBJECT
public:
    explicit QueryRuntimeMessage(QObject *parent = nullptr);
    // Replaces `runtimeconfig` with the reply's state, then calls the callback;
    // `failed` runs instead when the call fails.
    void query(std::function<void()> callback = {}, std::function<void()> failed = {});
    static QString runtimePath(const QString &serial);
    // The state text of a reply; empty when the reply carries none.
    static QString read(const QByteArray &reply);
    // The caption of a job's state: "执行中", "已完成", "等待中", or empty for no state.
    static QString statusCaption(const PropertyMapPtr &runtime, const QString &id);
};

// Message 17: stops ("1") or resets ("0") the trigger job at a position of the
// configuration that the controller holds.
class UpdateTriggerJobRuntimeMessage : public Request {
    Q_OBJECT
public:
    explicit UpdateTriggerJobRuntimeMessage(QObject *parent = nullptr);
    // The callback gets the echo, the reply code and the controller's text.
    void update(std::function<void(const QStringList &)> callback, int taskid, int option);
    QByteArray packed() const { return MessageUtil::pack(request); }
    static QStringList read(const QByteArray &reply);
};

// The timed watering jobs of one valve on one day: `job.size`, `job.<i>.start`,
// `job.<i>.end` and whatever else the controller keeps, plus the days of the
// month ("05") on which the valve has jobs, which never travel back.
struct WaterJobTable {
    PropertyMap jobs;
    QStringList days;
    // Whether the reply was no error text and cut inside none of its fields;
    // fields that it lacks read as empty.
    bool whole = true;
    // The jobs present, ascending, whatever `job.size` claims.
    QList<int> present() const;
    // The count that covers every job present: `job.size` where it is a whole
    // number within an int and not below the last job present, else that job's number.
    qint64 size() const;
    // The job text of message 14: every item followed by "^".
    QString text() const;
};

// Message 13: reads the job table of a valve ("01" to "10") on a date ("YYYYMMDD").
class QueryWaterJobMessage : public Request {
    Q_OBJECT
public:
    explicit QueryWaterJobMessage(QObject *parent = nullptr);
    void query(
        std::function<void(const WaterJobTable &)> callback, const QString &water, const QString &date);
    QByteArray packed() const { return MessageUtil::pack(request); }
    static WaterJobTable read(const QByteArray &reply);

private:
    QList<Field> responseUnit;
};

// Message 14: sends the job table back with one of five operations.
class UpdateWaterJobMessage : public Request {
    Q_OBJECT
public:
    enum Operation : quint32 { ADD = 1, DELETE = 2, MOVE_ONE_DAY = 3, PERIOD_COPY = 4, BATCH_DELETE = 5 };
    explicit UpdateWaterJobMessage(QObject *parent = nullptr);
    // The callback gets [reply code, text]. Returns false, sending nothing,
    // when the table is too long to travel whole.
    bool update(std::function<void(const QStringList &)> callback, const QString &water, const QString &date,
        const WaterJobTable &table, quint32 type, quint32 period = 0, quint32 copyTimes = 0);
    QByteArray packed() const { return MessageUtil::pack(request); }
    static QStringList read(const QByteArray &reply);
};
