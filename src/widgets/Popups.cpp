/*
 * Creates pop-ups from named QML layouts and brings their outcome back to C++ callbacks. Message
 * boxes, alerts and the print dialog go through PopupHost::open, which hangs a PopupRelay on the
 * popup; its done() closes the popup and calls the callback. The window owns each popup, so
 * callers keep only guarded pointers. Printing adds a second QML object, the job, which outlives
 * the dialog and is disposed of by one lambda, `send`.
 */
#include "Popups.h"

#include "CommonInformation.h"
#include "Navigator.h"
#include "SaveDialog.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {
// The handle may outlive its popup. The guarded pointer then reads as null, as it does when the
// popup could not be opened: shown() is false and remove() does nothing.
class BoxHandle final : public MessageBoxHandle {
public:
    explicit BoxHandle(QObject *popup) : popup_(popup) { }
    bool shown() const override { return popup_ && popup_->property("opened").toBool(); }
    void remove() override
    {
        if (popup_) {
            QMetaObject::invokeMethod(popup_, "close");
            popup_->deleteLater();
        }
    }

private:
    QPointer<QObject> popup_;
};

// Prefers the navigator's stage when it lies in the item's own window; otherwise the item itself
// serves as the stage.
QQuickItem *stageOf(QQuickItem *item)
{
    if (auto *nav = dynamic_cast<Navigator *>(CommonInformation::get().navigator))
        if (nav->stage() && nav->stage()->window() == item->window())
            return nav->stage();
    return item;
}
} // namespace

PopupHost::PopupHost(QQmlEngine *engine, QQuickItem *stage, QObject *parent)
    : QObject(parent), engine_(engine), stage_(stage)
{ }

// Returns null when there is no engine or window or the layout fails; `finished` is then dropped
// without being called, so a caller that must clean up has to test the result.
QObject *PopupHost::open(QQmlEngine *engine, QQuickItem *stage, const char *form,
    const QVariantMap &properties, std::function<void(bool)> finished)
{
    if (!engine || !stage || !stage->window())
        return nullptr;
    // Creation follows at once, so the component has to be loaded by the time the constructor
    // returns.
    QQmlComponent component(engine,
        QUrl(QStringLiteral("qrc:/qt/qml/Tendwell/Widgets/%1.qml").arg(QLatin1String(form))),
        QQmlComponent::PreferSynchronous);
    if (component.isError()) {
        qWarning("cannot show %s: %s", form, qPrintable(component.errorString()));
        return nullptr;
    }
    QVariantMap initial = properties;
    initial.insert(QStringLiteral("parent"), QVariant::fromValue(stage->window()->contentItem()));
    initial.insert(QStringLiteral("stage"), QVariant::fromValue(stage));
    QObject *popup = component.createWithInitialProperties(initial);
    if (!popup) {
        qWarning("cannot show %s: %s", form, qPrintable(component.errorString()));
        return nullptr;
    }
    // C++ ownership keeps the JavaScript garbage collector away from the popup; the window as
    // parent destroys it at the latest with itself.
    QQmlEngine::setObjectOwnership(popup, QQmlEngine::CppOwnership);
    popup->setParent(stage->window());
    // The relay is the popup's child and dies with it. The signal exists only in the QML layout,
    // so it is connected by its text, and before "open" so that no early answer is lost.
    auto *relay = new PopupRelay(popup, std::move(finished));
    QObject::connect(popup, SIGNAL(finished(bool)), relay, SLOT(done(bool)));
    QMetaObject::invokeMethod(popup, "open");
    return popup;
}

void MobileAlert::once(const QString &message, QQuickItem *parent)
{
    // Keyed by the text alone. An entry turns null once its popup is destroyed, or if it never
    // opened, and the same text can then be shown again.
    static QHash<QString, QPointer<QObject>> standing;
    if (standing.value(message) || !parent || !parent->window())
        return;
    standing.insert(message,
        PopupHost::open(qmlEngine(parent), stageOf(parent), "MobileAlert",
            {{QStringLiteral("message"), message}, {QStringLiteral("modal"), true},
                {QStringLiteral("align"), CENTER}},
            {}));
}

PopupRelay::PopupRelay(QObject *popup, std::function<void(bool)> fn) : QObject(popup), fn_(std::move(fn)) { }

