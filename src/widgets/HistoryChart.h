#pragma once
#include <QPointer>
#include <QQuickPaintedItem>

#include "PagedChart.h"

// Draws the shown records of a PagedChart: a time axis, a left and a right
// value axis (so that light does not flatten temperature), a legend and one
// colour per series. A failed or missing value is a gap in its line.
class HistoryChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PagedChart *chart READ chart WRITE setChart NOTIFY chartChanged FINAL)
public:
    explicit HistoryChart(QQuickItem *parent = nullptr);
    PagedChart *chart() const { return chart_; }
    void setChart(PagedChart *chart);
    void paint(QPainter *painter) override;
    // Draws into any painter, for the screen, a picture or a page.
    static void draw(QPainter &painter, const QRectF &area, const PagedChart &chart);
    static QColor colour(int series);
    // What the chart says in place of lines, if anything: no day asked yet, a
    // day without records, or no series ticked.
    static QString hint(const PagedChart &chart);
    // The labels of a value axis that spans these values, bottom to top.
    static QStringList valueLabels(double lowest, double highest);
    // The labels of the time axis from the first record shown to the last, in
    // minutes of the day or days of the month.
    static QStringList timeLabels(double first, double last, bool timeOfDay);

signals:
    void chartChanged();

private:
    QPointer<PagedChart> chart_;
};
