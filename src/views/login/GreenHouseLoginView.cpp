#include "GreenHouseLoginView.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "ConfigMessages.h"
#include "HouseTypeUtils.h"
#include "LoginRequest.h"
#include "OrvelLoginRequest.h"
#include "Platform.h"
#include "Popups.h"
#include "SavedSignIns.h"
#include "SignInModes.h"

#include <QDesktopServices>
#include <QQuickWindow>
#include <QUrl>

GreenHouseLoginView::GreenHouseLoginView(QQuickItem *parent)
    : GreenHouseLoginView(
        parent, {QStringLiteral("RoomListView"), QStringLiteral("OrvelRoomListView"), false, {}})
{ }

BreedingLogin::BreedingLogin(QQuickItem *parent)
    : GreenHouseLoginView(parent,
        // The phone's local box reaches a controller on the device itself.
        {QStringLiteral("BreadingRoomListView"), QStringLiteral("BreedingOrvelRoomListView"), true,
            QStringLiteral("127.0.0.1")})
{ }

GreenHouseLoginView::GreenHouseLoginView(QQuickItem *parent, Edition edition)
    : SignInView(parent), edition_(std::move(edition))
{
    connect(bt_login, &ActionValue::triggered, this, &GreenHouseLoginView::bt_login_clickHandler);
    connect(img_upd, &ActionValue::triggered, this, &GreenHouseLoginView::img_upd_clickHandler);
    connect(bt_update, &ActionValue::triggered, this,
        [] { QDesktopServices::openUrl(QUrl(CheckVersion::urlUpdate)); });
    connect(bt_cancel, &ActionValue::triggered, this, [this] { setNoticeShown(false); });
}

bool GreenHouseLoginView::livestock() const { return PortDefine::baseport == 6550; }

QString GreenHouseLoginView::version() const { return CommonInformation::version; }

bool GreenHouseLoginView::hosted() const
{
    const auto &ci = CommonInformation::get();
    return ci.os == OS::WINDOWS && !ci.standalone;
}

void GreenHouseLoginView::created()
{
    auto &ci = CommonInformation::get();
    const bool catalogue = Properties::exists(HouseTypeUtils::fileName);
    bt_exit->setVisible(ci.showExit());
    isFirst = true;
    if (ci.os == OS::IOS) {
        bt_update->setVisible(false);
        bt_cancel->setVisible(false);
        if (catalogue)
            isFirst = false;
    } else {
        if (hosted()) {
            for (Value *v : std::initializer_list<Value *>{
                     locallogin, orvellogin, testlogin, warning, bt_update, bt_cancel})
                v->setVisible(false);
            if (const auto handOver = SavedSignIns::readHandOver()) {
                const QString user = handOver->value(QStringLiteral("usercode"));
                usercode->setText(user.contains(QLatin1String("admin")) ? QStringLiteral("admin") : user);
                serverAddr = handOver->value(QStringLiteral("serverAddr"));
                serverPort = handOver->value(QStringLiteral("serverPort"));
                passwordKey = handOver->value(QStringLiteral("passwordKey"));
                if (const auto saved = SavedSignIns::readPassword(SavedSignIns::cookie, passwordKey))
                    userpass->setText(*saved);
            }
        } else {
            for (Value *v : std::initializer_list<Value *>{warning, bt_update, bt_cancel})
                v->setVisible(false);
            HostConnection::setServerip(ci.settings.local_address);
            if (const auto pair = SavedSignIns::readPair(SavedSignIns::local)) {
                usercode->setText(pair->first);
                userpass->setText(pair->second);
            }
        }
        if (catalogue)
            isFirst = false;
    }
    // A first sign-in goes to the farm's own controller, not wherever the
    // catalogue download left the connection. The livestock phone's local box
    // leads to a device of its own and is left to the grower.
    if (!hosted() && edition_.localAddress.isEmpty())
        locallogin->setChecked(true);
    // Modes whose screens this build lacks are shown disabled.
    orvellogin->setEnabled(canOpen(edition_.cloudLanding));
    testlogin->setEnabled(canOpen(QStringLiteral("LocalView")));

    warning->setText(CheckVersion::warning);
    setNoticeShown(CheckVersion::isUpdate);
    if (edition_.httpCatalogue) {
        // Fetched at every start; only a download that the user asked for reports.
        isFirst = true;
        downloadHttp(false);
    } else if (isFirst) {
        download();
    }
}

