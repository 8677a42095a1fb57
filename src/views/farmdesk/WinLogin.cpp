#include "WinLogin.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"
#include "HouseTypeUtils.h"
#include "LoginRequest.h"
#include "Navigator.h"
#include "OrvelLoginRequest.h"
#include "Platform.h"
#include "Popups.h"
#include "SavedSignIns.h"
#include "SignInModes.h"

#include <QDesktopServices>
#include <QUrl>

WinLogin::WinLogin(QQuickItem *parent) : SignInView(parent)
{
    bt_login1->setIcon(QStringLiteral("user"));
    bt_exit1->setIcon(QStringLiteral("exit"));
    for (ActionValue *a : {bt_login, bt_login1})
        connect(a, &ActionValue::triggered, this, &WinLogin::button1_clickHandler);
    connect(bt_exit1, &ActionValue::triggered, this, [this] { quit(); });
    connect(login_windows, &ActionValue::triggered, this, [this] { login_windows_clickHandler(2); });
    connect(img_upd, &ActionValue::triggered, this, &WinLogin::updateConfig);
    connect(bt_update, &ActionValue::triggered, this, [] {
        if (!CheckVersion::urlUpdate.isEmpty())
            QDesktopServices::openUrl(QUrl(CheckVersion::urlUpdate));
    });
    connect(bt_cancel, &ActionValue::triggered, this, [this] {
        for (Value *v : std::initializer_list<Value *>{warning, bt_update, bt_cancel})
            v->setVisible(false);
        phone->setVisible(true);
        windows->setVisible(false);
    });
}

WinLogin::~WinLogin()
{
    // Only the tour replaces this view; a phone-shaped view that follows gets its window back.
    auto *nav = dynamic_cast<Navigator *>(CommonInformation::get().navigator);
    if (nav && nav->current() && nav->current() != this)
        if (const auto *next = qobject_cast<View *>(nav->current()); next && next->designWidth() == 720)
            restoreWindow();
}

bool WinLogin::compact() const { return Device::screenSize().height() < 900; }

void WinLogin::created()
{
    auto &ci = CommonInformation::get();
    // Laid out for a 1920-unit screen and scaled to the one there is.
    setDesignWidth(1920);
    fillScreen();
    isFirst = true;
    windows->setVisible(true);
    // The update notice has no source here; the phone form comes with it.
    for (Value *v : std::initializer_list<Value *>{phone, warning, bt_update, bt_cancel})
        v->setVisible(false);
    HostConnection::setServerip(ci.settings.local_address);
    // The saved cloud sign-in takes the place of the local one.
    for (const auto &pair : {SavedSignIns::local, SavedSignIns::cloud})
        if (const auto saved = SavedSignIns::readPair(pair)) {
            usercode_windows->setText(saved->first);
            userpass_windows->setText(saved->second);
        }
    download();
    chooseCloud();
}

void WinLogin::notice(const QString &text, const QString &title)
{
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}

void WinLogin::setDownloading(bool on)
{
    if (on != downloading_) {
        downloading_ = on;
        emit downloadingChanged();
    }
}

void WinLogin::updateConfig()
{
    setDownloading(true);
    download();
}

void WinLogin::download()
{
    HouseTypeUtils::download(this, [this](const QString &problem) {
        setDownloading(false);
        // Whichever download ends first after the start ends silently.
        if (isFirst) {
            isFirst = false;
            return;
        }
        notice(problem.isEmpty() ? QStringLiteral("下载成功!") : problem, QStringLiteral("info"));
    });
}

TextValue *WinLogin::userInput() const { return phone->visible() ? usercode : usercode_windows; }
TextValue *WinLogin::passInput() const { return phone->visible() ? userpass : userpass_windows; }

void WinLogin::button1_clickHandler()
{
    auto &ci = CommonInformation::get();
    const QString hint = QStringLiteral("提示");
    if (!Properties::exists(HouseTypeUtils::fileName))
        return notice(QStringLiteral("首次签到，请点击左上角的图标下载系统配置"), hint);
    // Only the form that is shown counts: a hidden one cannot be corrected.
    if (userInput()->text().trimmed().isEmpty())
        return notice(QStringLiteral("请输入您的用户代码"), hint);
    if (passInput()->text().trimmed().isEmpty())
        return notice(QStringLiteral("请输入您的密码"), hint);
    ci.loginType = QStringLiteral("0");
    // The reply acts on what was sent, whatever the form says by then.
    const QString user = userInput()->normalised();
    const QString password = passInput()->normalised();
    const SignInModes::Mode m = mode();
    // The multi-house sign-in records its user and stays, like a local one: this
    // edition has no screen to go to but the main window.
    SignInModes::send(
        m, ci.settings.local_address, this, userInput()->text(), user, password,
        [this, m](const LoginReply &reply) { onLoginBack(m, reply); },
        [this, user, password](const CloudReply &reply) { onOrvelLoginBack(user, password, reply); });
}

void WinLogin::onLoginBack(SignInModes::Mode m, const LoginReply &reply)
{
    // The shared state takes an accepted answer; this edition has no house screen to go to.
    const bool failed = HouseSignIn::accept(reply).has_value();
    if (reply.isError)
        return notice(reply.error, QStringLiteral("登录失败,请联系系统提供商"));
    if (failed)
        return notice(QStringLiteral("请检查用户名密码"), QStringLiteral("登录失败"));
    if (m == SignInModes::Mode::Local)
        SavedSignIns::savePair(SavedSignIns::local, reply.user, reply.password);
}

void WinLogin::onOrvelLoginBack(const QString &user, const QString &password, const CloudReply &reply)
{
    if (signedIn_)
        return;
    if (!reply.accepted())
        return notice(QStringLiteral("请检查用户名密码"), QStringLiteral("登录失败"));
    CloudSignIn::accept(user, password, reply);
    signedIn_ = true;
    emit signedInChanged();
}

void WinLogin::login_windows_clickHandler(int mode)
{
    if (mode != 2)
        return;
    chooseCloud();
    if (const auto saved = SavedSignIns::readPair(SavedSignIns::cloud)) {
        usercode_windows->setText(saved->first);
        userpass_windows->setText(saved->second);
    }
}
