#pragma once
#include "Field.h"

// The field prototypes from which every request class clones its fields.
namespace Dictory {
// A copy of the named prototype; an unknown name is a programming error.
Field clone(const char *name);
bool has(const QString &name);
} // namespace Dictory

namespace MessageUtil {
QByteArray pack(const QList<Field> &fields);
}
