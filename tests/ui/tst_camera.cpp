/*
 * Tests the camera player and the floating demonstration window against local servers: one that
 * publishes streams, one that accepts and stays silent, and ports where nothing answers. Pictures
 * are judged by the frame counter of the "video" item and by screenshots, steering by the messages
 * that the farm server heard. The server has to listen, and its publishers need time to connect,
 * before a stream can be opened. Wherever a player is closed, VideoStream::running() must come
 * back to zero, so that no stream outlives its screen.
 */
#include "CameraPlayer.h"
#include "CommonInformation.h"
#include "FarmFixture.h"
#include "RtmpServer.h"
#include "ShowVideoTitleView.h"
#include "TestSuites.h"
#include "Values.h"
#include "VideoStream.h"
#include "View.h"

#include <QTcpServer>

namespace {
// Gives a null text while no such message has arrived, so it can be polled with QTRY_COMPARE.
QString lastMessage(FarmFixture &f, int code)
{
    const auto heard = f.farm.heard(code);
    return heard.isEmpty() ? QString() : heard.last().message;
}

// The pop-up is desktop-sized: on this phone-sized window its close button lies outside.
void close(FarmFixture &f)
{
    f.find(QStringLiteral("bt_close"))->property("control").value<ActionValue *>()->trigger();
}

} // namespace

