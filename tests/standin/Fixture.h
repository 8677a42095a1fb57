#pragma once
#include "Clock.h"
#include "Dictory.h"
#include "StandIn.h"
#include "TestNet.h"

#include <QTcpSocket>
#include <QXmlStreamReader>
#include <QtTest>

// This program's own loopback addresses, apart from other test programs.
inline const QString kAddress = testNet(QStringLiteral("127.0.21.1"));
inline const QString kCloud = testNet(QStringLiteral("127.0.21.2"));
inline const QString kNs = QStringLiteral("http://mobile.greenhouse.tarnwick.com");

// One raw HTTP connection, so that a test sees exactly what went over the wire
// (a client library would resend a POST that the server dropped).
class Exchange : public QObject {
public:
    struct Response {
        int status = 0;
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    Exchange(const QString &address, quint16 port)
    {
        connect(&socket, &QTcpSocket::readyRead, this, [this] { received += socket.readAll(); });
        connect(&socket, &QTcpSocket::disconnected, this, [this] { closed = true; });
        // A peer that closes the connection is an ordinary end, which the disconnected handler
        // records in closed. Other errors, such as a refused connection, set refused.
        connect(&socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
            if (e != QAbstractSocket::RemoteHostClosedError)
                refused = true;
        });
        socket.connectToHost(address, port);
    }
    // QTcpSocket buffers what is written while it is still connecting, so a caller may send
    // straight after construction.
    void send(const QByteArray &bytes) { socket.write(bytes); }

    // The complete responses received so far, in order.
    QList<Response> responses() const
    {
        // Parsing starts again from the first received byte on each call, so no parser state is
        // kept between calls. An incomplete response at the end is left out until its remaining
        // bytes have come.
        QList<Response> all;
        qsizetype at = 0;
        for (;;) {
            const qsizetype headEnd = received.indexOf("\r\n\r\n", at);
            if (headEnd < 0)
                return all;
            Response r;
            const QList<QByteArray> lines = received.mid(at, headEnd - at).split('\n');
            // "HTTP/1.1 200 OK" gives 200; a first line without a space gives status 0.
            r.status = lines.first().split(' ').value(1).toInt();
            // Splitting at the line feed leaves a carriage return on each line, which trimmed()
            // removes. Names are stored in lower case, so look them up that way; a repeated header
            // keeps its last value.
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                r.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            // Content-Length alone marks where a body ends, and without it the body counts as
            // empty. The 4 is the blank line: with headEnd at 100 and a length of 20, the response
            // is complete at 124 bytes and the next one starts at offset 124.
            const qsizetype length = r.headers.value("content-length").toLongLong();
            if (received.size() < headEnd + 4 + length)
                return all;
            r.body = received.mid(headEnd + 4, length);
            all << r;
            at = headEnd + 4 + length;
        }
    }
    bool waitResponses(int n, int ms = 5000)
    {
        // The wait also ends early on a close or an error, so the count is taken again: responses
        // that arrived before the close still count as success.
        return QTest::qWaitFor([&] { return responses().size() >= n || closed || refused; }, ms)
            && responses().size() >= n;
    }

    QTcpSocket socket;
    QByteArray received;
    bool closed = false;
    bool refused = false;
};

inline QByteArray httpRequest(
    const QByteArray &method, const QString &path, const QByteArray &body = {}, const QByteArray &extra = {})
{
    // The caller's extra headers must each end in CRLF, since they are put in as they are.
    QByteArray r = method + ' ' + path.toUtf8() + " HTTP/1.1\r\nHost: standin\r\n" + extra;
    if (method == "POST")
        r += "Content-Type: text/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\n";
    return r + "\r\n" + body;
}

// Qualified puts the argument elements into kNs, while the other three leave them without a
// namespace. Rpc names them arg0, arg1 and so on instead of in0, in1, and Encoded adds a type
// attribute to each.
enum class Shape { Qualified, Unqualified, Rpc, Encoded };

