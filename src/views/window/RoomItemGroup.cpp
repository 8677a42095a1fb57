/*
 * Keeps one tile of the wall in step with its zone: texts, alarm colours, picture and password
 * box. setData stores the zone's item, but nothing is drawn until create has run; from then on
 * each new item goes through showItem, which sets the texts, rereads the limits and colours last.
 * The picture is reloaded by a timer that arms itself again. All tiles share clob_compare, the box
 * opened last, so that opening one closes another tile's.
 */
#include "RoomItemGroup.h"

#include "CommonInformation.h"
#include "HouseEntry.h"
#include "HouseTypeUtils.h"
#include "OrvelLoginOutBox.h"
#include "PictureFetcher.h"
#include "ShowVideoTitleView.h"

#include <QRegularExpression>

namespace {
const QString kBlack = QStringLiteral("#000000");
const QString kRed = QStringLiteral("#ff0000");
const QString kYellow = QStringLiteral("#ffff00");
// A label showing exactly this text counts as a failed sensor in colourAlarms.
const QString kFaultShown = QStringLiteral("故障");

std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

// A value above its high limit is red, below its low limit yellow, else black;
// a limit or value that is no number does not colour.
QString alarmColour(const QString &shown, qsizetype unitLength, const QString &high, const QString &low)
{
    // Cuts the unit off before reading the number: "36.5℃" with a unit length of 1 gives 36.5,
    // which is red above a high limit of 35. The length is capped because chopped must not be
    // asked for more characters than there are. A value equal to a limit stays black.
    const auto v = number(shown.chopped(std::min(unitLength, shown.size())));
    if (!v)
        return kBlack;
    if (const auto h = number(high); h && *v > *h)
        return kRed;
    if (const auto l = number(low); l && *v < *l)
        return kYellow;
    return kBlack;
}
} // namespace

RoomItemGroup::RoomItemGroup(int column, int row, QQuickItem *host, PictureFetcher *pictures, QObject *parent)
    : QObject(parent),
      column_(column),
      row_(row),
      cellWidth_(width_show),
      cellHeight_(height_show),
      multiple_(multiple),
      host_(host),
      pictures_(pictures)
{
    bt_enter->setIcon(QStringLiteral("lock"));
    bt_alarm->setIcon(QStringLiteral("tune"));
    connect(bt_enter, &ActionValue::triggered, this, [this] { emit entered(this); });
    connect(bt_alarm, &ActionValue::triggered, this, [this] { emit alarmed(this); });
    connect(roompic, &PictureValue::tapped, this, [this] {
        if (!isDemonstration() || !host_)
            return;
        // Built at the first tap and used again for later ones.
        if (!video_)
            video_ = new ShowVideoTitleView(this);
        video_->alert(QString(), host_);
    });
}

// The box is a child of this tile and goes with it, so the shared pointer must let go first, or
// another tile would close a deleted box.
RoomItemGroup::~RoomItemGroup()
{
    if (clob_ && clob_ == clob_compare)
        clob_compare = nullptr;
}

LabelValue *RoomItemGroup::value(const char *name, const char *label)
{
    auto *v = new LabelValue(this, name, QString::fromUtf8(label));
    v->setColor(kBlack);
    return v;
}

LabelValue *RoomItemGroup::caption(const char *name, const char *text)
{
    auto *c = new LabelValue(this, name);
    c->setText(QString::fromUtf8(text));
    return c;
}

QList<LabelValue *> RoomItemGroup::panelValues() const
{
    return positions_
        + QList<LabelValue *>{
            lb_comm, lb_control, lb_temperature, lb_wet, lb_light, lb_radiation, lb_photosyn, lb_co2Density};
}

// QQmlListProperty wants a pointer to a non-const list. showItem pairs positions_ with its
// captions by index, so the order and length must stay as they are.
QQmlListProperty<LabelValue> RoomItemGroup::positionList()
{
    return {this, const_cast<QList<LabelValue *> *>(&positions_)};
}

// Presents the box to QML as a list of none or one. Both functions read clob_ at the time of the
// call, so boxChanged must follow each change of that pointer. The index can be ignored because
// the count never exceeds 1.
QQmlListProperty<OrvelLoginOutBox> RoomItemGroup::boxList()
{
    return {this, nullptr,
        [](QQmlListProperty<OrvelLoginOutBox> *p) -> qsizetype {
            return static_cast<RoomItemGroup *>(p->object)->clob_ ? 1 : 0;
        },
        [](QQmlListProperty<OrvelLoginOutBox> *p, qsizetype) {
            return static_cast<RoomItemGroup *>(p->object)->clob_;
        }};
}

