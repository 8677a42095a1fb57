#include "LocalConfig.h"

#include "Properties.h"
#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace {
// The zone count with its fraction cut, bounded so that a broken list cannot ask for millions of tiles.
int zoneCount(const QString &text)
{
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(n))
        return 0;
    return int(std::clamp(std::trunc(n), 0.0, double(LocalConfig::kMaxZones)));
}
} // namespace

std::optional<std::vector<LocalRoom>> LocalConfig::parse(const QByteArray &xml)
{
    std::vector<LocalRoom> rooms;
    QXmlStreamReader r(xml);
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (++depth != 2)
                continue;
            const QXmlStreamAttributes a = r.attributes();
            LocalRoom room;
            room.ip = a.value(QLatin1String("ip")).toString();
            room.name = a.value(QLatin1String("name")).toString();
            room.port = a.value(QLatin1String("port")).toString();
            room.user = a.value(QLatin1String("user")).toString();
            room.pass = a.value(QLatin1String("password")).toString();
            bool ok = false;
            room.housetype = a.value(QLatin1String("housetype")).toString().trimmed().toInt(&ok);
            if (!ok)
                room.housetype = 0;
            room.zonesize = zoneCount(a.value(QLatin1String("zone")).toString());
            rooms.push_back(room);
        } else if (r.isEndElement()) {
            --depth;
        }
    }
    if (r.hasError())
        return std::nullopt;
    return rooms;
}

std::optional<QByteArray> LocalConfig::forStorage(const QByteArray &xml)
{
    QByteArray out;
    QXmlStreamReader r(xml);
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    int depth = 0;
    bool root = false;
    while (!r.atEnd()) {
        r.readNext();
        switch (r.tokenType()) {
        case QXmlStreamReader::StartDocument:
            w.writeStartDocument();
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            root = true;
            w.writeStartElement(r.qualifiedName().toString());
            for (const QXmlStreamAttribute &a : r.attributes())
                if (!(depth == 2 && a.qualifiedName() == QLatin1String("password")))
                    w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            w.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (!r.isWhitespace())
                w.writeCharacters(r.text().toString());
            break;
        case QXmlStreamReader::EndDocument:
            w.writeEndDocument();
            break;
        default:
            break; // comments, processing instructions and the doctype are not kept
        }
    }
    if (r.hasError() || !root)
        return std::nullopt;
    return out;
}

bool LocalConfig::store(const QByteArray &xml) { return Properties::writeFile(fileName, xml); }

void LocalConfig::load(bool)
{
    const auto path = Properties::pathOf(fileName);
    if (!path || !QFileInfo(*path).isFile())
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        houselist.clear();
        return;
    }
    houselist = parse(file.readAll()).value_or(std::vector<LocalRoom>{});
}

std::optional<int> LocalConfig::reachablePort(const LocalRoom &room)
{
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,5}")));
    const QString port = room.port.trimmed();
    if (!Settings::isPlainHost(room.ip) || !digits.match(port).hasMatch())
        return std::nullopt;
    const int n = port.toInt();
    if (n < 1 || n > 65535)
        return std::nullopt;
    return n;
}
