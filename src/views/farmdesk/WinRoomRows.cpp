/*
 * Turns zone-list replies into records of text and colour and serves them to QML by role. A reply
 * passes through show(), which builds the new records, keeps old rows where the reply was cut
 * short, and finds the picked zone again by its serial. The selection is a plain row number, so it
 * has to be worked out anew whenever the rows change.
 */
#include "WinRoomRows.h"

#include "CommonInformation.h"
#include "NumberText.h"
#include "Platform.h"
#include "ZoneTexts.h"

namespace {
const QString kRed = QStringLiteral("#ff0000");
const QString kGreen = QStringLiteral("#5cc93c");
const QString kYellow = QStringLiteral("#ffff00");
const QString kBlack = QStringLiteral("#000000");

// Starts at Qt::UserRole to stay clear of Qt's own roles. A new entry also needs its case in
// data() and its name in roleNames(), or QML cannot read it.
enum Role {
    Name = Qt::UserRole,
    Serial,
    Comm,
    CommColor,
    Control,
    ControlColor,
    Tem,
    TemColor,
    Wet,
    WetColor,
    Light,
    LightColor,
    Co2,
    Co2Color,
    Radiation,
    RadiationColor,
    Photosynthesis,
    PhotosynthesisColor
};

void put(QString &text, QString &color, const ZoneTexts::Shown &s)
{
    text = s.text;
    color = s.color;
}
} // namespace

// The index i is the zone's place in the reply; the extra lists run parallel to the records and
// are read at the same place.
WinRoomRecord WinRoomRecord::of(const ZoneRecord &zone, const ZoneExtraLists &extra, qsizetype i)
{
    WinRoomRecord r;
    r.serial = zone.at(ZoneRecord::serial);
    // Serial "3" gives the name "3号".
    r.name = r.serial + QStringLiteral("号");
    put(r.comm, r.comm_color, ZoneTexts::comm(zone.at(ZoneRecord::comm_status), kGreen, kRed, kGreen));
    // This list calls temporary control "半自动".
    put(r.control, r.control_color,
        ZoneTexts::control(zone.at(ZoneRecord::control_type), kGreen, kRed, kYellow, kGreen));
    // Only the wording is replaced; the colour chosen for temporary control stays.
    if (r.control == QStringLiteral("临控"))
        r.control = QStringLiteral("半自动");
    put(r.temperature, r.tem_color, ZoneTexts::reading(zone.at(ZoneRecord::temprature), 1, kBlack, kRed));
    put(r.wet, r.wet_color, ZoneTexts::reading(zone.at(ZoneRecord::wet), 1, kBlack, kRed));
    put(r.light, r.light_color, ZoneTexts::reading(zone.at(ZoneRecord::light), 0, kBlack, kRed));
    r.co2_color = kBlack;
    // A fault reads as "0" and stays black, unlike the readings above, which are given red as
    // well. Without a value co2 stays unset, which is not the same as "0".
    if (const auto co2 = extra.value(ZoneExtraLists::co2, i))
        r.co2 = *co2 == NumberText::kFault ? QStringLiteral("0") : *co2;
    // Set beforehand so that the colour roles hold a valid colour even when the reply has no value
    // for them.
    r.radiation_color = r.photosynthesis_color = kBlack;
    if (const auto v = extra.value(ZoneExtraLists::radiation, i)) {
        const auto s = ZoneTexts::reading(*v, 2, kBlack, kRed);
        r.radiation = s.text;
        r.radiation_color = s.color;
    }
    if (const auto v = extra.value(ZoneExtraLists::photosynthesis, i)) {
        const auto s = ZoneTexts::reading(*v, 0, kBlack, kRed);
        r.photosynthesis = s.text;
        r.photosynthesis_color = s.color;
    }
    return r;
}

WinRoomRows::WinRoomRows(QObject *parent, const char *name) : PolledRows(parent)
{
    setObjectName(QLatin1String(name));
}

