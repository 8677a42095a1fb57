#pragma once
#include "CommonInformation.h"
#include "NumberText.h"

#include <optional>

namespace climate {
// The titled message box with OK alone.
inline void notice(const QString &text, const QString &title)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}
// A stored value in tenths as shown; an absent key shows nothing.
inline QString tenths(const std::optional<QString> &stored)
{
    return stored ? NumberText::divide(*stored, 1) : QString();
}
} // namespace climate
