/*
 * Keeps a month in two plain arrays, 42 captions and 42 colours, which show() copies to the cell
 * objects, so the view sees a change only after that step. A press, a month step and today() edit
 * the arrays and end in report(), which updates the cells before it signals and calls the host.
 * Month and day are held as "yyyyMM" and "dd" text, so joining them gives the reported date.
 */
#include "Calendar.h"

#include "Clock.h"
#include "Values.h"

#include <QDate>

CalendarDay::CalendarDay(QObject *parent, int index, std::function<void(int)> pressed)
    : QObject(parent), index_(index), pressed_(std::move(pressed))
{ }

void CalendarDay::set(const QString &text, int colour)
{
    if (text != text_ || colour != colour_) {
        text_ = text;
        colour_ = colour;
        emit changed();
    }
}

MonthCalendar::MonthCalendar(QObject *view, const char *name) : QObject(view)
{
    setObjectName(QString::fromLatin1(name));
    const QStringList week = headers();
    for (int i = 0; i < 42; ++i) {
        auto *day = new CalendarDay(this, i, [this](int n) { pressCell(n); });
        day->header = week.at(i % 7);
        // Cell 9 falls in row 9 / 7 + 1 = 2 and column 9 % 7 = 2, so its name is line02_2.
        day->name = QStringLiteral("line0%1_%2").arg(i / 7 + 1).arg(i % 7);
        days_ << day;
    }
    const QDate t = Clock::current().now().date();
    current_month = t.toString(QStringLiteral("yyyyMM"));
    current_day = t.toString(QStringLiteral("dd"));
    layOut(current_month);
    highlight(current_day);
    show();
}

QVariantList MonthCalendar::dayList() const { return objectList(days_); }

void MonthCalendar::show()
{
    for (int i = 0; i < 42; ++i)
        days_[i]->set(captions_[i], colours_[i]);
}

void MonthCalendar::setDateChangedFunction(std::function<void(const QString &)> callback)
{
    dateChangeFunc = std::move(callback);
}

QString MonthCalendar::caption() const
{
    return current_month.left(4) + QStringLiteral("年") + current_month.mid(4, 2) + QStringLiteral("月");
}

QStringList MonthCalendar::headers() const
{
    QStringList out{QStringLiteral("周日")};
    for (int d = 1; d <= 6; ++d)
        out << QStringLiteral("周") + QString::number(d);
    return out;
}

void MonthCalendar::layOut(const QString &month)
{
    captions_.fill(QString());
    colours_.fill(White);
    // The calendar's own day count, untouched by summer time.
    const QDate first(month.left(4).toInt(), month.mid(4, 2).toInt(), 1);
    // Qt counts Monday as 1 and Sunday as 7, so the remainder puts Sunday in column 0. A 31-day
    // month that starts on a Saturday has w = 6 and ends at cell 6 + 31 - 1 = 36, within the 42.
    const int w = first.dayOfWeek() % 7;
    for (int d = 1; d <= first.daysInMonth(); ++d)
        captions_[size_t(w + d - 1)] = QString::number(d);
}

void MonthCalendar::highlight(const QString &day)
{
    QString d = day;
    // Captions carry no leading zero, so "05" has to become "5" to match.
    if (d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    for (int i = 0; i < 42; ++i)
        if (!captions_[i].isEmpty() && captions_[i] == d) {
            colours_[i] = Blue;
            last_select = i;
        }
}

void MonthCalendar::report(const QString &date)
{
    show();
    emit changed();
    if (dateChangeFunc)
        dateChangeFunc(date);
}

void MonthCalendar::pressCell(int i)
{
    if (i < 0 || i >= 42 || captions_[i].isEmpty())
        return;
    if (last_select >= 0)
        colours_[last_select] = White;
    colours_[i] = Blue;
    last_select = i;
    current_day = captions_[i].rightJustified(2, QLatin1Char('0'));
    report(current_month + current_day);
}

void MonthCalendar::today()
{
    const QString t = Clock::current().now().date().toString(QStringLiteral("yyyyMMdd"));
    // Another month is laid out afresh, all white. Within the same month only the old pick is
    // whitened, since layOut() would also wipe the red marks.
    if (t.left(6) != current_month) {
        current_month = t.left(6);
        layOut(current_month);
    } else if (last_select >= 0) {
        colours_[last_select] = White;
    }
    current_day = t.mid(6, 2);
    highlight(current_day);
    report(t);
}

void MonthCalendar::step(int by)
{
    const QDate next = QDate(current_month.left(4).toInt(), current_month.mid(4, 2).toInt(), 1).addMonths(by);
    current_month = next.toString(QStringLiteral("yyyyMM"));
    current_day = QStringLiteral("01");
    // The old index belongs to the month just left; if kept, the next press would whiten an
    // unrelated cell.
    last_select = -1;
    layOut(current_month);
    report(current_month + current_day);
}

void MonthCalendar::prev_month() { step(-1); }
void MonthCalendar::next_mont() { step(1); }

void MonthCalendar::setContentJobDates(const QStringList &days)
{
    // Laying out again drops the marks of the previous call, so `days` replaces them.
    layOut(current_month);
    for (QString d : days) {
        if (d.startsWith(QLatin1Char('0')))
            d.remove(0, 1);
        for (int i = 0; i < 42; ++i)
            if (!captions_[i].isEmpty() && captions_[i] == d)
                colours_[i] = Red;
    }
    // Runs after the marking, so the current day stays blue even when it is also in `days`.
    highlight(current_day);
    show();
    emit changed();
}
