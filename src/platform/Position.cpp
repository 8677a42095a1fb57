/*
 * Creates location sources from the replacement factory when one is set, otherwise from Qt's
 * default; an empty function passed to setSourceFactory restores the default.
 */
#include "Position.h"

#include <QGeoPositionInfoSource>

namespace {
std::function<QGeoPositionInfoSource *(QObject *)> &factory()
{
    static std::function<QGeoPositionInfoSource *(QObject *)> f;
    return f;
}
} // namespace

QGeoPositionInfoSource *Position::createSource(QObject *parent)
{
    if (factory())
        return factory()(parent);
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

void Position::setSourceFactory(std::function<QGeoPositionInfoSource *(QObject *)> f)
{
    factory() = std::move(f);
}
