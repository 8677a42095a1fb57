/*
 * Accepts loopback TCP connections, cuts the byte stream of each into HTTP/1.x requests and passes
 * them one at a time to the handler. HttpConnection::readMore collects bytes, parses a request and
 * calls the handler with a Responder that carries the request's number. The answer comes back
 * through HttpConnection::finish, at once or later, and counts only while that number is the
 * pending one. Until then the connection parses nothing more, which keeps answers in request
 * order. Once closing_ is set, a connection neither parses nor answers.
 */
#include "HttpServer.h"

#include <QTcpSocket>

namespace standin {

namespace {
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    default:
        return "Status";
    }
}
} // namespace

HttpResponse HttpResponse::text(int status, const QByteArray &body)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    return r;
}

// Content-Length counts bytes, not characters. The caller must act on the same keepAlive value
// that it passes here, since the header tells the client whether a close will follow.
QByteArray HttpResponse::serialize(bool keepAlive) const
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    out += "Content-Type: " + contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    return out + body;
}

void Responder::send(const HttpResponse &response) const
{
    if (connection_)
        connection_->finish(request_, response.serialize(connection_->keepAlive_), false);
}

void Responder::sendRaw(const QByteArray &bytes) const
{
    if (connection_)
        connection_->finish(request_, bytes, true);
}

void Responder::drop() const
{
    if (connection_)
        connection_->finish(request_, {}, true);
}

HttpServer::HttpServer(Handler handler, QObject *parent) : QObject(parent), handler_(std::move(handler))
{
    // One signal may stand for several waiting sockets, so the loop empties the queue. The server
    // becomes the parent and owner of each connection.
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_.nextPendingConnection())
            new HttpConnection(socket, this);
    });
}

// Connections reach handler_ through their server pointer, so they must go before the members do.
// Left to the QObject destructor, they would outlive server_ and handler_.
HttpServer::~HttpServer() { close(); }

// On failure the reason is written to error, which must not be null; on success it is left alone.
bool HttpServer::listen(const QHostAddress &address, quint16 port, QString *error)
{
    if (!address.isLoopback()) {
        *error = QStringLiteral("%1 is not a loopback address").arg(address.toString());
        return false;
    }
    if (!server_.listen(address, port)) {
        *error = QStringLiteral("cannot listen on %1:%2: %3")
                     .arg(address.toString())
                     .arg(port)
                     .arg(server_.errorString());
        return false;
    }
    return true;
}

void HttpServer::close()
{
    server_.close();
    // Connections are children of this server; closing drops them and every held reply.
    for (auto *c : findChildren<HttpConnection *>(Qt::FindDirectChildrenOnly))
        delete c;
}

HttpConnection::HttpConnection(QTcpSocket *socket, HttpServer *server)
    : QObject(server), socket_(socket), server_(server)
{
    // A pending socket starts as a child of the QTcpServer. Taking it over ties its lifetime to
    // this connection.
    socket_->setParent(this);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::readMore);
    connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Bytes may have arrived before readyRead was connected, so look once without waiting for a
    // signal.
    readMore();
}

void HttpConnection::fail(int status, const QByteArray &why)
{
    keepAlive_ = false;
    closing_ = true;
    socket_->write(HttpResponse::text(status, why + '\n').serialize(false));
    // Unlike abort, this closes only after the queued error text has been written.
    socket_->disconnectFromHost();
}

void HttpConnection::readMore()
{
    buffer_ += socket_->readAll();
    if (buffer_.size() > HttpServer::kMaxHead + HttpServer::kMaxBody) {
        // Far more than one request while an answer is awaited: not a client of ours.
        closing_ = true;
        socket_->abort();
        return;
    }
    while (!closing_ && pending_ == 0) {
        const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (buffer_.size() > HttpServer::kMaxHead)
                fail(431, "header too large");
            return;
        }
        // Splitting at the line feed leaves a carriage return on the lines; trimmed removes it
        // below.
        const QList<QByteArray> lines = buffer_.left(headEnd).split('\n');
        const QList<QByteArray> start = lines.first().trimmed().split(' ');
        if (start.size() != 3 || !start[2].startsWith("HTTP/1.")) {
            fail(400, "bad request line");
            return;
        }
        HttpRequest request;
        request.method = start[0];
        const QByteArray &target = start[1];
        const qsizetype q = target.indexOf('?');
        request.path = q < 0 ? target : target.left(q);
        request.query = q < 0 ? QByteArray() : target.mid(q + 1);
        request.version = start[2];
        request.peer = socket_->peerAddress();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) {
                fail(400, "bad header line");
                return;
            }
            // insert replaces, so the last of several headers with the same name wins.
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        if (request.headers.contains("transfer-encoding")) {
            fail(501, "chunked bodies are not supported");
            return;
        }
        qsizetype length = 0;
        if (request.headers.contains("content-length")) {
            bool ok = false;
            length = request.header("content-length").toLongLong(&ok);
            if (!ok || length < 0) {
                fail(400, "bad content length");
                return;
            }
        } else if (request.method == "POST") {
            fail(411, "content length required");
            return;
        }
        if (length > HttpServer::kMaxBody) {
            fail(413, "body too large");
            return;
        }
        const qsizetype bodyStart = headEnd + 4;
        // Nothing has been taken from buffer_ yet, so the next arrival parses the same head again
        // and checks the length anew. The interim reply goes out only while no body byte has come.
        if (buffer_.size() - bodyStart < length) {
            if (request.header("expect").toLower() == "100-continue" && buffer_.size() == bodyStart)
                socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
            return;
        }
        request.body = buffer_.mid(bodyStart, length);
        // With headEnd 96 and a body of 20 bytes, bodyStart is 100 and 120 bytes go; the rest
        // belongs to the next request.
        buffer_.remove(0, bodyStart + length);

        const QByteArray connection = request.header("connection").toLower();
        keepAlive_ = request.version == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";
        // Set before the handler runs, because it may answer within the call; finish then clears
        // pending_ and the loop goes on. Numbers start at 1, which leaves 0 to mean none.
        pending_ = ++next_;
        server_->handler_(request, Responder(this, pending_));
    }
}

void HttpConnection::finish(quint64 request, const QByteArray &bytes, bool close)
{
    // Ignores a second answer to the same request, since pending_ is then 0 or a later number, and
    // an answer that comes after closing began.
    if (request != pending_ || closing_)
        return;
    pending_ = 0;
    if (!bytes.isEmpty())
        socket_->write(bytes);
    if (close || !keepAlive_) {
        closing_ = true;
        socket_->disconnectFromHost();
        return;
    }
    // A later request may already wait in the buffer; take it up outside this call.
    if (!buffer_.isEmpty())
        QMetaObject::invokeMethod(this, &HttpConnection::readMore, Qt::QueuedConnection);
}

} // namespace standin
