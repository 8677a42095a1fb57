// The client's benchmark: prints each figure with its target and whether it
// was met. Not a timed test; run it on an idle machine:
//   build/bin/tendwell-bench            all sections
//   build/bin/tendwell-bench startup    one section (startup, views, scaling, memory, wall, responsiveness)
#include "CameraPlayer.h"
#include "ChartReportView.h"
#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"
#include "FarmFixture.h"
#include "HistoryChart.h"
#include "LocalMonitor.h"
#include "LocalView.h"
#include "OrvelLoginRequest.h"
#include "PagedChart.h"
#include "QueryRoomListRequest.h"
#include "Readers.h"
#include "RoomItemGroup.h"
#include "RoomListWinView.h"
#include "SaveAndApply.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTcpServer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {
// Counts the figures that missed their target and the steps that did not land. main() turns it
// into the exit code, so a section that gives up early must raise it before it returns.
int misses = 0;

// Prints one figure and counts it when it misses. A value equal to its target is met in both
// directions: with `atMost`, 2.00 against a target of 2 passes and 2.01 does not.
void report(const char *what, double value, const char *unit, double target, bool atMost = true)
{
    const bool met = atMost ? value <= target : value >= target;
    if (!met)
        ++misses;
    std::printf("  %-58s %9.2f %-3s (target %s %.2f) %s\n", what, value, unit, atMost ? "<=" : ">=", target,
        met ? "met" : "MISSED");
    // Long sections follow one another, and without this a piped run would show its figures in
    // late blocks.
    std::fflush(stdout);
}

// A step that the figures after it need: when it did not happen, says so and
// counts as a missed figure.
bool failed(bool ok, const char *what)
{
    // The result is the opposite of `ok`, so that a caller can write `if (failed(...)) return;`
    // and leave its section with the miss already counted.
    if (!ok) {
        std::printf("  %s\n", what);
        ++misses;
    }
    return !ok;
}

