#pragma once
#include "PagedChart.h"
#include "Values.h"

// The day history of the picked zone, read from its day file on the server
// (message 10) and shown as a chart and a grid.
class DataHistoryGroup : public Value {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the main window")
    Q_PROPERTY(TextValue *tx_start_date MEMBER tx_start_date CONSTANT FINAL)
    Q_PROPERTY(TextValue *tx_end_date MEMBER tx_end_date CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_inquiry MEMBER btn_inquiry CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_close MEMBER btn_close CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_download MEMBER btn_download CONSTANT FINAL)
    Q_PROPERTY(PagedChart *linechart1 MEMBER linechart1 CONSTANT FINAL)
    Q_PROPERTY(QVariantList datagrid READ datagrid NOTIFY datagridChanged FINAL)
public:
    explicit DataHistoryGroup(QObject *parent);

    TextValue *const tx_start_date = new TextValue(this, "tx_start_date", QStringLiteral("开始日期"));
    TextValue *const tx_end_date = new TextValue(this, "tx_end_date", QStringLiteral("日期"));
    ActionValue *const btn_inquiry = new ActionValue(this, "btn_inquiry", QStringLiteral("查询"));
    ActionValue *const btn_close = new ActionValue(this, "btn_close", QStringLiteral("关闭"));
    ActionValue *const btn_download = new ActionValue(this, "btn_download", QStringLiteral("下载"));
    PagedChart *const linechart1;

    // Whether the window reads a house now; nothing is asked while it does not.
    void setReadable(std::function<bool()> f) { readable_ = std::move(f); }
    // The server path of a zone's day "YYYYMMDD".
    static QString dayPath(const QString &serial, const QString &date);
    // The records of a day file: "^" between records, "#" between fields.
    static QList<HistoryRecord> read(const QString &text);
    QVariantList datagrid() const;
    void inquiry();

signals:
    void datagridChanged();

private:
    std::function<bool()> readable_;
};
