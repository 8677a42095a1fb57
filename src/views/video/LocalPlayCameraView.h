/*
 * Declares a camera view whose buttons and labels are exposed to QML as constant pointers, while
 * the stream is exposed as a url and a counter that share one notify signal. The controls are
 * created in the member initialisers, so they already exist when the constructor body connects
 * them. The camera list is filled later, in created.
 */
#pragma once
#include "Values.h"
#include "View.h"

// Plays the house's cameras one at a time and steers the current one.
class LocalPlayCameraView : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LabelValue *lb_title MEMBER lb_title CONSTANT FINAL)
    Q_PROPERTY(LabelValue *lb_camera MEMBER lb_camera CONSTANT FINAL)
    Q_PROPERTY(QString streamUrl READ streamUrl NOTIFY streamChanged FINAL)
    Q_PROPERTY(int generation READ generation NOTIFY streamChanged FINAL)
    Q_PROPERTY(ActionValue *video_prev MEMBER video_prev CONSTANT FINAL)
    Q_PROPERTY(ActionValue *video_next MEMBER video_next CONSTANT FINAL)
    Q_PROPERTY(ActionValue *video0 MEMBER video0 CONSTANT FINAL)
    Q_PROPERTY(QVariantList steering READ steering CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_back MEMBER bt_back CONSTANT FINAL)
    Q_PROPERTY(ActionValue *bt_exit MEMBER bt_exit CONSTANT FINAL)

public:
    explicit LocalPlayCameraView(QQuickItem *parent = nullptr);

    LabelValue *const lb_title = new LabelValue(this, "lb_title");
    LabelValue *const lb_camera = new LabelValue(this, "lb_camera");
    ActionValue *const video_prev = new ActionValue(this, "video_prev", QStringLiteral("上一个"));
    ActionValue *const video_next = new ActionValue(this, "video_next", QStringLiteral("下一个"));
    ActionValue *const video0 = new ActionValue(this, "video0", QStringLiteral("重新播放"));
    // In the order of their commands, "1" to "8".
    ActionValue *const turn_left = new ActionValue(this, "turn_left", QStringLiteral("左转"));
    ActionValue *const turn_right = new ActionValue(this, "turn_right", QStringLiteral("右转"));
    ActionValue *const max_focus = new ActionValue(this, "max_focus", QStringLiteral("放大"));
    ActionValue *const min_focus = new ActionValue(this, "min_focus", QStringLiteral("缩小"));
    ActionValue *const turn_up = new ActionValue(this, "turn_up", QStringLiteral("上仰"));
    ActionValue *const turn_down = new ActionValue(this, "turn_down", QStringLiteral("下俯"));
    ActionValue *const move_circle = new ActionValue(this, "move_circle", QStringLiteral("巡航"));
    ActionValue *const default_addr = new ActionValue(this, "default_addr", QStringLiteral("复位"));
    ActionValue *const bt_back = new ActionValue(this, "bt_back", QStringLiteral("返回"));
    ActionValue *const bt_exit = new ActionValue(this, "bt_exit", QStringLiteral("退出"));

    QString streamUrl() const { return streamUrl_; }
    // Rises by one with each playCurrent, also when the url stays the same; leaving through
    // bt_back clears the url without raising it.
    int generation() const { return generation_; }
    QVariantList steering() const;
    // Zero-based, while the caption counts from one.
    int index() const { return index_; }

signals:
    // Notifies for both streamUrl and generation, so both must be set before it is emitted.
    void streamChanged();

protected:
    void created() override;

private:
    void playCurrent();
    void steer(int command);
    void step(int by);

    // A copy taken in created; later changes to the shared list do not reach this view.
    QList<QStringList> cameras_;
    // Stays within the list, as step rejects a target outside it; with no cameras it remains 0.
    int index_ = 0;
    // Empty before created, after going back, and when the current entry gives no url.
    QString streamUrl_;
    int generation_ = 0;
};
