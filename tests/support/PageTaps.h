#pragma once
#include "AppFixture.h"

#include <algorithm>

// Real taps on a screen whose page scrolls: the page is moved until the
// control shows, then the control is clicked where it is drawn.
namespace PageTaps {

inline bool tap(AppFixture &f, const QString &name)
{
    QTest::qWait(20);
    QQuickItem *item = f.find(name);
    if (!item)
        return false;
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        auto *content = p->property("contentItem").value<QQuickItem *>();
        const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal top = p->property("contentY").toReal();
        if (y < top || y + item->height() > top + p->height()) {
            const qreal most = std::max<qreal>(0, p->property("contentHeight").toReal() - p->height());
            p->setProperty("contentY", std::clamp<qreal>(y - p->height() / 3, 0, most));
            QTest::qWait(20);
        }
    }
    return f.click(item);
}

// Digits typed on the keypad of an input ("." is the point key).
inline bool keyIn(AppFixture &f, const QString &input, const QString &digits)
{
    if (!tap(f, input))
        return false;
    for (QChar c : digits)
        if (!tap(f, c == QLatin1Char('.') ? QStringLiteral("in_10") : QStringLiteral("in_") + c))
            return false;
    return tap(f, QStringLiteral("complete_input"));
}

// Row `row` of the list named `list`.
inline bool chooseRow(AppFixture &f, const QString &list, int row)
{
    return tap(f, list + QStringLiteral("_row") + QString::number(row));
}

} // namespace PageTaps