// A call as a client of each style would write it, with prefixes of its own choosing.
inline QByteArray envelope(
    const QString &operation, const QStringList &arguments, Shape shape = Shape::Qualified)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // No element is open yet, so the writer holds these two declarations for the Envelope tag. The
    // one for gh comes while the Body tag is still open and lands there.
    w.writeNamespace(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("S"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("i"));
    w.writeStartElement(
        QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Envelope"));
    w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Body"));
    w.writeNamespace(kNs, QStringLiteral("gh"));
    w.writeStartElement(kNs, operation);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString name
            = shape == Shape::Rpc ? QStringLiteral("arg%1").arg(i) : QStringLiteral("in%1").arg(i);
        if (shape == Shape::Qualified)
            w.writeStartElement(kNs, name);
        else
            w.writeStartElement(name);
        if (shape == Shape::Encoded)
            w.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                QStringLiteral("type"), QStringLiteral("xsd:string"));
        w.writeCharacters(arguments[i]);
        w.writeEndElement();
    }
    // This also closes the operation, Body and Envelope elements, which are still open here.
    w.writeEndDocument();
    return out;
}

// The text of the result element of a SOAP response, or none.
inline std::optional<QString> resultText(const QByteArray &body, QString *resultNamespace = nullptr)
{
    QXmlStreamReader r(body);
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        // The result is found by position, not by name: Envelope is depth 1, Body 2, the response
        // element 3 and its first child 4. In a fault the same position holds the first child of
        // Fault. Malformed XML ends the loop and gives no value.
        if (r.isStartElement() && ++depth == 4) {
            if (resultNamespace)
                *resultNamespace = r.namespaceUri().toString();
            return r.readElementText();
        }
        if (r.isEndElement())
            --depth;
    }
    return std::nullopt;
}

// A message packed exactly as the client packs it: prototype name and value, in wire order.
inline QString pack(const QList<std::pair<const char *, QString>> &fields)
{
    QList<Field> list;
    for (const auto &[name, value] : fields) {
        Field f = Dictory::clone(name);
        f.setStringData(value);
        list << f;
    }
    return QString::fromUtf8(MessageUtil::pack(list));
}

inline QString zoneQuery(const QString &user)
{
    return pack({{"messageCode", "9"}, {"authcode", "123456"}, {"page", ""}, {"usercode", user}});
}
inline QString signIn(const QString &user, const QString &password)
{
    return pack({{"messageCode", "40"}, {"usercode", user}, {"userpsswd", password}});
}
inline QString fetch(int serial, const QString &path)
{
    return pack({{"messageCode", "10"}, {"serial", QString::number(serial)}, {"config_name", path}});
}
inline QString upload(int serial, const QString &text, const QString &user)
{
    // The path is derived from the serial, so the two agree: serial 3 gives
    // config/auto/3.properties. In fetch the caller supplies the path separately.
    return pack({{"messageCode", "11"}, {"serial", QString::number(serial)}, {"lllllldata", text},
        {"config_name", QStringLiteral("config/auto/%1.properties").arg(serial)}, {"type", "1"},
        {"usercode", user}});
}

// A stand-in on this program's addresses, with a manual clock, for one test.
class Fixture {
public:
    explicit Fixture(standin::Options options = defaults())
    {
        Clock::install(&clock);
        standIn = std::make_unique<standin::StandIn>(options);
        QString error;
        started = standIn->start(&error);
        // A failed start only warns, so a test has to check started itself.
        if (!started)
            qWarning("%s", qPrintable(error));
    }
    ~Fixture()
    {
        standIn.reset();
        Clock::install(nullptr);
    }
    static standin::Options defaults()
    {
        standin::Options o;
        o.address = kAddress;
        o.cloudAddress = kCloud;
        return o;
    }

    // Sends one SOAP call on a connection of its own and waits for the whole answer.
    Exchange::Response call(const QString &address, quint16 port, const QString &operation,
        const QStringList &arguments, Shape shape = Shape::Qualified)
    {
        Exchange e(address, port);
        e.send(httpRequest("POST", soap(), envelope(operation, arguments, shape)));
        e.waitResponses(1);
        return e.responses().value(0);
    }
    // The reply text of "request" at a house's controller (port from 3550 on) or the cloud.
    QString request(const QString &message, quint16 port = 3550, const QString &address = kAddress)
    {
        return resultText(call(address, port, QStringLiteral("request"), {message}).body)
            .value_or(QStringLiteral("<none>"));
    }
    QString relay(qint64 code, const QString &message)
    {
        return resultText(
            call(kCloud, 3550, QStringLiteral("requestRemote"), {QString::number(code), message}).body)
            .value_or(QStringLiteral("<none>"));
    }
    static QString soap() { return QStringLiteral("/tarnwick/greenhouse/mobile/Request"); }

    // The fixed starting moment keeps whatever follows this clock the same on each run.
    ManualClock clock{QDateTime(QDate(2026, 6, 1), QTime(9, 0))};
    std::unique_ptr<standin::StandIn> standIn;
    bool started = false;
};
