/*
 * Runs a private nginx process and one ffmpeg process per stream name, giving a test live video to
 * play. The constructor writes the server's configuration into a temporary folder, waits until the
 * port accepts connections and only then starts the publishers. Each early return leaves ok()
 * false, so check it before use.
 */
#pragma once
#include <QDir>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

// An RTMP server on a loopback address (nginx with its rtmp module) and ffmpeg
// publishing a moving test picture to it as live/<stream>. Both end with the object.
class RtmpServer {
public:
    RtmpServer(const QString &address, int port, const QStringList &streams) : address_(address), port_(port)
    {
        const QString conf = dir_.filePath(QStringLiteral("nginx.conf"));
        QFile f(conf);
        if (!f.open(QIODevice::WriteOnly))
            return;
        // One foreground process without separate workers, so killing nginx_ ends the whole server
        // and leaves nothing holding the port.
        f.write(QStringLiteral("load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\n"
                               "daemon off; master_process off; pid %1/nginx.pid;\n"
                               "error_log %1/error.log warn;\n"
                               "events { worker_connections 64; }\n"
                               "rtmp { server { listen %2:%3; chunk_size 4096;\n"
                               "  application live { live on; record off; } } }\n")
                    .arg(dir_.path(), address)
                    .arg(port)
                    .toUtf8());
        // Closing flushes the buffered text to disk before nginx reads it.
        f.close();
        nginx_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        nginx_.start(QStringLiteral("/usr/sbin/nginx"),
            {QStringLiteral("-p"), dir_.path(), QStringLiteral("-c"), conf, QStringLiteral("-e"),
                dir_.filePath(QStringLiteral("error.log"))});
        if (!nginx_.waitForStarted(3000) || !QTest::qWaitFor([&] { return listening(); }, 5000))
            return;
        for (const QString &stream : streams) {
            auto *ffmpeg = new QProcess;
            ffmpeg->setProcessChannelMode(QProcess::MergedChannels);
            // A key frame comes at least every 15 frames, which at 15 frames a second lets a
            // joining player start decoding within about a second.
            ffmpeg->start(QStringLiteral("ffmpeg"),
                {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                    QStringLiteral("-re"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                    QStringLiteral("-i"), QStringLiteral("testsrc2=size=480x360:rate=15"),
                    QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                    QStringLiteral("ultrafast"), QStringLiteral("-tune"), QStringLiteral("zerolatency"),
                    QStringLiteral("-g"), QStringLiteral("15"), QStringLiteral("-f"), QStringLiteral("flv"),
                    QStringLiteral("rtmp://%1:%2/live/%3").arg(address).arg(port).arg(stream)});
            publishers_ << ffmpeg;
        }
        // start() does not wait for ffmpeg, so this vouches for the listening server, not for a
        // picture already arriving.
        ok_ = true;
    }
    ~RtmpServer()
    {
        for (QProcess *p : publishers_) {
            p->kill();
            p->waitForFinished(3000);
            delete p;
        }
        nginx_.kill();
        nginx_.waitForFinished(3000);
    }
    bool ok() const { return ok_; }
    bool listening() const
    {
        // Each probe uses a new socket and waits at most 200 ms to connect; the constructor
        // repeats it for up to 5 s.
        QTcpSocket s;
        s.connectToHost(address_, quint16(port_));
        return s.waitForConnected(200);
    }

private:
    QTemporaryDir dir_;
    QString address_;
    int port_;
    QProcess nginx_;
    QList<QProcess *> publishers_;
    bool ok_ = false;
};
