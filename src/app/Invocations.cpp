#include "Invocations.h"

#include "Device.h"
#include "Tendwell.h"

#include <QCryptographicHash>
#include <QLocalSocket>

// The wire is one line, each argument in base 64 (an argument may hold any
// character, blanks and line ends included), the arguments joined by blanks.

QString Invocations::name()
{
    return QStringLiteral("tendwell-")
        + QString::fromLatin1(
            QCryptographicHash::hash(Device::documentsFolder().toUtf8(), QCryptographicHash::Sha1)
                .toHex()
                .left(16));
}

bool Invocations::handOver(const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(name());
    if (!socket.waitForConnected(3000))
        return false;
    QByteArrayList encoded;
    for (const QString &argument : arguments)
        encoded << argument.toUtf8().toBase64();
    socket.write(encoded.join(' ') + '\n');
    // A client that takes the connection but not the line has not got it.
    const bool sent = socket.waitForBytesWritten(5000) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}

Invocations::Invocations(Tendwell &client) : QObject(&client), client_(client)
{
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = server_.nextPendingConnection()) {
            // A launch that goes before its line is whole hands over nothing.
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                if (!peer->canReadLine())
                    return;
                // One line a launch.
                const QByteArray line = peer->readLine().chopped(1);
                QObject::disconnect(peer, &QLocalSocket::readyRead, nullptr, nullptr);
                peer->deleteLater();
                QStringList arguments;
                if (!line.isEmpty())
                    for (const QByteArray &argument : line.split(' '))
                        arguments << QString::fromUtf8(QByteArray::fromBase64(argument));
                client_.onInvokeEvent(arguments);
            });
        }
    });
}

bool Invocations::listen()
{
    // What a client that ended without closing left behind.
    QLocalServer::removeServer(name());
    return server_.listen(name());
}
