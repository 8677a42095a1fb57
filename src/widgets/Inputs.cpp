/*
 * Holds the inputs whose text is entered through a pop-up panel, and the two panels, a number pad
 * and a choice of 0 to 10. A press on an input opens its panel, which collects the entry on its
 * own and writes it to the input only on commit(). The commit sets the text, closes the panel, and
 * then emits the input's committed signal and calls the panel's callback. Number inputs also
 * convert between the stored value and the scaled one shown.
 */
#include "Inputs.h"

#include "NumberText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
// A limit part: a number truncated toward zero; empty or no number is 0.
int wholePart(const QString &part)
{
    bool ok = false;
    const double v = part.trimmed().toDouble(&ok);
    // Clamped before the cast, because converting a double outside the int range is undefined.
    // "2.9" gives 2, and "-1" stays -1, which means unlimited for a digit count.
    return ok && std::isfinite(v) ? int(std::trunc(std::clamp(v, -1e9, 1e9))) : 0;
}

// The result line as a number: a trailing point is allowed, "" is 0, no number is none.
std::optional<double> lineValue(const QString &t)
{
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("(\\d*)(\\.\\d*)?")));
    const auto m = re.match(t);
    // A lone "." matches the pattern but holds no digit, so it gives no value; "5." reads as 5 and
    // ".5" as 0.5.
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).size() <= 1))
        return std::nullopt;
    QString s = t;
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s.toDouble();
}
} // namespace

InputLimitSpec InputLimitSpec::parse(const QString &spec)
{
    // The parts are integer digits, decimal digits and the largest value: "2,0,23" allows two
    // digits, no decimals and at most 23. A blank spec keeps the defaults, and so does a third
    // part that is no finite number.
    InputLimitSpec out;
    if (spec.trimmed().isEmpty())
        return out;
    const QStringList parts = spec.split(QLatin1Char(','));
    out.int_number = wholePart(parts.value(0));
    if (parts.size() > 1)
        out.decimal_number = wholePart(parts.at(1));
    if (parts.size() > 2) {
        bool ok = false;
        const double m = parts.at(2).trimmed().toDouble(&ok);
        if (ok && std::isfinite(m))
            out.max_number = m;
    }
    return out;
}

QString InputLimitSpec::title() const
{
    // A negative count reads as unlimited and 0 as none of that kind. "2,0,23" gives
    // "整数2位,无小数,小于等于23".
    const auto piece = [](int n, const char *none, const char *unlimited, const char *word) {
        if (n < 0)
            return QString::fromUtf8(unlimited);
        if (n == 0)
            return QString::fromUtf8(none);
        return QString::fromUtf8(word) + QString::number(n) + QStringLiteral("位");
    };
    QString t = piece(int_number, "无整数", "整数不限", "整数") + QLatin1Char(',')
        + piece(decimal_number, "无小数", "小数不限", "小数");
    if (max_number > 0)
        t += QStringLiteral(",小于等于") + QString::number(max_number, 'g', 15);
    return t;
}

PanelInput::PanelInput(QObject *view, const char *name, InputPanel *panel, const QString &label)
    : TextValue(view, name, label), panel_(panel)
{ }

void PanelInput::setHighlighted(bool on)
{
    if (on != highlighted_) {
        highlighted_ = on;
        emit highlightedChanged();
    }
}

void PanelInput::setUnit(const QString &unit)
{
    if (unit != unit_) {
        unit_ = unit;
        emit unitChanged();
    }
}

void PanelInput::setPrompt(const QString &prompt)
{
    if (prompt != prompt_) {
        prompt_ = prompt;
        emit promptChanged();
    }
}

void PanelInput::press(const QRectF &sceneRect)
{
    if (panel_ && visible())
        panel_->open_input_panel(this, sceneRect);
}

