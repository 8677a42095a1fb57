/*
 * Runs a set of loopback HTTP servers that play house controllers, a cloud relay and an optional
 * web host, all backed by one in-memory farm. A request enters through serve, which sends it to
 * the control, web or SOAP side; the SOAP side parses the envelope, picks a handler by message
 * code and wraps its text in a reply. Web and SOAP replies then go through answer, which applies
 * the first matching rule (delay, cut, drop and so on), logs the request and sends. The rules,
 * their use counts and the held replies refer to each other by index, so they are cleared
 * together.
 */
#include "StandIn.h"

#include "Clock.h"
#include "Handlers.h"
#include "Picture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace standin {

namespace {
const QByteArray kXml = "text/xml; charset=utf-8";
// Every reply text gets one leading character, which the client drops; a
// server error is sent as it stands, so that it reaches the client as "rr...".
const QString kLead = QStringLiteral("0");
// "ok" goes out as "0ok" and an empty reply as "0", while "err offline" stays unchanged.
QString lead(const QString &text) { return text.startsWith(QLatin1String("err")) ? text : kLead + text; }

struct KindName {
    ReplyRule::Kind kind;
    const char *name;
};
// Both kindOf and nameOf search this table, so a kind left out of it can't be set by name and
// shows an empty name in the log.
constexpr KindName kKinds[] = {{ReplyRule::Delay, "delay"}, {ReplyRule::Reorder, "reorder"},
    {ReplyRule::Cut, "cut"}, {ReplyRule::CutWire, "cut-wire"}, {ReplyRule::Drop, "drop"},
    {ReplyRule::Hang, "hang"}, {ReplyRule::ErrorText, "error"}, {ReplyRule::Fault, "fault"}};

// The longest start of `text` that fits in `bytes` UTF-8 bytes.
QString cutText(const QString &text, int bytes)
{
    // When the limit falls inside a character, the end moves back to where that character starts.
    // "aé" is the bytes 61 C3 A9: with a limit of 2, the byte at 2 is A9, a continuation byte, so
    // the end drops to 1 and "a" remains. A negative limit counts as 0.
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= bytes)
        return text;
    // The text is longer than the limit here, so at(end) stays inside the array.
    qsizetype end = std::max(bytes, 0);
    while (end > 0 && (static_cast<unsigned char>(utf8.at(end)) & 0xC0) == 0x80)
        --end;
    return QString::fromUtf8(utf8.left(end));
}

HttpResponse xml(int status, const QByteArray &body)
{
    HttpResponse r;
    r.status = status;
    r.contentType = kXml;
    r.body = body;
    return r;
}

// The sequence is what a control client passes back as "since" to get only newer entries.
QJsonObject toJson(const Heard &h)
{
    return QJsonObject{{QStringLiteral("sequence"), h.sequence}, {QStringLiteral("server"), h.server},
        {QStringLiteral("house"), h.house}, {QStringLiteral("method"), h.method},
        {QStringLiteral("path"), h.path}, {QStringLiteral("operation"), h.operation},
        {QStringLiteral("arguments"), QJsonArray::fromStringList(h.arguments)},
        {QStringLiteral("message"), h.message}, {QStringLiteral("code"), h.code},
        {QStringLiteral("soapAction"), h.soapAction},
        {QStringLiteral("operationNamespace"), h.operationNamespace},
        {QStringLiteral("argumentsQualified"), h.argumentsQualified},
        {QStringLiteral("time"), h.time.toString(Qt::ISODateWithMs)}, {QStringLiteral("reply"), h.reply},
        {QStringLiteral("trouble"), h.trouble}};
}
} // namespace

// The match is exact and case-sensitive; nullopt lets the control side refuse an unknown kind.
std::optional<ReplyRule::Kind> ReplyRule::kindOf(const QString &name)
{
    for (const auto &k : kKinds)
        if (name == QLatin1String(k.name))
            return k.kind;
    return std::nullopt;
}

QString ReplyRule::nameOf(Kind kind)
{
    for (const auto &k : kKinds)
        if (k.kind == kind)
            return QLatin1String(k.name);
    return {};
}

