/*
 * Plays a live RTMP stream by decoding it on a detached worker thread and handing finished
 * pictures to the owner's thread. Each play() makes a new VideoShared, held by both the stream and
 * its worker, so the worker can outlive the stream. The worker reaches the stream through post(),
 * which queues calls and drops those of a stream that has been stopped. stop() therefore waits for
 * no thread: it raises a flag and cuts the way back. VideoPlayer sits on top, restarting the
 * stream when its properties change and painting the latest picture.
 */
#include "VideoStream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

// What one worker shares with its stream: the stop flag, the deadline that the
// interrupt callback checks, and the way back to the stream while it lives.
struct VideoShared {
    std::atomic<bool> stop{false};
    std::atomic<qint64> deadline{0}; // ms on `clock`
    QElapsedTimer clock;
    // Guards `owner` between the worker's post() and stop(). The destructor calls stop(), so the
    // stream cannot vanish while post() is using it.
    QMutex mutex;
    QPointer<VideoStream> owner;
    int generation = 0;
};

namespace {
std::mutex threadsMutex;
std::condition_variable threadsDone;
int threadCount = 0;

// libav polls this during blocking calls and gives up the call on 1. It runs on the worker, hence
// the atomics for the two values that change meanwhile.
int interrupted(void *opaque)
{
    auto *s = static_cast<VideoShared *>(opaque);
    return s->stop.load() || s->clock.elapsed() > s->deadline.load() ? 1 : 0;
}

// On the owner's thread, while the owner lives and this worker is still its own.
template <typename F> void post(const std::shared_ptr<VideoShared> &s, int generation, F f)
{
    QMutexLocker lock(&s->mutex);
    if (VideoStream *o = s->owner)
        QMetaObject::invokeMethod(
            o,
            [s, generation, f, o] {
                // Checked again on delivery, since stop() or a new play() may have run after the
                // call was queued. Both that check and stop() run on the owner's thread, so the
                // answer cannot change before f runs.
                if (s->owner == o && s->generation == generation && !s->stop)
                    f(o);
            },
            Qt::QueuedConnection);
}

// The worker's whole life: open, read packets, decode, convert, then free everything at the one
// exit below. Failure to open and the end of reading both report Failed, unless a stop was asked
// for. The callbacks are copied into each posted lambda because those can run after this function
// has returned.
void decode(const std::shared_ptr<VideoShared> &s, int generation, const QByteArray &url,
    VideoStream::Options options, const std::function<void(VideoStream *, VideoStream::State)> &state,
    const std::function<void(VideoStream *, QImage)> &frame)
{
    s->clock.start();
    s->deadline = options.openTimeoutMs;
    AVFormatContext *format = avformat_alloc_context();
    format->interrupt_callback = {interrupted, s.get()};
    AVDictionary *opts = nullptr;
    // Only the protocols that an RTMP address needs; never a file or anything else.
    av_dict_set(&opts, "protocol_whitelist", "rtmp,rtmps,tcp,tls", 0);
    // The option is in microseconds: 5000 ms become 5000000.
    av_dict_set(&opts, "rw_timeout", QByteArray::number(qint64(options.readTimeoutMs) * 1000).constData(), 0);
    av_dict_set(&opts, "rtmp_live", "live", 0);
    av_dict_set(&opts, "rtmp_buffer", QByteArray::number(options.bufferMs).constData(), 0);
    av_dict_set(&opts, "fflags", "nobuffer", 0);
    AVCodecContext *codec = nullptr;
    SwsContext *scale = nullptr;
    AVPacket *packet = av_packet_alloc();
    AVFrame *picture = av_frame_alloc();
    int videoIndex = -1;
    bool playing = false;
    if (avformat_open_input(&format, url.constData(), nullptr, &opts) < 0) {
        // A failed open has already freed the context, so it must not be closed again below.
        format = nullptr;
        post(s, generation, [state](VideoStream *o) { state(o, VideoStream::Failed); });
    } else {
        while (!s->stop) {
            // Each read gets a new deadline. Until the first decoded picture it is the longer
            // opening time, since packets can arrive well before one can be shown. While playing
            // with the default options, a read begun at 20000 ms is given up after 25000 ms.
            s->deadline = s->clock.elapsed() + (playing ? options.readTimeoutMs : options.openTimeoutMs);
            if (av_read_frame(format, packet) < 0)
                break;
            const AVStream *stream = format->streams[packet->stream_index];
            // The decoder is set up from the first video packet whose codec opens. Until then
            // videoIndex stays -1, so no packet is sent to a null codec.
            if (videoIndex < 0 && stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
                const AVCodec *decoder = avcodec_find_decoder(stream->codecpar->codec_id);
                if (decoder) {
                    codec = avcodec_alloc_context3(decoder);
                    avcodec_parameters_to_context(codec, stream->codecpar);
                    codec->thread_count = 2;
                    if (avcodec_open2(codec, decoder, nullptr) == 0)
                        videoIndex = packet->stream_index;
                    else
                        avcodec_free_context(&codec);
                }
            }
            if (packet->stream_index == videoIndex && avcodec_send_packet(codec, packet) == 0) {
                while (avcodec_receive_frame(codec, picture) == 0) {
                    // Every picture gets its own buffer: the ones queued for the owner's thread
                    // must not be overwritten by the next decode.
                    QImage image(picture->width, picture->height, QImage::Format_RGB32);
                    // The context is reused while size and pixel format stay the same and replaced
                    // when the stream changes them. Source and target sizes are equal, so only the
                    // pixel format is converted.
                    scale = sws_getCachedContext(scale, picture->width, picture->height,
                        AVPixelFormat(picture->format), picture->width, picture->height, AV_PIX_FMT_BGRA,
                        SWS_BILINEAR, nullptr, nullptr, nullptr);
                    uint8_t *planes[1] = {image.bits()};
                    const int strides[1] = {int(image.bytesPerLine())};
                    if (scale)
                        sws_scale(
                            scale, picture->data, picture->linesize, 0, picture->height, planes, strides);
                    // Playing is queued ahead of the first picture, so the owner sees the state
                    // change before the frame.
                    if (!playing) {
                        playing = true;
                        post(s, generation, [state](VideoStream *o) { state(o, VideoStream::Playing); });
                    }
                    post(s, generation, [frame, image](VideoStream *o) { frame(o, image); });
                }
            }
            av_packet_unref(packet);
        }
        // An end of stream, a read error and a missed deadline all arrive here alike. After a stop
        // nothing is reported, because the stream is already Idle.
        if (!s->stop)
            post(s, generation, [state](VideoStream *o) { state(o, VideoStream::Failed); });
    }
    av_dict_free(&opts);
    sws_freeContext(scale);
    av_frame_free(&picture);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    if (format)
        avformat_close_input(&format);
    else
        avformat_free_context(format);
}
} // namespace

