/*
 * Runs the SOAP client against a Python server process shared by the whole suite. initTestCase
 * starts the script, reads the port it prints and builds url_; each case then opens its own
 * SoapService on that address, waits for the call to finish and compares the reply text.
 * cleanupTestCase ends the process.
 */
#include "SoapTesting.h"
#include "TestSuites.h"

#include <QProcess>

// Against a real SOAP server: a server that reads wrongly named arguments as
// missing still answers, so each case checks the value that arrived.
class TestSoapSpyne : public QObject {
    Q_OBJECT
    QProcess server_;
    QUrl url_;

private slots:
    void initTestCase()
    {
        // Debian's own interpreter: the package is installed for it alone.
        const QString script
            = qEnvironmentVariable("TENDWELL_SOURCE_DIR") + QStringLiteral("/tests/platform/spyne_server.py");
        // Only stderr goes on to the test's own output; stdout has to stay readable here, because
        // the port number arrives on it.
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("/usr/bin/python3"), {script});
        QVERIFY2(server_.waitForStarted(5000), "cannot start /usr/bin/python3");
        // It prints its port once it listens.
        QByteArray line;
        QElapsedTimer t;
        t.start();
        // Output may come in pieces, so it is joined until a newline appears. The 500 ms slices
        // let the loop notice the 15 second limit or a server that has exited.
        while (!line.contains('\n') && t.elapsed() < 15000 && server_.state() == QProcess::Running)
            if (server_.waitForReadyRead(500))
                line += server_.readAllStandardOutput();
        bool ok = false;
        // The whole buffer must be one number: empty or other text clears ok and ends the suite
        // here.
        const int port = line.trimmed().toInt(&ok);
        QVERIFY2(ok && port > 0, "the spyne service did not start (is python3-spyne installed?)");
        url_ = QUrl(QStringLiteral("http://127.0.0.1:%1/tarnwick/greenhouse/mobile/Request?wsdl").arg(port));
    }
    void cleanupTestCase()
    {
        server_.kill();
        server_.waitForFinished(3000);
    }

    void operations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        // The leading zeros would be lost if the argument were turned into a number on the way.
        QTest::newRow("request") << "request" << QStringList{"009"} << "echo:009";
        QTest::newRow("requestRemote")
            << "requestRemote" << QStringList{"1000000", "009abc"} << "remote:1000000|009abc";
        QTest::newRow("document/literal bare") << "requestBare" << QStringList{"x"} << "bare:x";
    }
    void operations()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        SoapService service(url_);
        service.setCallTimeout(10000);
        auto o = callOn(service, operation, args);
        WAIT_DONE(o);
        QVERIFY2(o->ok, qPrintable(o->text));
        QCOMPARE(o->text, expected);
    }

    void argumentsArriveExactly_data() { addArgumentTexts(); }
    void argumentsArriveExactly()
    {
        QFETCH(QString, text);
        SoapService service(url_);
        service.setCallTimeout(10000);
        auto o = callOn(service, QStringLiteral("request"), {text});
        WAIT_DONE(o);
        QVERIFY2(o->ok, qPrintable(o->text));
        QCOMPARE(o->text, QStringLiteral("echo:") + text);
    }

    void faultReachesTheCaller()
    {
        SoapService service(url_);
        service.setCallTimeout(10000);
        auto o = callOn(service, QStringLiteral("requestFault"), {QStringLiteral("主机离线")});
        WAIT_DONE(o);
        // A fault has to end the call with ok false and the server's message, non-ASCII characters
        // included, in text.
        QVERIFY(!o->ok);
        QCOMPARE(o->text, QStringLiteral("主机离线"));
    }
};

TW_TEST_SUITE(TestSoapSpyne);

#include "tst_soap_spyne.moc"
