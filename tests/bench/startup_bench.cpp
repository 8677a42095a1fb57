// Measures how long the client takes to its first frame, against a blank
// window: `startup_bench blank` or `startup_bench client`. Prints the time to
// the first frame in ms; run under /usr/bin/time -v for the memory.
#include "Tendwell.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    // Started before the application object, so that the cost of creating it is part of the time
    // to the first frame.
    QElapsedTimer clock;
    clock.start();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tendwell"));
    // Besides the blank window there is "blank-qml", an empty window loaded through the QML
    // engine. Any other argument selects the client.
    const bool blank = argc > 1 && QByteArray(argv[1]) == "blank";
    const bool blankQml = argc > 1 && QByteArray(argv[1]) == "blank-qml";
    // Declared after app, so they are destroyed before it when main returns.
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<Tendwell> tendwell;
    QQuickWindow *shown = nullptr;
    if (blankQml) {
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->loadData("import QtQuick\nWindow { width: 405; height: 720; visible: true }");
        shown = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    } else if (blank) {
        window = std::make_unique<QQuickWindow>();
        window->resize(405, 720);
        shown = window.get();
        window->show();
    } else {
        Settings settings;
        settings.local_address = QStringLiteral("127.0.0.1");
        // Splits the time into three parts: the application object and settings up to here, the
        // constructor of Tendwell up to `built`, and initme() after that.
        const qint64 before = clock.nsecsElapsed();
        tendwell = std::make_unique<Tendwell>(Tendwell::Options{settings, {}});
        const qint64 built = clock.nsecsElapsed();
        tendwell->initme();
        if (qEnvironmentVariableIsSet("BENCH_STEPS"))
            std::printf("application %.1f ms, window %.1f ms, first view %.1f ms\n", before / 1e6,
                (built - before) / 1e6, (clock.nsecsElapsed() - built) / 1e6);
        shown = tendwell->window();
    }
    // With app as the context the lambda runs in the application's thread, even when a render
    // thread emits the signal. The single-shot connection keeps later frames from printing a
    // second time.
    QObject::connect(
        shown, &QQuickWindow::frameSwapped, &app,
        [&] {
            std::printf("%s first frame: %.1f ms\n", argv[1], clock.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            QTimer::singleShot(200, &app, &QCoreApplication::quit);
        },
        Qt::SingleShotConnection);
    return app.exec();
}
