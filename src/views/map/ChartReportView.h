#pragma once
#include "Calendar.h"
#include "PagedChart.h"
#include "ReportExport.h"
#include "Values.h"
#include "View.h"

#include <QPointer>

class ExportJob;

// What the daily history chart and the monthly summary chart share: the paged
// records behind the chart, its calendar, zoom, slider, full screen, the
// exports and printing, and the way back to the report menu.
class ChartReportView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a daily or a monthly chart")
    Q_PROPERTY(PagedChart *histchar READ histchar CONSTANT FINAL)
    Q_PROPERTY(MonthCalendar *datalist MEMBER datalist CONSTANT FINAL)
    Q_PROPERTY(ActionValue *scaleline MEMBER scaleline CONSTANT FINAL)
    Q_PROPERTY(ActionValue *getback MEMBER getback CONSTANT FINAL)
    Q_PROPERTY(ActionValue *changeView MEMBER changeView CONSTANT FINAL)
    Q_PROPERTY(ActionValue *returnroom MEMBER returnroom CONSTANT FINAL)
    Q_PROPERTY(ActionValue *historyExcel MEMBER historyExcel CONSTANT FINAL)
    Q_PROPERTY(ActionValue *historyExcel_all MEMBER historyExcel_all CONSTANT FINAL)
    Q_PROPERTY(ActionValue *print MEMBER print CONSTANT FINAL)
    Q_PROPERTY(bool enlarged READ enlarged NOTIFY enlargedChanged FINAL)

public:
    ~ChartReportView() override;

    PagedChart *histchar() const { return chart_; }
    MonthCalendar *const datalist = new MonthCalendar(this, "datalist");
    ActionValue *const scaleline = new ActionValue(this, "scaleline", QStringLiteral("放大"));
    ActionValue *const getback = new ActionValue(this, "getback", QStringLiteral("全部"));
    ActionValue *const changeView = new ActionValue(this, "changeView", QStringLiteral("全屏"));
    ActionValue *const returnroom = new ActionValue(this, "returnroom", QStringLiteral("返回"));
    ActionValue *const historyExcel = new ActionValue(this, "historyExcel", QStringLiteral("导出"));
    ActionValue *const historyExcel_all
        = new ActionValue(this, "historyExcel_all", QStringLiteral("导出全部"));
    ActionValue *const print = new ActionValue(this, "print", QStringLiteral("打印"));

    bool enlarged() const { return !flag_; }
    // The slider, 0 to 10: the part of the records to skip.
    Q_INVOKABLE void percent_select_changeHandler(double value);
    // The chart as a picture, for printing.
    QImage picture(QSize size = {1600, 1000}) const;
    // The export table of the records shown now.
    ReportExport::Table exportTable(ReportExport::Kind kind) const;
    QString exportName(ReportExport::Kind kind) const;

signals:
    void enlargedChanged();

protected:
    ChartReportView(QQuickItem *parent, PagedChart::Axis axis, QList<ChartSeries> series, PagingLimit limit,
        PagedChart::Fetch fetch, ReportExport::Kind plain, ReportExport::Kind all);
    void created() override;

private:
    void exportFile(ReportExport::Kind kind, ActionValue *button);
    void printChart();
    void changeView_clickHandler();
    void leave();

    PagedChart *chart_;
    ReportExport::Kind plain_, all_;
    bool flag_ = true;
    QList<QPointer<ExportJob>> jobs_;
};
