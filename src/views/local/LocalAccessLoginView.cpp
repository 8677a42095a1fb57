#include "LocalAccessLoginView.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "HouseTypeUtils.h"
#include "HttpExchange.h"
#include "LoginRequest.h"
#include "Platform.h"
#include "Popups.h"
#include "SavedSignIns.h"

#include <QUrl>
#include <QXmlStreamReader>

namespace {
bool wellFormed(const QByteArray &xml)
{
    QXmlStreamReader r(xml);
    bool root = false;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement)
            root = true;
    return root && !r.hasError();
}
} // namespace

LocalAccessLoginView::LocalAccessLoginView(QQuickItem *parent) : View(parent)
{
    img_upd->setIcon(QStringLiteral("refresh"));
    bt_login->setIcon(QStringLiteral("user"));
    bt_exit->setIcon(QStringLiteral("exit"));
    connect(bt_login, &ActionValue::triggered, this, &LocalAccessLoginView::bt_login_clickHandler);
    connect(img_upd, &ActionValue::triggered, this, &LocalAccessLoginView::img_upd_clickHandler);
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
}

QString LocalAccessLoginView::house() const
{
    // Where the sign-in goes: the house entered last, at the port that the wall set.
    return (ip.isEmpty() ? HostConnection::getServerAddr() : ip) + QLatin1Char(':')
        + QString::number(HostConnection::getPort());
}

void LocalAccessLoginView::created()
{
    auto &ci = CommonInformation::get();
    bt_exit->setVisible(ci.showExit());
    if (ci.os != OS::IOS) {
        HostConnection::setServerip(ci.settings.local_address);
        if (const auto pair = SavedSignIns::readPair(SavedSignIns::local)) {
            usercode->setText(pair->first);
            userpass->setText(pair->second);
        }
    }
    if (Properties::exists(HouseTypeUtils::fileName))
        firstDownload_ = false;
    else
        download(false);
}

void LocalAccessLoginView::setDownloading(bool on)
{
    if (on != downloading_) {
        downloading_ = on;
        emit downloadingChanged();
    }
}

void LocalAccessLoginView::img_upd_clickHandler()
{
    setDownloading(true);
    download(true);
}

void LocalAccessLoginView::download(bool asked)
{
    const QUrl url(CommonInformation::get().settings.catalogue_url);
    ++loading_;
    HttpExchange::get(this, url, kDownloadMs, [this, asked](const QByteArray &body, const QString &failure) {
        onDownloaded(asked, body, failure);
    });
}

void LocalAccessLoginView::onDownloaded(bool asked, const QByteArray &body, const QString &failure)
{
    if (--loading_ == 0)
        setDownloading(false);
    firstDownload_ = false;
    QString problem = failure;
    if (problem.isEmpty() && !wellFormed(body))
        problem = QStringLiteral("系统配置格式有误");
    if (problem.isEmpty() && !Properties::writeFile(HouseTypeUtils::fileName, body))
        problem = QStringLiteral("无法保存系统配置");
    if (problem.isEmpty())
        HouseTypeUtils::loadHouseTypeStrings();
    // The silent first download tells nothing; one asked for from the icon
    // tells how it went, even while the first is still out.
    if (!asked)
        return;
    MobileAlert::alert(
        problem.isEmpty() ? QStringLiteral("下载成功!") : QStringLiteral("下载失败: ") + problem, this);
}

void LocalAccessLoginView::bt_login_clickHandler()
{
    auto &ci = CommonInformation::get();
    if (const auto refusal = HouseSignIn::refusal(usercode->text(), userpass->text()))
        return MobileAlert::alert(*refusal, this);
    ci.loginType = QStringLiteral("0");
    if (!ip.isEmpty())
        HostConnection::setServerip(ip);
    ci.isOnOrvel = false;
    auto *request = new LoginRequest(this);
    request->login(
        usercode->normalised(), userpass->normalised(), [this](const LoginReply &reply) { onReply(reply); });
}

void LocalAccessLoginView::onReply(const LoginReply &reply)
{
    // Nothing is saved: the saved sign-ins stay as they were.
    if (const auto failure = HouseSignIn::accept(reply))
        return MobileAlert::alert(*failure, this);
    open(QStringLiteral("RoomListView"));
}
