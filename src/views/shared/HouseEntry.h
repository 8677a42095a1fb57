#pragma once
#include <QObject>
#include <QString>
#include <functional>

struct HouseRoomItem;
struct LoginReply;

// Signing in to one house of the cloud list, shared by the house password
// screen and the wall's password box. The statics are set from the picked
// zone just before the screen or box opens.
class HouseEntry {
public:
    static inline QString serverAddr;
    static inline QString serverPort;
    static inline QString passwordKey;

    // The house of a zone of the cloud list is the one to enter next.
    static void pick(const HouseRoomItem &item);
    // The house's remembered password, or "" without one.
    static QString rememberedPassword();
    // A cloud user code ending in "admin" signs in to a house as "admin".
    static QString adminRule(const QString &usercode);

    struct Outcome {
        std::function<void(const QString &error)> error;
        std::function<void()> refused;
        std::function<void()> accepted;
    };
    // Points the shared connection at the house and sends the sign-in; the
    // request belongs to `owner`. An accepted password is remembered.
    static void login(QObject *owner, const QString &password, Outcome outcome);
    // Back to the cloud server and the cloud account.
    static void restoreCloud();
};
