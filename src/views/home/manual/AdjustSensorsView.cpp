/*
 * Shows the readings of eight sensors and edits the correction points of the chosen one. created()
 * selects the first sensor and sends the query; the reply fills maps_, one property map for the
 * zone's table and one for the weather station's, and refresh() turns the chosen sensor's entries
 * into rows. savePoint() and deletePoint() change the map in place, renumber the points and call
 * sendSave(), which sends both tables as text. option_ tells onCallback() whether a reply answers
 * the query or a save, so it is set before the request goes out. Editing is refused until a query
 * has succeeded.
 */
#include "AdjustSensorsView.h"

#include "CommonInformation.h"
#include "ControlMessages.h"
#include "NumberText.h"
#include "Platform.h"
#include "Values.h"

#include <limits>

namespace {
// prefix starts the sensor's keys in its property map, table picks maps_[0] (zone) or maps_[1]
// (station), and ratio is the number of stored units in one shown unit: with 10, a shown 25.3 is
// stored as 253.
struct Sensor {
    const char *radio, *prefix;
    int table, ratio;
    const char *caption;
    int columns; // the pair of column captions shown for it
};
// The order is shared: radios, shown, kReadings and the reply's readings use the same index,
// created() hides 2 and 3 by number, and onCallback() names 0, 1, 5 and 6 as the ones in tenths.
// Moving an entry means changing those places too.
const Sensor kSensors[8] = {{"rb_temp", "temperature", 0, 10, "温度", 0}, {"rb_wet", "wet", 0, 10, "湿度", 1},
    {"rb_light1", "light1", 0, 1, "光照1", 2}, {"rb_light2", "light2", 0, 1, "光照2", 2},
    {"rb_co2", "co2", 0, 1, "二氧化碳", 3}, {"rb_ws_temp", "ws_temperature", 1, 10, "气象站温度", 0},
    {"rb_ws_wet", "ws_wet", 1, 10, "气象站湿度", 1}, {"rb_ws_light", "ws_light", 1, 1, "气象站光照", 2}};
// Kept in pairs, collected value first, so that captions 2k and 2k + 1 belong to the sensors whose
// columns is k.
const char *const kColumns[8][2] = {{"col_temp", "采集温度(℃)"}, {"cor_temp", "温度修正(℃)"},
    {"col_wet", "采集湿度(%)"}, {"cor_wet", "湿度修正(%)"}, {"col_light", "采集光照(lux)"},
    {"cor_light", "光照修正(lux)"}, {"col_co2", "采集浓度(ppm)"}, {"cor_co2", "浓度修正(ppm)"}};
const char *const kReadings[8]
    = {"lb_temp", "lb_wet", "lb_light1", "lb_light2", "lb_co2", "lb_ws_temp", "lb_ws_wet", "lb_ws_light"};

// For example temperature, 3 and corvalue give temperature.3.corvalue. Points are numbered from 1,
// and their count is kept under temperature.size.
QString key(const QString &p, int i, const char *what)
{
    return p + QLatin1Char('.') + QString::number(i) + QLatin1Char('.') + QLatin1String(what);
}

// savePoint() and deletePoint() name these two fields again where they move points, so a further
// field has to be added there as well.
const QStringList kPointFields{QStringLiteral("colvalue"), QStringLiteral("corvalue")};

// A sensor's points as its table holds them. The count is the controller's
// claim: absent, negative, beyond an int, no number or below the points
// present, it must neither hide a point nor let a save write over one.
struct Points {
    QList<int> present; // the points present, ascending, whatever the count
    qint64 count = 0; // the stored count where it covers them all, else the last present
};

Points pointsOf(const PropertyMap &m, const QString &p)
{
    Points out;
    out.present = presentEntries(m, p, kPointFields, 1, std::numeric_limits<int>::max());
    const qint64 stored
        = NumberText::integer(m.value(p + QStringLiteral(".size")), 0, std::numeric_limits<int>::max());
    // The larger number wins: with points 1, 2 and 3 present, a stored 2 becomes 3 and a stored 10
    // stays 10. Gaps count too, so points 1 and 4 give at least 4. The 64-bit type leaves room for
    // count + 1.
    out.count = std::max<qint64>(stored, out.present.isEmpty() ? 0 : out.present.last());
    return out;
}

// The ^ separator must match the one onCallback() passes to saveFromString(), as a saved table is
// read back with it on the next query.
QString text(const PropertyMapPtr &map)
{
    Properties p;
    p.saveFromObject(map);
    p.sort();
    return p.readToString(QStringLiteral("^"));
}
} // namespace

