#pragma once
#include "HouseTypeUtils.h"
#include "Properties.h"
#include "Settings.h"
#include "Ui.h"

#include <QObject>
#include <QStringList>
#include <optional>

// The application state that every screen shares. One instance per run;
// tests make a fresh one with reset().
class CommonInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY serialChanged FINAL)
    Q_PROPERTY(bool showExit READ showExit WRITE setShowExit NOTIFY showExitChanged FINAL)
    Q_PROPERTY(QString orvelAddr READ orvelAddr WRITE setOrvelAddr NOTIFY orvelAddrChanged FINAL)

public:
    static CommonInformation &get();
    // Drops all state and starts again from the initial values.
    static void reset();

    static inline const QString version = QStringLiteral("3.5.3");
    static QString CONFIG_FOLDER() { return Properties::configFolder(); }

    Settings settings;

    // Platform, display and start-up
    int os = 0;
    ViewNavigator *navigator = nullptr;
    MessageBoxes *messageBoxes = nullptr;
    int applicationDPI = 160;
    double resScaling = 1;
    bool standalone = true;
    std::optional<int> n_width, n_height;

    // Signed-in user and house. The empty texts are not null: a null text
    // would leave its field out of a message sent before any sign-in.
    QString usercode{""}, passwd{""}, usertype{""};
    QString loginType = QStringLiteral("0");
    bool isOnOrvel = false;
    QString wifiAddress{""};
    int housetype = 0;
    int houseid = 0;
    HouseTypeString house_type_ui_Strings;

    // Cloud account
    int orvelPort = 3550;
    QString orvelUserCode{""}, orvelUserPwd{""}, orvelHouses;
    // The account's own user type, put back when the user leaves a house for the cloud list.
    QString orvelUserType{""};

    // `status` of the zone list: set by a local-monitor sign-in and never
    // cleared; the zone list then leads back to the local monitor.
    bool roomListStatus = false;

    // Selected zone and hand-overs
    int roomListSelectedIndex = 0;
    QList<QStringList> cameras;
    QString m_port;
    bool isEdit = false, isInquireOnly = false;
    int index = 0;
    // Whether the time-point list may still warn of a missing "00:00:00" point:
    // it warns once in a run at most.
    bool isAlert = true;

    // Configuration stores
    PropertyMapPtr config;
    std::unique_ptr<Properties> configProperties;
    std::unique_ptr<Properties> orvelProperties;
    PropertyMapPtr runtimeconfig;
    std::unique_ptr<Properties> runtimeProperties;
    PropertyMapPtr houseConfig;
    std::unique_ptr<Properties> houseConfigProperties;

    QString serial() const { return serial_; }
    void setSerial(const QString &s);
    bool showExit() const { return showExit_; }
    void setShowExit(bool on);
    QString orvelAddr() const { return orvelAddr_; }
    void setOrvelAddr(const QString &a);

signals:
    void serialChanged();
    void showExitChanged();
    void orvelAddrChanged();

private:
    CommonInformation() = default;
    QString serial_;
    bool showExit_ = true;
    QString orvelAddr_;
};
