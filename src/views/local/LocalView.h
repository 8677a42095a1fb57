#pragma once
#include "LocalHouseRoom.h"
#include "Values.h"
#include "View.h"

#include <QPointer>

class HttpExchange;

// The local monitor: every zone of every house of the downloaded house list
// on one wall, each house polled over its own connection.
class LocalView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ActionValue *btn_add MEMBER btn_add CONSTANT FINAL)
    Q_PROPERTY(ActionValue *btn_exit MEMBER btn_exit CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<LocalHouseRoom> working READ working NOTIFY workingChanged FINAL)
    Q_PROPERTY(int houses READ houses NOTIFY workingChanged FINAL)
    Q_PROPERTY(int wallWidth READ wallWidth NOTIFY workingChanged FINAL)
    Q_PROPERTY(int wallHeight READ wallHeight NOTIFY workingChanged FINAL)
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged FINAL)

public:
    static constexpr int kDownloadMs = 30000;

    explicit LocalView(QQuickItem *parent = nullptr);
    ~LocalView() override;

    ActionValue *const btn_add = new ActionValue(this, "btn_add", QStringLiteral("下载温室列表"));
    ActionValue *const btn_exit = new ActionValue(this, "btn_exit", QStringLiteral("退出"));

    QQmlListProperty<LocalHouseRoom> working();
    int houses() const { return int(blocks_.size()); }
    const std::vector<LocalHouseRoom *> &blocks() const { return blocks_; }
    int wallWidth() const { return 360 * columns_; }
    int wallHeight() const { return wallHeight_; }
    bool downloading() const { return downloading_; }
    int columns() const { return columns_; }

    // Where the house list of a user is downloaded from.
    static QUrl listUrl(const QString &usercode);

    void btn_add_clickHandler();
    void enterSystem(const QString &ip, int port);

signals:
    void workingChanged();
    void downloadingChanged();

protected:
    void created() override;

private:
    void build();
    void empty();
    void onDownloaded(const QByteArray &body, const QString &failure);
    void setDownloading(bool on);

    QString usercode_;
    int columns_ = 1;
    int wallHeight_ = 0;
    bool downloading_ = false;
    std::vector<LocalHouseRoom *> blocks_;
};