void GreenHouseLoginView::downloadHttp(bool asked)
{
    HouseTypeUtils::download(this, [this, asked](const QString &problem) {
        setDownloading(false);
        if (!asked)
            return;
        alert(problem.isEmpty() ? QStringLiteral("下载成功!") : problem);
    });
}

void GreenHouseLoginView::setDownloading(bool on)
{
    if (on != downloading_) {
        downloading_ = on;
        emit downloadingChanged();
    }
}

void GreenHouseLoginView::setNoticeShown(bool on)
{
    if (on != noticeShown_) {
        noticeShown_ = on;
        emit noticeShownChanged();
    }
}

void GreenHouseLoginView::alert(const QString &text) { MobileAlert::alert(text, this); }

void GreenHouseLoginView::download()
{
    const auto &ci = CommonInformation::get();
    HostConnection::setServerip(ci.orvelAddr());
    HostConnection::setPort(PortDefine::baseport);
    auto *request = new DownloadHouseUI(this);
    request->download([this](const QList<Field> &, bool stored) { onDownloaded(stored); });
    connect(request, &QObject::destroyed, this, [this] { setDownloading(false); });
}

void GreenHouseLoginView::img_upd_clickHandler()
{
    setDownloading(true);
    if (edition_.httpCatalogue)
        return downloadHttp(true);
    download();
}

void GreenHouseLoginView::onDownloaded(bool stored)
{
    setDownloading(false);
    // Success only once the file is written: a folder that is full or locked
    // keeps the old catalogue, and the user learns that the download failed.
    const bool passed = stored && HouseTypeUtils::loadHouseTypeStrings();
    if (isFirst) {
        isFirst = false;
        return;
    }
    alert(passed ? QStringLiteral("下载成功!") : QStringLiteral("下载失败!"));
}

void GreenHouseLoginView::bt_login_clickHandler()
{
    auto &ci = CommonInformation::get();
    if (const auto refusal = HouseSignIn::refusal(usercode->text(), userpass->text()))
        return alert(*refusal);
    ci.loginType = QStringLiteral("0");
    // What goes out is what the reply acts on, whatever the inputs say by then.
    const QString user = usercode->normalised();
    const QString password = userpass->normalised();
    if (hosted()) {
        HostConnection::setServerip(serverAddr);
        HostConnection::setPort(serverPort.toLongLong());
        auto *request = new LoginRequest(this);
        request->login(user, password, [this](const LoginReply &reply) { onHostedReply(reply); });
        return;
    }
    const SignInModes::Mode m = mode();
    SignInModes::send(
        m, edition_.localAddress.isEmpty() ? ci.settings.local_address : edition_.localAddress, this,
        usercode->text(), user, password, [this, m](const LoginReply &reply) { onHouseReply(m, reply); },
        [this, user, password](const CloudReply &reply) { onCloudReply(user, password, reply); });
    if (m == SignInModes::Mode::Monitor) {
        ci.roomListStatus = true;
        open(QStringLiteral("LocalView"));
    }
}

void GreenHouseLoginView::onHouseReply(SignInModes::Mode m, const LoginReply &reply)
{
    if (const auto failure = HouseSignIn::accept(reply))
        return alert(*failure);
    if (m == SignInModes::Mode::Local)
        SavedSignIns::savePair(SavedSignIns::local, reply.user, reply.password);
    open(edition_.houseLanding);
}

void GreenHouseLoginView::onHostedReply(const LoginReply &reply)
{
    auto &ci = CommonInformation::get();
    if (reply.isError)
        return alert(QStringLiteral("登录失败,请联系售后服务:\n") + reply.error);
    if (!reply.accepted())
        return alert(QStringLiteral("登录失败,请检查密码"));
    ci.passwd = reply.password;
    ci.usercode = reply.user;
    ci.usertype = reply.usertype.trimmed();
    ci.housetype = reply.housetype;
    ci.houseid = reply.houseid;
    SavedSignIns::savePassword(SavedSignIns::cookie, passwordKey, reply.password);
    if (ci.n_width && ci.n_height && window())
        window()->resize(*ci.n_width, *ci.n_height);
    open(QStringLiteral("RoomListView"));
}

void GreenHouseLoginView::onCloudReply(const QString &user, const QString &password, const CloudReply &reply)
{
    // An error text, a cut reply and one without its house list are refusals too.
    if (!reply.accepted())
        return alert(QStringLiteral("登录失败,请检查用户名密码"));
    CloudSignIn::accept(user, password, reply);
    open(edition_.cloudLanding);
}
