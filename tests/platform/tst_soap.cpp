/*
 * Drives SoapService against a stub server on the loopback interface and checks both sides: the
 * requests the stub recorded and the callbacks the service made. In the usual course a call makes
 * the service fetch its description, and whatever that imports, from the stub, then post an
 * envelope to the endpoint; the handler there builds its answer from the envelope it received, so
 * the result shows what was sent. Stub and service mostly share the test's thread, so both make
 * progress only while the test waits. Short delays and time-outs are chosen relative to each
 * other, and changing one may empty a test of its meaning.
 */
#include "HttpStub.h"
#include "SoapTesting.h"
#include "TestSuites.h"

namespace {
// Reads from the resources built into the test program. A missing file ends the whole run, because
// an empty description would only surface later as a puzzling load failure.
QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(":/wsdl/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// %1 marks where fill() puts the result. Calls to requestRemote get this same requestResponse
// element, so the result must also be found when the wrapper is not named after the operation.
const QByteArray kSoap11Reply
    = "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
      "<ns2:requestResponse xmlns:ns2=\"urn:unq\"><return>%1</return></ns2:requestResponse>"
      "</S:Body></S:Envelope>";

// The template is taken by value, so replacing in it leaves the shared constant as it was. The
// text is escaped first and may hold markup.
QByteArray fill(QByteArray reply, const QString &text) { return reply.replace("%1", xmlText(text)); }

// A stub that serves the unqualified document description at /svc/unq?wsdl and
// answers its endpoint with `handler`.
void serveGate(HttpStub &stub, HttpStub::Handler handler)
{
    stub.serve("/svc/unq?wsdl", fixture(QStringLiteral("doc_unqualified.wsdl")));
    // This is the path the description gives for its endpoint. A message posted anywhere else gets
    // the stub's 404, and the call fails.
    stub.route("/gate/GateService", std::move(handler));
}

// Echoes the first argument.
HttpStub::Reply echo(const HttpStub::Request &r)
{
    // The argument is decoded from the request and escaped again for the reply, so it comes back
    // equal only if both directions keep it intact.
    return HttpStub::answer(fill(kSoap11Reply, firstArgument(r.body)));
}
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test builds its own stub and service, so no loaded description or recorded
// request carries over to the next one.
class TestSoap : public QObject {
    Q_OBJECT
private slots:
    // Each style's envelope carries the names, namespaces and types that its
    // description gives, to the host that served the description.
    void styles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("endpoint");
        // The header to look at varies because SOAP 1.1 sends the action in SOAPAction, while SOAP
        // 1.2 makes it a parameter of Content-Type. The quotes belong to the value, so an empty
        // action is expected as two quote characters, not as a missing header.
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("headerValue");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("reply");

        // %2 is the wrapper's name, filled in per row in both the start and the end tag; %1 stays
        // for the handler. The namespace urn:whatever matches no description, so the reply must be
        // read without insisting on its namespace.
        const QByteArray rpcReply
            = "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
              "<SOAP-ENV:Body><ns1:%2 xmlns:ns1=\"urn:whatever\"><return>%1</return></ns1:%2>"
              "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
        QTest::newRow("rpc/literal") << "rpc_literal.wsdl"
                                     << "request" << QStringList{"hello"} << QByteArray("/rpc/literal")
                                     << QByteArray("soapaction") << QByteArray("\"urn:act:request\"")
                                     << "{urn:rpc:literal:ops}request({}message=hello)"
                                     << QByteArray(rpcReply).replace("%2", "requestResponse");
        // Same file and endpoint as the row before, but here the wrapper takes
        // urn:rpc:literal:defs instead of urn:rpc:literal:ops, and the action is empty. The
        // namespace and the action thus have to be looked up per operation.
        QTest::newRow("rpc/literal, namespace from the definitions")
            << "rpc_literal.wsdl"
            << "requestRemote" << QStringList{"1000000", "hi"} << QByteArray("/rpc/literal")
            << QByteArray("soapaction") << QByteArray("\"\"")
            << "{urn:rpc:literal:defs}requestRemote({}code=1000000,{}message=hi)"
            << QByteArray(rpcReply).replace("%2", "requestRemoteResponse");
        // The encoded style adds two things that the literal rows lack: an encodingStyle on the
        // wrapper and an xsi:type on the argument. Both appear in brackets in the expected text.
        QTest::newRow("rpc/encoded, SOAP 1.1 port preferred")
            << "rpc_encoded.wsdl"
            << "request" << QStringList{"hello"} << QByteArray("/axis/Controller") << QByteArray("soapaction")
            << QByteArray("\"\"")
            << "{urn:enc}request[enc=http://schemas.xmlsoap.org/soap/encoding/]"
               "({}message[{http://www.w3.org/2001/XMLSchema}string]=hello)"
            << QByteArray(
                   "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                   "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                   "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soapenv:Body>"
                   "<ns1:requestResponse soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                   "xmlns:ns1=\"urn:enc\"><requestReturn xsi:type=\"xsd:string\">%1</requestReturn>"
                   "</ns1:requestResponse></soapenv:Body></soapenv:Envelope>");
        // The reply has a Header before its Body and calls its wrapper requestAnswer, so neither
        // the position in the envelope nor the name requestResponse can be taken for granted.
        QTest::newRow("document/literal, imported schemas")
            << "doc_import.wsdl"
            << "request" << QStringList{"hello"} << QByteArray("/doc/endpoint") << QByteArray("soapaction")
            << QByteArray("\"urn:doc:request\"") << "{urn:doc:types}request({urn:doc:types}message=hello)"
            << QByteArray(
                   "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Header>"
                   "<x:trace xmlns:x=\"urn:trace\">7</x:trace></e:Header><e:Body>"
                   "<t:requestAnswer xmlns:t=\"urn:doc:types\"><t:result>%1</t:result></t:requestAnswer>"
                   "</e:Body></e:Envelope>");
        // The two arguments differ in qualification: remoteCode is in no namespace, payload is in
        // that of the types. One setting for the whole message would get one of them wrong.
        QTest::newRow("document/literal, form and ref")
            << "doc_import.wsdl"
            << "requestRemote" << QStringList{"1000000", "hi"} << QByteArray("/doc/endpoint")
            << QByteArray("soapaction") << QByteArray("\"urn:doc:requestRemote\"")
            << "{urn:doc:types}requestRemote({}remoteCode=1000000,{urn:doc:types}payload=hi)"
            << QByteArray("<Envelope xmlns=\"http://schemas.xmlsoap.org/soap/envelope/\"><Body>"
                          "<requestRemoteResponse "
                          "xmlns=\"urn:doc:types\"><result>%1</result></requestRemoteResponse>"
                          "</Body></Envelope>");
        QTest::newRow("document/literal, unqualified")
            << "doc_unqualified.wsdl"
            << "request" << QStringList{"hello"} << QByteArray("/gate/GateService")
            << QByteArray("soapaction") << QByteArray("\"\"") << "{urn:unq}request({}arg0=hello)"
            << kSoap11Reply;
        QTest::newRow("document/literal, unqualified, two")
            << "doc_unqualified.wsdl"
            << "requestRemote" << QStringList{"1000000", "hi"} << QByteArray("/gate/GateService")
            << QByteArray("soapaction") << QByteArray("\"\"")
            << "{urn:unq}requestRemote({}arg0=1000000,{}arg1=hi)" << kSoap11Reply;
        // The envelope namespace differs from SOAP 1.1 in the request and the reply alike, and the
        // action is checked inside Content-Type.
        QTest::newRow("SOAP 1.2")
            << "soap12.wsdl"
            << "request" << QStringList{"hello"} << QByteArray("/twelve") << QByteArray("content-type")
            << QByteArray("application/soap+xml; charset=utf-8; action=\"urn:twelve:request\"")
            << "{urn:twelve}request({urn:twelve}text=hello)"
            << QByteArray("<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\">"
                          "<env:Body><m:requestResponse xmlns:m=\"urn:twelve\"><m:requestResult>%1"
                          "</m:requestResult></m:requestResponse></env:Body></env:Envelope>");
    }
    void styles()
    {
        QFETCH(QString, file);
        QFETCH(QString, operation);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, endpoint);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, headerValue);
        QFETCH(QString, body);
        QFETCH(QByteArray, reply);

