/*
 * Tests the paged chart, its axis labels and drawing, the export and print paths, and the chart
 * page inside the running application. The first tests use FakeDay, which answers page requests
 * from memory, and judge the drawing by looking for the series colour in an image. The later ones
 * start a FarmFixture, sign in, open a chart page and compare the requests the farm heard, the
 * pop-ups and the files written. Requests and pop-ups complete in the event loop, so checks of
 * them wait first. CommonInformation, Device and the SaveDialog chooser are shared state, set
 * before the step that reads them.
 */
#include "Calendar.h"
#include "ChartReportView.h"
#include "CommonInformation.h"
#include "Device.h"
#include "FarmFixture.h"
#include "HistoryChart.h"
#include "PagedChart.h"
#include "Platform.h"
#include "PrintJob.h"
#include "SaveDialog.h"
#include "TestSuites.h"

#include <QPainter>
#include <QTextCodec>

namespace {
// The minute of the day becomes a clock text and a temperature that cycles through 20 to 26.
// Minute 125 gives "02:05" and 20 + 125 % 7 = 26.
HistoryRecord at(int minute)
{
    HistoryRecord r;
    r.values.insert(QStringLiteral("date"),
        QStringLiteral("%1:%2")
            .arg(minute / 60, 2, 10, QLatin1Char('0'))
            .arg(minute % 60, 2, 10, QLatin1Char('0')));
    r.values.insert(QStringLiteral("temperature"), QString::number(20 + minute % 7));
    return r;
}

// A chart over a fake server: pages of `page` records of a day of `total`, answered on the next turn.
struct FakeDay {
    // Members are initialised in the order they are declared, so axis has to stand before chart,
    // whose initialiser reads it.
    int total, page;
    PagedChart::Axis axis = PagedChart::Axis::TimeOfDay;
    std::function<HistoryRecord(int)> make = at;
    // One entry for each page request, as date/first record, so that a test can compare the whole
    // sequence.
    QStringList asked;
    // Context of the pending answers: a timer still waiting when the owner is destroyed never
    // fires, so no answer reaches a chart that is gone.
    QObject owner;
    // The callback reads total, page and make at each request, not at construction, so a test may
    // replace make before it calls run(). It holds this object's address, so the object has to
    // stay where it was built.
    PagedChart chart{&owner, axis,
        {{"cb_temp", QStringLiteral("温度"), QStringLiteral("temperature"), QStringLiteral("℃"), 0}},
        {20000, 2000}, [this](int first, const QString &date, PagedChart::Deliver deliver) {
            asked << date + QLatin1Char('/') + QString::number(first);
            QList<HistoryRecord> records;
            // The first record is counted from 1, the index from 0. With 250 records in pages of
            // 100, a request for 201 gives indices 200 to 249, which is 50 records, and a request
            // for 251 gives an empty page.
            for (int i = first - 1; i < std::min(total, first - 1 + page); ++i)
                records << make(i);
            // The chart asks from within its own call, so the answer is put off to the event loop
            // instead of re-entering it. Both captures are copies because this call has returned
            // by then.
            QTimer::singleShot(0, &owner, [deliver, records] { deliver(records); });
        }};
    FakeDay(int t, int p) : total(t), page(p) { }
    // A month of `t` days, one record a day.
    FakeDay(int t, int p, PagedChart::Axis a) : total(t), page(p), axis(a), make(dayOfMonth) { }
    // Turns the index from 0 into a two-digit day from 1, so index 0 is "01" and index 29 is "30".
    // The temperature stays the one that at() gives.
    static HistoryRecord dayOfMonth(int i)
    {
        HistoryRecord r = at(i);
        r.values.insert(QStringLiteral("date"), QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        return r;
    }
    void run(const QString &date = QStringLiteral("20260531"))
    {
        chart.start(date);
        // Until the empty page has been asked for, or the run has stopped by itself.
        QTest::qWait(50);
    }
};

// Null when the current view is not a chart page, so callers navigate to one first.
ChartReportView *chartView(FarmFixture &f) { return qobject_cast<ChartReportView *>(f.view()); }

// The pages of a PDF file, as its page objects count them; -1 when it is no PDF.
int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF-"))
        return -1;
    int pages = 0;
    // The word boundary keeps the page tree's "/Type /Pages" out of the count. Latin-1 turns each
    // byte into one character, so the binary streams in the file cannot upset the search.
    auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")).globalMatch(QString::fromLatin1(pdf));
    for (; it.hasNext(); it.next())
        ++pages;
    return pages;
}

// Where the first series' line begins and ends across a drawn chart, below its legend.
std::pair<int, int> lineSpan(const PagedChart &chart)
{
    // Draws into an image of fixed size, so spans from different calls can be compared pixel by
    // pixel.
    QImage image(800, 500, QImage::Format_RGB32);
    QPainter painter(&image);
    HistoryChart::draw(painter, image.rect(), chart);
    painter.end();
    const QColor red = HistoryChart::colour(0);
    // When no pixel matches, the result is {800, -1}. Its width is negative, so a check for a
    // minimum width fails.
    int first = image.width(), last = -1;
    for (int y = 80; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A tolerance of 30 on each channel also accepts pixels slightly blended with the
            // background at the edge of the line.
            if (std::abs(c.red() - red.red()) < 30 && std::abs(c.green() - red.green()) < 30
                && std::abs(c.blue() - red.blue()) < 30) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    return {first, last};
}
} // namespace

// Each private slot is a test that builds its own fixture, so none relies on data loaded by
// another. The class is declared in a source file, which is why the moc output is included at the
// end.
class TestReports : public QObject {
    Q_OBJECT
private slots:
    void pagingAndWindow()
    {
        FakeDay day(250, 100);
        day.run();
        // The third page holds only 50 records, yet a fourth request follows: a short page does
        // not end the run, the empty one does.
        QCOMPARE(day.asked, (QStringList{"20260531/1", "20260531/101", "20260531/201", "20260531/251"}));
        QCOMPARE(day.chart.shown().size(), 250);

        FakeDay ten(10, 100);
        ten.run();
        // The counts fit a zoom that grows by 0.2 a step and a quotient that is rounded up. Five
        // steps fall just short of 2, so 10 records give 6 rather than 5; the sixth gives 10 / 2.2
        // = 4.5, shown as 5.
        for (int i = 0; i < 5; ++i)
            ten.chart.zoomIn();
        QCOMPARE(ten.chart.shown().size(), 6); // 10 / 1.9999999999999998
        ten.chart.zoomIn();
        QCOMPARE(ten.chart.shown().size(), 5);
        ten.chart.whole();
        // The slider counts in tenths of the records: 5 skips half of them, here the first five,
        // and 10 skips them all and leaves an empty window.
        ten.chart.setSlider(5);
        QCOMPARE(ten.chart.shown().size(), 5);
        QCOMPARE(ten.chart.shown().first().value("date"), QStringLiteral("00:05"));
        ten.chart.setSlider(10);
        QCOMPARE(ten.chart.shown().size(), 0);

        FakeDay thirty(30, 100);
        thirty.run();
        // One step of zoom: 30 / 1.2 = 25.
        thirty.chart.zoomIn();
        QCOMPARE(thirty.chart.shown().size(), 25);

        // A server that never sends an empty page: the run stops by itself.
        FakeDay endless(1'000'000, 100);
        endless.run();
        QTRY_VERIFY_WITH_TIMEOUT(endless.chart.all().size() >= 20000, 10000);
        // Leaves time for further pages to arrive, so that the exact count below shows the run has
        // ended at the limit of 20000 given to the chart.
        QTest::qWait(100);
        QCOMPARE(endless.chart.all().size(), 20000);
    }

