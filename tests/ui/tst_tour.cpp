#include "Calendar.h"
#include "CommonInformation.h"
#include "FarmFixture.h"
#include "PagedChart.h"
#include "TestSuites.h"

#include <QDir>

namespace {
// What a kind needs before it shows its data: the charts fetch a day or a month
// once a date is picked, and some kinds send nothing at all.
// Today on the chart's calendar, and a few series ticked.
void pick(FarmFixture &f, std::initializer_list<const char *> boxes)
{
    f.view()->property("datalist").value<MonthCalendar *>()->today();
    auto *chart = f.view()->property("histchar").value<PagedChart *>();
    for (const char *box : boxes)
        chart->box(box)->click(true);
}

struct Preparation {
    std::function<void(FarmFixture &)> prepare;
    bool asks = true;
};
const QMap<QString, Preparation> &preparations()
{
    static const QMap<QString, Preparation> table = {
        {QStringLiteral("ReportFormsView"), {{}, false}},
        // Plays what the camera list names; there is no camera server here.
        {QStringLiteral("LocalPlayCameraView"), {{}, false}},
        {QStringLiteral("HistoryMapVIew"), {[](FarmFixture &f) {
             pick(f, {"cb_temp", "cb_wet", "cb_light", "cb_gndwet01"});
         }}},
        {QStringLiteral("DataSummaryView"), {[](FarmFixture &f) {
             pick(f, {"cb_temp_morn", "cb_temp_high", "cb_temp_low", "cb_light_all"});
         }}},
    };
    return table;
}

QStringList *warningSink = nullptr;
void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && warningSink)
        warningSink->append(message);
}
} // namespace

// Opens every view kind with the stand-in's demo data, fails on any QML
// warning and keeps a screenshot of each in build/screens/.
class TestTour : public QObject {
    Q_OBJECT
private slots:
    void everyViewKind()
    {
        QStringList warnings;
        warningSink = &warnings;
        const auto previous = qInstallMessageHandler(collect);
        {
            FarmFixture f(QStringLiteral("127.0.33"));
            QVERIFY(f.started);
            f.start();
            const QString folder = qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral("."))
                + QStringLiteral("/screens");
            QDir().mkpath(folder);
            QVERIFY(f.screenshot().save(folder + QStringLiteral("/GreenHouseLoginView.png")));
            QVERIFY(f.signIn(QStringLiteral("admin"), QStringLiteral("lvye01")));
            CommonInformation::get().roomListSelectedIndex = 0;
            CommonInformation::get().setSerial(QStringLiteral("1"));
            CommonInformation::get().cameras = {{QStringLiteral("东区番茄 1号摄像头"),
                QStringLiteral("rtmp://127.0.33.1:19350/live"), QStringLiteral("east")}};
            for (const QString &kind : f.app->navigator()->kinds()) {
                f.app->navigator()->replace(kind);
                QCOMPARE(f.kind(), kind);
                const int asked = f.farm.heard().size();
                const Preparation preparation = preparations().value(kind);
                if (preparation.prepare)
                    preparation.prepare(f);
                f.tick(300);
                const bool answered = QTest::qWaitFor(
                    [&] { return f.farm.heard().size() > asked && !f.popup(QStringLiteral("MessageBox")); },
                    1500);
                QVERIFY2(answered || !preparation.asks || kind == QLatin1String("GreenHouseLoginView"),
                    qPrintable(kind));
                QTest::qWait(100);
                QVERIFY(f.screenshot().save(folder + QLatin1Char('/') + kind + QStringLiteral(".png")));
            }
        }
        qInstallMessageHandler(previous);
        warningSink = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
};
TW_TEST_SUITE(TestTour);
#include "tst_tour.moc"
