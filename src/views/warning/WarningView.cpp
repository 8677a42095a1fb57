/*
 * Removes the tab that does not fit: TORVANE houses lose "constraint", all others "water_cycle".
 */
#include "WarningView.h"

#include "CommonInformation.h"
#include "Platform.h"

void WarningView::created()
{
    const bool torvane = CommonInformation::get().housetype == HouseType::TORVANE;
    tvv->remove(torvane ? QStringLiteral("constraint") : QStringLiteral("water_cycle"));
}
