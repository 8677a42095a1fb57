#pragma once
#include <QLocalServer>
#include <QStringList>

class Tendwell;

// One client per user and configuration: a later launch hands its arguments
// to the running client's invocation handler and ends.
class Invocations : public QObject {
public:
    explicit Invocations(Tendwell &client);
    // Takes the later launches from now on; false when that cannot be.
    bool listen();
    // Hands a launch's arguments to the running client; false when none runs.
    static bool handOver(const QStringList &arguments);

private:
    // Unique to the user's documents folder, where the configuration lives.
    static QString name();
    Tendwell &client_;
    QLocalServer server_;
};
