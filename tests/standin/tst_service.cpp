#include "Fixture.h"
#include "HouseTypeUtils.h"
#include "TestSuites.h"

#include <QImage>

namespace {
// What a description says about itself.
struct Described {
    QString binding; // "document" or "rpc"
    QString use;
    QString location;
    QStringList parts; // of the request messages, or the schema's argument elements
    QString import;
    QString elementForm;
};

Described describe(const QByteArray &wsdl)
{
    Described d;
    QXmlStreamReader r(wsdl);
    QString message;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const auto a = r.attributes();
        const QString name = r.name().toString();
        if (name == QLatin1String("binding") && a.hasAttribute(QStringLiteral("style")))
            d.binding = a.value(QStringLiteral("style")).toString();
        else if (name == QLatin1String("body"))
            d.use = a.value(QStringLiteral("use")).toString();
        else if (name == QLatin1String("address"))
            d.location = a.value(QStringLiteral("location")).toString();
        else if (name == QLatin1String("import"))
            d.import = a.value(QStringLiteral("schemaLocation")).toString();
        else if (name == QLatin1String("schema") && a.hasAttribute(QStringLiteral("elementFormDefault")))
            d.elementForm = a.value(QStringLiteral("elementFormDefault")).toString();
        else if (name == QLatin1String("message"))
            message = a.value(QStringLiteral("name")).toString();
        else if (name == QLatin1String("part") && message == QLatin1String("requestRemoteRequest"))
            d.parts << a.value(QStringLiteral("name")).toString();
    }
    return d;
}

QByteArray get(const QString &address, quint16 port, const QString &path, int *status = nullptr)
{
    Exchange e(address, port);
    e.send(httpRequest("GET", path));
    e.waitResponses(1);
    if (status)
        *status = e.responses().value(0).status;
    return e.responses().value(0).body;
}
} // namespace

