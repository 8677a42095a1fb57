#pragma once
#include "Ui.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

class QQmlEngine;
class View;

// Replaces the current view by a new view of a named kind: the only move
// between screens. Kinds are registered with the layout that builds them.
class Navigator : public QObject, public ViewNavigator {
    Q_OBJECT
    Q_PROPERTY(QQuickItem *current READ current NOTIFY currentChanged FINAL)
    Q_PROPERTY(QString currentKind READ currentKind NOTIFY currentChanged FINAL)

public:
    Navigator(QQmlEngine *engine, QQuickItem *stage, QObject *parent = nullptr);

    void registerKind(const QString &kind, const QUrl &form);
    bool has(const QString &kind) const { return kinds_.contains(kind); }
    QStringList kinds() const { return kinds_.keys(); }

    // Builds the new view at once; the old one goes after the current event.
    void replace(const QString &kind, const QVariant &data = {}) override;
    // Builds a view of the kind inside another item, as a tab shows it; none
    // when the kind is not in this build or cannot be built.
    QQuickItem *build(const QString &kind, const QVariant &data, QQuickItem *parent);

    QQuickItem *current() const;
    QString currentKind() const { return currentKind_; }
    QQuickItem *stage() const { return stage_; }

signals:
    void currentChanged();
    void failed(const QString &kind, const QString &why);

private:
    QQuickItem *make(const QString &kind, const QVariant &data);
    QQmlEngine *engine_;
    QPointer<QQuickItem> stage_;
    QHash<QString, QUrl> kinds_;
    QPointer<QQuickItem> current_;
    QString currentKind_;
};
