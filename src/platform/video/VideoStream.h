#pragma once
#include <QImage>
#include <QObject>
#include <QQuickPaintedItem>
#include <memory>

struct VideoShared;

// One live RTMP stream decoded on a worker thread. Every blocking network
// call can be interrupted, so neither playing, a dead or silent server, nor
// stopping ever holds up the caller's thread.
class VideoStream : public QObject {
    Q_OBJECT
public:
    enum State { Idle, Connecting, Playing, Failed };
    Q_ENUM(State)

    struct Options {
        int openTimeoutMs = 8000; // to the first packet
        int readTimeoutMs = 5000; // between packets
        int bufferMs = 1000; // decoding is in software everywhere
    };

    explicit VideoStream(QObject *parent = nullptr);
    ~VideoStream() override;

    // Closes what played before and opens `url`; only rtmp and rtmps are opened.
    void play(const QString &url, Options options);
    void stop();
    State state() const { return state_; }
    QImage lastFrame() const { return frame_; }
    static bool allowed(const QString &url);
    // Worker threads that have not ended yet, for tests and for the exit.
    static int running();

signals:
    void frame(const QImage &image);
    void stateChanged(VideoStream::State state);

private:
    void setState(State s);
    std::shared_ptr<VideoShared> shared_;
    State state_ = Idle;
    QImage frame_;
};

// The video surface: paints the stream at `source`; a new `generation` plays it
// again with a new connection; an empty source closes it.
class VideoPlayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(int generation READ generation WRITE setGeneration NOTIFY generationChanged FINAL)
    Q_PROPERTY(int bufferMs MEMBER bufferMs_ NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool playing READ playing NOTIFY statusChanged FINAL)
    Q_PROPERTY(int frames READ frames NOTIFY framesChanged FINAL)
public:
    explicit VideoPlayer(QQuickItem *parent = nullptr);
    QString source() const { return source_; }
    void setSource(const QString &s);
    int generation() const { return generation_; }
    void setGeneration(int g);
    QString status() const;
    bool playing() const { return stream_.state() == VideoStream::Playing; }
    int frames() const { return frames_; }
    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void generationChanged();
    void statusChanged();
    void framesChanged();

protected:
    void componentComplete() override;

private:
    void restart();
    VideoStream stream_;
    QString source_;
    int generation_ = 0;
    int bufferMs_ = 1000;
    int frames_ = 0;
    bool complete_ = false;
};
