/*
 * Checks the bridge between the program and a platform's native extension, in both directions. A
 * provider set through a static call makes the context when create() asks for one; calls then go
 * down through call(), and reports come back through statusReport() and leave the bridge as
 * dispatched events. The fake context takes the platform's place, so the test can read each call
 * and trigger each report itself.
 */
#include "NativeExtension.h"
#include "TestSuites.h"

#include <QJsonArray>

namespace {
// Stands for a platform's extension: records the calls, reports on request.
class FakeExtension : public ExtensionContext {
public:
    // The list is borrowed, not owned, and must outlive the context.
    explicit FakeExtension(QList<QStringList> *calls) : calls_(calls) { }
    // Function name and arguments are joined into one list, so a call can be compared as a whole,
    // including its argument order.
    QVariant call(const QString &function, const QStringList &arguments) override
    {
        *calls_ << (QStringList{function} + arguments);
        return true;
    }
    QList<QStringList> *calls_;
};
} // namespace

class TestExtension : public QObject {
    Q_OBJECT
private slots:
    void unsupportedHere()
    {
        QString error;
        // Relies on no provider being set: create() then returns nothing and explains why.
        QVERIFY(!NativeExtension::create(&error));
        QCOMPARE(error, QStringLiteral("native extension is not supported on this platform."));
    }

    void bridgesCallsAndReports()
    {
        QList<QStringList> calls;
        FakeExtension *fake = nullptr;
        QString askedId, askedType = QStringLiteral("unset");
        NativeExtension::setProvider([&](const QString &id, const QString &type) {
            askedId = id;
            askedType = type;
            auto e = std::make_unique<FakeExtension>(&calls);
            // The raw pointer is taken before ownership moves to the bridge, and is valid only as
            // long as the bridge lives.
            fake = e.get();
            return e;
        });
        QString error;
        auto bridge = NativeExtension::create(&error);
        // The provider captures locals by reference and is held statically, so it must not stay
        // behind after this function. The bridge already has its context and no longer needs it.
        NativeExtension::setProvider({});
        QVERIFY(bridge);
        QCOMPARE(askedId, QStringLiteral("com.tarnwick.greenhouse.extension"));
        // The starting value "unset" shows that an empty type really was passed.
        QCOMPARE(askedType, QString(""));

        bridge->startIPCamera(QStringLiteral("rtmp://127.0.0.1/live/east"));
        bridge->startIPCamera(QStringLiteral("rtmp://127.0.0.1/live/west"), QStringLiteral("vlc"));
        // The omitted second argument arrives as empty text, so the extension gets two arguments
        // either way.
        QCOMPARE(calls,
            (QList<QStringList>{{"StartIPCamera", "rtmp://127.0.0.1/live/east", ""},
                {"StartIPCamera", "rtmp://127.0.0.1/live/west", "vlc"}}));

        QList<NativeExtensionEvent> events;
        connect(bridge.get(), &NativeExtension::dispatched, this,
            [&](const NativeExtensionEvent &e) { events << e; });
        fake->statusReport(QStringLiteral("start_ip_camera_success"), QStringLiteral("{}"));
        fake->statusReport(QStringLiteral("start_ip_camera_failure"), QStringLiteral("busy"));
        fake->statusReport(QStringLiteral("progress"), QStringLiteral("[1, 2]"));
        QCOMPARE(events.size(), 3);
        QCOMPARE(events[0].type, NativeExtensionEvent::START_IP_CAMERA_SUCCESS);
        QVERIFY(!events[0].bubbles && !events[0].cancelable);
        // The report's text is parsed as JSON where possible: "{}" becomes an empty map and "[1,
        // 2]" a list of two. "busy" is not JSON and is handed on as plain text. The unknown code
        // "progress" still produces an event.
        QCOMPARE(events[0].param, QVariant(QVariantMap()));
        QCOMPARE(events[1].type, NativeExtensionEvent::START_IP_CAMERA_FAILURE);
        QCOMPARE(events[1].param, QVariant(QStringLiteral("busy")));
        QCOMPARE(events[2].param.toList().size(), 2);
        QCOMPARE(NativeExtensionEvent(QStringLiteral("x")).param, QVariant(QString("")));
    }
};
TW_TEST_SUITE(TestExtension);
#include "tst_extension.moc"
