#include "ServiceDescription.h"

#include <QXmlStreamReader>
#include <vector>

namespace {
const QString kWsdl = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString kSoap11 = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString kSoap12 = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap12/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");

bool isXsd(const QString &ns)
{
    return ns == kXsd || ns == QLatin1String("http://www.w3.org/2000/10/XMLSchema")
        || ns == QLatin1String("http://www.w3.org/1999/XMLSchema");
}

// Namespaces whose schemas every reader knows; importing them fetches nothing.
bool isWellKnown(const QString &ns)
{
    return isXsd(ns) || ns == kWsdl || ns == kSoap11 || ns == kSoap12
        || ns == QLatin1String("http://schemas.xmlsoap.org/soap/encoding/")
        || ns == QLatin1String("http://www.w3.org/2003/05/soap-encoding");
}

QString key(const QString &ns, const QString &local)
{
    return QLatin1Char('{') + ns + QLatin1Char('}') + local;
}
std::pair<QString, QString> splitKey(const QString &k)
{
    const qsizetype close = k.indexOf(QLatin1Char('}'));
    return {k.mid(1, close - 1), k.mid(close + 1)};
}

// A small element tree: descriptions are small, and cross references need
// the namespace declarations in force at each element.
using Scope = QHash<QString, QString>;
struct Node {
    QString ns;
    QString name;
    QXmlStreamAttributes attrs;
    std::shared_ptr<const Scope> scope;
    std::vector<std::unique_ptr<Node>> children;

    QString attr(const char *n) const { return attrs.value(QLatin1String(n)).toString(); }
    bool is(const QString &n, const char *local) const { return ns == n && name == QLatin1String(local); }
    // A QName in an attribute, as {namespace}local; an unprefixed name takes the default namespace.
    QString qname(const char *n, const QString &noNamespace = {}) const
    {
        const QString v = attr(n).trimmed();
        if (v.isEmpty())
            return {};
        const qsizetype colon = v.indexOf(QLatin1Char(':'));
        const QString prefix = colon < 0 ? QString() : v.left(colon);
        QString uri = scope->value(prefix);
        if (uri.isEmpty() && colon < 0)
            uri = noNamespace;
        return key(uri, v.mid(colon + 1));
    }
};

std::unique_ptr<Node> parseTree(const QByteArray &bytes, QString *error)
{
    constexpr int kMaxDepth = 128;
    QXmlStreamReader xml(bytes);
    std::unique_ptr<Node> root;
    std::vector<Node *> stack;
    auto empty = std::make_shared<const Scope>();
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (stack.size() >= kMaxDepth) {
                *error = QStringLiteral("the description nests too deeply");
                return {};
            }
            auto node = std::make_unique<Node>();
            node->ns = xml.namespaceUri().toString();
            node->name = xml.name().toString();
            node->attrs = xml.attributes();
            const auto parentScope = stack.empty() ? empty : stack.back()->scope;
            const auto decls = xml.namespaceDeclarations();
            if (decls.isEmpty()) {
                node->scope = parentScope;
            } else {
                auto scope = std::make_shared<Scope>(*parentScope);
                for (const auto &d : decls)
                    scope->insert(d.prefix().toString(), d.namespaceUri().toString());
                node->scope = std::move(scope);
            }
            Node *raw = node.get();
            if (stack.empty())
                root = std::move(node);
            else
                stack.back()->children.push_back(std::move(node));
            stack.push_back(raw);
        } else if (token == QXmlStreamReader::EndElement) {
            stack.pop_back();
        }
    }
    if (xml.hasError() || !root) {
        *error = QStringLiteral("the description is not well-formed XML: %1").arg(xml.errorString());
        return {};
    }
    return root;
}

struct Child {
    QString ns; // empty: unqualified
    QString name;
    QString ref; // a global element, instead of ns and name
    bool optional = false;
};
struct ComplexType {
    QList<Child> children;
    QString base; // complexContent extension: the base's children come first
};
struct Element {
    QString ns;
    QString name;
    QString type;
    std::shared_ptr<ComplexType> inlineType;
};
struct Part {
    QString name;
    QString element;
    QString type;
};
struct BindingOperation {
    QString action;
    QString style;
    QString use;
    QString bodyNamespace;
    QString encodingStyle;
    QStringList parts;
    bool hasParts = false;
};
struct Binding {
    QString portType;
    QString tns;
    bool soap12 = false;
    bool soap = false;
    QString style;
    QHash<QString, BindingOperation> operations;
};
struct PortTypeOperation {
    QString input;
    QString output;
};
struct Port {
    QString binding;
    QString location;
    bool soap12 = false;
};
} // namespace

