#include "SoapService.h"

#include "HttpExchange.h"
#include "ServiceDescription.h"

#include <QPointer>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <vector>

namespace {
const QString kEnvelope11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEnvelope12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kEncoding11 = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kEncoding12 = QStringLiteral("http://www.w3.org/2003/05/soap-encoding");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// XML 1.0 cannot carry these at all, not even as character references.
bool xmlCarries(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF
            || (c < 0x20 && c != '\t' && c != '\n' && c != '\r')) {
            return false;
        }
    }
    return true;
}

// A raw carriage return would reach the server as a line feed; a reference keeps it.
void writeText(QXmlStreamWriter &xml, const QString &text)
{
    qsizetype from = 0;
    for (qsizetype cr = text.indexOf(QLatin1Char('\r')); cr >= 0;
         cr = text.indexOf(QLatin1Char('\r'), from)) {
        xml.writeCharacters(text.mid(from, cr - from));
        xml.writeEntityReference(QStringLiteral("#13"));
        from = cr + 1;
    }
    xml.writeCharacters(text.mid(from));
}

QByteArray envelope(const SoapOperation &op, const QStringList &arguments)
{
    const QString &env = op.soap12 ? kEnvelope12 : kEnvelope11;
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeNamespace(env, QStringLiteral("soap"));
    if (op.encoded) {
        xml.writeNamespace(kXsd, QStringLiteral("xsd"));
        xml.writeNamespace(kXsi, QStringLiteral("xsi"));
    }
    xml.writeStartElement(env, QStringLiteral("Envelope"));
    xml.writeStartElement(env, QStringLiteral("Body"));
    const bool wrapped = !op.wrapperName.isEmpty();
    if (wrapped) {
        if (!op.wrapperNamespace.isEmpty())
            xml.writeNamespace(op.wrapperNamespace, QStringLiteral("m"));
        xml.writeStartElement(op.wrapperNamespace, op.wrapperName);
        if (op.encoded)
            xml.writeAttribute(env, QStringLiteral("encodingStyle"),
                op.encodingStyle.isEmpty() ? (op.soap12 ? kEncoding12 : kEncoding11) : op.encodingStyle);
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const SoapOperation::Argument &a = op.arguments.at(i);
        xml.writeStartElement(a.namespaceUri, a.name);
        if (op.encoded) {
            QString prefix = QStringLiteral("xsd");
            if (a.typeNamespace != kXsd) {
                prefix = QStringLiteral("t");
                xml.writeNamespace(a.typeNamespace, prefix);
            }
            xml.writeAttribute(kXsi, QStringLiteral("type"), prefix + QLatin1Char(':') + a.typeName);
        }
        writeText(xml, arguments.at(i));
        xml.writeEndElement();
    }
    if (wrapped)
        xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// An action goes into a header line, quoted: it must not be able to leave it.
bool plainAction(const QString &action)
{
    for (const QChar c : action)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == QLatin1Char('"') || c == QLatin1Char('\\'))
            return false;
    return true;
}

using Outcome = SoapService::Outcome;

// The text of the response element's first child element; the element's own
// text when it has none (a bare result, or an empty one). An rpc/encoded
// result may be sent by reference: its "href" ("#id") goes to `ref`, and the
// text is that of the body's element of that id.
QString readResult(QXmlStreamReader &xml, QString *ref)
{
    QString own;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView href = xml.attributes().value(QLatin1String("href"));
            if (href.startsWith(QLatin1Char('#')))
                *ref = href.mid(1).toString();
            QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            xml.skipCurrentElement();
            return text;
        }
        if (token == QXmlStreamReader::Characters)
            own += xml.text();
        else if (token == QXmlStreamReader::EndElement)
            break;
    }
    return own;
}

