#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace standin {

// How a server describes and speaks its service. The names of parts and
// actions differ between the styles on purpose, so that a client that takes
// them from the description and one that guesses them come apart.
struct WsdlStyle {
    enum Binding { Document, RpcLiteral, RpcEncoded };
    Binding binding = Document;
    bool importedSchema = false; // document style: the schema is a separate document
    bool qualified = true; // document style: elementFormDefault
    // The imported schema named by a host and port of its own, as a server
    // behind a proxy names it; the host does not resolve.
    bool proxied = false;
    bool byReference = false; // rpc/encoded: the result sent as an href to a multiRef
    QString location; // the address that the description names; empty: the server's own

    QString name() const;
    // "doc", "doc-import", "doc-proxied", "doc-unqualified", "rpc", "encoded", "encoded-multiref"
    static std::optional<WsdlStyle> parse(const QString &name);
    static QStringList names();
};

namespace soap {

inline const QString kNamespace = QStringLiteral("http://mobile.greenhouse.tarnwick.com");
inline const QString kServicePath = QStringLiteral("/tarnwick/greenhouse/mobile/Request");

struct Operation {
    QString name;
    int arguments;
};
// The operations of a controller ("request") or of the cloud ("request", "requestRemote").
QList<Operation> operations(bool cloud);

// The part names of an operation's arguments and of its result, in this style.
QStringList argumentNames(const WsdlStyle &style, const Operation &op);
QString resultName(const WsdlStyle &style, const Operation &op);
QString soapAction(const WsdlStyle &style, const Operation &op);

QByteArray wsdl(const WsdlStyle &style, bool cloud, const QString &ownLocation);
// The schema of the imported-schema style.
QByteArray schema(const WsdlStyle &style, bool cloud);

struct Call {
    QString operation;
    QString operationNamespace;
    QStringList arguments; // by position; a nil argument is a null text
    bool argumentsQualified = false; // every argument element carried a namespace
    QString envelopeNamespace;
};
// Reads a SOAP envelope with any prefixes; nullopt and `error` when it is none.
std::optional<Call> parse(const QByteArray &envelope, QString *error);

QByteArray response(const WsdlStyle &style, const Operation &op, const QString &result);
QByteArray fault(const QString &code, const QString &text);

} // namespace soap
} // namespace standin
