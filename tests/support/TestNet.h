#pragma once
#include <QString>
#include <QtGlobal>

// A test's own loopback net, "127.0.N". TENDWELL_TEST_NET moves every test's
// net to "127.<it>.N", so that checkouts that test at the same time on one
// machine do not meet.
inline QString testNet(const QString &net)
{
    const int second = qEnvironmentVariableIntValue("TENDWELL_TEST_NET");
    if (second <= 0 || second > 254 || !net.startsWith(QLatin1String("127.0.")))
        return net;
    return QStringLiteral("127.%1.").arg(second) + net.mid(6);
}
