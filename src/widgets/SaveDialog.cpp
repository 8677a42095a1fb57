/*
 * Obtains a path to save to, from an installed chooser or else from a QML dialog, and passes it to
 * a callback. The dialog holds a SaveDialogReply, whose done() forwards the answer. The window
 * owns the dialog and the dialog owns the reply, so deleting the dialog frees both.
 */
#include "SaveDialog.h"

#include "Device.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

namespace {
std::function<void(const QString &, SaveDialog::Chosen)> &chooser()
{
    static std::function<void(const QString &, SaveDialog::Chosen)> c;
    return c;
}
} // namespace

SaveDialogReply::SaveDialogReply(SaveDialog::Chosen chosen, QObject *parent)
    : QObject(parent), chosen_(std::move(chosen))
{ }

// The callback is taken out before it is called, so a second report finds nothing to call. The
// parent is the dialog, deleted later because it may be the caller.
void SaveDialogReply::done(bool accepted, const QUrl &file)
{
    if (auto c = std::exchange(chosen_, {}))
        c(accepted ? file.toLocalFile() : QString());
    if (parent())
        parent()->deleteLater();
}

void SaveDialog::setChooser(std::function<void(const QString &, Chosen)> c) { chooser() = std::move(c); }

void SaveDialog::choose(
    QQuickItem *over, const QString &title, const QString &suggested, const QString &filter, Chosen chosen)
{
    // An installed chooser gets only the suggested name; title, filter and `over` go unused.
    if (chooser()) {
        chooser()(suggested, std::move(chosen));
        return;
    }
    QQmlEngine *engine = over ? qmlEngine(over) : nullptr;
    if (!engine || !over->window()) {
        // The callback still gets its empty path, so a caller can finish its own clean-up.
        chosen({});
        return;
    }
    // The dialog module loads with the first dialog, not at start-up.
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Tendwell/Widgets/SaveFileDialog.qml")));
    const QString folder = Device::documentsFolder();
    // Created without a parent, because the dialog needs it as an initial property before the
    // dialog itself exists.
    auto *reply = new SaveDialogReply(std::move(chosen));
    QObject *dialog = component.createWithInitialProperties(
        {{QStringLiteral("title"), title}, {QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder)},
            {QStringLiteral("selectedFile"), QUrl::fromLocalFile(QDir(folder).filePath(suggested))},
            {QStringLiteral("nameFilters"), QStringList{filter, QStringLiteral("所有文件 (*)")}},
            {QStringLiteral("parentWindow"), QVariant::fromValue(over->window())},
            {QStringLiteral("reply"), QVariant::fromValue(reply)}},
        qmlContext(over));
    if (!dialog) {
        qWarning("save dialog: %s", qPrintable(component.errorString()));
        // With no parent yet, done() only reports the empty path, so the reply is deleted here.
        reply->done(false, {});
        delete reply;
        return;
    }
    dialog->setParent(over->window());
    reply->setParent(dialog);
    QMetaObject::invokeMethod(dialog, "open");
}
