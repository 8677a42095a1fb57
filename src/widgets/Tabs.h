#pragma once
#include "Values.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

// The tabs of a hub: each shows a view of a named kind. A tab whose kind is
// not in this build is shown disabled.
class ViewTabs : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged FINAL)
    Q_PROPERTY(int first READ first NOTIFY tabsChanged FINAL)
    // The hub's own header stands for its screens' headers.
    Q_PROPERTY(bool framed READ framed WRITE setFramed NOTIFY tabsChanged FINAL)
public:
    struct Tab {
        QString name;
        QString caption;
        QString kind;
    };
    ViewTabs(QObject *view, const char *name, QList<Tab> tabs);

    bool framed() const { return framed_; }
    void setFramed(bool on);
    // Each tab as {name, caption, kind, enabled, framed}.
    QVariantList tabs() const;
    QStringList names() const;
    // The first tab that can be shown, or 0.
    int first() const;
    void remove(const QString &name);

signals:
    void tabsChanged();

private:
    bool framed_ = false;
    QList<Tab> tabs_;
};

// A view of a named kind shown inside another screen; built when it first
// becomes active, so that a tab not looked at costs nothing.
class EmbeddedView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool available READ available NOTIFY kindChanged FINAL)
    // The host's own frame and header stand for the shown view's header.
    Q_PROPERTY(bool framed MEMBER framed_ NOTIFY framedChanged FINAL)
public:
    explicit EmbeddedView(QQuickItem *parent = nullptr);
    QString kind() const { return kind_; }
    void setKind(const QString &kind);
    bool active() const { return active_; }
    void setActive(bool on);
    bool available() const;
    QQuickItem *shown() const { return shown_; }
    bool framed() const { return framed_; }

signals:
    void kindChanged();
    void activeChanged();
    void framedChanged();

protected:
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void componentComplete() override;

private:
    void buildWhenReady();
    QString kind_;
    bool active_ = false;
    bool framed_ = false;
    QPointer<QQuickItem> shown_;
};

// Radio buttons of one group: a click on one clears the others.
class RadioGroup : public QObject {
    Q_OBJECT
public:
    RadioGroup(QObject *parent, QList<ToggleValue *> buttons);
    // The index of the selected button, or -1.
    int selected() const;
    // Selects one button (or none with -1).
    void select(int index);
    ToggleValue *at(int index) const { return buttons_.value(index); }

private:
    QList<ToggleValue *> buttons_;
};

// The panel of copies of the configuration: the reload from the controller
// and the named copies kept on the server. A button whose screen this build
// lacks is disabled.
class ConfigCopies : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(ActionValue *download_from_local MEMBER download_from_local CONSTANT FINAL)
    Q_PROPERTY(ActionValue *download_from_orvel MEMBER download_from_orvel CONSTANT FINAL)
    Q_PROPERTY(ActionValue *save_to_orvel MEMBER save_to_orvel CONSTANT FINAL)
    Q_PROPERTY(ActionValue *download_from_company MEMBER download_from_company CONSTANT FINAL)
    Q_PROPERTY(ActionValue *save_to_company MEMBER save_to_company CONSTANT FINAL)
    Q_PROPERTY(ActionValue *close_orvel MEMBER close_orvel CONSTANT FINAL)
public:
    ConfigCopies(QObject *view, const char *name);

    ActionValue *const download_from_local
        = new ActionValue(this, "download_from_local", QStringLiteral("切换到本地配置"));
    ActionValue *const download_from_orvel
        = new ActionValue(this, "download_from_orvel", QStringLiteral("载入我的云端配置"));
    ActionValue *const save_to_orvel
        = new ActionValue(this, "save_to_orvel", QStringLiteral("保存到我的云端"));
    ActionValue *const download_from_company
        = new ActionValue(this, "download_from_company", QStringLiteral("载入公司配置"));
    ActionValue *const save_to_company
        = new ActionValue(this, "save_to_company", QStringLiteral("保存为公司配置"));
    ActionValue *const close_orvel = new ActionValue(this, "close_orvel", QStringLiteral("关闭"));

    bool shown() const { return shown_; }
    void show(bool on);

signals:
    void shownChanged();
    // download_from_local was pressed.
    void reload();

private:
    bool shown_ = false;
};
