#pragma once
#include <QString>

// Platform and edition codes.
namespace OS {
inline constexpr int ANDROID = 0;
inline constexpr int IOS = 1;
inline constexpr int WINDOWS = 2;
inline constexpr int BREEDING_ANDROID = 6;
inline constexpr int BREEDING_WINDOWS = 7;

// 0, 1 or 2 from the operating system's name.
int getType();
int typeOfSystemName(const QString &systemName);
// The first address of the first active interface that has one, else "".
QString getNetworkAddress();
} // namespace OS

// The cloud server's web-service port; 6550 switches greenhouse wording to livestock.
class PortDefine {
public:
    static int baseport;
};

namespace AutoDpiClass {
// 160, 240 or 320 for this device.
int density();
int densityFor(const QString &systemName, int screenWidth, int screenHeight);
} // namespace AutoDpiClass

namespace HouseType {
inline constexpr int TORVANE = 3;
inline constexpr int QUILLET = 7;
} // namespace HouseType
