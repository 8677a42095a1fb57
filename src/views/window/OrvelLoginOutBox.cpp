/*
 * Signs in to a house with the typed password and reports the end by signal: accepted on success,
 * returned for the back button. Each sign-in hangs on its own attempt_ object, and deleting that
 * object drops the request. The setters emit only on a real change.
 */
#include "OrvelLoginOutBox.h"

#include "HouseEntry.h"
#include "Popups.h"

OrvelLoginOutBox::OrvelLoginOutBox(QQuickItem *host, QObject *parent) : QObject(parent), host_(host)
{
    enter_true->setIcon(QStringLiteral("lock"));
    return_last->setIcon(QStringLiteral("back"));
    // Read once, when the box is made: a box shown again keeps what its input holds.
    password->setText(HouseEntry::rememberedPassword());
    connect(enter_true, &ActionValue::triggered, this, &OrvelLoginOutBox::login);
    connect(return_last, &ActionValue::triggered, this, [this] {
        close();
        emit returned();
    });
}

void OrvelLoginOutBox::setSize(QSize size)
{
    if (size == size_)
        return;
    size_ = size;
    emit sizeChanged();
}

void OrvelLoginOutBox::show()
{
    if (shown_)
        return;
    shown_ = true;
    emit shownChanged();
}

void OrvelLoginOutBox::dropAttempt()
{
    delete attempt_;
    attempt_ = nullptr;
}

// The attempt and the notice are cleared even when the box is already hidden; only the signal
// depends on shown_.
void OrvelLoginOutBox::close()
{
    dropAttempt();
    notice_.clear();
    setNotice(false);
    if (!shown_)
        return;
    shown_ = false;
    emit shownChanged();
}

void OrvelLoginOutBox::setNotice(bool on)
{
    if (on == noticeShown_)
        return;
    noticeShown_ = on;
    emit noticeShownChanged();
}

void OrvelLoginOutBox::login()
{
    // An empty password sends nothing and leaves an attempt under way untouched.
    if (password->text().isEmpty())
        return;
    dropAttempt();
    attempt_ = new QObject(this);
    HouseEntry::login(attempt_, password->text(),
        {[this](const QString &error) {
             MobileAlert::alert(QStringLiteral("登录失败,请联系售后服务:\n") + error, host_);
         },
            [this] {
                setNotice(true);
                notice_.arm(kNoticeMs, this, [this] { setNotice(false); });
            },
            [this] {
                // This runs inside the answer of that request: it goes later.
                std::exchange(attempt_, nullptr)->deleteLater();
                // attempt_ is already null here, so the dropAttempt inside close cannot delete the
                // object whose answer is still running.
                close();
                emit accepted();
            }});
}