struct ServiceDescription::Tables {
    QHash<QString, Element> elements;
    QHash<QString, std::shared_ptr<ComplexType>> types;
    QHash<QString, QList<Part>> messages;
    QHash<QString, QHash<QString, PortTypeOperation>> portTypes;
    QHash<QString, Binding> bindings;
    QList<Port> ports;

    QSet<QString> seen; // every document asked for, by URL
    QHash<QString, QString> includedInto; // an included schema's URL: the namespace it takes
    QList<QUrl> imports;
    int documents = 0;

    void readWsdl(const Node &root, const QUrl &base, const QUrl &home);
    void readSchema(const Node &schema, const QUrl &base, const QUrl &home, const QString &includedNs);
    std::shared_ptr<ComplexType> readComplex(const Node &node, const QString &tns, bool qualified);
    void collectParticles(const Node &node, ComplexType &type, const QString &tns, bool qualified);
    void want(const QUrl &base, const QString &location, const QUrl &home, const QString &includedNs = {});
    bool expand(const QString &typeKey, const ComplexType *type, QList<SoapOperation::Argument> &out,
        QString *error, int depth) const;
};

ServiceDescription::ServiceDescription(const QUrl &url) : url_(url), t_(std::make_unique<Tables>())
{
    t_->seen.insert(url.adjusted(QUrl::RemoveFragment).toString());
}

ServiceDescription::~ServiceDescription() = default;

QList<QUrl> ServiceDescription::takeImports() { return std::exchange(t_->imports, {}); }

void ServiceDescription::Tables::want(
    const QUrl &base, const QString &location, const QUrl &home, const QString &includedNs)
{
    if (location.trimmed().isEmpty())
        return;
    QUrl url = base.resolved(QUrl(location.trimmed())).adjusted(QUrl::RemoveFragment);
    // Only the server that served the description is ever asked. A server
    // behind a proxy, or one that names itself by a host name, names a host
    // that may not be reachable from here: its document is asked for by its
    // path from the server that served the description, as calls are.
    url.setScheme(home.scheme());
    url.setUserInfo({});
    url.setHost(home.host());
    url.setPort(home.port());
    const QString id = url.toString();
    if (seen.contains(id))
        return;
    seen.insert(id);
    if (!includedNs.isEmpty())
        includedInto.insert(id, includedNs);
    imports.append(url);
}

bool ServiceDescription::addDocument(const QUrl &url, const QByteArray &bytes, QString *error)
{
    if (++t_->documents > kMaxDocuments) {
        *error = QStringLiteral("the description imports too many documents");
        return false;
    }
    const auto root = parseTree(bytes, error);
    if (!root)
        return false;
    if (root->is(kWsdl, "definitions")) {
        t_->readWsdl(*root, url, url_);
    } else if (isXsd(root->ns) && root->name == QLatin1String("schema")) {
        t_->readSchema(
            *root, url, url_, t_->includedInto.value(url.adjusted(QUrl::RemoveFragment).toString()));
    } else {
        *error = QStringLiteral("%1 is neither a service description nor a schema").arg(url.toString());
        return false;
    }
    return true;
}