        HttpStub stub;
        stub.serve("/svc/main?wsdl", fixture(file));
        // Served for every row at the paths the imports resolve to beside /svc/main; a description
        // without imports leaves them unasked.
        for (const char *f : {"parts/messages.wsdl", "schemas/types.xsd", "schemas/common.xsd"})
            stub.serve("/svc/" + QByteArray(f), fixture(QString::fromLatin1(f)));
        // Sends back a description of the envelope as the result. Comparing the result with the
        // expected body therefore tests the writing of the request and the reading of the reply at
        // once, and a malformed envelope shows its parse error in the comparison.
        stub.route(endpoint, [reply](const HttpStub::Request &r) {
            return HttpStub::answer(fill(reply, describeBody(r.body)));
        });

        SoapService service(stub.url(QStringLiteral("/svc/main?wsdl")));
        // Shorter than the 10 s of WAIT_DONE, so that a stalled call ends with the service's own
        // reason and not with a bare time-out of the test.
        service.setCallTimeout(3000);
        auto o = callOn(service, operation, args);
        WAIT_DONE(o);
        QVERIFY2(o->ok, qPrintable(o->text));
        QCOMPARE(o->text, body);
        QVERIFY(service.isLoaded());
        QCOMPARE(stub.count("POST"), 1);
        // The pointer stays valid because no event loop runs between here and its last use, so
        // nothing can be added to the list.
        const HttpStub::Request *post = stub.last("POST");
        QCOMPARE(post->target, endpoint);
        // The port is chosen at run time and no fixture can know it, so this value proves that the
        // address was taken from where the description came from.
        QCOMPARE(post->headers.value("host"), "127.0.0.1:" + QByteArray::number(stub.port()));
        QCOMPARE(post->headers.value(header), headerValue);
    }

    // Imports are read relative to the document that names them; one that
    // names another host or port (one that does not resolve) is asked of the
    // server that served the description, by its path.
    void importsStayOnTheirServer()
    {
        HttpStub stub;
        stub.serve("/svc/main?wsdl", fixture(QStringLiteral("doc_import.wsdl")));
        for (const char *f : {"parts/messages.wsdl", "schemas/types.xsd", "schemas/common.xsd"})
            stub.serve("/svc/" + QByteArray(f), fixture(QString::fromLatin1(f)));
        stub.route("/doc/endpoint", echo);
        SoapService service(stub.url(QStringLiteral("/svc/main?wsdl")));
        service.setCallTimeout(3000);
        auto o = callOn(service, QStringLiteral("request"), {QStringLiteral("x")});
        WAIT_DONE(o);
        QVERIFY2(o->ok, qPrintable(o->text));
        QStringList gets;
        for (const auto &r : stub.requests)
            if (r.method == "GET")
                gets << QString::fromLatin1(r.target);
        // Sorted because the order in which the imports are fetched is not under test. Duplicates
        // stay in the list, so a document fetched twice would fail the comparison.
        gets.sort();
        QCOMPARE(gets,
            QStringList({"/svc/main?wsdl", "/svc/parts/messages.wsdl", "/svc/schemas/common.xsd",
                "/svc/schemas/types.xsd"}));
        // Loaded once: a second call asks for nothing more.
        auto again = callOn(service, QStringLiteral("request"), {QStringLiteral("y")});
        WAIT_DONE(again);
        QCOMPARE(stub.count("GET"), 4);
    }

    void replies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("noLength");
        QTest::addColumn<bool>("ok");
        // Compared whole when ok is true, but only searched for when it is false, so a reason may
        // have more words around it.
        QTest::addColumn<QString>("text"); // the result, or a part of the reason

        const QByteArray env
            = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>%1"
              "</soap:Body></soap:Envelope>";
        // Works on a copy, since the captured envelope is constant and serves many rows.
        auto in = [env](const QByteArray &inner) { return QByteArray(env).replace("%1", inner); };
        const QByteArray fault
            = in("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>设备忙 &amp; busy"
                 "</faultstring><detail><x/></detail></soap:Fault>");

        QTest::newRow("prefixed") << 200 << fill(kSoap11Reply, "x") << false << false << true << "x";
        QTest::newRow("default namespaces")
            << 200
            << QByteArray(
                   "<Envelope xmlns=\"http://schemas.xmlsoap.org/soap/envelope/\"><Body><requestResponse "
                   "xmlns=\"urn:unq\"><return>x</return></requestResponse></Body></Envelope>")
            << false << false << true << "x";
        // The reader hands over plain text, references and CDATA in pieces; the result must join
        // them in order. The carriage return is written as a reference and must come out as a real
        // one.
        QTest::newRow("escapes, CDATA, Chinese") << 200
                                                 << in("<r:requestResponse "
                                                       "xmlns:r=\"urn:unq\"><return>温室&lt;&amp;^<![CDATA[<"
                                                       "b>]]>&#13;</return></r:requestResponse>")
                                                 << false << false << true << "温室<&^<b>\r";
        // This row and the next two fix a rule: an empty element, a nil element and a response
        // without any result element all succeed with an empty text. Only a body with no response
        // at all fails, as the last row shows.
        QTest::newRow("empty result element")
            << 200 << in("<r:requestResponse xmlns:r=\"u\"><return/></r:requestResponse>") << false << false
            << true << "";
        QTest::newRow("nil result")
            << 200
            << in("<r:requestResponse xmlns:r=\"u\"><return xsi:nil=\"true\" "
                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/></r:requestResponse>")
            << false << false << true << "";
        QTest::newRow("no result element")
            << 200 << in("<r:requestResponse xmlns:r=\"u\"/>") << false << false << true << "";
        // The first element of the body holds "no" and the second "yes". Taking the body's first
        // child would give the wrong one, so the response has to be picked by its name.
        QTest::newRow("named response after another")
            << 200
            << in("<m:multiRef "
                  "xmlns:m=\"u\"><v>no</v></m:multiRef><requestResponse><return>yes</return></"
                  "requestResponse>")
            << false << false << true << "yes";
        // rpc/encoded: the result sent by reference to a multiRef after the response.
        QTest::newRow("result by reference")
            << 200
            << in("<ns1:requestResponse xmlns:ns1=\"urn:unq\"><requestReturn href=\"#id0\"/>"
                  "</ns1:requestResponse><multiRef id=\"id1\">other</multiRef><multiRef id=\"id0\" "
                  "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                  "xsi:type=\"xsd:string\">温室^1</multiRef>")
            << false << false << true << "温室^1";
        // The reference asks for id7 while only id0 is there. The call has to fail, as an empty
        // success would look just like a real empty result.
        QTest::newRow("reference to nothing")
            << 200
            << in("<ns1:requestResponse xmlns:ns1=\"urn:unq\"><requestReturn href=\"#id7\"/>"
                  "</ns1:requestResponse><multiRef id=\"id0\">x</multiRef>")
            << false << false << false << "refers to nothing";
        // The result alone spans more than 70 of the stub's 7-byte chunks, so it cannot be read
        // from a single one.
        QTest::newRow("chunked") << 200 << fill(kSoap11Reply, QString(500, QLatin1Char('c'))) << true << false
                                 << true << QString(500, QLatin1Char('c'));
        QTest::newRow("ends with the connection")
            << 200 << fill(kSoap11Reply, "x") << false << true << true << "x";
        // The fault's own words must reach the caller, not just the status 500. The next row sends
        // the same fault with 200, which must fail as well: the status alone does not decide.
        QTest::newRow("fault, HTTP 500") << 500 << fault << false << false << false << "设备忙 & busy";
        QTest::newRow("fault, HTTP 200") << 200 << fault << true << false << false << "设备忙 & busy";
        // With no fault to read in the body, the HTTP status is the best reason left.
        QTest::newRow("500, not XML")
            << 500 << QByteArray("Internal error") << false << false << false << "HTTP 500";
        QTest::newRow("404") << 404 << QByteArray("<html><body>none</body></html>") << false << false << false
                             << "HTTP 404";
        QTest::newRow("200, empty") << 200 << QByteArray() << false << false << false
                                    << "not a SOAP envelope";
        QTest::newRow("200, not XML")
            << 200 << QByteArray("ok") << false << false << false << "not a SOAP envelope";
        // The first 90 bytes hold the opened Envelope and Body, 72 bytes together, and end inside
        // the name of the next tag. It begins as a SOAP envelope, so the reason must speak of the
        // XML and not say "not a SOAP envelope".
        QTest::newRow("200, cut off")
            << 200 << fill(kSoap11Reply, "x").left(90) << false << false << false << "well-formed";
        QTest::newRow("200, empty body") << 200 << in("") << false << false << false << "no result";
    }
    void replies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, chunked);
        QFETCH(bool, noLength);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        HttpStub stub;
        // Captures copies of the row's values; the two flags select how the stub frames the body,
        // which must make no difference to the result.
        serveGate(stub, [=](const HttpStub::Request &) {
            HttpStub::Reply r = HttpStub::answer(body, status);
            r.chunked = chunked;
            r.noLength = noLength;
            return r;
        });
        SoapService service(stub.url(QStringLiteral("/svc/unq?wsdl")));
        auto o = callOn(service, QStringLiteral("request"), {QStringLiteral("q")});
        WAIT_DONE(o);
        QCOMPARE(o->ok, ok);
        if (ok)
            QCOMPARE(o->text, text);
        else
            QVERIFY2(o->text.contains(text), qPrintable(o->text));
    }

    // Texts arrive exactly; what XML cannot carry is not sent at all, rather than sent changed.
    void argumentsArriveExactly_data()
    {
        addArgumentTexts();
        // XML 1.0 allows neither U+0001 nor U+0000, not even as a reference, and a surrogate
        // without its partner has no UTF-8 form. Escaping cannot help here, so the call has to
        // fail.
        QTest::newRow("control character") << QStringLiteral("a\x01z") << false;
        QTest::newRow("nul") << QString(QChar(0)) << false;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << false;
    }
    void argumentsArriveExactly()
    {
        QFETCH(QString, text);
        QFETCH(bool, sendable);
        HttpStub stub;
        serveGate(stub, echo);
        SoapService service(stub.url(QStringLiteral("/svc/unq?wsdl")));
        auto o = callOn(service, QStringLiteral("request"), {text});
        WAIT_DONE(o);
        QCOMPARE(o->ok, sendable);
        // Counting the posts tells a refusal before sending from an error the server might have
        // returned.
        QCOMPARE(stub.count("POST"), sendable ? 1 : 0);
        if (sendable)
            QCOMPARE(o->text, text);
    }

    // Calls the description cannot serve fail, never inside call() itself.
    void unservableCallsFailLater_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown operation") << "reboot" << QStringList{} << "no operation reboot";
        QTest::newRow("too many arguments") << "request" << QStringList{"a", "b"} << "takes 1 arguments";
        QTest::newRow("too few arguments") << "request" << QStringList{} << "takes 1 arguments";
    }
    void unservableCallsFailLater()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        HttpStub stub;
        stub.serve("/svc/rpc?wsdl", fixture(QStringLiteral("rpc_literal.wsdl")));
        SoapService service(stub.url(QStringLiteral("/svc/rpc?wsdl")));
        // This call fails too, but it gets the description loaded. Only then does the next call
        // have everything at hand to be judged at once, which is the case where a callback from
        // inside call() would be tempting.
        auto first = callOn(service, QStringLiteral("reboot"), {});
        WAIT_DONE(first);
        QVERIFY(service.isLoaded());
        auto o = callOn(service, operation, args);
        // No event loop has run since call() returned, so a callback recorded by now could only
        // have come from inside it.
        QVERIFY(!o->done());
        WAIT_DONE(o);
        QVERIFY(!o->ok);
        QVERIFY2(o->text.contains(reason), qPrintable(o->text));
        // Covers both calls: neither the unknown operation nor the wrong number of arguments may
        // reach the endpoint.
        QCOMPARE(stub.count("POST"), 0);
    }

    // Optional trailing arguments may be left out.
    void optionalArgumentsMayBeLeftOut()
    {
        HttpStub stub;
        serveGate(stub, [](const HttpStub::Request &r) {
            return HttpStub::answer(fill(kSoap11Reply, describeBody(r.body)));
        });
        SoapService service(stub.url(QStringLiteral("/svc/unq?wsdl")));
        auto o = callOn(service, QStringLiteral("requestRemote"), {QStringLiteral("7")});
        WAIT_DONE(o);
        QVERIFY2(o->ok, qPrintable(o->text));
        // The argument left out is absent from the message; an empty arg1 would appear here as
        // "{}arg1=".
        QCOMPARE(o->text, QStringLiteral("{urn:unq}requestRemote({}arg0=7)"));
    }

    // A server that closes without answering gets the message once, on a fresh
    // connection and after a kept-alive exchange alike.
    void closedWithoutAnswerIsNotSentAgain_data()
    {
        QTest::addColumn<bool>("keptAlive");
        QTest::newRow("fresh connection") << false;
        // On a reused connection a close without an answer may just mean that the server had given
        // it up while idle, so this is where HTTP clients tend to resend by themselves. For a
        // command to a device that could mean doing it twice.
        QTest::newRow("after a kept-alive answer") << true;
    }
    void closedWithoutAnswerIsNotSentAgain()
    {
        QFETCH(bool, keptAlive);
        HttpStub stub;
        serveGate(stub, [](const HttpStub::Request &r) {
            // Closes only after the whole request has been read and recorded, so each attempt to
            // send "drop" leaves an entry to count.
            if (firstArgument(r.body) == QLatin1String("drop"))
                return HttpStub::closing();
            HttpStub::Reply reply = echo(r);
            // Leaves the connection open after the first answer, so that the second call can reuse
            // it.
            reply.keepAlive = true;
            return reply;
        });
        SoapService service(stub.url(QStringLiteral("/svc/unq?wsdl")));
        service.setCallTimeout(3000);
        if (keptAlive) {
            auto first = callOn(service, QStringLiteral("request"), {QStringLiteral("ok")});
            WAIT_DONE(first);
            QVERIFY(first->ok);
        }
        auto o = callOn(service, QStringLiteral("request"), {QStringLiteral("drop")});
        WAIT_DONE(o);
        QVERIFY(!o->ok);
        QVERIFY2(o->text.contains(QLatin1String("closed without answering")), qPrintable(o->text));
        QTest::qWait(300); // time for a resend, should there be one
        int drops = 0;
        for (const auto &r : stub.requests)
            drops += r.method == "POST" && firstArgument(r.body) == QLatin1String("drop");
        QCOMPARE(drops, 1);
        // With keptAlive the "ok" call adds one post to the dropped one; without it the dropped
        // one stands alone.
        QCOMPARE(stub.count("POST"), keptAlive ? 2 : 1);
        QCOMPARE(o->callbacks, 1);
    }

    // A connection closed before the request was read is not tried again either.
    void droppedConnectionIsNotRetried()
    {
        HttpStub stub;
        serveGate(stub, echo);
        SoapService service(stub.url(QStringLiteral("/svc/unq?wsdl")));
        // Gets the description loaded first, so that the only traffic left for the second call is
        // its post. The stub closes the connection after this answer, so that post has to open a
        // new one and meets the refusal.
        auto loadIt = callOn(service, QStringLiteral("request"), {QStringLiteral("a")});
        WAIT_DONE(loadIt);
        const int before = stub.connections;
        stub.setRefuseAll(true);
        auto o = callOn(service, QStringLiteral("request"), {QStringLiteral("b")});
        WAIT_DONE(o);
        QVERIFY(!o->ok);
        QTest::qWait(300);
        // Refused connections never become requests, so attempts are counted by connection:
        // exactly one more than before.
        QCOMPARE(stub.connections, before + 1);
    }

    // Hung calls neither hold up later ones nor outlive the call time-out.
    void hungCallsDoNotHoldUpOthers()
    {
        constexpr int kTimeout = 2000;
        HttpStub stub;
        serveGate(stub, [](const HttpStub::Request &r) {
            return firstArgument(r.body) == QLatin1String("hang") ? HttpStub::hanging() : echo(r);
        });
        SoapService service(stub.url(QStringLiteral("/svc/unq?wsdl")));
        service.setCallTimeout(kTimeout);
        std::vector<std::shared_ptr<Outcome>> hung;
        // Eight is more than the six connections that QNetworkAccessManager opens to one host at a
        // time by default. If the calls shared that limit, two would wait for a hung one to give
        // up.
        for (int i = 0; i < 8; ++i)
            hung.push_back(callOn(service, QStringLiteral("request"), {QStringLiteral("hang")}));
        // The limit of 1.5 s lies below the 2 s time-out, so all eight must be on the wire before
        // any of them can free a connection by failing.
        QTRY_COMPARE_WITH_TIMEOUT(stub.count("POST"), 8, 1500);
        auto o = callOn(service, QStringLiteral("request"), {QStringLiteral("after")});
        WAIT_DONE(o);
        QVERIFY(o->ok);
        QCOMPARE(o->text, QStringLiteral("after"));
        // A second service on the same host is not held up either.
        SoapService other(stub.url(QStringLiteral("/svc/unq?wsdl")));
        auto p = callOn(other, QStringLiteral("request"), {QStringLiteral("other")});
        WAIT_DONE(p);
        QVERIFY(p->ok);
        // Both were answered before any hung call gave up: they waited for none.
        for (const auto &h : hung)
            QVERIFY(!h->done());
        // Each hung call fails by its own time-out, not by a later one of Qt's own.
        for (const auto &h : hung) {
            // The waits overlap: all eight were started together, so after the first one the
            // others are due at nearly the same moment.
            WAIT_DONE(h);
            QVERIFY(!h->ok);
            QVERIFY2(h->text.contains(QLatin1String("in time")), qPrintable(h->text));
        }
    }

    // Time spent waiting for the description does not count against a call.
    void timeoutStartsWhenTheCallIsSent()
    {
        HttpStub stub;
        // Registered without the query; the request for /svc/unq?wsdl finds it through the stub's
        // second lookup, by path.
        stub.route("/svc/unq", [](const HttpStub::Request &) {
            HttpStub::Reply r = HttpStub::answer(fixture(QStringLiteral("doc_unqualified.wsdl")));
            r.delayMs = 500;
            return r;
        });
        stub.route("/gate/GateService", [](const HttpStub::Request &r) {
            HttpStub::Reply reply = echo(r);
            reply.delayMs = firstArgument(r.body) == QLatin1String("late") ? 3000 : 400;
            return reply;
        });
        SoapService service(stub.url(QStringLiteral("/svc/unq?wsdl")));
        // Above the 500 ms of the description and the 400 ms of the first reply taken singly,
        // below their sum of 900 ms, and far below the 3000 ms of the late reply. Both halves of
        // the test depend on this order.
        service.setCallTimeout(700);
        auto o = callOn(service, QStringLiteral("request"), {QStringLiteral("in time")});
        // The description's 500 ms and the reply's 400 ms together exceed the
        // time-out: the call succeeds only if its time-out starts when it is sent.
        WAIT_DONE(o);
        QVERIFY2(o->ok, qPrintable(o->text));
        // The description is loaded by now, so the time-out has only the reply's delay to run
        // against.
        auto late = callOn(service, QStringLiteral("request"), {QStringLiteral("late")});
        WAIT_DONE(late);
        // Failed by its own time-out, before the reply came.
        QVERIFY(!late->ok);
        QVERIFY2(late->text.contains(QLatin1String("in time")), qPrintable(late->text));
    }

    // A description that failed fails the calls that waited for it; the next
    // call loads it again.
    void failedDescriptionLoadsAgain_data()
    {
        QTest::addColumn<QByteArray>("target"); // the document that fails
        QTest::addColumn<int>("mode"); // how: 0 HTTP 404, 1 never answers, 2 not XML, 3 not a description
        QTest::newRow("404") << QByteArray("/svc/main") << 0;
        QTest::newRow("no answer") << QByteArray("/svc/main") << 1;
        QTest::newRow("not XML") << QByteArray("/svc/main") << 2;
        QTest::newRow("not a description") << QByteArray("/svc/main") << 3;
        // Here the main document is fine and one of its imports fails, which must count as a
        // failure of the whole description.
        QTest::newRow("imported schema 404") << QByteArray("/svc/schemas/common.xsd") << 0;
    }
    void failedDescriptionLoadsAgain()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, mode);
        HttpStub stub;
        // The handlers hold this by reference, so clearing it mends the failing route at once
        // without registering it again.
        bool broken = true;
        auto serve = [&](const QByteArray &path, const QString &file) {
            stub.route(path, [&broken, path, target, mode, file](const HttpStub::Request &) {
                // Only the target misbehaves; the other documents are served properly even while
                // broken is set, so the failure can be traced to one of them.
                if (!broken || path != target)
                    return HttpStub::answer(fixture(file));
                if (mode == 1)
                    return HttpStub::hanging();
                // Mode 2 sends a tag that never closes, mode 3 well-formed XML with the wrong
                // root. Mode 0 sends an empty body, and there the 404 is what fails.
                return HttpStub::answer(mode == 2 ? "<wsdl:definitions"
                        : mode == 3               ? "<html/>"
                                                  : "",
                    mode == 0 ? 404 : 200);
            });
        };
        serve("/svc/main", QStringLiteral("doc_import.wsdl"));
        for (const char *f : {"parts/messages.wsdl", "schemas/types.xsd", "schemas/common.xsd"})
            serve("/svc/" + QByteArray(f), QString::fromLatin1(f));
        stub.route("/doc/endpoint", echo);

        SoapService service(stub.url(QStringLiteral("/svc/main?wsdl")));
        // Kept short for the row in which the document never arrives.
        service.setCallTimeout(500);
        auto a = callOn(service, QStringLiteral("request"), {QStringLiteral("a")});
        // Made before the event loop has run, so both calls wait for the same load. The single GET
        // checked below shows that the second call did not start another.
        auto b = callOn(service, QStringLiteral("requestRemote"), {QStringLiteral("1"), QStringLiteral("b")});
        WAIT_DONE(a);
        WAIT_DONE(b);
        QVERIFY(!a->ok);
        QVERIFY(!b->ok);
        QVERIFY(!service.isLoaded());
        // Calls that waited for a failed description must not be posted later.
        QCOMPARE(stub.count("POST"), 0);
        const int gets = stub.count("GET", "/svc/main?wsdl");
        QCOMPARE(gets, 1);

        broken = false;
        auto c = callOn(service, QStringLiteral("request"), {QStringLiteral("c")});
        WAIT_DONE(c);
        QVERIFY2(c->ok, qPrintable(c->text));
        QCOMPARE(c->text, QStringLiteral("c"));
        QVERIFY(service.isLoaded());
        // One GET from the failed load and one from this call. A service that remembered the
        // failure would stay at 1 and never recover without being rebuilt.
        QCOMPARE(stub.count("GET", "/svc/main?wsdl"), 2);
        // Each of the three has ended at least once, so a sum of 3 means that none was called back
        // twice.
        QCOMPARE(a->callbacks + b->callbacks + c->callbacks, 3);
    }

    // Replies that arrive in the reverse order still reach their own calls.
    void repliesPairWithTheirCalls()
    {
        HttpStub stub;
        serveGate(stub, [](const HttpStub::Request &r) {
            HttpStub::Reply reply = echo(r);
            // The slow call is made first and answered last, 400 ms behind the other.
            reply.delayMs = firstArgument(r.body) == QLatin1String("slow") ? 400 : 0;
            return reply;
        });
        SoapService service(stub.url(QStringLiteral("/svc/unq?wsdl")));
        auto slow = callOn(service, QStringLiteral("request"), {QStringLiteral("slow")});
        auto fast = callOn(service, QStringLiteral("request"), {QStringLiteral("fast")});
        WAIT_DONE(fast);
        // Makes sure that the replies really came in reverse; without it the test would pass even
        // if they had arrived in order.
        QVERIFY(!slow->done());
        WAIT_DONE(slow);
        QCOMPARE(fast->text, QStringLiteral("fast"));
        QCOMPARE(slow->text, QStringLiteral("slow"));
    }

    // A destroyed service calls nothing back, even when destroyed by a callback.
    void destructionCancelsCalls()
    {
        HttpStub stub;
        serveGate(stub, [](const HttpStub::Request &r) {
            HttpStub::Reply reply = echo(r);
            reply.delayMs = firstArgument(r.body) == QLatin1String("slow") ? 300 : 0;
            return reply;
        });
        auto *service = new SoapService(stub.url(QStringLiteral("/svc/unq?wsdl")));
        auto waiting = callOn(*service, QStringLiteral("request"), {QStringLiteral("slow")});
        int fastCalls = 0;
        // Called directly, because the callback has to delete the service. When it returns, the
        // object whose code invoked it is gone, so that code must not touch its members
        // afterwards.
        service->call(QStringLiteral("request"), {QStringLiteral("fast")}, [&](const QString &) {
            ++fastCalls;
            delete service;
            service = nullptr;
        });
        QTRY_COMPARE_WITH_TIMEOUT(fastCalls, 1, 5000);
        // Twice the 300 ms of the slow reply, so that a callback that had survived the service
        // would have run by now.
        QTest::qWait(600);
        QVERIFY(!waiting->done());

        // While the description loads.
        stub.route("/svc/unq?wsdl", [](const HttpStub::Request &) { return HttpStub::hanging(); });
        auto *loading = new SoapService(stub.url(QStringLiteral("/svc/unq?wsdl")));
        loading->setCallTimeout(200);
        auto never = callOn(*loading, QStringLiteral("request"), {QStringLiteral("x")});
        // The first service made one GET, so the second one shows that the new load is under way.
        // Deleting earlier would test a service that had not begun.
        QTRY_COMPARE_WITH_TIMEOUT(stub.count("GET", "/svc/unq?wsdl"), 2, 2000);
        delete loading;
        // Longer than the 200 ms time-out, so a timer left behind by the deleted service would
        // have reported its failure by now.
        QTest::qWait(400);
        QVERIFY(!never->done());
    }

    // Callbacks run on the thread of the service, not on a network thread.
    void callbacksRunOnTheServiceThread()
    {
        HttpStub stub;
        serveGate(stub, echo);
        QThread worker;
        worker.start();
        // Lives on the worker thread and serves only as a context, so that invokeMethod runs the
        // lambdas there.
        QObject anchor;
        anchor.moveToThread(&worker);
        std::shared_ptr<Outcome> o;
        SoapService *service = nullptr;
        QMetaObject::invokeMethod(
            &anchor,
            [&] {
                // Created on the worker, as a QObject belongs to the thread that constructs it.
                // The blocking call returns only when service and o are set, so the test can use
                // them from here on.
                service = new SoapService(stub.url(QStringLiteral("/svc/unq?wsdl")));
                o = callOn(*service, QStringLiteral("request"), {QStringLiteral("t")});
            },
            Qt::BlockingQueuedConnection);
        // The stub lives on the test's thread, so this wait also lets it answer the worker's
        // requests.
        WAIT_DONE(o);
        QCOMPARE(o->thread, &worker);
        QVERIFY(o->ok);
        // Deleted on its own thread, and before quit(): once the worker's event loop has ended, a
        // blocking call to it would never return.
        QMetaObject::invokeMethod(
            &anchor, [&] { delete service; }, Qt::BlockingQueuedConnection);
        worker.quit();
        // The thread must have finished before the QThread object goes out of scope; destroying a
        // running one aborts the program.
        worker.wait();
    }

    // A long reply in many small chunks is read in time linear in its size.
    void longReply()
    {
        // 4,194,304 characters of three bytes each.
        const QString text = QString(4 * 1024 * 1024, QChar(0x6E29)); // 12 MiB of UTF-8
        HttpStub stub;
        const QByteArray body = fill(kSoap11Reply, text);
        serveGate(stub, [&body](const HttpStub::Request &) {
            HttpStub::Reply r = HttpStub::answer(body);
            // 12,582,912 bytes in pieces of 7 make about 1.8 million chunks. Copying or rescanning
            // the whole buffer for each one would run far past the time-out.
            r.chunked = true;
            return r;
        });
        SoapService service(stub.url(QStringLiteral("/svc/unq?wsdl")));
        service.setCallTimeout(20000);
        auto o = callOn(service, QStringLiteral("request"), {QStringLiteral("q")});
        // Waits as long as the call's own time-out; the 10 s of WAIT_DONE could end the test while
        // the call was still within its limit.
        QTRY_VERIFY_WITH_TIMEOUT(o->done(), 20000);
        QVERIFY2(o->ok, qPrintable(o->text));
        QCOMPARE(o->text.size(), text.size());
        // Sizes are compared first so that a loss shows as two numbers; the texts go through
        // QVERIFY, which does not print them.
        QVERIFY(o->text == text);
        qInfo("12 MiB reply in 1.8 million chunks: %lld ms", o->ms);
    }
};
TW_TEST_SUITE(TestSoap);

#include "tst_soap.moc"
