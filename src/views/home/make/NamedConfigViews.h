/*
 * Declares two base screens, one that lists named configurations and one that saves them, with two
 * thin subclasses for each. A subclass only passes the company flag to its base constructor, which
 * chooses between the user's own copies and the company's. The bases create their controls in
 * member initialisers and expose them to QML, while created() and the private methods hold the
 * behaviour. Server traffic goes through the OrvelConfigRequest that each base points to.
 */
#pragma once
#include "Rows.h"
#include "Values.h"
#include "View.h"

struct NamedConfigReply;
// A forward declaration is enough here, as the views hold only a pointer to the request.
class OrvelConfigRequest;

// Lists, loads and deletes the named copies of the zone's configuration kept
// on the server: the user's own (OrvelConfigView) or the company's
// (QueryCompanyConfigToOrvelView).
class NamedConfigListView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one of the two list screens")
    Q_PROPERTY(TextRows *datagrid MEMBER datagrid CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_load MEMBER bt_load CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_delete MEMBER bt_delete CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_back MEMBER bt_back CONSTANT FINAL)
    Q_PROPERTY(ActionValue *home MEMBER home CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)

public:
    // This and the controls below are built before the constructor body runs, with the view as
    // parent. The pointers are const because the properties are CONSTANT: QML is never notified of
    // a new object, so change a control's content and don't replace it.
    TextRows *const datagrid = new TextRows({QStringLiteral("name")}, this);
    LabelValue *const lb_title = new LabelValue(this, "lb_title");
    ActionValue *const bt_load = new ActionValue(this, "bt_load", QStringLiteral("加载配置"));
    ActionValue *const bt_delete = new ActionValue(this, "bt_delete", QStringLiteral("删除配置"));
    ActionValue *const bt_back = new ActionValue(this, "bt_back", QStringLiteral("返回"));
    ActionValue *const home = new ActionValue(this, "home", QStringLiteral("分区一览"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

protected:
    // Protected, so that only a subclass can choose the value of company. QML_UNCREATABLE gives
    // the matching refusal on the QML side.
    NamedConfigListView(QQuickItem *parent, bool company);
    void created() override;

private:
    void load();
    void remove();
    void alert(const QString &text);
    // Has no initialiser here, so the constructor must set it before any method uses it.
    OrvelConfigRequest *request_;
};

class OrvelConfigView : public NamedConfigListView {
    Q_OBJECT
    QML_ELEMENT
public:
    // The default parent lets QML create the view without arguments.
    explicit OrvelConfigView(QQuickItem *parent = nullptr) : NamedConfigListView(parent, false) { }
};

class QueryCompanyConfigToOrvelView : public NamedConfigListView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit QueryCompanyConfigToOrvelView(QQuickItem *parent = nullptr) : NamedConfigListView(parent, true)
    { }
};

// Saves the configuration under a name: as the user's own copy
// (SaveConfigToOrvelView) or the company's (SaveCompanyConfigToOrvelView).
class NamedConfigSaveView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one of the two save screens")
    Q_PROPERTY(TextValue *config_name MEMBER config_name CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_save MEMBER bt_save CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_back MEMBER bt_back CONSTANT FINAL)
    Q_PROPERTY(ActionValue *home MEMBER home CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)

public:
    TextValue *const config_name = new TextValue(this, "config_name", QStringLiteral("配置名称"));
    LabelValue *const lb_title = new LabelValue(this, "lb_title");
    ActionValue *const bt_save = new ActionValue(this, "bt_save", QStringLiteral("保存到服务器"));
    ActionValue *const bt_back = new ActionValue(this, "bt_back", QStringLiteral("返回"));
    ActionValue *const home = new ActionValue(this, "home", QStringLiteral("分区一览"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

protected:
    NamedConfigSaveView(QQuickItem *parent, bool company);
    void created() override;

private:
    void save();
    void askNames();
    void send(const QString &name);
    void box(const QString &text, const QString &title);
    OrvelConfigRequest *request_;
    // No value and an empty list are two different states: no list of names is held, or one is
    // held and has no names in it.
    std::optional<QStringList> names_;
};

class SaveConfigToOrvelView : public NamedConfigSaveView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SaveConfigToOrvelView(QQuickItem *parent = nullptr) : NamedConfigSaveView(parent, false) { }
};

class SaveCompanyConfigToOrvelView : public NamedConfigSaveView {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SaveCompanyConfigToOrvelView(QQuickItem *parent = nullptr)
        : NamedConfigSaveView(parent, true) { }
};
