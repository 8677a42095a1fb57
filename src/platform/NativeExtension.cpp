/*
 * Opens the extension through a registered provider, forwards calls to its context and turns each
 * status report into a dispatched event. Without a provider, or when it returns null, create fails
 * with kUnsupported.
 */
#include "NativeExtension.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace {
NativeExtension::Provider &provider()
{
    static NativeExtension::Provider p;
    return p;
}
} // namespace

void NativeExtension::setProvider(Provider p) { provider() = std::move(p); }

std::unique_ptr<NativeExtension> NativeExtension::create(QString *error)
{
    std::unique_ptr<ExtensionContext> context = provider() ? provider()(kIdentifier, QString("")) : nullptr;
    if (!context) {
        if (error)
            *error = kUnsupported;
        return nullptr;
    }
    return std::unique_ptr<NativeExtension>(new NativeExtension(std::move(context)));
}

NativeExtension::NativeExtension(std::unique_ptr<ExtensionContext> c) : context(std::move(c))
{
    // The hook captures this object, which owns the context that holds it.
    context->statusReport = [this](const QString &code, const QString &level) { onStatus(code, level); };
}

void NativeExtension::startIPCamera(const QString &address, const QString &player)
{
    context->call(QStringLiteral("StartIPCamera"), {address, player});
}

void NativeExtension::onStatus(const QString &code, const QString &level)
{
    // A level that is JSON arrives parsed; any other text as it is.
    QJsonParseError failure;
    // The brackets let bare values parse, as a document must be an array or object: 5 becomes the
    // number 5. "1,2" gives two elements and an empty level none, so both stay text.
    const QJsonDocument doc = QJsonDocument::fromJson(("[" + level + "]").toUtf8(), &failure);
    const QVariant param = failure.error == QJsonParseError::NoError && doc.array().size() == 1
        ? doc.array().first().toVariant()
        : QVariant(level);
    emit dispatched(NativeExtensionEvent(code, false, false, param));
}