void ServiceDescription::Tables::readWsdl(const Node &root, const QUrl &base, const QUrl &home)
{
    const QString tns = root.attr("targetNamespace");
    for (const auto &c : root.children) {
        const Node &n = *c;
        if (n.ns != kWsdl)
            continue;
        if (n.name == QLatin1String("import")) {
            if (!isWellKnown(n.attr("namespace")))
                want(base, n.attr("location"), home);
        } else if (n.name == QLatin1String("types")) {
            for (const auto &s : n.children)
                if (isXsd(s->ns) && s->name == QLatin1String("schema"))
                    readSchema(*s, base, home, {});
        } else if (n.name == QLatin1String("message")) {
            QList<Part> parts;
            for (const auto &p : n.children)
                if (p->is(kWsdl, "part"))
                    parts.append({p->attr("name"), p->qname("element"), p->qname("type")});
            messages.insert(key(tns, n.attr("name")), parts);
        } else if (n.name == QLatin1String("portType")) {
            auto &ops = portTypes[key(tns, n.attr("name"))];
            for (const auto &o : n.children) {
                if (!o->is(kWsdl, "operation"))
                    continue;
                PortTypeOperation op;
                for (const auto &io : o->children) {
                    if (io->is(kWsdl, "input"))
                        op.input = io->qname("message");
                    else if (io->is(kWsdl, "output"))
                        op.output = io->qname("message");
                }
                ops.insert(o->attr("name"), op);
            }
        } else if (n.name == QLatin1String("binding")) {
            Binding b;
            b.portType = n.qname("type");
            b.tns = tns;
            for (const auto &bc : n.children) {
                if ((bc->ns == kSoap11 || bc->ns == kSoap12) && bc->name == QLatin1String("binding")) {
                    b.soap = true;
                    b.soap12 = bc->ns == kSoap12;
                    b.style = bc->attr("style");
                } else if (bc->is(kWsdl, "operation")) {
                    BindingOperation op;
                    for (const auto &oc : bc->children) {
                        if ((oc->ns == kSoap11 || oc->ns == kSoap12)
                            && oc->name == QLatin1String("operation")) {
                            op.action = oc->attr("soapAction");
                            op.style = oc->attr("style");
                        } else if (oc->is(kWsdl, "input")) {
                            for (const auto &body : oc->children) {
                                if ((body->ns != kSoap11 && body->ns != kSoap12)
                                    || body->name != QLatin1String("body"))
                                    continue;
                                op.use = body->attr("use");
                                op.bodyNamespace = body->attr("namespace");
                                op.encodingStyle = body->attr("encodingStyle");
                                op.hasParts = body->attrs.hasAttribute(QLatin1String("parts"));
                                op.parts = body->attr("parts").split(QLatin1Char(' '), Qt::SkipEmptyParts);
                            }
                        }
                    }
                    b.operations.insert(bc->attr("name"), op);
                }
            }
            bindings.insert(key(tns, n.attr("name")), b);
        } else if (n.name == QLatin1String("service")) {
            for (const auto &p : n.children) {
                if (!p->is(kWsdl, "port"))
                    continue;
                for (const auto &a : p->children)
                    if ((a->ns == kSoap11 || a->ns == kSoap12) && a->name == QLatin1String("address"))
                        ports.append({p->qname("binding"), a->attr("location"), a->ns == kSoap12});
            }
        }
    }
}

void ServiceDescription::Tables::readSchema(
    const Node &schema, const QUrl &base, const QUrl &home, const QString &includedNs)
{
    // A schema without a target namespace that is included takes the includer's.
    QString tns = schema.attr("targetNamespace");
    if (tns.isEmpty())
        tns = includedNs;
    const bool qualified = schema.attr("elementFormDefault") == QLatin1String("qualified");
    for (const auto &c : schema.children) {
        const Node &n = *c;
        if (!isXsd(n.ns))
            continue;
        if (n.name == QLatin1String("element")) {
            Element e{tns, n.attr("name"), n.qname("type", tns), {}};
            for (const auto &t : n.children)
                if (isXsd(t->ns) && t->name == QLatin1String("complexType"))
                    e.inlineType = readComplex(*t, tns, qualified);
            elements.insert(key(tns, e.name), e);
        } else if (n.name == QLatin1String("complexType")) {
            types.insert(key(tns, n.attr("name")), readComplex(n, tns, qualified));
        } else if (n.name == QLatin1String("import")) {
            if (!isWellKnown(n.attr("namespace")))
                want(base, n.attr("schemaLocation"), home);
        } else if (n.name == QLatin1String("include") || n.name == QLatin1String("redefine")) {
            want(base, n.attr("schemaLocation"), home, tns);
        }
    }
}

std::shared_ptr<ComplexType> ServiceDescription::Tables::readComplex(
    const Node &node, const QString &tns, bool qualified)
{
    auto type = std::make_shared<ComplexType>();
    collectParticles(node, *type, tns, qualified);
    return type;
}

// The child elements of a complex type, in order, through nested groups.
void ServiceDescription::Tables::collectParticles(
    const Node &node, ComplexType &type, const QString &tns, bool qualified)
{
    for (const auto &c : node.children) {
        const Node &n = *c;
        if (!isXsd(n.ns))
            continue;
        if (n.name == QLatin1String("element")) {
            const bool optional = n.attr("minOccurs") == QLatin1String("0");
            if (n.attrs.hasAttribute(QLatin1String("ref"))) {
                type.children.append({{}, {}, n.qname("ref", tns), optional});
            } else {
                const QString form = n.attr("form");
                const bool q = form.isEmpty() ? qualified : form == QLatin1String("qualified");
                type.children.append({q ? tns : QString(), n.attr("name"), {}, optional});
            }
        } else if (n.name == QLatin1String("extension")) {
            if (type.base.isEmpty() && type.children.isEmpty())
                type.base = n.qname("base", tns);
            collectParticles(n, type, tns, qualified);
        } else if (n.name == QLatin1String("sequence") || n.name == QLatin1String("all")
            || n.name == QLatin1String("choice") || n.name == QLatin1String("complexContent")
            || n.name == QLatin1String("restriction")) {
            collectParticles(n, type, tns, qualified);
        }
    }
}

