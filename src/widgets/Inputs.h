#pragma once
#include "Values.h"

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <functional>

class InputPanel;

// The limits of a typed number, written "I[,D[,M]]": digits before the point,
// digits after it (below 0 unlimited, 0 none) and the largest value (when above 0).
struct InputLimitSpec {
    int int_number = -1;
    int decimal_number = -1;
    double max_number = -1;

    static InputLimitSpec parse(const QString &spec);
    // "整数3位,小数1位,小于等于100" and the like.
    QString title() const;
};

// A text input served by an on-screen panel: read-only to the device keyboard
// once a panel has opened on it, highlighted while the panel is open on it.
class PanelInput : public TextValue {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY highlightedChanged FINAL)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged FINAL)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged FINAL)
public:
    PanelInput(QObject *view, const char *name, InputPanel *panel, const QString &label = {});
    bool highlighted() const { return highlighted_; }
    void setHighlighted(bool on);
    QString unit() const { return unit_; }
    void setUnit(const QString &unit);
    QString prompt() const { return prompt_; }
    void setPrompt(const QString &prompt);
    InputPanel *panel() const { return panel_; }

    // A press on the input; `sceneRect` is where it lies in the window.
    Q_INVOKABLE void press(const QRectF &sceneRect);

signals:
    void highlightedChanged();
    void unitChanged();
    void promptChanged();
    // The panel has written a new text.
    void committed();

private:
    InputPanel *panel_;
    bool highlighted_ = false;
    QString unit_;
    QString prompt_;
};

// Gives an item the focus and scrolls the page that holds it until it is in sight.
class Reveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static void focus(QQuickItem *item);
};

// A number typed on the keypad under its limits, and stored scaled: a
// temperature shown as 25.5 is stored as 255 with the factor 10.
class NumberInput : public PanelInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(QString limits READ limits CONSTANT FINAL)
public:
    NumberInput(QObject *view, const char *name, InputPanel *keypad, const QString &limits, int factor = 1,
        const QString &label = {}, const QString &unit = {});
    QString limits() const { return limits_; }
    int factor() const { return factor_; }
    // Shows a stored value; it goes back as it came unless the user changes it.
    void load(const QString &stored);
    // The value to store: the shown text times the factor, cut to a whole number.
    QString stored() const;
    // The shown text times a factor of ten, exact and uncut ("12.34" x10 is
    // "123.4"); "" is "0".
    QString storedExact() const;
    // A committed text with more than one decimal point cannot come from the
    // keypad, but may arrive another way: `refuse` is called with this input.
    void onMalformed(QObject *context, const std::function<void(NumberInput *)> &refuse);

private:
    QString limits_;
    int factor_;
    QString loaded_;
    QString loadedText_;
    bool hasLoaded_ = false;
};

// A device's target position, 0 to 10, picked on the choice panel.
class PositionInput : public PanelInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
public:
    PositionInput(QObject *view, const char *name, InputPanel *choicePanel, const QString &prompt,
        const QString &label = {});
};

// A time of day "HH:MM[:SS]", each part on the keypad of its own limits.
class TimeOfDayInput : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(NumberInput *hour MEMBER hour CONSTANT FINAL)
    Q_PROPERTY(NumberInput *minute MEMBER minute CONSTANT FINAL)
    Q_PROPERTY(NumberInput *second MEMBER second CONSTANT FINAL)
public:
    TimeOfDayInput(QObject *view, const char *name, InputPanel *keypad, const QString &label = {},
        bool withSeconds = true);
    NumberInput *const hour;
    NumberInput *const minute;
    NumberInput *const second;

    // Two-digit parts joined by ":"; an empty part is "00".
    QString text() const;
    // Takes "HH:MM" or "HH:MM:SS"; missing parts are shown empty.
    void setText(const QString &time);
    bool withSeconds() const { return second->visible(); }

signals:
    void committed();
};

// The shared part of the keypad and the choice panel: which input it serves,
// where it lies, and its title. It lies wholly inside its view, above the
// input where there is room, else below it.
class InputPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(qreal panelX READ panelX NOTIFY placed FINAL)
    Q_PROPERTY(qreal panelY READ panelY NOTIFY placed FINAL)
    Q_PROPERTY(PanelInput *current_textinput READ current NOTIFY currentChanged FINAL)
public:
    static constexpr qreal kWidth = 455;
    static constexpr qreal kHeight = 406;

    InputPanel(QQuickItem *view, const char *name);
    bool opened() const { return opened_; }
    QString title() const { return title_; }
    qreal panelX() const { return x_; }
    qreal panelY() const { return y_; }
    PanelInput *current() const { return current_; }

    // Opens the panel on the input (moving it from another one).
    void open_input_panel(PanelInput *input, const QRectF &sceneRect = {});
    Q_INVOKABLE void close_input_panel();
    // Called with the input after each commit.
    std::function<void(PanelInput *)> onChangedCallback;

signals:
    void openedChanged();
    void titleChanged();
    void placed();
    void currentChanged();

protected:
    virtual void opening(PanelInput *input) = 0;
    void setTitle(const QString &title);
    // Writes the text into the input, closes and reports.
    void commit(const QString &text);

private:
    void place(const QRectF &sceneRect);
    void hide();

    QPointer<QQuickItem> view_;
    QPointer<PanelInput> current_;
    bool opened_ = false;
    QString title_;
    qreal x_ = 0;
    qreal y_ = 0;
};

// The numeric keypad: typed keys go to its own result line and reach the
// input only on completion, under the input's limits.
class TextInputNumberputPanel : public InputPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(QString result READ result NOTIFY resultChanged FINAL)
    Q_PROPERTY(bool over READ over NOTIFY resultChanged FINAL)
    Q_PROPERTY(QVariantList pad READ pad CONSTANT FINAL)
public:
    TextInputNumberputPanel(QQuickItem *view, const char *name);
    // in_0 to in_9, then in_10, the point: each types its own caption.
    QList<ActionValue *> keys;
    // The keys in telephone order, 7 8 9 / 4 5 6 / 1 2 3 / 0 and the point.
    QVariantList pad() const;
    QString result() const { return result_text; }
    // Red: the line is above the maximum.
    bool over() const { return over_; }

    Q_INVOKABLE void key(const QString &k);
    Q_INVOKABLE void in_del();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void complete_input();

    InputLimitSpec limits;
    QString result_text;

signals:
    void resultChanged();

protected:
    void opening(PanelInput *input) override;

private:
    bool above() const;
    bool over_ = false;
};

// The choice panel of target positions 0 to 10.
class TextInputSelectInputPanel : public InputPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(int chosen READ chosen NOTIFY chosenChanged FINAL)
    Q_PROPERTY(QVariantList pad READ pad CONSTANT FINAL)
public:
    TextInputSelectInputPanel(QQuickItem *view, const char *name);
    // in_0 to in_10; the chosen one is checked.
    QList<ToggleValue *> keys;
    QVariantList pad() const;
    // The chosen key, or -1.
    int chosen() const { return chosen_; }
    Q_INVOKABLE void choose(int position);
    Q_INVOKABLE void complete_input();

signals:
    void chosenChanged();

protected:
    void opening(PanelInput *input) override;

private:
    int chosen_ = -1;
};