AdjustSensorsView::AdjustSensorsView(QQuickItem *parent)
    : ZoneToolView(parent), request_(new AdjustSensorsRequest(this))
{
    for (int i = 0; i < 8; ++i) {
        auto *r = new ToggleValue(this, kSensors[i].radio, QString::fromUtf8(kSensors[i].caption));
        connect(r, &ToggleValue::clicked, this, [this, i] { choose(i); });
        radios << r;
        shown << new LabelValue(this, kReadings[i], QString::fromUtf8(kSensors[i].caption));
    }
    for (const auto &[name, caption] : kColumns)
        captions << new LabelValue(this, name, QString::fromUtf8(caption));
    // The two toggles act as one choice. The clicked one is set again explicitly, so that clicking
    // it twice can't leave both off.
    connect(increase, &ToggleValue::clicked, this, [this] {
        increase->setChecked(true);
        decrease->setChecked(false);
    });
    connect(decrease, &ToggleValue::clicked, this, [this] {
        decrease->setChecked(true);
        increase->setChecked(false);
    });
    connect(save_point, &ActionValue::triggered, this, &AdjustSensorsView::savePoint);
    connect(delete_point, &ActionValue::triggered, this, &AdjustSensorsView::deletePoint);
    // Both maps must exist before the reply comes, because choose(0) in created() leads to
    // refresh(), which dereferences the chosen one.
    maps_[0] = std::make_shared<PropertyMap>();
    maps_[1] = std::make_shared<PropertyMap>();
}

QVariantList AdjustSensorsView::sensors() const { return objectList(radios); }

QVariantList AdjustSensorsView::readings() const { return objectList(shown); }

QVariantList AdjustSensorsView::columns() const { return objectList(captions); }

int AdjustSensorsView::idx() const { return kSensors[chosen_].table; }

void AdjustSensorsView::created()
{
    auto &ci = CommonInformation::get();
    // Needed before choose(0), since refresh() copies the chosen reading's text into the input for
    // the collected value.
    for (auto *l : shown)
        l->setText(QStringLiteral("0"));
    // The two zone light sensors are only hidden, not taken out of the lists, so the other indices
    // still match kSensors.
    if (ci.housetype == HouseType::TORVANE)
        for (int i : {2, 3}) {
            radios[i]->setVisible(false);
            shown[i]->setVisible(false);
        }
    showHeader();
    lb_title->setText(
        QString::number(ci.houseid) + QStringLiteral("号温室") + ci.serial() + QStringLiteral("号区"));
    choose(0);
    option_ = 0;
    request_->send([this](const CorrectionReply &r) { onCallback(r); }, QStringLiteral("0"));
}

void AdjustSensorsView::tell(const QString &text, const QString &title)
{
    // Without a message box host the text is dropped, and the caller goes on as usual.
    if (auto *boxes = CommonInformation::get().messageBoxes)
        boxes->show(text, title);
}

void AdjustSensorsView::choose(int sensor)
{
    chosen_ = sensor;
    for (int i = 0; i < 8; ++i)
        radios[i]->setChecked(i == sensor);
    refresh();
}

// Any code but 00 is reported and leaves readings, tables and rows alone. On success the readings
// are updated for a query and a save alike, but the tables are taken only from a query's reply;
// after a save the edited map stays as it is and refresh() builds the new rows from it.
void AdjustSensorsView::onCallback(const CorrectionReply &r)
{
    if (r.code != QLatin1String("00")) {
        if (option_ == 1)
            tell(QStringLiteral("保存失败") + r.stationTable, QStringLiteral("失败"));
        else
            tell(QStringLiteral("获取传感器校正信息失败"), QStringLiteral("提示"));
        return;
    }
    if (option_ == 1)
        tell(QStringLiteral("保存成功"), QStringLiteral("成功"));
    for (int i = 0; i < 8; ++i) {
        const QString v = r.readings.value(i);
        const bool tenths = i == 0 || i == 1 || i == 5 || i == 6;
        shown[i]->setText(NumberText::isFault(v) ? QStringLiteral("故障/未安装")
                : tenths                         ? NumberText::divide(v, 1)
                                                 : (v.isEmpty() ? QStringLiteral("0") : v));
    }
    if (option_ == 0) {
        queried_ = true;
        const QString tables[2] = {r.zoneTable, r.stationTable};
        // An empty table text replaces neither the held text nor the map. A text that yields no
        // map gives an empty one, because map() and refresh() dereference without a check.
        for (int t = 0; t < 2; ++t)
            if (!tables[t].isEmpty()) {
                texts_[t] = tables[t];
                Properties p;
                p.saveFromString(tables[t], QStringLiteral("^"));
                maps_[t] = p.readToObject();
                if (!maps_[t])
                    maps_[t] = std::make_shared<PropertyMap>();
            }
    }
    refresh();
}

