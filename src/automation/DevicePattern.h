#pragma once
#include "HouseTypeUtils.h"

#include <QString>
#include <array>

// The 32-character text in which the configuration stores one set of target
// device states, and the state of one editor's controls for it.
class DevicePattern {
public:
    enum class Kind { OnOff, Position, Empty };
    enum class Editor { Climate, Constraint, TriggerJob };

    struct Slot {
        Kind kind;
        int captionKey; // key of name_devices, 0 for none
        const char *climate; // control names by editor; null: no control
        const char *constraint;
        const char *trigger;
    };
    static constexpr int kSlots = 32;
    // Slot p, counting from 1.
    static const Slot &slot(int p);
    static QString controlName(int p, Editor editor);
    static const QString kUninvolved; // "无关"

    // One slot's controls in an editor.
    struct State {
        bool present = false; // the editor has a control for the slot
        bool selected = false;
        QString position; // shown in the position input
        QString remembered = QStringLiteral("0");
        bool enabled = true;
        bool visible = true;
        QString caption;
    };

    // Captions, the spare rule and the house-type hiding applied.
    DevicePattern(Editor editor, const HouseTypeString &names, int houseType);

    QString encode() const;
    // Applies a stored pattern; slots that it lacks decode as off, or as not
    // involved for a position slot.
    void decode(const QString &pattern);
    // The user's click on a slot's control.
    void click(int p, bool selected);
    // A position chosen in the choice panel.
    void choose(int p, const QString &position);

    const State &at(int p) const { return states_[p - 1]; }
    Editor editor() const { return editor_; }
    // Slots whose controls exclude each other in this house type, else empty.
    const std::array<int, 3> *exclusive() const { return exclusive_ ? &kExclusive : nullptr; }

private:
    static constexpr std::array<int, 3> kExclusive{6, 13, 19};
    Editor editor_;
    bool exclusive_ = false;
    std::array<State, kSlots> states_;
};
