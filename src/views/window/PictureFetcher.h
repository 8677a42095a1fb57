#pragma once
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <deque>
#include <functional>

// Fetches the wall's zone pictures a few at a time, so that a wall of many
// tiles does not open a connection per tile at once. A picture whose asker
// has gone is neither fetched nor delivered.
class PictureFetcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kInFlight = 4;
    static constexpr int kTimeoutMs = 20000;

    using Done = std::function<void(const QImage &image)>;
    explicit PictureFetcher(QObject *parent = nullptr) : QObject(parent) { }
    // `done` gets the picture decoded at no more than `size`, or a null image.
    void fetch(QObject *asker, const QUrl &url, QSize size, Done done);
    int waiting() const { return int(queue_.size()); }

    static QImage decode(const QByteArray &bytes, QSize size);

private:
    struct Job {
        QPointer<QObject> asker;
        QUrl url;
        QSize size;
        Done done;
    };
    void next();
    std::deque<Job> queue_;
    int running_ = 0;
};