// One listening address. The objects are held by unique_ptr because the request callback made in
// listen keeps a reference to its Server, which must not move when servers_ grows.
struct StandIn::Server {
    QString name;
    QString role; // "controller", "cloud", "web"
    QString address;
    quint16 port = 0;
    // 0 for the cloud and the web host, which belong to no single house.
    int house = 0;
    // Kept per server, so that setStyle can change one server and leave the others.
    WsdlStyle style;
    // Null while the server isn't listening, as for a house that is offline; resetting it closes
    // the port.
    std::unique_ptr<HttpServer> http;
};

// Replies held back by a Reorder rule until its batch is full.
struct StandIn::Held {
    // The index in rules_, not a pointer, since adding a rule can move the others in memory.
    int rule;
    QList<std::pair<Responder, HttpResponse>> replies;
};

// farm_ is built from options_, so options_ has to be declared before farm_ in the class: members
// are initialized in declaration order. No port is opened until start.
StandIn::StandIn(Options options, QObject *parent)
    : QObject(parent),
      options_(std::move(options)),
      farm_(
          demoFarm(options_.address, options_.controllerPort, options_.cloudAddress, Clock::current().now()))
{
    // A house without a port gets no server of its own and is reached through the cloud's
    // requestRemote.
    for (const House &h : farm_.houses)
        if (h.port)
            servers_.push_back(controllerFor(h));
    servers_.push_back(std::make_unique<Server>(Server{QStringLiteral("cloud"), QStringLiteral("cloud"),
        options_.cloudAddress, options_.cloudPort, 0, options_.style, {}}));
    // A web port of 0 means no web host.
    if (options_.webPort)
        servers_.push_back(std::make_unique<Server>(Server{QStringLiteral("web"), QStringLiteral("web"),
            options_.cloudAddress, options_.webPort, 0, options_.style, {}}));
}

std::unique_ptr<StandIn::Server> StandIn::controllerFor(const House &house) const
{
    return std::make_unique<Server>(Server{house.serverName(), QStringLiteral("controller"), house.address,
        house.port, house.id, options_.style, {}});
}

StandIn::~StandIn() { stop(); }

// Opens the port of one server. The callback refers to s, so s must outlive its http object.
bool StandIn::listen(Server &s, QString *error)
{
    const QHostAddress address(s.address);
    if (address.isNull() || !address.isLoopback()) {
        *error = QStringLiteral("%1: %2 is not a loopback IP address").arg(s.name, s.address);
        return false;
    }
    s.http = std::make_unique<HttpServer>(
        [this, &s](const HttpRequest &request, const Responder &responder) { serve(s, request, responder); });
    if (!s.http->listen(address, s.port, error)) {
        // Back to null, because a non-null http is taken elsewhere to mean that the server is up.
        s.http.reset();
        *error = s.name + QStringLiteral(": ") + *error;
        return false;
    }
    return true;
}

// Works in two passes: the addresses are compared first, so that a clash is reported before any
// port is opened, and then the servers are opened. If one fails to open, those already open are
// closed again.
bool StandIn::start(QString *error)
{
    QSet<QString> taken;
    for (const auto &s : servers_) {
        // Houses that are offline are compared as well, since setHouseOnline may open their ports
        // later.
        const QString key = s->address + QLatin1Char(':') + QString::number(s->port);
        if (taken.contains(key)) {
            *error = QStringLiteral("%1: %2 is used twice").arg(s->name, key);
            return false;
        }
        taken.insert(key);
    }
    for (auto &s : servers_) {
        const House *h = s->house ? farm_.house(s->house) : nullptr;
        if (h && !h->online())
            continue; // its controller is switched off
        if (!listen(*s, error)) {
            stop();
            return false;
        }
    }
    // From here on, addHouse opens the port of a new house at once.
    started_ = true;
    return true;
}

// Works before and after start. The id must be new because servers, rules and lookups find a house
// by it.
bool StandIn::addHouse(const House &house, QString *error)
{
    if (!house.port || farm_.house(house.id)) {
        *error = QStringLiteral("house %1: needs a port and an id of its own").arg(house.id);
        return false;
    }
    for (const auto &s : servers_)
        if (s->address == house.address && s->port == house.port) {
            *error = QStringLiteral("%1:%2 is taken").arg(house.address).arg(house.port);
            return false;
        }
    farm_.houses << house;
    auto s = controllerFor(house);
    // Taken before the pointer is moved into servers_; the object itself stays where it is, so the
    // reference remains good.
    Server &added = *s;
    servers_.push_back(std::move(s));
    // Before start there is nothing to open yet, as start will do it, and an offline house waits
    // for setHouseOnline. Both cases count as success.
    return !started_ || !house.online() || listen(added, error);
}

