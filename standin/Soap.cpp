/*
 * Describes a small SOAP service and reads and writes its messages in several dialects of WSDL. A
 * WsdlStyle, chosen by name from one table, picks the dialect; operations, argumentNames,
 * resultName and soapAction turn it into the names in use. The service description, the schema and
 * the replies draw on these same helpers, so they agree with each other. A call is parsed without
 * a style: its arguments are taken by position and the namespaces it used are reported to the
 * caller.
 */
#include "Soap.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace standin {

namespace {
const QString kWsdl = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString kWsdlSoap = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEncoding = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kHttp = QStringLiteral("http://schemas.xmlsoap.org/soap/http");

// One row of the style table. WsdlStyle::name and WsdlStyle::parse both read it, so a new dialect
// needs a row here to be known by name.
struct StyleName {
    const char *name;
    WsdlStyle::Binding binding;
    bool imported;
    bool qualified;
    bool proxied = false;
    bool byReference = false;
};
// The last two flags may be left out and are then false. In name() the first matching row wins, so
// no two rows should match the same style.
constexpr StyleName kStyles[] = {
    {"doc", WsdlStyle::Document, false, true},
    {"doc-import", WsdlStyle::Document, true, true},
    {"doc-proxied", WsdlStyle::Document, true, true, true},
    {"doc-unqualified", WsdlStyle::Document, false, false},
    {"rpc", WsdlStyle::RpcLiteral, false, false},
    {"encoded", WsdlStyle::RpcEncoded, false, false},
    {"encoded-multiref", WsdlStyle::RpcEncoded, false, false, false, true},
};

// Writes the schema element into a document that is already open. The type attributes carry the
// prefix xsd as plain text, which the writer does not check, so the caller must have bound that
// prefix beforehand.
void writeSchemaBody(QXmlStreamWriter &w, const WsdlStyle &style, bool cloud)
{
    w.writeStartElement(kXsd, QStringLiteral("schema"));
    w.writeAttribute(QStringLiteral("targetNamespace"), soap::kNamespace);
    w.writeAttribute(QStringLiteral("elementFormDefault"),
        style.qualified ? QStringLiteral("qualified") : QStringLiteral("unqualified"));
    // Writes a wrapper element whose sequence holds the children as strings. Each child must occur
    // exactly once but may be nil, so an absent value is sent as an empty element marked nil, not
    // left out.
    const auto element = [&](const QString &name, const QStringList &children) {
        w.writeStartElement(kXsd, QStringLiteral("element"));
        w.writeAttribute(QStringLiteral("name"), name);
        w.writeStartElement(kXsd, QStringLiteral("complexType"));
        w.writeStartElement(kXsd, QStringLiteral("sequence"));
        for (const QString &child : children) {
            // An empty element takes attributes until the next element is written and closes
            // itself. The three end calls below therefore belong to sequence, complexType and
            // element.
            w.writeEmptyElement(kXsd, QStringLiteral("element"));
            w.writeAttribute(QStringLiteral("name"), child);
            w.writeAttribute(QStringLiteral("type"), QStringLiteral("xsd:string"));
            w.writeAttribute(QStringLiteral("minOccurs"), QStringLiteral("1"));
            w.writeAttribute(QStringLiteral("maxOccurs"), QStringLiteral("1"));
            w.writeAttribute(QStringLiteral("nillable"), QStringLiteral("true"));
        }
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    };
    for (const auto &op : soap::operations(cloud)) {
        element(op.name, soap::argumentNames(style, op));
        element(op.name + QStringLiteral("Response"), {soap::resultName(style, op)});
    }
    w.writeEndElement();
}
} // namespace

// The schema flags are compared only for the Document binding, as the rpc styles write no schema.
// A combination without a row, such as an imported but unqualified Document schema, is reported as
// "doc". The location is not part of the name.
QString WsdlStyle::name() const
{
    for (const auto &s : kStyles)
        if (s.binding == binding && s.byReference == byReference
            && (binding != Document
                || (s.imported == importedSchema && s.qualified == qualified && s.proxied == proxied)))
            return QLatin1String(s.name);
    return QStringLiteral("doc");
}

