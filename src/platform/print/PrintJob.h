#pragma once
#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

// A print job: pictures scaled to the page's width and spread over as many
// pages as their height needs, sent to a printer of this machine or written
// to a PDF file.
class PrintJob {
public:
    // The printers that this machine offers, its default first; none where
    // the platform has no printing.
    static QStringList printers();
    // A job for the named printer.
    static PrintJob toPrinter(QString name) { return PrintJob(std::move(name), {}); }
    // A job that ends as a PDF file at `path`.
    static PrintJob toFile(QString path) { return PrintJob({}, std::move(path)); }

    void add(const QImage &picture) { pictures_ << picture; }
    // Prints every page; false and `error` when the printer or the file fails.
    bool send(QString *error) const;

private:
    PrintJob(QString printer, QString path) : printer_(std::move(printer)), path_(std::move(path)) { }

    QString printer_, path_;
    QList<QImage> pictures_;
};

// A print job as the QML engine reaches it, so that printing loads with the
// first print and start-up does not pay for it.
class PrintOut : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList printers READ printers CONSTANT FINAL)
public:
    using QObject::QObject;
    QStringList printers() const { return PrintJob::printers(); }
    // Prints the picture on the named printer or, given a file, into that PDF
    // file; gives why it failed, or nothing.
    Q_INVOKABLE QString send(const QImage &picture, const QString &printer, const QString &file) const;
};
