#pragma once
#include "Ui.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>

class QQmlEngine;

// Hands a popup's finished(bool) signal, declared in its layout, to C++.
class PopupRelay : public QObject {
    Q_OBJECT
public:
    PopupRelay(QObject *popup, std::function<void(bool)> fn);
public slots:
    void done(bool ok);

private:
    std::function<void(bool)> fn_;
    bool ended_ = false;
};

// The titled message box, shown over the whole window; its content is scaled
// like the views.
class PopupHost : public QObject, public MessageBoxes {
    Q_OBJECT
public:
    PopupHost(QQmlEngine *engine, QQuickItem *stage, QObject *parent = nullptr);
    std::shared_ptr<MessageBoxHandle> show(const QString &text, const QString &title, Buttons buttons = Ok,
        std::function<void(bool ok)> closed = {}) override;

    // Opens a popup layout over the window of `stage`; it closes itself through
    // its `finished(bool)` signal and is then destroyed.
    static QObject *open(QQmlEngine *engine, QQuickItem *stage, const char *form,
        const QVariantMap &properties, std::function<void(bool)> finished);

private:
    QQmlEngine *engine_;
    QPointer<QQuickItem> stage_;
};

// The program's own notice pop-up: a text and two buttons, no title.
class MobileAlert {
public:
    static inline const QString CENTER = QStringLiteral("center");
    static inline const QString LEFT = QStringLiteral("left");
    static inline const QString RIGHT = QStringLiteral("right");

    // Without a parent nothing is shown and the handler never runs.
    static void alert(const QString &message, QQuickItem *parent, bool modal = true,
        std::function<void(bool commit)> closeHandler = {}, const QString &align = CENTER);
    // The same, unless a pop-up of this text shown this way still stands, so a
    // notice that a repeating command raises again and again stays one pop-up.
    static void once(const QString &message, QQuickItem *parent);
};

// The print dialog: the grower picks one of this machine's printers, or a PDF
// file, which is always offered and is the one choice where no printer is set
// up; for a PDF file the save dialog then asks where. What `content` draws at
// the grower's confirmation is printed, scaled to the page's width over as
// many pages as it needs; a cancel prints nothing.
class PrintDialog {
public:
    static void print(QQuickItem *over, const QString &suggestedFile, std::function<QImage()> content,
        std::function<void(const QString &error)> failed);
};
