/*
 * Collects history records through fetch_ into all_data and keeps in mapdata the part to show.
 * start() asks for page after page, each reply requesting the next, while startWhole() expects a
 * single reply. Both raise run_, the number by which late replies of an earlier run are
 * recognised. Zoom and slider only move the window over records already held, without a new
 * request.
 */
#include "PagedChart.h"

#include <cmath>

PagedChart::PagedChart(QObject *parent, Axis axis, QList<ChartSeries> series, PagingLimit limit, Fetch fetch)
    : QObject(parent), axis_(axis), series_(std::move(series)), limit_(limit), fetch_(std::move(fetch))
{
    for (const ChartSeries &s : series_) {
        auto *box = new ToggleValue(parent, s.box, s.legend);
        // Ticking and hiding a box both change what drawn() returns, so both are announced as a
        // change of series.
        connect(box, &ToggleValue::clicked, this, &PagedChart::seriesChanged);
        connect(box, &Value::visibleChanged, this, &PagedChart::seriesChanged);
        boxes_ << box;
    }
}

ToggleValue *PagedChart::box(const char *name) const
{
    for (ToggleValue *b : boxes_)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

QVariantList PagedChart::boxList() const { return objectList(boxes_); }

// boxes_ was filled in the order of series_, so an index returned here fits both lists.
QList<int> PagedChart::drawn() const
{
    QList<int> out;
    for (int i = 0; i < boxes_.size(); ++i)
        if (boxes_.at(i)->checked() && boxes_.at(i)->visible())
            out << i;
    return out;
}

bool PagedChart::ticked(const char *name) const
{
    const ToggleValue *b = box(name);
    return b && b->checked();
}

void PagedChart::start(const QString &date)
{
    ++run_;
    pages_ = 0;
    all_data.clear();
    mapdata.clear();
    startDataIndex = 0;
    offset = 1;
    target_date = date;
    emit shownChanged();
    ask();
}

void PagedChart::startWhole(const QString &date)
{
    const int run = ++run_;
    fetch_(1, date, [this, run, date](const QList<HistoryRecord> &records) {
        if (run != run_)
            return;
        all_data = records;
        mapdata = records;
        startDataIndex = 0;
        offset = 1 + int(records.size());
        pages_ = 1;
        target_date = date;
        emit shownChanged();
    });
}

void PagedChart::ask()
{
    const int run = run_;
    fetch_(offset, target_date, [this, run](const QList<HistoryRecord> &page) {
        // A page of an earlier run is dropped, and that run asks for nothing more.
        if (run != run_ || page.isEmpty())
            return;
        all_data += page;
        mapdata += page;
        // Record numbers start at 1: after a first page of 50 records the next request begins at
        // 51.
        offset += int(page.size());
        ++pages_;
        emit shownChanged();
        // A server that never sends an empty page cannot keep the run going.
        if (all_data.size() < limit_.records && pages_ < limit_.pages)
            ask();
    });
}

void PagedChart::window()
{
    const qsizetype total = all_data.size();
    // With 100 records, zoom 1.2 and start 0, end is 83.33 and the loop copies indices 0 to 83.
    // The minimum keeps a window that starts late from reading past the last record.
    const double end = std::min(startDataIndex + total / scalenum, double(total));
    mapdata.clear();
    for (qsizetype i = startDataIndex; i < end; ++i)
        mapdata << all_data.at(i);
    emit shownChanged();
}

void PagedChart::zoomIn()
{
    scalenum += 0.2;
    startDataIndex = 0;
    window();
}

void PagedChart::whole()
{
    scalenum = 1;
    startDataIndex = 0;
    slider_ = 0;
    window();
}

void PagedChart::setSlider(double value)
{
    slider_ = std::clamp(value, 0.0, 10.0);
    // With 200 records, a slider value of 2.5 starts the window at index 50.
    startDataIndex = int(all_data.size() * (slider_ / 10));
    window();
}

double PagedChart::position(const HistoryRecord &record, int index) const
{
    const QString date = record.value(QStringLiteral("date"));
    bool ok = false;
    if (axis_ == Axis::TimeOfDay) {
        const qsizetype colon = date.indexOf(QLatin1Char(':'));
        bool okMinute = false;
        const int hour = date.left(colon).toInt(&ok);
        // "HH:mm" or "HH:mm:ss"
        const int minute = date.mid(colon + 1, 2).toInt(&okMinute);
        // "08:30" gives 510. Without a colon indexOf returns -1, and the record is placed by its
        // index instead.
        if (colon > 0 && ok && okMinute)
            return hour * 60 + minute;
    } else {
        const int day = date.toInt(&ok);
        if (ok)
            return day;
    }
    return index;
}
