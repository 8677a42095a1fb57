/*
 * Maps a button's image value to a background number and that number to its colours. choose()
 * yields 0 to 25, and fill(), ink() and edge() look the number up through look(), which also
 * accepts numbers outside that range. inkOn() works apart from the numbers and picks a caption
 * colour for a given chrome colour.
 */
#include "ButtonSkins.h"

#include <cmath>

namespace {
struct Look {
    const char *fill, *ink, *edge;
};
// 0 is the base; 1 to 10 the palette; 11 to 17 and 18 to 25 repeat it.
constexpr Look kLooks[11] = {
    {"#C9D1CB", "#1B2520", "#C9D1CB"}, // base
    {"#1D6A3B", "#FFFFFF", "#1D6A3B"}, // 1 main action
    {"#FFFFFF", "#1D6A3B", "#1D6A3B"}, // 2 second action
    {"#E4EFE6", "#144D2A", "#E4EFE6"}, // 3 quiet action
    {"#B3261E", "#FFFFFF", "#B3261E"}, // 4 stop, delete
    {"#E3A008", "#1B2520", "#E3A008"}, // 5 caution
    {"#3E5248", "#FFFFFF", "#3E5248"}, // 6 slate
    {"#2D6E8E", "#FFFFFF", "#2D6E8E"}, // 7 water
    {"#2A8C78", "#FFFFFF", "#2A8C78"}, // 8 teal
    {"#8A5A2B", "#FFFFFF", "#8A5A2B"}, // 9 soil
    {"#77827B", "#FFFFFF", "#77827B"}, // 10 grey
};
const Look &look(int background)
{
    if (background <= 0 || background > 25)
        return kLooks[0];
    // Numbers wrap in tens without reaching the base: 10 gives entry 10, 11 gives 1, 25 gives 5.
    return kLooks[(background - 1) % 10 + 1];
}
} // namespace

int ButtonSkins::choose(const QVariant &imageSequence)
{
    QString text = imageSequence.isNull() ? QString() : imageSequence.toString();
    if (text.isEmpty())
        text = QStringLiteral("1");
    // Texts are compared, not parsed, so "01" or " 1" gives the base, while a numeric 3 matches as
    // "3".
    for (int n = 1; n <= 25; ++n)
        if (text == QString::number(n))
            return n;
    return 0;
}

QColor ButtonSkins::fill(int background) { return QColor(QLatin1String(look(background).fill)); }
QColor ButtonSkins::ink(int background) { return QColor(QLatin1String(look(background).ink)); }
QColor ButtonSkins::edge(int background) { return QColor(QLatin1String(look(background).edge)); }

QColor ButtonSkins::inkOn(const QColor &chrome)
{
    // Undoes the sRGB curve, since luminance is a weighted sum of linear channels.
    const auto linear
        = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double l
        = 0.2126 * linear(chrome.redF()) + 0.7152 * linear(chrome.greenF()) + 0.0722 * linear(chrome.blueF());
    const QColor dark(QLatin1String(kLooks[0].ink));
    const double d
        = 0.2126 * linear(dark.redF()) + 0.7152 * linear(dark.greenF()) + 0.0722 * linear(dark.blueF());
    // Contrast against white is 1.05 / (l + 0.05); against the dark ink (l + 0.05) / (d + 0.05).
    return 1.05 / (l + 0.05) >= (l + 0.05) / (d + 0.05) ? QColor(Qt::white) : dark;
}
