#pragma once
#include "CommonInformation.h"
#include "FarmFixture.h"

#include <QElapsedTimer>

// The longest time the event loop went without turning over the next `ms`.
inline qint64 longestStall(int ms)
{
    QElapsedTimer clock, gap;
    clock.start();
    gap.start();
    qint64 longest = 0;
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest, gap.restart());
    }
    return longest;
}

// Signs in, unless signed in already, and opens the first zone's camera player
// with real clicks.
inline bool openPlayer(FarmFixture &f, bool signIn = true)
{
    if (signIn && !f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")))
        return false;
    CommonInformation::get().setSerial(QStringLiteral("1"));
    f.app->navigator()->replace(QStringLiteral("RoomDetailView"));
    f.tick(300);
    if (!QTest::qWaitFor([&] { return !f.popup(QStringLiteral("MessageBox")); }, 3000))
        return false;
    f.click(QStringLiteral("bt_camera"));
    return QTest::qWaitFor([&] { return f.kind() == QLatin1String("LocalPlayCameraView"); }, 3000);
}