qint64 residentKb()
{
    // Reads a line such as "VmRSS:     51200 kB": the six characters of the key are cut off, the
    // blanks trimmed, and the part before the next blank is the number, 51200. Gives 0 when the
    // file cannot be opened or has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// One child run: "first-frame blank|client" prints the time to the first frame and the peak memory.
int firstFrame(int argc, char **argv, const QByteArray &mode)
{
    // Runs from before the application object, so its creation counts in both modes. The process
    // prints two lines, the time first and the peak memory second, and child() relies on that
    // order.
    QElapsedTimer clock;
    clock.start();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tendwell"));
    std::unique_ptr<QQuickWindow> blank;
    std::unique_ptr<Tendwell> client;
    QQuickWindow *window = nullptr;
    if (mode == "blank") {
        blank = std::make_unique<QQuickWindow>();
        blank->resize(405, 720);
        blank->show();
        window = blank.get();
    } else {
        Settings settings;
        settings.local_address = QStringLiteral("127.0.0.1");
        client = std::make_unique<Tendwell>(Tendwell::Options{settings, {}});
        client->initme();
        window = client->window();
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&] {
            std::printf("%.3f\n", clock.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            // The peak is read 300 ms after the first frame, so that memory taken by the work just
            // behind that frame counts too. VmHWM is the highest resident size so far, so memory
            // given back in the meantime still shows.
            QTimer::singleShot(300, &app, [] {
                QFile status(QStringLiteral("/proc/self/status"));
                status.open(QIODevice::ReadOnly);
                for (const QByteArray &line : status.readAll().split('\n'))
                    if (line.startsWith("VmHWM:"))
                        std::printf("%s\n", line.mid(6).trimmed().split(' ').first().constData());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        },
        Qt::SingleShotConnection);
    return app.exec();
}

// Declared ahead of its definition because zonePeak() below builds its reply with it.
QByteArray zoneReply(int zones);

qint64 statusKb(const char *key)
{
    // The key must include its colon, as in "VmHWM:", because the number is looked for directly
    // behind the key's length.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    return 0;
}

// One child run: "zone-peak true|claimed" reads a zone reply of about 1 MB,
// true or claiming a million zones, and prints the peak memory that the read
// added, in KiB.
int zonePeak(const QByteArray &mode)
{
    // A zone with a three-digit number takes 175 bytes in its record and 48 in the lists behind
    // the records, 223 in all, so 4,700 zones make about 1,048,000 bytes.
    QByteArray reply = zoneReply(4700);
    if (mode == "claimed")
        reply.replace(3, 5, "71000000"); // the size "44700" becomes "71000000"
    // Peak resident memory from here on, the reply itself already counted.
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 makes the kernel set the peak mark back to the current resident size. Without
    // that, VmHWM could still hold a peak from building the reply and hide what the read adds.
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    reset.close();
    // Current size before the read, peak size after it: the difference is what the read needed at
    // its height, even if it gave the memory back. The line printed below holds that difference,
    // the number of records (-1 when the reply was refused) and the size of the reply; scaling()
    // computes with the first number.
    const qint64 before = statusKb("VmRSS:");
    const auto parsed = QueryRoomListRequest::read(reply);
    const qint64 peak = statusKb("VmHWM:");
    std::printf("%lld %lld %lld\n", static_cast<long long>(peak - before),
        static_cast<long long>(parsed ? parsed->records.size() : -1), static_cast<long long>(reply.size()));
    return 0;
}

std::pair<double, double> child(const QString &self, const QString &mode)
{
    // A fresh process for each measurement, since the first frame and the peak memory of a process
    // can be taken once. The answer is the pair of time in ms and peak in KiB.
    QProcess p;
    p.start(self, {QStringLiteral("first-frame"), mode});
    p.waitForFinished(30000);
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    if (lines.size() < 2)
        return {-1, -1};
    return {lines[0].toDouble(), lines[1].toDouble()};
}

// Takes a copy, so the caller's order is kept. For an odd count this is the middle value; for an
// even one it is the upper of the two middle values: of four, the one at index 2. An empty list
// gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void startup(const QString &self)
{
    std::printf("Start-up: the login's first frame against a blank window, five runs each, medians\n");
    std::vector<double> bt, bm, ct, cm;
    // The two modes take turns, so that a machine that grows slower or faster during the run
    // affects both medians alike.
    for (int i = 0; i < 5; ++i) {
        auto [t1, m1] = child(self, QStringLiteral("blank"));
        auto [t2, m2] = child(self, QStringLiteral("client"));
        bt.push_back(t1), bm.push_back(m1), ct.push_back(t2), cm.push_back(m2);
    }
    std::printf("  blank window: %.1f ms, %.0f KiB; login: %.1f ms, %.0f KiB\n", median(bt), median(bm),
        median(ct), median(cm));
    // The targets are ratios to a blank window on the same machine, which makes them depend less
    // on its speed than a limit in ms would.
    report("time to first frame, login / blank", median(ct) / median(bt), "x", 2);
    report("peak memory, login / blank", median(cm) / median(bm), "x", 1.75);
}

// Length in bytes, then the text: "253" becomes "3253". The readers find the end of a field by
// this prefix, so a field built without it would shift all that follow.
QByteArray lvar(const QByteArray &s) { return QByteArray::number(s.size()) + s; }
QByteArray zoneReply(int zones)
{
    // For 4,700 zones the reply starts with "00944700": the code 009, the length 4 of the count,
    // then the count. zonePeak() replaces the five bytes from offset 3, so it depends on this
    // layout and on a count of four digits.
    QByteArray r = "009" + lvar(QByteArray::number(zones));
    for (int i = 0; i < zones; ++i) {
        // The remainder keeps the zone number within three digits, so the bytes per zone stay
        // nearly constant and ten times the zones is ten times the data. The name has a two-digit
        // length in bytes, 09 for three characters of three UTF-8 bytes each.
        r += lvar(QByteArray::number(i % 1000)) + "09一号棚" + lvar("253") + lvar("655") + lvar("12000");
        for (int d = 0; d < 5; ++d)
            r += "1" + lvar("40");
        r += QByteArray(16, '1') + QByteArray(16, '0') + "12 55" + QByteArray(16, '0') + "1" + lvar("180")
            + lvar("500") + lvar("30000") + lvar("25") + "0";
        for (int g = 0; g < 3; ++g)
            r += lvar("1850") + lvar("3200") + lvar("12") + lvar("3") + lvar("40");
    }
    // The sixteen lists come after all the records, each with one value per zone. They must grow
    // with the count, since a reader that expects one value per zone would otherwise run out of
    // text.
    for (int l = 0; l < 16; ++l)
        for (int i = 0; i < zones; ++i)
            r += lvar("42");
    return r;
}

template <typename F> double best(F &&f, int runs = 7)
{
    // Higher than any real time, so the first run replaces it. The fastest run is kept because a
    // disturbance can add time to a run but not take any away.
    double b = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        b = std::min(b, t.nsecsElapsed() / 1e6);
    }
    return b;
}

// The same in processor time of the calling thread: on a busy machine the
// scheduler's turns fall into a long run far more often than into a short one,
// and wall time would charge them to the larger size.
template <typename F> double bestCpu(F &&f, int runs = 7)
{
    // Time of this thread in ms: 2 s and 500,000,000 ns give 2,500. Work that the measured
    // function hands to another thread is not counted, so this suits functions that do their work
    // in the calling thread.
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    };
    double b = 1e18;
    for (int i = 0; i < runs; ++i) {
        const double from = now();
        f();
        b = std::min(b, now() - from);
    }
    return b;
}

// Fastest of seven of each of two runs taken in turns, in processor time, printed in ms.
template <typename S, typename L> int pairedChild(S &&small, L &&large)
{
    // One run of each size in every turn, so that a slow spell of the machine falls on both. Each
    // bestCpu() call makes a single run, and the minimum over the seven turns is kept here.
    double fastSmall = 1e18, fastLarge = 1e18;
    for (int i = 0; i < 7; ++i) {
        fastSmall = std::min(fastSmall, bestCpu(small, 1));
        fastLarge = std::min(fastLarge, bestCpu(large, 1));
    }
    // Two numbers with one blank between them, the small size first: paired() splits the line at
    // the blank and reads them by position. A child that prints anything else to stdout would
    // break that.
    std::printf("%.4f %.4f\n", fastSmall, fastLarge);
    return 0;
}

// One child run: "config-cycle" fetches a configuration of 10,000 keys and one
// of 100,000, in turns, each seven times: it edits a value and stamps it as a
// save does, writes it back and sorts it. Prints the fastest of each in ms.
// Both sizes share the process, so that whatever slows a process (the
// processor it runs on, where its memory lies) slows both alike.
int configCycle()
{
    QStringList keys;
    // Fifty rules to a group: i = 120 gives group 2, rule 20. Each key is therefore unique, and
    // the value is i itself.
    for (int i = 0; i < 100000; ++i)
        keys << QStringLiteral("rule.1.group.%1.rule.%2.temperature=%3").arg(i / 50).arg(i % 50).arg(i);
    // Sorted as text, so group 10 comes before group 2. The small size takes the first 10,000 of
    // this order, not the first 10,000 made.
    std::sort(keys.begin(), keys.end());
    // Returns a function that owns its text and the key to edit, so joining the keys is done
    // before any timing starts. The key is the middle one without its value, cut at the equals
    // sign: set() then changes an existing entry instead of adding one.
    const auto cycle = [&](int count) {
        const QString text = keys.mid(0, count).join(QLatin1Char('^'));
        const QString edited = keys.value(count / 2).section(QLatin1Char('='), 0, 0);
        return [text, edited] {
            // A new object in each pass, so that each one parses the full text and no pass profits
            // from the one before.
            Properties p;
            p.saveFromString(text, QStringLiteral("^"));
            AutomationConfig config(p.readToObject());
            config.set(edited, QStringLiteral("245"));
            SaveAndApply::stamp(config);
            SaveAndApply::rebuild(p, config.ptr(), true);
            return p.readToString().size();
        };
    };
    return pairedChild(cycle(10000), cycle(100000));
}

// Ten times the data: seven processes that each time both sizes; the median of
// their ratios.
void paired(const char *mode, const char *what, const char *sizes, const char *figure)
{
    std::vector<double> small, large, ratio;
    for (int i = 0; i < 7; ++i) {
        QProcess p;
        // applicationFilePath() needs an application object, which main() creates before it calls
        // the sections that come through here.
        p.start(QCoreApplication::applicationFilePath(), {QLatin1String(mode)});
        p.waitForFinished(60000);
        const QList<QByteArray> ms = p.readAllStandardOutput().trimmed().split(' ');
        const double s = ms.value(0).toDouble(), l = ms.value(1).toDouble();
        small.push_back(s);
        large.push_back(l);
        // A child that printed no usable time gives s = 0. The ratio 99 stands far above the
        // target of 13, so such a run weighs as a miss and the division by zero is avoided.
        ratio.push_back(s > 0 ? l / s : 99);
    }
    std::printf("  %s, processor time, fastest of seven in each of seven processes, medians: ", what);
    // `sizes` is itself the format string, so it must hold exactly two conversions for doubles,
    // the small size first.
    std::printf(sizes, median(small), median(large));
    std::printf("; ratios");
    for (double r : ratio)
        std::printf(" %.2f", r);
    std::printf("\n");
    // Linear work gives a ratio of 10. Sorting grows a little faster: from 10,000 to 100,000 keys,
    // n log n gives 10 × 5/4 = 12.5, which 13 still admits. Quadratic work would give 100.
    report(figure, median(ratio), "x", 13);
}

// One child run: "zone-cycle" reads a zone reply of 1,000 zones and one of 10,000, in turns.
int zoneCycle()
{
    // Both replies are built once, before the timing, and the functions passed on refer to them,
    // so the measured time is that of the read alone.
    const QByteArray small = zoneReply(1000), large = zoneReply(10000);
    return pairedChild([&] { return QueryRoomListRequest::read(small).has_value(); },
        [&] { return QueryRoomListRequest::read(large).has_value(); });
}

void scaling()
{
    std::printf("Scaling: ten times the data, fastest of seven runs\n");
    paired("zone-cycle", "zone query", "1,000 zones %.2f ms, 10,000 zones %.2f ms",
        "zones, time for ten times as many");

    // A count that lies costs no more than the bytes that came: five runs each, medians.
    const auto peak = [&](const char *mode) {
        // Collects the added memory of five processes for the median, while `shown` keeps the full
        // line of the last one for the printout. The numbers printed may therefore differ from
        // those behind the ratio.
        std::vector<double> kb;
        QByteArray shown;
        for (int i = 0; i < 5; ++i) {
            QProcess p;
            p.start(
                QCoreApplication::applicationFilePath(), {QStringLiteral("zone-peak"), QLatin1String(mode)});
            p.waitForFinished(60000);
            shown = p.readAllStandardOutput().trimmed();
            kb.push_back(shown.split(' ').value(0).toDouble());
        }
        return std::pair{median(kb), shown};
    };
    const auto [trueKb, trueRun] = peak("true");
    const auto [claimedKb, claimedRun] = peak("claimed");
    std::printf(
        "  zone reply read, peak memory added (KiB, records, bytes): true %s, claiming a million %s\n",
        trueRun.constData(), claimedRun.constData());
    // When the true reply added no measurable memory there is nothing to divide by, and 99 makes
    // the figure a miss.
    report("peak memory, 1 MB claiming 1,000,000 zones / true 1 MB", trueKb > 0 ? claimedKb / trueKb : 99,
        "x", 1.5);

    paired("config-cycle", "configuration fetch-edit-sort", "10,000 keys %.2f ms, 100,000 keys %.2f ms",
        "configuration keys, time for ten times as many");

    // A day's history fetched page by page into the chart, then drawn whole.
    const auto history = [](int records) {
        QList<HistoryRecord> day;
        for (int i = 0; i < records; ++i) {
            HistoryRecord r;
            // Spreads the records evenly over the day: 1,440 records make one per minute, and with
            // 14,400 each minute is shared by ten. The last index, 14,399, gives minute 1,439,
            // which is written as "23:59".
            const int minute = i * 1440 / records;
            r.values.insert(QStringLiteral("date"),
                QStringLiteral("%1:%2")
                    .arg(minute / 60, 2, 10, QLatin1Char('0'))
                    .arg(minute % 60, 2, 10, QLatin1Char('0')));
            // A day's curve with the sensors' jitter, as a zone records it.
            const double phase = 2 * M_PI * minute / 1440;
            // The cosine is 1 at midnight and -1 at noon, so the value runs from 160 to 280, plus
            // a jitter of 0 to 2. The humidity below runs the other way, from 850 down to 550,
            // plus 0 to 4.
            r.values.insert(
                QStringLiteral("temprature"), QString::number(220 - int(60 * std::cos(phase)) + i % 3));
            r.values.insert(QStringLiteral("wet"), QString::number(700 + int(150 * std::cos(phase)) + i % 5));
            day << r;
        }
        constexpr int kPage = 100;
        QObject owner;
        PagedChart chart(&owner, PagedChart::Axis::TimeOfDay,
            {{"temp", QStringLiteral("温度"), QStringLiteral("temprature"), QStringLiteral("℃")},
                {"wet", QStringLiteral("湿度"), QStringLiteral("wet"), QStringLiteral("%"), 1}},
            {records + kPage, records / kPage + 2},
            [&](int first, const QString &, const PagedChart::Deliver &deliver) {
                // `first` counts from 1: a fetch from 101 delivers the records at index 100 to
                // 199. The last page may be shorter, as mid() stops at the end of the list. The
                // delivery happens within the call, so no event loop is needed between pages.
                deliver(day.mid(first - 1, kPage));
            });
        for (ToggleValue *box : chart.boxes())
            box->setChecked(true);
        QImage image(1200, 700, QImage::Format_ARGB32_Premultiplied);
        // Each timed run starts the chart again and then draws it, so the figure holds the loading
        // and the drawing together. The image is created once, outside the timing.
        return best([&] {
            chart.start(QStringLiteral("2026-12-28"));
            QPainter painter(&image);
            HistoryChart::draw(painter, QRectF(0, 0, 1200, 700), chart);
        });
    };
    const double hs = history(1440), hl = history(14400);
    std::printf(
        "  history into the chart and drawn: 1,440 records %.2f ms, 14,400 records %.2f ms\n", hs, hl);
    report("history records, time for ten times as many", hl / hs, "x", 13);
}

void views()
{
    std::printf("Views: every view kind opened and drawn, against the stand-in, ten rounds\n");
    FarmFixture f(QStringLiteral("127.0.250"));
    if (failed(f.started, "the stand-in could not start"))
        return;
    f.start();
    if (failed(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")), "the sign-in did not land"))
        return;
    std::vector<double> all;
    double worst = 0;
    QString worstKind;
    QMap<QString, double> slowestOf;
    for (int round = 0; round < 10; ++round) {
        for (const QString &kind : f.app->navigator()->kinds()) {
            QElapsedTimer t;
            t.start();
            // The time runs from here until a frame has been swapped, so it covers creating the
            // view, laying it out and drawing it. A view that is not drawn in time still enters
            // the list with its wait of about 2,000 ms, which misses the target of 100.
            f.app->navigator()->replace(kind);
            bool drawn = false;
            auto c = QObject::connect(f.window(), &QQuickWindow::frameSwapped, [&] { drawn = true; });
            f.window()->requestUpdate();
            if (!QTest::qWaitFor([&] { return drawn; }, 2000))
                std::printf("  %s was not drawn within 2 s\n", qPrintable(kind));
            // The slot holds a reference to `drawn`, which ends with this pass of the loop, so the
            // connection must go before that.
            QObject::disconnect(c);
            const double ms = t.nsecsElapsed() / 1e6;
            // The first round is left out, so that the one-time costs of opening a kind for the
            // first time do not count. Nine openings of each kind remain.
            if (round > 0) {
                all.push_back(ms);
                slowestOf[kind] = std::max(slowestOf.value(kind), ms);
                if (ms > worst)
                    worst = ms, worstKind = kind;
            }
        }
    }
    std::printf("  %zu openings; slowest %s\n", all.size(), qPrintable(worstKind));
    // The five slowest kinds, where a profile should start.
    QList<std::pair<double, QString>> ranked;
    // The time goes first in the pair because pairs compare by their first member, so sorting with
    // greater puts the slowest kind on top. The kind's name decides between equal times.
    for (auto it = slowestOf.cbegin(); it != slowestOf.cend(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(), std::greater<>());
    for (const auto &[ms, kind] : ranked.mid(0, 5))
        std::printf("    %-32s %7.2f ms\n", qPrintable(kind), ms);
    report("slowest view, opened and drawn", worst, "ms", 100);
    report("median view, opened and drawn", median(all), "ms", 50);

    std::printf("Memory: 2,000 view changes after a warm-up\n");
    const QStringList kinds = f.app->navigator()->kinds();
    const auto change = [&](int n) {
        // Walks through the kinds in a circle, so that each view replaces one of another kind.
        // Every call starts again with the first kind.
        for (int i = 0; i < n; ++i) {
            f.app->navigator()->replace(kinds[i % kinds.size()]);
            QCoreApplication::processEvents();
            // The stand-in keeps what it heard, and the test clock the timers of
            // views gone until it moves on; neither is the client's memory.
            f.farm.clearHeard();
            f.tick(0);
            // Objects given to deleteLater() are normally deleted when control returns to the
            // event loop. This loop does not return there, so their deletion is forced; otherwise
            // replaced views could pile up and look like a leak.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    change(400);
    // The warm-up has filled the caches, and the script engine's garbage is collected before the
    // first reading as well as before the last, so that the two readings compare like with like.
    f.app->engine()->collectGarbage();
    const qint64 before = residentKb();
    for (int step = 0; step < 4; ++step) {
        change(500);
        if (qEnvironmentVariableIsSet("BENCH_STEPS"))
            std::printf(
                "  after %d changes: %lld KiB\n", 500 * (step + 1), static_cast<long long>(residentKb()));
    }
    f.app->engine()->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 after = residentKb();
    std::printf("  resident memory %lld KiB before, %lld KiB after\n", static_cast<long long>(before),
        static_cast<long long>(after));
    report("memory growth over 2,000 view changes", 100.0 * double(after - before) / double(before), "%", 5);

    // A simulated day of a screen's polls every 10 s through the stand-in:
    // the growth of resident memory once 200 polls have warmed it up.
    const auto day = [&](int code, const char *polls) {
        int unheard = 0;
        const auto poll = [&](int ticks) {
            for (int i = 0; i < ticks; ++i) {
                f.farm.clearHeard();
                f.tick(10000);
                if (!QTest::qWaitFor([&] { return !f.farm.heard(code).isEmpty(); }, 1000))
                    ++unheard;
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        };
        poll(200);
        const qint64 before = residentKb();
        poll(8640);
        const qint64 after = residentKb();
        std::printf("  resident memory %lld KiB before, %lld KiB after 8,640 %s\n",
            static_cast<long long>(before), static_cast<long long>(after), polls);
        if (unheard)
            std::printf("  %d %s were not heard by the stand-in\n", unheard, polls);
        return 100.0 * double(after - before) / double(before);
    };

    std::printf("Memory: a simulated day of polling on the zone detail\n");
    CommonInformation::get().roomListSelectedIndex = 0;
    f.app->navigator()->replace(QStringLiteral("RoomDetailView"));
    report("memory growth over a day of polling", day(9, "polls"), "%", 5);

    std::printf("Memory: a simulated day of refreshes on the livestock cloud list\n");
    // Puts in place by hand the account and the server address that the cloud list is to use, in
    // place of a sign-in through the screens. This has to come before the view opens, since the
    // view may ask as soon as it exists.
    auto &ci = CommonInformation::get();
    ci.usercode = ci.orvelUserCode = QStringLiteral("farmadmin");
    ci.passwd = ci.orvelUserPwd = QStringLiteral("yun2024");
    ci.isOnOrvel = true;
    HostConnection::setServerip(ci.orvelAddr());
    HostConnection::setPort(ci.orvelPort);
    f.app->navigator()->replace(QStringLiteral("BreedingOrvelRoomListView"));
    report("memory growth over a day of cloud list refreshes", day(84, "refreshes"), "%", 5);
    // Counts the requests that are still children of the view. A day of refreshes that each left
    // its request behind would show here in the thousands, while the target allows one.
    const int alive = int(f.view()->findChildren<OrvelLoginRequest *>().size());
    std::printf("  %d sign-in requests alive\n", alive);
    report("sign-in requests alive after a day of refreshes", alive, "", 1);
}

// Memory over 2,000 entries into a cloud house and returns to the cloud list,
// each through the stand-in: every switch points the shared connection at
// another server, and none may keep the connection it left.
void houseEntries()
{
    std::printf("Memory: 2,000 house entries and returns to the cloud list\n");
    FarmFixture f(QStringLiteral("127.0.252"));
    if (failed(f.started, "the stand-in could not start"))
        return;
    f.start();
    if (failed(f.cloudSignIn(QStringLiteral("farmadmin"), QStringLiteral("yun2024")),
            "the cloud sign-in did not land"))
        return;
    // Counts the steps that did not land, over the warm-up as well as the measured rounds. A round
    // that breaks off adds to it and the next round tries again from the list, so one slow step
    // does not end the run.
    int stuck = 0;
    const auto reach = [&](const char *kind) {
        if (QTest::qWaitFor([&] { return f.kind() == QLatin1String(kind); }, 3000))
            return true;
        ++stuck;
        return false;
    };
    const auto roundTrip = [&] {
        // The first row shows that the cloud list has arrived. Opening a house before that would
        // have no entry to act on.
        if (!QTest::qWaitFor([&] { return f.find(QStringLiteral("row0")) != nullptr; }, 3000)) {
            ++stuck;
            return;
        }
        // Calls the list's handler directly with the first house, then follows the screens as a
        // user would: password, sign-in, zone list and back. Each step waits for its view to show
        // before the next, since the sign-in is answered asynchronously.
        QMetaObject::invokeMethod(f.view(), "all_room_list_clickHandler", Q_ARG(int, 0));
        if (!reach("OrvelLoginRoomView"))
            return;
        f.type(QStringLiteral("password"), QStringLiteral("lvye01"));
        f.click(QStringLiteral("bt_login"));
        if (!reach("RoomListView"))
            return;
        // The zone list's first answer takes its loading notice away.
        f.tick(300);
        if (!QTest::qWaitFor([&] { return !f.popup(QStringLiteral("MessageBox")); }, 3000))
            ++stuck;
        f.click(QStringLiteral("enter_roomlist"));
        reach("OrvelRoomListView");
    };
    const auto run = [&](int n) {
        for (int i = 0; i < n; ++i) {
            roundTrip();
            f.farm.clearHeard();
            f.tick(0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    // Two hundred round trips settle caches and pools before the first reading, so the growth
    // reported belongs to the 2,000 that follow.
    run(200);
    f.app->engine()->collectGarbage();
    const qint64 before = residentKb();
    run(2000);
    f.app->engine()->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qint64 after = residentKb();
    std::printf("  resident memory %lld KiB before, %lld KiB after; %d steps did not land; "
                "%d forgotten connections still held\n",
        static_cast<long long>(before), static_cast<long long>(after), stuck,
        HostConnection::forgottenCount());
    // Counts as one miss however many steps failed: the memory figure holds for complete round
    // trips, so it must not pass as met when some were cut short.
    if (stuck)
        ++misses;
    report("memory growth over 2,000 house entries and returns",
        100.0 * double(after - before) / double(before), "%", 5);
}

// The monitoring wall with 200 tiles: one refresh's answer shown, and memory
// over many refreshes through the stand-in.
void wall()
{
    std::printf("Wall: 200 tiles on 1920 x 1080\n");
    FarmFixture f(QStringLiteral("127.0.251"));
    if (failed(f.started, "the stand-in could not start"))
        return;
    // Fifty houses of four zones each behind the relay.
    standin::Farm &farm = f.farm.farm();
    // Copies, not references: the loop below appends to farm.houses, and a list that grows may
    // move its elements.
    const standin::House model = *farm.house(3);
    QList<standin::Zone> zones = farm.house(1)->zones;
    // Clears the offline mark of the fourth zone in the copy, which leaves house 1 itself as it
    // was. All the new houses get these zones.
    zones[3].offlineSince.reset();
    standin::CloudAccount *account = farm.account(QStringLiteral("farmadmin"));
    account->houses.clear();
    for (int i = 0; i < 50; ++i) {
        standin::House h = model;
        // Each house needs its own id and remote code, here 100 to 149 and 3000000 to 3000049. The
        // account lists the ids, and its former houses were cleared, so the wall shows these fifty
        // and no others.
        h.id = 100 + i;
        h.remoteCode = 3000000 + i;
        h.name = QStringLiteral("监控温室%1").arg(i + 1);
        h.zones = zones;
        farm.houses << h;
        account->houses << h.id;
    }
    // Fifty houses fit on one page, so the first page asked for below carries all 200 zones.
    farm.pageSize = 50;
    f.start();
    Device::setScreenSize(QSize(1920, 1080));
    auto &ci = CommonInformation::get();
    ci.usercode = ci.orvelUserCode = QStringLiteral("farmadmin");
    ci.passwd = ci.orvelUserPwd = QStringLiteral("yun2024");
    HostConnection::setServerip(ci.orvelAddr());
    HostConnection::setPort(ci.orvelPort);

    // Two house lists a minute apart, so that every value moves. One answer of
    // the cloud carries at most 9,999 bytes, fewer than 200 zones take: the
    // lists go to the wall's answer handler whole.
    QList<CloudReply> answers;
    for (int minute : {0, 1})
        answers << CloudReply{QStringLiteral("00"), QStringLiteral("1"),
            farm.houseListText(*account, 1, f.clock.now().addSecs(60 * minute))};
    std::printf("  the house list of 200 zones is %lld bytes\n",
        static_cast<long long>(answers[0].houses.toUtf8().size()));
    ci.orvelHouses = answers[0].houses;
    QElapsedTimer opening;
    opening.start();
    f.app->navigator()->replace(QStringLiteral("RoomListWinView"));
    auto *view = qobject_cast<RoomListWinView *>(f.view());
    QCoreApplication::processEvents();
    std::printf(
        "  %d tiles; the wall opened in %.1f ms\n", view->tiles->count(), opening.nsecsElapsed() / 1e6);
    // A wall with another number of tiles would make the timings below meaningless as figures for
    // 200, so it counts as a miss.
    if (view->tiles->count() != 200)
        ++misses;
    // Keeps the addresses of the tiles in their order, for comparison after the refreshes.
    const std::vector<RoomItemGroup *> first = view->tiles->all();

    std::vector<double> shown, drawn;
    // Raised before each answer is handed over, so that no two answers carry the same number.
    quint64 asked = 1000;
    for (int i = 0; i < 60; ++i) {
        QElapsedTimer t;
        t.start();
        view->onOrvelLoginBack(++asked, answers[i % 2]);
        shown.push_back(t.nsecsElapsed() / 1e6);
        bool swapped = false;
        auto c = QObject::connect(f.window(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
        f.window()->requestUpdate();
        if (!QTest::qWaitFor([&] { return swapped; }, 2000))
            std::printf("  a refresh was not drawn within 2 s\n");
        QObject::disconnect(c);
        drawn.push_back(t.nsecsElapsed() / 1e6);
    }
    // The same pointers in the same order mean that the tiles were updated and not rebuilt. A
    // rebuild would show the same values, but at a higher cost and with a new set of objects each
    // time.
    const bool inPlace = view->tiles->all() == first;
    const double slowest = *std::max_element(shown.begin(), shown.end());
    std::printf(
        "  a refresh of 200 tiles: median %.2f ms, slowest %.2f ms; with the next frame drawn: median "
        "%.2f ms; tiles kept in place: %s\n",
        median(shown), slowest, median(drawn), inPlace ? "yes" : "no");
    if (!inPlace)
        ++misses;
    report("refresh of 200 tiles, answer shown (slowest of 60)", slowest, "ms", 50);

    // Memory: answers shown again and again, each moving every value.
    const auto showMany = [&](int n) {
        for (int i = 0; i < n; ++i) {
            view->onOrvelLoginBack(++asked, answers[i % 2]);
            f.window()->requestUpdate();
            QCoreApplication::processEvents();
        }
        f.app->engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The warm-up ends with the same collection of garbage and deferred deletions as the measured
    // part, because both go through showMany().
    showMany(200);
    const qint64 before = residentKb();
    showMany(2000);
    const qint64 after = residentKb();
    std::printf("  resident memory %lld KiB before, %lld KiB after 2,000 refreshes of 200 tiles\n",
        static_cast<long long>(before), static_cast<long long>(after));
    report("memory growth over 2,000 refreshes", 100.0 * double(after - before) / double(before), "%", 2);

    // Real refreshes every 5 s by the wall's own clock, as many zones as one answer carries.
    farm.pageSize = 30;
    f.app->navigator()->replace(QStringLiteral("RoomListWinView"));
    // Opening the view again replaces the wall used so far, so the pointer is fetched anew; the
    // old one must not be used from here on.
    view = qobject_cast<RoomListWinView *>(f.view());
    int unanswered = 0;
    int shownCount = 0;
    QObject::connect(view, &RoomListWinView::refreshed, view, [&] { ++shownCount; });
    for (int i = 0; i < 300; ++i) {
        // The count is kept before the clock moves, so that the wait ends only for a refresh shown
        // after this tick. A refresh that comes during the tick itself is counted too.
        const int shownBefore = shownCount;
        f.tick(RoomListWinView::kRefreshMs);
        if (!QTest::qWaitFor([&] { return shownCount != shownBefore; }, 2000))
            ++unanswered;
        f.farm.clearHeard();
    }
    std::printf(
        "  through the stand-in: %d tiles, 300 refreshes, %d not shown within 2 s, %d requests alive\n",
        view->tiles->count(), unanswered, int(view->findChildren<OrvelLoginRequest *>().size()));
    if (unanswered)
        ++misses;
}
// A day's history against the stand-in with every series the house shows,
// as the history screen draws it, drawn again and again.
void chartRedraw()
{
    std::printf("Responsiveness: a day's history with every series redrawn\n");
    FarmFixture f(QStringLiteral("127.0.252"));
    if (failed(f.started, "the stand-in could not start"))
        return;
    // With 500 records to a page, the 1,440 records of the day arrive in three pages: 500, 500 and
    // 440.
    f.farm.farm().historyPageSize = 500;
    f.start();
    if (failed(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")), "the sign-in did not land"))
        return;
    CommonInformation::get().setSerial(QStringLiteral("1"));
    f.app->navigator()->replace(QStringLiteral("HistoryMapVIew"));
    auto *view = qobject_cast<ChartReportView *>(f.view());
    view->datalist->prev_month();
    // One record for each minute, 24 × 60 = 1,440. The wait asks for the exact number, because
    // drawing a day that is still loading would be faster and give a false figure.
    if (!QTest::qWaitFor([&] { return view->histchar()->all().size() == 1440; }, 10000)) {
        std::printf("  the day's 1,440 records did not arrive\n");
        ++misses;
        return;
    }
    for (ToggleValue *box : view->histchar()->boxes())
        box->click(true);
    auto *chart = qobject_cast<HistoryChart *>(f.find(QStringLiteral("histchar")));
    QImage image(QSize(int(chart->width()), int(chart->height())), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    for (int i = 0; i < 20; ++i) {
        image.fill(Qt::white);
        // The fill and the painter's set-up come before the timer, so that the figure holds the
        // drawing of the chart alone. The image has the size of the chart on screen.
        QPainter painter(&image);
        QElapsedTimer t;
        t.start();
        HistoryChart::draw(painter, QRectF(QPointF(0, 0), chart->size()), *view->histchar());
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("  %lld records, %d series on %d x %d: median %.1f ms\n",
        static_cast<long long>(view->histchar()->all().size()), int(view->histchar()->drawn().size()),
        image.width(), image.height(), median(ms));
    report(
        "redraw of a day, every series (slowest of 20)", *std::max_element(ms.begin(), ms.end()), "ms", 100);
}

// A camera server that takes the connection and says nothing: the screen
// answers meanwhile, and the way back is quick. Three times.
void silentCamera()
{
    std::printf("Responsiveness: a camera that takes the connection and says nothing, three times\n");
    // Declared before the fixture, so it is destroyed after it: the client is gone before its
    // silent camera closes.
    QTcpServer silent;
    FarmFixture f(QStringLiteral("127.0.253"));
    if (!f.started || !silent.listen(QHostAddress(f.farm.options().address), standin::kCameraPort)) {
        std::printf("  the stand-in or the silent camera could not start\n");
        ++misses;
        return;
    }
    f.start();
    qint64 stall = 0;
    double leave = 0;
    for (int round = 0; round < 3; ++round) {
        if (!openPlayer(f, round == 0)) {
            std::printf("  the player did not open\n");
            ++misses;
            return;
        }
        if (!QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 3000)) {
            std::printf("  the player did not connect\n");
            ++misses;
            return;
        }
        // Takes the waiting connections out of the queue, so that the next round waits for a new
        // one. The sockets stay open as children of the server and are neither read nor written,
        // which is the silence wanted here.
        while (silent.hasPendingConnections())
            silent.nextPendingConnection();
        // The worst of the three rounds counts, both here and for the way back.
        stall = std::max(stall, longestStall(1500));
        f.settle();
        QElapsedTimer leaving;
        leaving.start();
        // Timed from the click until the zone detail is the current view. Closing the player
        // therefore has to finish, or at least not hold up the change of view, while its
        // connection is still open.
        f.clickNow(f.find(QStringLiteral("bt_back")));
        if (!QTest::qWaitFor([&] { return f.kind() == QLatin1String("RoomDetailView"); }, 5000)) {
            std::printf("  the player was not left\n");
            ++misses;
            return;
        }
        leave = std::max(leave, leaving.nsecsElapsed() / 1e6);
    }
    report("longest event-loop stall while the camera connects", double(stall), "ms", 100);
    report("leaving the player of a silent camera (slowest of 3)", leave, "ms", 500);
}

// The multi-house monitor with fifty houses, five of them hanging: the
// longest turn of the event loop over rounds of polls.
void fiftyHouses()
{
    std::printf("Responsiveness: the multi-house monitor of fifty houses, ten rounds of polls\n");
    FarmFixture f(QStringLiteral("127.0.254"), {}, 8080);
    const QString error
        = f.started ? addFiftyHouses(f, testNet(QStringLiteral("127.0.254.1"))) : f.startError;
    if (!error.isEmpty()) {
        std::printf("  the stand-in could not start: %s\n", qPrintable(error));
        ++misses;
        return;
    }
    f.start();
    CommonInformation::get().usercode = QStringLiteral("boss");
    QElapsedTimer build;
    build.start();
    f.app->navigator()->replace(QStringLiteral("LocalView"));
    const double buildMs = build.nsecsElapsed() / 1e6;
    auto *view = qobject_cast<LocalView *>(f.view());
    // Counts the tiles that have a zone to show, over all blocks of the wall; hasZone() adds 1 or
    // 0.
    const auto withData = [&] {
        int n = 0;
        for (LocalHouseRoom *block : view->blocks())
            for (LocalItem *tile : block->roomarray())
                n += tile->hasZone();
        return n;
    };
    // The rounds start once the live tiles have their data, so that the first filling of the wall
    // is not measured as polling.
    if (!QTest::qWaitFor([&] { return withData() == kFiftyHousesLiveTiles; }, 10000)) {
        std::printf("  the live zones did not all show\n");
        ++misses;
        return;
    }
    qint64 longest = 0;
    int unheard = 0;
    for (int round = 0; round < 10; ++round) {
        const int asked = int(f.farm.heard(9).size());
        QElapsedTimer gap;
        gap.start();
        // The tick can start the polls, so its own duration counts as a turn of the event loop
        // too.
        f.tick(5000);
        longest = std::max(longest, gap.elapsed());
        QElapsedTimer wait;
        wait.start();
        while (int(f.farm.heard(9).size()) < asked + 44 && wait.elapsed() < 10000) {
            // Restarted for each turn, so that the longest single turn is found and not the sum.
            // processEvents() takes no further events once 10 ms have passed, so a turn far beyond
            // that points to a handler that held the loop by itself.
            gap.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            longest = std::max(longest, gap.elapsed());
        }
        // Adds 1 for a round that reached the 10 s limit before 44 further zone queries had been
        // heard.
        unheard += int(f.farm.heard(9).size()) < asked + 44;
    }
    std::printf("  the wall of 50 houses built in %.1f ms", buildMs);
    if (unheard)
        std::printf("; %d rounds not all heard within 10 s", unheard);
    std::printf("\n");
    if (unheard)
        ++misses;
    report("longest event-loop turn while fifty houses poll", double(longest), "ms", 250);
}

// Every reader of the client over every broken reply that its test gives it.
void brokenReplies()
{
    std::printf("Responsiveness: every reader over cut, refused and absurd replies\n");
    double slowest = 0;
    QString slowestReader;
    int replies = 0;
    for (const replies::Reader &reader : replies::readers()) {
        // The good reply and its broken forms are made outside the timer. Each read is timed on
        // its own, because the target concerns the slowest single reply: an average over many
        // quick refusals would hide one that takes long.
        const QByteArray good = replies::goodReply(reader);
        for (const QByteArray &reply : replies::brokenReplies(good)) {
            QElapsedTimer one;
            one.start();
            reader.read(reply);
            const double ms = one.nsecsElapsed() / 1e6;
            ++replies;
            if (ms > slowest)
                slowest = ms, slowestReader = QLatin1String(reader.name);
        }
    }
    std::printf("  %d replies; the slowest read by %s\n", replies, qPrintable(slowestReader));
    report("slowest read of a broken reply", slowest, "ms", 500);
}
} // namespace

int main(int argc, char **argv)
{
    // The child modes are handled before anything else, so that the process does nothing but its
    // one measurement. firstFrame() has to create the application itself, after its clock has
    // started; the other three run without one.
    if (argc >= 3 && QByteArray(argv[1]) == "first-frame")
        return firstFrame(argc, argv, argv[2]);
    if (argc >= 3 && QByteArray(argv[1]) == "zone-peak")
        return zonePeak(argv[2]);
    if (argc >= 2 && QByteArray(argv[1]) == "config-cycle")
        return configCycle();
    if (argc >= 2 && QByteArray(argv[1]) == "zone-cycle")
        return zoneCycle();
    const QByteArray only = argc >= 2 ? QByteArray(argv[1]) : QByteArray();
    // startup() runs before there is an application object, so it gets the program's path from the
    // command line.
    const QString self = QString::fromLocal8Bit(argv[0]);
    if (only.isEmpty() || only == "startup")
        startup(self);
    // One application for the sections in this process; the chart draws text.
    std::optional<QGuiApplication> app;
    // Created after the start-up section, whose children make their own, and left out when that
    // section is the only one asked for. The optional keeps it alive to the end of main(), past
    // all the fixtures.
    if (only != "startup") {
        app.emplace(argc, argv);
        QGuiApplication::setApplicationName(QStringLiteral("Tendwell"));
    }
    if (only.isEmpty() || only == "scaling")
        scaling();
    // The memory figures over view changes and polling are part of views(), so "memory" runs that
    // section as well, and houseEntries() after it. "views" alone leaves the house entries out.
    if (only.isEmpty() || only == "views" || only == "memory")
        views();
    if (only.isEmpty() || only == "memory")
        houseEntries();
    if (only.isEmpty() || only == "wall")
        wall();
    if (only.isEmpty() || only == "responsiveness") {
        chartRedraw();
        silentCamera();
        fiftyHouses();
        brokenReplies();
    }
    std::printf("%s\n", misses ? "Some targets were missed." : "Every target was met.");
    // The exit code is 1 for any number of misses, so that a script can tell the outcome without
    // reading the text.
    return misses ? 1 : 0;
}