// Replies held for reordering are discarded here, whereas clearRules sends them.
void StandIn::stop()
{
    started_ = false;
    for (auto &s : servers_)
        s->http.reset();
    held_.clear();
}

// Lists only the servers that are listening now, so an offline house is absent.
QList<Endpoint> StandIn::endpoints() const
{
    QList<Endpoint> all;
    for (const auto &s : servers_)
        if (s->http && s->http->isListening())
            all << Endpoint{s->name, s->role, s->address, s->port};
    return all;
}

StandIn::Server *StandIn::server(const QString &name)
{
    for (auto &s : servers_)
        if (s->name == name)
            return s.get();
    return nullptr;
}

QList<Heard> StandIn::heard(int code) const
{
    QList<Heard> some;
    for (const Heard &h : heard_)
        if (h.code == code)
            some << h;
    return some;
}

// rules_ and ruleUses_ run in parallel: entry i of one belongs to entry i of the other, so they
// must grow and be cleared together.
void StandIn::addRule(const ReplyRule &rule)
{
    rules_ << rule;
    ruleUses_ << 0;
}

// An unfinished batch goes out in order of arrival, not reversed as a full one would be.
void StandIn::clearRules()
{
    // Replies held for reordering go out as they are.
    for (auto &h : held_)
        for (auto &[responder, response] : h->replies)
            responder.send(response);
    // The batches have to go along with the rules: their indices would otherwise point at whatever
    // rules are added next.
    held_.clear();
    rules_.clear();
    ruleUses_.clear();
}

// An empty name means every server. options_.style stays as it was, and a house added later starts
// with that one.
bool StandIn::setStyle(const QString &name, const WsdlStyle &style)
{
    if (name.isEmpty()) {
        for (auto &s : servers_)
            s->style = style;
        return true;
    }
    Server *s = server(name);
    if (!s)
        return false;
    s->style = style;
    return true;
}

WsdlStyle StandIn::style(const QString &name) const
{
    for (const auto &s : servers_)
        if (s->name == name)
            return s->style;
    // An unknown name gets the style from the options.
    return options_.style;
}

bool StandIn::setZoneOnline(int houseId, int serial, bool online)
{
    House *h = farm_.house(houseId);
    Zone *z = h ? h->zone(serial) : nullptr;
    if (!z)
        return false;
    // Setting a zone offline twice keeps the first time, so offlineSince tells when the outage
    // began.
    if (online)
        z->offlineSince.reset();
    else if (!z->offlineSince)
        z->offlineSince = Clock::current().now();
    return true;
}

// Changes the farm's state and also opens or closes the controller's port, so that an offline
// house refuses connections. A house without a port has only its state changed, which dispatch
// checks for relayed messages.
bool StandIn::setHouseOnline(int houseId, bool online)
{
    House *h = farm_.house(houseId);
    if (!h)
        return false;
    if (online)
        h->offlineSince.reset();
    else if (!h->offlineSince)
        h->offlineSince = Clock::current().now();
    if (Server *s = h->port ? server(h->serverName()) : nullptr) {
        if (!online) {
            s->http.reset();
        } else if (!s->http) {
            QString error;
            if (!listen(*s, &error)) {
                qWarning("%s", qPrintable(error));
                return false;
            }
        }
    }
    return true;
}

// House 0 stands for the cloud, as it does in Server.
bool StandIn::setSignInError(int houseId, const QString &text)
{
    if (houseId == 0) {
        farm_.cloudSignInError = text;
        return true;
    }
    House *h = farm_.house(houseId);
    if (!h)
        return false;
    h->signInError = text;
    return true;
}