bool ServiceDescription::Tables::expand(const QString &typeKey, const ComplexType *type,
    QList<SoapOperation::Argument> &out, QString *error, int depth) const
{
    if (!type) {
        const auto it = types.constFind(typeKey);
        if (it == types.constEnd()) {
            *error = QStringLiteral("type %1 is not described").arg(typeKey);
            return false;
        }
        type = it->get();
    }
    if (depth > 8) {
        *error = QStringLiteral("type %1 derives too deeply").arg(typeKey);
        return false;
    }
    if (!type->base.isEmpty() && !isXsd(splitKey(type->base).first)
        && !expand(type->base, nullptr, out, error, depth + 1))
        return false;
    for (const Child &c : type->children) {
        if (c.ref.isEmpty()) {
            out.append({c.ns, c.name, {}, {}, c.optional});
            continue;
        }
        const auto it = elements.constFind(c.ref);
        if (it == elements.constEnd()) {
            *error = QStringLiteral("element %1 is not described").arg(c.ref);
            return false;
        }
        out.append({it->ns, it->name, {}, {}, c.optional});
    }
    return true;
}

std::optional<SoapOperation> ServiceDescription::operation(const QString &name, QString *error) const
{
    const Tables &t = *t_;
    // The first SOAP 1.1 port that offers the operation; SOAP 1.2 only when none does.
    const Port *port = nullptr;
    const Binding *binding = nullptr;
    for (int pass = 0; pass < 2 && !port; ++pass) {
        for (const Port &p : t.ports) {
            const auto b = t.bindings.constFind(p.binding);
            if (b == t.bindings.constEnd() || !b->soap || b->soap12 != (pass == 1)
                || !b->operations.contains(name))
                continue;
            port = &p;
            binding = &*b;
            break;
        }
    }
    if (!port) {
        *error = QStringLiteral("the service offers no operation %1").arg(name);
        return std::nullopt;
    }
    const BindingOperation &bop = *binding->operations.constFind(name);
    const PortTypeOperation pop = t.portTypes.value(binding->portType).value(name);
    const auto input = t.messages.constFind(pop.input);
    if (input == t.messages.constEnd()) {
        *error = QStringLiteral("the input of %1 is not described").arg(name);
        return std::nullopt;
    }

    SoapOperation op;
    op.name = name;
    op.soap12 = binding->soap12;
    op.action = bop.action;
    const QString style = bop.style.isEmpty() ? binding->style : bop.style;
    op.rpc = style == QLatin1String("rpc");
    op.encoded = bop.use == QLatin1String("encoded");
    op.encodingStyle = bop.encodingStyle;
    // A port without an address is served where its description is.
    const QString location = port->location.trimmed();
    op.endpoint = location.isEmpty() ? url_.adjusted(QUrl::RemoveQuery) : url_.resolved(QUrl(location));

    QList<Part> parts;
    for (const Part &p : *input)
        if (!bop.hasParts || bop.parts.contains(p.name))
            parts.append(p);

    if (op.rpc) {
        op.wrapperNamespace = bop.bodyNamespace.isEmpty() ? binding->tns : bop.bodyNamespace;
        op.wrapperName = name;
        for (const Part &p : parts) {
            auto [tns, tname]
                = p.type.isEmpty() ? std::pair{kXsd, QStringLiteral("string")} : splitKey(p.type);
            op.arguments.append({{}, p.name, tns, tname});
        }
        op.responseName = name + QLatin1String("Response");
        return op;
    }

    // Document style: one element part whose type has children is the wrapped form.
    const Element *wrapper = nullptr;
    if (parts.size() == 1 && !parts.first().element.isEmpty()) {
        const auto it = t.elements.constFind(parts.first().element);
        if (it == t.elements.constEnd()) {
            *error = QStringLiteral("element %1 is not described").arg(parts.first().element);
            return std::nullopt;
        }
        const bool complex = it->inlineType || t.types.contains(it->type);
        if (complex)
            wrapper = &*it;
    }
    if (wrapper) {
        op.wrapperNamespace = wrapper->ns;
        op.wrapperName = wrapper->name;
        if (!t.expand(wrapper->type, wrapper->inlineType.get(), op.arguments, error, 0))
            return std::nullopt;
    } else {
        for (const Part &p : parts) {
            if (p.element.isEmpty()) {
                op.arguments.append({{}, p.name, {}, {}});
            } else {
                auto [ens, ename] = splitKey(p.element);
                op.arguments.append({ens, ename, {}, {}});
            }
        }
    }
    op.responseName = name + QLatin1String("Response");
    const QList<Part> output = t.messages.value(pop.output);
    if (output.size() == 1 && !output.first().element.isEmpty())
        op.responseName = splitKey(output.first().element).second;
    return op;
}
