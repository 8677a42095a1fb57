#pragma once
#include "Settings.h"

#include <QObject>
#include <QStringList>
#include <memory>

class Navigator;
class PopupHost;
class QQmlEngine;
class QQmlComponent;
class QQuickItem;
class QQuickWindow;
class QThread;

// The application: one window holding one view navigator.
class Tendwell : public QObject {
    Q_OBJECT
public:
    struct Options {
        Settings settings;
        QStringList arguments; // the launch's own arguments
    };
    explicit Tendwell(const Options &options, QObject *parent = nullptr);
    ~Tendwell() override;

    // The start-up sequence, once the first layout is complete.
    void initme();
    // The launch and every later invocation.
    void onInvokeEvent(const QStringList &arguments);

    QQuickWindow *window() const;
    QQuickItem *stage() const;
    Navigator *navigator() const { return navigator_.get(); }
    QQmlEngine *engine() const { return engine_.get(); }

    static int editionCode(const Settings &settings);
    // The view that a launch of this edition opens on.
    static QString firstKind(int edition);
    // Moves every entry of the private storage folder into the configuration folder.
    static void moveStoredFiles();

private:
    // Made once the first view is built, with the stage in it.
    void makeWindow();
    // On Windows the window is as high as the screen less 50 pixels.
    void fitToScreen();
    Options options_;
    std::unique_ptr<QQmlEngine> engine_;
    // The first view's layout, loading while the window is made.
    std::unique_ptr<QQmlComponent> firstForm_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QThread> graphics_;
    std::unique_ptr<QThread> fonts_;
    QQuickItem *stage_ = nullptr; // a child of the window once there is one
    std::unique_ptr<Navigator> navigator_;
    std::unique_ptr<PopupHost> popups_;
};
