#include "Field.h"

#include <array>

namespace {
// The longest prefix of at most `limit` bytes that ends on a character boundary.
QByteArray cutUtf8(const QByteArray &bytes, qsizetype limit)
{
    if (bytes.size() <= limit)
        return bytes;
    qsizetype end = limit;
    while (end > 0 && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    return bytes.left(end);
}

constexpr int kMax[7] = {0, 9, 99, 999, 9999, 99999, 999999};

// One-byte texts (flags, codes, single digits) are the commonest in replies:
// they are shared rather than made anew, which keeps a large reply small.
QString textOf(const char *bytes, qsizetype size)
{
    if (size == 1 && static_cast<unsigned char>(bytes[0]) < 0x80) {
        static const std::array<QString, 128> oneByte = [] {
            std::array<QString, 128> table;
            for (int c = 0; c < 128; ++c)
                table[size_t(c)] = QString(QChar(c));
            return table;
        }();
        return oneByte[static_cast<unsigned char>(bytes[0])];
    }
    // Short ASCII texts (codes, percentages, readings) recur through a reply:
    // the last one seen in each place of a small table is shared, so that a
    // reply of many zones makes a few strings rather than one a field.
    if (size >= 2 && size <= 8) {
        quint64 hash = quint64(size);
        bool ascii = true;
        for (qsizetype i = 0; i < size; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            ascii = ascii && b < 0x80;
            hash = (hash ^ b) * 0x100000001B3ull;
        }
        if (ascii) {
            thread_local std::array<QString, 1024> recent;
            QString &slot = recent[size_t((hash * 0x9E3779B97F4A7C15ull) >> 54)];
            const QLatin1StringView text(bytes, size);
            if (slot != text)
                slot = text;
            return slot;
        }
    }
    return QString::fromUtf8(bytes, size);
}
} // namespace

Field::Field(Kind kind, int length, const QString &data, const QString &label)
    : kind_(kind), length_(length), label_(label)
{
    setStringData(data);
}

void Field::setStringData(const QString &text) { data_ = text; }

void Field::setNonStringData(qint64 value) { setStringData(QString::number(value)); }

int Field::maxBytes() const { return kind_ == FIXLEN ? length_ : kMax[kind_]; }

// The bytes are made only when a field is checked or sent: a parsed reply keeps
// its text alone, which halves what a large reply holds.
bool Field::fits() const { return data_.toUtf8().size() <= maxBytes(); }

QByteArray Field::pack() const
{
    if (data_.isNull())
        return {};
    const QByteArray bytes = data_.toUtf8();
    if (kind_ == FIXLEN) {
        const QByteArray data = cutUtf8(bytes, length_);
        return QByteArray(length_ - data.size(), '0') + data;
    }
    const QByteArray data = cutUtf8(bytes, kMax[kind_]);
    return QByteArray::number(data.size()).rightJustified(kind_, '0') + data;
}

qsizetype Field::parseFromString(const QByteArray &reply, qsizetype position)
{
    const qsizetype end = reply.size();
    if (position < 0 || position >= end) {
        setStringData(QStringLiteral(""));
        whole_ = false;
        cut_ = false;
        return end;
    }
    if (kind_ == FIXLEN) {
        whole_ = end - position >= length_;
        cut_ = !whole_;
        const qsizetype take = std::min<qsizetype>(length_, end - position);
        setStringData(textOf(reply.constData() + position, take));
        return std::min(position + length_, end);
    }
    const qsizetype digitsEnd = std::min<qsizetype>(position + kind_, end);
    const QByteArrayView prefix = QByteArrayView(reply).sliced(position, digitsEnd - position).trimmed();
    qsizetype count = 0;
    for (char c : prefix) {
        if (c < '0' || c > '9')
            break;
        count = count * 10 + (c - '0');
    }
    const qsizetype start = digitsEnd;
    // A count never reaches past the bytes present.
    const qsizetype take = std::min(count, end - start);
    whole_ = digitsEnd - position == kind_ && take == count;
    cut_ = !whole_;
    setStringData(textOf(reply.constData() + start, take));
    return start + take;
}