// Finds the first rule, in the order added, whose conditions all hold. It counts no use, so
// serveSoap can look ahead with it and answer will still find the same rule. The pointer is good
// only until rules_ changes.
ReplyRule *StandIn::match(const Heard &heard)
{
    for (qsizetype i = 0; i < rules_.size(); ++i) {
        ReplyRule &r = rules_[i];
        // A times of 0 never runs out.
        if (r.times && ruleUses_[i] >= r.times)
            continue;
        if (!r.server.isEmpty() && r.server != heard.server)
            continue;
        // House 0 matches any house, and below a negative code matches any code; code 0 is a
        // condition like any other.
        if (r.house && r.house != heard.house)
            continue;
        if (r.code >= 0 && r.code != heard.code)
            continue;
        const QString operation
            = heard.method == QLatin1String("GET") ? QStringLiteral("GET") : heard.operation;
        // A rule that names no operation leaves GETs alone, so a rule meant for calls isn't used
        // up when a client fetches the description. To hit a GET, the rule must name "GET" as its
        // operation.
        if (r.operation.isEmpty() ? operation == QLatin1String("GET") : r.operation != operation)
            continue;
        // The heard path includes the query, so a rule can tell "?wsdl" from "?xsd=1".
        if (!r.path.isEmpty() && !heard.path.contains(r.path))
            continue;
        return &r;
    }
    return nullptr;
}

// Entries are removed a tenth at a time, so that a full log isn't shifted on every request.
// Sequence numbers are not reused, so "since" keeps working after a removal.
void StandIn::record(const Heard &heard)
{
    // A demo runs for days; the log keeps the latest part.
    if (heard_.size() >= kMaxHeard)
        heard_.remove(0, kMaxHeard / 10);
    heard_ << heard;
}

void StandIn::serve(Server &s, const HttpRequest &request, const Responder &responder)
{
    // Control requests are answered directly, without answer, so they are neither logged nor
    // subject to rules. The houses and the cloud take them; on the web host the path is treated
    // like any other.
    if (request.path.startsWith("/standin/") && s.role != QLatin1String("web")) {
        if (options_.control)
            serveControl(request, responder);
        else
            responder.send(HttpResponse::text(404, "not found\n"));
        return;
    }
    if (s.role == QLatin1String("web"))
        serveWeb(s, request, responder);
    else
        serveSoap(s, request, responder);
}

// Answers one request, after whatever the first matching rule says.
// `rebuild` makes the answer anew from a reply text, for a Cut.
void StandIn::answer(Server &s, const Responder &responder, Heard heard, const HttpResponse &response,
    const std::function<HttpResponse(const QString &)> &rebuild)
{
    // Runs in two steps: the first switch changes what is sent and what the log will show, the
    // second decides how and when it is sent.
    ReplyRule *rule = match(heard);
    HttpResponse out = response;
    const int index = rule ? int(rule - rules_.data()) : -1;
    if (rule) {
        heard.trouble = ReplyRule::nameOf(rule->kind);
        switch (rule->kind) {
        case ReplyRule::ErrorText:
            heard.reply = lead(rule->text);
            // Without rebuild there is no envelope to put the text in, as for a GET, so it goes
            // out as a plain 500 body.
            out = rebuild ? rebuild(heard.reply) : HttpResponse::text(500, rule->text.toUtf8());
            break;
        case ReplyRule::Fault:
            heard.reply.clear();
            out = xml(500, soap::fault(QStringLiteral("Server"), rule->text));
            break;
        case ReplyRule::Cut:
            if (rebuild) {
                // The limit counts the bytes after the lead, and the envelope is built again so
                // that it stays well-formed: "0abcdef" with 3 bytes becomes "0abc".
                heard.reply = kLead + cutText(heard.reply.mid(kLead.size()), rule->bytes);
                out = rebuild(heard.reply);
            } else {
                // No reply text to shorten here, so the body itself is cut at the byte, even in
                // the middle of a character.
                out.body = out.body.left(rule->bytes);
            }
            break;
        default:
            break;
        }
        // Reorder counts a use for each full batch instead, further down. Counted for each
        // request, a rule with times 1 would stop matching after the first one and its batch would
        // never fill.
        if (rule->kind != ReplyRule::Reorder)
            ++ruleUses_[index];
    }
    // Logged before sending, so that requests whose reply is delayed, held, dropped or left
    // hanging still show up.
    record(heard);
    if (!rule) {
        responder.send(out);
        return;
    }
    switch (rule->kind) {
    case ReplyRule::Delay:
        // The responder and the reply are captured by value, because this call has returned by the
        // time the callback runs.
        Clock::current().start(rule->ms, s.http.get(), [responder, out] { responder.send(out); });
        break;
    case ReplyRule::Reorder: {
        // Each Reorder rule has its own batch, found by the rule's index.
        auto it
            = std::find_if(held_.begin(), held_.end(), [index](const auto &h) { return h->rule == index; });
        if (it == held_.end()) {
            held_.push_back(std::make_unique<Held>(Held{index, {}}));
            // push_back may have invalidated the old iterator.
            it = held_.end() - 1;
        }
        (*it)->replies.append({responder, out});
        // With count 3, the replies to A, B and C are held until C arrives and then go out as C,
        // B, A. With times 1 the rule is then spent, and the next request is answered at once.
        if ((*it)->replies.size() >= rule->count) {
            // The batch is taken out of held_ before anything is sent, so the next match starts a
            // new one.
            const auto replies = std::move((*it)->replies);
            held_.erase(it);
            ++ruleUses_[index];
            for (auto r = replies.crbegin(); r != replies.crend(); ++r)
                r->first.send(r->second);
        }
        break;
    }
    case ReplyRule::CutWire:
        // Cuts the serialized response, where Cut shortens the reply text inside a complete
        // envelope.
        responder.sendRaw(out.serialize(true).left(rule->bytes));
        break;
    case ReplyRule::Drop:
        responder.drop();
        break;
    case ReplyRule::Hang:
        break; // the connection stays open and silent
    default:
        // ErrorText, Fault and Cut have already made their change in `out`.
        responder.send(out);
        break;
    }
}

