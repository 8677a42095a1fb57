#pragma once
#include "SignInModes.h"

struct LoginReply;

// The first view: signs a user in to a controller on the farm network, to the
// cloud, or into the local multi-house monitor, and fetches the house-type
// catalogue first.
class GreenHouseLoginView : public SignInView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged FINAL)
    Q_PROPERTY(bool livestock READ livestock CONSTANT FINAL)
    Q_PROPERTY(bool noticeShown READ noticeShown NOTIFY noticeShownChanged FINAL)
    Q_PROPERTY(QString version READ version CONSTANT FINAL)

public:
    explicit GreenHouseLoginView(QQuickItem *parent = nullptr);

    bool downloading() const { return downloading_; }
    bool livestock() const;
    bool noticeShown() const { return noticeShown_; }
    QString version() const;

    void bt_login_clickHandler();
    void img_upd_clickHandler();

signals:
    void downloadingChanged();
    void noticeShownChanged();

protected:
    // What sets the livestock phone's login apart.
    struct Edition {
        QString houseLanding, cloudLanding;
        bool httpCatalogue = false; // fetched over HTTP at every start
        QString localAddress; // of the local box's controller; empty: the farm network's
    };
    GreenHouseLoginView(QQuickItem *parent, Edition edition);
    void created() override;

private:
    bool hosted() const;
    void download();
    void downloadHttp(bool asked);
    void onDownloaded(bool stored);
    void onHouseReply(SignInModes::Mode mode, const LoginReply &reply);
    void onHostedReply(const LoginReply &reply);
    void onCloudReply(const QString &user, const QString &password, const CloudReply &reply);
    void alert(const QString &text);
    void setDownloading(bool on);
    void setNoticeShown(bool on);

    Edition edition_;
    bool isFirst = true;
    QString serverAddr, serverPort, passwordKey;
    bool downloading_ = false;
    bool noticeShown_ = false;
};

// The first view of the livestock phone edition: the same sign-in, landing on
// the livestock zone and house lists.
class BreedingLogin : public GreenHouseLoginView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BreedingLogin(QQuickItem *parent = nullptr);
};
