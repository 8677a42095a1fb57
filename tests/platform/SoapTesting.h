/*
 * Makes SOAP calls observable for the tests: one half starts a call and records how it ended, the
 * other half reads a posted envelope back into plain text. A test passes its service to callOn,
 * waits on the returned Outcome with WAIT_DONE and then checks it. Meanwhile the stub's handlers
 * use describeBody or firstArgument to see what was sent, and xmlText to put text into a reply.
 * The waiting must run the event loop, because the stub and the callbacks depend on it.
 */
#pragma once
#include <QElapsedTimer>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

#include "SoapService.h"

// What became of one call: which callback ran, how often, with what, when, where.
struct Outcome {
    // Counted rather than flagged, so that a test can show that a call ended exactly once.
    int callbacks = 0;
    bool ok = false;
    QString text;
    qint64 ms = -1;
    QThread *thread = nullptr;
    bool done() const { return callbacks > 0; }
};

// The callbacks share ownership of the outcome and the clock, so a late callback is harmless after
// the test has let go of them. The clock starts before call(), so ms includes any wait for the
// description.
inline std::shared_ptr<Outcome> callOn(
    SoapService &service, const QString &operation, const QStringList &args)
{
    auto o = std::make_shared<Outcome>();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto record = [o, clock](bool ok, const QString &text) {
        ++o->callbacks;
        o->ok = ok;
        o->text = text;
        o->ms = clock->elapsed();
        o->thread = QThread::currentThread();
    };
    service.call(
        operation, args, [record](const QString &t) { record(true, t); },
        [record](const QString &r) { record(false, r); });
    return o;
}

// On a time-out the macro returns from the function that uses it, so it belongs in the test
// function itself.
#define WAIT_DONE(o) QTRY_VERIFY_WITH_TIMEOUT((o)->done(), 10000)

// The elements of a SOAP body as "{namespace}name", with the encoding style and
// xsi:type (resolved) in brackets, then "=text" or "(children)"; siblings joined by ";".
inline QString describeBody(const QByteArray &envelope)
{
    QXmlStreamReader xml(envelope);
    // One prefix table per open element, the innermost last. Each starts as a copy of its
    // parent's, so inner declarations override outer ones. It is needed because the prefix inside
    // an xsi:type value is plain text to the reader.
    std::vector<QHash<QString, QString>> scopes{{}};
    QStringList body;
    // Entered with the reader on a start element and left once the matching end element has been
    // read; the recursion relies on this.
    std::function<QString(int)> element = [&](int depth) -> QString {
        QHash<QString, QString> scope = scopes.back();
        for (const auto &d : xml.namespaceDeclarations())
            scope.insert(d.prefix().toString(), d.namespaceUri().toString());
        scopes.push_back(scope);
        QString out
            = QLatin1Char('{') + xml.namespaceUri().toString() + QLatin1Char('}') + xml.name().toString();
        const bool isBody = depth == 1 && xml.name() == QLatin1String("Body");
        for (const auto &a : xml.attributes()) {
            if (a.name() == QLatin1String("encodingStyle"))
                out += QStringLiteral("[enc=%1]").arg(a.value());
            if (a.name() == QLatin1String("type")
                && a.namespaceUri() == QLatin1String("http://www.w3.org/2001/XMLSchema-instance")) {
                const QString v = a.value().toString();
                const qsizetype colon = v.indexOf(QLatin1Char(':'));
                out += QStringLiteral("[{%1}%2]").arg(scope.value(v.left(colon)), v.mid(colon + 1));
            }
        }
        QStringList kids;
        QString text;
        while (!xml.atEnd()) {
            const auto t = xml.readNext();
            if (t == QXmlStreamReader::StartElement)
                kids << element(depth + 1);
            else if (t == QXmlStreamReader::Characters)
                text += xml.text();
            else if (t == QXmlStreamReader::EndElement)
                break;
        }
        scopes.pop_back();
        if (isBody)
            body = kids;
        // Text beside child elements is dropped. Nested children are joined by commas, only the
        // body's own elements by semicolons.
        return kids.isEmpty() ? out + QLatin1Char('=') + text
                              : out + QLatin1Char('(') + kids.join(QLatin1Char(',')) + QLatin1Char(')');
    };
    if (xml.readNextStartElement())
        element(0);
    if (xml.hasError())
        return QStringLiteral("malformed: ") + xml.errorString();
    return body.join(QLatin1Char(';'));
}

// Text as an XML element's content; a carriage return survives as a reference.
inline QByteArray xmlText(const QString &text)
{
    QString s = text.toHtmlEscaped();
    // An XML parser turns a raw carriage return into a line feed, so it has to travel as a
    // reference.
    s.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    return s.toUtf8();
}

// The first child of the first child of the SOAP body: the one argument of a wrapped call.
inline QString firstArgument(const QByteArray &envelope)
{
    QXmlStreamReader xml(envelope);
    int depth = 0;
    while (!xml.atEnd()) {
        const auto t = xml.readNext();
        // Envelope is 1, Body 2, the operation's element 3 and its first argument 4.
        if (t == QXmlStreamReader::StartElement && ++depth == 4)
            return xml.readElementText();
        if (t == QXmlStreamReader::EndElement)
            --depth;
    }
    return QStringLiteral("<none>");
}

// Texts that must arrive as they were sent.
inline void addArgumentTexts()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sendable");
    QTest::newRow("Chinese") << QStringLiteral("温室一号 通风 开") << true;
    QTest::newRow("markup") << QStringLiteral("<a b=\"c\">&amp;</a> ' > &") << true;
    QTest::newRow("carets") << QStringLiteral("^k=v^x=1^") << true;
    QTest::newRow("CDATA end") << QStringLiteral("]]>") << true;
    QTest::newRow("line ends") << QStringLiteral("a\r\nb\rc\nd\te") << true;
    QTest::newRow("surrounding spaces") << QStringLiteral("  x  ") << true;
    QTest::newRow("emoji") << QStringLiteral("\U0001F331") << true;
    QTest::newRow("empty") << QString() << true;
    // Three bytes of UTF-8 per character make about 900 kB, and the markup at the end shows
    // whether the tail survived.
    QTest::newRow("long") << QString(300000, QChar(0x68DA)) + QStringLiteral("<&>") << true;
}