// Rebuilds all that depends on the chosen sensor. It also resets the inputs and the selection, so
// whatever was typed but not saved is lost.
void AdjustSensorsView::refresh()
{
    const Sensor &s = kSensors[chosen_];
    for (int c = 0; c < captions.size(); ++c)
        captions[c]->setVisible(c / 2 == s.columns);
    const QString reading = shown[chosen_]->text();
    bool ok = false;
    // A fault shows words in place of a number; the conversion then fails and the input starts at
    // 0.
    reading.toDouble(&ok);
    col_value->setText(ok ? reading : QStringLiteral("0"));
    increase->setChecked(true);
    decrease->setChecked(false);
    cor_value->setText(QStringLiteral("0"));
    // Deletion waits for the event loop, because the scene may still be bound to these rows until
    // pointsChanged is emitted below.
    for (const QVariant &old : std::as_const(points_))
        old.value<QObject *>()->deleteLater();
    points_.clear();
    pointEntries_.clear();
    selected_ = -1;
    const PropertyMap &m = *maps_[s.table];
    const QString p = QString::fromLatin1(s.prefix);
    // divide() takes decimal places where scale() takes the factor itself, so a ratio other than 1
    // or 10 would need its own case here.
    const int places = s.ratio == 10 ? 1 : 0;
    // A row for each point present, whatever the count says.
    pointEntries_ = pointsOf(m, p).present;
    // A row: the caption, the collected value as text and the correction as unit.
    for (int i : std::as_const(pointEntries_)) {
        auto *row = new LabelValue(this, "point", QString::fromUtf8(s.caption));
        row->setObjectName(QStringLiteral("point%1").arg(i));
        row->setText(NumberText::divide(m.value(key(p, i, "colvalue")), places));
        row->setUnit(NumberText::divide(m.value(key(p, i, "corvalue")), places));
        // The lambda keeps the row's index, not the point's number. With points 1 and 4 present
        // the rows are 0 and 1, and pointEntries_ leads back from row to point.
        const int r = int(points_.size());
        connect(row, &LabelValue::tapped, this, [this, r] { pickRow(r); });
        points_ << QVariant::fromValue(row);
    }
    emit pointsChanged();
}

// Copies a row into the inputs, with the sign of the correction moved to the toggles: -1.5 becomes
// 1.5 with decrease checked, and savePoint() turns that back into -15 for a sensor stored in
// tenths. An index outside the list is ignored.
void AdjustSensorsView::pickRow(int row)
{
    if (row < 0 || row >= points_.size())
        return;
    selected_ = row;
    for (int i = 0; i < points_.size(); ++i)
        points_[i].value<LabelValue *>()->setColor(i == row ? QStringLiteral("selected") : QString());
    const auto *point = points_.at(row).value<LabelValue *>();
    QString col = point->text();
    QString cor = point->unit();
    const bool negative = cor.startsWith(QLatin1Char('-'));
    if (col.startsWith(QLatin1Char('-')))
        col.remove(0, 1);
    if (negative)
        cor.remove(0, 1);
    col_value->setText(col);
    cor_value->setText(cor);
    decrease->setChecked(negative);
    increase->setChecked(!negative);
    emit pointsChanged();
}

// Returns true after telling the user why, so callers just return. It must come before any change
// to the map, since nothing undoes an edit.
bool AdjustSensorsView::refuse()
{
    if (CommonInformation::get().usertype == QLatin1String("2")) {
        tell(QStringLiteral("游客没有权限操作"), QStringLiteral("提示"));
        return true;
    }
    // Empty tables would replace the controller's.
    if (!queried_) {
        tell(QStringLiteral("没有读取到校正表，暂时不能修改，请稍后重新进入"), QStringLiteral("提示"));
        return true;
    }
    return false;
}