class TestStandInService : public QObject {
    Q_OBJECT
private slots:
    void styles_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("binding");
        QTest::addColumn<QString>("use");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("resultNamespace");
        QTest::newRow("doc") << "doc"
                             << "document"
                             << "literal" << QStringList{"parameters"} << int(Shape::Qualified) << kNs;
        QTest::newRow("doc-import") << "doc-import"
                                    << "document"
                                    << "literal" << QStringList{"parameters"} << int(Shape::Qualified) << kNs;
        QTest::newRow("doc-unqualified")
            << "doc-unqualified"
            << "document"
            << "literal" << QStringList{"parameters"} << int(Shape::Unqualified) << "";
        QTest::newRow("rpc") << "rpc"
                             << "rpc"
                             << "literal" << QStringList{"arg0", "arg1"} << int(Shape::Rpc) << "";
        QTest::newRow("encoded") << "encoded"
                                 << "rpc"
                                 << "encoded" << QStringList{"remoteCode", "message"} << int(Shape::Encoded)
                                 << "";
    }
    void styles()
    {
        QFETCH(QString, style);
        QFETCH(QString, binding);
        QFETCH(QString, use);
        QFETCH(QStringList, parts);
        QFETCH(int, shape);
        QFETCH(QString, resultNamespace);
        standin::Options o = Fixture::defaults();
        o.style = *standin::WsdlStyle::parse(style);
        Fixture f(o);
        QVERIFY(f.started);
        const QString service = Fixture::soap();
        const Described d = describe(get(kCloud, 3550, service + QStringLiteral("?wsdl")));
        QCOMPARE(d.binding, binding);
        QCOMPARE(d.use, use);
        QCOMPARE(d.parts, parts);
        QCOMPARE(d.location, QStringLiteral("http://%1:3550%2").arg(kCloud, service));
        if (style == QLatin1String("doc-import")) {
            QCOMPARE(d.import, "Request?xsd=1");
            const Described schema = describe(get(kCloud, 3550, service + QStringLiteral("?xsd=1")));
            QCOMPARE(schema.elementForm, "qualified");
        } else if (binding == QLatin1String("document")) {
            QCOMPARE(d.elementForm, style == QLatin1String("doc") ? "qualified" : "unqualified");
        }
        // A controller offers "request" alone.
        const QByteArray controller = get(kAddress, 3550, service + QStringLiteral("?WSDL"));
        QVERIFY(controller.contains("\"request\""));
        QVERIFY(!controller.contains("requestRemote"));

        const auto reply = f.call(kCloud, 3550, QStringLiteral("requestRemote"),
            {QStringLiteral("1000001"), signIn(QStringLiteral("chenjie"), QStringLiteral("chen789"))},
            Shape(shape));
        QCOMPARE(reply.status, 200);
        QString ns;
        QCOMPARE(resultText(reply.body, &ns).value_or(QString()), "0040000713");
        QCOMPARE(ns, resultNamespace);
        if (use == QLatin1String("encoded"))
            QVERIFY(reply.body.contains("encodingStyle"));
    }

    // Whatever the server's own style, any prefix and either qualification are taken, by position.
    void lenientArguments()
    {
        Fixture f;
        for (Shape shape : {Shape::Qualified, Shape::Unqualified, Shape::Rpc, Shape::Encoded}) {
            const auto reply = f.call(kAddress, 3550, QStringLiteral("request"),
                {signIn(QStringLiteral("wanggong"), QStringLiteral("wang123"))}, shape);
            QCOMPARE(resultText(reply.body).value_or(QString()), "0040000111");
        }
        const auto heard = f.standIn->heard(40);
        QCOMPARE(heard.size(), 4);
        QCOMPARE(heard[0].argumentsQualified, true);
        QCOMPARE(heard[1].argumentsQualified, false);
        QCOMPARE(heard[0].operationNamespace, kNs);
        QCOMPARE(heard[0].message, signIn(QStringLiteral("wanggong"), QStringLiteral("wang123")));
        // A nil argument arrives as no text at all.
        Exchange e(kAddress, 3550);
        e.send(httpRequest("POST", Fixture::soap(),
            "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\"><e:Body><q:request "
            "xmlns:q=\"urn:any\"><a x:nil=\"true\"/></q:request></e:Body></e:Envelope>"));
        QVERIFY(e.waitResponses(1));
        QCOMPARE(resultText(e.responses()[0].body).value_or(QString()), "err unknown message -1");
        QVERIFY(f.standIn->heard().last().arguments.first().isNull());
    }

    void faultsForBadCalls_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not xml") << QByteArray("<Envelope><Body>");
        QTest::newRow("not soap") << QByteArray("<html/>");
        QTest::newRow("no operation") << QByteArray("<s:Envelope xmlns:s=\"urn:s\"><s:Body/></s:Envelope>");
        QTest::newRow("unknown operation") << envelope(QStringLiteral("reboot"), {QStringLiteral("x")});
        QTest::newRow("relay on a controller")
            << envelope(QStringLiteral("requestRemote"), {"1000001", "040"});
        QTest::newRow("missing argument") << envelope(QStringLiteral("request"), {});
    }
    void faultsForBadCalls()
    {
        QFETCH(QByteArray, body);
        Fixture f;
        Exchange e(kAddress, 3550);
        e.send(httpRequest("POST", Fixture::soap(), body));
        QVERIFY(e.waitResponses(1));
        QCOMPARE(e.responses()[0].status, 500);
        QVERIFY(e.responses()[0].body.contains(":Fault>"));
        QVERIFY(e.responses()[0].body.contains("<faultstring>"));
    }

    void keepAliveAndClose()
    {
        Fixture f;
        const QByteArray call
            = httpRequest("POST", Fixture::soap(), envelope(QStringLiteral("request"), {"099"}));
        // Two requests written at once on one connection are answered in order, and it stays open.
        Exchange kept(kAddress, 3550);
        kept.send(call + httpRequest("GET", Fixture::soap() + QStringLiteral("?wsdl")));
        QVERIFY(kept.waitResponses(2));
        QVERIFY(resultText(kept.responses()[0].body).has_value());
        QVERIFY(kept.responses()[1].body.contains("definitions"));
        QCOMPARE(kept.responses()[1].headers.value("connection"), "keep-alive");
        QTest::qWait(50);
        QVERIFY(!kept.closed);

        Exchange closing(kAddress, 3550);
        closing.send(httpRequest(
            "POST", Fixture::soap(), envelope(QStringLiteral("request"), {"099"}), "Connection: close\r\n"));
        QVERIFY(QTest::qWaitFor([&] { return closing.closed; }, 5000));
        QCOMPARE(closing.responses().size(), 1);
        QCOMPARE(closing.responses()[0].headers.value("connection"), "close");

        Exchange old(kAddress, 3550);
        old.send("GET /tarnwick/greenhouse/mobile/Request?wsdl HTTP/1.0\r\n\r\n");
        QVERIFY(QTest::qWaitFor([&] { return old.closed; }, 5000));
        QCOMPARE(old.responses().size(), 1);

        Exchange garbage(kAddress, 3550);
        garbage.send("HELLO\r\n\r\n");
        QVERIFY(QTest::qWaitFor([&] { return garbage.closed; }, 5000));
        QCOMPARE(garbage.responses().value(0).status, 400);
        Exchange noLength(kAddress, 3550);
        noLength.send("POST /tarnwick/greenhouse/mobile/Request HTTP/1.1\r\n\r\n");
        QVERIFY(noLength.waitResponses(1));
        QCOMPARE(noLength.responses()[0].status, 411);
    }

    void loopbackOnly()
    {
        for (const char *address : {"0.0.0.0", "192.0.2.10", "localhost", "::"}) {
            standin::Options o = Fixture::defaults();
            o.address = QLatin1String(address);
            standin::StandIn s(o);
            QString error;
            QVERIFY2(!s.start(&error), address);
            QVERIFY(error.contains(QStringLiteral("loopback")));
            QVERIFY(s.endpoints().isEmpty());
        }
        // Two servers on one address and port cannot both be had.
        standin::Options same = Fixture::defaults();
        same.cloudAddress = kAddress;
        standin::StandIn s(same);
        QString error;
        QVERIFY(!s.start(&error));
        QVERIFY(error.contains(QStringLiteral("used twice")));
    }

    void webHost()
    {
        Fixture f;
        int status = 0;
        const QByteArray list
            = get(kCloud, 8080, QStringLiteral("/localrooms/zhaoyun/localhouseconfig.xml"), &status);
        QCOMPARE(status, 200);
        QXmlStreamReader r(list);
        QList<QXmlStreamAttributes> houses;
        r.readNextStartElement();
        while (r.readNextStartElement()) {
            houses << r.attributes();
            r.skipCurrentElement();
        }
        QVERIFY(!r.hasError());
        QCOMPARE(houses.size(), 1);
        QCOMPARE(houses[0].value(QStringLiteral("ip")).toString(), kAddress);
        QCOMPARE(houses[0].value(QStringLiteral("port")).toString(), "3550");
        QCOMPARE(houses[0].value(QStringLiteral("user")).toString(), "zhaoyun");
        QCOMPARE(houses[0].value(QStringLiteral("housetype")).toString(), "1");
        QCOMPARE(houses[0].value(QStringLiteral("zone")).toString(), "4");
        // The supervisor's list holds every house on the farm network, the switched-off one too.
        QCOMPARE(
            get(kCloud, 8080, QStringLiteral("/localrooms/admin/localhouseconfig.xml")).count("<house "), 3);
        get(kCloud, 8080, QStringLiteral("/localrooms/no%20body/localhouseconfig.xml"), &status);
        QCOMPARE(status, 404);
        get(kCloud, 8080, QStringLiteral("/localrooms/a/b/localhouseconfig.xml"), &status);
        QCOMPARE(status, 404);

        for (const char *path : {"/pics/3550/1/default.jpg", "/pics/1000001/3/default.jpg"}) {
            const QByteArray jpeg = get(kCloud, 8080, QLatin1String(path), &status);
            QCOMPARE(status, 200);
            QImage picture;
            QVERIFY(picture.loadFromData(jpeg, "JPG"));
            QCOMPARE(picture.size(), QSize(320, 240));
        }
        QVERIFY(get(kCloud, 8080, QStringLiteral("/pics/3550/1/default.jpg"))
            != get(kCloud, 8080, QStringLiteral("/pics/3550/2/default.jpg")));
        get(kCloud, 8080, QStringLiteral("/pics/3550/9/default.jpg"), &status);
        QCOMPARE(status, 404);

        QVERIFY(HouseTypeUtils::loadFromText(
            QString::fromUtf8(get(kCloud, 8080, QStringLiteral("/houseconfig.xml")))));
        QCOMPARE(HouseTypeUtils::lookup(7).deviceName(17), "备用网2");
        QCOMPARE(f.standIn->heard().last().server, "web");
    }
};
TW_TEST_SUITE(TestStandInService);

#include "tst_service.moc"
