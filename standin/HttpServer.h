#pragma once
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

namespace standin {

struct HttpRequest {
    QByteArray method;
    QByteArray path; // decoded of nothing: exactly as sent, without the query
    QByteArray query; // after "?", without it
    QByteArray version;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    QHostAddress peer;

    QByteArray header(const char *name) const { return headers.value(QByteArray(name)); }
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;

    static HttpResponse text(int status, const QByteArray &body);
    // The head and body as they go on the wire; `keepAlive` decides the Connection header.
    QByteArray serialize(bool keepAlive) const;
};

class HttpConnection;

// The one way to finish a request. It may be kept and used later (a delayed
// reply); once the connection has gone every call does nothing.
class Responder {
public:
    Responder() = default;
    Responder(HttpConnection *connection, quint64 request) : connection_(connection), request_(request) { }

    void send(const HttpResponse &response) const;
    // Writes these bytes as the whole answer and closes: a reply cut short on the wire.
    void sendRaw(const QByteArray &bytes) const;
    // Closes the connection without answering.
    void drop() const;

private:
    QPointer<HttpConnection> connection_;
    quint64 request_ = 0;
};

// A small HTTP/1.1 server: GET and POST with Content-Length, keep-alive and
// "Connection: close". Requests on one connection are answered in order; a
// request that is not answered holds up the later ones on its connection only.
class HttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const HttpRequest &, const Responder &)>;

    explicit HttpServer(Handler handler, QObject *parent = nullptr);
    ~HttpServer() override;

    // Binds loopback addresses only.
    bool listen(const QHostAddress &address, quint16 port, QString *error);
    void close();
    bool isListening() const { return server_.isListening(); }
    QHostAddress address() const { return server_.serverAddress(); }
    quint16 port() const { return server_.serverPort(); }

    static constexpr qsizetype kMaxHead = 64 * 1024;
    static constexpr qsizetype kMaxBody = 16 * 1024 * 1024;

private:
    friend class HttpConnection;
    QTcpServer server_;
    Handler handler_;
};

class HttpConnection : public QObject {
    Q_OBJECT
public:
    HttpConnection(QTcpSocket *socket, HttpServer *server);

private:
    friend class Responder;
    void readMore();
    void finish(quint64 request, const QByteArray &bytes, bool close);
    void fail(int status, const QByteArray &why);

    QTcpSocket *socket_;
    HttpServer *server_;
    QByteArray buffer_;
    quint64 next_ = 0;
    quint64 pending_ = 0; // the request being answered, 0 when none
    bool keepAlive_ = true;
    bool closing_ = false;
};

} // namespace standin
