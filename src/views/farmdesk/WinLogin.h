#pragma once
#include "SignInModes.h"
#include "Values.h"
#include "View.h"

struct LoginReply;
struct CloudReply;

// The livestock desktop edition's only view: a cloud sign-in that, once
// accepted, gives its place to the main window without a move.
class WinLogin : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextValue *usercode_windows MEMBER usercode_windows CONSTANT FINAL)
    Q_PROPERTY(TextValue *userpass_windows MEMBER userpass_windows CONSTANT FINAL)
    Q_PROPERTY(ActionValue *login_windows MEMBER login_windows CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_login1 MEMBER bt_login1 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit1 MEMBER bt_exit1 CONSTANT FINAL)
    Q_PROPERTY(TextValue *usercode MEMBER usercode CONSTANT FINAL)
    Q_PROPERTY(TextValue *userpass MEMBER userpass CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *locallogin MEMBER locallogin CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *orvellogin MEMBER orvellogin CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *testlogin MEMBER testlogin CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_login MEMBER bt_login CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
    Q_PROPERTY(ActionValue *img_upd MEMBER img_upd CONSTANT FINAL)
    Q_PROPERTY(LabelValue *warning MEMBER warning CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_update MEMBER bt_update CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_cancel MEMBER bt_cancel CONSTANT FINAL)
    Q_PROPERTY(LabelValue *windows MEMBER windows CONSTANT FINAL)
    Q_PROPERTY(LabelValue *phone MEMBER phone CONSTANT FINAL)
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged FINAL)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged FINAL)
    Q_PROPERTY(bool compact READ compact CONSTANT FINAL)

public:
    explicit WinLogin(QQuickItem *parent = nullptr);
    ~WinLogin() override;

    // The desktop form.
    TextValue *const usercode_windows = new TextValue(this, "usercode_windows", QStringLiteral("用户代码"));
    TextValue *const userpass_windows = new TextValue(this, "userpass_windows", QStringLiteral("密码"));
    ActionValue *const login_windows = new ActionValue(this, "login_windows", QStringLiteral("云端登录"));
    ActionValue *const bt_login1 = new ActionValue(this, "bt_login1", QStringLiteral("登 录"));
    ActionValue *const bt_exit1 = new ActionValue(this, "bt_exit1", QStringLiteral("退出"));
    // The phone-shaped form with its three modes.
    TextValue *const usercode = new TextValue(this, "usercode", QStringLiteral("用户代码"));
    TextValue *const userpass = new TextValue(this, "userpass", QStringLiteral("密码"));
    ToggleValue *const locallogin = new ToggleValue(this, "locallogin", QStringLiteral("本地"));
    ToggleValue *const orvellogin = new ToggleValue(this, "orvellogin", QStringLiteral("云端"));
    ToggleValue *const testlogin = new ToggleValue(this, "testlogin", QStringLiteral("多棚监控"));
    ActionValue *const bt_login = new ActionValue(this, "bt_login", QStringLiteral("登 录"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));
    ActionValue *const img_upd = new ActionValue(this, "img_upd", QStringLiteral("下载系统配置"));
    LabelValue *const warning = new LabelValue(this, "warning");
    ActionValue *const bt_update = new ActionValue(this, "bt_update", QStringLiteral("立即更新"));
    ActionValue *const bt_cancel = new ActionValue(this, "bt_cancel", QStringLiteral("以后再说"));
    LabelValue *const windows = new LabelValue(this, "windows");
    LabelValue *const phone = new LabelValue(this, "phone");

    bool downloading() const { return downloading_; }
    bool signedIn() const { return signedIn_; }
    bool compact() const;

    void button1_clickHandler();
    void login_windows_clickHandler(int mode);
    void updateConfig();

signals:
    void downloadingChanged();
    void signedInChanged();

protected:
    void created() override;

private:
    // The inputs of the form that is shown.
    TextValue *userInput() const;
    TextValue *passInput() const;
    void download();
    void onLoginBack(SignInModes::Mode mode, const LoginReply &reply);
    void onOrvelLoginBack(const QString &user, const QString &password, const CloudReply &reply);
    void boxClicked(ToggleValue *box);
    void notice(const QString &text, const QString &title);
    void setDownloading(bool on);

    bool isFirst = true;
    bool downloading_ = false;
    bool signedIn_ = false;
};
