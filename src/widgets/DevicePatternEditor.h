#pragma once
#include "DevicePattern.h"
#include "Inputs.h"

#include <QVariantList>

// One slot's controls: the check box (or switch) and, for a motorised device,
// its target position.
class DeviceSlot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a pattern editor")
    Q_PROPERTY(int slot MEMBER slot CONSTANT FINAL)
    Q_PROPERTY(ToggleValue *toggle MEMBER toggle CONSTANT FINAL)
    Q_PROPERTY(PositionInput *position MEMBER position CONSTANT FINAL)
public:
    DeviceSlot(QObject *parent, int slot, ToggleValue *toggle, PositionInput *position)
        : QObject(parent), slot(slot), toggle(toggle), position(position)
    { }
    const int slot;
    ToggleValue *const toggle;
    PositionInput *const position; // null for an on/off device
};

// The on-screen editor of one set of target device states: a control per slot
// that the editor offers, named and captioned after the slot table, kept in
// step with the pattern model. Encoding and decoding go through the model.
class DevicePatternEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    // On/off devices and motorised ones, each in slot order, for the layout.
    Q_PROPERTY(QVariantList switches READ switches CONSTANT FINAL)
    Q_PROPERTY(QVariantList motors READ motors CONSTANT FINAL)
public:
    // `prefix` goes before every control name, for an editor with two sets.
    DevicePatternEditor(QObject *view, DevicePattern::Editor editor, TextInputSelectInputPanel *choices,
        const HouseTypeString &names, int houseType, const QString &prefix = {});

    QString encode() const { return model_.encode(); }
    // A missing pattern decodes as an empty one.
    void decode(const QString &pattern);
    // Shows a position in a motorised device's input, as the choice panel would.
    void choose(int slot, const QString &position);

    ToggleValue *toggle(int slot) const;
    PositionInput *position(int slot) const;
    const DevicePattern &model() const { return model_; }
    QVariantList switches() const { return slotList(false); }
    QVariantList motors() const { return slotList(true); }

signals:
    // The user's click on a slot's control, after the model has taken it.
    void clicked(int slot);

private:
    void show();
    QVariantList slotList(bool motors) const;
    DevicePattern model_;
    QList<DeviceSlot *> slots_;
};
