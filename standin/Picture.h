#pragma once
#include "Farm.h"

#include <QByteArray>

namespace standin {

// A small JPEG of the zone as a camera over the crop might show it.
QByteArray zonePicture(const House &house, const Zone &zone);

} // namespace standin
