#pragma once
#include <QAbstractListModel>
#include <QQmlEngine>
#include <QStringList>
#include <vector>

// A list that a poll refreshes. A refresh changes the rows that differ in
// place and adds or removes rows only at the end; it never resets the model.
// So a list keeps its scroll position, and a row under the grower's finger
// stays the row that the tap lands on.
class PolledRows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // Makes `rows` equal to `fresh`, row by row, telling the views only what changed.
    template <class Row> void refill(std::vector<Row> &rows, std::vector<Row> fresh)
    {
        const size_t common = std::min(rows.size(), fresh.size());
        for (size_t i = 0; i < common; ++i)
            if (!(rows[i] == fresh[i])) {
                rows[i] = std::move(fresh[i]);
                emit dataChanged(index(int(i)), index(int(i)));
            }
        if (fresh.size() > rows.size()) {
            beginInsertRows({}, int(rows.size()), int(fresh.size()) - 1);
            rows.insert(rows.end(), std::make_move_iterator(fresh.begin() + qsizetype(common)),
                std::make_move_iterator(fresh.end()));
            endInsertRows();
        } else if (fresh.size() < rows.size()) {
            beginRemoveRows({}, int(fresh.size()), int(rows.size()) - 1);
            rows.erase(rows.begin() + qsizetype(fresh.size()), rows.end());
            endRemoveRows();
        }
    }
};

// Rows of named texts with one selected row, for the list pages (users,
// rooms, configurations, houses). Roles are the column names, plus
// "selected" and, for check lists, "checked".
class TextRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a view")
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged FINAL)
public:
    TextRows(QStringList columns, QObject *parent);
    int rowCount(const QModelIndex & = {}) const override { return int(rows_.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(QList<QStringList> rows, QList<bool> checked = {});
    // The rows of a numbered list that shows only the entries present, with
    // the entry that each row shows.
    void resetEntries(QList<QStringList> rows, QList<int> entries);
    void removeRow(int row);
    // The entry that a row shows: the row's place counted from 1, unless the
    // rows came with their entries.
    int entry(int row) const { return row >= 0 && row < entries_.size() ? entries_[row] : row + 1; }
    int selectedEntry() const { return entry(selected_); }
    const QList<int> &entries() const { return entries_; }
    QString text(int row, const QString &column) const;
    const QList<QStringList> &rows() const { return rows_; }

    int selected() const { return selected_; }
    bool hasSelection() const { return selected_ >= 0 && selected_ < rowCount(); }
    QString selectedText(const QString &column) const { return text(selected_, column); }
    bool checked(int row) const { return checked_.value(row); }
    // A row shows its first `n` columns; the others are kept for the view.
    void setShownColumns(int n) { shown_ = n; }

    // The user's tap on a row.
    Q_INVOKABLE void choose(int row);
    // The user's tick on a row of a check list.
    Q_INVOKABLE void check(int row, bool on);

signals:
    void selectedChanged();
    void chosen(int row);

private:
    QStringList columns_;
    QList<QStringList> rows_;
    QList<bool> checked_;
    QList<int> entries_;
    int selected_ = -1;
    int shown_ = -1;
};
