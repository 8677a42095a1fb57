#include "HistoryChart.h"

#include "PagedChart.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
// The points of a polyline that fall into one pixel column, reduced to the
// ones that can show: first, lowest, highest and last, in the order they came.
struct Column {
    bool open = false;
    int x = 0;
    QPointF first, low, high, last;
    qsizetype lowAt = 0, highAt = 0, count = 0;

    void add(const QPointF &point, QList<QPointF> &run)
    {
        const int at = int(std::floor(point.x()));
        if (open && at != x)
            emitInto(run);
        if (!open) {
            open = true;
            x = at;
            first = low = high = point;
            lowAt = highAt = count = 0;
        }
        if (point.y() < low.y()) {
            low = point;
            lowAt = count;
        }
        if (point.y() > high.y()) {
            high = point;
            highAt = count;
        }
        last = point;
        ++count;
    }
    void emitInto(QList<QPointF> &run)
    {
        if (!open)
            return;
        open = false;
        run << first;
        if (count == 1)
            return;
        const bool lowFirst = lowAt <= highAt;
        for (const auto &[point, at] : {lowFirst ? std::pair{low, lowAt} : std::pair{high, highAt},
                 lowFirst ? std::pair{high, highAt} : std::pair{low, lowAt}})
            if (at != 0 && at != count - 1)
                run << point;
        run << last;
    }
};

// Fourteen colours that stay apart on white, also for colour-blind eyes where possible.
const QColor kColours[] = {QColor(0xD6, 0x27, 0x28), QColor(0x1F, 0x77, 0xB4), QColor(0xFF, 0x9F, 0x00),
    QColor(0x6A, 0x3D, 0x9A), QColor(0x8C, 0x56, 0x4B), QColor(0x2C, 0xA0, 0x2C), QColor(0x17, 0xBE, 0xCF),
    QColor(0x00, 0x5F, 0x73), QColor(0xE3, 0x77, 0xC2), QColor(0x7F, 0x7F, 0x7F), QColor(0xBC, 0xBD, 0x22),
    QColor(0x00, 0x00, 0x00), QColor(0xFB, 0x6A, 0x4A), QColor(0xA6, 0x76, 0x1D)};

struct Range {
    double low = 0, high = 1;
    bool any = false;
    void add(double v)
    {
        if (!any)
            low = high = v;
        low = std::min(low, v);
        high = std::max(high, v);
        any = true;
    }
    // Widens to round steps; returns the step.
    double nice(int ticks)
    {
        if (!any)
            return 0.2;
        if (high - low < 1e-9) {
            low -= 1;
            high += 1;
        }
        const double raw = (high - low) / ticks;
        const double mag = std::pow(10, std::floor(std::log10(raw)));
        double step = mag;
        for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
            if (raw <= m * mag) {
                step = m * mag;
                break;
            }
        // A value on a gridline stays on it, whatever the division rounds to.
        low = std::floor(low / step + 1e-9) * step;
        high = std::ceil(high / step - 1e-9) * step;
        return step;
    }
};

std::optional<double> valueOf(const HistoryRecord &r, const QString &key)
{
    if (r.failed.contains(key))
        return std::nullopt;
    const auto it = r.values.constFind(key);
    if (it == r.values.cend() || it->isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = it->toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional(v) : std::nullopt;
}

// The decimal places that a step needs: 2.5 one, 0.25 two, 20 none.
int placesOf(double step)
{
    int places = 0;
    for (double scaled = step; places < 9; scaled *= 10, ++places)
        if (std::abs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, scaled))
            break;
    return places;
}

