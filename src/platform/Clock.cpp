/*
 * Supplies the current time and one-shot timers through a replaceable Clock, and keeps a registry
 * of named slots that each hold at most one pending timer. A slot passes its work to whichever
 * clock is current and remembers the handle. The system clock runs on QTimer and needs an event
 * loop, while the manual one fires timers only inside advance().
 */
#include "Clock.h"

#include <QTimer>
#include <algorithm>
#include <vector>

namespace {
SystemClock &systemClock()
{
    static SystemClock clock;
    return clock;
}
Clock *installed = nullptr;

std::vector<TimerSlot *> &timerSlots()
{
    // Made by the first slot's constructor, so it exists before any static slot is complete and
    // outlives it.
    static std::vector<TimerSlot *> all;
    return all;
}
} // namespace

Clock &Clock::current() { return installed ? *installed : systemClock(); }
void Clock::install(Clock *clock) { installed = clock; }

Clock::Handle SystemClock::start(int ms, QObject *owner, std::function<void()> fire)
{
    // Handles count from 1, which leaves 0 free for TimerSlot to mean that nothing is armed.
    const Handle handle = next_++;
    auto *timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::CoarseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, handle, timer, fire = std::move(fire)] {
        // The entry goes before the callback runs, so the handle is no longer pending inside it.
        // The timer is still emitting here, hence deleteLater().
        timers_.erase(handle);
        timer->deleteLater();
        fire();
    });
    // A timer that dies with its owner takes its entry along.
    QObject::connect(timer, &QObject::destroyed, [this, handle] { timers_.erase(handle); });
    timers_[handle] = timer;
    timer->start(ms);
    return handle;
}

void SystemClock::clear(Handle handle)
{
    auto it = timers_.find(handle);
    if (it == timers_.end())
        return;
    if (auto *timer = static_cast<QTimer *>(it->second.data())) {
        timer->stop();
        timer->deleteLater();
    }
    timers_.erase(it);
}

bool SystemClock::pending(Handle handle) const
{
    auto it = timers_.find(handle);
    return it != timers_.end() && it->second;
}

Clock::Handle ManualClock::start(int ms, QObject *owner, std::function<void()> fire)
{
    const Handle handle = next_++;
    timers_[handle] = Entry{now_.addMSecs(ms), owner, std::move(fire)};
    return handle;
}

void ManualClock::advance(qint64 ms)
{
    // The end is fixed first, so timers armed by a callback also fire if due by then: one that
    // rearms itself every 1000 ms fires three times in advance(3500).
    const QDateTime end = now_.addMSecs(ms);
    for (;;) {
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end();) {
            // An entry whose owner is gone, or was null from the start, is dropped unfired.
            if (!it->second.owner) {
                it = timers_.erase(it);
                continue;
            }
            // The strict comparison lets the lowest handle win a tie, so timers due together fire
            // in the order they were started.
            if (it->second.due <= end && (due == timers_.end() || it->second.due < due->second.due))
                due = it;
            ++it;
        }
        if (due == timers_.end())
            break;
        // setNow() may have moved time past a due moment; time must not run backwards for the
        // callback.
        now_ = std::max(now_, due->second.due);
        // The callback may start or clear timers, so its entry is taken out of the map before it
        // runs.
        auto fire = std::move(due->second.fire);
        timers_.erase(due);
        fire();
    }
    now_ = end;
}

TimerSlot::TimerSlot(const char *name) : name_(name) { timerSlots().push_back(this); }

// A pending timer dies with its owner; the slot only leaves the registry.
TimerSlot::~TimerSlot()
{
    auto &all = timerSlots();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void TimerSlot::arm(int ms, QObject *owner, std::function<void()> fire)
{
    clear();
    handle_ = Clock::current().start(ms, owner, std::move(fire));
}

void TimerSlot::clear()
{
    if (handle_)
        Clock::current().clear(handle_);
    handle_ = 0;
}

bool TimerSlot::pending() const { return handle_ && Clock::current().pending(handle_); }

TimerSlot *TimerSlot::find(const QString &name)
{
    for (auto *slot : timerSlots())
        if (name == QLatin1String(slot->name()))
            return slot;
    return nullptr;
}

void TimerSlot::clearAll(const QString &name)
{
    // Clearing a slot does not take it out of the registry, so the loop stays valid.
    for (auto *slot : timerSlots())
        if (name == QLatin1String(slot->name()))
            slot->clear();
}