// Each way out through answer is logged and open to rules, including the 404s and faults; only the
// 405 is sent directly.
void StandIn::serveSoap(Server &s, const HttpRequest &request, const Responder &responder)
{
    const bool cloud = s.role == QLatin1String("cloud");
    Heard heard;
    // Taken even when the request ends in a 405 that isn't logged, so the log can skip a number.
    heard.sequence = ++sequence_;
    heard.server = s.name;
    heard.house = s.house;
    heard.method = QString::fromLatin1(request.method);
    heard.path
        = QString::fromUtf8(request.query.isEmpty() ? request.path : request.path + '?' + request.query);
    heard.time = Clock::current().now();
    if (request.path != soap::kServicePath.toLatin1()) {
        heard.message = heard.path;
        answer(s, responder, heard, HttpResponse::text(404, "not found\n"), {});
        return;
    }
    if (request.method == "GET") {
        heard.message = heard.path;
        // Lower-cased so that "?WSDL" and "?wsdl" both work.
        const QByteArray query = request.query.toLower();
        const QString own
            = QStringLiteral("http://%1:%2%3").arg(s.address).arg(s.port).arg(soap::kServicePath);
        if (query == "wsdl")
            answer(s, responder, heard, xml(200, soap::wsdl(s.style, cloud, own)), {});
        else if (query == "xsd=1" && s.style.importedSchema)
            answer(s, responder, heard, xml(200, soap::schema(s.style, cloud)), {});
        else
            answer(s, responder, heard, HttpResponse::text(404, "not found\n"), {});
        return;
    }
    if (request.method != "POST") {
        responder.send(HttpResponse::text(405, "GET or POST\n"));
        return;
    }
    heard.soapAction = QString::fromUtf8(request.header("soapaction"));
    QString error;
    const auto call = soap::parse(request.body, &error);
    if (!call) {
        // With no envelope to read, the raw body is logged as the message.
        heard.message = QString::fromUtf8(request.body);
        answer(s, responder, heard, xml(500, soap::fault(QStringLiteral("Client"), error)), {});
        return;
    }
    heard.operation = call->operation;
    heard.arguments = call->arguments;
    heard.operationNamespace = call->operationNamespace;
    heard.argumentsQualified = call->argumentsQualified;
    std::optional<soap::Operation> op;
    for (const auto &o : soap::operations(cloud))
        if (o.name == call->operation)
            op = o;
    // Extra arguments are accepted; too few are refused before any argument is used.
    if (!op || call->arguments.size() < op->arguments) {
        const QString why = op ? QStringLiteral("%1 takes %2 arguments").arg(op->name).arg(op->arguments)
                               : QStringLiteral("no operation %1").arg(call->operation);
        answer(s, responder, heard, xml(500, soap::fault(QStringLiteral("Client"), why)), {});
        return;
    }
    const bool relay = op->name == QLatin1String("requestRemote");
    // requestRemote carries the remote code first and the message second; request has the message
    // first.
    heard.message = call->arguments.value(relay ? 1 : 0);
    heard.code = MessageReader::codeOf(heard.message.toUtf8());
    // Logs the house the message is meant for in place of the cloud's 0, so that a rule for a
    // house also matches calls relayed to it. An unknown code leaves 0.
    if (relay) {
        const House *h = farm_.houseByRemoteCode(call->arguments.value(0).toLongLong());
        heard.house = h ? h->id : 0;
    }
    // Copied with the operation into rebuild, so a reply and its shortened form are written in the
    // same style.
    const WsdlStyle style = s.style;
    const auto rebuild
        = [style, op](const QString &text) { return xml(200, soap::response(style, *op, text)); };

    // Refusals come before the handler, so that a refused command is never carried out.
    if (ReplyRule *rule = match(heard);
        rule && (rule->kind == ReplyRule::ErrorText || rule->kind == ReplyRule::Fault)) {
        // The response is empty because answer replaces it for both of these kinds.
        answer(s, responder, heard, {}, rebuild);
        return;
    }
    // The handler has run before the other rules take effect: with drop, hang or cut the command
    // is carried out though the client gets no full answer.
    heard.reply = lead(QString::fromUtf8(dispatch(s, *call, heard)));
    answer(s, responder, heard, rebuild(heard.reply), rebuild);
}

