#pragma once
#include "Clock.h"
#include "Values.h"

#include <QPointer>
#include <QQuickItem>

// The wall's house password box: the pop-up twin of the house password
// screen, shown over one tile. Its owner decides what opening and closing do
// to the wall; the box signs in and says how it ended.
class OrvelLoginOutBox : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a wall tile")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(bool noticeShown READ noticeShown NOTIFY noticeShownChanged FINAL)
    Q_PROPERTY(int width READ width NOTIFY sizeChanged FINAL)
    Q_PROPERTY(int height READ height NOTIFY sizeChanged FINAL)
    Q_PROPERTY(TextValue *password MEMBER password CONSTANT FINAL)
    Q_PROPERTY(ActionValue *enter_true MEMBER enter_true CONSTANT FINAL)
    Q_PROPERTY(ActionValue *return_last MEMBER return_last CONSTANT FINAL)

public:
    static constexpr int kNoticeMs = 1500;

    // `host` is the view over which refusals are shown.
    OrvelLoginOutBox(QQuickItem *host, QObject *parent);

    TextValue *const password = new TextValue(this, "password", QStringLiteral("温室密码"));
    ActionValue *const enter_true = new ActionValue(this, "enter_true", QStringLiteral("进入"));
    ActionValue *const return_last = new ActionValue(this, "return_last", QStringLiteral("返回"));

    bool shown() const { return shown_; }
    bool noticeShown() const { return noticeShown_; }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    void setSize(QSize size);

    void show();
    // Closes the box; a sign-in still under way is dropped with it.
    void close();

signals:
    void shownChanged();
    void noticeShownChanged();
    void sizeChanged();
    // The user closed the box with its back button.
    void returned();
    // The house accepted the password; the wall is to be left.
    void accepted();

private:
    void login();
    void setNotice(bool on);
    void dropAttempt();

    QPointer<QQuickItem> host_;
    // The request of the sign-in under way belongs to this; a new press or a
    // close drops it, so that only the latest answer can act.
    QObject *attempt_ = nullptr;
    TimerSlot notice_{"OrvelLoginOutBox.notice"};
    QSize size_;
    bool shown_ = false;
    bool noticeShown_ = false;
};
