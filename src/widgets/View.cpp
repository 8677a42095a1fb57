#include "View.h"

#include "CommonInformation.h"
#include "Device.h"
#include "Navigator.h"

View::View(QQuickItem *parent) : QQuickItem(parent)
{
    connect(&CommonInformation::get(), &CommonInformation::showExitChanged, this, &View::showExitChanged);
}

void View::setNavData(const QVariant &data)
{
    navData_ = data;
    emit navDataChanged();
}

void View::setDesignWidth(int w)
{
    if (w == designWidth_)
        return;
    designWidth_ = w;
    emit designWidthChanged();
}

bool View::showExit() const { return CommonInformation::get().showExit(); }

bool View::canOpen(const QString &kind) const
{
    auto *nav = dynamic_cast<Navigator *>(CommonInformation::get().navigator);
    return nav && nav->has(kind);
}

void View::open(const QString &kind, const QVariant &data)
{
    if (auto *nav = CommonInformation::get().navigator)
        nav->replace(kind, data);
}

void View::quit() { Device::quit(); }

void View::componentComplete()
{
    QQuickItem::componentComplete();
    created();
}
