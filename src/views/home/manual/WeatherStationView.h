/*
 * Declares the screen that edits the rain delay, with its keypad, input and two buttons. Saving
 * depends on the settings having been loaded by this same view.
 */
#pragma once
#include "Inputs.h"
#include "Values.h"
#include "View.h"

// The weather station's rain delay, one key of the house settings.
class WeatherStationView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NumberInput *rain_delay_time MEMBER rain_delay_time CONSTANT FINAL)
    Q_PROPERTY(ActionValue *save_button MEMBER save_button CONSTANT FINAL)
    Q_PROPERTY(ActionValue *return_button MEMBER return_button CONSTANT FINAL)
    Q_PROPERTY(TextInputNumberputPanel *number_input MEMBER number_input CONSTANT FINAL)
public:
    // Used for both reading and writing, so the input shows the same entry that save() replaces.
    static inline const QString kKey = QStringLiteral("ws.rain_delay");
    explicit WeatherStationView(QQuickItem *parent = nullptr);

    // Must stay declared before rain_delay_time: members are initialised in order of declaration,
    // and that input is given this pointer.
    TextInputNumberputPanel *const number_input = new TextInputNumberputPanel(this, "number_input");
    NumberInput *const rain_delay_time = new NumberInput(this, "rain_delay_time", number_input,
        QStringLiteral("4,0,9999"), 1, QStringLiteral("雨停后延时"), QStringLiteral("秒"));
    ActionValue *const save_button = new ActionValue(this, "save_button", QStringLiteral("保存"));
    ActionValue *const return_button = new ActionValue(this, "return_button", QStringLiteral("返回"));

    void save();

protected:
    void created() override;

private:
    void tell(const QString &text);
    // Only settings that this opening received whole may go back.
    bool loaded_ = false;
};