void Reveal::focus(QQuickItem *item)
{
    if (!item)
        return;
    item->forceActiveFocus(Qt::OtherFocusReason);
    // Climbs to the nearest enclosing flickable and scrolls that one only; outer ones stay where
    // they are. The class is matched by name, as QQuickFlickable is not part of Qt's public C++
    // API.
    for (QQuickItem *page = item->parentItem(); page; page = page->parentItem()) {
        if (!page->inherits("QQuickFlickable"))
            continue;
        auto *content = page->property("contentItem").value<QQuickItem *>();
        if (!content)
            return;
        constexpr qreal kMargin = 24;
        const QRectF r = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal y = page->property("contentY").toReal();
        // Never below 0, so that the clamp further down has a valid range when the content is
        // shorter than the page.
        const qreal last = std::max(0.0, page->property("contentHeight").toReal() - page->height());
        // An item already in full view leaves the page still. With a page 600 high at contentY 0,
        // an item whose bottom is at 700 moves it to 700 - 600 + 24 = 124, if the content is long
        // enough.
        qreal to = y;
        if (r.top() < y)
            to = r.top() - kMargin;
        else if (r.bottom() > y + page->height())
            to = r.bottom() - page->height() + kMargin;
        page->setProperty("contentY", std::clamp(to, 0.0, last));
        return;
    }
}

NumberInput::NumberInput(QObject *view, const char *name, InputPanel *keypad, const QString &limits,
    int factor, const QString &label, const QString &unit)
    : PanelInput(view, name, keypad, label), limits_(limits), factor_(factor)
{
    setUnit(unit);
}

void NumberInput::load(const QString &stored)
{
    int places = 0;
    int power = 1;
    // Finds the first power of ten not below the factor: 100 ends with power 100 and places 2, a
    // plain shift of the point. A factor of 60 also ends at 100, which differs from 60, so it
    // needs a real quotient.
    while (power < factor_) {
        power *= 10;
        ++places;
    }
    QString shown;
    if (stored.isEmpty())
        shown = QString();
    else if (factor_ == 1)
        shown = stored; // an unscaled value is shown as it is stored
    else if (power == factor_)
        shown = NumberText::divide(stored, places);
    else
        shown = NumberText::quotient(stored, factor_);
    // The stored text and its shown form are kept as a pair, so that stored() can tell an unedited
    // input and hand back the original, free of any rounding from the conversion.
    loaded_ = stored;
    loadedText_ = shown;
    hasLoaded_ = true;
    setText(shown);
}

void NumberInput::onMalformed(QObject *context, const std::function<void(NumberInput *)> &refuse)
{
    // Tied to `context`, so the check ends when that object is destroyed. It runs after the text
    // has been set: `refuse` finds the malformed text, such as "1.2.3", in the input.
    connect(this, &PanelInput::committed, context, [this, refuse] {
        if (text().count(QLatin1Char('.')) > 1)
            refuse(this);
    });
}

QString NumberInput::stored() const
{
    // An empty loaded value does not take this shortcut; it goes through the conversion like typed
    // text.
    if (hasLoaded_ && text() == loadedText_ && !loaded_.isEmpty())
        return loaded_;
    return NumberText::scale(text(), factor_);
}

QString NumberInput::storedExact() const
{
    if (hasLoaded_ && text() == loadedText_ && !loaded_.isEmpty())
        return loaded_;
    int places = 0;
    int power = 1;
    for (; power < factor_; power *= 10)
        ++places;
    // The same split as in load(): a power of ten shifts the point, another factor multiplies.
    // Text that yields no result is stored as "0".
    if (power != factor_)
        return NumberText::product(text(), factor_).value_or(QStringLiteral("0"));
    return NumberText::shift(text(), places).value_or(QStringLiteral("0"));
}

PositionInput::PositionInput(
    QObject *view, const char *name, InputPanel *choicePanel, const QString &prompt, const QString &label)
    : PanelInput(view, name, choicePanel, label)
{
    setPrompt(prompt);
}

TimeOfDayInput::TimeOfDayInput(
    QObject *view, const char *name, InputPanel *keypad, const QString &label, bool withSeconds)
    : Value(view, name, label),
      hour(new NumberInput(this, (QByteArray(name) + "_hour").constData(), keypad, QStringLiteral("2,0,23"),
          1, QStringLiteral("时"))),
      minute(new NumberInput(this, (QByteArray(name) + "_minute").constData(), keypad,
          QStringLiteral("2,0,59"), 1, QStringLiteral("分"))),
      second(new NumberInput(this, (QByteArray(name) + "_second").constData(), keypad,
          QStringLiteral("2,0,59"), 1, QStringLiteral("秒")))
{
    // The seconds input exists either way, so setText() can fill it without a check; it is merely
    // hidden when not wanted.
    second->setVisible(withSeconds);
    for (NumberInput *part : {hour, minute, second})
        connect(part, &PanelInput::committed, this, [this, part] {
            // A single digit is padded, "7" to "07", before the whole time reports its commit. An
            // empty part stays empty.
            if (!part->text().isEmpty() && part->text().size() < 2)
                part->setText(part->text().rightJustified(2, QLatin1Char('0')));
            emit committed();
        });
}

