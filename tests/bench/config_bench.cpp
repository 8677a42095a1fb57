#include "ClimateRules.h"
#include "Dictory.h"
#include "SaveAndApply.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

// How the cost of parsing, sorting and packing a configuration grows with its
// number of keys. Prints the times and their ratio for ten times the keys.
namespace {
QString configText(int points)
{
    QStringList lines;
    for (int g = 1; g <= points; ++g)
        for (int r = 1; r <= 5; ++r)
            for (const QString &f : ClimateRules::kEntryFields)
                lines << QStringLiteral("rule.1.group.%1.rule.%2.%3=%4").arg(g).arg(r).arg(f).arg(g * r);
    // As the controller serves it back: the sorted text of the last upload.
    std::sort(lines.begin(), lines.end());
    return lines.join(QLatin1Char('^'));
}

// The fastest of several runs, in nanoseconds per pass.
qint64 cost(const QString &text, int repeats)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < repeats; ++i) {
            Properties parsed;
            parsed.saveFromString(text, QStringLiteral("^"));
            Properties store;
            SaveAndApply::rebuild(store, parsed.readToObject());
            Field f = Dictory::clone("lllllldata");
            f.setStringData(store.readToString() + QStringLiteral("^#$"));
            if (!f.fits() || f.pack().isEmpty())
                return -1;
        }
        best = std::min(best, t.nsecsElapsed() / repeats);
    }
    return best;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 small = cost(configText(40), 20), large = cost(configText(400), 2);
    if (small <= 0 || large <= 0)
        return 1;
    std::printf("1,000 keys: %.2f ms; 10,000 keys: %.2f ms; ratio %.1f\n", small / 1e6, large / 1e6,
        double(large) / double(small));
    // Ten times the keys may cost at most thirteen times as long.
    return double(large) / double(small) <= 13 ? 0 : 2;
}
