#pragma once
#include <QDir>
#include <QLockFile>
#include <QString>
#include <QtGlobal>
#include <memory>

// The second number of this test program's loopback net, "127.<it>.N", held
// for the whole run. TENDWELL_TEST_NET names the one to try first (0, the
// default, keeps "127.0.N"); a net that another live test program on the
// machine holds is passed over for the next free one, so that runs side by
// side never meet on an address.
inline int testNetSecond()
{
    static std::unique_ptr<QLockFile> held;
    static const int second = [] {
        int first = qEnvironmentVariableIntValue("TENDWELL_TEST_NET");
        if (first < 0 || first > 254)
            first = 0;
        for (int step = 0; step < 255; ++step) {
            const int n = (first + step) % 255;
            auto lock = std::make_unique<QLockFile>(
                QDir::tempPath() + QStringLiteral("/tendwell-test-net-%1.lock").arg(n));
            // Only a lock whose program has ended is stale, however long a run takes.
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                held = std::move(lock);
                return n;
            }
        }
        qWarning("every loopback net is held by another test run; sharing 127.%d", first);
        return first;
    }();
    return second;
}

// A test's own loopback net, "127.0.N" moved to this program's net.
inline QString testNet(const QString &net)
{
    const int second = testNetSecond();
    if (second == 0 || !net.startsWith(QLatin1String("127.0.")))
        return net;
    return QStringLiteral("127.%1.").arg(second) + net.mid(6);
}
