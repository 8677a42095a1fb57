#pragma once
#include "Request.h"

#include <optional>

// Message 50: the day's accumulated light sum, in micromoles. The controller
// answers for its first zone, so the request is the same for every zone.
class SunsetFindValue : public Request {
    Q_OBJECT
public:
    explicit SunsetFindValue(QObject *parent = nullptr);
    // The callback gets the light sum's text, or none for an error reply or a
    // refusal; a reply cut inside a field is dropped without a call.
    void select_umol(int option, std::function<void(const std::optional<QString> &)> callback);
    static std::optional<QString> read(const QByteArray &reply);
    static bool cut(const QByteArray &reply);
    // The sum in whole millimoles as shown: the integer part of micromoles / 1000.
    static QString shown(const QString &micromoles);
};