// Adds a point or changes the correction of an existing one, keeping the points in ascending order
// of collected value. With 100, 200 and 300 stored as points 1 to 3, saving 250 stops at point 2,
// moves point 3 to 4 and writes the new one as 3.
void AdjustSensorsView::savePoint()
{
    if (refuse())
        return;
    if (col_value->text().isEmpty()) {
        tell(QStringLiteral("请您输入采集值！"), QStringLiteral("错误"));
        return;
    }
    if (cor_value->text().isEmpty()) {
        tell(QStringLiteral("请您输入修正值！"), QStringLiteral("错误"));
        return;
    }
    const Sensor &s = kSensors[chosen_];
    const qint64 col = NumberText::scale(col_value->text(), s.ratio).toLongLong();
    if (col < 0) {
        tell(QStringLiteral("不支持负值修正！"), QStringLiteral("错误"));
        return;
    }
    const qint64 cor
        = NumberText::scale(cor_value->text(), s.ratio).toLongLong() * (decrease->checked() ? -1 : 1);
    PropertyMap &m = map();
    const QString p = QString::fromLatin1(s.prefix);
    const QString sizeKey = p + QStringLiteral(".size");
    const Points points = pointsOf(m, p);
    const auto write = [&](qint64 i, qint64 c, qint64 r) {
        m.insert(key(p, int(i), "colvalue"), QString::number(c));
        m.insert(key(p, int(i), "corvalue"), QString::number(r));
    };
    // From the last point present down: the same collected value changes that
    // point, a smaller one takes the new point right after it.
    qint64 at = 1;
    for (qsizetype j = points.present.size() - 1; j >= 0; --j) {
        const int i = points.present[j];
        const qint64 c = m.value(key(p, i, "colvalue")).toLongLong();
        if (c == col) {
            m.insert(key(p, i, "corvalue"), QString::number(cor));
            // The size is rewritten only if it differs from the count in use, so a size too small
            // for the points present is put right along with the correction.
            if (NumberText::integer(m.value(sizeKey), 0, std::numeric_limits<int>::max(), -1) != points.count)
                m.insert(sizeKey, QString::number(points.count));
            sendSave();
            return;
        }
        if (c < col) {
            at = qint64(i) + 1;
            break;
        }
    }
    // Point numbers are cast to int for the keys. Since the count is never below the last point, a
    // count under the limit guarantees that i + 1 fits below.
    if (points.count >= std::numeric_limits<int>::max()) {
        tell(QStringLiteral("校正点的数目已达上限，不能再添加"), QStringLiteral("错误"));
        return;
    }
    // The points present from `at` on move up by one; a place that one leaves
    // and none fills is emptied.
    for (qsizetype j = points.present.size() - 1; j >= 0 && points.present[j] >= at; --j) {
        // Working from the highest point down means that place i + 1 has already been moved on
        // when point i is written there.
        const int i = points.present[j];
        for (const char *field : {"colvalue", "corvalue"}) {
            const auto it = m.constFind(key(p, i, field));
            if (it != m.cend())
                m.insert(key(p, i + 1, field), *it);
            else
                m.remove(key(p, i + 1, field));
        }
        // Place i needs no emptying if point i - 1 is present, for either that point moves in or
        // the new one is written at i. With points 1 and 4 and at = 2, point 4 goes to 5 and place
        // 4 is emptied.
        if (j == 0 || points.present[j - 1] != i - 1) {
            m.remove(key(p, i, "colvalue"));
            m.remove(key(p, i, "corvalue"));
        }
    }
    write(at, col, cor);
    m.insert(sizeKey, QString::number(points.count + 1));
    sendSave();
}

// Removes the selected row's point and closes up the numbers behind it. With points 1, 2, 3 and 5
// and a count of 5, deleting 2 moves 3 to 2 and 5 to 4, which leaves 1, 2 and 4 with a count of 4;
// the gap between them is kept.
void AdjustSensorsView::deletePoint()
{
    if (refuse())
        return;
    if (selected_ < 0) {
        tell(QStringLiteral("请选择要删除的配置"), QStringLiteral("错误"));
        return;
    }
    PropertyMap &m = map();
    const QString p = QString::fromLatin1(kSensors[chosen_].prefix);
    const Points points = pointsOf(m, p);
    const QList<int> &present = points.present;
    const int r = pointEntries_.value(selected_, selected_ + 1);
    // The later points move down by one; only those present move, so a count
    // far beyond them costs nothing, and the place each leaves is emptied.
    const auto clear = [&](int i) {
        m.remove(key(p, i, "colvalue"));
        m.remove(key(p, i, "corvalue"));
    };
    clear(r);
    // Ascending order matters here: place i - 1 is already cleared, moved on or empty when point i
    // is written to it.
    for (qsizetype j = 0; j < present.size(); ++j) {
        const int i = present[j];
        if (i <= r)
            continue;
        for (const char *field : {"colvalue", "corvalue"}) {
            const auto it = m.constFind(key(p, i, field));
            if (it != m.cend())
                m.insert(key(p, i - 1, field), *it);
            else
                m.remove(key(p, i - 1, field));
        }
        if (j + 1 == present.size() || present[j + 1] != i + 1)
            clear(i);
    }
    m.insert(p + QStringLiteral(".size"), QString::number(std::max<qint64>(0, points.count - 1)));
    sendSave();
}

// Only the chosen sensor's table is written out from its map; the other goes back as the text held
// for it. The new text is kept only once send() has accepted the request.
void AdjustSensorsView::sendSave()
{
    option_ = 1;
    QString tables[2] = {texts_[0], texts_[1]};
    tables[idx()] = text(maps_[idx()]);
    if (!request_->send({}, QStringLiteral("1"), tables[0], tables[1])) {
        tell(QStringLiteral("校正表太长，无法保存"), QStringLiteral("失败"));
        return;
    }
    texts_[idx()] = tables[idx()];
}
