#pragma once
#include <QByteArray>
#include <QString>

// One field of a message. Lengths and positions count UTF-8 bytes.
class Field {
public:
    enum Kind { FIXLEN = 0, LVAR = 1, LLVAR = 2, LLLVAR = 3, LLLLVAR = 4, LLLLLVAR = 5, LLLLLLVAR = 6 };

    Field(Kind kind, int length, const QString &data, const QString &label);
    Field() : Field(LVAR, 9, QStringLiteral(""), QString()) { }

    QString getData() const { return data_; }
    bool isNull() const { return data_.isNull(); }
    void setStringData(const QString &text); // null leaves the field out of the message
    void setNonStringData(qint64 value);
    Field clone() const { return *this; }

    // The wire text. A cut never splits a character.
    QByteArray pack() const;
    // Whether the data fits whole, without a cut.
    bool fits() const;
    // Reads the field at byte `position` of a UTF-8 reply; returns the position after it.
    qsizetype parseFromString(const QByteArray &reply, qsizetype position);
    // Whether the last read found the whole field, not a reply that ended before or within it.
    bool whole() const { return whole_; }
    // Whether the last read began inside the reply and found fewer bytes than the field asks:
    // a reply cut inside this field, not one that ended before it.
    bool cut() const { return cut_; }

    int getFixLen() const { return length_; }
    Kind getType() const { return kind_; }
    QString getName() const { return label_; }

    // The most data bytes of a kind (the width for FIXLEN).
    int maxBytes() const;

private:
    Kind kind_;
    int length_;
    QString data_;
    QString label_;
    bool whole_ = true;
    bool cut_ = false;
};
