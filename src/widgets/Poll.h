#pragma once
#include "Clock.h"
#include "Ui.h"

#include <QObject>
#include <functional>
#include <memory>

// A screen's poll: one pending one-shot timer in the screen's named slot,
// first after `firstMs`, then every `everyMs`, whether or not the previous
// query was answered. It dies with its owner.
class Poll {
public:
    Poll(QObject *owner, TimerSlot &slot, int firstMs, int everyMs, std::function<void()> tick)
        : owner_(owner), slot_(slot), first_(firstMs), every_(everyMs), tick_(std::move(tick))
    { }
    void start()
    {
        slot_.arm(first_, owner_, [this] { fire(); });
    }
    // Goes on after a pause, the next query one period from now.
    void resume()
    {
        slot_.arm(every_, owner_, [this] { fire(); });
    }
    void stop() { slot_.clear(); }
    bool running() const { return slot_.pending(); }

private:
    void fire()
    {
        tick_();
        slot_.arm(every_, owner_, [this] { fire(); });
    }
    QObject *owner_;
    TimerSlot &slot_;
    int first_, every_;
    std::function<void()> tick_;
};

// The titled "data is loading" notice of a polling screen: removed by the first
// reply while it is still shown, or by the user's OK, or with the screen.
class LoadingNotice {
public:
    void show();
    void replied();
    ~LoadingNotice();

private:
    std::shared_ptr<MessageBoxHandle> box_;
};
