#pragma once
#include <QImage>
#include <QString>

// A print job that ends as a PDF file: pictures are scaled to the page's
// width and spread over as many A4 pages as their height needs.
class PrintJob {
public:
    explicit PrintJob(QString path) : path_(std::move(path)) { }
    void add(const QImage &picture) { pictures_ << picture; }
    // Writes the document; false and `error` when the file cannot be written.
    bool send(QString *error) const;

private:
    QString path_;
    QList<QImage> pictures_;
};
