/*
 * Sends one request over a fresh TCP socket and reads the answer as its bytes arrive. start builds
 * the request text, arms one timer and connects; the socket's signals append bytes to raw_ and
 * call parse, which goes from the head to a plain or a chunked body as stage_ says and keeps its
 * place in pos_. Success, failure and timeout all end in finish, which lets the first outcome
 * through, cuts the connection and hands the result to the callback.
 */
#include "HttpExchange.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr qsizetype kMaxHead = 64 * 1024;

QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    const int port = url.port(80);
    if (port != 80)
        host += ':' + QByteArray::number(port);
    return host;
}

QByteArray requestTarget(const QUrl &url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    return target;
}

// Header values may carry parameters ("chunked, gzip"); compare tokens.
bool hasToken(const QByteArray &value, const char *token)
{
    for (const QByteArray &part : value.split(','))
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

HttpExchange::HttpExchange(QObject *parent, Done done) : QObject(parent), done_(std::move(done)) { }

HttpExchange::~HttpExchange()
{
    // Disconnected before the abort, so that its signals do not reach an object that is being
    // destroyed.
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
    }
}

HttpExchange *HttpExchange::start(QObject *parent, const QByteArray &method, const QUrl &url,
    const Headers &headers, const QByteArray &body, int timeoutMs, Done done)
{
    auto *x = new HttpExchange(parent, std::move(done));
    QByteArray &r = x->request_;
    r = method + ' ' + requestTarget(url) + " HTTP/1.1\r\nHost: " + hostHeader(url) + "\r\n";
    for (const auto &[name, value] : headers)
        r += name + ": " + value + "\r\n";
    // A POST without a body still states a length of 0; only a GET without a body leaves the
    // header out.
    if (method != "GET" || !body.isEmpty())
        r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    r += "Connection: close\r\n\r\n";
    r += body;

    // One deadline for the whole exchange, from connecting to the last byte; arriving data does
    // not extend it.
    x->timer_ = new QTimer(x);
    x->timer_->setSingleShot(true);
    x->timer_->setTimerType(Qt::PreciseTimer); // a coarse one may end the call early
    connect(x->timer_, &QTimer::timeout, x, [x] { x->fail(QStringLiteral("no answer in time")); });
    x->timer_->start(timeoutMs);

    if (url.scheme() != QLatin1String("http") || url.host().isEmpty()) {
        // Deferred, so that `done` never runs inside the caller's own call.
        QMetaObject::invokeMethod(
            x, [x] { x->fail(QStringLiteral("unsupported address")); }, Qt::QueuedConnection);
        return x;
    }

    x->socket_ = new QTcpSocket(x);
    x->socket_->setProxy(QNetworkProxy::NoProxy);
    QTcpSocket *s = x->socket_;
    connect(s, &QTcpSocket::connected, x, [x] {
        x->socket_->write(x->request_);
        x->request_.clear();
    });
    connect(s, &QTcpSocket::readyRead, x, [x] { x->onReadyRead(); });
    connect(s, &QTcpSocket::disconnected, x, [x] { x->onClosed(); });
    connect(s, &QTcpSocket::errorOccurred, x, [x](QAbstractSocket::SocketError e) {
        // A server that closes after a body without length ends it; that is not an error.
        if (e == QAbstractSocket::RemoteHostClosedError)
            x->onClosed();
        else
            x->fail(x->socket_->errorString());
    });
    s->connectToHost(url.host(), quint16(url.port(80)));
    return x;
}

HttpExchange *HttpExchange::get(QObject *parent, const QUrl &url, int timeoutMs, Fetched done)
{
    // The body of a non-2xx answer is dropped: a 404 page arrives as empty bytes with "HTTP 404".
    return start(parent, "GET", url, {}, {}, timeoutMs, [done = std::move(done)](const Response &r) {
        const QString failure = failureOf(r);
        done(failure.isEmpty() ? r.body : QByteArray(), failure);
    });
}

QString HttpExchange::failureOf(const Response &r)
{
    if (!r.ok)
        return r.error.isEmpty() ? QStringLiteral("no answer") : r.error;
    if (r.status < 200 || r.status > 299)
        return QStringLiteral("HTTP %1").arg(r.status);
    return {};
}

void HttpExchange::onReadyRead()
{
    if (finished_)
        return;
    raw_ += socket_->readAll();
    parse();
}

// One close by the server can arrive both as an error and as a disconnect; finished_ makes the
// second call do nothing.
void HttpExchange::onClosed()
{
    if (finished_)
        return;
    // Bytes may still wait in the socket when it closes, and they can complete the answer.
    raw_ += socket_->readAll();
    if (parse())
        return;
    // A body without length or chunks runs until the server closes.
    if (stage_ == Stage::Body && contentLength_ < 0) {
        // parse has just checked these bytes against kMaxBody, so the size needs no second look.
        response_.body = raw_.mid(pos_);
        response_.ok = true;
        finish(response_);
        return;
    }
    fail(stage_ == Stage::Head && raw_.isEmpty() ? QStringLiteral("the server closed without answering")
                                                 : QStringLiteral("the answer was cut off"));
}

// Stages fall through within one call, since a single read may bring the head and the whole body.
// False means that more bytes are needed.
bool HttpExchange::parse()
{
    if (stage_ == Stage::Head && !parseHead())
        return finished_;
    if (stage_ == Stage::Chunks)
        return parseChunks();
    if (stage_ == Stage::Body) {
        if (raw_.size() - pos_ > kMaxBody) {
            fail(QStringLiteral("the answer is too large"));
            return true;
        }
        // A length of 0 finishes at once; bytes beyond the stated length are ignored.
        if (contentLength_ >= 0 && raw_.size() - pos_ >= contentLength_) {
            response_.body = raw_.mid(pos_, contentLength_);
            response_.ok = true;
            finish(response_);
            return true;
        }
    }
    return finished_;
}

