#pragma once
#include <QAbstractListModel>
#include <QQmlEngine>
#include <QStringList>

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
    void removeRow(int row);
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
    int selected_ = -1;
    int shown_ = -1;
};