// A gridline's value as the shortest text that reads it exactly.
QString tickText(double v, int places)
{
    QString text = QString::number(v, 'f', places);
    if (places > 0) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The gridlines of an axis that nice() has widened: each value and its label.
QList<std::pair<double, QString>> ticksOf(const Range &range, double step)
{
    QList<std::pair<double, QString>> ticks;
    const int places = placesOf(step);
    // Counted from the low end, so that steps add no rounding of their own.
    for (int k = 0;; ++k) {
        const double v = range.low + k * step;
        if (v > range.high + step / 2)
            break;
        ticks.append({v, tickText(v, places)});
    }
    return ticks;
}
// The time axis of the records shown, minutes of the day or days of the month:
// widens `time` to what the axis spans and gives its ticks, whole hours or
// days, about six of them, none outside the day or before the first.
QList<std::pair<double, QString>> timeTicksOf(Range &time, bool day)
{
    if (!time.any) {
        time.low = day ? 0 : 1;
        time.high = day ? 24 * 60 : 31;
        time.any = true;
    } else if (time.high - time.low < 1e-9) {
        time.low -= day ? 30 : 0.5;
        time.high += day ? 30 : 0.5;
    }
    const double span = time.high - time.low;
    const double unit = day ? 60 : 1;
    double every = unit;
    for (double m : {1.0, 2.0, 3.0, 4.0, 6.0, 12.0, 24.0})
        if (span / (m * unit) <= 6) {
            every = m * unit;
            break;
        }
    if (!day)
        every = std::max(1.0, std::ceil(span / 6));
    else if (span <= 90)
        every = span <= 30 ? 5 : 15;
    QList<std::pair<double, QString>> ticks;
    for (int k = int(std::ceil(time.low / every - 1e-9));; ++k) {
        const double t = k * every;
        if (t > time.high + 1e-9)
            break;
        if (t < (day ? 0 : 1) || (day && t > 24 * 60))
            continue;
        ticks.append({t,
            day ? QStringLiteral("%1:%2")
                      .arg(int(t) / 60 % 24 + (int(t) == 1440 ? 24 : 0), 2, 10, QLatin1Char('0'))
                      .arg(int(t) % 60, 2, 10, QLatin1Char('0'))
                : QStringLiteral("%1日").arg(int(t))});
    }
    return ticks;
}
} // namespace

