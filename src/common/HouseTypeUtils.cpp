/*
 * Keeps the catalogue of house types in one static map, keyed by the type's text and filled from
 * an XML file. A download is checked, written to that file and then read back through the same
 * loader that reads the stored file. Each house starts with built-in names, which the catalogue
 * overrides one by one, and lookup() falls back to those names for an unknown type.
 */
#include "HouseTypeUtils.h"

#include "CommonInformation.h"
#include "HttpExchange.h"
#include "SavedSignIns.h"

#include "Properties.h"

#include <QFile>
#include <QXmlStreamReader>

QMap<QString, HouseTypeString> HouseTypeUtils::housetypes;
const QString HouseTypeUtils::fileName = QStringLiteral("houseconfig.xml");

namespace {
// The order matters: the constructor uses index + 1 as the key, so the first name here belongs to
// "1" and the last to "32". Inserting a name in the middle would shift all later keys.
const char *const kSwitches[32] = {"风机1", "风机2", "风机3", "循环风机", "水帘1", "水帘2", "加湿", "补光灯",
    "二氧化碳", "外网进", "外网退", "内网进", "内网退", "内保温进", "内保温退", "侧窗开", "侧窗关", "天窗开",
    "天窗关", "备用网", "备用网", "备用网", "浇水1", "浇水2", "浇水3", "浇水4", "浇水5", "浇水6", "浇水7",
    "浇水8", "浇水9", "浇水10"};
const char *const kDevices[25] = {"风机1", "风机2", "风机3", "循环风机", "水帘1", "水帘2", "加湿", "补光灯",
    "二氧化碳", "外网", "内网", "内保温", "侧窗", "天窗", "备用", "浇水1", "浇水2", "浇水3", "浇水4", "浇水5",
    "浇水6", "浇水7", "浇水8", "浇水9", "浇水10"};

// Overwrites an existing element or appends at the end. Positions restart with each group, so if a
// house has two net groups of two and one entries, the second group's entry replaces the first net
// and the second net stays.
template <typename T> void writeAt(std::vector<T> &list, size_t position, T item)
{
    if (position < list.size())
        list[position] = std::move(item);
    else
        list.push_back(std::move(item));
}
} // namespace

HouseTypeString::HouseTypeString()
{
    for (int i = 0; i < 32; ++i)
        name_switchs.insert(QString::number(i + 1), QString::fromUtf8(kSwitches[i]));
    for (int i = 0; i < 25; ++i)
        name_devices.insert(QString::number(i + 1), QString::fromUtf8(kDevices[i]));
}

bool HouseTypeUtils::isCatalogueText(const QString &text)
{
    // Characters three to five must read "xml", as in "<?xml", so a text without the XML
    // declaration is refused.
    if (text.mid(2, 3) != QLatin1String("xml"))
        return false;
    // Checked as the file will hold it: its lines travel joined by "^".
    QXmlStreamReader xml(PropertiesText::lines(text, QLatin1Char('^')).join(QLatin1Char('\n')));
    // The reader finds errors only as it advances, so the whole text has to be read before
    // hasError() is asked.
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

bool HouseTypeUtils::loadFromText(const QString &text)
{
    // Houses are collected here first, so a text that breaks off halfway leaves the shared map
    // unchanged.
    QMap<QString, HouseTypeString> loaded;
    QStringList order;
    QXmlStreamReader xml(text);
    // Depth 1 is the root, 2 a house, 3 a group within it and 4 an entry of that group; deeper
    // elements are ignored.
    int depth = 0;
    QString houseKey;
    QString groupType;
    size_t netPos = 0, lightPos = 0;
    HouseTypeString *house = nullptr;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const auto attrs = xml.attributes();
            const auto attr = [&](const char *name) { return attrs.value(QLatin1String(name)).toString(); };
            if (depth == 2) {
                houseKey = attr("type");
                // A type that occurs twice in the text starts again from the built-in names, so
                // its last occurrence wins.
                loaded.insert(houseKey, HouseTypeString());
                order << houseKey;
                house = &loaded[houseKey];
                house->displayName = attr("name");
                netPos = lightPos = 0;
            } else if (depth == 3) {
                groupType = attr("type");
                netPos = lightPos = 0;
            } else if (depth == 4 && house) {
                // The group's type decides what its entries are; entries of other group types are
                // skipped. For names, the `off` attribute is the key, so an entry replaces the
                // built-in name of the same number.
                if (groupType == QLatin1String("3"))
                    writeAt(house->nets, netPos++,
                        HouseNet{attr("id"), attr("name"), attr("forward"), attr("backward")});
                else if (groupType == QLatin1String("0"))
                    house->name_switchs.insert(attr("off"), attr("name"));
                else if (groupType == QLatin1String("1"))
                    house->name_devices.insert(attr("off"), attr("name"));
                else if (groupType == QLatin1String("$"))
                    writeAt(house->period_lights, lightPos++,
                        PeriodLight{attr("id"), attr("name"), attr("offset")});
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // A self-closing element also yields an end token, so the depth stays balanced.
            --depth;
        }
    }
    if (xml.hasError())
        return false;
    // The new houses are merged in: a type that this text lacks keeps the entry it had.
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
        housetypes.insert(it.key(), it.value());
    return true;
}

bool HouseTypeUtils::loadHouseTypeStrings()
{
    const auto path = Properties::pathOf(fileName);
    QFile file(path.value_or(QString()));
    if (!path || !file.open(QIODevice::ReadOnly))
        return false;
    return loadFromText(QString::fromUtf8(file.readAll()));
}

HouseTypeString HouseTypeUtils::lookup(int code)
{
    return housetypes.value(QString::number(code), HouseTypeString());
}

QString HouseTypeUtils::storeDownloaded(const QByteArray &body)
{
    QXmlStreamReader r(body);
    bool root = false;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement)
            root = true;
    // The body must be well-formed and hold at least one element, or the stored file is not
    // touched.
    if (!root || r.hasError())
        return QStringLiteral("系统配置格式有误");
    if (!Properties::writeFile(fileName, body))
        return QStringLiteral("无法保存系统配置");
    loadHouseTypeStrings();
    return {};
}

void HouseTypeUtils::download(QObject *context, std::function<void(const QString &problem)> done)
{
    const QUrl url(CommonInformation::get().settings.catalogue_url);
    HttpExchange::get(
        context, url, 30000, [done = std::move(done)](const QByteArray &body, const QString &failure) {
            // A failed transfer skips storing and passes its own text on. `done` is called in
            // either case, with an empty text for success.
            const QString problem = failure.isEmpty() ? storeDownloaded(body) : failure;
            if (problem.isEmpty())
                CheckVersion::updated();
            done(problem);
        });
}
