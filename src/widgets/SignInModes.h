#pragma once
#include "Values.h"
#include "View.h"

#include <array>
#include <functional>

struct LoginReply;
struct CloudReply;

// The three sign-in modes of the login screens, of which at most one is
// ticked: a click on one unticks the others and fills the inputs from that
// mode's saved sign-in.
namespace SignInModes {
// `boxes`: the local-network, cloud and multi-house boxes, in that order.
void clicked(
    ToggleValue *clicked, const std::array<ToggleValue *, 3> &boxes, TextValue *user, TextValue *password);

enum class Mode { Local, Cloud, Monitor, Default };
// The ticked box's mode; none ticked is the house at the address the connection holds.
Mode mode(const std::array<ToggleValue *, 3> &boxes);
// Sends the sign-in of `m` with the trimmed, lower-cased user and password:
// the cloud's (84) for Cloud, a house's (40) for Local (at `localAddress`, the
// port unchanged) and Default. The multi-house mode sends nothing: it records
// the user as typed and saves the pair.
void send(Mode m, const QString &localAddress, QObject *context, const QString &typed, const QString &user,
    const QString &password, std::function<void(const LoginReply &)> house,
    std::function<void(const CloudReply &)> cloud);
} // namespace SignInModes

// The phone-shaped sign-in form that the login screens share: user and
// password, the three mode boxes, sign-in and exit, and the catalogue download
// with its update notice. A click on a box goes through SignInModes::clicked.
class SignInView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the login screens")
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

public:
    explicit SignInView(QQuickItem *parent = nullptr);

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

protected:
    // The mode of the ticked box.
    SignInModes::Mode mode() const;
    // Ticks the cloud box alone.
    void chooseCloud();
};
