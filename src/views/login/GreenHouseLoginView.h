#pragma once
#include "SignInModes.h"
#include "Values.h"
#include "View.h"

struct LoginReply;

// The first view: signs a user in to a controller on the farm network, to the
// cloud, or into the local multi-house monitor, and fetches the house-type
// catalogue first.
class GreenHouseLoginView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextValue *usercode MEMBER usercode CONSTANT FINAL)
    Q_PROPERTY(TextValue *userpass MEMBER userpass CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *locallogin MEMBER locallogin CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *orvellogin MEMBER orvellogin CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *testlogin MEMBER testlogin CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_login MEMBER bt_login CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
    Q_PROPERTY(ActionValue *img_upd MEMBER img_upd CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_update MEMBER bt_update CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_cancel MEMBER bt_cancel CONSTANT FINAL)
    Q_PROPERTY(LabelValue *warning MEMBER warning CONSTANT FINAL)
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged FINAL)
    Q_PROPERTY(bool livestock READ livestock CONSTANT FINAL)
    Q_PROPERTY(bool noticeShown READ noticeShown NOTIFY noticeShownChanged FINAL)
    Q_PROPERTY(QString version READ version CONSTANT FINAL)

public:
    explicit GreenHouseLoginView(QQuickItem *parent = nullptr);

    TextValue *const usercode = new TextValue(this, "usercode", QStringLiteral("用户代码"));
    TextValue *const userpass = new TextValue(this, "userpass", QStringLiteral("密码"));
    ToggleValue *const locallogin = new ToggleValue(this, "locallogin", QStringLiteral("本地"));
    ToggleValue *const orvellogin = new ToggleValue(this, "orvellogin", QStringLiteral("云端"));
    ToggleValue *const testlogin = new ToggleValue(this, "testlogin", QStringLiteral("多棚监控"));
    ActionValue *const bt_login = new ActionValue(this, "bt_login", QStringLiteral("登 录"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));
    ActionValue *const img_upd = new ActionValue(this, "img_upd", QStringLiteral("下载系统配置"));
    ActionValue *const bt_update = new ActionValue(this, "bt_update", QStringLiteral("立即更新"));
    ActionValue *const bt_cancel = new ActionValue(this, "bt_cancel", QStringLiteral("以后再说"));
    LabelValue *const warning = new LabelValue(this, "warning");

    bool downloading() const { return downloading_; }
    bool livestock() const;
    bool noticeShown() const { return noticeShown_; }
    QString version() const;

    void bt_login_clickHandler();
    void img_upd_clickHandler();
    void bt_exit_clickHandler();
    void checkbox_clickHandler(ToggleValue *clicked);

signals:
    void downloadingChanged();
    void noticeShownChanged();

protected:
    // What sets the livestock phone's login apart.
    struct Edition {
        QString houseLanding, cloudLanding;
        bool httpCatalogue = false; // fetched over HTTP at every start
    };
    GreenHouseLoginView(QQuickItem *parent, Edition edition);
    void created() override;

private:
    bool hosted() const;
    void download();
    void downloadHttp(bool asked);
    void onDownloaded(const QString &catalogue);
    void onHouseReply(SignInModes::Mode mode, const LoginReply &reply);
    void onHostedReply(const LoginReply &reply);
    void onCloudReply(const QString &user, const QString &password, const QString &code,
        const QString &usertype, const QString &houses);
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
