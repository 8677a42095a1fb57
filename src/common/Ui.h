#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

// What the layers below the views need of the screen: replacing the current
// view by a new view of a named kind, and the titled message box.
class ViewNavigator {
public:
    virtual ~ViewNavigator() = default;
    virtual void replace(const QString &kind, const QVariant &data = {}) = 0;
};

// The handle of an open message box: the caller can tell whether it is still
// shown and remove it.
class MessageBoxHandle {
public:
    virtual ~MessageBoxHandle() = default;
    virtual bool shown() const = 0;
    virtual void remove() = 0;
};

class MessageBoxes {
public:
    enum Buttons { Ok, OkCancel };
    virtual ~MessageBoxes() = default;
    // `closed` learns whether OK was pressed.
    virtual std::shared_ptr<MessageBoxHandle> show(const QString &text, const QString &title,
        Buttons buttons = Ok, std::function<void(bool ok)> closed = {})
        = 0;
};
