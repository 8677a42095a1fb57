/*
 * Describes trigger jobs through two fixed tables, conditions and as-if pairs, and edits the
 * numbered job rows of a configuration. list() derives the full key set of a job from both tables,
 * and remove() relies on that set to shift whole rows. Row lookups go through listed(), so they
 * all stop at the first position without an id. The remaining functions convert and check single
 * values between their typed and stored texts.
 */
#include "TriggerJobs.h"

#include "NumberText.h"

namespace TriggerJobs {

// The table is built on the first call and shared afterwards. Its names become configuration keys
// in list(), so renaming a row changes which stored keys are read, moved and deleted.
const std::array<Condition, 20> &conditions()
{
    using F = Form;
    using S = Shown;
    // A null begin input marks a row without a range: max_temp_diff has an end input alone, and
    // rainsnow has neither. A null message leaves the begin-above-end check out for that row.
    static const std::array<Condition, 20> table{{
        {"temp", "condition1", "start_value1", "end_value1", "温度", "℃", "3,1", F::Tenths, S::Always, "zone",
            "不允许开始温度大于结束温度"},
        {"max_temp_diff", "condition14", nullptr, "end_value14", "最大温差", "℃", "3,1", F::Tenths, S::Always,
            "zone", nullptr},
        {"wet", "condition2", "start_value2", "end_value2", "湿度", "%RH", "3,1,100", F::Tenths, S::Always,
            "zone", "不允许开始湿度大于结束湿度"},
        {"light", "condition3", "start_value3", "end_value3", "光照", "lux", "6,0", F::AsEntered,
            S::ExceptTorvane, "zone", "不允许开始光照大于结束光照"},
        {"air_temp", "condition4", "start_value4", "end_value4", "气象站温度", "℃", "3,1", F::Tenths,
            S::Always, "station", "不允许气象站开始温度大于结束温度"},
        {"air_wet", "condition5", "start_value5", "end_value5", "气象站湿度", "%RH", "3,1,100", F::Tenths,
            S::Always, "station", "不允许气象站开始湿度大于结束湿度"},
        {"air_light", "condition6", "start_value6", "end_value6", "气象站光照", "lux", "6,0", F::AsEntered,
            S::Always, "station", "不允许气象站开始光照大于结束光照"},
        {"windspeed", "condition7", "start_value7", "end_value7", "风速", "m/s", "2,1", F::Tenths, S::Always,
            "station", "不允许开始风速大于结束风速"},
        {"gnd_temp1", "cond_gnd_temp1", "gnd_temp1_start", "gnd_temp1_end", "土壤温度1", "℃", "2,2",
            F::Hundredths, S::Always, "soil", "不允许开始土壤温度1大于结束土壤温度1"},
        {"gnd_wet1", "cond_gnd_wet1", "gnd_wet1_start", "gnd_wet1_end", "土壤湿度1", "%", "3,2,100",
            F::Hundredths, S::Always, "soil", "不允许开始土壤湿度1大于结束土壤湿度1"},
        {"gnd_temp2", "cond_gnd_temp2", "gnd_temp2_start", "gnd_temp2_end", "土壤温度2", "℃", "2,2",
            F::Hundredths, S::Always, "soil", "不允许开始土壤温度2大于结束土壤温度2"},
        {"gnd_wet2", "cond_gnd_wet2", "gnd_wet2_start", "gnd_wet2_end", "土壤湿度2", "%", "3,2,100",
            F::Hundredths, S::Always, "soil", "不允许开始土壤湿度2大于结束土壤湿度2"},
        {"gnd_temp3", "cond_gnd_temp3", "gnd_temp3_start", "gnd_temp3_end", "土壤温度3", "℃", "2,2",
            F::Hundredths, S::Always, "soil", "不允许开始土壤温度3大于结束土壤温度3"},
        {"gnd_wet3", "cond_gnd_wet3", "gnd_wet3_start", "gnd_wet3_end", "土壤湿度3", "%", "3,2,100",
            F::Hundredths, S::Always, "soil", "不允许开始土壤湿度3大于结束土壤湿度3"},
        {"rainsnow", "condition8", nullptr, nullptr, "雨雪", "", "", F::AsEntered, S::Always, "station",
            nullptr},
        {"radiation", "condition9", "start_value9", "end_value9", "总辐射", "W/m²", "4,2", F::HundredthsExact,
            S::TorvaneOnly, "zone", "不允许开始总辐射大于结束总辐射"},
        {"photosyn", "condition10", "start_value10", "end_value10", "有效辐射", "μmol/m²·s", "5,0",
            F::AsEntered, S::TorvaneOnly, "zone", "不允许开始有效辐射大于结束有效辐射"},
        {"co2", "condition11", "start_value11", "end_value11", "二氧化碳", "ppm", "5,0", F::AsEntered,
            S::Always, "zone", "不允许开始二氧化碳大于结束二氧化碳"},
        {"air_radiation", "condition12", "start_value12", "end_value12", "气象站总辐射", "W/m²", "4,2",
            F::HundredthsExact, S::TorvaneOnly, "station", "不允许开始气象站总辐射大于结束气象站总辐射"},
        {"air_photosyn", "condition13", "start_value13", "end_value13", "气象站有效辐射", "μmol/m²·s", "5,0",
            F::AsEntered, S::TorvaneOnly, "station", "不允许开始气象站有效辐射大于结束气象站有效辐射"},
    }};
    return table;
}

// For example, a typed "25.57" is stored as "255" in Tenths and as "2557" in Hundredths.
QString store(Form form, const QString &typed)
{
    switch (form) {
    case Form::Tenths:
        return NumberText::scale(typed, 10);
    case Form::Hundredths:
        return NumberText::scale(typed, 100);
    case Form::HundredthsExact:
        // A text that cannot be shifted is stored as "0".
        return NumberText::shift(typed, 2).value_or(QStringLiteral("0"));
    case Form::AsEntered:
        break;
    }
    return typed;
}

QString show(Form form, const QString &stored)
{
    switch (form) {
    case Form::Tenths:
        return NumberText::divide(stored, 1);
    // Both hundredths forms share one way back, since they differ only in how digits beyond the
    // second decimal are treated when storing.
    case Form::Hundredths:
    case Form::HundredthsExact:
        return NumberText::divide(stored, 2);
    case Form::AsEntered:
        break;
    }
    return stored;
}

double bound(const QString &typed)
{
    const QString t = typed.trimmed();
    return t.isEmpty() ? 0.0 : t.toDouble();
}

// Input name and key differ in one row: the box keep_as_if goes with the key keep_as_warm. Use
// `flag` for configuration keys and `box` for the input.
const std::array<AsIf, 8> &asIfPairs()
{
    static const std::array<AsIf, 8> table{{
        {11, "out_net_as_if", "out_net_as_if"},
        {10, "innet_as_if", "innet_as_if"},
        {8, "keep_as_if", "keep_as_warm"},
        {4, "sky_as_if", "sky_as_if"},
        {3, "side_as_if", "side_as_if"},
        {16, "side3_as_if", "side3_as_if"},
        {17, "extnet1_as_if", "extnet1_as_if"},
        {18, "extnet2_as_if", "extnet2_as_if"},
    }};
    return table;
}

bool asIfValue(const std::optional<QString> &value)
{
    // "05" or "2.5" would put more than one character into the pattern's slot.
    if (!value || value->isEmpty() || value->size() > 2)
        return false;
    // "10" is the one accepted text of two characters; "07" and "-1" fall through to the size test
    // below and fail.
    if (*value == QLatin1String("10"))
        return true;
    // QChar::isDigit() also accepts digits of other scripts, so the code limit keeps this to "0"
    // to "9".
    return value->size() == 1 && value->at(0).isDigit() && value->at(0).unicode() < 128;
}

// Built once from both tables. A job field that is missing here would not travel with its row when
// remove() shifts the later jobs, so a new field has to be added to this list or to one of the
// tables.
const NumberedList &list()
{
    static const NumberedList jobs = [] {
        QStringList fields{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("start"),
            QStringLiteral("end"), QStringLiteral("period_type"), QStringLiteral("period"),
            QStringLiteral("trigger_type"), QStringLiteral("valid"), QStringLiteral("delay_second"),
            QStringLiteral("check_condition")};
        for (const Condition &c : conditions()) {
            const QString name = QLatin1String(c.name);
            fields << name + QStringLiteral(".on");
            // max_temp_diff has no begin input, so it needs its own branch to get its value key.
            // rainsnow matches neither branch and contributes only its `.on` key.
            if (name == QLatin1String("max_temp_diff"))
                fields << name + QStringLiteral(".value");
            else if (c.begin)
                fields << name + QStringLiteral(".begin_value") << name + QStringLiteral(".end_value");
        }
        fields << QStringLiteral("switcher");
        for (const AsIf &a : asIfPairs())
            fields << QLatin1String(a.flag) << QLatin1String(a.flag) + QStringLiteral(".value");
        return NumberedList::of(QStringLiteral("triggerjob"), fields);
    }();
    return jobs;
}

// With a count of 5 and ids at positions 1, 2 and 4, the result is 2: position 4 lies behind the
// gap and is not listed.
int listed(const AutomationConfig &config)
{
    const int count = config.count(list().countKey);
    int k = 0;
    while (k < count && config.has(list().key(k + 1, QStringLiteral("id"))))
        ++k;
    return k;
}

// Several jobs may hold the same id, so all matches are returned, in ascending order.
QList<int> positionsOf(const AutomationConfig &config, const QString &id)
{
    QList<int> out;
    for (int n = 1, k = listed(config); n <= k; ++n)
        if (config.text(list().key(n, QStringLiteral("id"))) == id)
            out << n;
    return out;
}

void remove(AutomationConfig &config, int k, int n)
{
    // A row outside 1 to n changes nothing, which also covers an empty list.
    if (k < 1 || k > n)
        return;
    // Row k is emptied first, then the walk goes upwards so that each row moves into a position
    // already vacated. For k = 2 and n = 4: clear 2, move 3 to 2, move 4 to 3, clear 4, set the
    // count to 3. Walking downwards would overwrite rows before they had moved.
    config.removeEntry(list(), k);
    for (int i = k + 1; i <= n; ++i)
        config.moveEntry(list(), i, i - 1);
    config.removeEntry(list(), n);
    // The new count comes from the caller's n, not from the stored count.
    config.set(list().countKey, QString::number(n - 1));
}

std::optional<int> positionIn(const QString &configText, const QString &id, int preferred)
{
    const AutomationConfig held(PropertiesText::map(PropertiesText::lines(configText, QLatin1Char('^'))));
    const QList<int> at = positionsOf(held, id);
    if (at.isEmpty())
        return std::nullopt;
    // Without a match at `preferred`, the lowest position with this id is taken.
    return at.contains(preferred) ? preferred : at.first();
}

} // namespace TriggerJobs