QString TimeOfDayInput::text() const
{
    // Going through a number makes an empty part read as "00", so the result has both digits even
    // before anything is entered.
    const auto two = [](const NumberInput *p) {
        const int v = p->text().toInt();
        return QString::number(v).rightJustified(2, QLatin1Char('0'));
    };
    QString t = two(hour) + QLatin1Char(':') + two(minute);
    if (withSeconds())
        t += QLatin1Char(':') + two(second);
    return t;
}

void TimeOfDayInput::setText(const QString &time)
{
    // value() gives an empty string for a missing part, so "08:30" clears the seconds.
    const QStringList parts = time.split(QLatin1Char(':'));
    hour->setText(parts.value(0));
    minute->setText(parts.value(1));
    second->setText(parts.value(2));
}

InputPanel::InputPanel(QQuickItem *view, const char *name) : QObject(view), view_(view)
{
    setObjectName(QString::fromLatin1(name));
}

void InputPanel::setTitle(const QString &title)
{
    if (title != title_) {
        title_ = title;
        emit titleChanged();
    }
}

void InputPanel::open_input_panel(PanelInput *input, const QRectF &sceneRect)
{
    if (!input)
        return;
    // The panel can move straight from one input to another without closing, so the previous one
    // loses its highlight here. In that case openedChanged is not emitted, while opening() still
    // resets the entry for the new input.
    if (current_ && current_ != input)
        current_->setHighlighted(false);
    current_ = input;
    emit currentChanged();
    opening(input);
    input->setHighlighted(true);
    place(sceneRect);
    input->setReadOnly(true);
    if (!opened_) {
        opened_ = true;
        emit openedChanged();
    }
}

void InputPanel::place(const QRectF &sceneRect)
{
    QRectF r = sceneRect;
    // Size assumed when there is no view to measure.
    qreal w = 720;
    qreal h = 1280;
    if (view_) {
        // A null rectangle is left unmapped, which places the panel from the view's top left
        // corner.
        if (!sceneRect.isNull())
            r = view_->mapRectFromScene(sceneRect);
        w = view_->width();
        h = view_->height();
    }
    // Above the input where there is room, else below; always inside the view.
    const qreal gap = 12;
    qreal y = r.top() - gap - kHeight;
    if (y < 0)
        y = r.bottom() + gap;
    // The inner max keeps the upper bound from falling below 0 when the panel is larger than the
    // view; the panel then starts at 0.
    y = std::clamp(y, qreal(0), std::max(qreal(0), h - kHeight));
    const qreal x = std::clamp(r.left(), qreal(0), std::max(qreal(0), w - kWidth));
    x_ = x;
    y_ = y;
    emit placed();
}

void InputPanel::hide()
{
    // current_ stays set after closing, so methods that must not act on a closed panel test
    // opened() as well.
    if (current_)
        current_->setHighlighted(false);
    if (opened_) {
        opened_ = false;
        emit openedChanged();
    }
}

void InputPanel::close_input_panel() { hide(); }

void InputPanel::commit(const QString &text)
{
    // Held in a local, because a listener to committed may open the panel for another input and
    // change current_; the callback still gets the input that was committed. Both run after
    // hide(), so such a reopening is not closed again.
    PanelInput *input = current_;
    if (input)
        input->setText(text);
    hide();
    if (!input)
        return;
    emit input->committed();
    if (onChangedCallback)
        onChangedCallback(input);
}

TextInputNumberputPanel::TextInputNumberputPanel(QQuickItem *view, const char *name) : InputPanel(view, name)
{
    // Index 0 to 9 is the digit itself and index 10 the decimal point; pad() relies on this order.
    for (int i = 0; i <= 10; ++i) {
        const QString caption = i < 10 ? QString::number(i) : QStringLiteral(".");
        auto *k = new ActionValue(this, QStringLiteral("in_%1").arg(i).toLatin1().constData(), caption);
        connect(k, &ActionValue::triggered, this, [this, caption] { key(caption); });
        keys << k;
    }
}

QVariantList TextInputNumberputPanel::pad() const
{
    QVariantList out;
    for (int i : {7, 8, 9, 4, 5, 6, 1, 2, 3, 0, 10})
        out << QVariant::fromValue(keys[i]);
    return out;
}

