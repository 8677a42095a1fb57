#pragma once
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <initializer_list>

// Value objects as a list that QML reads.
template <typename Range> QVariantList objectList(const Range &items)
{
    QVariantList out;
    for (auto *item : items)
        out << QVariant::fromValue(item);
    return out;
}
template <typename T> QVariantList objectList(std::initializer_list<T *> items)
{
    return objectList<std::initializer_list<T *>>(items);
}

// Small state objects that a view holds and its form rows bind to. The name
// is the control's name in the code; rows take it as their objectName.
class Value : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(QString name READ objectName CONSTANT FINAL)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)

public:
    Value(QObject *view, const char *name, const QString &label = {});
    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    QString label() const { return label_; }
    void setLabel(const QString &label);

signals:
    void visibleChanged();
    void enabledChanged();
    void labelChanged();

private:
    bool visible_ = true;
    bool enabled_ = true;
    QString label_;
};

// A text that the user types.
class TextValue : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged FINAL)
public:
    using Value::Value;
    QString text() const { return text_; }
    void setText(const QString &text);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    // Trimmed of white space at both ends and lower-cased, as sign-ins send it.
    QString normalised() const { return text_.trimmed().toLower(); }
    // Moves the focus to the input, as a failed check does to the input that it names.
    void requestFocus() { emit focusRequested(); }
signals:
    void textChanged();
    void readOnlyChanged();
    void focusRequested();

private:
    QString text_;
    bool readOnly_ = false;
};

// A check box, radio button or switch; `clicked` is the user's own click.
class ToggleValue : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged FINAL)
public:
    using Value::Value;
    bool checked() const { return checked_; }
    void setChecked(bool on);
    Q_INVOKABLE void click(bool checked);
signals:
    void checkedChanged();
    void clicked();

private:
    bool checked_ = false;
};

// A button or a tappable picture.
class ActionValue : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged FINAL)
    Q_PROPERTY(QString chromeColor READ chromeColor WRITE setChromeColor NOTIFY chromeColorChanged FINAL)
public:
    using Value::Value;
    QString icon() const { return icon_; }
    void setIcon(const QString &icon);
    // A colour that the button's state gives it ("#FF0000" while a control
    // runs); empty leaves the background that the layout chose.
    QString chromeColor() const { return chromeColor_; }
    void setChromeColor(const QString &color);
    // The start buttons of the control screens: red while a control runs, grey otherwise.
    void showRunning(bool on) { setChromeColor(on ? QStringLiteral("#FF0000") : QStringLiteral("#CCCCCC")); }
    Q_INVOKABLE void trigger();
signals:
    void triggered();
    void iconChanged();
    void chromeColorChanged();

private:
    QString icon_;
    QString chromeColor_;
};

// A scrolling layout that the view moves; the layout follows each request.
class ScrollValue : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
public:
    using Value::Value;
    void scrollTo(qreal y) { emit scrollRequested(y); }
signals:
    void scrollRequested(qreal y);
};

// A shown text with its colour.
class LabelValue : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed FINAL)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY changed FINAL)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY changed FINAL)
public:
    using Value::Value;
    QString unit() const { return unit_; }
    void setUnit(const QString &unit);
    QString text() const { return text_; }
    void setText(const QString &text);
    QString color() const { return color_; }
    void setColor(const QString &color);
    void set(const QString &text, const QString &color)
    {
        setText(text);
        setColor(color);
    }
    // A tap on a shown value that leads somewhere; only while enabled.
    Q_INVOKABLE void tap();
signals:
    void changed();
    void tapped();

private:
    QString text_;
    QString color_;
    QString unit_;
};
