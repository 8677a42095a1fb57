/*
 * Holds the rules of the three mode boxes and wires them into the shared sign-in form. A click
 * settles the boxes and inputs, mode() turns the boxes into one value, and send() acts on it. The
 * requests are given no address, so send() first sets the shared HostConnection and
 * CommonInformation.
 */
#include "SignInModes.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "LoginRequest.h"
#include "OrvelLoginRequest.h"
#include "Platform.h"
#include "SavedSignIns.h"

// The clicked box itself is not changed, so if the click unticked it, none is ticked and mode()
// gives Default. Without a saved pair the inputs keep their text.
void SignInModes::clicked(
    ToggleValue *clicked, const std::array<ToggleValue *, 3> &boxes, TextValue *user, TextValue *password)
{
    for (ToggleValue *box : boxes)
        if (box != clicked)
            box->setChecked(false);
    const SavedSignIns::Pair pair = clicked == boxes[0] ? SavedSignIns::local
        : clicked == boxes[1]                           ? SavedSignIns::cloud
                                                        : SavedSignIns::monitor;
    if (const auto saved = SavedSignIns::readPair(pair)) {
        user->setText(saved->first);
        password->setText(saved->second);
    }
}

// Were several boxes ticked, Local would win over Monitor, and Monitor over Cloud.
SignInModes::Mode SignInModes::mode(const std::array<ToggleValue *, 3> &boxes)
{
    if (boxes[0]->checked())
        return Mode::Local;
    if (boxes[2]->checked())
        return Mode::Monitor;
    if (boxes[1]->checked())
        return Mode::Cloud;
    return Mode::Default;
}

void SignInModes::send(Mode m, const QString &localAddress, QObject *context, const QString &typed,
    const QString &user, const QString &password, std::function<void(const LoginReply &)> house,
    std::function<void(const CloudReply &)> cloud)
{
    auto &ci = CommonInformation::get();
    switch (m) {
    // Neither callback runs in this mode, so the caller has to continue by itself.
    case Mode::Monitor:
        ci.usercode = typed;
        SavedSignIns::savePair(SavedSignIns::monitor, user, password);
        return;
    case Mode::Cloud:
        ci.isOnOrvel = true;
        HostConnection::setServerip(ci.orvelAddr());
        HostConnection::setPort(PortDefine::baseport);
        ci.loginType = QStringLiteral("1");
        (new OrvelLoginRequest(context))->login(user, password, std::move(cloud));
        return;
    // Local differs from Default only in setting the address first; from there both send the same
    // house request.
    case Mode::Local:
        HostConnection::setServerip(localAddress);
        [[fallthrough]];
    case Mode::Default:
        ci.isOnOrvel = false;
        (new LoginRequest(context))->login(user, password, std::move(house));
        return;
    }
}

SignInView::SignInView(QQuickItem *parent) : View(parent)
{
    img_upd->setIcon(QStringLiteral("refresh"));
    bt_login->setIcon(QStringLiteral("user"));
    bt_exit->setIcon(QStringLiteral("exit"));
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
    // The array order is fixed: SignInModes reads local, cloud and multi-house by position.
    for (ToggleValue *box : {locallogin, orvellogin, testlogin})
        connect(box, &ToggleValue::clicked, this, [this, box] {
            SignInModes::clicked(box, {locallogin, orvellogin, testlogin}, usercode, userpass);
        });
}

SignInModes::Mode SignInView::mode() const { return SignInModes::mode({locallogin, orvellogin, testlogin}); }

// Does not call SignInModes::clicked, which would also load the saved cloud pair into the inputs.
void SignInView::chooseCloud()
{
    orvellogin->setChecked(true);
    locallogin->setChecked(false);
    testlogin->setChecked(false);
}
