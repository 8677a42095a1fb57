#pragma once
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

struct HouseNet {
    QString id, name, forward, backward;
};
struct PeriodLight {
    QString id, name, offset;
};

// The captions of one house type; a new one holds the built-in captions.
struct HouseTypeString {
    HouseTypeString();
    QMap<QString, QString> name_switchs; // keys "1" to "32"
    QMap<QString, QString> name_devices; // keys "1" to "25"
    std::vector<HouseNet> nets;
    std::vector<PeriodLight> period_lights;
    QString displayName;

    QString switchName(int key) const { return name_switchs.value(QString::number(key)); }
    QString deviceName(int key) const { return name_devices.value(QString::number(key)); }
};

class HouseTypeUtils {
public:
    static QMap<QString, HouseTypeString> housetypes;
    static const QString fileName; // "houseconfig.xml"

    // Reads houseconfig.xml of the configuration folder when it exists.
    // Returns false when it is missing or not well-formed (the catalogue then keeps what it held).
    static bool loadHouseTypeStrings();
    // Loads a catalogue text; nothing changes unless it is well-formed.
    static bool loadFromText(const QString &xml);
    // Whether a downloaded text is a catalogue worth storing.
    static bool isCatalogueText(const QString &text);
    // Stores a catalogue downloaded over HTTP and loads it; gives why not, or
    // an empty text. A body that is no XML document leaves the file as it was.
    static QString storeDownloaded(const QByteArray &body);
    // Fetches the catalogue from the configured address, stores it and records
    // the program version; `done` learns why it failed, or an empty text.
    static void download(QObject *context, std::function<void(const QString &problem)> done);
    // The entry of a house-type code, or the built-in captions.
    static HouseTypeString lookup(int code);
};
