#include "Tendwell.h"

#include "CommonInformation.h"
#include "Communication.h"
#include "Device.h"
#include "EntryMove.h"
#include "HouseTypeUtils.h"
#include "Navigator.h"
#include "Platform.h"
#include "Popups.h"
#include "ViewKinds.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tendwell_StylePlugin)
Q_IMPORT_QML_PLUGIN(Tendwell_SkinPlugin)
Q_IMPORT_QML_PLUGIN(Tendwell_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Tendwell_AppPlugin)
TENDWELL_IMPORT_VIEW_PLUGINS

Tendwell::Tendwell(const Options &options, QObject *parent) : QObject(parent), options_(options)
{
    auto &ci = CommonInformation::get();
    ci.settings = options.settings;
    ci.setOrvelAddr(options.settings.cloud_address);
    if (!options.settings.system_name.isEmpty())
        Device::setSystemName(options.settings.system_name);

    // Under X11 the making of the first window loads the graphics driver, some
    // 50 ms, and reading the system's fonts takes the first text several more:
    // threads of their own do both while the layouts load and the first view
    // is built. Elsewhere the driver loads with the window, as it always has.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    graphics_.reset(QThread::create([x11] {
#if QT_CONFIG(opengl)
        if (x11)
            QOpenGLContext::supportsThreadedOpenGL();
#else
        Q_UNUSED(x11);
#endif
    }));
    graphics_->start();
    fonts_.reset(QThread::create([] { QFontDatabase::families(); }));
    fonts_->start();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Modules that load on first use (video) lie beside the program.
    engine_->addImportPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../qml"));
    // The stage's layout and the first view's, with the modules they import,
    // load on the engine's loader thread.
    QQmlComponent shell(engine_.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tendwell/App/Stage.qml")),
        QQmlComponent::Asynchronous);
    if (const QUrl first = viewForm(firstKind(editionCode(options.settings))); !first.isEmpty())
        firstForm_ = std::make_unique<QQmlComponent>(engine_.get(), first, QQmlComponent::Asynchronous);

    // Waits for the stage's layout, when the loader has not finished it yet.
    // The stage goes into the window once the first view stands on it.
    QQmlComponent layout(engine_.get(), shell.url(), QQmlComponent::PreferSynchronous);
    auto *item = qobject_cast<QQuickItem *>(layout.create());
    if (!item)
        qFatal("Tendwell: the main window could not be built: %s", qPrintable(layout.errorString()));
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    stage_ = item;
    navigator_ = std::make_unique<Navigator>(engine_.get(), stage_);
    popups_ = std::make_unique<PopupHost>(engine_.get(), stage_);
    registerViewKinds(*navigator_);
}

Tendwell::~Tendwell()
{
    graphics_->wait();
    fonts_->wait();
    auto &ci = CommonInformation::get();
    if (ci.navigator == navigator_.get())
        ci.navigator = nullptr;
    if (ci.messageBoxes == popups_.get())
        ci.messageBoxes = nullptr;
    if (auto *current = navigator_->current())
        delete current;
    // A stage that never went into a window belongs to nothing else.
    if (!window_)
        delete stage_;
}

void Tendwell::makeWindow()
{
    graphics_->wait();
    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(QStringLiteral("Tendwell"));
    window_->setPosition(0, 0);
    window_->resize(405, 720);
    window_->setMinimumSize({405, 720});
    window_->setMaximumSize({405, 720});
    stage_->setParentItem(window_->contentItem());
    stage_->setParent(window_.get());
    fitToScreen();
}

QQuickWindow *Tendwell::window() const { return window_.get(); }

QQuickItem *Tendwell::stage() const { return stage_; }

int Tendwell::editionCode(const Settings &settings)
{
    if (settings.edition == QLatin1String("livestock-phone"))
        return OS::BREEDING_ANDROID;
    if (settings.edition == QLatin1String("livestock-desktop"))
        return OS::BREEDING_WINDOWS;
    return OS::getType();
}

QString Tendwell::firstKind(int edition)
{
    if (edition == OS::BREEDING_ANDROID)
        return QStringLiteral("BreedingLogin");
    if (edition == OS::BREEDING_WINDOWS)
        return QStringLiteral("WinLogin");
    return QStringLiteral("GreenHouseLoginView");
}

void Tendwell::moveStoredFiles()
{
    const QString storage = Device::privateStorageFolder();
    const QDir from(storage);
    if (!from.exists())
        return;
    const QString to = Properties::configFolder();
    QDir().mkpath(to);
    EntryMove::tidy(storage, to);
    for (const QFileInfo &entry :
        from.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // An entry that cannot be moved stays where it is, and so does the one
        // it would replace; the client starts all the same.
        QString error;
        if (!EntryMove::replace(entry.absoluteFilePath(), to + entry.fileName(), &error))
            qWarning("could not move %s into the configuration folder: %s", qPrintable(entry.fileName()),
                qPrintable(error));
    }
}

void Tendwell::initme()
{
    auto &ci = CommonInformation::get();
    ci.os = editionCode(options_.settings);
    PortDefine::baseport = 3550;
    ci.navigator = navigator_.get();
    ci.messageBoxes = popups_.get();
    ci.applicationDPI = AutoDpiClass::density();
    ci.resScaling = ci.applicationDPI / 160.0;
    moveStoredFiles();
    if (Properties::exists(HouseTypeUtils::fileName))
        HouseTypeUtils::loadHouseTypeStrings();

    // The launch's own invocation is handled before the first view is created.
    onInvokeEvent(options_.arguments);
    QString first = firstKind(ci.os);
    if (ci.os == OS::IOS)
        ci.setShowExit(false);
    if (!navigator_->has(first)) {
        qWarning("%s is not in this build; opening the greenhouse login", qPrintable(first));
        first = QStringLiteral("GreenHouseLoginView");
    }
    fonts_->wait();
    navigator_->replace(first);
    firstForm_.reset();
    makeWindow();
    window_->show();
}

void Tendwell::onInvokeEvent(const QStringList &arguments)
{
    auto &ci = CommonInformation::get();
    if (arguments.contains(QStringLiteral("win")))
        ci.standalone = false;
    fitToScreen();
}

void Tendwell::fitToScreen()
{
    auto *w = window();
    if (CommonInformation::get().os == OS::WINDOWS && w) {
        const int height = Device::screenSize().height() - 50;
        const int width = qRound(height * 9 / 16.0);
        w->setMinimumSize({width, height});
        w->setMaximumSize({width, height});
        w->resize(width, height);
    }
}
