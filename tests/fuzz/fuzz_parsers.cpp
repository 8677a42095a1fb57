// One fuzz target for the parsers that read what comes over the network: the
// replies of the request classes, the cloud's house and enterprise lists, the
// SOAP answer, the service description, the house-type catalogue and the
// configuration text. The first byte picks the parser.
#include "ConfigMessages.h"
#include "EnterpriseList.h"
#include "HouseList.h"
#include "HouseTypeUtils.h"
#include "LoginRequest.h"
#include "OrvelLoginRequest.h"
#include "Properties.h"
#include "QueryRoomListRequest.h"
#include "ServiceDescription.h"
#include "SoapService.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 10) {
    case 0:
        QueryRoomListRequest::read(input);
        break;
    case 1:
        LoginRequest::read(input);
        break;
    case 2:
        QueryConfigMessage::fileText(input);
        break;
    case 3:
        OrvelLoginRequest::read(input);
        break;
    case 4:
        HouseTypeUtils::loadFromText(QString::fromUtf8(input));
        HouseTypeUtils::housetypes.clear();
        break;
    case 5: {
        ServiceDescription description(QUrl(QStringLiteral("http://127.0.0.1:3550/service?wsdl")));
        QString error;
        if (description.addDocument(
                QUrl(QStringLiteral("http://127.0.0.1:3550/service?wsdl")), input, &error)) {
            description.takeImports();
            description.operation(QStringLiteral("request"), &error);
        }
        break;
    }
    case 7:
        QueryEnterpriseList::read(QString::fromUtf8(input), (data[0] / 10) % 2 == 1);
        break;
    case 8: {
        // A house list as the cloud sends it, into every form of its rows.
        HouseRoomItem item;
        HouseList::walk(
            QString::fromUtf8(input), [&](const QStringList &house, const QStringList &zone, int) {
                for (auto form : {HouseList::Form::List, HouseList::Form::Wall, HouseList::Form::Desk})
                    HouseList::updateItemData(item, house, zone, form);
            });
        break;
    }
    case 9: {
        // A configuration as the controller serves it. Written back from its
        // map, or sorted, it must read back as the same keys and values.
        Properties served;
        served.saveFromString(QString::fromUtf8(input), QStringLiteral("^"));
        PropertyMap read = *served.readToObject();
        Properties written;
        written.saveFromObject(std::make_shared<PropertyMap>(read));
        read.remove(QString()); // a line "=x" names no key: it is not written back
        Properties again;
        again.saveFromString(written.readToString(), QStringLiteral("^"));
        if (*again.readToObject() != read)
            std::abort();
        served.sort();
        Properties sorted;
        sorted.saveFromString(served.readToString(), QStringLiteral("^"));
        if (*sorted.readToObject() != *served.readToObject())
            std::abort();
        break;
    }
    default:
        SoapService::readReply(input, QStringLiteral("requestResponse"), 200);
        break;
    }
    return 0;
}
