#include "Communication.h"

#include "Clock.h"
#include "CommonInformation.h"
#include "Platform.h"
#include "SoapService.h"

#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {
struct HostState {
    QString address = QStringLiteral("127.0.0.1");
    qint64 port = 3550;
    std::unique_ptr<Communication> comm;
    // Forgotten connections that still carry calls: each answers them and goes
    // once its last call has ended, so that entering houses and coming back
    // does not keep one connection, with its service description, per visit.
    std::vector<std::unique_ptr<Communication>> retired;
    std::optional<QString> cloudAddress;
};
HostState &host()
{
    static HostState state;
    return state;
}
void captureCloud()
{
    if (!host().cloudAddress)
        host().cloudAddress = CommonInformation::get().orvelAddr();
}
// Frees a forgotten connection once nothing runs on it any more: it may be
// forgotten from inside the handler of its own last reply.
void release(Communication *comm)
{
    auto &retired = host().retired;
    const auto it = std::find_if(
        retired.begin(), retired.end(), [comm](const auto &held) { return held.get() == comm; });
    if (it == retired.end())
        return;
    it->release();
    retired.erase(it);
    comm->deleteLater();
}
void forget()
{
    if (!host().comm)
        return;
    Communication *comm = host().comm.get();
    host().retired.push_back(std::move(host().comm));
    if (comm->outstanding() == 0)
        release(comm);
    else
        QObject::connect(comm, &Communication::idle, comm, [comm] { release(comm); });
}

// Calls outstanding on a service. One that was replaced goes as soon as its
// last call has answered or failed: a sign-in loads a fresh description each
// time, and a day of refreshes must not keep them, nor the calls they carried.
const char *const kCalls = "outstandingCalls";
const char *const kReplaced = "replaced";
void callEnded(const QPointer<SoapService> &service)
{
    if (!service)
        return;
    const int left = service->property(kCalls).toInt() - 1;
    service->setProperty(kCalls, left);
    if (left <= 0 && service->property(kReplaced).toBool())
        service->deleteLater();
}

// The poll timers that a changed network stops, in this order.
const char *const kGuardedTimers[]
    = {"RoomListView.timeout", "RoomDetailView.timeout", "RoomItemGroup.interval", "RoomListWinView.timeout",
        "OrvelRoomListView.timeout", "DeviceControllerView.interval"};
} // namespace

Communication::Communication(const QString &serverAddress, qint64 port, QObject *parent)
    : QObject(parent), address_(serverAddress), port_(port), portText_(QString::number(port))
{ }

Communication::~Communication() = default;

void Communication::load(const QString &address, qint64 port)
{
    if (service_) {
        // Calls still outstanding on the old service keep their replies; it
        // goes once every call on it has answered or timed out.
        service_->setParent(nullptr);
        service_->setProperty(kReplaced, true);
        if (service_->property(kCalls).toInt() <= 0)
            service_->deleteLater();
        else
            QTimer::singleShot(2 * 60000 + 10000, service_, &QObject::deleteLater);
        QObject::connect(this, &QObject::destroyed, service_, &QObject::deleteLater);
        service_ = nullptr;
    }
    if (!Settings::isPlainHost(address) || port < 1 || port > 65535)
        return;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address);
    url.setPort(int(port));
    const qsizetype q = kServicePath.indexOf(QLatin1Char('?'));
    url.setPath(kServicePath.left(q));
    url.setQuery(kServicePath.mid(q + 1));
    service_ = new SoapService(url, this);
}

void Communication::connect()
{
    if (port_ > kMaxPort) {
        access_orvel_ = true;
        if (!service_)
            load(HostConnection::getServerAddr(), PortDefine::baseport);
    } else {
        access_orvel_ = false;
        load(HostConnection::getServerAddr(), port_);
    }
    connected_ = true;
}

void Communication::connectWithTarget()
{
    access_orvel_ = false;
    load(address_, port_);
    connected_ = true;
}

bool Communication::networkChanged()
{
    auto &ci = CommonInformation::get();
    if (ci.isOnOrvel || ci.wifiAddress.isEmpty() || OS::getNetworkAddress() == ci.wifiAddress)
        return false;
    for (const char *name : kGuardedTimers)
        TimerSlot::clearAll(QLatin1String(name));
    ci.wifiAddress.clear();
    if (ci.messageBoxes)
        ci.messageBoxes->show(
            QStringLiteral("您切换了网络，为了安全，您必须重新登录"), QStringLiteral("网络错误"));
    if (ci.navigator)
        ci.navigator->replace(QStringLiteral("GreenHouseLoginView"));
    return true;
}

void Communication::sendline(
    const QByteArray &message, QObject *context, Reply callback, std::function<void()> failed)
{
    if (networkChanged())
        return;
    if (!connected_)
        connect();
    if (!service_) {
        // No usable address: nothing is sent.
        if (failed)
            failed();
        return;
    }
    QPointer<QObject> alive(context);
    const bool hasContext = context != nullptr;
    const QPointer<SoapService> service(service_);
    const QPointer<Communication> self(this);
    service_->setProperty(kCalls, service_->property(kCalls).toInt() + 1);
    ++outstanding_;
    auto deliver = [self, service, alive, hasContext, callback = std::move(callback)](const QString &text) {
        callEnded(service);
        if (self)
            self->callDone();
        if (!callback || (hasContext && !alive))
            return;
        // The first character is the server's own; what follows is the reply.
        const qsizetype skip = text.isEmpty() ? 0 : (text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1);
        callback(QStringView(text).mid(skip).toUtf8());
    };
    auto fail = [self, service, alive, hasContext, failed = std::move(failed)](const QString &) {
        callEnded(service);
        if (self)
            self->callDone();
        if (failed && (!hasContext || alive))
            failed();
    };
    const QString body = QString::fromUtf8(message);
    if (access_orvel_)
        service_->call(
            QStringLiteral("requestRemote"), {portText_, body}, std::move(deliver), std::move(fail));
    else
        service_->call(QStringLiteral("request"), {body}, std::move(deliver), std::move(fail));
}

void Communication::callDone()
{
    if (--outstanding_ == 0)
        emit idle();
}

void HostConnection::setServerip(const QString &address)
{
    captureCloud();
    if (address != host().address)
        forget();
    host().address = address == CommonInformation::get().orvelAddr() ? *host().cloudAddress : address;
}

QString HostConnection::getServerAddr()
{
    captureCloud();
    return host().address;
}

void HostConnection::setPort(qint64 port)
{
    captureCloud();
    if (port != host().port)
        forget();
    host().port = port;
    getComm();
}

qint64 HostConnection::getPort()
{
    captureCloud();
    return host().port;
}

Communication *HostConnection::getComm()
{
    captureCloud();
    if (!host().comm)
        host().comm = std::make_unique<Communication>(host().address, host().port);
    return host().comm.get();
}

void HostConnection::reset() { host() = HostState{}; }

int HostConnection::forgottenCount() { return int(host().retired.size()); }
