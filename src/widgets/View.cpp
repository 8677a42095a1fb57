#include "View.h"

#include "CommonInformation.h"
#include "Device.h"
#include "Navigator.h"
#include "Tabs.h"

#include <QQuickWindow>

namespace {
QWindow *appWindow()
{
    auto *nav = dynamic_cast<Navigator *>(CommonInformation::get().navigator);
    return nav && nav->stage() ? nav->stage()->window() : nullptr;
}

void fixSize(QWindow *w, QSize size)
{
    w->setMinimumSize(size);
    w->setMaximumSize(size);
    w->resize(size);
}
} // namespace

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

void View::fillScreen()
{
    auto &ci = CommonInformation::get();
    QWindow *w = appWindow();
    if (!w) {
        // The first view is built before the window that shows it.
        connect(
            this, &QQuickItem::windowChanged, this,
            [this](QQuickWindow *window) {
                if (window)
                    fillScreen();
            },
            Qt::SingleShotConnection);
        return;
    }
    const QSize screen = Device::screenSize();
    // Already full-screen: the size kept before stays the one to go back to.
    if (!(w->size() == screen && ci.n_width && ci.n_height)) {
        ci.n_width = w->width();
        ci.n_height = w->height();
    }
    fixSize(w, screen);
}

void View::restoreWindow()
{
    const auto &ci = CommonInformation::get();
    if (QWindow *w = appWindow(); w && ci.n_width && ci.n_height)
        fixSize(w, {*ci.n_width, *ci.n_height});
}

void View::componentComplete()
{
    QQuickItem::componentComplete();
    created();
}

bool View::embedded() const
{
    const auto *host = qobject_cast<EmbeddedView *>(parentItem());
    return host && host->framed();
}

void View::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        emit embeddedChanged();
}

View::~View()
{
    // One item may own another: the guards skip what is already gone.
    const QList<QQuickItem *> items = childItems();
    const QList<QPointer<QQuickItem>> layout(items.cbegin(), items.cend());
    for (const QPointer<QQuickItem> &item : layout)
        delete item.data();
}
