// Times the parse of zone query replies of growing size: the time per zone
// should stay flat if the parse is linear.
#include "QueryRoomListRequest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {
// Puts the length in bytes before the text: "253" becomes "3253" and "12000" becomes "512000".
QByteArray lvar(const QByteArray &s) { return QByteArray::number(s.size()) + s; }
QByteArray record(int i)
{
    // The name carries a two-digit length in bytes: three characters of three UTF-8 bytes each
    // make 09. The remainder keeps the zone number within three digits, so a record hardly grows
    // with the number of zones.
    QByteArray r
        = lvar(QByteArray::number(i % 1000)) + "09一号棚" + lvar("253") + lvar("655") + lvar("12000");
    for (int d = 0; d < 5; ++d)
        r += "1" + lvar("40");
    r += QByteArray(16, '1') + QByteArray(16, '0') + "12 55" + QByteArray(16, '0') + "1" + lvar("180")
        + lvar("500") + lvar("30000") + lvar("25") + "0";
    for (int g = 0; g < 3; ++g)
        r += lvar("1850") + lvar("3200") + lvar("12") + lvar("3") + lvar("40");
    return r;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (int zones : {1000, 10000, 100000}) {
        QByteArray reply
            = "009" + QByteArray::number(QByteArray::number(zones).size()) + QByteArray::number(zones);
        for (int i = 0; i < zones; ++i)
            reply += record(i);
        // These values follow all the records, list by list: one value for each zone, sixteen
        // times over.
        for (int l = 0; l < 16; ++l)
            for (int i = 0; i < zones; ++i)
                reply += lvar("42");
        // Started after the reply is built, so the parse alone is timed.
        QElapsedTimer t;
        t.start();
        const auto parsed = QueryRoomListRequest::read(reply);
        const double ms = t.nsecsElapsed() / 1e6;
        std::printf("%7d zones, %9lld bytes: %8.1f ms, %.2f us per zone (%lld records)\n", zones,
            static_cast<long long>(reply.size()), ms, ms * 1000 / zones,
            static_cast<long long>(parsed ? parsed->records.size() : -1));
    }
}