// Returns the bare reply text. Failures are texts starting with "err", which lead passes on
// unchanged, so they reach the client in a normal 200 response and not as a SOAP fault.
QByteArray StandIn::dispatch(Server &s, const soap::Call &call, Heard &heard)
{
    const QByteArray message = heard.message.toUtf8();
    House *house = nullptr;
    Scope scope = Scope::Controller;
    if (call.operation == QLatin1String("requestRemote")) {
        house = farm_.houseByRemoteCode(call.arguments.value(0).toLongLong());
        if (!house)
            return "err unknown remote code " + call.arguments.value(0).toUtf8();
        // The cloud still answers when the house is offline, whereas a direct call finds the
        // controller's port closed.
        if (!house->online())
            return "err house " + call.arguments.value(0).toUtf8() + " is offline";
    } else if (s.role == QLatin1String("cloud")) {
        // A message to the cloud itself has no house, so its handlers get a null one.
        scope = Scope::Cloud;
    } else {
        house = farm_.house(s.house);
    }
    // A relayed message keeps the Controller scope, so it meets the same handlers as one sent to
    // the house directly.
    const Handler handler = findHandler(scope, heard.code);
    if (!handler)
        return unknownMessage(heard.code);
    MessageReader in(message);
    // The handler gets the logged time, so its result and the log entry agree on when the call
    // came.
    MessageCall c{farm_, house, in, heard.time, options_};
    return handler(c);
}