// Reads status line and headers; skips interim (1xx) answers.
bool HttpExchange::parseHead()
{
    for (;;) {
        const qsizetype end = raw_.indexOf("\r\n\r\n", std::max(pos_, scanFrom_));
        if (end < 0) {
            // Steps back three bytes, so that a blank line split between two reads is still found:
            // with 100 bytes ending in "\r\n\r" the next search starts at 97.
            scanFrom_ = std::max(pos_, raw_.size() - 3);
            if (raw_.size() - pos_ > kMaxHead)
                fail(QStringLiteral("the answer's header is too large"));
            return false;
        }
        const QList<QByteArray> lines
            = QByteArray::fromRawData(raw_.constData() + pos_, end - pos_).split('\n');
        // Moved past this head before its status is looked at, so that after an interim answer the
        // loop starts at the next head.
        pos_ = end + 4;
        scanFrom_ = pos_;
        const QList<QByteArray> status = lines.first().trimmed().split(' ');
        bool numeric = false;
        const int code = status.size() >= 2 ? status.at(1).toInt(&numeric) : 0;
        if (!status.first().startsWith("HTTP/1.") || !numeric || code < 100 || code > 999) {
            fail(QStringLiteral("not an HTTP answer"));
            return false;
        }
        if (code < 200)
            continue;
        response_.status = code;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray &line = lines.at(i);
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") {
                bool ok = false;
                const qint64 n = value.toLongLong(&ok);
                // A repeated length is accepted when it agrees with the first; two different ones
                // would leave the end of the body open to doubt.
                if (!ok || n < 0 || (contentLength_ >= 0 && n != contentLength_)) {
                    fail(QStringLiteral("the answer's length is unclear"));
                    return false;
                }
                contentLength_ = n;
            } else if (name == "transfer-encoding") {
                chunked_ = hasToken(value, "chunked");
            } else if (name == "content-type") {
                response_.contentType = value;
            }
        }
        // These statuses have no body whatever the headers say. False is returned although the
        // exchange is done; parse then reports finished_.
        if (code == 204 || code == 304) {
            response_.ok = true;
            finish(response_);
            return false;
        }
        // Chunked framing wins over a Content-Length, which is then not used.
        if (chunked_) {
            stage_ = Stage::Chunks;
        } else {
            // Refused on the stated length alone, before the body is awaited.
            if (contentLength_ > kMaxBody) {
                fail(QStringLiteral("the answer is too large"));
                return false;
            }
            stage_ = Stage::Body;
        }
        return true;
    }
}

// Takes whole chunks only: pos_ moves once a chunk and its line end are there, so after a short
// read the size line is simply read again. For "5;x\r\nhello\r\n" at position 0 the extension is
// cut off, the data starts at 5 and pos_ becomes 12.
bool HttpExchange::parseChunks()
{
    for (;;) {
        const qsizetype eol = raw_.indexOf("\r\n", pos_);
        if (eol < 0) {
            if (raw_.size() - pos_ > kMaxHead)
                fail(QStringLiteral("the answer is malformed"));
            return finished_;
        }
        QByteArray sizeText = raw_.mid(pos_, eol - pos_);
        if (const qsizetype semi = sizeText.indexOf(';'); semi >= 0)
            sizeText.truncate(semi);
        bool ok = false;
        const qint64 size = sizeText.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0 || size > kMaxBody) {
            fail(QStringLiteral("the answer is malformed"));
            return true;
        }
        if (size == 0) {
            // Trailers end with an empty line; the last chunk may be followed by it at once.
            const qsizetype end = raw_.indexOf("\r\n", eol + 2);
            if (end < 0)
                return false;
            // With "0\r\n\r\n" the empty line follows directly. With trailers the search starts at
            // the size line's own end and waits for a blank line; the trailers themselves are not
            // read.
            if (end != eol + 2 && raw_.indexOf("\r\n\r\n", eol) < 0)
                return false;
            response_.ok = true;
            finish(response_);
            return true;
        }
        // The two extra bytes are the line end that closes the chunk's data.
        const qsizetype dataStart = eol + 2;
        if (raw_.size() - dataStart < size + 2)
            return false;
        if (raw_.at(dataStart + size) != '\r' || raw_.at(dataStart + size + 1) != '\n') {
            fail(QStringLiteral("the answer is malformed"));
            return true;
        }
        if (response_.body.size() + size > kMaxBody) {
            fail(QStringLiteral("the answer is too large"));
            return true;
        }
        response_.body.append(raw_.constData() + dataStart, size);
        pos_ = dataStart + size + 2;
        // Drop what was read now and then, so that memory stays near the body's size.
        if (pos_ > 1024 * 1024 && pos_ * 2 > raw_.size()) {
            // Waiting until more than half of the buffer is read keeps the moving of bytes cheap.
            // Offsets into raw_ are invalid afterwards; the next round computes them anew from
            // pos_.
            raw_.remove(0, pos_);
            pos_ = 0;
        }
    }
}

void HttpExchange::fail(const QString &reason)
{
    Response r;
    r.error = reason;
    finish(r);
}

void HttpExchange::finish(const Response &response)
{
    if (finished_)
        return;
    // Set before the socket is touched, so that nothing set off by the abort can finish the
    // exchange again.
    finished_ = true;
    stage_ = Stage::Done;
    timer_->stop();
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
    }
    // Leave the parent first: `done` may destroy it, and this object is still on the stack.
    setParent(nullptr);
    // Deletion waits for the event loop, so `response`, which may be this object's own response_,
    // stays valid while the callback runs.
    deleteLater();
    Done done = std::move(done_);
    if (done)
        done(response);
}
