#include "AppFixture.h"
#include "TestSuites.h"

#include <QDir>

// Opens every view kind with demo data, fails on any QML warning and keeps a
// screenshot of each in build/screens/.
class TestTour : public QObject {
    Q_OBJECT
private slots:
    void everyViewKind()
    {
        AppFixture f;
        QStringList warnings;
        static QStringList *sink = nullptr;
        sink = &warnings;
        const auto previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
                  if (type != QtDebugMsg && type != QtInfoMsg && sink)
                      sink->append(msg);
              });
        f.start();
        const QString folder
            = qEnvironmentVariable("TENDWELL_BINARY_DIR", QStringLiteral(".")) + QStringLiteral("/screens");
        QDir().mkpath(folder);
        for (const QString &kind : f.app->navigator()->kinds()) {
            f.app->navigator()->replace(kind);
            QCoreApplication::processEvents();
            QTest::qWait(50);
            QVERIFY(f.screenshot().save(folder + QLatin1Char('/') + kind + QStringLiteral(".png")));
        }
        qInstallMessageHandler(previous);
        sink = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
};
TW_TEST_SUITE(TestTour);
#include "tst_tour.moc"
