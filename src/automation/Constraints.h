#pragma once
#include "AutomationConfig.h"
#include "HouseTypeUtils.h"

#include <optional>

// The constraint rules that are lists of the configuration: interlocks between
// two sets of device states, and the device states that rain, snow or wind
// force. Edits change the map only; they travel with the next whole upload.
namespace Constraints {

// constraint.ds.<n>: name, code (the states that trigger), ctrl (the states then forced).
NumberedList interlocks();
// constraint.ws.<n>: cond, max_value, min_value (wind speeds in tenths), code.
NumberedList weatherRules();

enum class Condition { RAIN_SNOW, WIND_SPEED, NONE };
// By the stored number: 0 (an empty text too) rain or snow, 1 wind; an absent
// text or any other value is neither.
Condition condition(const std::optional<QString> &stored);
QString conditionCaption(Condition c);

struct Interlock {
    QString name;
    QString code;
    QString ctrl;
};
// Writes entry n, or a new last entry when n is 0; returns the entry written,
// or 0 with nothing written when the list is full.
int writeInterlock(AutomationConfig &config, int n, const Interlock &rule);

struct WeatherRule {
    Condition cond = Condition::NONE;
    // In tenths; written for a wind rule only.
    QString maxValue;
    QString minValue;
    QString code;
};
// Writes entry n, or a new last entry when n is 0; returns the entry written,
// or 0 with nothing written when the list is full.
// A rain-or-snow rule keeps the speeds its entry holds; a rule of neither
// condition writes only its pattern.
int writeWeatherRule(AutomationConfig &config, int n, const WeatherRule &rule);

// A speed as shown: the stored tenths as a decimal, empty for an absent key.
QString shownSpeed(const std::optional<QString> &stored);

// The devices that a pattern involves, by caption, with the target position of
// a motorised one ("风机1、侧窗 5"); "无" when it involves none.
QString describe(const QString &pattern, const HouseTypeString &names);

} // namespace Constraints
