/*
 * Uploads the configuration in one pass: start() applies the gates, then proceed() edits a copy of
 * the shared map, writes it into the property store and calls the sender. The shared map takes
 * over the copy's content only when the sender returns true, so a refused or unsent save leaves it
 * untouched. The reply arrives through a callback that does nothing but show a message box.
 */
#include "SaveAndApply.h"

#include "ClimateRules.h"
#include "CommonInformation.h"

#include <QLocale>
#include <QPointer>

const QString SaveAndApply::kVisitor = QStringLiteral("游客没有权限操作");
// The whole text on one line, where a search finds it.
// clang-format off
const QString SaveAndApply::kServerCopy = QStringLiteral("当前查看的配置是云端配置，如果要继续保存生效，请点击\"Ok\"，否则请点击\"Cancel\"取消，然后点击云端...切换到本地配置来重新载入原有配置");
// clang-format on

namespace {
void box(const QString &text, const QString &title)
{
    // Without a message box service the text is dropped and the caller carries on.
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}
} // namespace

std::optional<QString> SaveAndApply::pointWithoutRules(const AutomationConfig &config)
{
    if (!config.has(ClimateRules::kGroupSize))
        return std::nullopt;
    // The first point from 1 up without a rule: a missing point has none, so
    // only the points present are walked.
    const int points = config.count(ClimateRules::kGroupSize);
    // g is the lowest point not yet confirmed. With a count of 4 and points 1, 2 and 4 present,
    // each with rules, p is 4 while g is 3, so the loop stops and point 3 is reported.
    qint64 g = 1;
    for (int p : config.entries(ClimateRules::pointList())) {
        if (p != g || config.count(ClimateRules::pointKey(p, QStringLiteral("rule.size"))) == 0)
            break;
        ++g;
    }
    // Passing the count means that points 1 to the count all have rules; a count of 0 also ends
    // here, as g starts at 1.
    if (g > points)
        return std::nullopt;
    return QStringLiteral("温湿度设定中的[")
        + config.text(ClimateRules::pointKey(int(g), QStringLiteral("start")))
        + QStringLiteral("]时间点没有设定规则，请设定该时间点的规则或删除该时间点，否则不能提交保存！");
}

void SaveAndApply::cleanUp(AutomationConfig &config)
{
    for (int g : config.entries(ClimateRules::pointList()))
        for (const QString &f : ClimateRules::kFrequencyKeys + QStringList{QStringLiteral("netctl.size")}) {
            const QString key = ClimateRules::pointKey(g, f);
            // An absent key is left alone; only a key that is present with a text that is no
            // number goes.
            if (config.has(key) && !config.isNumber(key))
                config.remove(key);
        }
}

void SaveAndApply::stamp(AutomationConfig &config)
{
    config.set(QStringLiteral("size"), QStringLiteral("8"));
    // A stored "7" becomes "8", and an absent version becomes "2".
    const double version = config.number(QStringLiteral("version")).value_or(1);
    config.set(QStringLiteral("version"), QString::number(version + 1, 'g', QLocale::FloatingPointShortest));
}

void SaveAndApply::rebuild(Properties &store, const PropertyMapPtr &map, bool sorted)
{
    store.saveFromObject(map);
    if (sorted)
        store.sort();
}

QString SaveAndApply::replyMessage(const QString &reply, bool detail)
{
    if (reply == QLatin1String("ok"))
        return QStringLiteral("更新成功");
    if (!detail)
        return QStringLiteral("更新失败");
    // The first five characters are cut off, so "fail:full" shows "full"; a reply of five
    // characters or fewer is shown whole.
    return QStringLiteral("更新失败:") + (reply.size() > 5 ? reply.mid(5) : reply);
}

void SaveAndApply::start(QObject *owner, const Steps &steps, bool *orvel, Sender send)
{
    auto &ci = CommonInformation::get();
    if (ci.usertype == QLatin1String("2")) {
        box(kVisitor, QStringLiteral("提示"));
        return;
    }
    if (orvel && *orvel) {
        if (!ci.messageBoxes)
            return;
        // The mark behind `orvel` belongs to the owner, which may be gone when the answer comes.
        // The guarded pointer turns null then, and it must be tested before the mark is written.
        QPointer<QObject> alive(owner);
        ci.messageBoxes->show(kServerCopy, QStringLiteral("警告"), MessageBoxes::OkCancel,
            [alive, orvel, steps, send = std::move(send)](bool ok) {
                if (!ok || !alive)
                    return;
                *orvel = false;
                proceed(steps, send);
            });
        return;
    }
    proceed(steps, send);
}

void SaveAndApply::proceed(const Steps &steps, const Sender &send)
{
    auto &ci = CommonInformation::get();
    AutomationConfig shared;
    // Every point is checked before anything changes, so a refused save leaves the map as it was.
    if (const auto message = pointWithoutRules(shared)) {
        box(*message, steps.checkTitle);
        return;
    }
    AutomationConfig next(std::make_shared<PropertyMap>(shared.map()));
    if (steps.cleanUp)
        cleanUp(next);
    stamp(next);
    if (steps.weather) {
        next.set(
            QStringLiteral("weatherlight"), steps.weather->first ? QStringLiteral("1") : QStringLiteral("0"));
        next.set(QStringLiteral("weatherlight.time"),
            steps.weather->second ? QStringLiteral("1") : QStringLiteral("0"));
    }
    std::optional<Properties> before;
    if (ci.configProperties)
        before = *ci.configProperties;
    else
        ci.configProperties = std::make_unique<Properties>();
    // The sender transmits the store's text, so the store has to be rebuilt before the call.
    rebuild(*ci.configProperties, next.ptr(), steps.sorted);
    const bool detail = steps.replyDetail;
    const bool sent
        = send([detail](const QString &reply) { box(replyMessage(reply, detail), QStringLiteral("提示")); });
    if (!sent) {
        // Nothing left the client: the store and the map stay as they were.
        if (before)
            *ci.configProperties = *before;
        box(QStringLiteral("更新失败:配置太大，无法一次上传"), QStringLiteral("提示"));
        return;
    }
    // The map is committed once the text is sent, without waiting for the reply.
    shared.map() = next.map();
}
