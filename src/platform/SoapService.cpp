#include "SoapService.h"
struct SoapService::Private { };
SoapService::SoapService(const QUrl &, QObject *parent) : QObject(parent) { }
SoapService::~SoapService() = default;
void SoapService::call(const QString &, const QStringList &, Result, Failure) { }
QUrl SoapService::descriptionUrl() const { return {}; }
bool SoapService::isLoaded() const { return false; }
void SoapService::setCallTimeout(int) { }
