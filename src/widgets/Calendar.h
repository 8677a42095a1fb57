#pragma once
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <functional>

// One day cell of a calendar; its text is empty outside the shown month.
class CalendarDay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a calendar")
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
    Q_PROPERTY(int colour READ colour NOTIFY changed FINAL)
    Q_PROPERTY(QString header MEMBER header CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
public:
    CalendarDay(QObject *parent, int index, std::function<void(int)> pressed);
    QString text() const { return text_; }
    int colour() const { return colour_; }
    void set(const QString &text, int colour);
    Q_INVOKABLE void press() { pressed_(index_); }
    QString header;
    QString name;
signals:
    void changed();

private:
    int index_;
    std::function<void(int)> pressed_;
    QString text_;
    int colour_ = 0;
};

// A month calendar: a caption, month steps, today, and six weeks of day cells.
// Every pick is reported as "YYYYMMDD"; the host may mark days of the shown
// month red. The full calendar (DateList) and the month strip (MonthList) lay
// out the same object.
class MonthCalendar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(QString name READ objectName CONSTANT FINAL)
    Q_PROPERTY(QString lb_thismon READ caption NOTIFY changed FINAL)
    Q_PROPERTY(QStringList title READ headers CONSTANT FINAL)
    Q_PROPERTY(QVariantList days READ dayList CONSTANT FINAL)

public:
    enum Colour { White, Red, Blue };
    Q_ENUM(Colour)

    MonthCalendar(QObject *view, const char *name);

    void setDateChangedFunction(std::function<void(const QString &)> callback);
    void setContentJobDates(const QStringList &days);
    QString getCurrentMonth() const { return current_month; }
    QString getCurrentDay() const { return current_day; }

    QString caption() const;
    QStringList headers() const;
    // 42 cells; row r (line0<r+1>) holds cells 7r to 7r+6, Sunday first.
    QList<CalendarDay *> cells() const { return days_; }
    QVariantList dayList() const;
    QString cellText(int i) const { return captions_.at(i); }
    Colour cellColour(int i) const { return colours_.at(i); }

    Q_INVOKABLE void pressCell(int i);
    Q_INVOKABLE void prev_month();
    Q_INVOKABLE void next_mont();
    Q_INVOKABLE void today();

signals:
    void changed();

private:
    void layOut(const QString &month);
    void highlight(const QString &day);
    void report(const QString &date);
    void step(int by);

    QString current_month;
    QString current_day;
    int last_select = -1;
    std::function<void(const QString &)> dateChangeFunc;
    std::array<QString, 42> captions_;
    std::array<Colour, 42> colours_{};
    QList<CalendarDay *> days_;
    void show();
};