    // A failed reading breaks its line: nothing is drawn between its neighbours.
    void failedReadingIsAGap()
    {
        // The pass without a failure is the control: it shows that the scan below does find the
        // line, so finding nothing in the second pass means a gap.
        for (bool failed : {false, true}) {
            FakeDay day(3, 100);
            // A flat line, its middle value failed as the parser marks a raw 65535.
            day.make = [failed](int minute) {
                HistoryRecord r = at(minute);
                r.values[QStringLiteral("temperature")] = QStringLiteral("20");
                if (failed && minute == 1) {
                    // The failed reading still carries a number. Its key in the failed set is what
                    // marks it.
                    r.values[QStringLiteral("temperature")] = QStringLiteral("6553.5");
                    r.failed.insert(QStringLiteral("temperature"));
                }
                return r;
            };
            day.run();
            QCOMPARE(day.chart.all().size(), 3);
            day.chart.box("cb_temp")->click(true);
            QImage image(800, 500, QImage::Format_RGB32);
            QPainter painter(&image);
            HistoryChart::draw(painter, image.rect(), day.chart);
            painter.end();
            bool line = false;
            const QColor red = HistoryChart::colour(0);
            // Looks at a strip just right of the image's centre over the full height, so the test
            // need not know at which height the value 20 is drawn.
            for (int x = 400; x < 450; ++x)
                for (int y = 0; y < image.height(); ++y) {
                    const QColor c = image.pixelColor(x, y);
                    line |= std::abs(c.red() - red.red()) < 40 && std::abs(c.green() - red.green()) < 40
                        && std::abs(c.blue() - red.blue()) < 40;
                }
            QCOMPARE(line, !failed);
        }
    }

