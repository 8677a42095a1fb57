#include "LocalView.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"
#include "HttpExchange.h"
#include "Navigator.h"
#include "Popups.h"

#include <QUrl>

LocalView::LocalView(QQuickItem *parent) : View(parent)
{
    btn_add->setIcon(QStringLiteral("download"));
    btn_exit->setIcon(QStringLiteral("exit"));
    connect(btn_add, &ActionValue::triggered, this, &LocalView::btn_add_clickHandler);
    connect(btn_exit, &ActionValue::triggered, this, [this] {
        empty();
        quit();
    });
}

LocalView::~LocalView()
{
    // Whatever replaced the wall, its polls end with it; a phone-shaped view
    // that follows gets its window back.
    for (LocalHouseRoom *block : blocks_)
        block->clearPoll();
    auto *nav = dynamic_cast<Navigator *>(CommonInformation::get().navigator);
    if (nav && nav->current() && nav->current() != this) {
        const auto *next = qobject_cast<View *>(nav->current());
        if (next && next->designWidth() == 720)
            restoreWindow();
    }
}

void LocalView::created()
{
    auto &ci = CommonInformation::get();
    // Whose house list a download asks for: the monitor's sign-in, or the user
    // signed in to the house that the wall is reached again from.
    usercode_ = ci.usercode;
    const QSize screen = Device::screenSize();
    setDesignWidth(std::max(360, screen.width()));
    columns_ = LocalWall::columnsFor(screen.width());
    btn_exit->setVisible(ci.showExit());
    fillScreen();
    LocalConfig::load(true);
    build();
}

QQmlListProperty<LocalHouseRoom> LocalView::working()
{
    return {this, &blocks_,
        [](auto *p) { return qsizetype(static_cast<decltype(blocks_) *>(p->data)->size()); },
        [](auto *p, qsizetype i) { return static_cast<decltype(blocks_) *>(p->data)->at(size_t(i)); }};
}

QUrl LocalView::listUrl(const QString &usercode)
{
    const auto &ci = CommonInformation::get();
    // One path segment whatever the code holds: "/" travels encoded, and a code
    // that would be a dot segment names no list.
    if (usercode == QLatin1String(".") || usercode == QLatin1String(".."))
        return {};
    const QByteArray segment = QUrl::toPercentEncoding(usercode);
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(ci.orvelAddr());
    url.setPort(ci.settings.cloud_web_port);
    url.setPath(QStringLiteral("/localrooms/") + QString::fromLatin1(segment)
            + QStringLiteral("/localhouseconfig.xml"),
        QUrl::StrictMode);
    return url;
}

void LocalView::btn_add_clickHandler()
{
    if (downloading_)
        return;
    const QUrl url = listUrl(usercode_);
    empty();
    if (!url.isValid() || !Settings::isPlainHost(url.host()))
        return MobileAlert::alert(QStringLiteral("下载失败: 无效的下载地址"), this);
    setDownloading(true);
    HttpExchange::get(this, url, kDownloadMs,
        [this](const QByteArray &body, const QString &failure) { onDownloaded(body, failure); });
}

void LocalView::onDownloaded(const QByteArray &body, const QString &failure)
{
    setDownloading(false);
    // On any failure the wall stays empty until the next opening or successful
    // download, which read the list stored before.
    if (!failure.isEmpty())
        return MobileAlert::alert(QStringLiteral("下载失败: ") + failure, this);
    const std::optional<QByteArray> stored = LocalConfig::forStorage(body);
    if (!stored)
        return MobileAlert::alert(QStringLiteral("下载失败: 温室列表格式有误"), this);
    if (!LocalConfig::store(*stored))
        return MobileAlert::alert(QStringLiteral("下载失败: 温室列表无法保存到本机"), this);
    MobileAlert::alert(QStringLiteral("下载成功!"), this);
    LocalConfig::load(true);
    build();
}

void LocalView::build()
{
    empty();
    std::vector<int> counts;
    counts.reserve(LocalConfig::houselist.size());
    for (const LocalRoom &room : LocalConfig::houselist)
        counts.push_back(room.zonesize);
    const auto places = LocalWall::place(counts, columns_);
    int lastRow = -1;
    for (size_t i = 0; i < places.size(); ++i) {
        const LocalWall::Place &p = places[i];
        if (p.rows == 0)
            continue;
        auto *block = new LocalHouseRoom(p.column, p.row, this);
        block->setCallback([this](const QString &ip, int port) { enterSystem(ip, port); });
        block->setRoom(LocalConfig::houselist[i], columns_, p.rows);
        blocks_.push_back(block);
        lastRow = std::max(lastRow, p.row + p.rows - 1);
    }
    wallHeight_ = 380 * (lastRow + 1) + 20;
    emit workingChanged();
}

void LocalView::empty()
{
    if (blocks_.empty())
        return;
    std::vector<LocalHouseRoom *> gone;
    gone.swap(blocks_);
    wallHeight_ = 0;
    emit workingChanged();
    for (LocalHouseRoom *block : gone) {
        block->clearPoll();
        block->deleteLater();
    }
}

void LocalView::enterSystem(const QString &ip, int port)
{
    for (LocalHouseRoom *block : blocks_)
        block->clearPoll();
    HostConnection::setServerip(ip);
    HostConnection::setPort(port);
    restoreWindow();
    open(QStringLiteral("LocalAccessLoginView"));
}

void LocalView::setDownloading(bool on)
{
    if (on == downloading_)
        return;
    downloading_ = on;
    btn_add->setEnabled(!on);
    emit downloadingChanged();
}
