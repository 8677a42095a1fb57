#pragma once
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

// How to call one operation of a SOAP service: what goes into the envelope and
// where it goes.
struct SoapOperation {
    struct Argument {
        QString namespaceUri; // empty: unqualified
        QString name;
        QString typeNamespace; // rpc/encoded: the xsi:type to state
        QString typeName;
        bool optional = false; // may be left out when it is the last
    };
    QString name;
    bool soap12 = false;
    bool rpc = false;
    bool encoded = false;
    QString encodingStyle;
    QString action;
    QUrl endpoint; // as the description names it
    // The element around the arguments; none for document/literal bare.
    QString wrapperNamespace;
    QString wrapperName;
    QList<Argument> arguments;
    QString responseName; // local name of the element that holds the result
};

// A WSDL 1.1 description, read from its main document and the documents and
// schemas it imports. Documents are fetched by the caller: it adds each, then
// fetches what takeImports() names, until nothing is left.
class ServiceDescription {
public:
    static constexpr int kMaxDocuments = 32;

    explicit ServiceDescription(const QUrl &url);
    ~ServiceDescription();
    ServiceDescription(const ServiceDescription &) = delete;
    ServiceDescription &operator=(const ServiceDescription &) = delete;

    // Reads a fetched document (a description or a schema); false and a reason on failure.
    bool addDocument(const QUrl &url, const QByteArray &bytes, QString *error);
    // Imports seen so far and not yet handed out, each once. Every import is
    // listed on the description's own host and port: one that names another host
    // is asked for by its path from the server that served the description.
    QList<QUrl> takeImports();

    std::optional<SoapOperation> operation(const QString &name, QString *error) const;

    struct Tables;

private:
    QUrl url_;
    std::unique_ptr<Tables> t_;
};
