#pragma once
#include "Farm.h"
#include "Wire.h"

#include <QDateTime>

namespace standin {

// Whom a message is addressed to: a house's controller (directly or through
// the relay) or the cloud server itself.
enum class Scope { Controller, Cloud };

struct Options;

// What a handler gets: the message, the farm, and for a controller its house.
struct MessageCall {
    Farm &farm;
    House *house; // the controller's house; null on the cloud
    MessageReader &in;
    QDateTime now;
    const Options &options;
};

// A handler returns the reply text as the client parses it, without the one
// leading character that the server puts in front of every reply.
using Handler = QByteArray (*)(MessageCall &call);

struct HandlerEntry {
    Scope scope;
    int code;
    Handler handler;
};

// The table of every message that the stand-in answers. A new message is one
// function and one line in this table.
const QList<HandlerEntry> &handlers();
Handler findHandler(Scope scope, int code);

// The reply to a message that nobody answers.
QByteArray unknownMessage(int code);

} // namespace standin
