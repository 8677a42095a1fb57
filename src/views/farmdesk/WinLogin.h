/*
 * Signs the user in from the desktop form or the inherited phone-shaped one, whichever is shown.
 * Both take the same path: the input is checked, sent in the current mode and answered in one of
 * two handlers. Only an accepted cloud reply sets signedIn; an accepted local one leaves this view
 * in place. The configuration download has to have left its file before a sign-in is sent.
 */
#pragma once
#include "SignInModes.h"

struct LoginReply;
struct CloudReply;

// The livestock desktop edition's only view: a cloud sign-in that, once
// accepted, gives its place to the main window without a move.
class WinLogin : public SignInView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextValue *usercode_windows MEMBER usercode_windows CONSTANT FINAL)
    Q_PROPERTY(TextValue *userpass_windows MEMBER userpass_windows CONSTANT FINAL)
    Q_PROPERTY(ActionValue *login_windows MEMBER login_windows CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_login1 MEMBER bt_login1 CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit1 MEMBER bt_exit1 CONSTANT FINAL)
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
    LabelValue *const windows = new LabelValue(this, "windows");
    LabelValue *const phone = new LabelValue(this, "phone");

    bool downloading() const { return downloading_; }
    bool signedIn() const { return signedIn_; }
    // True for a screen less than 900 high: 899 is compact, 900 is not.
    bool compact() const;

    void button1_clickHandler();
    // Acts on mode 2 only, choosing the cloud and filling in its saved sign-in; other values are
    // ignored.
    void login_windows_clickHandler(int mode);
    void updateConfig();

signals:
    void downloadingChanged();
    void signedInChanged();

protected:
    void created() override;

private:
    // The inputs of the form that is shown: the desktop one, or the inherited phone-shaped one.
    TextValue *userInput() const;
    TextValue *passInput() const;
    void download();
    // Takes the mode the request was sent with, as the form may have changed since; only a local
    // sign-in is saved here.
    void onLoginBack(SignInModes::Mode mode, const LoginReply &reply);
    void onOrvelLoginBack(const QString &user, const QString &password, const CloudReply &reply);
    void notice(const QString &text, const QString &title);
    void setDownloading(bool on);

    // Silences the first download result after the start; later ones are announced.
    bool isFirst = true;
    bool downloading_ = false;
    // Does not go back to false, so a second accepted cloud reply changes nothing.
    bool signedIn_ = false;
};
