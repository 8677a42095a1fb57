/*
 * Keeps the single shared state object, created on first use, and signals property changes to
 * bound screens.
 */
#include "CommonInformation.h"

namespace {
std::unique_ptr<CommonInformation> &instance()
{
    static std::unique_ptr<CommonInformation> ci;
    return ci;
}
} // namespace

CommonInformation &CommonInformation::get()
{
    if (!instance())
        reset();
    return *instance();
}

// Destroys the previous object, so references obtained from get() earlier must not be used
// afterwards.
void CommonInformation::reset() { instance().reset(new CommonInformation()); }

void CommonInformation::setSerial(const QString &s)
{
    // A null serial passes even when unchanged, so setting it signals again.
    if (s == serial_ && !s.isNull())
        return;
    serial_ = s;
    emit serialChanged();
}

void CommonInformation::setShowExit(bool on)
{
    if (on == showExit_)
        return;
    showExit_ = on;
    emit showExitChanged();
}

void CommonInformation::setOrvelAddr(const QString &a)
{
    if (a == orvelAddr_)
        return;
    orvelAddr_ = a;
    emit orvelAddrChanged();
}
