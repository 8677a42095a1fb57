#pragma once
#include <QtCore>
#include <QtNetwork>
#include <QtQml>
#include <QtQuick>
#include <functional>
#include <memory>
#include <optional>
