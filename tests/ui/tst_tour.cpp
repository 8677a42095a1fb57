#include "CommonInformation.h"
#include "FarmFixture.h"
#include "TestSuites.h"

#include <QDir>

namespace {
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
            for (const QString &kind : f.app->navigator()->kinds()) {
                // Kinds that need navigation data to show real data.
                static const QHash<QString, QVariant> data{{QStringLiteral("LimitSwitcherStatusView"), 3}};
                f.app->navigator()->replace(kind, data.value(kind));
                QCOMPARE(f.kind(), kind);
                const int asked = f.farm.heard().size();
                f.tick(300);
                const bool answered = QTest::qWaitFor(
                    [&] { return f.farm.heard().size() > asked && !f.popup(QStringLiteral("MessageBox")); },
                    1500);
                QVERIFY2(answered || kind == QLatin1String("GreenHouseLoginView"), qPrintable(kind));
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
