#pragma once
#include <QString>
#include <optional>

// The alarm limits that one desktop keeps for a cloud zone, in a small file of
// the configuration folder named by house port, zone id and "constraintbyair.dat".
struct AlarmLimits {
    QString enable_status, temp_high, temp_low, wet_high, wet_low, light_high, light_low;

    // The file of a zone; none when the port or zone id is more than letters
    // and digits, so that what the server sends cannot steer the name.
    static std::optional<QString> fileName(const QString &port, const QString &roomid);
    // The limits in the file, or none when it does not exist.
    static std::optional<AlarmLimits> read(const QString &port, const QString &roomid);
    // Writes the limits, keeping the file's other keys.
    bool write(const QString &port, const QString &roomid) const;
    // The first refusal of a save ("过高温度不能比过低温度小" and the like), or "".
    QString refusal() const;
};
