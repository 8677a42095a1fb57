#pragma once
#include "Farm.h"

#include <QByteArray>

namespace standin {

// A small JPEG of the zone as a camera over the crop might show it.
QByteArray zonePicture(const House &house, const Zone &zone);

// A PNG street map of the size asked, with a marker in the middle, for the static map service.
QByteArray mapPicture(int width, int height, const QString &center);

} // namespace standin