void StandIn::serveWeb(Server &s, const HttpRequest &request, const Responder &responder)
{
    Heard heard;
    heard.sequence = ++sequence_;
    heard.server = s.name;
    heard.method = QString::fromLatin1(request.method);
    heard.path
        = QString::fromUtf8(request.query.isEmpty() ? request.path : request.path + '?' + request.query);
    heard.message = heard.path;
    heard.time = Clock::current().now();
    if (request.method != "GET") {
        responder.send(HttpResponse::text(405, "GET only\n"));
        return;
    }
    // The leading slash yields an empty first part: "/localrooms/anna/localhouseconfig.xml" gives
    // "", "localrooms", "anna" and "localhouseconfig.xml", hence 4 parts with the user at 2.
    const QStringList parts = QString::fromUtf8(request.path).split(QLatin1Char('/'));
    HttpResponse out = HttpResponse::text(404, "not found\n");
    // "/localrooms/<user>/localhouseconfig.xml", the user one percent-encoded segment.
    if (parts.size() == 4 && parts[1] == QLatin1String("localrooms")
        && parts[3] == QLatin1String("localhouseconfig.xml")) {
        // Decoded only after the split, so an encoded slash in the user doesn't add a part.
        const QByteArray list = farm_.localHouseList(QUrl::fromPercentEncoding(parts[2].toUtf8()));
        // An empty list leaves the 404 in place.
        if (!list.isEmpty())
            out = xml(200, list);
    } else if (parts.size() == 5 && parts[1] == QLatin1String("pics")
        && parts[4] == QLatin1String("default.jpg")) {
        // The path is "/pics/<port>/<zone serial>/default.jpg"; the port picks the house by its
        // listPort.
        const qint64 port = parts[2].toLongLong();
        const int serial = parts[3].toInt();
        for (House &h : farm_.houses)
            if (h.listPort() == port)
                if (const Zone *z = h.zone(serial)) {
                    out.status = 200;
                    out.contentType = "image/jpeg";
                    out.body = zonePicture(h, *z);
                }
    } else if (request.path == "/staticimage") {
        // A missing or unreadable width or height is passed on as 0.
        const QUrlQuery query(QString::fromUtf8(request.query));
        out.status = 200;
        out.contentType = "image/png";
        out.body = mapPicture(query.queryItemValue(QStringLiteral("width")).toInt(),
            query.queryItemValue(QStringLiteral("height")).toInt(),
            query.queryItemValue(QStringLiteral("center")));
    } else if (request.path == "/houseconfig.xml") {
        out = xml(200, Farm::catalogueXml());
    }
    // There is no reply text on this side, so rebuild is empty and a cut rule shortens the body
    // bytes.
    answer(s, responder, heard, out, {});
}

void StandIn::serveControl(const HttpRequest &request, const Responder &responder)
{
    // sizeof counts the closing NUL, hence the - 1: 9 characters are removed, and "/standin/rules"
    // leaves "rules".
    const QByteArray what = request.path.mid(int(sizeof("/standin/")) - 1);
    // A body that isn't a JSON object gives an empty one, so each field below falls back to its
    // default.
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const auto ok = [&responder] { responder.send(HttpResponse::text(200, "ok\n")); };
    const auto bad
        = [&responder](const QByteArray &why) { responder.send(HttpResponse::text(400, why + '\n')); };
    if (what == "heard" && request.method == "GET") {
        const int since
            = QUrlQuery(QString::fromUtf8(request.query)).queryItemValue(QStringLiteral("since")).toInt();
        QJsonArray all;
        // "since" is exclusive: since=5 starts at entry 6, so a client can pass the last sequence
        // it has seen. Without it, the value is 0.
        for (const Heard &h : heard_)
            if (h.sequence > since)
                all << toJson(h);
        HttpResponse r;
        r.contentType = "application/json";
        r.body = QJsonDocument(all).toJson();
        responder.send(r);
    } else if (what == "accounts" && request.method == "GET") {
        responder.send(HttpResponse::text(200, describe().toUtf8()));
    } else if (request.method != "POST") {
        // Comes after the two GET pages, so every branch below can count on a POST.
        responder.send(HttpResponse::text(405, "POST\n"));
    } else if (what == "heard/clear") {
        clearHeard();
        ok();
    } else if (what == "rules") {
        ReplyRule r;
        const auto kind = ReplyRule::kindOf(body.value(QStringLiteral("kind")).toString());
        if (!kind)
            return bad("kind: one of delay, reorder, cut, cut-wire, drop, hang, error, fault");
        r.kind = *kind;
        r.server = body.value(QStringLiteral("server")).toString();
        r.house = body.value(QStringLiteral("house")).toInt(0);
        // The default must be negative to mean any code, since match compares 0 like a real code.
        r.code = body.value(QStringLiteral("code")).toInt(-1);
        r.operation = body.value(QStringLiteral("operation")).toString();
        r.path = body.value(QStringLiteral("path")).toString();
        // A rule works once unless told otherwise; an explicit 0 keeps it until the rules are
        // cleared.
        r.times = body.value(QStringLiteral("times")).toInt(1);
        r.ms = body.value(QStringLiteral("ms")).toInt(0);
        r.bytes = body.value(QStringLiteral("bytes")).toInt(0);
        // The default batch of 2 swaps two neighbouring replies.
        r.count = body.value(QStringLiteral("count")).toInt(2);
        r.text = body.value(QStringLiteral("text")).toString(r.text);
        addRule(r);
        ok();
    } else if (what == "rules/clear") {
        clearRules();
        ok();
    } else if (what == "style") {
        auto style = WsdlStyle::parse(body.value(QStringLiteral("style")).toString());
        if (!style)
            return bad("style: one of " + WsdlStyle::names().join(QStringLiteral(", ")).toUtf8());
        // Without a location it is empty, and the description names the server's own address.
        style->location = body.value(QStringLiteral("location")).toString();
        // A request that names no server changes them all.
        if (!setStyle(body.value(QStringLiteral("server")).toString(), *style))
            return bad("no such server");
        ok();
    } else if (what == "zone") {
        if (!setZoneOnline(body.value(QStringLiteral("house")).toInt(),
                body.value(QStringLiteral("zone")).toInt(),
                body.value(QStringLiteral("online")).toBool(true)))
            return bad("no such zone");
        ok();
    } else if (what == "house") {
        if (!setHouseOnline(body.value(QStringLiteral("house")).toInt(),
                body.value(QStringLiteral("online")).toBool(true)))
            return bad("no such house");
        ok();
    } else if (what == "signin-error") {
        // A request that names no house sets the cloud's text, and one without a text sets it to
        // empty.
        if (!setSignInError(
                body.value(QStringLiteral("house")).toInt(), body.value(QStringLiteral("text")).toString()))
            return bad("no such house");
        ok();
    } else {
        responder.send(HttpResponse::text(404, "no such control\n"));
    }
}

