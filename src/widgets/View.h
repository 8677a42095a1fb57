#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class Navigator;

// The base of every screen. The C++ subclass holds behaviour; its Form.qml,
// whose root is the subclass, holds layout. A view is built anew on every
// move and reads what it needs when it is created.
class View : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a view is made by the navigator")
    Q_PROPERTY(QVariant navData READ navData WRITE setNavData NOTIFY navDataChanged FINAL)
    Q_PROPERTY(int designWidth READ designWidth WRITE setDesignWidth NOTIFY designWidthChanged FINAL)
    Q_PROPERTY(bool showExit READ showExit NOTIFY showExitChanged FINAL)
    Q_PROPERTY(bool embedded READ embedded NOTIFY embeddedChanged FINAL)

public:
    explicit View(QQuickItem *parent = nullptr);
    // Deletes the layout before the value objects. By now QML has switched the
    // layout's bindings off, so none of them runs again as its items go; the
    // value objects, children made with new, go only after this, with QObject.
    ~View() override;

    QVariant navData() const { return navData_; }
    void setNavData(const QVariant &data);
    int designWidth() const { return designWidth_; }
    void setDesignWidth(int w);
    bool showExit() const;
    // Shown as a tab of a screen whose header stands for this one's.
    bool embedded() const;

    // Whether a view kind can be opened in this build.
    Q_INVOKABLE bool canOpen(const QString &kind) const;

signals:
    void navDataChanged();
    void designWidthChanged();
    void showExitChanged();
    void embeddedChanged();

protected:
    // Replaces this view by a new view of the kind; the move happens after the
    // current event, so the caller may still touch its members.
    void open(const QString &kind, const QVariant &data = {});
    // Quits the application.
    void quit();
    // A full-screen view keeps the window's size in the shared state and
    // makes the window as large as the screen.
    void fillScreen();
    // Back to the window size that a full-screen view kept, when it kept one.
    void restoreWindow();
    // Called once the layout is complete and the data value set.
    virtual void created() { }
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QVariant navData_;
    int designWidth_ = 720;
};
