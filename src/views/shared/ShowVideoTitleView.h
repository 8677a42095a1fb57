#pragma once
#include "Values.h"

#include <QPointer>
#include <QQuickItem>
#include <functional>

// The demonstration camera: a draggable pop-up that plays the camera cloud's
// live stream named in the settings. Each alert opens a pop-up of its own.
class ShowVideoTitleView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through alert")
    Q_PROPERTY(QString streamUrl READ streamUrl NOTIFY streamChanged FINAL)
    Q_PROPERTY(bool modal MEMBER modal_ CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_close MEMBER bt_close CONSTANT FINAL)
public:
    static constexpr int kWidth = 1100, kHeight = 900;

    explicit ShowVideoTitleView(QObject *parent = nullptr);
    // Opens a new pop-up at the top left of `parent`; the message and the
    // alignment change nothing. `closed` is called once it has closed.
    void alert(const QString &message, QQuickItem *parent, bool modal = true,
        std::function<void()> closed = {}, const QString &alignment = QStringLiteral("center"));

    ActionValue *const bt_close = new ActionValue(this, "bt_close", QStringLiteral("关闭"));
    QString streamUrl() const { return streamUrl_; }
    // The address of the demonstration stream, when the settings name an rtmp one.
    static QString demoStream();
    QQuickItem *popup() const { return popup_; }

signals:
    void streamChanged();

private:
    void playVideos();
    void close();
    QPointer<QQuickItem> popup_;
    QString streamUrl_;
    bool modal_ = true;
    std::function<void()> closed_;
};