HistoryChart::HistoryChart(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void HistoryChart::setChart(PagedChart *chart)
{
    if (chart_ == chart)
        return;
    if (chart_)
        disconnect(chart_, nullptr, this, nullptr);
    chart_ = chart;
    if (chart_) {
        connect(chart_, &PagedChart::shownChanged, this, [this] { update(); });
        connect(chart_, &PagedChart::seriesChanged, this, [this] { update(); });
    }
    emit chartChanged();
    update();
}

QColor HistoryChart::colour(int series) { return kColours[series % std::size(kColours)]; }

QStringList HistoryChart::timeLabels(double first, double last, bool timeOfDay)
{
    Range time;
    time.add(first);
    time.add(last);
    QStringList labels;
    for (const auto &tick : timeTicksOf(time, timeOfDay))
        labels << tick.second;
    return labels;
}

QStringList HistoryChart::valueLabels(double lowest, double highest)
{
    Range range;
    range.add(lowest);
    range.add(highest);
    const double step = range.nice(5);
    QStringList labels;
    for (const auto &tick : ticksOf(range, step))
        labels << tick.second;
    return labels;
}

void HistoryChart::paint(QPainter *painter)
{
    if (!chart_)
        return;
    draw(*painter, boundingRect(), *chart_);
}

QString HistoryChart::hint(const PagedChart &chart)
{
    if (chart.shown().isEmpty())
        return chart.date().isEmpty() ? chart.prompt() : QStringLiteral("所选时段没有记录");
    return chart.drawn().isEmpty() ? QStringLiteral("请勾选要显示的曲线") : QString();
}

void HistoryChart::draw(QPainter &p, const QRectF &area, const PagedChart &chart)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(20);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const QList<int> drawn = chart.drawn();
    const QList<HistoryRecord> &records = chart.shown();

    // Legend: one swatch and name per drawn series, wrapped over lines.
    double lx = area.left() + 16, ly = area.top() + 10;
    const double lineHeight = fm.height() + 8;
    for (int s : drawn) {
        const ChartSeries &series = chart.series().at(s);
        const QString text = series.unit.isEmpty()
            ? series.legend
            : series.legend + QStringLiteral("（") + series.unit + QStringLiteral("）");
        const double w = 34 + fm.horizontalAdvance(text) + 18;
        if (lx + w > area.right() - 8 && lx > area.left() + 16) {
            lx = area.left() + 16;
            ly += lineHeight;
        }
        p.setPen(QPen(colour(s), 4));
        p.drawLine(QPointF(lx, ly + lineHeight / 2 - 4), QPointF(lx + 26, ly + lineHeight / 2 - 4));
        p.setPen(QColor(0x1B, 0x25, 0x20));
        p.drawText(QRectF(lx + 34, ly, w, lineHeight - 8), Qt::AlignVCenter | Qt::AlignLeft, text);
        lx += w;
    }
    const double top = drawn.isEmpty() ? area.top() + 20 : ly + lineHeight + 8;

    // Ranges of the two value axes and of time.
    // Each record's place and each drawn value are read once, then reused.
    Range axis[2], time;
    QList<double> xs(records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        time.add(xs[i] = chart.position(records.at(i), int(i)));
    QList<QList<std::optional<double>>> values;
    for (int s : drawn) {
        const ChartSeries &series = chart.series().at(s);
        QList<std::optional<double>> column(records.size());
        for (qsizetype i = 0; i < records.size(); ++i)
            if ((column[i] = valueOf(records.at(i), series.key)))
                axis[series.axis].add(*column[i]);
        values << column;
    }
    const double steps[2] = {axis[0].nice(5), axis[1].nice(5)};
    const bool day = chart.axis() == PagedChart::Axis::TimeOfDay;
    const QList<std::pair<double, QString>> timeTicks = timeTicksOf(time, day);

    const double leftMargin = 76, rightMargin = axis[1].any ? 86 : 24, bottomMargin = 44;
    const QRectF plot(area.left() + leftMargin, top, area.width() - leftMargin - rightMargin,
        std::max(40.0, area.bottom() - bottomMargin - top));
    const QColor grid(0xE4, 0xE8, 0xE2), ink(0x66, 0x73, 0x6B);
    p.setPen(QPen(grid, 1));
    p.drawRect(plot);

    // Value ticks: left from the left axis; the right axis shares the grid lines.
    for (int a = 0; a < 2; ++a) {
        if (!axis[a].any)
            continue;
        for (const auto &[v, text] : ticksOf(axis[a], steps[a])) {
            const double y = plot.bottom() - (v - axis[a].low) / (axis[a].high - axis[a].low) * plot.height();
            if (a == 0 || !axis[0].any) {
                p.setPen(QPen(grid, 1));
                p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            }
            p.setPen(ink);
            const QRectF label = a == 0 ? QRectF(area.left(), y - 12, leftMargin - 8, 24)
                                        : QRectF(plot.right() + 8, y - 12, rightMargin - 8, 24);
            p.drawText(label, (a == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
        }
    }

    const double span = time.high - time.low;
    const auto xOf = [&](double t) { return plot.left() + (t - time.low) / span * plot.width(); };
    for (const auto &[t, text] : timeTicks) {
        const double x = xOf(t);
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(ink);
        p.drawText(QRectF(x - 50, plot.bottom() + 6, 100, 30), Qt::AlignHCenter | Qt::AlignTop, text);
    }

    // The lines; a gap wherever a value is failed or missing.
    p.setClipRect(plot.adjusted(-3, -3, 3, 3));
    for (qsizetype d = 0; d < drawn.size(); ++d) {
        const int s = drawn.at(d);
        const QList<std::optional<double>> &column = values.at(d);
        const ChartSeries &series = chart.series().at(s);
        const Range &r = axis[series.axis];
        const double h = r.high - r.low;
        // Runs of values between gaps, each drawn as one polyline. Within one
        // pixel column only the first, lowest, highest and last points can
        // show, so a long history costs no more to stroke than the chart is wide.
        QList<QPointF> run;
        run.reserve(std::min<qsizetype>(records.size(), 4 * qsizetype(plot.width()) + 8));
        Column pixel;
        p.setPen(QPen(colour(s), 2.5, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        p.setBrush(Qt::NoBrush);
        const auto flush = [&] {
            pixel.emitInto(run);
            if (run.size() > 1)
                p.drawPolyline(run.constData(), int(run.size()));
            run.clear();
        };
        for (qsizetype i = 0; i < records.size(); ++i) {
            const auto &v = column.at(i);
            if (!v) {
                flush();
                continue;
            }
            pixel.add(QPointF(xOf(xs.at(i)), plot.bottom() - (*v - r.low) / h * plot.height()), run);
        }
        flush();
        // Few points: each one shows, so that a lone value between gaps is seen.
        if (records.size() < 40) {
            p.setBrush(colour(s));
            for (qsizetype i = 0; i < records.size(); ++i)
                if (const auto &v = column.at(i))
                    p.drawEllipse(
                        QPointF(xOf(xs.at(i)), plot.bottom() - (*v - r.low) / h * plot.height()), 3.5, 3.5);
        }
    }
    p.setClipping(false);
    if (const QString text = hint(chart); !text.isEmpty()) {
        p.setPen(ink);
        if (records.isEmpty()) {
            font.setPixelSize(26);
            p.setFont(font);
        }
        p.drawText(plot, Qt::AlignCenter, text);
    }
    p.restore();
}