// Names match exactly, including case; an unknown one gives nullopt. The row does not set
// location, which keeps its default.
std::optional<WsdlStyle> WsdlStyle::parse(const QString &name)
{
    for (const auto &s : kStyles)
        if (name == QLatin1String(s.name)) {
            WsdlStyle style;
            style.binding = s.binding;
            style.importedSchema = s.imported;
            style.qualified = s.qualified;
            style.proxied = s.proxied;
            style.byReference = s.byReference;
            return style;
        }
    return std::nullopt;
}

QStringList WsdlStyle::names()
{
    QStringList all;
    for (const auto &s : kStyles)
        all << QLatin1String(s.name);
    return all;
}

namespace soap {

// The cloud offers everything a controller does, plus requestRemote with a second argument. The
// schema and the service description both loop over this list, so an operation added here appears
// in both.
QList<Operation> operations(bool cloud)
{
    QList<Operation> ops{{QStringLiteral("request"), 1}};
    if (cloud)
        ops.append({QStringLiteral("requestRemote"), 2});
    return ops;
}

// Names in the order of the arguments. For requestRemote this gives in0 and in1 for Document, arg0
// and arg1 for RpcLiteral, remoteCode and message for RpcEncoded.
QStringList argumentNames(const WsdlStyle &style, const Operation &op)
{
    QStringList names;
    for (int i = 0; i < op.arguments; ++i) {
        switch (style.binding) {
        case WsdlStyle::Document:
            names << QStringLiteral("in%1").arg(i);
            break;
        case WsdlStyle::RpcLiteral:
            names << QStringLiteral("arg%1").arg(i);
            break;
        case WsdlStyle::RpcEncoded:
            // The message is the last argument: it stands alone in a call with one argument and
            // has index 1 in a call with two. Index 0 of two is the remote code.
            names << (op.arguments == 1 || i == 1 ? QStringLiteral("message") : QStringLiteral("remoteCode"));
            break;
        }
    }
    return names;
}

QString resultName(const WsdlStyle &style, const Operation &op)
{
    switch (style.binding) {
    case WsdlStyle::Document:
        return QStringLiteral("out");
    case WsdlStyle::RpcLiteral:
        return QStringLiteral("return");
    case WsdlStyle::RpcEncoded:
        break;
    }
    // The encoded style names the result after its operation, so request gives requestReturn.
    return op.name + QStringLiteral("Return");
}

// Document styles have an empty action; the rpc styles give, for example, urn:request.
QString soapAction(const WsdlStyle &style, const Operation &op)
{
    return style.binding == WsdlStyle::Document ? QString() : QStringLiteral("urn:") + op.name;
}

// The schema as a document of its own, for styles whose service description only imports it. The
// body comes from the same function as the inline form, so both describe the same elements.
QByteArray schema(const WsdlStyle &style, bool cloud)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    // Declared before any element is open, so the writer puts it on the schema element that
    // follows.
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    writeSchemaBody(w, style, cloud);
    w.writeEndDocument();
    return out;
}

