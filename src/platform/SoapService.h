#pragma once
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

// A client of one SOAP web service, described by the document at a URL.
//
// The description is loaded on the first call; calls made while it loads go
// out once it has. A description that failed to load fails the calls that
// waited for it, and the next call loads it again. Operation, argument names,
// namespace, style (document/literal wrapped, rpc/literal, rpc/encoded) and
// action come from the description. Calls go to the host that served the
// description, whatever host the description names.
//
// Each call goes out at most once: nothing is ever sent again, on any
// connection. A call unanswered after the call time-out fails. Hung calls do
// not hold up later ones. Every call ends in exactly one of its two callbacks,
// unless the service object is destroyed first. Calls are made, and callbacks
// run, on the thread that the service object lives in.
class SoapService : public QObject {
    Q_OBJECT
public:
    using Result = std::function<void(const QString &text)>;
    using Failure = std::function<void(const QString &reason)>;

    explicit SoapService(const QUrl &descriptionUrl, QObject *parent = nullptr);
    ~SoapService() override;

    // Arguments are given in the order of the operation's parts.
    void call(
        const QString &operation, const QStringList &arguments, Result onResult, Failure onFailure = {});

    QUrl descriptionUrl() const;
    // Reads one answer: the result text, or why the call failed.
    struct Outcome {
        bool ok = false;
        QString text;
    };
    static Outcome readReply(const QByteArray &body, const QString &responseName, int status);
    bool isLoaded() const;
    void setCallTimeout(int ms); // 60 000 unless set

private:
    struct Private;
    std::unique_ptr<Private> d;
};
