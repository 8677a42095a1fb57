#pragma once
#include "Request.h"

#include <QStringList>

// Message 51: the house's cameras, each [name, connection URL, stream].
class QueryIPCameraRequest : public Request {
    Q_OBJECT
public:
    explicit QueryIPCameraRequest(QObject *parent = nullptr);
    // One send per object: the request lets go of itself after its reply.
    void send(std::function<void(const QList<QStringList> &)> callback);
    // The entries that the reply holds whole.
    static QList<QStringList> read(const QByteArray &reply);
};

// Message 53: one pan, tilt or zoom command for a camera of the list.
class MoveCameraAndFocus : public Request {
    Q_OBJECT
public:
    explicit MoveCameraAndFocus(QObject *parent = nullptr);
    // `command` "1" to "8"; the callback learns the response code, except for
    // replies that say the camera timed out. One send per object.
    void send(int camera, const QString &command, std::function<void(const QString &)> callback = {});
    // The response code, or none for a reply to ignore.
    static std::optional<QString> read(const QByteArray &reply);
};

// Where a camera entry's stream is played from. Only rtmp and rtmps addresses
// qualify; anything else names no stream to open.
struct CameraStream {
    QString connection; // rtmp://host[:port]/app
    QString stream; // the stream field as the entry gives it
    bool playable() const { return !connection.isEmpty(); }
    // The address that a player opens: the connection with the stream appended,
    // unless the stream is itself a whole address.
    QString url() const;

    static CameraStream of(const QStringList &entry);
    static bool isStreamAddress(const QString &text);
};
