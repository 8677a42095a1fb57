#include "ShowVideoTitleView.h"

#include "CameraRequests.h"
#include "CommonInformation.h"

#include <QQmlComponent>
#include <QQmlEngine>

ShowVideoTitleView::ShowVideoTitleView(QObject *parent) : QObject(parent)
{
    connect(bt_close, &ActionValue::triggered, this, &ShowVideoTitleView::close);
}

QString ShowVideoTitleView::demoStream()
{
    const Settings &s = CommonInformation::get().settings;
    const CameraStream stream = CameraStream::of({QString(), s.demo_camera_url, s.demo_camera_stream});
    return stream.url();
}

void ShowVideoTitleView::alert(
    const QString &, QQuickItem *parent, bool modal, std::function<void()> closed, const QString &)
{
    QQmlEngine *engine = parent ? qmlEngine(parent) : nullptr;
    if (!engine)
        return;
    auto *shown = new ShowVideoTitleView;
    shown->modal_ = modal;
    shown->closed_ = std::move(closed);
    QQmlComponent component(
        engine, QUrl(QStringLiteral("qrc:/qt/qml/Tendwell/Views/Shared/ShowVideoTitleViewForm.qml")));
    QObject *made
        = component.createWithInitialProperties({{QStringLiteral("pop"), QVariant::fromValue(shown)}});
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item) {
        qWarning("demonstration camera: %s", qPrintable(component.errorString()));
        delete made;
        delete shown;
        return;
    }
    shown->setParent(item);
    item->setParentItem(parent);
    item->setZ(1000);
    shown->popup_ = item;
    shown->playVideos();
}

void ShowVideoTitleView::playVideos()
{
    streamUrl_ = demoStream();
    emit streamChanged();
}

void ShowVideoTitleView::close()
{
    // The stream closes with its surface; the pop-up goes after this event.
    streamUrl_.clear();
    emit streamChanged();
    if (popup_) {
        popup_->setVisible(false);
        popup_->deleteLater();
    }
    if (auto c = std::exchange(closed_, {}))
        c();
}
