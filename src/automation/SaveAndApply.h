#pragma once
#include "AutomationConfig.h"

#include <QObject>
#include <functional>
#include <optional>

// The upload of the whole configuration: the gates, the time-point check and
// clean-up, the stamps, the sorted text and the reply. The screens that upload
// differ only in their Steps.
class SaveAndApply {
public:
    struct Steps {
        bool cleanUp = true; // drop net and frequency keys that are no number
        QString checkTitle = QStringLiteral("提示");
        // The two weather-lighting flags to write, when the screen has them.
        std::optional<std::pair<bool, bool>> weather;
        bool replyDetail = true; // a failure box shows what the controller said
        bool sorted = true; // the lines sorted by character code, else in the map's own order
    };
    // Sends the store's text; false when it could not be sent at all. The
    // callback gets the reply text.
    using Sender = std::function<bool(std::function<void(const QString &reply)>)>;

    // Runs every step in order. `orvel` is the screen's server-copy mark,
    // owned by `owner`; the steps after a question run only while it lives.
    static void start(QObject *owner, const Steps &steps, bool *orvel, Sender send);

    // The message for the first time point without a rule, or none.
    static std::optional<QString> pointWithoutRules(const AutomationConfig &config);
    static void cleanUp(AutomationConfig &config);
    // size 8 and version one up (from 1 when absent or no number).
    static void stamp(AutomationConfig &config);
    // The lines of the map, sorted by character code unless `sorted` is off.
    static void rebuild(Properties &store, const PropertyMapPtr &map, bool sorted = true);
    static QString replyMessage(const QString &reply, bool detail);

    static const QString kVisitor;
    static const QString kServerCopy;

private:
    static void proceed(const Steps &steps, const Sender &send);
};
