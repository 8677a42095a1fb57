#include "Readers.h"
#include "TestSuites.h"

#include <QtTest>

using namespace standin;
using namespace replies;

namespace {

// The reply with the count that follows `skip` one-digit-length fields after
// the echo set to nine nines: a count far beyond the bytes present.
QByteArray countOfNines(const QByteArray &good, int skip)
{
    qsizetype at = 3;
    for (int i = 0; i < skip; ++i)
        at += 1 + (good.at(at) - '0');
    return good.left(at) + "9999999999" + good.mid(at + 1 + (good.at(at) - '0'));
}

// The good reply up to the end of its first `n` one-digit-length fields after the echo.
QByteArray afterFields(const QByteArray &good, int n)
{
    qsizetype at = 3;
    for (int i = 0; i < n; ++i)
        at += 1 + (good.at(at) - '0');
    return good.left(at);
}

// What each kind of broken reply is made of, from a good one.
QByteArray broken(
    const QString &kind, const QByteArray &good, const std::function<QByteArray(const QByteArray &)> &absurd)
{
    if (kind == QLatin1String("whole"))
        return good;
    if (kind == QLatin1String("short"))
        return good.left(3); // the echo alone: it ends between fields
    if (kind == QLatin1String("cut"))
        return good.left(4); // inside the field after the echo
    if (kind == QLatin1String("refused"))
        return "rr stand-in refuses";
    return absurd(good);
}

struct Expected {
    const char *reader;
    const char *kind; // whole, short, cut, refused, absurd
    QString outcome;
    std::function<QByteArray(const QByteArray &)> absurd = {};
};

// What each reader leaves on its screen and in the application state.
QList<Expected> expectations()
{
    const auto nines = [](int skip) { return [skip](const QByteArray &g) { return countOfNines(g, skip); }; };
    return {
        // The sign-in takes a short reply as a refusal and keeps no state of an error text.
        {"LoginRequest", "short", "code , type , house type 0, house 0"},
        {"LoginRequest", "cut", "code 0, type , house type 0, house 0"},
        {"LoginRequest", "refused", "error text"},
        // The zone query: a count never makes zones beyond the bytes.
        {"QueryRoomListRequest", "whole", "4 of 4 zones, 4 whole, 16 lists"},
        // A reply that ends before or inside its count is incomplete, not a house without zones.
        {"QueryRoomListRequest", "short", "no count, 0 zones, 0 lists"},
        {"QueryRoomListRequest", "cut", "no count, 0 zones, 0 lists"},
        {"QueryRoomListRequest", "after its count", "0 of 4 zones, 0 whole, 0 lists",
            [](const QByteArray &g) { return afterFields(g, 1); }},
        {"QueryRoomListRequest", "refused", "0 of 0 zones, 0 whole, 0 lists"},
        // The lists' bytes read on as records, and the records end with the bytes.
        {"QueryRoomListRequest", "absurd", "7 of 999999999 zones, 6 whole, 0 lists", nines(0)},
        {"QueryLocalRoomListRequest", "whole", "4 of 4 zones, 4 whole, 11 lists"},
        {"QueryLocalRoomListRequest", "absurd", "7 of 999999999 zones, 6 whole, 0 lists", nines(0)},
        // The cloud sign-in answers every reply, and only a whole "00" one keeps its list;
        // an error text is no page size.
        {"OrvelLoginRequest", "whole", "code 00, 12 zones shown, page size 4"},
        {"OrvelLoginRequest", "short", "code , list kept, page size 99"},
        {"OrvelLoginRequest", "cut", "code 0, list kept, page size 99"},
        {"OrvelLoginRequest", "after its code", "code 00, list kept, page size 99",
            [](const QByteArray &g) { return g.left(5); }},
        {"OrvelLoginRequest", "refused", "code st, list kept, page size 99"},
        {"OrvelLoginRequest", "absurd", "code 00, list kept, page size 99",
            [](const QByteArray &g) { return g.left(6) + "9999" + g.mid(10); }},
        {"OrvelLoginRequest", "cut page size", "code 00, list kept, page size 99",
            [](const QByteArray &g) { return g.left(g.size() - 1); }},
        // A manual command's reply that ends between fields has no effect.
        {"ManualControlMessage", "short", "no effect"},
        {"ManualControlMessage", "cut", "notice"},
        {"ManualControlMessage", "refused", "notice"},
        // User lists: a cut record ends the handling; a count beyond the text reads what is there.
        {"QueryUsers", "whole", "3 records"},
        {"QueryUsers", "short", "0 records"},
        {"QueryUsers", "cut", "dropped"},
        {"QueryUsers", "absurd", "3 records", nines(1)},
        // A reply that ends inside a record, after its first field or inside a later one, makes no row.
        {"QueryUsers", "after a user's code", "dropped",
            [](const QByteArray &g) { return afterFields(g, 3); }},
        {"QueryUsers", "inside a name", "dropped",
            [](const QByteArray &g) { return g.left(afterFields(g, 3).size() + 3); }},
        {"QueryRooms", "whole", "4 records"},
        {"QueryRooms", "short", "0 records"},
        {"QueryRooms", "cut", "dropped"},
        {"QueryRooms", "absurd", "4 records", nines(0)},
        {"QueryRooms", "after a room's id", "dropped", [](const QByteArray &g) { return afterFields(g, 2); }},
        {"OrvelQueryUsers", "short", "0 records"},
        {"OrvelQueryUsers", "cut", "dropped"},
        {"OrvelQueryUsers", "after a user's code", "dropped",
            [](const QByteArray &g) { return afterFields(g, 3); }},
        // After a whole record, the reply ends on a record's boundary: the records present.
        {"QueryRooms", "after a record", "1 records",
            [](const QByteArray &g) {
                const qsizetype name = afterFields(g, 2).size();
                return g.left(name + 2 + g.mid(name, 2).toInt());
            }},
        // Named configurations: the list whatever its code, a cut one dropped.
        {"OrvelConfigRequest", "short", "code , 1 names"},
        {"OrvelConfigRequest", "cut", "dropped"},
        {"OrvelConfigRequest", "absurd", "dropped",
            [](const QByteArray &g) { return g.left(5) + "999999" + g.mid(11); }},
        // The day's light sum: a cut sum is dropped, a refusal is no sum.
        {"SunsetFindValue", "short", "query failed"},
        {"SunsetFindValue", "cut", "dropped"},
        {"SunsetFindValue", "refused", "query failed"},
        {"SunsetFindValue", "absurd", "dropped",
            [](const QByteArray &g) { return g.left(5) + "99" + g.mid(7); }},
    };
}

} // namespace

