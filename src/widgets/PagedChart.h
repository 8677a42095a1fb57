#pragma once
#include "HistoryRequests.h"
#include "Values.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <functional>

// One line that a history chart can draw: the box that switches it, its
// legend, the record key of its values, its unit and the axis it is read on.
struct ChartSeries {
    const char *box;
    QString legend;
    QString key;
    QString unit;
    int axis = 0; // 0: left, 1: right, for values of another magnitude
};

// The paged history behind a chart: every record of one day or month, fetched
// page after page, the window of them that the chart shows (zoom and slider),
// and the series that the user ticked. The daily and the monthly chart are
// both this object with their own message and series.
class PagedChart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(QVariantList boxes READ boxList CONSTANT FINAL)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownChanged FINAL)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString date READ date NOTIFY shownChanged FINAL)
    Q_PROPERTY(double slider READ slider NOTIFY shownChanged FINAL)

public:
    using Deliver = std::function<void(const QList<HistoryRecord> &)>;
    // Sends one page request, from record `first`, for the date; the reply's records go to the callback.
    using Fetch = std::function<void(int first, const QString &date, Deliver)>;
    enum class Axis { TimeOfDay, DayOfMonth };

    PagedChart(QObject *parent, Axis axis, QList<ChartSeries> series, PagingLimit limit, Fetch fetch);

    // A date reported by the calendar: starts a new run with record 1.
    void start(const QString &date);
    // Asks for a date whose records come whole in one reply. What is shown stays
    // until that reply replaces it, an empty one included; a reply to an earlier
    // request is dropped.
    void startWhole(const QString &date);
    void zoomIn(); // scaleline
    void whole(); // getback
    Q_INVOKABLE void setSlider(double value); // percent_select, 0 to 10
    double slider() const { return slider_; }

    const QList<HistoryRecord> &all() const { return all_data; }
    const QList<HistoryRecord> &shown() const { return mapdata; }
    double zoom() const { return scalenum; }
    QString date() const { return target_date; }
    // What an empty chart says before any day or month has been charted.
    QString prompt() const { return prompt_; }
    void setPrompt(const QString &text) { prompt_ = text; }
    int shownCount() const { return int(mapdata.size()); }
    int totalCount() const { return int(all_data.size()); }
    Axis axis() const { return axis_; }

    const QList<ChartSeries> &series() const { return series_; }
    ToggleValue *box(const char *name) const;
    QList<ToggleValue *> boxes() const { return boxes_; }
    QVariantList boxList() const;
    // The series that are ticked, in the table's order; a hidden box draws nothing.
    QList<int> drawn() const;
    bool ticked(const char *box) const;

    // Where a record sits on the time axis: minutes of the day or day of the month.
    double position(const HistoryRecord &record, int index) const;

signals:
    void shownChanged();
    void seriesChanged();

private:
    void ask();
    void window();

    Axis axis_;
    QList<ChartSeries> series_;
    QList<ToggleValue *> boxes_;
    PagingLimit limit_;
    Fetch fetch_;
    QList<HistoryRecord> all_data, mapdata;
    QString target_date;
    QString prompt_ = QStringLiteral("请在日历中选择日期");
    int offset = 1;
    int startDataIndex = 0;
    double scalenum = 1;
    double slider_ = 0;
    int run_ = 0;
    int pages_ = 0;
};
