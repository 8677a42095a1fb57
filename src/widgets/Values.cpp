#include "Values.h"

Value::Value(QObject *view, const char *name, const QString &label) : QObject(view), label_(label)
{
    setObjectName(QString::fromLatin1(name));
}

void Value::setVisible(bool on)
{
    if (on != visible_) {
        visible_ = on;
        emit visibleChanged();
    }
}

void Value::setEnabled(bool on)
{
    if (on != enabled_) {
        enabled_ = on;
        emit enabledChanged();
    }
}

void Value::setLabel(const QString &label)
{
    if (label != label_) {
        label_ = label;
        emit labelChanged();
    }
}

void TextValue::setText(const QString &text)
{
    if (text != text_) {
        text_ = text;
        emit textChanged();
    }
}

void TextValue::setReadOnly(bool on)
{
    if (on != readOnly_) {
        readOnly_ = on;
        emit readOnlyChanged();
    }
}

void ToggleValue::setChecked(bool on)
{
    if (on != checked_) {
        checked_ = on;
        emit checkedChanged();
    }
}

void ToggleValue::click(bool checked)
{
    if (!enabled())
        return;
    setChecked(checked);
    emit clicked();
}

void ActionValue::setIcon(const QString &icon)
{
    if (icon != icon_) {
        icon_ = icon;
        emit iconChanged();
    }
}

void ActionValue::setChromeColor(const QString &color)
{
    if (color != chromeColor_) {
        chromeColor_ = color;
        emit chromeColorChanged();
    }
}

void ActionValue::trigger()
{
    if (enabled() && visible())
        emit triggered();
}

void LabelValue::setText(const QString &text)
{
    if (text != text_) {
        text_ = text;
        emit changed();
    }
}

void LabelValue::setColor(const QString &color)
{
    if (color != color_) {
        color_ = color;
        emit changed();
    }
}

void LabelValue::setUnit(const QString &unit)
{
    if (unit != unit_) {
        unit_ = unit;
        emit changed();
    }
}

void LabelValue::tap()
{
    if (enabled())
        emit tapped();
}
