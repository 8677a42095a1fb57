#pragma once
#include "Request.h"

#include <array>
#include <optional>

// Factors that turn a gas reading in ppm into mg/m³, in thousandths so that
// scaling stays exact.
namespace AirScalerModulus {
inline constexpr int CO2PPMTOMGM3 = 1964;
inline constexpr int NH3PPMTOMGM3 = 759;
inline constexpr int H2SPPMTOMGM3 = 1521;
} // namespace AirScalerModulus

// The quantities of a livestock zone, as cards show them.
enum SensorKind {
    CONST_TEMPERATURE = 0,
    CONST_WET = 1,
    CONST_CO2 = 2,
    CONST_LIGHT = 3,
    CONST_NH3 = 4,
    CONST_H2S = 5,
};

// What one item of a zone's memory reply puts on a card.
struct MemoryItem {
    // Set when the item names no channel: the card only takes its kind.
    bool typeOnly = false;
    QString value; // the main value, two decimals, with the unit
    std::array<std::optional<QString>, 5> lines; // "第N路…", none for a channel without a value
};

namespace RoomMemory {
// Items by position in the reply.
enum Item { temperature = 0, wet = 1, co2 = 2, light = 3, nh3 = 10, h2s = 11 };
// The channel numbers (1 to 16) whose bits are set in `mask`, ascending.
QList<int> getIndexCode(qint64 mask);
// `text` times scale/1000, rounded to exactly two decimals; "" reads as 0. A
// failed sensor shows "故障", a failed CO2 sensor 0, like every other screen.
QString scaled(const QString &text, int scaleMilli, int kind);
// Reads item `index` of a reply; none when the reply has no such item.
std::optional<MemoryItem> read(
    const QStringList &items, int index, const QString &unit, int scaleMilli, int kind);
} // namespace RoomMemory

// Message 308: the current readings of one zone of a livestock house, handed
// on as the reply's items, unparsed.
class QueryRoomMemoryData : public Request {
    Q_OBJECT
public:
    explicit QueryRoomMemoryData(QObject *parent = nullptr);
    // Sends for CommonInformation's user code and zone as they are now.
    void inquery(std::function<void(const QStringList &items)> callback);
    static QStringList items(const QByteArray &reply);
};