void TextInputNumberputPanel::opening(PanelInput *input)
{
    auto *number = qobject_cast<NumberInput *>(input);
    // An input that is not a NumberInput gets an empty spec and with it the default limits. The
    // line starts empty rather than with the input's text, which clear() can bring in.
    limits = InputLimitSpec::parse(number ? number->limits() : QString());
    setTitle(limits.title());
    result_text.clear();
    over_ = false;
    emit resultChanged();
}

bool TextInputNumberputPanel::above() const
{
    // A maximum of 0 or less means no limit. The limit itself is allowed: with 23, "23" passes and
    // "24" does not.
    if (limits.max_number <= 0)
        return false;
    const auto v = lineValue(result_text);
    return v && *v > limits.max_number;
}

void TextInputNumberputPanel::key(const QString &k)
{
    if (!opened() || k.size() != 1 || !(k.at(0).isDigit() || k == QLatin1String(".")))
        return;
    const QString &t = result_text;
    // Counts the digits on each side of the point: "12.5" has p = 2, ni = 2 and nd = 1.
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    const qsizetype ni = p < 0 ? t.size() : p;
    const qsizetype nd = p < 0 ? 0 : t.size() - p - 1;
    const bool point = k == QLatin1String(".");
    const int I = limits.int_number;
    const int D = limits.decimal_number;
    // With no integer digits allowed, an entry can only begin with "0".
    if (I == 0 && t.isEmpty() && k != QLatin1String("0"))
        return;
    // A full integer part still accepts the point: with a limit of 2, "12" refuses "3" but can go
    // on to "12.".
    if (I > 0 && p < 0 && ni >= I && !point)
        return;
    if (D == 0 && point)
        return;
    // Holds for unlimited decimals too, where D is negative, so a second point is refused there as
    // well.
    if (D != 0 && p >= 0 && point)
        return;
    if (D > 0 && nd >= D && !point)
        return;
    result_text += k;
    // A value above the maximum is still taken onto the line and only flagged; complete_input() is
    // what refuses it.
    over_ = above();
    emit resultChanged();
}

void TextInputNumberputPanel::in_del()
{
    if (result_text.isEmpty())
        return;
    result_text.chop(1);
    emit resultChanged();
}

void TextInputNumberputPanel::clear()
{
    if (!current())
        return;
    // Puts the input's present text back on the line, discarding what was typed, rather than
    // emptying it.
    result_text = current()->text();
    emit resultChanged();
}

void TextInputNumberputPanel::complete_input()
{
    // "12." has to be finished or shortened first, while an empty line may be committed and
    // empties the input.
    if (!opened() || result_text.endsWith(QLatin1Char('.')))
        return;
    // Tested on the line as it now stands, however its text got there. The panel stays open on a
    // refusal.
    if (above()) {
        over_ = true;
        emit resultChanged();
        return;
    }
    commit(result_text);
}

TextInputSelectInputPanel::TextInputSelectInputPanel(QQuickItem *view, const char *name)
    : InputPanel(view, name)
{
    for (int i = 0; i <= 10; ++i) {
        auto *k = new ToggleValue(
            this, QStringLiteral("in_%1").arg(i).toLatin1().constData(), QString::number(i));
        // A key stays as chosen until another is pressed.
        connect(k, &ToggleValue::clicked, this, [this, i] { choose(i); });
        keys << k;
    }
    // All the keys follow chosen_, so at most one is checked, and -1 clears them all.
    connect(this, &TextInputSelectInputPanel::chosenChanged, this, [this] {
        for (int i = 0; i <= 10; ++i)
            keys[i]->setChecked(i == chosen_);
    });
}

QVariantList TextInputSelectInputPanel::pad() const { return objectList(keys); }

void TextInputSelectInputPanel::opening(PanelInput *input)
{
    setTitle(input->prompt());
    // No choice carries over from the last input, and complete_input() does nothing until one is
    // made.
    chosen_ = -1;
    emit chosenChanged();
}

void TextInputSelectInputPanel::choose(int position)
{
    if (!opened() || position < 0 || position > 10 || position == chosen_)
        return;
    chosen_ = position;
    emit chosenChanged();
}

void TextInputSelectInputPanel::complete_input()
{
    if (!opened() || chosen_ < 0 || !current())
        return;
    // An input disabled by now receives "无关" in place of the chosen number.
    commit(current()->enabled() ? QString::number(chosen_) : QStringLiteral("无关"));
}
