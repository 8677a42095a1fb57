/*
 * Supplies the parts of hub screens: tabs, an embedded view, radio buttons and the configuration
 * panel. Except for the radio buttons, they ask the navigator whether it has a view kind, and
 * without a navigator every kind counts as missing. Tabs and embedded views ask again at each use,
 * while ConfigCopies asks once, when constructed.
 */
#include "Tabs.h"

#include "CommonInformation.h"
#include "Navigator.h"

namespace {
// Null when no navigator is set or it is of another type, so callers test the result.
Navigator *navigator() { return dynamic_cast<Navigator *>(CommonInformation::get().navigator); }
} // namespace

ViewTabs::ViewTabs(QObject *view, const char *name, QList<Tab> tabs)
    : Value(view, name), tabs_(std::move(tabs))
{ }

// Built afresh on each read. `framed_` is repeated in every entry, which is why setFramed() emits
// tabsChanged.
QVariantList ViewTabs::tabs() const
{
    QVariantList out;
    Navigator *nav = navigator();
    for (const Tab &t : tabs_)
        out.append(QVariantMap{{QStringLiteral("name"), t.name}, {QStringLiteral("caption"), t.caption},
            {QStringLiteral("kind"), t.kind}, {QStringLiteral("enabled"), nav && nav->has(t.kind)},
            {QStringLiteral("framed"), framed_}});
    return out;
}

void ViewTabs::setFramed(bool on)
{
    if (on == framed_)
        return;
    framed_ = on;
    emit tabsChanged();
}

QStringList ViewTabs::names() const
{
    QStringList out;
    for (const Tab &t : tabs_)
        out << t.name;
    return out;
}

// If only the third of three tabs has a known kind, this is 2. A result of 0 can also mean that no
// tab can be shown.
int ViewTabs::first() const
{
    Navigator *nav = navigator();
    for (int i = 0; i < tabs_.size(); ++i)
        if (nav && nav->has(tabs_[i].kind))
            return i;
    return 0;
}

// Removes every tab of that name and signals only if the list became shorter.
void ViewTabs::remove(const QString &name)
{
    const auto n = tabs_.size();
    tabs_.removeIf([&](const Tab &t) { return t.name == name; });
    if (tabs_.size() != n)
        emit tabsChanged();
}

EmbeddedView::EmbeddedView(QQuickItem *parent) : QQuickItem(parent) { setClip(true); }

void EmbeddedView::setKind(const QString &kind)
{
    if (kind == kind_)
        return;
    kind_ = kind;
    emit kindChanged();
    buildWhenReady();
}

void EmbeddedView::setActive(bool on)
{
    if (on == active_)
        return;
    active_ = on;
    emit activeChanged();
    buildWhenReady();
}

bool EmbeddedView::available() const
{
    Navigator *nav = navigator();
    return nav && nav->has(kind_);
}

// QML may set `kind` and `active` in either order while creating the item, so building waits until
// both have their values.
void EmbeddedView::componentComplete()
{
    QQuickItem::componentComplete();
    buildWhenReady();
}

// Called after each change that could complete the conditions. Once a view stands, neither a new
// kind nor going inactive replaces it; `shown_` turns null if the view is destroyed, and a later
// call can then build again.
void EmbeddedView::buildWhenReady()
{
    if (!isComponentComplete() || !active_ || shown_ || !available())
        return;
    shown_ = navigator()->build(kind_, {}, this);
}

// The embedded view gets its size passed on here, as a child item does not follow its parent's
// size by itself.
void EmbeddedView::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (shown_)
        shown_->setSize(now.size());
}

// A button's index is its place in the list. The group does not own the buttons, so they must live
// as long as it is used.
RadioGroup::RadioGroup(QObject *parent, QList<ToggleValue *> buttons)
    : QObject(parent), buttons_(std::move(buttons))
{
    for (int i = 0; i < buttons_.size(); ++i)
        connect(buttons_[i], &ToggleValue::clicked, this, [this, i] { select(i); });
}

int RadioGroup::selected() const
{
    for (int i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->checked())
            return int(i);
    return -1;
}

// Sets every button, the clicked one included, so clicking a selected button leaves it selected.
void RadioGroup::select(int index)
{
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setChecked(i == index);
}

ConfigCopies::ConfigCopies(QObject *view, const char *name) : Value(view, name)
{
    setVisible(false);
    Navigator *nav = navigator();
    // The enabled state is fixed here, so the navigator must be set before the panel is
    // constructed. The press looks the navigator up again.
    for (auto [action, kind] :
        {std::pair{download_from_orvel, "OrvelConfigView"}, {save_to_orvel, "SaveConfigToOrvelView"},
            {download_from_company, "QueryCompanyConfigToOrvelView"},
            {save_to_company, "SaveCompanyConfigToOrvelView"}}) {
        const QString k = QLatin1String(kind);
        action->setEnabled(nav && nav->has(k));
        connect(action, &ActionValue::triggered, this, [k] {
            if (auto *n = CommonInformation::get().navigator)
                n->replace(k);
        });
    }
    connect(download_from_local, &ActionValue::triggered, this, &ConfigCopies::reload);
    connect(close_orvel, &ActionValue::triggered, this, [this] { show(false); });
}

// Visibility is set on each call, but shownChanged is emitted only when the state differs.
void ConfigCopies::show(bool on)
{
    setVisible(on);
    if (on != shown_) {
        shown_ = on;
        emit shownChanged();
    }
}