class TestCamera : public QObject {
    Q_OBJECT
private slots:
    void playsStepsAndSteers()
    {
        FarmFixture f(QStringLiteral("127.0.70"));
        QVERIFY(f.started);
        // Only two streams are published, while the zone lists three cameras; the third is the one
        // that cannot be played.
        RtmpServer rtmp(
            f.farm.options().address, standin::kCameraPort, {QStringLiteral("east"), QStringLiteral("west")});
        QVERIFY(rtmp.ok());
        f.start();
        QTest::qWait(1500); // the publishers reach the server
        QVERIFY(openPlayer(f));
        // The adjacent literals join into one message, "05105admin". Code 51 is heard once the
        // player has been opened.
        QCOMPARE(lastMessage(f, 51),
            QStringLiteral("051"
                           "05admin"));
        QCOMPARE(CommonInformation::get().cameras.size(), 3);

        QQuickItem *video = f.find(QStringLiteral("video"));
        QVERIFY(video);
        QElapsedTimer firstFrame;
        firstFrame.start();
        QTRY_VERIFY_WITH_TIMEOUT(video->property("frames").toInt() > 0, 1500);
        qInfo("first frame after %lld ms", firstFrame.elapsed());
        // The picture moves.
        const QImage a = f.screenshot();
        QTRY_VERIFY_WITH_TIMEOUT(video->property("frames").toInt() > 8, 3000);
        QVERIFY(f.screenshot() != a);

        // Reads the property anew on each call, so the same lambda follows the buttons as the
        // camera changes.
        const auto enabled
            = [&](const char *name) { return f.view()->property(name).value<ActionValue *>()->enabled(); };
        QVERIFY(!enabled("video_prev") && enabled("video_next"));

        // Camera 0 carries out the command: nothing shown.
        QVERIFY(f.click(QStringLiteral("turn_left")));
        // The last digit is the index of the camera shown: 0 here, and 2 in the message sent after
        // two steps forward.
        QTRY_COMPARE(lastMessage(f, 53),
            QStringLiteral("053"
                           "1"
                           "10"));
        // That nothing appears cannot be polled for, so a late refusal gets 200 ms to show itself.
        QTest::qWait(200);
        QVERIFY(!f.popup(QStringLiteral("MessageBox")));

        // Camera 1: the stream field is a whole address.
        QVERIFY(f.click(QStringLiteral("video_next")));
        QVERIFY(enabled("video_prev") && enabled("video_next"));
        QTRY_VERIFY_WITH_TIMEOUT(video->property("frames").toInt() > 0, 1500);

        // Camera 2 has no server and refuses to be steered.
        QVERIFY(f.click(QStringLiteral("video_next")));
        QVERIFY(enabled("video_prev") && !enabled("video_next"));
        // A stream that fails is reported in the status text over the picture, without a pop-up.
        // Only the refused steering command below opens a MessageBox.
        QTRY_COMPARE_WITH_TIMEOUT(f.find(QStringLiteral("video_status"))->property("text").toString(),
            QStringLiteral("无法播放此摄像头"), 3000);
        QVERIFY(f.click(QStringLiteral("default_addr")));
        QTRY_COMPARE(lastMessage(f, 53),
            QStringLiteral("053"
                           "8"
                           "12"));
        QTRY_COMPARE(f.popupText(QStringLiteral("MessageBox")), QStringLiteral("摄像头不支持"));
        QVERIFY(f.clickPopup(QStringLiteral("MessageBox"), QStringLiteral("ok")));

        QVERIFY(f.click(QStringLiteral("video_prev")));
        QVERIFY(f.click(QStringLiteral("video_prev")));
        QVERIFY(!enabled("video_prev") && enabled("video_next"));

        QVERIFY(f.click(QStringLiteral("bt_back")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomDetailView"));
        // Polled, because a stream may end a little after its view has gone.
        QTRY_COMPARE_WITH_TIMEOUT(VideoStream::running(), 0, 3000);
    }

    // A server that takes the connection and then says nothing.
    void leavesASilentCamera()
    {
        // Declared before the fixture, so it is destroyed after it and the connection stays open
        // for the whole test.
        QTcpServer silent;
        FarmFixture f(QStringLiteral("127.0.71"));
        QVERIFY(f.started);
        QVERIFY(silent.listen(QHostAddress(f.farm.options().address), standin::kCameraPort));
        f.start();
        QVERIFY(openPlayer(f));
        QTRY_VERIFY(silent.hasPendingConnections() || silent.nextPendingConnection());
        // How long the screen waits here is a figure of the benchmark; the test
        // holds that it answers at all: the way back works while the camera is silent.
        QVERIFY(VideoStream::running() > 0);
        QVERIFY(f.click(QStringLiteral("bt_back")));
        QTRY_COMPARE(f.kind(), QStringLiteral("RoomDetailView"));
        QTRY_COMPARE_WITH_TIMEOUT(VideoStream::running(), 0, 3000);
    }

    void demonstrationCamera()
    {
        const QString stream = QStringLiteral("0123456789abcdef0123456789abcdef.hd");
        FarmFixture f(QStringLiteral("127.0.76"));
        QVERIFY(f.started);
        const QString host = f.farm.options().address;
        RtmpServer rtmp(host, standin::kCameraPort, {stream});
        QVERIFY(rtmp.ok());
        f.start();
        auto &settings = CommonInformation::get().settings;
        settings.demo_camera_url
            = QStringLiteral("rtmp://%1:%2/openlive").arg(host).arg(standin::kCameraPort);
        settings.demo_camera_stream = stream;
        // The address and the stream name are joined by a single slash.
        QCOMPARE(ShowVideoTitleView::demoStream(),
            QStringLiteral("rtmp://%1:%2/openlive/").arg(host).arg(standin::kCameraPort) + stream);
        // nginx serves the stream under its own application name.
        settings.demo_camera_url = QStringLiteral("rtmp://%1:%2/live").arg(host).arg(standin::kCameraPort);
        View *wall = qobject_cast<View *>(f.view());
        // The publishers need this time to reach the server, as in the first test.
        QTest::qWait(1500);

        // Counts the calls of the closing callback. Each round must add exactly one, which also
        // shows that the same opener can be used again.
        int closed = 0;
        ShowVideoTitleView opener;
        for (int round = 0; round < 2; ++round) {
            opener.alert(QString(), wall, true, [&] { ++closed; });
            QQuickItem *frame = f.find(QStringLiteral("demo_frame"));
            QVERIFY(frame);
            QCOMPARE(frame->width(), 1100.0);
            QQuickItem *video = f.find(QStringLiteral("video"), frame);
            QTRY_VERIFY_WITH_TIMEOUT(video->property("frames").toInt() > 0, 1500);
            // The drag is done once; the second round checks only that the window opens, plays and
            // closes again.
            if (round == 0) {
                // Dragged towards the bottom right corner it stops at the parent's edge.
                const QPointF start = frame->mapToScene(QPointF(550, 450));
                QTest::mousePress(f.window(), Qt::LeftButton, {}, start.toPoint());
                const QPointF corner(f.window()->width() - 2, f.window()->height() - 2);
                // The way is cut into 20 moves, so the frame gets a real drag: step 10 is halfway
                // and step 20 is the corner itself.
                for (int step = 1; step <= 20; ++step)
                    QTest::mouseMove(f.window(), (start + (corner - start) * step / 20).toPoint());
                QTest::mouseRelease(f.window(), Qt::LeftButton, {}, corner.toPoint());
                // The frame is 1100 by 900. On a wall narrower than 1100 the difference would be
                // negative, so x stays at 0, while y ends at the wall's height less 900.
                QCOMPARE(frame->x(), std::max(0.0, wall->width() - 1100));
                QCOMPARE(frame->y(), wall->height() - 900);
            }
            close(f);
            QTRY_VERIFY(!f.find(QStringLiteral("demo_frame")));
            QCOMPARE(closed, round + 1);
        }
        // Closed before the stream started: no error, nothing left running.
        settings.demo_camera_url
            = QStringLiteral("rtmp://%1:%2/live").arg(host).arg(standin::kCameraPort + 1);
        // The port is one above that of the RTMP server, and the window is closed at once, without
        // a callback.
        opener.alert(QString(), wall);
        close(f);
        QTRY_VERIFY(!f.find(QStringLiteral("demo_frame")));
        QTRY_COMPARE_WITH_TIMEOUT(VideoStream::running(), 0, 3000);
    }

    void onlyRtmpAddressesOpen()
    {
        // Refused are other schemes, an rtmp address without a host, an empty text and a text that
        // is no address.
        for (const char *url :
            {"file:///etc/passwd", "http://127.0.0.1/x", "rtmp:///nohost", "", "concat:a|b"})
            QVERIFY2(!VideoStream::allowed(QLatin1String(url)), url);
        QVERIFY(VideoStream::allowed(QStringLiteral("rtmp://127.0.0.1:19350/live/east")));
        QVERIFY(VideoStream::allowed(QStringLiteral("rtmps://127.0.0.1/live/east")));
        VideoStream stream;
        // play() applies the same rule itself: the state is Failed directly after the call, with
        // no stream counted as running.
        stream.play(QStringLiteral("file:///etc/passwd"), {});
        QCOMPARE(stream.state(), VideoStream::Failed);
        QCOMPARE(VideoStream::running(), 0);
    }
};
TW_TEST_SUITE(TestCamera);
#include "tst_camera.moc"