VideoStream::VideoStream(QObject *parent) : QObject(parent) { }

VideoStream::~VideoStream() { stop(); }

bool VideoStream::allowed(const QString &url)
{
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty()
        && (scheme == QLatin1String("rtmp") || scheme == QLatin1String("rtmps"));
}

int VideoStream::running()
{
    std::lock_guard lock(threadsMutex);
    return threadCount;
}

void VideoStream::stop()
{
    if (shared_) {
        // The flag goes first so that blocking calls begin to give up at once. Taking the lock
        // then waits out a post() in progress; after that no further call can be queued for this
        // stream.
        shared_->stop = true;
        QMutexLocker lock(&shared_->mutex);
        shared_->owner = nullptr;
    }
    shared_.reset();
    frame_ = {};
    setState(Idle);
}

void VideoStream::setState(State s)
{
    if (s != state_) {
        state_ = s;
        emit stateChanged(s);
    }
}

void VideoStream::play(const QString &url, Options options)
{
    // Stopping first drops the old picture and connection, so a replay passes through Idle before
    // Connecting, and a refused address ends in Failed with no picture.
    stop();
    if (!allowed(url)) {
        setState(Failed);
        return;
    }
    static const bool exitHook = [] {
        // A camera that fails is shown on the surface; libav's own log stays quiet.
        av_log_set_level(AV_LOG_FATAL);
        // At the exit every worker is told to stop and is waited for: each one
        // leaves within moments, since its blocking calls are interruptible.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            std::unique_lock lock(threadsMutex);
            threadsDone.wait_for(lock, std::chrono::seconds(2), [] { return threadCount == 0; });
        });
        return true;
    }();
    (void)exitHook;
    shared_ = std::make_shared<VideoShared>();
    shared_->owner = this;
    const int generation = ++shared_->generation;
    setState(Connecting);
    {
        // Counted before the thread starts, so running() and the wait at the exit cannot miss a
        // worker that has not begun yet.
        std::lock_guard lock(threadsMutex);
        ++threadCount;
    }
    // The thread holds the shared state and no pointer to the stream, which may be destroyed while
    // it runs.
    std::thread([s = shared_, generation, u = url.toUtf8(), options] {
        decode(
            s, generation, u, options, [](VideoStream *o, State st) { o->setState(st); },
            [](VideoStream *o, const QImage &image) {
                o->frame_ = image;
                emit o->frame(image);
            });
        // Counted down after decode() has freed its libav objects. Notifying under the lock keeps
        // the waiter at the exit from going on before the notification is done.
        std::lock_guard lock(threadsMutex);
        --threadCount;
        threadsDone.notify_all();
    }).detach();
}

VideoPlayer::VideoPlayer(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setFillColor(Qt::black);
    connect(&stream_, &VideoStream::frame, this, [this] {
        ++frames_;
        emit framesChanged();
        update();
    });
    connect(&stream_, &VideoStream::stateChanged, this, [this] {
        emit statusChanged();
        update();
    });
}

void VideoPlayer::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // Until this is set, restart() does nothing, so the properties given at creation lead to one
    // connection and not one for each setter.
    complete_ = true;
    restart();
}

void VideoPlayer::setSource(const QString &s)
{
    if (s == source_)
        return;
    source_ = s;
    emit sourceChanged();
    restart();
}

void VideoPlayer::setGeneration(int g)
{
    if (g == generation_)
        return;
    generation_ = g;
    emit generationChanged();
    restart();
}

void VideoPlayer::restart()
{
    if (!complete_)
        return;
    frames_ = 0;
    emit framesChanged();
    if (source_.isEmpty()) {
        stream_.stop();
        update();
        return;
    }
    VideoStream::Options options;
    // The buffer length is read here, so a new value counts from the next restart.
    options.bufferMs = bufferMs_;
    stream_.play(source_, options);
    update();
}

QString VideoPlayer::status() const
{
    switch (stream_.state()) {
    case VideoStream::Connecting:
        return QStringLiteral("正在连接摄像头…");
    case VideoStream::Failed:
        return QStringLiteral("无法播放此摄像头");
    case VideoStream::Playing:
    case VideoStream::Idle:
        break;
    }
    return {};
}

void VideoPlayer::paint(QPainter *painter)
{
    const QImage frame = stream_.lastFrame();
    // There is no picture before the first frame or after a stop, and the black fill shows alone.
    // After a failure while playing, the last picture stays.
    if (frame.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // A 1920 x 1080 picture on an 800 x 600 surface is fitted to 800 x 450 and placed 75 down,
    // with black bars above and below.
    const QSizeF fitted = QSizeF(frame.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->drawImage(target, frame);
}
