#pragma once
#include "HistoryRequests.h"

#include <QByteArray>
#include <QStringList>
#include <functional>

// The spreadsheet exports of the history and summary charts: tab-separated
// text in code page 936 under an ".xls" name.
namespace ReportExport {
enum class Kind { Day, DayAll, Month, MonthAll };

struct Table {
    QStringList header;
    QList<QStringList> rows;
};

// The table of the shown records; `ticked` tells whether a series box is ticked.
Table table(Kind kind, const QList<HistoryRecord> &records,
    const std::function<bool(const char *box)> &ticked, int housetype);
// A cell as a spreadsheet may take it: a text that is not a number or a time
// cannot start a formula, and no cell holds a tab or a line break.
QString cell(const QString &value);
// Every cell followed by a tab, every line ended by a line feed, in code page 936.
QByteArray encode(const Table &table);
// "<date>-<house>号温室<zone>区.xls", without any path separator.
QString fileName(Kind kind, const QString &date, int houseid, const QString &serial);
} // namespace ReportExport