QVariant WinRoomRows::data(const QModelIndex &index, int role) const
{
    // A view may still ask with an index from before the rows shrank; it gets an empty value
    // instead of a read past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const WinRoomRecord &r = rows_[size_t(index.row())];
    switch (role) {
    case Name:
        return r.name;
    case Serial:
        return r.serial;
    case Comm:
        return r.comm;
    case CommColor:
        return r.comm_color;
    case Control:
        return r.control;
    case ControlColor:
        return r.control_color;
    case Tem:
        return r.temperature;
    case TemColor:
        return r.tem_color;
    case Wet:
        return r.wet;
    case WetColor:
        return r.wet_color;
    case Light:
        return r.light;
    case LightColor:
        return r.light_color;
    case Co2:
        // An unset value reaches QML as an empty string, so a delegate can bind it as text without
        // a check.
        return r.co2.value_or(QString());
    case Co2Color:
        return r.co2_color;
    case Radiation:
        return r.radiation.value_or(QString());
    case RadiationColor:
        return r.radiation_color;
    case Photosynthesis:
        return r.photosynthesis.value_or(QString());
    case PhotosynthesisColor:
        return r.photosynthesis_color;
    default:
        return {};
    }
}

QHash<int, QByteArray> WinRoomRows::roleNames() const
{
    return {{Name, "name"}, {Serial, "serial"}, {Comm, "comm"}, {CommColor, "comm_color"},
        {Control, "control"}, {ControlColor, "control_color"}, {Tem, "tem"}, {TemColor, "tem_color"},
        {Wet, "wet"}, {WetColor, "wet_color"}, {Light, "light"}, {LightColor, "light_color"}, {Co2, "co2"},
        {Co2Color, "co2_color"}, {Radiation, "radiation"}, {RadiationColor, "radiation_color"},
        {Photosynthesis, "photosynthesis"}, {PhotosynthesisColor, "photosynthesis_color"}};
}

void WinRoomRows::show(const ZoneReply &reply)
{
    // The light label is settled when the rows are made, by the house signed in to.
    if (rows_.empty()) {
        // Looked at only while the list is empty; replies that refresh existing rows leave the
        // label alone.
        const bool light = CommonInformation::get().housetype != HouseType::TORVANE;
        if (light != showLight_) {
            showLight_ = light;
            emit showLightChanged();
        }
    }
    // The serial is copied now because the rows it comes from are replaced below.
    const QString picked = selected_ >= 0 ? rows_[size_t(selected_)].serial : QString();
    std::vector<WinRoomRecord> fresh;
    int keep = -1;
    // A zone cut short never shows as live: the rows past the whole records stay as they were.
    for (qsizetype i = 0; i < reply.held; ++i)
        fresh.push_back(WinRoomRecord::of(reply.records.at(i), reply.extra, i));
    // If 2 whole records arrive while 5 rows are shown, rows 0 and 1 are new and rows 2 to 4 are
    // carried over. A complete reply skips this, so zones it no longer lists disappear.
    if (!reply.complete())
        for (size_t i = fresh.size(); i < rows_.size(); ++i)
            fresh.push_back(rows_[i]);
    // Stops at the first match. With nothing picked, or the zone gone, keep stays -1 and the
    // selection is cleared; a zone that moved from row 1 to row 3 stays picked as 3.
    for (size_t i = 0; i < fresh.size() && keep < 0 && !picked.isEmpty(); ++i)
        if (fresh[i].serial == picked)
            keep = int(i);
    // Moves the new records away, so the search by serial has to come before it.
    refill(rows_, std::move(fresh));
    // The picked zone stays picked while the house lists it.
    setSelected(keep);
}

void WinRoomRows::clear()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
    // Comes after the reset, so whoever hears the signal finds the list already empty.
    setSelected(-1);
}

// Does not check the range: callers pass -1 or a row they know to exist, and show() uses the
// stored number as an index. The signal is sent only on a real change.
void WinRoomRows::setSelected(int row)
{
    if (row != selected_) {
        selected_ = row;
        emit selectedChanged();
    }
}