QString StandIn::describe() const
{
    static const QStringList types
        = {QStringLiteral("worker"), QStringLiteral("supervisor"), QStringLiteral("visitor")};
    // The type is a number kept as text: "1" becomes "supervisor", while a number outside the
    // list, such as "7", is shown as it is.
    const auto typeName = [](const QString &t) { return types.value(t.toInt(), t); };
    QString out;
    out += QStringLiteral("Listening:\n");
    // The negative field widths align the columns to the left.
    for (const Endpoint &e : endpoints())
        out += QStringLiteral("  %1 %2 http://%3:%4/ (%5)\n")
                   .arg(e.server, -7)
                   .arg(e.role, -10)
                   .arg(e.address)
                   .arg(e.port)
                   .arg(e.role == QLatin1String("web") ? QStringLiteral("web host") : style(e.server).name());
    out += QStringLiteral("\nHouses:\n");
    for (const House &h : farm_.houses) {
        // A house without a port shows the remote code that a requestRemote call must give to
        // reach it.
        const QString where = h.port ? QStringLiteral("%1:%2").arg(h.address).arg(h.port)
                                     : QStringLiteral("relay, remote code %1").arg(h.remoteCode);
        out += QStringLiteral("  %1 %2 (type %3, id %4) %5%6\n")
                   .arg(h.serverName(), h.name)
                   .arg(h.type)
                   .arg(h.id)
                   .arg(where, h.online() ? QString() : QStringLiteral(", offline"));
        for (const Zone &z : h.zones)
            out += QStringLiteral("      zone %1 %2\n").arg(z.serial).arg(z.name);
    }
    out += QStringLiteral("\nHouse accounts (user code / password / type / house):\n");
    for (const House &h : farm_.houses)
        for (const User &u : h.users)
            out += QStringLiteral("  %1 %2 %3 %4\n")
                       .arg(u.code, -10)
                       .arg(u.password, -10)
                       .arg(typeName(u.type), -11)
                       .arg(h.serverName());
    out += QStringLiteral("\nCloud accounts (user code / password / type / houses):\n");
    for (const CloudAccount &a : farm_.accounts) {
        QStringList houses;
        for (int id : a.houses)
            houses << QStringLiteral("house%1").arg(id);
        out += QStringLiteral("  %1 %2 %3 %4\n")
                   .arg(a.user.code, -10)
                   .arg(a.user.password, -10)
                   .arg(typeName(a.user.type), -11)
                   .arg(houses.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace standin
