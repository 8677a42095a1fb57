#pragma once
#include <QObject>
#include <functional>

class QGeoPositionInfoSource;

// The device's location service. The source can be replaced, so that a
// recorded track stands for the device.
class Position {
public:
    // A new location source owned by `parent`, or null when the device has none.
    static QGeoPositionInfoSource *createSource(QObject *parent);
    static void setSourceFactory(std::function<QGeoPositionInfoSource *(QObject *)> factory);
};
