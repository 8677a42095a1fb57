#pragma once
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

// What a platform's native extension offers the client: named functions with
// text arguments, and status reports of a code and a level text.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;
    virtual QVariant call(const QString &function, const QStringList &arguments) = 0;
    // Set by the bridge; the extension calls it for every status report.
    std::function<void(const QString &code, const QString &level)> statusReport;
};

// One status report of the extension as the bridge passes it on.
struct NativeExtensionEvent {
    static inline const QString START_IP_CAMERA_SUCCESS = QStringLiteral("start_ip_camera_success");
    static inline const QString START_IP_CAMERA_FAILURE = QStringLiteral("start_ip_camera_failure");

    explicit NativeExtensionEvent(
        QString type, bool bubbles = false, bool cancelable = false, QVariant param = QString(""))
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable), param(std::move(param))
    { }
    QString type;
    bool bubbles;
    bool cancelable;
    QVariant param;
};

// The bridge to the native IP-camera extension. No screen uses it: the camera
// player plays streams itself; a platform that has the extension registers it.
class NativeExtension : public QObject {
    Q_OBJECT
public:
    static inline const QString kIdentifier = QStringLiteral("com.tarnwick.greenhouse.extension");
    static inline const QString kUnsupported
        = QStringLiteral("native extension is not supported on this platform.");
    using Provider
        = std::function<std::unique_ptr<ExtensionContext>(const QString &id, const QString &contextType)>;

    // Opens the extension; none, with `error` set to kUnsupported, where the platform has none.
    static std::unique_ptr<NativeExtension> create(QString *error);
    // How this platform opens its extensions; none is registered on this one.
    static void setProvider(Provider provider);

    void startIPCamera(const QString &address, const QString &player = QString(""));

signals:
    void dispatched(const NativeExtensionEvent &event);

private:
    explicit NativeExtension(std::unique_ptr<ExtensionContext> context);
    void onStatus(const QString &code, const QString &level);
    std::unique_ptr<ExtensionContext> context;
};
