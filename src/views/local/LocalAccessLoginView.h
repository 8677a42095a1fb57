#pragma once
#include "Values.h"
#include "View.h"

struct LoginReply;

// The sign-in to one house of the local monitor, at the house's own address
// and port; it fetches the house-type catalogue first when there is none.
class LocalAccessLoginView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TextValue *usercode MEMBER usercode CONSTANT FINAL)
    Q_PROPERTY(TextValue *userpass MEMBER userpass CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_login MEMBER bt_login CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)
    Q_PROPERTY(ActionValue *img_upd MEMBER img_upd CONSTANT FINAL)
    Q_PROPERTY(bool downloading READ downloading NOTIFY downloadingChanged FINAL)
    Q_PROPERTY(QString house READ house CONSTANT FINAL)

public:
    static constexpr int kDownloadMs = 30000;
    // The address of the house whose zone was entered last with an address.
    static inline QString ip;
    static void setIp(const QString &address) { ip = address; }

    explicit LocalAccessLoginView(QQuickItem *parent = nullptr);

    TextValue *const usercode = new TextValue(this, "usercode", QStringLiteral("用户代码"));
    TextValue *const userpass = new TextValue(this, "userpass", QStringLiteral("密码"));
    ActionValue *const bt_login = new ActionValue(this, "bt_login", QStringLiteral("登 录"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));
    ActionValue *const img_upd = new ActionValue(this, "img_upd", QStringLiteral("下载系统配置"));

    bool downloading() const { return downloading_; }
    QString house() const;

    void bt_login_clickHandler();
    void img_upd_clickHandler();

signals:
    void downloadingChanged();

protected:
    void created() override;

private:
    void download(bool asked);
    void onDownloaded(bool asked, const QByteArray &body, const QString &failure);
    void onReply(const LoginReply &reply);
    void setDownloading(bool on);

    bool firstDownload_ = true;
    bool downloading_ = false;
    int loading_ = 0; // downloads still out
};
