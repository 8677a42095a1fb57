#pragma once
#include "Dictory.h"
#include "Field.h"

#include <QObject>
#include <functional>

class Communication;

// One message to the controller web service: its fields in, its reply out.
// A request lives until its reply or failure has been handled, or until its
// parent (the screen that asked) goes away, whichever comes first.
class Request : public QObject {
    Q_OBJECT
public:
    const int messagecode;
    QList<Field> request;
    QList<Field> response;

    // Reads one field whole and moves `position` past it. `Ended`: the reply
    // ended before the field; `Cut`: it ends inside the field.
    enum class Take { Whole, Ended, Cut };
    static Take take(const QByteArray &reply, Field &field, qsizetype &position);
    // Parses `fields` in order from `position`; returns the position after them.
    static qsizetype parse(const QByteArray &reply, QList<Field> &fields, qsizetype position = 0);
    // The same, moving `position`; false when the reply is cut inside one of the
    // fields. A reply that ends between fields gives the later ones empty.
    static bool parseUncut(const QByteArray &reply, QList<Field> &fields, qsizetype &position);
    static QList<Field> fields(std::initializer_list<const char *> names);

protected:
    Request(int code, QObject *parent);
    // Packs `request` and sends it on `comm` (the shared connection when null).
    void send(std::function<void(const QByteArray &)> handle, Communication *comm = nullptr,
        std::function<void()> failed = {});
    // Every field of a request travels: a null text, which the codec would leave
    // out, goes as the empty text, so that the fields after it keep their places.
    void set(int i, const QString &text)
    {
        request[i].setStringData(text.isNull() ? QStringLiteral("") : text);
    }
    // A request that a screen sends again keeps itself after each reply; it
    // still dies with its parent.
    bool reusable = false;
};
