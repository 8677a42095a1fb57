/*
 * Shows one camera at a time from a list copied in created, and sends steering commands for it.
 * index_ ties the parts together: step moves it within the list, playCurrent turns its entry into
 * a caption and stream url, and steer sends it along with the command number. Each change of
 * stream is announced by streamChanged, which covers both the url and the generation counter.
 */
#include "LocalPlayCameraView.h"

#include "CameraRequests.h"
#include "CommonInformation.h"

LocalPlayCameraView::LocalPlayCameraView(QQuickItem *parent) : View(parent)
{
    video_prev->setIcon(QStringLiteral("arrow-left"));
    video_next->setIcon(QStringLiteral("arrow-right"));
    video0->setIcon(QStringLiteral("refresh"));
    bt_back->setIcon(QStringLiteral("back"));
    bt_exit->setIcon(QStringLiteral("exit"));
    const char *icons[]
        = {"arrow-left", "arrow-right", "zoom-in", "zoom-out", "arrow-up", "arrow-down", "rotate", "target"};
    int command = 1;
    for (ActionValue *a :
        {turn_left, turn_right, max_focus, min_focus, turn_up, turn_down, move_circle, default_addr}) {
        a->setIcon(QLatin1String(icons[command - 1]));
        // command is captured by value, so each button keeps its own number: turn_up is fifth,
        // sends 5 and takes icons[4].
        connect(a, &ActionValue::triggered, this, [this, command] { steer(command); });
        ++command;
    }
    connect(video_next, &ActionValue::triggered, this, [this] { step(1); });
    connect(video_prev, &ActionValue::triggered, this, [this] { step(-1); });
    connect(video0, &ActionValue::triggered, this, &LocalPlayCameraView::playCurrent);
    connect(bt_back, &ActionValue::triggered, this, [this] {
        // The surface closes its stream as it goes; the worker ends by itself.
        streamUrl_.clear();
        emit streamChanged();
        open(QStringLiteral("RoomDetailView"));
    });
    connect(bt_exit, &ActionValue::triggered, this, [this] { quit(); });
}

// This order is independent of the command numbers, which the constructor fixes.
QVariantList LocalPlayCameraView::steering() const
{
    return objectList(
        {turn_up, turn_left, default_addr, turn_right, turn_down, max_focus, min_focus, move_circle});
}

void LocalPlayCameraView::created()
{
    cameras_ = CommonInformation::get().cameras;
    lb_title->setText(QStringLiteral("视频监控"));
    bt_exit->setVisible(CommonInformation::get().showExit());
    video_prev->setEnabled(false);
    video_next->setEnabled(cameras_.size() > 1);
    playCurrent();
}

// A step past either end is ignored. With three cameras, going from 0 to 1 enables both buttons,
// and going on to 2 disables video_next.
void LocalPlayCameraView::step(int by)
{
    const int next = index_ + by;
    if (next < 0 || next >= cameras_.size())
        return;
    index_ = next;
    video_prev->setEnabled(index_ > 0);
    video_next->setEnabled(index_ < cameras_.size() - 1);
    playCurrent();
}

void LocalPlayCameraView::playCurrent()
{
    // value() yields an empty entry when there are no cameras, so an empty list needs no early
    // return.
    const QStringList entry = cameras_.value(index_);
    lb_camera->setText(cameras_.isEmpty()
            ? QString()
            : QStringLiteral("%1（%2/%3）").arg(entry.value(0)).arg(index_ + 1).arg(cameras_.size()));
    streamUrl_ = CameraStream::of(entry).url();
    // Red marks a camera whose entry gives no url; an empty list is not coloured.
    lb_camera->setColor(streamUrl_.isEmpty() && !cameras_.isEmpty() ? QStringLiteral("#C62828") : QString());
    // Replaying the same camera leaves the url unchanged, so the counter is what differs.
    ++generation_;
    emit streamChanged();
}

void LocalPlayCameraView::steer(int command)
{
    if (cameras_.isEmpty())
        return;
    (new MoveCameraAndFocus(this))->send(index_, QString::number(command), [](const QString &code) {
        // "00" passes silently; any other code is reported as not supported.
        if (code != QLatin1String("00"))
            if (auto *boxes = CommonInformation::get().messageBoxes)
                boxes->show(QStringLiteral("摄像头不支持"), QStringLiteral("提示"));
    });
}
