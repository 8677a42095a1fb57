/*
 * Builds controls for the slots that the pattern model marks present, and lets the model decide
 * what they show. A click or a committed position goes to the model first, then show() copies the
 * model's state back to all the controls. decode() and choose() take the same path but emit no
 * clicked signal.
 */
#include "DevicePatternEditor.h"

DevicePatternEditor::DevicePatternEditor(QObject *view, DevicePattern::Editor editor,
    TextInputSelectInputPanel *choices, const HouseTypeString &names, int houseType, const QString &prefix)
    : QObject(view), model_(editor, names, houseType)
{
    for (int p = 1; p <= DevicePattern::kSlots; ++p) {
        const DevicePattern::State &st = model_.at(p);
        if (!st.present)
            continue;
        // A position input takes its toggle's name plus "_value", so the pair can be found from
        // one name.
        const QByteArray name = (prefix + DevicePattern::controlName(p, editor)).toLatin1();
        auto *toggle = new ToggleValue(view, name.constData(), st.caption);
        PositionInput *position = nullptr;
        if (DevicePattern::slot(p).kind == DevicePattern::Kind::Position) {
            position = new PositionInput(view, (name + "_value").constData(), choices,
                st.caption + QStringLiteral("位置"), st.caption + QStringLiteral("位置"));
            connect(position, &PanelInput::committed, this, [this, p, position] {
                model_.choose(p, position->text());
                show();
            });
        }
        // The signal comes after show(), so a listener finds model and controls in step.
        connect(toggle, &ToggleValue::clicked, this, [this, p, toggle] {
            model_.click(p, toggle->checked());
            show();
            emit clicked(p);
        });
        slots_ << new DeviceSlot(this, p, toggle, position);
    }
    show();
}

void DevicePatternEditor::decode(const QString &pattern)
{
    model_.decode(pattern);
    show();
}

void DevicePatternEditor::choose(int slot, const QString &position)
{
    model_.choose(slot, position);
    show();
}

void DevicePatternEditor::show()
{
    for (DeviceSlot *s : slots_) {
        // Absent slots are skipped in slots_, so the slot number, not the place in the list, leads
        // to the state.
        const DevicePattern::State &st = model_.at(s->slot);
        s->toggle->setChecked(st.selected);
        s->toggle->setEnabled(st.enabled);
        s->toggle->setVisible(st.visible);
        if (s->position) {
            s->position->setText(st.position);
            s->position->setEnabled(st.enabled);
            s->position->setVisible(st.visible);
        }
    }
}

ToggleValue *DevicePatternEditor::toggle(int slot) const
{
    for (DeviceSlot *s : slots_)
        if (s->slot == slot)
            return s->toggle;
    return nullptr;
}

PositionInput *DevicePatternEditor::position(int slot) const
{
    // Null has two meanings here: no such slot, or a slot without a position.
    for (DeviceSlot *s : slots_)
        if (s->slot == slot)
            return s->position;
    return nullptr;
}

QVariantList DevicePatternEditor::slotList(bool motors) const
{
    QVariantList out;
    // Having a position input is what makes a slot a motor, so no slot lands in both lists.
    for (DeviceSlot *s : slots_)
        if ((s->position != nullptr) == motors)
            out << QVariant::fromValue(s);
    return out;
}
