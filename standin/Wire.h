#pragma once
#include "Dictory.h"

#include <QByteArray>
#include <QString>

namespace standin {

// Reads the fields of an incoming message in wire order, by prototype name.
class MessageReader {
public:
    explicit MessageReader(QByteArray text) : text_(std::move(text)) { }

    QString take(const char *prototype)
    {
        Field f = Dictory::clone(prototype);
        position_ = f.parseFromString(text_, position_);
        return f.getData();
    }
    bool atEnd() const { return position_ >= text_.size(); }
    const QByteArray &text() const { return text_; }

    // The three-digit code at the start, or -1.
    static int codeOf(const QByteArray &text)
    {
        bool ok = false;
        const int code = text.left(3).toInt(&ok);
        return ok && text.size() >= 3 ? code : -1;
    }

private:
    QByteArray text_;
    qsizetype position_ = 0;
};

// Builds a reply exactly as the client parses it: each value packed by its prototype.
class MessageWriter {
public:
    MessageWriter &put(const char *prototype, const QString &value)
    {
        Field f = Dictory::clone(prototype);
        f.setStringData(value);
        text_ += f.pack();
        return *this;
    }
    MessageWriter &put(const char *prototype, qint64 value) { return put(prototype, QString::number(value)); }
    // Bytes that no prototype makes, such as a fixed field padded with blanks.
    MessageWriter &raw(const QByteArray &bytes)
    {
        text_ += bytes;
        return *this;
    }
    QByteArray text() const { return text_; }

private:
    QByteArray text_;
};

} // namespace standin
