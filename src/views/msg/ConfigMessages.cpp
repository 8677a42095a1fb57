#include "ConfigMessages.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "HouseTypeUtils.h"

QueryConfigMessage::QueryConfigMessage(QObject *parent) : Request(10, parent)
{
    request = fields({"messageCode", "serial", "config_name"});
    response = fields({"messageCode", "lllllldata"});
}

QString QueryConfigMessage::configPath(const QString &serial)
{
    return QStringLiteral("config/auto/") + serial + QStringLiteral(".properties");
}

std::optional<QString> QueryConfigMessage::fileText(const QByteArray &reply)
{
    if (reply.startsWith("rr") || reply.size() < 9)
        return std::nullopt;
    const QByteArray prefix = reply.mid(3, 6);
    bool ok = false;
    const qsizetype count = prefix.toLongLong(&ok);
    if (!ok || count < 0 || reply.size() < 9 + count)
        return std::nullopt;
    return QString::fromUtf8(reply.constData() + 9, count);
}

void QueryConfigMessage::query(std::function<void(const QList<Field> &)> callback, ViewNavigator *navigator,
    std::function<void(const QString &)> failed)
{
    auto &ci = CommonInformation::get();
    const QString serial = ci.serial();
    set(1, serial);
    set(2, configPath(serial));
    Communication *comm = HostConnection::getComm();
    send(
        [this, serial, comm, callback = std::move(callback), navigator, failed = std::move(failed)](
            const QByteArray &reply) {
            auto &ci = CommonInformation::get();
            if (ci.serial() != serial || HostConnection::getComm() != comm)
                return;
            const auto text = fileText(reply);
            if (!text) {
                if (failed)
                    failed(reply.startsWith("rr") ? QStringLiteral("e") + QString::fromUtf8(reply)
                                                  : QStringLiteral("配置没有完整收到"));
                return;
            }
            parse(reply, response);
            if (!ci.configProperties)
                ci.configProperties = std::make_unique<Properties>(
                    QStringLiteral("config/dev/") + serial + QStringLiteral(".properties"));
            ci.configProperties->saveFromString(*text, QStringLiteral("^"));
            ci.config = ci.configProperties->readToObject();
            if (callback)
                callback(response);
            if (navigator)
                navigator->replace(QStringLiteral("AutoMenuView"));
        },
        comm);
}

bool UpdateConfigMessage::upload(std::function<void(const QString &reply)> callback)
{
    auto *request = new UpdateConfigMessage(&CommonInformation::get());
    if (request->update(std::move(callback)))
        return true;
    request->deleteLater();
    return false;
}

void QueryConfigMessage::reload()
{
    auto &ci = CommonInformation::get();
    // Owned by the application state, so that the reply lands after the screen has gone.
    auto *request = new QueryConfigMessage(&ci);
    request->query(
        [](const QList<Field> &) {
            if (auto *boxes = CommonInformation::get().messageBoxes)
                boxes->show(QStringLiteral("已加载为本地最新配置"), QStringLiteral("提示"));
        },
        ci.navigator,
        [](const QString &why) {
            if (auto *boxes = CommonInformation::get().messageBoxes)
                boxes->show(QStringLiteral("配置读取失败，请稍后再试。\n") + why, QStringLiteral("提示"));
        });
}

void QueryConfigMessage::queryTextFile(
    const QString &path, std::function<void(const QString &)> callback, std::function<void()> failed)
{
    set(1, CommonInformation::get().serial());
    set(2, path);
    send([callback = std::move(callback), failed = std::move(failed)](const QByteArray &reply) {
        // A refusal answers that there is no such file.
        if (reply.startsWith("rr")) {
            if (failed)
                failed();
            return;
        }
        if (callback)
            callback(textBehindLength(reply));
    });
}

QString QueryConfigMessage::textBehindLength(const QByteArray &reply)
{
    // The cut counts characters, the nine of the echo and the length.
    return QString::fromUtf8(reply).mid(9);
}

UpdateConfigMessage::UpdateConfigMessage(QObject *parent) : Request(11, parent)
{
    request = fields({"messageCode", "serial", "lllllldata", "config_name", "type", "usercode"});
}

bool UpdateConfigMessage::update(std::function<void(const QString &)> callback)
{
    auto &ci = CommonInformation::get();
    const QString text
        = ci.configProperties ? ci.configProperties->readToString(QStringLiteral("^")) : QString("");
    set(1, ci.serial());
    set(2, text + QStringLiteral("^#$"));
    set(3, QueryConfigMessage::configPath(ci.serial()));
    set(4, QStringLiteral("1"));
    set(5, ci.usercode);
    // A cut configuration would wipe the rules it lost on the controller.
    for (const Field &f : request)
        if (!f.fits())
            return false;
    send([callback = std::move(callback)](const QByteArray &reply) {
        if (callback)
            callback(QString::fromUtf8(reply));
    });
    return true;
}

DownloadHouseUI::DownloadHouseUI(QObject *parent) : Request(10, parent)
{
    request = fields({"messageCode", "serial", "config_name"});
    response = fields({"messageCode", "lllllldata"});
}

void DownloadHouseUI::download(std::function<void(const QList<Field> &, bool stored)> callback)
{
    set(1, QStringLiteral("0"));
    set(2, QStringLiteral("config/house_ui.xml"));
    send([this, callback = std::move(callback)](const QByteArray &reply) {
        parse(reply, response);
        const QString text = response[1].getData();
        bool stored = false;
        if (HouseTypeUtils::isCatalogueText(text)) {
            Properties store;
            stored = store.saveFromString(text, QStringLiteral("^"), HouseTypeUtils::fileName);
        }
        if (callback)
            callback(response, stored);
    });
}
