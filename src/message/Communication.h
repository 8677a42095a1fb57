#pragma once
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class SoapService;

// One connection to the controller web service of a server, or to a
// controller through the cloud relay when the port is a remote code.
class Communication : public QObject {
    Q_OBJECT
public:
    using Reply = std::function<void(const QByteArray &reply)>;
    static constexpr qint64 kMaxPort = 999999;
    static inline const QString kServicePath = QStringLiteral("/tarnwick/greenhouse/mobile/Request?wsdl");

    Communication(const QString &serverAddress, qint64 port, QObject *parent = nullptr);
    ~Communication() override;

    // Prepares the service for the server that HostConnection holds now.
    void connect();
    // Prepares the service for this connection's own address and port.
    void connectWithTarget();
    // Sends one message; the reply, less its first character and as UTF-8,
    // reaches `callback` while `context` lives. A failed call shows nothing;
    // `failed`, when given, lets the sender let go of it.
    void sendline(
        const QByteArray &message, QObject *context, Reply callback, std::function<void()> failed = {});

    QString serverAddress() const { return address_; }
    qint64 port() const { return port_; }
    bool relayed() const { return access_orvel_; }
    bool connected() const { return connected_; }
    // Calls sent on this connection that have neither answered nor failed.
    int outstanding() const { return outstanding_; }

    // Runs the network-change guard; true when it tripped.
    static bool networkChanged();

signals:
    // The last outstanding call has answered or failed.
    void idle();

private:
    void load(const QString &address, qint64 port);
    void callDone();

    QString address_;
    qint64 port_;
    QString portText_;
    bool access_orvel_ = false;
    bool connected_ = false;
    int outstanding_ = 0;
    SoapService *service_ = nullptr;
};

// The server that the client talks to now, and the one shared connection to it.
class HostConnection {
public:
    static void setServerip(const QString &address);
    static QString getServerAddr();
    static void setPort(qint64 port);
    static qint64 getPort();
    static Communication *getComm();
    // Back to the initial state: 127.0.0.1, port 3550, no connection.
    static void reset();
    // Forgotten connections not yet freed: those still carrying calls.
    static int forgottenCount();
};
