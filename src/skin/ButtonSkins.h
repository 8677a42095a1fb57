#pragma once
#include <QColor>
#include <QObject>
#include <QQmlEngine>

// The backgrounds of picture buttons: 25 numbered ones, a base one, and the
// pressed, hover and disabled ones that all share.
class ButtonSkins : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // 1 to 25 for an exact "1" to "25"; null and "" count as "1"; else 0 (the base).
    Q_INVOKABLE static int choose(const QVariant &imageSequence);
    // Backgrounds 11 to 17 have a pressed picture of their own.
    Q_INVOKABLE static bool ownPressed(int background) { return background >= 11 && background <= 17; }
    Q_INVOKABLE static QColor fill(int background);
    Q_INVOKABLE static QColor ink(int background);
    Q_INVOKABLE static QColor edge(int background);
    // The caption's colour on a chrome colour: white or dark, whichever reads better.
    Q_INVOKABLE static QColor inkOn(const QColor &chrome);
};
