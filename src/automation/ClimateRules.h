#pragma once
#include "AutomationConfig.h"

#include <QVector>

// The climate family rule.1.: time points, each with its temperature entries,
// net control and variable frequency.
class ClimateRules {
public:
    explicit ClimateRules(AutomationConfig config = {});

    static const QString kGroupSize; // "rule.1.groupsize"
    static const QString kDefaultEnd; // "00:00:00"
    static const QStringList kFrequencyKeys;
    static const QStringList kEntryFields;
    static const QStringList kNetFields;

    static QString pointKey(int g, const QString &field);
    // The time points as a numbered list, by the keys of their own.
    static NumberedList pointList();
    static NumberedList entries(int g);
    static NumberedList nets(int g);

    int points() const { return config_.count(kGroupSize); }
    // Whether the point list is at the largest count, so that nothing can be added.
    bool full() const { return config_.full(pointList()); }
    std::optional<QString> start(int g) const { return config_.value(pointKey(g, QStringLiteral("start"))); }

    // Removes every key of point g: its entries and nets by its own counts,
    // start, end, the frequency keys and both counts.
    void removePoint(int g);
    // Point g moves to t whole; a frequency key or net count that is no number
    // is dropped at both places.
    void movePoint(int s, int t);
    // Writes a copy of point s at q with a new start and end.
    void copyPoint(int q, int s, const QString &start, const QString &end);
    // Deletes point p; the later points move down.
    void deletePoint(int p);
    // Whether a point starts exactly at t.
    bool startExists(const QString &t) const;
    // Inserts an empty point starting at t in start order; returns its
    // position, or 0 with nothing changed when the list is full.
    int addPoint(const QString &t);
    // Inserts a copy of point s starting at t; returns its position, or 0.
    int copyPointAs(int s, const QString &t);

    // One temperature entry in stored form: value and the three others in
    // tenths, the device pattern.
    struct Entry {
        QString dev, value, cancelvalue, standardwet, wetcancelvalue;
    };
    using EntryResult = AddResult;
    // Adds in ascending order of value; an equal value is a duplicate.
    EntryResult addEntry(int g, const Entry &e);
    // Replaces entry p and moves it to its place in value order.
    EntryResult updateEntry(int g, int p, const Entry &e);
    void deleteEntry(int g, int p);

    // Net-control entries of a point in stored form, field by field; an absent field is none.
    using NetRow = QVector<std::optional<QString>>; // in the order of kNetFields
    QVector<NetRow> readNets(int g) const;
    void writeNets(int g, const QVector<NetRow> &rows);

    AutomationConfig &config() { return config_; }

private:
    void writeEntry(int g, int r, const Entry &e);
    // Points move and go with all their keys.
    EntryMoves pointMoves();
    // Moves every point that does not start before `t` one place on and returns
    // the place left free for `t`; the point numbered `*follow` moves along.
    int makeRoom(const QString &t, int *follow = nullptr);
    AutomationConfig config_;
};
