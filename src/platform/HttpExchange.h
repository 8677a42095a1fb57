#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <functional>

class QTcpSocket;
class QTimer;

// One HTTP/1.1 request and its response, on a connection of its own.
//
// The request is written once and never again: a connection that closes before
// the response is complete fails the exchange, it is not retried. A fresh
// connection per exchange means that no exchange waits for another, and no
// request meets a kept-alive connection that the server has meanwhile closed.
class HttpExchange : public QObject {
    Q_OBJECT
public:
    struct Response {
        bool ok = false; // a complete response arrived
        QString error; // why not, when !ok
        int status = 0;
        QByteArray contentType;
        QByteArray body;
    };
    using Done = std::function<void(const Response &response)>;
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    static constexpr qsizetype kMaxBody = 64 * 1024 * 1024;

    // Starts at once. `done` is called exactly once, unless the exchange (or
    // its parent) is destroyed first. When `done` runs the exchange has left
    // its parent and deletes itself later, so `done` may destroy the parent.
    static HttpExchange *start(QObject *parent, const QByteArray &method, const QUrl &url,
        const Headers &headers, const QByteArray &body, int timeoutMs, Done done);

    // Fetches one document; `done` learns its body, or why there is none.
    using Fetched = std::function<void(const QByteArray &body, const QString &failure)>;
    static HttpExchange *get(QObject *parent, const QUrl &url, int timeoutMs, Fetched done);
    // Why a response brings no document: the exchange's own error or the status
    // line that the server answered; empty for a complete 2xx response.
    static QString failureOf(const Response &response);

    ~HttpExchange() override;

private:
    HttpExchange(QObject *parent, Done done);
    void onReadyRead();
    void onClosed();
    bool parse(); // true when finished
    bool parseHead();
    bool parseChunks();
    void finish(const Response &response);
    void fail(const QString &reason);

    QTcpSocket *socket_ = nullptr;
    QTimer *timer_ = nullptr;
    Done done_;
    QByteArray request_;
    bool finished_ = false;

    // Response parsing; `pos_` is where unread bytes of `raw_` begin.
    enum class Stage { Head, Body, Chunks, Done } stage_ = Stage::Head;
    QByteArray raw_;
    qsizetype pos_ = 0;
    qsizetype scanFrom_ = 0;
    qint64 contentLength_ = -1;
    bool chunked_ = false;
    Response response_;
};