    // Each value label reads its gridline's value exactly.
    void valueAxisLabels()
    {
        // The labels are multiples of one step and enclose the range. For 10 to 22 the step is
        // 2.5, from 4 x 2.5 = 10 to 9 x 2.5 = 22.5. A bound that is itself a multiple gets no
        // extra label, as with 0.31 to 0.34.
        const struct {
            double low, high;
            QStringList labels;
        } cases[] = {
            {10, 22, {"10", "12.5", "15", "17.5", "20", "22.5"}},
            {0.1, 1.2, {"0", "0.25", "0.5", "0.75", "1", "1.25"}},
            {-1.5, 0.3, {"-1.5", "-1", "-0.5", "0", "0.5"}},
            {0, 62000, {"0", "20000", "40000", "60000", "80000"}},
            {0.31, 0.34, {"0.31", "0.32", "0.33", "0.34"}},
        };
        for (const auto &c : cases)
            QCOMPARE(HistoryChart::valueLabels(c.low, c.high), c.labels);

        // The time axis: whole hours or days, never one outside the day or the month.
        QCOMPARE(HistoryChart::timeLabels(0, 1439, true),
            (QStringList{"00:00", "04:00", "08:00", "12:00", "16:00", "20:00"}));
        // A single moment has no width, yet it still gets an axis, here half an hour with a label
        // every 15 minutes.
        QCOMPARE(HistoryChart::timeLabels(0, 0, true), (QStringList{"00:00", "00:15", "00:30"}));
        QCOMPARE(HistoryChart::timeLabels(1, 1, false), QStringList{"1日"});
        // A full month is labelled at multiples of five, so the first label is day 5. The five-day
        // span below labels each day.
        QCOMPARE(HistoryChart::timeLabels(1, 31, false),
            (QStringList{"5日", "10日", "15日", "20日", "25日", "30日"}));
        QCOMPARE(
            HistoryChart::timeLabels(16, 20, false), (QStringList{"16日", "17日", "18日", "19日", "20日"}));
    }

    // The monthly chart's day axis spans the days shown, so that zoom and
    // slider magnify as the daily chart's do.
    void monthAxisFollowsTheShownDays()
    {
        FakeDay month(30, 100, PagedChart::Axis::DayOfMonth);
        month.run(QStringLiteral("20260501"));
        QCOMPARE(month.chart.shown().size(), 30);
        month.chart.box("cb_temp")->click(true);
        const auto whole = lineSpan(month.chart);
        // Makes sure a wide line was found at all, as the comparisons below would mean little
        // against an empty span.
        QVERIFY(whole.second - whole.first > 600);
        month.chart.zoomIn();
        QCOMPARE(month.chart.shown().size(), 25);
        const auto zoomed = lineSpan(month.chart);
        // 25 days have to fill the same width as 30, within two pixels. On an axis fixed to the
        // whole month the line would cover only about 24 of the 29 day steps.
        QVERIFY(std::abs(zoomed.first - whole.first) <= 2);
        QVERIFY(std::abs(zoomed.second - whole.second) <= 2);
        month.chart.whole();
        // Slider 5 skips five tenths of the 30 days, so the window begins on day 16. The zoom is
        // reset first, so only the slider narrows it.
        month.chart.setSlider(5);
        QCOMPARE(month.chart.shown().first().value("date"), QStringLiteral("16"));
        const auto later = lineSpan(month.chart);
        QVERIFY(std::abs(later.first - whole.first) <= 2);
        QVERIFY(std::abs(later.second - whole.second) <= 2);
    }

