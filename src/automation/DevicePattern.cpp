/*
 * Translates between the stored device pattern and the control states of one editor. kTable gives
 * each character position its meaning and tells which editors have a control for it. The
 * constructor prepares the states from it, decode fills them from text, click and choose change
 * them, and encode writes them back. Slots without a control are skipped by decode and written as
 * 0, so a pattern passed through an editor keeps only what that editor can show.
 */
#include "DevicePattern.h"

#include "Platform.h"

const QString DevicePattern::kUninvolved = QStringLiteral("无关");

namespace {
using K = DevicePattern::Kind;
// The row order is the storage format: row p - 1 describes character p, and moving a row would
// change the meaning of stored patterns, so empty rows hold their places. The caption key is a
// separate numbering; slot 3, for instance, has key 13.
const DevicePattern::Slot kTable[DevicePattern::kSlots] = {
    {K::OnOff, 1, "fan_1", "fan_1", "fan01"},
    {K::OnOff, 2, "fan_2", "fan_2", "fan02"},
    {K::Position, 13, "side_curtain", "side_curtain", "side_curtain"},
    {K::Position, 14, "top_curtain", "top_curtain", "top_curtain"},
    {K::OnOff, 5, "water_curtain_1", "water_curtain_1", "waterfall1"},
    {K::OnOff, 6, "water_curtain_2", "water_curtain_2", "waterfall2"},
    {K::OnOff, 7, nullptr, nullptr, "addwater"},
    {K::Position, 12, "inner_warm", "keep_warm", "inner_warm"},
    {K::Empty, 0, nullptr, nullptr, nullptr},
    {K::Position, 11, "in_net", "inner_net", "in_net"},
    {K::Position, 10, "out_net", "outer_net", "out_net"},
    {K::OnOff, 3, "loop_fan_1", "loop_fan_1", "circle1"},
    {K::OnOff, 4, "loop_fan_2", "loop_fan_2", "circle2"},
    {K::OnOff, 8, nullptr, nullptr, "inner_light"},
    {K::OnOff, 9, nullptr, nullptr, "co2"},
    {K::Position, 15, "side3_curtain", "keep_warm2", "side3_curtain"},
    {K::Position, 16, "extnet1", "extnet1", "extnet1"},
    {K::Position, 17, "extnet2", "extnet2", "extnet2"},
    {K::OnOff, 18, "loop_fan_3", "loop_fan_3", "circle3"},
    {K::OnOff, 19, "ext1", "ext1", "ext1"},
    {K::OnOff, 20, "ext2", "ext2", "ext2"},
    {K::OnOff, 21, "ext3", "ext3", "ext3"},
    {K::OnOff, 22, "ext4", "ext4", "ext4"},
    {K::OnOff, 23, "ext5", "ext5", "ext5"},
    {K::OnOff, 24, "ext6", "ext6", "ext6"},
    {K::Empty, 0, nullptr, nullptr, nullptr},
    {K::Empty, 0, nullptr, nullptr, nullptr},
    {K::Empty, 0, nullptr, nullptr, nullptr},
    {K::Empty, 0, nullptr, nullptr, nullptr},
    {K::Empty, 0, nullptr, nullptr, nullptr},
    {K::Empty, 0, nullptr, nullptr, nullptr},
    {K::Empty, 0, nullptr, nullptr, nullptr},
};
const QString kSpare = QStringLiteral("备用");
} // namespace

// p must lie in 1 to kSlots; nothing checks it.
const DevicePattern::Slot &DevicePattern::slot(int p) { return kTable[p - 1]; }

QString DevicePattern::controlName(int p, Editor editor)
{
    const Slot &s = slot(p);
    const char *name = editor == Editor::Climate ? s.climate
        : editor == Editor::Constraint           ? s.constraint
                                                 : s.trigger;
    return name ? QLatin1String(name) : QString();
}

