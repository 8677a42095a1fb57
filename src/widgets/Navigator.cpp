/*
 * Turns a registered kind name into a QML item and either makes it the stage's current view or
 * places it inside another item. Both paths go through make(), which reports a failure through
 * failed() and returns null, so a kind must be registered before it is asked for. A resize of the
 * stage is passed on to the current view.
 */
#include "Navigator.h"

#include "View.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

Navigator::Navigator(QQmlEngine *engine, QQuickItem *stage, QObject *parent)
    : QObject(parent), engine_(engine), stage_(stage)
{
    // The current view always fills the stage.
    const auto fit = [this] {
        if (current_ && stage_)
            current_->setSize(stage_->size());
    };
    if (stage_) {
        connect(stage_, &QQuickItem::widthChanged, this, fit);
        connect(stage_, &QQuickItem::heightChanged, this, fit);
    }
}

void Navigator::registerKind(const QString &kind, const QUrl &form) { kinds_.insert(kind, form); }

QQuickItem *Navigator::current() const { return current_; }

QQuickItem *Navigator::make(const QString &kind, const QVariant &data)
{
    const auto it = kinds_.constFind(kind);
    if (it == kinds_.cend()) {
        emit failed(kind, QStringLiteral("not in this build"));
        return nullptr;
    }
    QQmlComponent component(engine_, *it, QQmlComponent::PreferSynchronous);
    if (component.isError()) {
        qWarning("Navigator: cannot build %s: %s", qPrintable(kind), qPrintable(component.errorString()));
        emit failed(kind, component.errorString());
        return nullptr;
    }
    // navData is set before the item completes, so its bindings and completion handlers can
    // already read it.
    QObject *made = component.createWithInitialProperties({{QStringLiteral("navData"), data}});
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item) {
        delete made;
        emit failed(kind, component.errorString());
        qWarning("Navigator: cannot build %s: %s", qPrintable(kind), qPrintable(component.errorString()));
        return nullptr;
    }
    // Keeps the QML engine's garbage collector from deleting the item; a QObject parent or the
    // caller has to delete it instead.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

QQuickItem *Navigator::build(const QString &kind, const QVariant &data, QQuickItem *parent)
{
    QQuickItem *item = make(kind, data);
    if (item && parent) {
        item->setParentItem(parent);
        // setParentItem only places the item visually; setParent makes it die with its parent.
        item->setParent(parent);
        item->setSize(parent->size());
    }
    return item;
}

void Navigator::replace(const QString &kind, const QVariant &data)
{
    QQuickItem *item = make(kind, data);
    if (!item)
        return;
    // The new item exists by now, so a failed build leaves the old view in place. deleteLater
    // waits for the event loop, and until then the old view must neither show nor take input.
    if (QQuickItem *old = current_) {
        old->setVisible(false);
        old->setEnabled(false);
        old->deleteLater();
    }
    if (auto *view = qobject_cast<View *>(item))
        stage_->setProperty("designWidth", view->designWidth());
    item->setParentItem(stage_);
    item->setParent(stage_);
    item->setSize(stage_->size());
    current_ = item;
    currentKind_ = kind;
    emit currentChanged();
}