// Writes the parts in the order types, messages, portType, binding, service. Later parts point to
// earlier ones by name with the prefix tns, and those names are plain text here: renaming a
// message, the portType or the binding means changing its references too.
QByteArray wsdl(const WsdlStyle &style, bool cloud, const QString &ownLocation)
{
    const bool rpc = style.binding != WsdlStyle::Document;
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeNamespace(kWsdl, QStringLiteral("wsdl"));
    w.writeNamespace(kWsdlSoap, QStringLiteral("soap"));
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeNamespace(kNamespace, QStringLiteral("tns"));
    if (style.binding == WsdlStyle::RpcEncoded)
        w.writeNamespace(kEncoding, QStringLiteral("soapenc"));
    w.writeStartElement(kWsdl, QStringLiteral("definitions"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Request"));
    w.writeAttribute(QStringLiteral("targetNamespace"), kNamespace);

    // Only Document styles need types, because their messages refer to schema elements. Rpc
    // messages name a simple type for each part directly.
    if (!rpc) {
        w.writeStartElement(kWsdl, QStringLiteral("types"));
        if (style.importedSchema) {
            w.writeStartElement(kXsd, QStringLiteral("schema"));
            w.writeEmptyElement(kXsd, QStringLiteral("import"));
            w.writeAttribute(QStringLiteral("namespace"), kNamespace);
            // The plain form is relative, so a client resolves it against the address it loaded
            // this description from. The proxied form is absolute and names a host in the reserved
            // invalid domain, which does not resolve in public DNS.
            w.writeAttribute(QStringLiteral("schemaLocation"),
                style.proxied ? QStringLiteral(
                    "http://controller.invalid:8080/tarnwick/greenhouse/mobile/Request?xsd=1")
                              : QStringLiteral("Request?xsd=1"));
            w.writeEndElement();
        } else {
            writeSchemaBody(w, style, cloud);
        }
        w.writeEndElement();
    }

    const auto ops = operations(cloud);
    for (const auto &op : ops) {
        // A Document message has a single part that points to a wrapper element, and the argument
        // names stand in the schema. An rpc message has one part per argument and leaves the
        // element parameter unused.
        const auto message = [&](const QString &name, const QString &element, const QStringList &parts) {
            w.writeStartElement(kWsdl, QStringLiteral("message"));
            w.writeAttribute(QStringLiteral("name"), name);
            if (!rpc) {
                w.writeEmptyElement(kWsdl, QStringLiteral("part"));
                w.writeAttribute(QStringLiteral("name"), QStringLiteral("parameters"));
                w.writeAttribute(QStringLiteral("element"), QStringLiteral("tns:") + element);
            } else {
                for (const QString &part : parts) {
                    w.writeEmptyElement(kWsdl, QStringLiteral("part"));
                    w.writeAttribute(QStringLiteral("name"), part);
                    w.writeAttribute(QStringLiteral("type"), QStringLiteral("xsd:string"));
                }
            }
            w.writeEndElement();
        };
        // Suffixes are added to the operation's name as it is, so request yields the messages
        // requestRequest and requestResponse.
        message(op.name + QStringLiteral("Request"), op.name, argumentNames(style, op));
        message(op.name + QStringLiteral("Response"), op.name + QStringLiteral("Response"),
            {resultName(style, op)});
    }

    w.writeStartElement(kWsdl, QStringLiteral("portType"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("RequestPortType"));
    for (const auto &op : ops) {
        w.writeStartElement(kWsdl, QStringLiteral("operation"));
        w.writeAttribute(QStringLiteral("name"), op.name);
        w.writeEmptyElement(kWsdl, QStringLiteral("input"));
        w.writeAttribute(QStringLiteral("name"), op.name + QStringLiteral("Request"));
        w.writeAttribute(
            QStringLiteral("message"), QStringLiteral("tns:") + op.name + QStringLiteral("Request"));
        w.writeEmptyElement(kWsdl, QStringLiteral("output"));
        w.writeAttribute(QStringLiteral("name"), op.name + QStringLiteral("Response"));
        w.writeAttribute(
            QStringLiteral("message"), QStringLiteral("tns:") + op.name + QStringLiteral("Response"));
        w.writeEndElement();
    }
    w.writeEndElement();

    w.writeStartElement(kWsdl, QStringLiteral("binding"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("RequestHttpBinding"));
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("tns:RequestPortType"));
    w.writeEmptyElement(kWsdlSoap, QStringLiteral("binding"));
    w.writeAttribute(QStringLiteral("style"), rpc ? QStringLiteral("rpc") : QStringLiteral("document"));
    w.writeAttribute(QStringLiteral("transport"), kHttp);
    for (const auto &op : ops) {
        w.writeStartElement(kWsdl, QStringLiteral("operation"));
        w.writeAttribute(QStringLiteral("name"), op.name);
        w.writeEmptyElement(kWsdlSoap, QStringLiteral("operation"));
        // Written even when empty, as it is for Document styles.
        w.writeAttribute(QStringLiteral("soapAction"), soapAction(style, op));
        for (const char *direction : {"input", "output"}) {
            w.writeStartElement(kWsdl, QLatin1String(direction));
            // These names must equal those of the input and output in the portType above; the
            // first letter of the direction picks the suffix.
            w.writeAttribute(QStringLiteral("name"),
                op.name + (direction[0] == 'i' ? QStringLiteral("Request") : QStringLiteral("Response")));
            w.writeEmptyElement(kWsdlSoap, QStringLiteral("body"));
            if (style.binding == WsdlStyle::RpcEncoded) {
                w.writeAttribute(QStringLiteral("use"), QStringLiteral("encoded"));
                w.writeAttribute(QStringLiteral("encodingStyle"), kEncoding);
            } else {
                w.writeAttribute(QStringLiteral("use"), QStringLiteral("literal"));
            }
            // In rpc styles no schema element supplies the namespace of the element around the
            // arguments, so the body has to state it. For Document it comes from the schema.
            if (rpc)
                w.writeAttribute(QStringLiteral("namespace"), kNamespace);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();

    w.writeStartElement(kWsdl, QStringLiteral("service"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Request"));
    w.writeStartElement(kWsdl, QStringLiteral("port"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("RequestHttpPort"));
    w.writeAttribute(QStringLiteral("binding"), QStringLiteral("tns:RequestHttpBinding"));
    w.writeEmptyElement(kWsdlSoap, QStringLiteral("address"));
    // A location set in the style takes precedence over the address passed in, so a client can be
    // pointed elsewhere.
    w.writeAttribute(QStringLiteral("location"), style.location.isEmpty() ? ownLocation : style.location);
    w.writeEndElement();
    w.writeEndElement();

    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Reads the first operation in the Body and its arguments in order. On failure it returns nullopt
// and writes the reason to error, which must not be null. Argument names and the envelope's
// namespace are not checked; the namespace is passed on in the result, and so is the operation's.
std::optional<Call> parse(const QByteArray &envelope, QString *error)
{
    QXmlStreamReader r(envelope);
    Call call;
    // Depth 1 Envelope, 2 Header or Body, 3 the operation, 4 its arguments.
    int depth = 0;
    bool inBody = false;
    bool sawOperation = false;
    bool qualified = true;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++depth;
            if (depth == 1) {
                if (r.name() != QLatin1String("Envelope")) {
                    *error = QStringLiteral("not a SOAP envelope");
                    return std::nullopt;
                }
                call.envelopeNamespace = r.namespaceUri().toString();
            } else if (depth == 2) {
                // Set anew for each child of the Envelope, so entries in a Header, which also sit
                // at depth 3, are not taken for the operation.
                inBody = r.name() == QLatin1String("Body");
            } else if (depth == 3 && inBody) {
                if (sawOperation) {
                    // Multi-reference values of the encoded style follow the call; they are not arguments.
                    r.skipCurrentElement();
                    // skipCurrentElement has consumed the end tag, so the branch for end elements
                    // will not see it and the depth is lowered by hand.
                    --depth;
                    continue;
                }
                sawOperation = true;
                call.operation = r.name().toString();
                call.operationNamespace = r.namespaceUri().toString();
            } else if (depth == 4 && inBody) {
                // Stays true only while each argument so far has a namespace; one plain argument
                // among qualified ones makes it false for the call.
                qualified = qualified && !r.namespaceUri().isEmpty();
                const bool nil = r.attributes().value(kXsi, QStringLiteral("nil")) == QLatin1String("true")
                    || r.attributes().value(kXsi, QStringLiteral("nil")) == QLatin1String("1");
                // Reads up to and including the argument's end tag, hence the manual step back
                // from 4 to 3 below. Nested elements add their text instead of raising an error.
                const QString text = r.readElementText(QXmlStreamReader::IncludeChildElements);
                // A nil argument still takes its place in the list, as a null string, so the
                // positions of later arguments do not shift.
                call.arguments << (nil ? QString() : text);
                --depth;
            }
        } else if (r.isEndElement()) {
            --depth;
        }
    }
    // Tested after the whole text was read, so a broken or cut-off envelope is refused even if the
    // operation itself was complete.
    if (r.hasError()) {
        *error = QStringLiteral("malformed XML: ") + r.errorString();
        return std::nullopt;
    }
    if (!sawOperation) {
        *error = QStringLiteral("no operation in the body");
        return std::nullopt;
    }
    // qualified starts out true, so without this test a call with no arguments would count as
    // qualified.
    call.argumentsQualified = qualified && !call.arguments.isEmpty();
    return call;
}

// Builds the reply envelope around the result. Its element names come from the same helpers as the
// service description, so both must be given the same style and operation.
QByteArray response(const WsdlStyle &style, const Operation &op, const QString &result)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kEnvelope, QStringLiteral("soapenv"));
    // Needed even though no element here uses the prefix: the type attributes below contain
    // xsd:string as text, which means nothing unless the prefix is bound.
    w.writeNamespace(kXsd, QStringLiteral("xsd"));
    w.writeNamespace(kXsi, QStringLiteral("xsi"));
    w.writeStartElement(kEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelope, QStringLiteral("Body"));
    // Body's start tag is still open here, so the declaration lands on Body and covers the
    // response element inside it.
    w.writeNamespace(kNamespace, QStringLiteral("ns1"));
    w.writeStartElement(kNamespace, op.name + QStringLiteral("Response"));
    if (style.binding == WsdlStyle::RpcEncoded)
        w.writeAttribute(kEnvelope, QStringLiteral("encodingStyle"), kEncoding);
    // Only a Document style with a qualified schema puts the result in the service's namespace.
    // Otherwise it has no namespace, and as no default one is declared, the bare name is enough.
    const bool qualifiedResult = style.binding == WsdlStyle::Document && style.qualified;
    if (qualifiedResult)
        w.writeStartElement(kNamespace, resultName(style, op));
    else
        w.writeStartElement(resultName(style, op));
    if (style.byReference) {
        // The result after the response, by reference, as some rpc/encoded servers send it.
        w.writeAttribute(QStringLiteral("href"), QStringLiteral("#id0"));
        // These two calls close the result and the response element, which makes multiRef their
        // neighbour in the Body. Its id must match the href above without the hash sign.
        w.writeEndElement();
        w.writeEndElement();
        w.writeNamespace(kEncoding, QStringLiteral("soapenc"));
        w.writeStartElement(QStringLiteral("multiRef"));
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("id0"));
        w.writeAttribute(kEncoding, QStringLiteral("root"), QStringLiteral("0"));
        w.writeAttribute(kEnvelope, QStringLiteral("encodingStyle"), kEncoding);
        w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("xsd:string"));
        w.writeCharacters(result);
        w.writeEndElement();
    } else {
        if (style.binding == WsdlStyle::RpcEncoded)
            w.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("xsd:string"));
        // writeCharacters escapes markup, so a result with angle brackets or ampersands arrives as
        // text.
        w.writeCharacters(result);
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Builds a fault envelope. The code is given without a prefix: Client becomes soap:Client, which
// resolves only because the envelope's namespace is bound to the prefix soap here, not to soapenv
// as in a normal reply.
QByteArray fault(const QString &code, const QString &text)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kEnvelope, QStringLiteral("soap"));
    w.writeStartElement(kEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelope, QStringLiteral("Body"));
    w.writeStartElement(kEnvelope, QStringLiteral("Fault"));
    // The children of Fault are written without a namespace, as SOAP 1.1 has them.
    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("soap:") + code);
    w.writeTextElement(QStringLiteral("faultstring"), text);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

} // namespace soap
} // namespace standin
