/*
 * Listens on a loopback port, parses the HTTP requests that arrive, records them and answers from
 * a table of handlers. An accepted connection gets a reader that gathers bytes until a whole
 * request is there, adds it to the record and hands it to the responder, which looks up the route
 * and then writes, delays or withholds the reply. All of this runs in the event loop of the thread
 * that made the stub, so a test must keep that loop turning. The table is consulted anew for each
 * request, so a route may be replaced between two calls.
 */
#pragma once
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <functional>

// A loopback HTTP/1.1 server for the tests. Routes answer by path, and can
// answer late, close without answering, or never answer. It records what it heard.
class HttpStub {
public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        // Counted from 1; requests that share a kept-alive connection carry the same number.
        int connection = 0;
    };
    struct Reply {
        enum Mode { Answer, Close, Hang } mode = Answer;
        int status = 200;
        QByteArray contentType = "text/xml; charset=utf-8";
        QByteArray body;
        // Holds back a Close as well as an Answer; a Hang returns before the delay is looked at.
        int delayMs = 0;
        bool keepAlive = false;
        bool chunked = false;
        // Looked at only when chunked is false, and it needs keepAlive false, since the close is
        // the only mark of the end.
        bool noLength = false; // no Content-Length: the body ends when the connection closes
    };
    using Handler = std::function<Reply(const Request &)>;

    HttpStub()
    {
        // No port is given, so the system picks a free one and several stubs can run side by side;
        // port() tells which.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection())
                accept(s);
        });
    }

    quint16 port() const { return server_.serverPort(); }
    QUrl url(const QString &target) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(target));
    }

    // A target with a query is matched whole first, then by its path.
    void route(const QByteArray &target, Handler handler) { routes_[target] = std::move(handler); }
    void serve(const QByteArray &target, const QByteArray &body)
    {
        route(target, [body](const Request &) { return answer(body); });
    }
    // Connections are closed as soon as they are accepted, before anything is read.
    void setRefuseAll(bool refuse) { refuse_ = refuse; }

    // In the order in which they became complete. A request is added before its handler runs, so
    // hung and dropped ones are here too.
    QList<Request> requests;
    // Includes refused connections, which leave nothing in requests.
    int connections = 0;

    // An empty target counts all targets. Otherwise the query is part of the match: "/svc/unq"
    // does not count "/svc/unq?wsdl".
    int count(const QByteArray &method, const QByteArray &target = {}) const
    {
        int n = 0;
        for (const Request &r : requests)
            n += r.method == method && (target.isEmpty() || r.target == target);
        return n;
    }
    // The pointer leads into the list, so use it before the event loop can add another request.
    // Null when there is none.
    const Request *last(const QByteArray &method) const
    {
        for (qsizetype i = requests.size() - 1; i >= 0; --i)
            if (requests.at(i).method == method)
                return &requests.at(i);
        return nullptr;
    }

    static Reply answer(const QByteArray &body, int status = 200)
    {
        Reply r;
        r.status = status;
        r.body = body;
        return r;
    }
    static Reply closing() { return mode(Reply::Close); }
    static Reply hanging() { return mode(Reply::Hang); }
    static Reply mode(Reply::Mode m)
    {
        Reply r;
        r.mode = m;
        return r;
    }

private:
    void accept(QTcpSocket *s)
    {
        const int id = ++connections;
        s->setParent(&server_);
        if (refuse_) {
            s->close();
            s->deleteLater();
            return;
        }
        // Bytes may arrive split or joined, so what is left over stays here for the next read; the
        // lambda keeps the buffer alive.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer, id] {
            *buffer += s->readAll();
            for (;;) {
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                Request r;
                r.connection = id;
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                const QList<QByteArray> first = lines.first().trimmed().split(' ');
                r.method = first.value(0);
                r.target = first.value(1);
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    const qsizetype colon = lines[i].indexOf(':');
                    // Skips lines with no name before the colon; of a repeated header the last one
                    // stays.
                    if (colon > 0)
                        r.headers.insert(
                            lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
                }
                const qsizetype length = r.headers.value("content-length", "0").toLongLong();
                // The 4 is the blank line's "\r\n\r\n". With 100 bytes of head and a length of 20
                // it waits for 124 bytes, and the head is parsed again on the next read.
                if (buffer->size() < end + 4 + length)
                    return;
                r.body = buffer->mid(end + 4, length);
                buffer->remove(0, end + 4 + length);
                requests.append(r);
                respond(s, r);
            }
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

    void respond(QTcpSocket *s, const Request &r)
    {
        const qsizetype q = r.target.indexOf('?');
        auto it = routes_.constFind(r.target);
        if (it == routes_.constEnd() && q >= 0)
            it = routes_.constFind(r.target.left(q));
        const Reply reply = it == routes_.constEnd() ? answer("no such page", 404) : (*it)(r);
        if (reply.mode == Reply::Hang)
            return;
        // A client may hang up during the delay; the pointer is then null and nothing is written.
        QPointer<QTcpSocket> socket(s);
        auto send = [socket, reply] {
            if (!socket)
                return;
            if (reply.mode == Reply::Close) {
                socket->disconnectFromHost();
                return;
            }
            QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status)
                + " X\r\nContent-Type: " + reply.contentType + "\r\n";
            out += reply.keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
            if (reply.chunked) {
                out += "Transfer-Encoding: chunked\r\n\r\n";
                // Small chunks, so that the client sees many of them.
                for (qsizetype i = 0; i < reply.body.size(); i += 7) {
                    const QByteArray piece = reply.body.mid(i, 7);
                    // The size goes out in hexadecimal: a body of 16 bytes becomes chunks of 7, 7
                    // and 2.
                    out += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
                }
                out += "0\r\n\r\n";
            } else {
                if (!reply.noLength)
                    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
                out += "\r\n" + reply.body;
            }
            socket->write(out);
            if (!reply.keepAlive)
                socket->disconnectFromHost();
        };
        if (reply.delayMs > 0)
            QTimer::singleShot(reply.delayMs, s, send);
        else
            send();
    }

    QTcpServer server_;
    QHash<QByteArray, Handler> routes_;
    bool refuse_ = false;
};
