#pragma once
#include "Request.h"

struct CloudReply {
    QString responseCode;
    QString usertype;
    QString houses; // the HouseListText, untrimmed
    // Whether the reply held its four fields, none of them cut: one that ends
    // before its house list, or inside a field, holds no list to show.
    bool whole = true;

    // A whole reply with the code "00".
    bool accepted() const { return whole && responseCode == QLatin1String("00"); }
    // An accepted reply becomes the cloud account's user type and house list;
    // false for any other, which changes nothing.
    bool keep() const;
};

// Message 84: signs in to the cloud and brings one page of the account's houses.
// A request goes once its reply or failure has been handled, and with it the
// password that it carried.
class OrvelLoginRequest : public Request {
    Q_OBJECT
public:
    static inline int pageSize = 99;

    explicit OrvelLoginRequest(QObject *parent = nullptr);
    void login(const QString &usercode, const QString &password,
        std::function<void(const CloudReply &)> callback, int page = 1);
    // The same over a connection that the caller owns.
    void loginExtern(Communication *comm, const QString &usercode, const QString &password,
        std::function<void(const CloudReply &)> callback, int page = 1);
    // Every answered reply reaches its caller, which acts on an accepted one
    // alone. The page size is taken only from a tail read whole, and never
    // from an error text.
    static CloudReply read(const QByteArray &reply);

private:
    std::function<void(const CloudReply &)> callback_;
};

// The refreshes of a screen that keeps a cloud house list fresh by signing in
// again. Each send has a request of its own, freed once answered or failed,
// and its answer comes back with the ticket of the send that asked, so that a
// late answer is never taken for that of a later send.
class CloudRefresh : public QObject {
    Q_OBJECT
public:
    struct Ticket {
        quint64 number = 0; // counts the sends of this object from 1
        int page = 1;
    };
    using Answer = std::function<void(const Ticket &, const CloudReply &)>;

    CloudRefresh(QObject *parent, Answer answer) : QObject(parent), answer_(std::move(answer)) { }
    // Signs in again as `CommonInformation`'s user over the shared connection, asking for `page`.
    Ticket send(int page = 1);
    // Whether `ticket` was sent after the send of every answer taken so far;
    // then it is taken.
    bool newest(const Ticket &ticket);
    // The last ticket handed out.
    Ticket last() const { return {sent_, page_}; }

private:
    Answer answer_;
    quint64 sent_ = 0;
    int page_ = 1;
    quint64 taken_ = 0;
};

namespace CloudSignIn {
// An accepted cloud sign-in of `user` and `password` (as sent): the account
// becomes the signed-in one, its houses and the server it was reached on are
// kept, and the pair is saved for the next start.
void accept(const QString &user, const QString &password, const CloudReply &reply);
} // namespace CloudSignIn
