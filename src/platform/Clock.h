#pragma once
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

// The one source of time and one-shot timers. Tests install a ManualClock and
// advance it, so that no test waits through a poll.
class Clock {
public:
    using Handle = quint64;
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // A one-shot timer; it dies with its owner. Returns a handle that clear() takes.
    virtual Handle start(int ms, QObject *owner, std::function<void()> fire) = 0;
    virtual void clear(Handle handle) = 0;
    virtual bool pending(Handle handle) const = 0;

    static Clock &current();
    // Takes no ownership; nullptr restores the system clock.
    static void install(Clock *clock);
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    Handle start(int ms, QObject *owner, std::function<void()> fire) override;
    void clear(Handle handle) override;
    bool pending(Handle handle) const override;

private:
    Handle next_ = 1;
    std::map<Handle, QPointer<QObject>> timers_;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 6, 1), QTime(9, 0))) : now_(std::move(start))
    { }
    QDateTime now() const override { return now_; }
    Handle start(int ms, QObject *owner, std::function<void()> fire) override;
    void clear(Handle handle) override { timers_.erase(handle); }
    bool pending(Handle handle) const override { return timers_.count(handle) > 0; }
    // Moves time on, firing each due timer at its own moment, in order.
    void advance(qint64 ms);
    void setNow(const QDateTime &t) { now_ = t; }

private:
    struct Entry {
        QDateTime due;
        QPointer<QObject> owner;
        std::function<void()> fire;
    };
    QDateTime now_;
    Handle next_ = 1;
    std::map<Handle, Entry> timers_;
};

// One named timer handle that a class keeps, such as a screen's poll. Arming
// clears what was pending, so at most one runs per slot.
class TimerSlot {
public:
    explicit TimerSlot(const char *name);
    // A slot may belong to an object rather than a class; it leaves the registry with it.
    ~TimerSlot();
    TimerSlot(const TimerSlot &) = delete;
    TimerSlot &operator=(const TimerSlot &) = delete;

    void arm(int ms, QObject *owner, std::function<void()> fire);
    void clear();
    bool pending() const;
    const char *name() const { return name_; }

    // The first slot of that name; several objects may each hold one.
    static TimerSlot *find(const QString &name);
    // Clears every slot of that name (every wall tile's, for one).
    static void clearAll(const QString &name);

private:
    const char *name_;
    Clock::Handle handle_ = 0;
};
