#pragma once
#include "Request.h"

class Communication;
class ViewNavigator;

// Message 10: fetches a text file of the server by its path.
class QueryConfigMessage : public Request {
    Q_OBJECT
public:
    explicit QueryConfigMessage(QObject *parent = nullptr);
    // Fetches the selected zone's configuration into `config` and, given a
    // navigator, opens the automation menu. A reply that is an error, or ends
    // before its announced length, is no configuration: `failed` learns why and
    // nothing changes. A reply for a zone or server no longer selected is dropped.
    void query(std::function<void(const QList<Field> &)> callback = {}, ViewNavigator *navigator = nullptr,
        std::function<void(const QString &why)> failed = {});
    // The reload from the controller: success is announced, and the automation
    // menu opened, once the configuration has arrived.
    static void reload();
    // Fetches any text file; the callback gets the reply from its tenth character on.
    // A refusal ("err…", such as a file that does not exist) goes to `failed`
    // instead.
    void queryTextFile(const QString &path, std::function<void(const QString &)> callback,
        std::function<void()> failed = {});
    // What a text-file fetch hands on: everything behind the echo and the
    // length, which is not applied; "" for a reply of nine characters or fewer.
    static QString textBehindLength(const QByteArray &reply);

    static QString configPath(const QString &serial);
    // The file text of a reply when it is whole, else none.
    static std::optional<QString> fileText(const QByteArray &reply);
};

// Message 11: uploads the text of `configProperties` whole.
class UpdateConfigMessage : public Request {
    Q_OBJECT
public:
    explicit UpdateConfigMessage(QObject *parent = nullptr);
    // Returns false, sending nothing, when the configuration is too long to travel whole.
    bool update(std::function<void(const QString &reply)> callback = {});
    // Uploads with a request of the application's own, so that the reply is
    // shown even after the user has moved on.
    static bool upload(std::function<void(const QString &reply)> callback);
};

// Message 10 for the house-type catalogue; a catalogue that passes is written
// to houseconfig.xml before the callback learns the reply's fields.
class DownloadHouseUI : public Request {
    Q_OBJECT
public:
    explicit DownloadHouseUI(QObject *parent = nullptr);
    // `stored`: the catalogue passed and is now the file; a failed write keeps the old one.
    void download(std::function<void(const QList<Field> &, bool stored)> callback = {});
};
