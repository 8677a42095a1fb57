#pragma once
#include "AlarmLimits.h"
#include "Clock.h"
#include "HouseList.h"
#include "Picture.h"
#include "Platform.h"
#include "Values.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QUrl>

class OrvelLoginOutBox;
class ShowVideoTitleView;
class PictureFetcher;

// One tile of the monitoring wall: a zone of the cloud house list with its
// house, the zone's picture, and its values coloured by the alarm limits kept
// on this computer. The wall places it and hands it its item.
class RoomItemGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("placed by the wall")
    Q_PROPERTY(int x READ x CONSTANT FINAL)
    Q_PROPERTY(int y READ y CONSTANT FINAL)
    Q_PROPERTY(int width READ width CONSTANT FINAL)
    Q_PROPERTY(int height READ height CONSTANT FINAL)
    Q_PROPERTY(int fontSize READ fontSize CONSTANT FINAL)
    Q_PROPERTY(QString background READ background NOTIFY backgroundChanged FINAL)
    Q_PROPERTY(bool torvane READ torvane NOTIFY torvaneChanged FINAL)
    Q_PROPERTY(bool demonstration READ isDemonstration NOTIFY zoneChanged FINAL)
    Q_PROPERTY(LabelValue *title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(PictureValue *roompic MEMBER roompic CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_comm MEMBER lb_comm CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_control MEMBER lb_control CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_temperature MEMBER lb_temperature CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_wet MEMBER lb_wet CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_light MEMBER lb_light CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_radiation MEMBER lb_radiation CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_photosyn MEMBER lb_photosyn CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_co2Density MEMBER lb_co2Density CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<LabelValue> positions READ positionList CONSTANT FINAL)
    Q_PROPERTY(OrvelLoginOutBox *clob READ box NOTIFY boxChanged FINAL)
    Q_PROPERTY(QQmlListProperty<OrvelLoginOutBox> boxes READ boxList NOTIFY boxChanged FINAL)
    Q_PROPERTY(ActionValue *bt_enter MEMBER bt_enter CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_alarm MEMBER bt_alarm CONSTANT FINAL)

public:
    static constexpr int kPictureMs = 3600000;
    static constexpr int kGap = 10;

    // The wall's cell size and size factor, set when it places a tile.
    static inline int width_show = 480;
    static inline int height_show = 440;
    static inline double multiple = 1;
    static void setWidth_show(int w) { width_show = w; }
    static void setHeight_show(int h) { height_show = h; }
    static void setMultiple(double m) { multiple = m; }

    // The password box open on the wall, at most one.
    static inline QPointer<OrvelLoginOutBox> clob_compare;
    // Closes the open password box, if any, and goes back to the cloud.
    static void clearClob();

    // A tile at cell (column, row) of the wall `host`; pictures come through `pictures`.
    RoomItemGroup(int column, int row, QQuickItem *host, PictureFetcher *pictures, QObject *parent);
    ~RoomItemGroup() override;

    LabelValue *const title = new LabelValue(this, "title");
    PictureValue *const roompic = new PictureValue(this, "roompic", QStringLiteral("分区图片"));
    LabelValue *const lb_comm = value("lb_comm", "通讯");
    LabelValue *const lb_control = value("lb_control", "控制");
    LabelValue *const lb_temperature = value("lb_temperature", "温度");
    LabelValue *const lb_wet = value("lb_wet", "湿度");
    LabelValue *const lb_light = value("lb_light", "光照");
    LabelValue *const lb_radiation = value("lb_radiation", "辐射(W/m²)");
    LabelValue *const lb_photosyn = value("lb_photosyn", "光合(μmol/m²·s)");
    LabelValue *const lb_co2Density = value("lb_co2Density", "CO₂");
    LabelValue *const lb_outnet = value("lb_outnet", "");
    LabelValue *const lb_innet = value("lb_innet", "");
    LabelValue *const lb_keepwarm = value("lb_keepwarm", "");
    LabelValue *const lb_side = value("lb_side", "");
    LabelValue *const lb_skywin = value("lb_skywin", "");
    LabelValue *const lb_keepwarm2 = value("lb_keepwarm2", "");
    LabelValue *const lb_extnet1 = value("lb_extnet1", "");
    LabelValue *const lb_extnet2 = value("lb_extnet2", "");
    // Captions that change with the zone's house type.
    LabelValue *const txt_light = caption("txt_light", "光照");
    LabelValue *const txt_radiation = caption("txt_radiation", "辐射");
    LabelValue *const txt_photosyn = caption("txt_photosyn", "光合");
    LabelValue *const txt_outernet = caption("txt_outernet", "");
    LabelValue *const txt_innernet = caption("txt_innernet", "");
    LabelValue *const txt_keepwarm = caption("txt_keepwarm", "");
    LabelValue *const txt_side = caption("txt_side", "");
    LabelValue *const txt_sky = caption("txt_sky", "");
    LabelValue *const txt_keepwarm2 = caption("txt_keepwarm2", "");
    LabelValue *const txt_extnet1 = caption("txt_extnet1", "");
    LabelValue *const txt_extnet2 = caption("txt_extnet2", "");
    ActionValue *const bt_enter = new ActionValue(this, "bt_enter", QStringLiteral("进入温室"));
    ActionValue *const bt_alarm = new ActionValue(this, "bt_alarm", QStringLiteral("报警设置"));

    const HouseRoomItem &data() const { return data_; }
    // Shows the item at once once the tile has been created.
    void setData(const HouseRoomItem &item);
    // Marks the tile created: shows its item and starts its pictures.
    void create();
    bool isInit() const { return isInit_; }
    const AlarmLimits &limits() const { return limits_; }

    int x() const { return column_ * cellWidth_; }
    int y() const { return row_ * cellHeight_; }
    int width() const { return cellWidth_ - kGap; }
    int height() const { return cellHeight_ - kGap; }
    int fontSize() const { return int(10 * multiple_ + 18); }
    QString background() const { return background_; }
    bool torvane() const { return data_.housetype == HouseType::TORVANE; }
    // The eight position values; each carries its caption as its label.
    QList<LabelValue *> positions() const { return positions_; }
    // Every value that the tile's panel paints.
    QList<LabelValue *> panelValues() const;
    QQmlListProperty<LabelValue> positionList();

    // The tile's password box, made on first use and kept.
    OrvelLoginOutBox *box() const { return clob_; }
    // The box as a list of none or one, for the layout.
    QQmlListProperty<OrvelLoginOutBox> boxList();
    OrvelLoginOutBox *openBox();
    // Closes and forgets the box; one that was open reports boxReturned.
    void dropBox();

    // The hourly picture reload; stopped while the wall is left or a box is open.
    void stopPictures();
    void resumePictures();
    void loadPicture();
    // Where the zone's picture is fetched; empty when the item's port or zone
    // id would change what is asked for.
    static QUrl pictureUrl(const QString &host, int webPort, const QString &port, const QString &roomid);

    // The demonstration zone plays the built-in camera.
    bool isDemonstration() const;

signals:
    void backgroundChanged();
    void torvaneChanged();
    void zoneChanged();
    void boxChanged();
    void entered(RoomItemGroup *tile);
    void alarmed(RoomItemGroup *tile);
    // This tile's box was closed, by the user or because the tile now shows another zone.
    void boxReturned();
    void boxAccepted();

private:
    LabelValue *value(const char *name, const char *label);
    LabelValue *caption(const char *name, const char *text);
    void showItem();
    void colourAlarms();

    const QList<LabelValue *> positions_{
        lb_outnet, lb_innet, lb_keepwarm, lb_side, lb_skywin, lb_keepwarm2, lb_extnet1, lb_extnet2};
    int column_, row_;
    int cellWidth_, cellHeight_;
    double multiple_;
    QPointer<QQuickItem> host_;
    QPointer<PictureFetcher> pictures_;
    HouseRoomItem data_;
    bool isInit_ = false;
    AlarmLimits limits_;
    QString background_ = QStringLiteral("#ffffff");
    OrvelLoginOutBox *clob_ = nullptr;
    ShowVideoTitleView *video_ = nullptr;
    TimerSlot interval_{"RoomItemGroup.interval"};
    quint64 pictureAsk_ = 0;
};