QString readFault(QXmlStreamReader &xml)
{
    QString reason, code;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("faultstring")) {
            reason = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (name == QLatin1String("Reason")) {
            // SOAP 1.2 gives the reason in one or more languages; the first will do.
            while (xml.readNextStartElement()) {
                if (reason.isEmpty() && xml.name() == QLatin1String("Text"))
                    reason = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                else
                    xml.skipCurrentElement();
            }
        } else if (name == QLatin1String("faultcode") || name == QLatin1String("Code")) {
            code = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (!reason.isEmpty())
        return reason;
    return code.isEmpty() ? QStringLiteral("the service reported a fault") : code;
}

// One pass over the bytes as they came: the reader decodes them once.
Outcome readReplyOnce(const QByteArray &body, const QString &responseName, int status)
{
    const bool success = status >= 200 && status < 300;
    const QString httpFailure = QStringLiteral("the server answered HTTP %1").arg(status);
    QXmlStreamReader xml(body);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("Envelope"))
        return {false, success ? QStringLiteral("the answer is not a SOAP envelope") : httpFailure};
    bool inBody = false;
    while (!inBody && xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Body"))
            inBody = true;
        else
            xml.skipCurrentElement();
    }
    std::optional<QString> result, fallback;
    QString resultRef, fallbackRef;
    QHash<QString, QString> referenced; // the body's elements after the response, by id
    while (inBody && xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Fault")
            && (xml.namespaceUri() == kEnvelope11 || xml.namespaceUri() == kEnvelope12)) {
            const QString fault = readFault(xml);
            return {false, xml.hasError() ? httpFailure : fault};
        }
        const bool named = xml.name() == responseName;
        if (result || (fallback && !named)) {
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!id.isEmpty() && !referenced.contains(id))
                referenced.insert(id, text);
            continue;
        }
        QString ref;
        QString text = readResult(xml, &ref);
        if (named) {
            result = std::move(text);
            resultRef = ref;
        } else {
            fallback = std::move(text);
            fallbackRef = ref;
        }
    }
    // The rest must be well-formed too: a damaged answer is no answer.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return {false,
            success ? QStringLiteral("the answer is not well-formed: %1").arg(xml.errorString())
                    : httpFailure};
    if (!success)
        return {false, httpFailure};
    const QString &ref = result ? resultRef : fallbackRef;
    if ((result || fallback) && !ref.isEmpty()) {
        const auto it = referenced.constFind(ref);
        if (it == referenced.constEnd())
            return {false, QStringLiteral("the answer's result refers to nothing")};
        return {true, *it};
    }
    if (result)
        return {true, *result};
    if (fallback)
        return {true, *fallback};
    return {false, QStringLiteral("the answer holds no result")};
}
} // namespace

struct SoapService::Private {
    struct Call {
        QString operation;
        QStringList arguments;
        Result onResult;
        Failure onFailure;
    };
    enum class State { Unloaded, Loading, Loaded };

    SoapService *q;
    QUrl url;
    int timeout = 60000;
    State state = State::Unloaded;
    std::unique_ptr<ServiceDescription> description;
    std::vector<Call> waiting; // made while the description loads
    int fetches = 0; // documents of the description still in transit
    QTimer loadTimer;
    // Exchanges in flight are children of these, so that they die with the service.
    std::unique_ptr<QObject> loading;
    std::unique_ptr<QObject> calls = std::make_unique<QObject>();

    void load();
    void fetch(const QUrl &url);
    void onDocument(const QUrl &url, const HttpExchange::Response &response);
    void loaded();
    void loadFailed(const QString &reason);
    void send(Call call);
    void failLater(Failure onFailure, const QString &reason);
};

SoapService::SoapService(const QUrl &descriptionUrl, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->q = this;
    d->url = descriptionUrl;
    d->loadTimer.setSingleShot(true);
    d->loadTimer.setTimerType(Qt::PreciseTimer);
    connect(&d->loadTimer, &QTimer::timeout, this,
        [this] { d->loadFailed(QStringLiteral("the service description did not arrive in time")); });
}

// Exchanges in flight die here without calling back.
SoapService::~SoapService() { d.reset(); }

QUrl SoapService::descriptionUrl() const { return d->url; }
bool SoapService::isLoaded() const { return d->state == Private::State::Loaded; }
void SoapService::setCallTimeout(int ms) { d->timeout = std::max(1, ms); }

void SoapService::call(
    const QString &operation, const QStringList &arguments, Result onResult, Failure onFailure)
{
    Private::Call c{operation, arguments, std::move(onResult), std::move(onFailure)};
    if (d->state == Private::State::Loaded) {
        d->send(std::move(c));
        return;
    }
    d->waiting.push_back(std::move(c));
    if (d->state == Private::State::Unloaded)
        d->load();
}

void SoapService::Private::load()
{
    state = State::Loading;
    description = std::make_unique<ServiceDescription>(url);
    loading = std::make_unique<QObject>();
    fetches = 0;
    loadTimer.start(timeout);
    fetch(url);
}

