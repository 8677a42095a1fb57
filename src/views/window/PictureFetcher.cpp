/*
 * Downloads pictures through a queue with at most kInFlight requests running. fetch appends a job
 * and next starts as many as there are free places; each answer frees its place and calls next
 * again.
 */
#include "PictureFetcher.h"

#include "HttpExchange.h"

#include <QBuffer>
#include <QImageReader>

void PictureFetcher::fetch(QObject *asker, const QUrl &url, QSize size, Done done)
{
    queue_.push_back({asker, url, size, std::move(done)});
    next();
}

QImage PictureFetcher::decode(const QByteArray &bytes, QSize size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The reader opens the buffer itself, since it is not open yet.
    QImageReader reader(&buffer);
    // Decoded no larger than it is shown: a wall of many tiles keeps little.
    const QSize full = reader.size();
    // Expanding covers the wanted size, so one side may exceed it: 1600x900 for 400x300 is read as
    // 533x300.
    if (full.isValid() && size.isValid() && (full.width() > size.width() || full.height() > size.height()))
        reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

void PictureFetcher::next()
{
    while (running_ < kInFlight && !queue_.empty()) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // A job whose asker is gone takes no place.
        if (!job.asker)
            continue;
        ++running_;
        // Copied first, because job is moved into the callback within the same call.
        const QUrl url = job.url;
        HttpExchange::get(this, url, kTimeoutMs,
            [this, job = std::move(job)](const QByteArray &body, const QString &failure) {
                --running_;
                if (job.asker)
                    job.done(failure.isEmpty() ? decode(body, job.size) : QImage());
                // Runs after failures too, or the waiting jobs would stall.
                next();
            });
    }
}
