#pragma once
#include "Values.h"

#include <array>

// The three sign-in modes of the login screens, of which at most one is
// ticked: a click on one unticks the others and fills the inputs from that
// mode's saved sign-in.
namespace SignInModes {
// `boxes`: the local-network, cloud and multi-house boxes, in that order.
void clicked(
    ToggleValue *clicked, const std::array<ToggleValue *, 3> &boxes, TextValue *user, TextValue *password);
} // namespace SignInModes

struct LoginReply;
struct CloudReply;

namespace SignInModes {
enum class Mode { Local, Cloud, Monitor, Default };
// The ticked box's mode; none ticked is the house at the address the connection holds.
Mode mode(const std::array<ToggleValue *, 3> &boxes);
// Sends the sign-in of `m` with the trimmed, lower-cased user and password:
// the cloud's (84) for Cloud, a house's (40) for Local (on the farm network's
// address) and Default. The multi-house mode sends nothing: it records the user
// as typed and saves the pair.
void send(Mode m, QObject *context, const QString &typed, const QString &user, const QString &password,
    std::function<void(const LoginReply &)> house, std::function<void(const CloudReply &)> cloud);
} // namespace SignInModes
