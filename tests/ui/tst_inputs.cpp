/*
 * Tests the number keypad, the choice panel, the time input, the month calendar and the exact
 * decimal arithmetic behind stored values. Host builds a view with one keypad and one choice panel
 * that several inputs share, so opening a panel for a second input takes it away from the first. A
 * typed text stays in the panel until it is completed; only then does it reach the input and the
 * change callback. The calendar tests install a manual clock before building the calendar, which
 * makes "today" a fixed day.
 */
#include "Calendar.h"
#include "Clock.h"
#include "Inputs.h"
#include "NumberText.h"
#include "TestSuites.h"

#include <QQuickItem>

// The keypad, the choice panel, the calendars and exact scaling, driven as a screen drives them.
class TestInputs : public QObject {
    Q_OBJECT

    struct Host {
        // Must stay the first member: the initialisers of both panels pass its address to
        // constructors, so it has to be built before them.
        QQuickItem view;
        TextInputNumberputPanel *pad = new TextInputNumberputPanel(&view, "number_input");
        TextInputSelectInputPanel *choice = new TextInputSelectInputPanel(&view, "input_panel");
        // The positions expected in panelStaysInsideTheView_data are worked out from this size.
        Host() { view.setSize(QSizeF(720, 1280)); }
        NumberInput *number(const char *name, const QString &limits)
        {
            return new NumberInput(&view, name, pad, limits);
        }
        // Sends one key for each character, so the panel judges every key against what is already
        // typed, as with real presses.
        void keys(const QString &typed)
        {
            for (QChar c : typed)
                pad->key(QString(c));
        }
    };

private slots:
    // Each row gives the typed text, the factor and the stored whole number. Digits behind the
    // point after scaling are cut, not rounded.
    void scaling_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("stored");
        // In binary floating point 0.29 * 100 is 28.999999999999996, which would be cut to 28. The
        // row holds only if the decimal digits themselves are scaled.
        QTest::newRow("0.29 x100") << "0.29" << 100 << "29";
        QTest::newRow("2.3 x100") << "2.3" << 100 << "230";
        QTest::newRow("25.5 x10") << "25.5" << 10 << "255";
        // 25.59 * 10 is 255.9; rounding would give 256.
        QTest::newRow("cut x10") << "25.59" << 10 << "255";
        // -15.9 is cut towards zero; rounding down would give -16.
        QTest::newRow("negative cut") << "-1.59" << 10 << "-15";
        QTest::newRow("1.5 x60") << "1.5" << 60 << "90";
        QTest::newRow("0.001 x1000") << "0.001" << 1000 << "1";
        QTest::newRow("trailing point") << "100." << 10 << "1000";
        QTest::newRow("lead point") << ".5" << 10 << "5";
        // Text without a digit gives "0", not an empty string, so what is stored is still a
        // number. The next two rows hold the same for a lone point and a word.
        QTest::newRow("empty") << "" << 10 << "0";
        QTest::newRow("lone point") << "." << 10 << "0";
        QTest::newRow("word") << "abc" << 10 << "0";
    }
    void scaling()
    {
        QFETCH(QString, typed);
        QFETCH(int, factor);
        QFETCH(QString, stored);
        QCOMPARE(NumberText::scale(typed, factor), stored);
    }

    // A loaded value that nobody edits goes back exactly as it came, even where the shown text
    // could not be scaled back to it.
    void storedValuesKeepTheirForm()
    {
        Host h;
        auto *t = new NumberInput(&h.view, "t", h.pad, QStringLiteral("3,1"), 10);
        t->load(QStringLiteral("254.99999"));
        // Shown as the stored value divided by 10 with no digit lost. Scaling 25.499999 by 10
        // again would be cut to 254, so the next check needs the loaded text to have been kept.
        QCOMPARE(t->text(), QStringLiteral("25.499999"));
        QCOMPARE(t->stored(), QStringLiteral("254.99999"));
        t->setText(QStringLiteral("25.5"));
        // Once the text is edited the stored value comes from it: 25.5 * 10 is 255.
        QCOMPARE(t->stored(), QStringLiteral("255"));
    }

    // A limit text is "whole digits, decimals, maximum". A part that is left out sets no limit,
    // whereas 0 forbids that side of the point.
    void titles_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("title");
        QTest::newRow("3,1,100") << "3,1,100"
                                 << "整数3位,小数1位,小于等于100";
        QTest::newRow("0,2") << "0,2"
                             << "无整数,小数2位";
        QTest::newRow("empty") << ""
                               << "整数不限,小数不限";
        QTest::newRow("2") << "2"
                           << "整数2位,小数不限";
        // A negative count means no limit, the same as an empty one.
        QTest::newRow("-1,-1") << "-1,-1"
                               << "整数不限,小数不限";
        // Spaces around the parts are dropped, 23.50 loses its trailing zero, and the fourth part
        // has no effect on the title.
        QTest::newRow("spaces, real max") << " 2 , 0 , 23.50 ,9"
                                          << "整数2位,无小数,小于等于23.5";
        // A maximum that is not a number is ignored, while the digit limits before it still count.
        QTest::newRow("bad max") << "2,0,x"
                                 << "整数2位,无小数";
    }
    void titles()
    {
        QFETCH(QString, spec);
        QFETCH(QString, title);
        QCOMPARE(InputLimitSpec::parse(spec).title(), title);
    }

    // Going over the maximum does not block the key. The panel shows the number, marks it as over
    // and refuses to complete, so the user can correct it by deleting.
    void keypadMaximum()
    {
        Host h;
        auto *input = h.number("in", QStringLiteral("3,1,100"));
        // Counts completed inputs. The refused attempts below must not add to it, so it ends at 1.
        int changed = 0;
        h.pad->onChangedCallback = [&](PanelInput *i) {
            QCOMPARE(i, input);
            ++changed;
        };
        h.pad->open_input_panel(input);
        QVERIFY(h.pad->opened());
        QVERIFY(input->highlighted());
        QVERIFY(input->readOnly());
        QCOMPARE(h.pad->title(), QStringLiteral("整数3位,小数1位,小于等于100"));
        h.keys(QStringLiteral("100."));
        // "100." has the value 100, which equals the maximum and is therefore not over.
        QCOMPARE(h.pad->result(), QStringLiteral("100."));
        QVERIFY(!h.pad->over());
        h.keys(QStringLiteral("5"));
        QCOMPARE(h.pad->result(), QStringLiteral("100.5"));
        QVERIFY(h.pad->over());
        h.pad->complete_input();
        // A refused completion leaves the panel open with its text, so the test can go on deleting
        // from "100.5".
        QVERIFY(h.pad->opened());
        h.pad->in_del();
        QCOMPARE(h.pad->result(), QStringLiteral("100."));
        QVERIFY(h.pad->over()); // delete keeps the colour
        h.pad->complete_input(); // a trailing point is refused
        QVERIFY(h.pad->opened());
        // Removes the point as well. What is left, "100", is exactly the maximum, which is
        // allowed.
        h.pad->in_del();
        h.pad->complete_input();
        QVERIFY(!h.pad->opened());
        QCOMPARE(input->text(), QStringLiteral("100"));
        QVERIFY(!input->highlighted());
        QVERIFY(input->readOnly());
        QCOMPARE(changed, 1);
    }

    // A key that would break the digit limits is dropped without a trace, and the keys after it
    // are still taken. The maximum plays no part at this stage.
    void keypadDigits_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("3,1 four digits") << "3,1"
                                         << "1234"
                                         << "123";
        // With one decimal allowed the 4 is taken and the 5 dropped. The three whole digits do not
        // use up the place of the decimal.
        QTest::newRow("3,1 point after three") << "3,1"
                                               << "123.45"
                                               << "123.4";
        // Without whole digits a number can only start as 0, so the 5 is dropped and the result
        // stays empty.
        QTest::newRow("0,2 first must be 0") << "0,2"
                                             << "5"
                                             << "";
        QTest::newRow("0,2") << "0,2"
                             << "0.253"
                             << "0.25";
        // The rule for the first key does not stop digits that follow the zero directly.
        QTest::newRow("0,2 then digits") << "0,2"
                                         << "07"
                                         << "07";
        // The point is dropped because no decimals are allowed. The 2 then counts as the second
        // whole digit, and the 3 and 4 find no room: "12".
        QTest::newRow("2,0 no point") << "2,0"
                                      << "1.234"
                                      << "12";
        // The second point is dropped but the 7 behind it stays, giving "12345.67".
        QTest::newRow("unlimited, one point") << ""
                                              << "12345.6.7"
                                              << "12345.67";
        // Only the whole part is limited: the 6 is dropped, then the point and all three decimals
        // are taken.
        QTest::newRow("5") << "5"
                           << "123456.789"
                           << "12345.789";
        QTest::newRow("lead point") << "3,1"
                                    << ".5"
                                    << ".5";
        // 24 is above the maximum of 23 and can still be typed; it is complete_input that refuses
        // it, as keypadCommitsAndCloses shows.
        QTest::newRow("hours") << "2,0,23"
                               << "24"
                               << "24";
    }
    void keypadDigits()
    {
        QFETCH(QString, spec);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        Host h;
        h.pad->open_input_panel(h.number("in", spec));
        h.keys(typed);
        QCOMPARE(h.pad->result(), result);
    }

    // A second decimal point cannot come from the keypad; any other way it
    // arrives, the screen's refusal runs.
    void malformedNumberIsRefused()
    {
        Host h;
        auto *wet = h.number("wet", QStringLiteral("3,1,100"));
        QStringList refused;
        wet->onMalformed(&h.view, [&](NumberInput *input) { refused << input->text(); });
        for (const char *text : {"35.5", "", "3.5.5"}) {
            wet->setText(QString::fromLatin1(text));
            // Setting the text alone is not a commit, so the signal is sent by hand, as the end of
            // an edit would.
            emit wet->committed();
        }
        // The empty text is not malformed either: one refusal for three commits.
        QCOMPARE(refused, QStringList{QStringLiteral("3.5.5")});
    }

    // The keypad starts empty and not with the text of the input. Completing writes whatever
    // stands in it, even nothing, while closing or moving to another input drops it.
    void keypadCommitsAndCloses()
    {
        Host h;
        auto *hour = h.number("hour", QStringLiteral("2,0,23"));
        hour->setText(QStringLiteral("08"));
        h.pad->open_input_panel(hour);
        h.keys(QStringLiteral("24"));
        h.pad->complete_input();
        QVERIFY(h.pad->opened());
        // The refused 24 never reached the input.
        QCOMPARE(hour->text(), QStringLiteral("08"));
        // Restore puts the input's text back; completing leaves it unchanged.
        h.pad->clear();
        QCOMPARE(h.pad->result(), QStringLiteral("08"));
        h.pad->complete_input();
        QCOMPARE(hour->text(), QStringLiteral("08"));
        // Opening and completing at once empties the input.
        h.pad->open_input_panel(hour);
        // The input still holds "08", yet the keypad opens empty, so completing now clears the
        // input.
        QCOMPARE(h.pad->result(), QString());
        h.pad->complete_input();
        QCOMPARE(hour->text(), QString());
        // A lone point is refused; ".5" goes in as typed.
        auto *other = h.number("other", QString());
        other->setText(QStringLiteral("7"));
        h.pad->open_input_panel(hour);
        // This 1 is typed for the hour but not completed; opening the keypad for the other input
        // throws it away.
        h.keys(QStringLiteral("1"));
        h.pad->open_input_panel(other);
        QVERIFY(!hour->highlighted());
        QVERIFY(other->highlighted());
        QCOMPARE(h.pad->result(), QString());
        h.keys(QStringLiteral("."));
        h.pad->complete_input();
        QVERIFY(h.pad->opened());
        // The refused point is still in the keypad, so this makes ".5". Closing instead of
        // completing then leaves the other input at "7".
        h.keys(QStringLiteral("5"));
        h.pad->close_input_panel();
        QCOMPARE(other->text(), QStringLiteral("7"));
        QVERIFY(!other->highlighted());
    }

    // The panel is 455 wide and 406 high and keeps 12 away from the input. It goes above if there
    // is room, else below, and is then held inside the 720 by 1280 view.
    void panelStaysInsideTheView_data()
    {
        QTest::addColumn<QRectF>("input");
        QTest::addColumn<QPointF>("at");
        QTest::newRow("room above") << QRectF(40, 900, 200, 88) << QPointF(40, 900 - 12 - 406);
        // Above would be 100 - 12 - 406 = -318, outside the view, so it goes below at 100 + 88 +
        // 12 = 200.
        QTest::newRow("near the top: below") << QRectF(40, 100, 200, 88) << QPointF(40, 200);
        // A panel starting at 600 would end at 1055, so it is moved left to 720 - 455 = 265.
        QTest::newRow("right edge") << QRectF(600, 900, 100, 88) << QPointF(720 - 455, 482);
        // A scrolled page may report an input beyond the view: the panel stays in.
        QTest::newRow("scrolled below") << QRectF(40, 1800, 200, 88) << QPointF(40, 1280 - 406);
        // Below the input would be -500 + 88 + 12 = -400, which is held at the top edge, 0.
        QTest::newRow("scrolled above") << QRectF(40, -500, 200, 88) << QPointF(40, 0);
    }
    void panelStaysInsideTheView()
    {
        QFETCH(QRectF, input);
        QFETCH(QPointF, at);
        Host h;
        h.pad->open_input_panel(h.number("in", {}), input);
        QCOMPARE(QPointF(h.pad->panelX(), h.pad->panelY()), at);
    }

    // Unlike the keypad this panel has no text, only a chosen number, with -1 for none. A new
    // opening starts from -1 even if the input already has a position.
    void choicePanel()
    {
        Host h;
        auto *a = new PositionInput(&h.view, "a", h.choice, QStringLiteral("内网位置"));
        auto *b = new PositionInput(&h.view, "b", h.choice, QStringLiteral("外网位置"));
        a->setText(QStringLiteral("2"));
        int changed = 0;
        h.choice->onChangedCallback = [&](PanelInput *) { ++changed; };
        h.choice->open_input_panel(a);
        QCOMPARE(h.choice->title(), QStringLiteral("内网位置"));
        h.choice->complete_input(); // nothing chosen
        QVERIFY(h.choice->opened());
        h.choice->choose(3);
        // A later choice replaces the earlier one; nothing reaches the input before completion.
        h.choice->choose(7);
        QCOMPARE(h.choice->chosen(), 7);
        h.choice->complete_input();
        QCOMPARE(a->text(), QStringLiteral("7"));
        QVERIFY(!h.choice->opened());
        QVERIFY(a->readOnly());
        QCOMPARE(changed, 1);

        h.choice->open_input_panel(a);
        QCOMPARE(h.choice->chosen(), -1); // no preselection
        h.choice->choose(10);
        // The 10 chosen for the first input is dropped with the switch, so the second starts with
        // no choice.
        h.choice->open_input_panel(b);
        QVERIFY(!a->highlighted());
        QVERIFY(b->highlighted());
        QCOMPARE(h.choice->title(), QStringLiteral("外网位置"));
        QCOMPARE(h.choice->chosen(), -1);
        h.choice->choose(10);
        h.choice->complete_input();
        QCOMPARE(b->text(), QStringLiteral("10"));
        // A disabled input takes "无关" whatever was chosen.
        b->setEnabled(false);
        h.choice->open_input_panel(b);
        h.choice->choose(4);
        h.choice->complete_input();
        QCOMPARE(b->text(), QStringLiteral("无关"));
        // Closing leaves the text.
        h.choice->open_input_panel(a);
        h.choice->choose(1);
        h.choice->close_input_panel();
        QCOMPARE(a->text(), QStringLiteral("7"));
        // Three completions: 7, 10 and "无关". Closing the panel does not count as a change.
        QCOMPARE(changed, 3);
    }

    // A time of day is made of separate hour and minute inputs sharing the keypad; text() joins
    // them again.
    void timeOfDay()
    {
        Host h;
        TimeOfDayInput t(&h.view, "start_time", h.pad);
        QCOMPARE(t.hour->limits(), QStringLiteral("2,0,23"));
        QCOMPARE(t.minute->limits(), QStringLiteral("2,0,59"));
        t.setText(QStringLiteral("07:05:00"));
        h.pad->open_input_panel(t.minute);
        h.keys(QStringLiteral("7"));
        h.pad->complete_input();
        // A single digit is padded when completed, so the joined time keeps two digits in each
        // part.
        QCOMPARE(t.minute->text(), QStringLiteral("07"));
        QCOMPARE(t.text(), QStringLiteral("07:07:00"));
        // The last argument leaves out the seconds: text() then gives "18:30" and not "18:30:00".
        TimeOfDayInput noSeconds(&h.view, "end_time", h.pad, {}, false);
        noSeconds.setText(QStringLiteral("18:30"));
        QCOMPARE(noSeconds.text(), QStringLiteral("18:30"));
    }

    // The day cells of a month: its captions in order, and the first cell used.
    static std::pair<int, QStringList> days(const MonthCalendar &c)
    {
        int first = -1;
        QStringList out;
        // The calendar has six rows of seven cells, and cells outside the month have no caption.
        for (int i = 0; i < 42; ++i)
            if (!c.cellText(i).isEmpty()) {
                if (first < 0)
                    first = i;
                out << c.cellText(i);
            }
        return {first, out};
    }

    // Weeks start on Sunday, so the first cell is the weekday of the 1st with Sunday as 0: 1
    // October 2026 is a Thursday, cell 4. The months with a clock change would show a calendar
    // that steps by 24 hours, since a day may be repeated or skipped there.
    void calendarMonths_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("October leaves summer time") << QDate(2026, 10, 20) << 4 << 31;
        QTest::newRow("March enters summer time") << QDate(2026, 3, 5) << 0 << 31;
        QTest::newRow("April") << QDate(2026, 4, 1) << 3 << 30;
        QTest::newRow("leap February") << QDate(2024, 2, 1) << 4 << 29;
        QTest::newRow("2100 no leap") << QDate(2100, 2, 1) << 1 << 28;
        QTest::newRow("2000 leap") << QDate(2000, 2, 1) << 2 << 29;
        QTest::newRow("Feb 2015 four rows") << QDate(2015, 2, 1) << 0 << 28;
        // 31 days from cell 6 end at cell 36, and the sixth row starts at cell 35. A grid of five
        // rows would lose the 30th and 31st.
        QTest::newRow("Saturday start, sixth row") << QDate(2025, 3, 1) << 6 << 31;
    }
    void calendarMonths()
    {
        QFETCH(QDate, today);
        QFETCH(int, first);
        QFETCH(int, count);
        // Installed before the calendar is built, which takes its month and its marked day from
        // the clock. Noon keeps the date well away from midnight.
        ManualClock clock(QDateTime(today, QTime(12, 0)));
        Clock::install(&clock);
        MonthCalendar c(nullptr, "cal");
        // Taken out before the first check, because a failing check leaves the method at once and
        // the clock is a local object.
        Clock::install(nullptr);
        const auto [at, list] = days(c);
        QCOMPARE(at, first);
        QCOMPARE(list.size(), count);
        QCOMPARE(list.last(), QString::number(count));
        // Day d lies d - 1 cells after the first: 20 October 2026 is cell 4 + 19 = 23.
        QCOMPARE(c.cellColour(first + today.day() - 1), MonthCalendar::Blue);
    }

    // A step to another month selects and reports its 1st, a press reports that day, and today()
    // reports the clock's day. Blue marks the selected day, red a day with jobs, and blue wins
    // where both meet.
    void calendarSteps()
    {
        ManualClock clock(QDateTime(QDate(2026, 1, 14), QTime(12, 0)));
        Clock::install(&clock);
        MonthCalendar c(nullptr, "cal");
        QStringList reported;
        c.setDateChangedFunction([&](const QString &d) { reported << d; });
        QCOMPARE(c.caption(), QStringLiteral("2026年01月"));
        QCOMPARE(c.getCurrentDay(), QStringLiteral("14"));
        c.prev_month();
        QCOMPARE(c.getCurrentMonth(), QStringLiteral("202512"));
        QCOMPARE(c.getCurrentDay(), QStringLiteral("01"));
        c.next_mont();
        c.next_mont();
        QCOMPARE(reported, (QStringList{"20251201", "20260101", "20260201"}));
        // February was reported as its 1st, yet no cell turns blue by stepping there; the mark
        // needs a press or today().
        for (int i = 0; i < 42; ++i)
            QVERIFY(c.cellColour(i) != MonthCalendar::Blue);
        c.prev_month();
        c.prev_month(); // December 2025 starts on a Monday
        c.next_mont(); // back to January 2026: it starts on a Thursday (cell 4)
        reported.clear();
        c.pressCell(0); // empty
        QVERIFY(reported.isEmpty());
        // In January 2026 day d is cell 4 + d - 1, so this is the 5th and the next two presses are
        // the 15th.
        c.pressCell(4 + 4);
        c.pressCell(4 + 14);
        // Pressing the day already selected reports it again.
        c.pressCell(4 + 14);
        QCOMPARE(reported, (QStringList{"20260105", "20260115", "20260115"}));
        QCOMPARE(c.getCurrentDay(), QStringLiteral("15"));

        c.setContentJobDates({QStringLiteral("03"), QStringLiteral("15"), QStringLiteral("20")});
        QCOMPARE(c.cellColour(4 + 2), MonthCalendar::Red);
        // The 15th has jobs as well, but it is the selected day and stays blue.
        QCOMPARE(c.cellColour(4 + 14), MonthCalendar::Blue);
        QCOMPARE(c.cellColour(4 + 19), MonthCalendar::Red);
        // Selecting a red day turns it blue, and leaving it turns it white: its job mark does not
        // come back.
        c.pressCell(4 + 2);
        c.pressCell(4 + 4);
        QCOMPARE(c.cellColour(4 + 2), MonthCalendar::White); // a red day left for another
        // Today in the shown month keeps other red marks.
        c.today();
        QCOMPARE(reported.last(), QStringLiteral("20260114"));
        QCOMPARE(c.cellColour(4 + 4), MonthCalendar::White);
        QCOMPARE(c.cellColour(4 + 13), MonthCalendar::Blue);
        QCOMPARE(c.cellColour(4 + 19), MonthCalendar::Red);
        // From another month it lays the month out anew.
        c.next_mont();
        // Marks belong to the month on show. These are February's, and going back to January
        // brings back neither them nor January's earlier red 20th.
        c.setContentJobDates({QStringLiteral("02")});
        c.today();
        QCOMPARE(c.getCurrentMonth(), QStringLiteral("202601"));
        QCOMPARE(c.cellColour(4 + 19), MonthCalendar::White);
        Clock::install(nullptr);
    }
};
TW_TEST_SUITE(TestInputs);

#include "tst_inputs.moc"
