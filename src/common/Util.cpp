/*
 * Small text and address helpers that keep no state of their own; the address lookup walks the
 * list that Device::interfaces() returns.
 */
#include "Util.h"

#include "Device.h"

uint Util::getBytesLength(const QString &text) { return uint(text.toUtf8().size()); }

QString Util::replace(const QString &text, const QString &ch, const QString &replacement)
{
    if (ch.size() != 1)
        return text;
    QString out;
    out.reserve(text.size());
    // The text is read once and the output is not rescanned, so a replacement may contain `ch`
    // itself: "a-b" with "-" to "--" gives "a--b".
    for (QChar c : text) {
        if (c == ch.at(0))
            out += replacement;
        else
            out += c;
    }
    return out;
}

void Util::fullTheTextInput(QString &text)
{
    if (text.isEmpty())
        text = QStringLiteral("00");
    else if (text.size() == 1)
        text.prepend(QLatin1Char('0'));
}

std::optional<QString> Util::getIPAddress(int os)
{
    for (const auto &nif : Device::interfaces()) {
        bool keep = true;
        // Any `os` other than 0, 1 and 2 leaves `keep` true, so the first interface with an
        // address wins.
        if (os == 0 || os == 1)
            keep = nif.name == QLatin1String("WIFI");
        else if (os == 2)
            keep = nif.active
                && (nif.name == QLatin1String("{6334D707-DE0B-4457-92F2-C5BBDCD9892E}")
                    || nif.name == QLatin1String("{F577FE45-9753-4A04-895B-12E7726AD694}"));
        if (keep && !nif.addresses.isEmpty())
            return nif.addresses.first();
    }
    return std::nullopt;
}