void SoapService::Private::fetch(const QUrl &documentUrl)
{
    ++fetches;
    const HttpExchange::Headers headers{{"Accept", "text/xml, application/xml, */*"}};
    HttpExchange::start(loading.get(), "GET", documentUrl, headers, {}, timeout,
        [this, documentUrl](const HttpExchange::Response &r) { onDocument(documentUrl, r); });
}

void SoapService::Private::onDocument(const QUrl &documentUrl, const HttpExchange::Response &r)
{
    --fetches;
    if (!r.ok)
        return loadFailed(QStringLiteral("the service description could not be loaded: %1").arg(r.error));
    if (r.status != 200)
        return loadFailed(QStringLiteral("the service description could not be loaded: HTTP %1 for %2")
                              .arg(r.status)
                              .arg(documentUrl.toString()));
    QString error;
    if (!description->addDocument(documentUrl, r.body, &error))
        return loadFailed(error);
    for (const QUrl &u : description->takeImports())
        fetch(u);
    if (fetches == 0)
        loaded();
}

void SoapService::Private::loaded()
{
    state = State::Loaded;
    loadTimer.stop();
    loading.reset();
    for (Call &c : std::exchange(waiting, {}))
        send(std::move(c));
}

void SoapService::Private::loadFailed(const QString &reason)
{
    state = State::Unloaded;
    loadTimer.stop();
    loading.reset();
    description.reset();
    // A callback may destroy the service; the calls not yet told then end silently.
    QPointer<SoapService> alive(q);
    for (Call &c : std::exchange(waiting, {})) {
        if (!alive)
            return;
        if (c.onFailure)
            c.onFailure(reason);
    }
}

void SoapService::Private::failLater(Failure onFailure, const QString &reason)
{
    if (onFailure)
        QMetaObject::invokeMethod(
            q, [onFailure = std::move(onFailure), reason] { onFailure(reason); }, Qt::QueuedConnection);
}

void SoapService::Private::send(Call c)
{
    QString error;
    const std::optional<SoapOperation> op = description->operation(c.operation, &error);
    if (!op)
        return failLater(std::move(c.onFailure), error);
    // Trailing arguments that the service marks optional may be left out.
    qsizetype required = op->arguments.size();
    while (required > 0 && op->arguments.at(required - 1).optional)
        --required;
    if (c.arguments.size() > op->arguments.size() || c.arguments.size() < required)
        return failLater(std::move(c.onFailure),
            QStringLiteral("%1 takes %2 arguments, not %3")
                .arg(c.operation)
                .arg(op->arguments.size())
                .arg(c.arguments.size()));
    for (const QString &a : std::as_const(c.arguments))
        if (!xmlCarries(a))
            return failLater(std::move(c.onFailure),
                QStringLiteral("an argument holds a character that XML cannot carry"));
    if (!plainAction(op->action))
        return failLater(std::move(c.onFailure), QStringLiteral("the description names an unusable action"));

    // The host that served the description answers; the one it names may be unreachable from here.
    QUrl target = op->endpoint;
    target.setScheme(url.scheme());
    target.setUserInfo({});
    target.setHost(url.host());
    target.setPort(url.port());
    if (target.path().isEmpty())
        target.setPath(QStringLiteral("/"));

    const QByteArray action = op->action.toLatin1();
    HttpExchange::Headers headers;
    if (op->soap12) {
        QByteArray type = "application/soap+xml; charset=utf-8";
        if (!action.isEmpty())
            type += "; action=\"" + action + '"';
        headers.append({QByteArray("Content-Type"), type});
    } else {
        headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml; charset=utf-8")));
        headers.append({QByteArray("SOAPAction"), '"' + action + '"'});
    }
    headers.append(qMakePair(QByteArray("Accept"), QByteArray("text/xml, application/soap+xml, */*")));

    HttpExchange::start(calls.get(), "POST", target, headers, envelope(*op, c.arguments), timeout,
        [responseName = op->responseName, onResult = std::move(c.onResult),
            onFailure = std::move(c.onFailure)](const HttpExchange::Response &r) {
            const Outcome outcome
                = r.ok ? readReplyOnce(r.body, responseName, r.status) : Outcome{false, r.error};
            if (outcome.ok) {
                if (onResult)
                    onResult(outcome.text);
            } else if (onFailure) {
                onFailure(outcome.text);
            }
        });
}

SoapService::Outcome SoapService::readReply(const QByteArray &body, const QString &responseName, int status)
{
    return readReplyOnce(body, responseName, status);
}
