/*
 * Serves rows of texts to QML under roles made from the column names, followed by three computed
 * roles. `checked_` runs parallel to `rows_`, and `selected_` is an index into both, so reset and
 * removeRow change them together. `entries_` stays empty unless resetEntries filled it.
 */
#include "Rows.h"

namespace {
// Offsets past the last column: with three columns the texts are UserRole + 0 to 2, "selected" is
// + 3, "checked" + 4 and "texts" + 5.
enum Extra { Selected = 0, Checked = 1 };
}

TextRows::TextRows(QStringList columns, QObject *parent)
    : QAbstractListModel(parent), columns_(std::move(columns))
{ }

QVariant TextRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Built-in roles lie below UserRole, give a negative `i` and end at the empty value. A row
    // shorter than the columns yields an empty text.
    const int i = role - Qt::UserRole;
    if (i >= 0 && i < columns_.size())
        return rows_[index.row()].value(i);
    if (i == columns_.size() + Selected)
        return index.row() == selected_;
    if (i == columns_.size() + Checked)
        return checked_.value(index.row());
    // The row's texts in column order, for a layout that shows them all.
    if (i == columns_.size() + Checked + 1)
        return shown_ < 0 ? rows_[index.row()] : rows_[index.row()].mid(0, shown_);
    return {};
}

// The numbering must match data().
QHash<int, QByteArray> TextRows::roleNames() const
{
    QHash<int, QByteArray> roles;
    for (int i = 0; i < columns_.size(); ++i)
        roles.insert(Qt::UserRole + i, columns_[i].toUtf8());
    roles.insert(Qt::UserRole + int(columns_.size()) + Selected, "selected");
    roles.insert(Qt::UserRole + int(columns_.size()) + Checked, "checked");
    roles.insert(Qt::UserRole + int(columns_.size()) + Checked + 1, "texts");
    return roles;
}

void TextRows::reset(QList<QStringList> rows, QList<bool> checked)
{
    beginResetModel();
    rows_ = std::move(rows);
    checked_ = std::move(checked);
    // Pads with false or cuts: four rows with two ticks get false for the last two.
    checked_.resize(rows_.size());
    entries_.clear();
    selected_ = -1;
    endResetModel();
    emit selectedChanged();
}

// reset() clears `entries_`, so they are stored after it. With entries {3, 7}, entry(1) is 7.
void TextRows::resetEntries(QList<QStringList> rows, QList<int> entries)
{
    reset(std::move(rows));
    entries_ = std::move(entries);
}

void TextRows::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    rows_.removeAt(row);
    checked_.removeAt(row);
    if (row < entries_.size())
        entries_.removeAt(row);
    endRemoveRows();
    // The selection stays on its row: with row 4 selected, removing row 2 makes it 3, and removing
    // row 4 makes it -1.
    if (selected_ == row)
        selected_ = -1;
    else if (selected_ > row)
        --selected_;
    emit selectedChanged();
}

QString TextRows::text(int row, const QString &column) const
{
    const qsizetype c = columns_.indexOf(column);
    return row >= 0 && row < rowCount() && c >= 0 ? rows_[row].value(c) : QString();
}

// Both the old and the new row are announced, since "selected" is computed from `selected_`.
// Choosing the selected row again still emits chosen.
void TextRows::choose(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const int old = selected_;
    selected_ = row;
    if (old >= 0 && old < rowCount())
        emit dataChanged(index(old), index(old));
    emit dataChanged(index(row), index(row));
    emit selectedChanged();
    emit chosen(row);
}

void TextRows::check(int row, bool on)
{
    if (row < 0 || row >= rowCount())
        return;
    checked_[row] = on;
    emit dataChanged(index(row), index(row));
}