// Every reader of the client against replies that a broken controller, a cut
// line or a hostile peer could send: it must come back, every time.
class TestReplies : public QObject {
    Q_OBJECT
private slots:
    void everyReaderSurvivesBrokenReplies_data()
    {
        QTest::addColumn<int>("row");
        const QList<Reader> all = readers();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << i;
    }

    void everyReaderSurvivesBrokenReplies()
    {
        QFETCH(int, row);
        const Reader reader = readers()[row];
        const QByteArray good = goodReply(reader);
        QVERIFY2(good.size() >= 5 && !good.startsWith("rr"), good.constData());

        // Beyond the first 2 KiB the sanitized build, many times slower, cuts after every 61st byte.
        // A reader that loops over an absurd count, or waits for bytes that never come, does not come
        // back here; how long a read takes is a figure of the benchmark.
        for (const QByteArray &reply : brokenReplies(good, kSlowdown > 1 ? 61 : 1))
            reader.read(reply);
        reader.read(good);
    }

    void brokenRepliesLeaveWhatTheirReadersSay_data()
    {
        QTest::addColumn<int>("row");
        const QList<Expected> all = expectations();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(
                QStringLiteral("%1 %2").arg(QLatin1String(all[i].reader), QLatin1String(all[i].kind))))
                << i;
    }

    void brokenRepliesLeaveWhatTheirReadersSay()
    {
        QFETCH(int, row);
        const Expected e = expectations()[row];
        std::optional<Reader> reader;
        for (const Reader &r : readers())
            if (QLatin1String(r.name) == QLatin1String(e.reader))
                reader = r;
        QVERIFY(reader && reader->outcome);
        const QByteArray good = goodReply(*reader);
        QVERIFY(!good.isEmpty());
        const QByteArray reply = broken(QLatin1String(e.kind), good, e.absurd);
        QCOMPARE(reader->outcome(reply), e.outcome);
    }
};

TW_TEST_SUITE(TestReplies);

#include "tst_replies.moc"
