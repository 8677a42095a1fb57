#pragma once
#include "Request.h"

#include <QStringList>

// What a named-configuration message answers.
struct NamedConfigReply {
    QString code;
    QString text;
    bool ok() const { return code == QLatin1String("00"); }
    // The names of a list reply, empty pieces included, whatever its code.
    QStringList names() const { return text.split(QLatin1Char('^')); }
    // None for a reply cut inside a field, which is dropped.
    static std::optional<NamedConfigReply> read(const QByteArray &reply);
};

// Messages 46 (the user's own copies) and 48 (the company's): "0" lists the
// names, "1" loads a copy into the working configuration, "2" deletes one,
// "3" saves the configuration under a name; 46 also has "4", the houses that
// a cloud user may see. One object may send several times; each reply is read
// by the option of the send that it answers.
class OrvelConfigRequest : public Request {
    Q_OBJECT
public:
    enum Option { List = 0, Load = 1, Delete = 2, Save = 3, Houses = 4 };
    static constexpr int kMaxNameBytes = 99;

    explicit OrvelConfigRequest(QObject *parent = nullptr, bool company = false);
    // False when nothing was sent: a save whose fields would go out cut.
    bool process(int option, const QString &name, std::function<void(const NamedConfigReply &)> callback);
    bool process2(int option, const QString &name, const QString &usercode,
        std::function<void(const NamedConfigReply &)> callback);

    // A name that the server can keep as it is: no "^", at most 99 bytes.
    static bool validName(const QString &name);
    // Replaces the working configuration by a loaded copy.
    static void applyLoaded(const QString &text);
};

// Message 48: the company's copies, options 0 to 3.
class OrvelConfigCompanyRequest : public OrvelConfigRequest {
    Q_OBJECT
public:
    explicit OrvelConfigCompanyRequest(QObject *parent = nullptr) : OrvelConfigRequest(parent, true) { }
};