// Only the first answer counts: closing may make the layout signal again, and `ended_` stops that.
// The popup is still emitting its signal here, so its deletion is deferred, and `fn_` can still
// read the popup's properties.
void PopupRelay::done(bool ok)
{
    if (ended_)
        return;
    ended_ = true;
    QObject *popup = parent();
    QMetaObject::invokeMethod(popup, "close");
    popup->deleteLater();
    if (fn_)
        fn_(ok);
}

// The handle is never null, even if the box could not be opened.
std::shared_ptr<MessageBoxHandle> PopupHost::show(
    const QString &text, const QString &title, Buttons buttons, std::function<void(bool ok)> closed)
{
    QObject *popup = open(engine_, stage_, "MessageBox",
        {{QStringLiteral("text"), text}, {QStringLiteral("title"), title},
            {QStringLiteral("hasCancel"), buttons == OkCancel}},
        std::move(closed));
    return std::make_shared<BoxHandle>(popup);
}

void MobileAlert::alert(const QString &message, QQuickItem *parent, bool modal,
    std::function<void(bool)> closeHandler, const QString &align)
{
    if (!parent || !parent->window())
        return;
    PopupHost::open(qmlEngine(parent), stageOf(parent), "MobileAlert",
        {{QStringLiteral("message"), message}, {QStringLiteral("modal"), modal},
            {QStringLiteral("align"), align}},
        std::move(closeHandler));
}

// Creates the job, lets the user choose a destination, then sends. Without an engine or window it
// returns silently and `failed` is not called.
void PrintDialog::print(QQuickItem *over, const QString &suggestedFile, std::function<QImage()> content,
    std::function<void(const QString &)> failed)
{
    QQmlEngine *engine = over ? qmlEngine(over) : nullptr;
    if (!engine || !over->window())
        return;
    // The print module, and the system's printing with it, loads with the first print.
    QQmlComponent component(engine);
    component.setData("import Tendwell.Print\nPrintOut {}\n", QUrl());
    QObject *made = component.create();
    if (!made) {
        qWarning("cannot print: %s", qPrintable(component.errorString()));
        return failed(QStringLiteral("这台设备不能打印"));
    }
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    // The job dies with the item it prints for; `job` then turns null.
    made->setParent(over);
    const QPointer<QObject> job(made);
    const QStringList printers = job->property("printers").toStringList();
    // Each way out after the job is made ends here. With both names empty it only deletes the job;
    // otherwise `content` is drawn now, after the destination is known. If the job is already
    // gone, neither `content` nor `failed` is called.
    const auto send = [job, content, failed](const QString &printer, const QString &file) {
        if (!job)
            return;
        QString error;
        if (!printer.isEmpty() || !file.isEmpty())
            QMetaObject::invokeMethod(job, "send", Q_RETURN_ARG(QString, error), Q_ARG(QImage, content()),
                Q_ARG(QString, printer), Q_ARG(QString, file));
        job->deleteLater();
        if (!error.isEmpty())
            failed(error);
    };
    // The callback needs the popup, which exists only once open() has returned, so both share a
    // pointer that is filled in afterwards.
    auto popup = std::make_shared<QPointer<QObject>>();
    const QPointer<QQuickItem> host(over);
    *popup = PopupHost::open(engine, stageOf(over), "PrintDialog",
        {{QStringLiteral("destinations"), QStringList(printers) << QStringLiteral("打印为 PDF 文件")}},
        [popup, host, printers, suggestedFile, send](bool ok) {
            // With two printers, choices 0 and 1 are the printers and 2 is the PDF entry; -1 or 3
            // prints nothing.
            const int choice = *popup ? (*popup)->property("choice").toInt() : -1;
            if (!ok || choice < 0 || choice > printers.size())
                return send({}, {});
            if (choice < printers.size())
                return send(printers.at(choice), {});
            // A cancelled save dialog gives an empty path, which makes `send` just delete the job.
            SaveDialog::choose(host, QStringLiteral("打印为 PDF 文件"), suggestedFile,
                QStringLiteral("PDF 文件 (*.pdf)"), [send](const QString &path) { send({}, path); });
        });
    // No popup means that the callback will not run, so the job is deleted here.
    if (!*popup)
        send({}, {});
}
