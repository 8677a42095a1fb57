#include "CameraRequests.h"

#include "CommonInformation.h"
#include "Communication.h"

#include <QUrl>

QueryIPCameraRequest::QueryIPCameraRequest(QObject *parent) : Request(51, parent)
{
    request = fields({"messageCode", "usercode"});
}

QList<QStringList> QueryIPCameraRequest::read(const QByteArray &reply)
{
    QList<Field> head = fields({"messageCode", "responseCode", "size"});
    qsizetype position = parse(reply, head);
    bool ok = false;
    const qlonglong n = head[2].getData().trimmed().toLongLong(&ok);
    QList<QStringList> cameras;
    for (qlonglong i = 0; ok && i < n; ++i) {
        QList<Field> entry = fields({"name", "lllldata", "lllldata"});
        QStringList texts;
        for (Field &f : entry) {
            if (take(reply, f, position) != Take::Whole)
                return cameras;
            texts << f.getData();
        }
        cameras << texts;
    }
    return cameras;
}

void QueryIPCameraRequest::send(std::function<void(const QList<QStringList> &)> callback)
{
    set(1, CommonInformation::get().usercode);
    HostConnection::getComm()->connect();
    Request::send([callback = std::move(callback)](const QByteArray &reply) {
        if (callback)
            callback(read(reply));
    });
}

MoveCameraAndFocus::MoveCameraAndFocus(QObject *parent) : Request(53, parent)
{
    request = fields({"messageCode", "camera_flag", "ldata"});
}

std::optional<QString> MoveCameraAndFocus::read(const QByteArray &reply)
{
    // The transport took the first character already; what is left is all after it.
    if (reply.contains("timeout"))
        return std::nullopt;
    QList<Field> head = fields({"messageCode", "responseCode"});
    parse(reply, head);
    return head[1].getData();
}

void MoveCameraAndFocus::send(
    int camera, const QString &command, std::function<void(const QString &)> callback)
{
    set(1, command);
    set(2, QString::number(camera));
    HostConnection::getComm()->connect();
    Request::send([callback = std::move(callback)](const QByteArray &reply) {
        if (const auto code = read(reply); code && callback)
            callback(*code);
    });
}

bool CameraStream::isStreamAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("rtmp") || scheme == QLatin1String("rtmps"))
        && !url.host().isEmpty();
}

CameraStream CameraStream::of(const QStringList &entry)
{
    CameraStream out;
    const QString url = entry.value(1).trimmed();
    out.stream = entry.value(2).trimmed();
    // A stream field that is a whole address brings its own server.
    if (isStreamAddress(out.stream)) {
        const qsizetype slash = out.stream.lastIndexOf(QLatin1Char('/'));
        const QString front = out.stream.left(slash);
        out.connection = isStreamAddress(front) ? front : QString();
    } else if (isStreamAddress(url)) {
        out.connection = url;
    }
    return out;
}

QString CameraStream::url() const
{
    if (!playable())
        return {};
    if (isStreamAddress(stream))
        return stream;
    QString c = connection;
    while (c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c + QLatin1Char('/') + stream;
}