void RoomItemGroup::setData(const HouseRoomItem &item)
{
    // A tile that now shows another zone must not keep the old one's limits,
    // picture or password.
    const bool otherZone = item.addr != data_.addr || item.port != data_.port || item.roomid != data_.roomid
        || item.passwordKey() != data_.passwordKey();
    // Taken before data_ is replaced, since torvane() is asked again afterwards to find a change.
    const bool wasTorvane = torvane();
    data_ = item;
    if (torvane() != wasTorvane)
        emit torvaneChanged();
    if (otherZone)
        emit zoneChanged();
    // Before create the item is only stored; create then does the first drawing.
    if (!isInit_)
        return;
    if (otherZone) {
        // Emptied here because showItem keeps the present limits when a zone has no file;
        // otherwise the old zone's limits would colour the new one.
        limits_ = {};
        dropBox();
        loadPicture();
        // Only a running timer is armed anew, counting from this load; pictures that were stopped
        // stay stopped.
        if (interval_.pending())
            resumePictures();
    }
    showItem();
}

void RoomItemGroup::create()
{
    isInit_ = true;
    showItem();
    loadPicture();
    resumePictures();
}

void RoomItemGroup::showItem()
{
    const HouseTypeString names = HouseTypeUtils::lookup(data_.housetype);
    LabelValue *const captions[] = {
        txt_outernet, txt_innernet, txt_keepwarm, txt_side, txt_sky, txt_keepwarm2, txt_extnet1, txt_extnet2};
    // The captions and positions_ run in parallel, and their names are numbers 10 to 17: index 3
    // takes name 13 for txt_side and for positions_[3].
    for (int i = 0; i < 8; ++i) {
        captions[i]->setText(names.deviceName(10 + i) + QLatin1Char(':'));
        positions_[i]->setLabel(captions[i]->text());
    }

    // Light gives way to radiation and photosyn when torvane() holds, and the other way round.
    const bool tv = torvane();
    for (LabelValue *v : {txt_light, lb_light})
        v->setVisible(!tv);
    for (LabelValue *v : {lb_radiation, txt_radiation, lb_photosyn, txt_photosyn})
        v->setVisible(tv);

    title->setText(data_.name + data_.roomid + QStringLiteral("号区:") + data_.house_comm);
    // Starts from the present colour, so a state other than 在线 (white) or 离线 (red) leaves the
    // background unchanged.
    QString background = background_;
    if (data_.house_comm == QStringLiteral("在线"))
        background = QStringLiteral("#ffffff");
    else if (data_.house_comm == QStringLiteral("离线"))
        background = kRed;
    if (background != background_) {
        background_ = background;
        emit backgroundChanged();
    }

    const std::pair<LabelValue *, const QString *> texts[] = {{lb_comm, &data_.comm},
        {lb_control, &data_.control}, {lb_temperature, &data_.temperature}, {lb_wet, &data_.wet},
        {lb_light, &data_.light}, {lb_radiation, &data_.radiation}, {lb_photosyn, &data_.photosyn},
        {lb_co2Density, &data_.co2Density}, {lb_outnet, &data_.outnet}, {lb_innet, &data_.innet},
        {lb_keepwarm, &data_.keepwarm}, {lb_side, &data_.side}, {lb_skywin, &data_.sky},
        {lb_keepwarm2, &data_.side3}, {lb_extnet1, &data_.extnet1}, {lb_extnet2, &data_.extnet2}};
    for (const auto &[label, text] : texts)
        label->setText(*text);

    // A missing file keeps the limits read before.
    if (auto read = AlarmLimits::read(data_.port, data_.roomid))
        limits_ = std::move(*read);
    lb_comm->setColor(data_.comm_color);
    lb_control->setColor(data_.control_color);
    // Has to follow the texts and the limits, as it reads both.
    colourAlarms();
}

void RoomItemGroup::colourAlarms()
{
    // Any other text, a missing key included, turns the limit colours off.
    const bool on = limits_.enable_status == QLatin1String("1");
    lb_temperature->setColor(
        on ? alarmColour(data_.temperature, 1, limits_.temp_high, limits_.temp_low) : kBlack);
    // The unit here is three characters long: "800lux" is compared as 800.
    lb_light->setColor(on ? alarmColour(data_.light, 3, limits_.light_high, limits_.light_low) : kBlack);
    lb_wet->setColor(on ? alarmColour(data_.wet, 1, limits_.wet_high, limits_.wet_low) : kBlack);
    // These have no limits, so they go back to black, which also clears the colour of an earlier
    // fault.
    for (LabelValue *v : {lb_radiation, lb_photosyn, lb_co2Density, lb_outnet, lb_innet, lb_keepwarm, lb_side,
             lb_skywin, lb_keepwarm2, lb_extnet1, lb_extnet2})
        v->setColor(kBlack);
    // Last, a failed sensor takes its own colour whatever the limits say.
    const std::pair<LabelValue *, const QString *> faults[]
        = {{lb_temperature, &data_.tem_color}, {lb_wet, &data_.wet_color}, {lb_light, &data_.light_color},
            {lb_radiation, &data_.radiation_color}, {lb_photosyn, &data_.photosyn_color},
            {lb_co2Density, &data_.co2Density_color}, {lb_outnet, &data_.outnet_color},
            {lb_innet, &data_.innet_color}, {lb_keepwarm, &data_.keepwarm_color},
            {lb_side, &data_.side_color}, {lb_skywin, &data_.sky_color}, {lb_keepwarm2, &data_.side3_color},
            {lb_extnet1, &data_.extnet1_color}, {lb_extnet2, &data_.extnet2_color}};
    for (const auto &[label, colour] : faults)
        if (label->text() == kFaultShown)
            label->setColor(*colour);
}