DevicePattern::DevicePattern(Editor editor, const HouseTypeString &names, int houseType) : editor_(editor)
{
    for (int p = 1; p <= kSlots; ++p) {
        State &st = states_[p - 1];
        // A null name means no control: slot 7 exists for the trigger-job editor only.
        st.present = !controlName(p, editor).isEmpty();
        if (!st.present)
            continue;
        st.caption = names.deviceName(slot(p).captionKey);
        st.position = slot(p).kind == Kind::Position ? kUninvolved : QString();
        // Only the extra nets and the extra outputs may be spare slots.
        if ((p == 17 || p == 18 || (p >= 20 && p <= 25)) && st.caption.contains(kSpare))
            st.enabled = false;
    }
    // Only visibility changes; the hidden slots are still decoded and encoded.
    if (editor == Editor::Climate && houseType == HouseType::TORVANE) {
        states_[12 - 1].visible = false;
        states_[13 - 1].visible = false;
    }
    exclusive_ = editor != Editor::Constraint && houseType == HouseType::QUILLET;
}

QString DevicePattern::encode() const
{
    QString out;
    out.reserve(kSlots);
    for (int p = 1; p <= kSlots; ++p) {
        // Each pass adds exactly one character, which keeps later slots at their index. That is
        // why position 10 is written as A. Z means not involved, whereas 0 in a position slot is a
        // real target.
        const State &st = states_[p - 1];
        if (!st.present) {
            out += QLatin1Char('0');
        } else if (slot(p).kind == Kind::OnOff) {
            out += st.selected ? QLatin1Char('1') : QLatin1Char('0');
        } else if (!st.selected) {
            out += QLatin1Char('Z');
        } else if (st.position == QLatin1String("10")) {
            out += QLatin1Char('A');
        } else {
            // The choice panel and decoding only ever give one character here.
            out += st.position.isEmpty() ? QLatin1Char('0') : st.position.at(0);
        }
    }
    return out;
}

void DevicePattern::decode(const QString &pattern)
{
    for (int p = 1; p <= kSlots; ++p) {
        State &st = states_[p - 1];
        if (!st.present)
            continue;
        // A pattern that is too short yields a null character, which the branches below treat as
        // off or not involved.
        const QChar c = p <= pattern.size() ? pattern.at(p - 1) : QChar();
        if (slot(p).kind == Kind::OnOff) {
            st.selected = c == QLatin1Char('1');
        } else if (c.isNull() || c == QLatin1Char('Z')) {
            st.selected = false;
            st.position = kUninvolved;
        } else {
            // "5" becomes position 5, A becomes 10, and 0 is a selected slot at position 0.
            st.selected = true;
            st.position = c == QLatin1Char('A') ? QStringLiteral("10") : QString(c);
            // The trigger-job editor remembers a position when its device is switched off.
            if (editor_ != Editor::TriggerJob)
                st.remembered = st.position;
        }
    }
}

void DevicePattern::click(int p, bool selected)
{
    State &st = states_[p - 1];
    if (!st.present || !st.enabled)
        return;
    // Must run before position is overwritten below. A trigger-job slot at 5 that is switched off
    // and on again returns to 5; the other editors return to the last decoded position instead.
    if (slot(p).kind == Kind::Position && editor_ == Editor::TriggerJob && !selected
        && st.position != kUninvolved)
        st.remembered = st.position;
    st.selected = selected;
    if (slot(p).kind == Kind::Position)
        st.position = selected ? st.remembered : kUninvolved;
    // The other two are cleared on a click either way, also when p is switched off. All three are
    // on/off slots, so there is no position text to reset.
    if (exclusive_ && std::find(kExclusive.begin(), kExclusive.end(), p) != kExclusive.end())
        for (int other : kExclusive)
            if (other != p)
                states_[other - 1].selected = false;
}

// Neither selects the slot nor updates remembered; while the slot is unselected, encode still
// writes Z.
void DevicePattern::choose(int p, const QString &position)
{
    State &st = states_[p - 1];
    if (st.present && slot(p).kind == Kind::Position)
        st.position = position;
}
