#pragma once
#include "ChartReportView.h"

// The report menu: the way to a zone's daily history and monthly summaries.
class ReportFormsView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_daily MEMBER bt_daily CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_monthly MEMBER bt_monthly CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_back MEMBER bt_back CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
public:
    explicit ReportFormsView(QQuickItem *parent = nullptr);
    LabelValue *const lb_title = new LabelValue(this, "lb_title");
    ActionValue *const bt_daily = new ActionValue(this, "bt_daily", QStringLiteral("日报表统计"));
    ActionValue *const bt_monthly = new ActionValue(this, "bt_monthly", QStringLiteral("月报表统计"));
    ActionValue *const bt_back = new ActionValue(this, "bt_back", QStringLiteral("返回"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

protected:
    void created() override;
};

// A day of the zone's records, charted series by series.
class HistoryMapVIew : public ChartReportView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit HistoryMapVIew(QQuickItem *parent = nullptr);

protected:
    void created() override;
};

// A month of the zone's daily summaries.
class DataSummaryView : public ChartReportView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DataSummaryView(QQuickItem *parent = nullptr);
};