QUrl RoomItemGroup::pictureUrl(const QString &host, int webPort, const QString &port, const QString &roomid)
{
    // Digits only: what the server sends names a picture, never another path or host.
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,12}")));
    // One failed check gives an empty URL, which loadPicture takes as having nothing to fetch.
    if (!Settings::isPlainHost(host) || !digits.match(port).hasMatch() || !digits.match(roomid).hasMatch())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    // Port 80 is the default of http and is left out, as are zero and negative values.
    if (webPort > 0 && webPort != 80)
        url.setPort(webPort);
    // Port 10312 and zone 1 give /pics/10312/1/default.jpg.
    url.setPath(QStringLiteral("/pics/%1/%2/default.jpg").arg(port, roomid));
    return url;
}

void RoomItemGroup::loadPicture()
{
    // Emptied first, so that every reload shows the picture anew.
    roompic->setImage({});
    // Counted up even when no fetch follows, so that an earlier answer cannot fill the emptied
    // picture. If request 5 is still out when the zone changes, pictureAsk_ becomes 6 and answer 5
    // is ignored.
    const quint64 ask = ++pictureAsk_;
    const auto &ci = CommonInformation::get();
    const QUrl url = pictureUrl(ci.orvelAddr(), ci.settings.cloud_web_port, data_.port, data_.roomid);
    if (!url.isValid() || !pictures_)
        return;
    // Shown at most about half the tile wide, in proportion 4:3.
    const QSize shown(width() / 2, width() * 3 / 8);
    // The tile itself is the asker: once it is destroyed, the fetcher no longer calls back, so the
    // captured this stays valid.
    pictures_->fetch(this, url, shown, [this, ask](const QImage &image) {
        // An older fetch for a zone that this tile no longer shows is dropped.
        if (ask == pictureAsk_)
            roompic->setImage(image);
    });
}

// Ends the repetition only; a fetch already under way still delivers its picture.
void RoomItemGroup::stopPictures() { interval_.clear(); }

// Each run loads the picture and arms the next, so the reloading goes on until stopPictures.
void RoomItemGroup::resumePictures()
{
    interval_.arm(kPictureMs, this, [this] {
        loadPicture();
        resumePictures();
    });
}

bool RoomItemGroup::isDemonstration() const
{
    return data_.port == QLatin1String("10312") && data_.roomid == QLatin1String("1");
}

OrvelLoginOutBox *RoomItemGroup::openBox()
{
    if (clob_compare && clob_compare != clob_)
        clob_compare->close();
    // Set before the box is built, because its constructor already asks HouseEntry for the
    // remembered password. They are set again at each opening, since all tiles share these values.
    HouseEntry::serverAddr = data_.addr;
    HouseEntry::serverPort = data_.port;
    HouseEntry::passwordKey = data_.passwordKey();
    if (!clob_) {
        clob_ = new OrvelLoginOutBox(host_, this);
        connect(clob_, &OrvelLoginOutBox::returned, this, &RoomItemGroup::boxReturned);
        connect(clob_, &OrvelLoginOutBox::accepted, this, &RoomItemGroup::boxAccepted);
        emit boxChanged();
    }
    // Passed at each opening, so a box used again takes the present cell size.
    clob_->setSize({cellWidth_, cellHeight_});
    clob_->show();
    clob_compare = clob_;
    return clob_;
}

void RoomItemGroup::dropBox()
{
    if (!clob_)
        return;
    // Read before close, which resets it.
    const bool wasOpen = clob_->shown();
    if (clob_ == clob_compare)
        clob_compare = nullptr;
    clob_->close();
    clob_->deleteLater();
    // Cleared before boxChanged, so that QML finds an empty list when it reacts.
    clob_ = nullptr;
    emit boxChanged();
    // close emits no returned signal, so an open box that is dropped has to be reported to the
    // wall here.
    if (wasOpen)
        emit boxReturned();
}

// Closes the box opened last, whichever tile it belongs to. The tile keeps its clob_ and can show
// it again. restoreCloud is called only if the box was still open.
void RoomItemGroup::clearClob()
{
    if (!clob_compare)
        return;
    const bool wasOpen = clob_compare->shown();
    clob_compare->close();
    clob_compare = nullptr;
    if (wasOpen)
        HouseEntry::restoreCloud();
}
