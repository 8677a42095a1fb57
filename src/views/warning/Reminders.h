#pragma once
#include "AutomationConfig.h"

// The reminders of the configuration: a numbered list "warn" whose entries
// pair a quantity with a comparison, a daily window and a level.
namespace Reminders {
const NumberedList &list();
// A code as a number cut to a whole number; absent or no number reads as 0.
int code(const AutomationConfig &config, int entry, const QString &field);
QString typeText(int type);
QString unit(int type);
QString levelText(int level);
QString symbolText(int symbol);
// The threshold as shown: tenths for temperature and humidity, the stored
// text for light, each with its unit; nothing for another type.
QString valueText(const AutomationConfig &config, int entry);
} // namespace Reminders