    // A print job fits each picture to the page's width and goes on over as
    // many pages as its height needs.
    void printJobFillsPages()
    {
        QTemporaryDir dir;
        // The page counts fit a page between 1.4 and 1.5 times as high as it is wide. A picture of
        // 1000 x 1400 fits on one and 1000 x 1500 needs a second. At 1000 x 5000 the height is 3.3
        // to 3.6 pages, so it takes four.
        const struct {
            QSize picture;
            int pages;
        } cases[] = {{{1600, 1000}, 1}, {{1000, 1400}, 1}, {{1000, 1500}, 2}, {{1000, 5000}, 4}};
        for (const auto &c : cases) {
            const QString path
                = dir.filePath(QStringLiteral("%1x%2.pdf").arg(c.picture.width()).arg(c.picture.height()));
            QImage picture(c.picture, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            PrintJob job = PrintJob::toFile(path);
            job.add(picture);
            QString error;
            QVERIFY2(job.send(&error), qPrintable(error));
            QCOMPARE(pdfPages(path), c.pages);
        }
        // A target in a folder that does not exist has to make send() return false and fill in the
        // error text.
        PrintJob nowhere = PrintJob::toFile(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
        nowhere.add(QImage(100, 100, QImage::Format_RGB32));
        QString error;
        QVERIFY(!nowhere.send(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!PrintJob::toPrinter(QStringLiteral("no such printer")).send(&error));
    }

    void pagesAfterZoomAreAppended()
    {
        FakeDay day(300, 100);
        // Zooms before any record is there, and start() keeps that zoom. The pages are shown in
        // full as they arrive; only the next slider move applies the zoom, 300 / 1.2 = 250.
        day.chart.zoomIn();
        day.chart.start(QStringLiteral("20260531"));
        QTRY_COMPARE(day.chart.all().size(), 300);
        QCOMPARE(day.chart.shown().size(), 300); // appended whatever the zoom
        day.chart.setSlider(0);
        QCOMPARE(day.chart.shown().size(), 250);
    }

    void dayAgainstTheStandIn()
    {
        FarmFixture f(QStringLiteral("127.0.72"));
        QVERIFY(f.started);
        // With 500 records a page, the 1440 minutes of a day take requests from 1, 501 and 1001,
        // and one from 1441 that comes back empty.
        f.farm.farm().historyPageSize = 500;
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        CommonInformation::get().setSerial(QStringLiteral("1"));
        f.app->navigator()->replace(QStringLiteral("HistoryMapVIew"));
        QCOMPARE(f.kind(), QStringLiteral("HistoryMapVIew"));
        // Gives an early request time to reach the farm, so the empty list below carries weight.
        QTest::qWait(100);
        QVERIFY(f.farm.heard(12).isEmpty()); // nothing before a date is picked
        ChartReportView *view = chartView(f);
        QVERIFY(view->histchar()->box("cb_light")->visible());
        QVERIFY(!view->histchar()->box("cb_radiation")->visible());
        QVERIFY(!view->historyExcel->visible() && !view->print->enabled()); // a phone

        // Two days picked at once: the first day's page is dropped and asks for nothing more.
        view->datalist->prev_month(); // 20260501
        view->datalist->prev_month(); // 20260401
        QTRY_COMPARE_WITH_TIMEOUT(view->histchar()->all().size(), 1440, 5000);
        // Time for a late request for the dropped day to show up before the list is read.
        QTest::qWait(200);
        QStringList asked;
        // The fields cut off are 3 + 7 + 7 + 2 = 19 characters long, which leaves the day and the
        // first record.
        for (const auto &h : f.farm.heard(12))
            asked << h.message.mid(19); // after code, user, authorisation code and zone
        // Adjacent literals join, so this is five entries. After the eight digits of the day, the
        // first record follows its own length: "3501" is three digits, 501, and "41441" is four
        // digits, 1441. The first day appears once, for its opening page only.
        QCOMPARE(asked,
            (QStringList{"20260501"
                         "11",
                "20260401"
                "11",
                "20260401"
                "3501",
                "20260401"
                "41001",
                "20260401"
                "41441"}));
        // The request byte for byte: user, authorisation code, zone, day, first record.
        QCOMPARE(f.farm.heard(12).first().message,
            QStringLiteral("012"
                           "05admin"
                           "6583310"
                           "11"
                           "20260501"
                           "11"));
        QCOMPARE(view->histchar()->all().first().value("date"), QStringLiteral("00:00"));
        QCOMPARE(view->histchar()->all().last().value("date"), QStringLiteral("23:59"));

        // Every series that this house shows (twelve of the fourteen) is drawn for the whole day;
        // how quickly is a figure of the benchmark.
        auto *chart = qobject_cast<HistoryChart *>(f.find(QStringLiteral("histchar")));
        QVERIFY(chart);
        // Draws the view's current data at the item's own size, so calls before and after a change
        // can be compared.
        const auto drawing = [&] {
            QImage image(
                QSize(int(chart->width()), int(chart->height())), QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined pixels. Without the fill, two drawings could differ by
            // chance.
            image.fill(Qt::white);
            QPainter painter(&image);
            HistoryChart::draw(painter, QRectF(QPointF(0, 0), chart->size()), *view->histchar());
            return image;
        };
        const QImage some = drawing();
        // Clicks the boxes without regard to their visibility. The count below holds the drawn
        // series to twelve.
        for (ToggleValue *box : view->histchar()->boxes())
            box->click(true);
        QCOMPARE(view->histchar()->drawn().size(), 12);
        QVERIFY(drawing() != some);
    }

    // One long scenario whose steps build on each other: the month loaded and the boxes ticked
    // early on are what the later exports and prints use.
    void exportsAndPrinting()
    {
        FarmFixture f(QStringLiteral("127.0.73"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        auto &ci = CommonInformation::get();
        ci.setSerial(QStringLiteral("2"));
        // Set before the page is opened, since the export and print buttons depend on it: the
        // phone in the test above has no export button and a disabled print button.
        ci.os = OS::WINDOWS;
        QStringList suggested;
        QString target;
        // Stands in for the file dialog: notes the suggested name and answers at once with
        // whatever target holds at that moment, so each step sets target before its click. It
        // refers to local variables, so it has to be replaced before they go out of scope.
        SaveDialog::setChooser([&](const QString &name, SaveDialog::Chosen chosen) {
            suggested << name;
            chosen(target);
        });
        QTemporaryDir dir;
        f.app->navigator()->replace(QStringLiteral("DataSummaryView"));
        ChartReportView *view = chartView(f);
        QVERIFY(view->historyExcel->visible() && view->print->enabled());

        // Nothing shown yet: refused.
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        QTest::qWait(100);
        QVERIFY(f.click(QStringLiteral("historyExcel")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("导出的数据为空，请更换日期"));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));

        view->datalist->prev_month(); // May: 31 days
        QTRY_COMPARE_WITH_TIMEOUT(view->histchar()->all().size(), 31, 5000);
        // The month's own authorisation code; thirty-one days end the run.
        QCOMPARE(f.farm.heard(52).first().message,
            QStringLiteral("052"
                           "05admin"
                           "6583311"
                           "12"
                           "20260501"
                           "11"));
        // Unlike the day's run, a full month needs no closing request for an empty page.
        QCOMPARE(f.farm.heard(52).size(), 1);
        view->histchar()->box("cb_temp_high")->click(true);

        // The user type is read at the click, so the page already open refuses the export. It is
        // set back afterwards for the steps that follow.
        ci.usertype = QStringLiteral("2");
        QVERIFY(f.click(QStringLiteral("historyExcel")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("游客没有权限操作"));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));
        ci.usertype = QStringLiteral("1");

        // The wait, then the dialog with the file built at that moment.
        target = dir.filePath(QStringLiteral("month.xls"));
        QVERIFY(f.click(QStringLiteral("historyExcel")));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("正在获取数据，请稍候"));
        QVERIFY(!view->historyExcel->enabled() && view->historyExcel_all->enabled());
        // The export waits 3000 ms in all: after 2900 nothing has been suggested, and the last 100
        // bring the save dialog.
        f.tick(2900);
        QVERIFY(suggested.isEmpty());
        // Ticked during the wait. The second temperature column in the header below shows that the
        // file is built at the end of the wait, not at the click.
        view->histchar()->box("cb_temp_low")->click(true);
        f.tick(100);
        QTRY_COMPARE(suggested, QStringList{QStringLiteral("202605-1号温室2区.xls")});
        QVERIFY(view->historyExcel->enabled());
        QTRY_VERIFY(!f.popup(QStringLiteral("MessageBox")));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The export is encoded in GBK, so it is decoded with that codec before its Chinese header
        // is compared.
        const QStringList lines = QTextCodec::codecForName("GBK")->toUnicode(file.readAll()).split('\n');
        QCOMPARE(lines.first(), QStringLiteral("时间\t最高温度（℃）\t最低温度（℃）\t"));
        QCOMPARE(lines.size(), 33); // header, 31 days, and the end after the last line feed
        QVERIFY(lines.at(1).startsWith(QStringLiteral("01\t")));

        // A file that cannot be written is reported.
        target = dir.filePath(QStringLiteral("no/such/folder/x.xls"));
        QVERIFY(f.click(QStringLiteral("historyExcel_all")));
        f.tick(3000);
        QTRY_VERIFY(f.popupText(QStringLiteral("MessageBox")).startsWith(QStringLiteral("文件无法保存")));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));

        // Print: the print dialog offers this machine's printers and a PDF
        // file; the job goes through the printer path into the file.
        target = dir.filePath(QStringLiteral("chart.pdf"));
        // Starts the list afresh, so the counts below concern printing alone.
        suggested.clear();
        QVERIFY(f.click(QStringLiteral("print")));
        QTRY_VERIFY(f.popup(QStringLiteral("PrintDialog")));
        const QStringList printers = PrintJob::printers();
        QCOMPARE(f.popup(QStringLiteral("PrintDialog"))->property("destinations").toStringList(),
            QStringList(printers) << QStringLiteral("打印为 PDF 文件"));
        // The printers are numbered from 0 and the PDF entry comes after them, so its number
        // equals the count of printers. With two printers it is "printer2", and with none
        // "printer0".
        QVERIFY(
            f.clickPopup(QStringLiteral("PrintDialog"), QStringLiteral("printer%1").arg(printers.size())));
        QVERIFY(f.clickPopup(QStringLiteral("PrintDialog"), QStringLiteral("ok")));
        QTRY_COMPARE(suggested, QStringList{QStringLiteral("202605-1号温室2区.pdf")});
        QTRY_VERIFY(!f.popup(QStringLiteral("PrintDialog")));
        QCOMPARE(pdfPages(target), 1);
        // A cancel in either dialog prints nothing.
        QFile::remove(target);
        QVERIFY(f.click(QStringLiteral("print")));
        QTRY_VERIFY(f.popup(QStringLiteral("PrintDialog")));
        QVERIFY(f.clickPopup(QStringLiteral("PrintDialog"), QStringLiteral("cancel")));
        QTRY_VERIFY(!f.popup(QStringLiteral("PrintDialog")));
        // Still one name: cancelling the print dialog never gets as far as the save dialog.
        QCOMPARE(suggested.size(), 1);
        // An empty target plays the user cancelling the save dialog. That dialog is reached, so a
        // second name is noted, but no file is written and no message appears.
        target.clear();
        QVERIFY(f.click(QStringLiteral("print")));
        QTRY_VERIFY(f.popup(QStringLiteral("PrintDialog")));
        QVERIFY(
            f.clickPopup(QStringLiteral("PrintDialog"), QStringLiteral("printer%1").arg(printers.size())));
        QVERIFY(f.clickPopup(QStringLiteral("PrintDialog"), QStringLiteral("ok")));
        QTRY_COMPARE(suggested.size(), 2);
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
        QVERIFY(!f.popup(QStringLiteral("MessageBox")));
        SaveDialog::setChooser({});

        // Leaving during the wait does not cancel the export.
        target = dir.filePath(QStringLiteral("after.xls"));
        SaveDialog::setChooser([&](const QString &name, SaveDialog::Chosen chosen) {
            suggested << name;
            chosen(target);
        });
        QVERIFY(f.click(QStringLiteral("historyExcel_all")));
        QTRY_VERIFY(f.popup(QStringLiteral("MessageBox")));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok"))); // the wait notice
        // Leaves the page while the export is still waiting. The file must appear all the same, so
        // the checks below use the fixture and the folder, not the view.
        QVERIFY(f.click(QStringLiteral("returnroom")));
        QTRY_COMPARE(f.kind(), QStringLiteral("ReportFormsView"));
        f.tick(3000);
        QTRY_VERIFY(QFile::exists(target));
        QCOMPARE(suggested.last(), QStringLiteral("202605-1号温室2区全部数据.xls"));
        SaveDialog::setChooser({});
    }

    void fullScreenAndBack()
    {
        FarmFixture f(QStringLiteral("127.0.75"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        auto &ci = CommonInformation::get();
        ci.os = OS::WINDOWS;
        // A fixed screen size makes the enlarged window predictable on any machine. It is shared
        // state, so the test resets it at the end.
        Device::setScreenSize(QSize(1280, 800));
        const QSize phone = f.window()->size();
        f.app->navigator()->replace(QStringLiteral("HistoryMapVIew"));
        QTest::qWait(100);
        auto *view = chartView(f);
        view->histchar()->box("cb_temp")->click(true);
        // Zooms in first, so that the check for a zoom of 1.0 below shows that enlarging resets
        // it.
        view->scaleline->trigger();
        QVERIFY(view->getback->visible());
        QVERIFY(f.click(QStringLiteral("changeView")));
        QTRY_COMPARE(f.window()->size(), QSize(1280, 800));
        // The size before enlarging is kept here, and it is the size the window has to return to.
        QCOMPARE(ci.n_width, phone.width());
        QCOMPARE(ci.n_height, phone.height());
        QVERIFY(view->enlarged() && !view->getback->visible());
        QCOMPARE(view->histchar()->zoom(), 1.0);
        view->changeView->trigger();
        QTRY_COMPARE(f.window()->size(), phone);
        QVERIFY(!view->enlarged());
        // Enlarges once more, so that the page is left from the enlarged state, where the window
        // size has to be restored on the way out.
        view->changeView->trigger();
        QTRY_COMPARE(f.window()->size(), QSize(1280, 800));
        // Leaving restores the saved size.
        view->returnroom->trigger();
        QTRY_COMPARE(f.kind(), QStringLiteral("ReportFormsView"));
        QTRY_COMPARE(f.window()->size(), phone);
        Device::reset();
    }

    void torvaneBoxes()
    {
        FarmFixture f(QStringLiteral("127.0.74"));
        QVERIFY(f.started);
        f.start();
        QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
        // Set after signing in and before the page opens, as the page picks its boxes by house
        // type. Here radiation takes the place of light, the reverse of the house in
        // dayAgainstTheStandIn().
        CommonInformation::get().housetype = HouseType::TORVANE;
        f.app->navigator()->replace(QStringLiteral("HistoryMapVIew"));
        ChartReportView *view = chartView(f);
        QVERIFY(!view->histchar()->box("cb_light")->visible());
        QVERIFY(view->histchar()->box("cb_radiation")->visible());
        QVERIFY(view->histchar()->box("cb_photosynthesis")->visible());
    }
};
TW_TEST_SUITE(TestReports);
#include "tst_reports.moc"
