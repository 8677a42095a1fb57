#pragma once
#include "Device.h"
#include "LocalAccessLoginView.h"
#include "LocalConfig.h"

// The multi-house monitor as a fresh start finds it: no houses, no house
// address, on a desktop screen. Device::reset() after each test undoes the screen.
inline void freshLocalMonitor()
{
    LocalConfig::houselist.clear();
    LocalAccessLoginView::ip.clear();
    Device::setScreenSize(QSize(1920, 1080));
}
