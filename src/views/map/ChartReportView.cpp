#include "ChartReportView.h"

#include "Clock.h"
#include "CommonInformation.h"
#include "Device.h"
#include "HistoryChart.h"
#include "Platform.h"
#include "Popups.h"
#include "SaveDialog.h"
#include "WholeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QQuickWindow>

namespace {
void notice(const QString &text, const QString &title = QStringLiteral("提示"))
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}

// Writes the whole file or nothing; the reason when it cannot.
bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    return WholeFile::write(path, bytes, error);
}
} // namespace

// One export between its press and its file. It outlives the view: leaving
// during the wait does not cancel it, and the file is built from what the
// view showed last.
class ExportJob : public QObject {
public:
    ExportJob(ChartReportView *view, ReportExport::Kind kind, ActionValue *button)
        : QObject(QCoreApplication::instance()),
          view_(view),
          kind_(kind),
          button_(button),
          host_(view->window() ? view->window()->contentItem() : nullptr)
    {
        button->setEnabled(false);
        if (auto *boxes = CommonInformation::get().messageBoxes)
            wait_ = boxes->show(QStringLiteral("正在获取数据，请稍候"), QStringLiteral("提示"));
        Clock::current().start(3000, this, [this] { finish(); });
    }
    // The view is going: keep what it shows now.
    void keep()
    {
        if (view_) {
            table_ = view_->exportTable(kind_);
            name_ = view_->exportName(kind_);
        }
    }

private:
    void finish()
    {
        if (button_)
            button_->setEnabled(true);
        if (wait_ && wait_->shown())
            wait_->remove();
        if (view_)
            keep();
        const QByteArray bytes = ReportExport::encode(table_);
        QQuickItem *over = view_ ? static_cast<QQuickItem *>(view_.data()) : host_.data();
        SaveDialog::choose(over, QStringLiteral("导出表格"), name_, QStringLiteral("表格文件 (*.xls)"),
            [bytes](const QString &path) {
                QString error;
                if (!path.isEmpty() && !writeFile(path, bytes, &error))
                    notice(QStringLiteral("文件无法保存：") + error, QStringLiteral("导出错误"));
            });
        deleteLater();
    }

    QPointer<ChartReportView> view_;
    ReportExport::Kind kind_;
    QPointer<ActionValue> button_;
    QPointer<QQuickItem> host_;
    std::shared_ptr<MessageBoxHandle> wait_;
    ReportExport::Table table_;
    QString name_;
};

ChartReportView::ChartReportView(QQuickItem *parent, PagedChart::Axis axis, QList<ChartSeries> series,
    PagingLimit limit, PagedChart::Fetch fetch, ReportExport::Kind plain, ReportExport::Kind all)
    : View(parent),
      chart_(new PagedChart(this, axis, std::move(series), limit, std::move(fetch))),
      plain_(plain),
      all_(all)
{
    returnroom->setIcon(QStringLiteral("back"));
    scaleline->setIcon(QStringLiteral("zoom-in"));
    getback->setIcon(QStringLiteral("refresh"));
    changeView->setIcon(QStringLiteral("expand"));
    historyExcel->setIcon(QStringLiteral("download"));
    historyExcel_all->setIcon(QStringLiteral("download"));
    print->setIcon(QStringLiteral("print"));
    connect(scaleline, &ActionValue::triggered, this, [this] {
        getback->setVisible(true);
        chart_->zoomIn();
    });
    connect(getback, &ActionValue::triggered, this, [this] {
        getback->setVisible(false);
        chart_->whole();
    });
    connect(changeView, &ActionValue::triggered, this, &ChartReportView::changeView_clickHandler);
    connect(returnroom, &ActionValue::triggered, this, &ChartReportView::leave);
    connect(historyExcel, &ActionValue::triggered, this, [this] { exportFile(plain_, historyExcel); });
    connect(historyExcel_all, &ActionValue::triggered, this, [this] { exportFile(all_, historyExcel_all); });
    connect(print, &ActionValue::triggered, this, &ChartReportView::printChart);
}

ChartReportView::~ChartReportView()
{
    for (const auto &job : jobs_)
        if (job)
            job->keep();
    // The layout goes before the calendar and the chart that it binds to.
    qDeleteAll(childItems());
}

void ChartReportView::created()
{
    const bool windows = CommonInformation::get().os == OS::WINDOWS;
    for (ActionValue *a : {changeView, historyExcel, historyExcel_all})
        a->setVisible(windows);
    print->setEnabled(windows);
    getback->setVisible(false);
    datalist->setDateChangedFunction([this](const QString &date) { chart_->start(date); });
}

void ChartReportView::percent_select_changeHandler(double value) { chart_->setSlider(value); }

ReportExport::Table ChartReportView::exportTable(ReportExport::Kind kind) const
{
    return ReportExport::table(
        kind, chart_->shown(), [this](const char *box) { return chart_->ticked(box); },
        CommonInformation::get().housetype);
}

QString ChartReportView::exportName(ReportExport::Kind kind) const
{
    const auto &ci = CommonInformation::get();
    return ReportExport::fileName(kind, chart_->date(), ci.houseid, ci.serial());
}

void ChartReportView::exportFile(ReportExport::Kind kind, ActionValue *button)
{
    if (CommonInformation::get().usertype == QLatin1String("2")) {
        notice(QStringLiteral("游客没有权限操作"));
        return;
    }
    if (chart_->shown().isEmpty()) {
        notice(QStringLiteral("导出的数据为空，请更换日期"));
        return;
    }
    jobs_ << new ExportJob(this, kind, button);
}

QImage ChartReportView::picture(QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    HistoryChart::draw(painter, QRectF(QPointF(0, 0), QSizeF(size)), *chart_);
    return image;
}

void ChartReportView::printChart()
{
    const QString name = exportName(plain_).replace(QStringLiteral(".xls"), QStringLiteral(".pdf"));
    const QPointer<ChartReportView> self(this);
    PrintDialog::print(
        this, name,
        // The chart as it stands when the grower confirms, drawn a little
        // narrower than for the screen so that its labels read well on paper.
        [self] { return self ? self->picture(QSize(1200, 800)) : QImage(); },
        [](const QString &error) {
            notice(QStringLiteral("打印失败：") + error, QStringLiteral("打印错误"));
        });
}

void ChartReportView::changeView_clickHandler()
{
    auto &ci = CommonInformation::get();
    QQuickWindow *w = window();
    if (flag_) {
        if (w) {
            ci.n_width = w->width();
            ci.n_height = w->height();
            // Through the window's hold, which a plain resize cannot pass on Windows.
            fillScreen();
            const QSize screen = Device::screenSize();
            setDesignWidth(std::max(720, int(720.0 * screen.width() / std::max(1, screen.height()) * 1.2)));
        }
        flag_ = false;
    } else {
        restoreWindow();
        setDesignWidth(720);
        flag_ = true;
    }
    emit enlargedChanged();
    getback->setVisible(false);
    chart_->whole();
}

void ChartReportView::leave()
{
    restoreWindow();
    open(QStringLiteral("ReportFormsView"));
}
