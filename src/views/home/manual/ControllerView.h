/*
 * Declares the manual control screen of one zone and its two panes. ControllerView is the
 * QML-facing root: it owns the navigation buttons and the shared keypad, and hands out the device
 * pane and the watering pane as objects that QML reads but cannot create. Each pane keeps the
 * wanted outputs as text masks beside the toggles that show them, takes zone replies through
 * onDataReceived(), and reports through runningChanged() whether it is running. The repeat timer
 * belongs to the DeviceControllerView class rather than to one object, so it can be stopped
 * without a pane at hand.
 */
#pragma once
#include "Clock.h"
#include "Inputs.h"
#include "Values.h"
#include "View.h"

class ManualControlMessage;
class QueryRoomListRequest;
struct ZoneReply;

// The zone's readings as the manual panes show them.
struct ManualReadings {
    // Raw pointers without initialisers: fill in all four before show() is called. show() is const
    // because it changes the labels pointed to, not this struct.
    LabelValue *serial, *temperature, *wet, *light;
    void show(const ZoneReply &reply, int index) const;
};

// The device pane: the zone's 32 outputs switched by hand with message 15.
class DeviceControllerView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a pane of the manual control view")
    Q_PROPERTY(QVariantList switchers READ switchers CONSTANT FINAL)
    Q_PROPERTY(QVariantList waters READ watersList CONSTANT FINAL)
    Q_PROPERTY(ActionValue *start MEMBER start CONSTANT FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)
    Q_PROPERTY(LabelValue *lb_serial MEMBER lb_serial CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_temperature MEMBER lb_temperature CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_wet MEMBER lb_wet CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_light_value MEMBER lb_light_value CONSTANT FINAL)
public:
    // The one repeat of manual control in the whole application.
    static inline TimerSlot interval{"DeviceControllerView.interval"};

    explicit DeviceControllerView(View *host);
    ~DeviceControllerView() override;

    QList<ToggleValue *> switchToggles, waterToggles;
    // This and the const pointers below have no initialiser here, so the constructor must set them
    // in its initialiser list. QML may treat them as CONSTANT because the pointers stay the same
    // while the values behind them change.
    ActionValue *const start;
    LabelValue *const lb_serial;
    LabelValue *const lb_temperature;
    LabelValue *const lb_wet;
    LabelValue *const lb_light_value;
    ToggleValue *const net_setup_flag;

    // One character per output, sixteen here and sixteen in waters, which makes up the 32. Both
    // start as all '0'.
    QString switchs = QString(16, QLatin1Char('0'));
    QString waters = QString(16, QLatin1Char('0'));

    QVariantList switchers() const;
    QVariantList watersList() const;
    // QML rereads this only after runningChanged(), so a change to running_ has to be followed by
    // that signal.
    bool running() const { return running_; }

    void onDataReceived(const ZoneReply &reply);
    void button1_clickHandler();
    void switcherHandler(int p);
    void waterHandler(int p);
    // Takes no masks as arguments. The command held in repeat_ has its own copies of them, so a
    // later change to switchs or waters does not alter what is held there.
    void periodSend(const QString &control, const QString &netFlag);
    void sendCommand(const QString &control, const QString &netFlag);
    QString getNetFlag() const;
    // Static like the timer it clears, so a caller needs no pointer to the pane.
    static void stopDevCtl() { interval.clear(); }

signals:
    void runningChanged();

private:
    void setRunning(bool on);
    void mutex_clickHandler(ToggleValue *turnedOn);
    void readMasks();
    bool visitor() const;
    void repeat();

    // The repeated command: control, both masks and the net flag as first sent.
    QStringList repeat_;

    View *host_;
    ManualControlMessage *message_;
    bool running_ = false;
};

// The watering pane: up to ten valves, each with its duration in seconds.
class WaterControllerView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a pane of the manual control view")
    Q_PROPERTY(QVariantList rows READ rows CONSTANT FINAL)
    Q_PROPERTY(ActionValue *start MEMBER start CONSTANT FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_serial MEMBER lb_serial CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_temperature MEMBER lb_temperature CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_wet MEMBER lb_wet CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_light_value MEMBER lb_light_value CONSTANT FINAL)
public:
    // The keypad comes from the caller and is stored in number_input, the first member declared,
    // so it is already set when the members after it are initialised.
    WaterControllerView(View *host, TextInputNumberputPanel *keypad);

    TextInputNumberputPanel *const number_input;
    // The three lists run in parallel: the names count from 1 and the list indexes from 0, so
    // water_3, time_3 and reset_3 are all at index 2.
    QList<ToggleValue *> valves; // water_1 to water_10
    QList<NumberInput *> times; // time_1 to time_10
    QList<ActionValue *> resets; // reset_1 to reset_10
    ActionValue *const start;
    LabelValue *const lb_serial;
    LabelValue *const lb_temperature;
    LabelValue *const lb_wet;
    LabelValue *const lb_light_value;

    // Sixteen positions, although the pane has at most ten rows; watersTime has one entry for each
    // position, so a position in one is valid in the other.
    QString waters = QString(16, QLatin1Char('0'));
    QStringList watersTime = QStringList(16, QStringLiteral("0"));

    QVariantList rows() const;
    bool running() const { return running_; }

    void onDataReceived(const ZoneReply &reply);
    void button1_clickHandler();
    void waterHandler(int n);
    void time_changeHandler(int n);
    void reset_clickHandler(int n);

signals:
    void runningChanged();

private:
    void setRunning(bool on);
    // Unlike the device pane's sendCommand(), this is given the mask to send, so it can differ
    // from the one in waters.
    void send(const QString &control, const QString &mask, int changed);
    bool refuse();

    View *host_;
    ManualControlMessage *message_;
    bool running_ = false;
};

// Manual control of the selected zone: the device pane, and the watering pane
// built when it is first shown.
class ControllerView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeviceControllerView *device READ device CONSTANT FINAL)
    Q_PROPERTY(WaterControllerView *water READ water NOTIFY waterChanged FINAL)
    Q_PROPERTY(ActionValue *home MEMBER home CONSTANT FINAL)
    Q_PROPERTY(ActionValue *return_detail MEMBER return_detail CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
    Q_PROPERTY(bool lightShown READ lightShown CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
public:
    explicit ControllerView(QQuickItem *parent = nullptr);

    // The members with initialisers here exist before the constructor body runs, so it can connect
    // them at once.
    ActionValue *const home = new ActionValue(this, "home", QStringLiteral("分区一览"));
    ActionValue *const return_detail = new ActionValue(this, "return_detail", QStringLiteral("返回"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));
    // Serves the watering pane's durations.
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");

    DeviceControllerView *device() const { return device_; }
    // Null until showWater() has built the pane, so QML has to cope with null and rebind on
    // waterChanged(). device has no such signal.
    WaterControllerView *water() const { return water_; }
    // Declared CONSTANT, so QML does not look for later changes: the answer must hold for the life
    // of the view.
    bool lightShown() const;
    // Stops the device pane's repeat; builds the watering pane on its first showing.
    Q_INVOKABLE void showWater();

signals:
    void waterChanged();

protected:
    void created() override;

private:
    DeviceControllerView *device_ = nullptr;
    WaterControllerView *water_ = nullptr;
};
