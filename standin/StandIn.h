#pragma once
#include "Farm.h"
#include "HttpServer.h"
#include "Soap.h"

#include <QDateTime>
#include <QObject>
#include <memory>

namespace standin {

struct Options {
    QString address = QStringLiteral("127.0.0.1"); // the controllers of the houses reached directly
    quint16 controllerPort = 3550; // the first of them; the others follow on
    QString cloudAddress = QStringLiteral("127.0.0.2");
    quint16 cloudPort = 3550;
    quint16 webPort = 8080; // the cloud's web host, on the cloud address; 0: none
    WsdlStyle style; // of every server, until changed per server
    QString authCode; // not empty: the zone query must carry it
    bool control = true; // answer the control paths under /standin/
};

// What the stand-in heard: one SOAP call or one HTTP GET.
struct Heard {
    int sequence = 0;
    QString server; // "house1" ..., "cloud", "web"
    int house = 0; // the house that the message reached, directly or through the relay
    QString method; // "POST", "GET"
    QString path; // with the query, as sent
    QString operation; // "request", "requestRemote"; empty for a GET
    QStringList arguments;
    QString message; // the message text; for a GET the path
    int code = -1; // the message code, -1 when none
    QString soapAction;
    QString operationNamespace;
    bool argumentsQualified = false;
    QDateTime time; // by the installed clock
    QString reply; // the text answered, with its leading character; empty when none
    QString trouble; // the rule that was applied, if any
};

// Something to do to a reply instead of answering it straight away.
struct ReplyRule {
    enum Kind {
        Delay, // answer `ms` later (by the installed clock)
        Reorder, // hold the next `count` replies and send them last first
        Cut, // cut the reply text to `bytes` bytes, not splitting a character
        CutWire, // send `bytes` bytes of the HTTP answer, then close
        Drop, // close without answering
        Hang, // never answer
        ErrorText, // answer `text` (the handler does not run)
        Fault, // answer a SOAP fault with `text` as HTTP 500 (the handler does not run)
    };
    Kind kind = Delay;
    QString server{}; // empty: any
    int house = 0; // 0: any
    int code = -1; // message code; -1: any
    QString operation{}; // "request", "requestRemote", "GET"; empty: any SOAP call
    QString path{}; // for a GET: a part of its path; empty: any
    int times = 1; // how many replies (for Reorder: batches); 0: until cleared
    int ms = 0;
    int bytes = 0;
    int count = 2;
    QString text = QStringLiteral("err stand-in refuses");

    static std::optional<Kind> kindOf(const QString &name);
    static QString nameOf(Kind kind);
};

struct Endpoint {
    QString server;
    QString role; // "controller", "cloud", "web"
    QString address;
    quint16 port;
};

// The controllers, the cloud with its relay, and the cloud's web host, over
// real HTTP on loopback addresses, serving the demo farm.
//
// Handlers run for Delay, Reorder, Cut, CutWire, Drop and Hang, so a command
// whose reply is lost has still been carried out, as on a real controller.
class StandIn : public QObject {
    Q_OBJECT
public:
    explicit StandIn(Options options = {}, QObject *parent = nullptr);
    ~StandIn() override;

    // Binds every server; false and `error` when one cannot be bound.
    bool start(QString *error);
    void stop();

    const Options &options() const { return options_; }
    Farm &farm() { return farm_; }
    QList<Endpoint> endpoints() const;
    // Demo accounts and servers, for people.
    QString describe() const;

    static constexpr int kMaxHeard = 10000;
    QList<Heard> heard() const { return heard_; }
    QList<Heard> heard(int code) const;
    void clearHeard() { heard_.clear(); }

    void addRule(const ReplyRule &rule);
    void clearRules();

    bool setStyle(const QString &server, const WsdlStyle &style); // empty server: every server
    WsdlStyle style(const QString &server) const;
    bool setZoneOnline(int house, int serial, bool online);
    // Starts or stops a directly reached house's server; a relayed house answers an error.
    bool setHouseOnline(int house, bool online);
    // Adds a house reached directly at its own address and port, with its
    // controller server; once started, the server listens at once unless the
    // house is offline.
    bool addHouse(const House &house, QString *error);
    // Sign-ins of the house (0: the cloud) answer this error text; empty ends it.
    bool setSignInError(int house, const QString &text);

private:
    struct Server;
    struct Held;
    void serve(Server &server, const HttpRequest &request, const Responder &responder);
    void serveSoap(Server &server, const HttpRequest &request, const Responder &responder);
    void serveWeb(Server &server, const HttpRequest &request, const Responder &responder);
    void serveControl(const HttpRequest &request, const Responder &responder);
    QByteArray dispatch(Server &server, const soap::Call &call, Heard &heard);
    ReplyRule *match(const Heard &heard);
    void answer(Server &server, const Responder &responder, Heard heard, const HttpResponse &response,
        const std::function<HttpResponse(const QString &)> &rebuild);
    void record(const Heard &heard);
    Server *server(const QString &name);
    // The server of a house's controller, in the stand-in's description style.
    std::unique_ptr<Server> controllerFor(const House &house) const;
    bool listen(Server &server, QString *error);

    Options options_;
    Farm farm_;
    std::vector<std::unique_ptr<Server>> servers_;
    QList<ReplyRule> rules_;
    QList<int> ruleUses_;
    std::vector<std::unique_ptr<Held>> held_;
    QList<Heard> heard_;
    int sequence_ = 0;
    bool started_ = false;
};

} // namespace standin
