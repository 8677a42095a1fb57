#include "NumberText.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
const QRegularExpression &decimal()
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*")));
    return re;
}

QString tidy(bool negative, QString whole, QString fraction)
{
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString out = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
    if (negative && out != QLatin1String("0"))
        out.prepend(QLatin1Char('-'));
    return out;
}

// Earlier clients stored binary products such as 229.99999999999997 for a typed
// 2.3. A fraction carrying more significant digits than a double holds exactly is
// such a product: it is rounded to 15 significant digits, which gives back what
// was typed. Whole numbers and shorter fractions stay exact.
void roundProduct(QString &whole, QString &fraction)
{
    constexpr int kDigits = 15;
    QString digits = whole + fraction;
    const qsizetype first = [&] {
        for (qsizetype i = 0; i < digits.size(); ++i)
            if (digits[i] != QLatin1Char('0'))
                return i;
        return digits.size();
    }();
    qsizetype end = digits.size();
    while (end > first && digits[end - 1] == QLatin1Char('0'))
        --end;
    if (fraction.isEmpty() || end - first <= kDigits)
        return;
    const qsizetype cut = first + kDigits;
    bool up = digits[cut].unicode() >= '5';
    for (qsizetype i = cut; i < digits.size(); ++i)
        digits[i] = QLatin1Char('0');
    for (qsizetype i = cut - 1; up && i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
            continue;
        }
        digits[i] = QChar(digits[i].unicode() + 1);
        up = false;
    }
    if (up)
        digits.prepend(QLatin1Char('1'));
    whole = digits.left(digits.size() - fraction.size());
    fraction = digits.right(fraction.size());
}
} // namespace

QString NumberText::divide(const QString &text, int places)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("0");
    const auto m = decimal().match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return text;
    QString whole = m.captured(2);
    QString fraction = m.captured(3);
    roundProduct(whole, fraction);
    QString digits = whole + fraction;
    int point = int(whole.size()) - places;
    if (point < 0) {
        digits.prepend(QString(-point, QLatin1Char('0')));
        point = 0;
    }
    return tidy(m.captured(1) == QLatin1String("-"), digits.left(point), digits.mid(point));
}

std::optional<QString> NumberText::multiply(const QString &text, int places)
{
    const auto m = decimal().match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    QString fraction = m.captured(3);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (fraction.size() > places)
        return std::nullopt;
    fraction += QString(places - fraction.size(), QLatin1Char('0'));
    return tidy(m.captured(1) == QLatin1String("-"), m.captured(2) + fraction, {});
}

std::optional<QString> NumberText::shift(const QString &text, int places)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("0");
    const auto m = decimal().match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    QString fraction = m.captured(3);
    if (fraction.size() < places)
        fraction += QString(places - fraction.size(), QLatin1Char('0'));
    return tidy(
        m.captured(1) == QLatin1String("-"), m.captured(2) + fraction.left(places), fraction.mid(places));
}

std::optional<QString> NumberText::whole(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("0");
    const auto m = decimal().match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    return tidy(m.captured(1) == QLatin1String("-"), m.captured(2), {});
}

bool NumberText::isNumber(const QString &text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto m = decimal().match(text);
    return m.hasMatch() && !(m.captured(2).isEmpty() && m.captured(3).isEmpty());
}

qint64 NumberText::integer(const QString &text, qint64 low, qint64 high, qint64 otherwise)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok, 10);
    return ok && n >= low && n <= high ? n : otherwise;
}

qint64 NumberText::cutInteger(const QString &text, qint64 low, qint64 high, qint64 otherwise)
{
    const auto digits = whole(text);
    return digits ? integer(*digits, low, high, otherwise) : otherwise;
}

QString NumberText::scale(const QString &text, int factor)
{
    const auto m = decimal().match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return QStringLiteral("0");
    QString whole = m.captured(2);
    QString fraction = m.captured(3);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // Beyond 15 digits a typed number is no quantity of this system.
    if (whole.size() + fraction.size() > 15)
        return QStringLiteral("0");
    qint64 divisor = 1;
    for (qsizetype i = 0; i < fraction.size(); ++i)
        divisor *= 10;
    const qint64 digits = (whole + fraction).toLongLong();
    const qint64 result = digits * factor / divisor;
    if (result == 0)
        return QStringLiteral("0");
    return (m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString()) + QString::number(result);
}

namespace {
// A decimal text as its digits and the number of places among them; none beyond 15 digits.
struct Digits {
    bool negative = false;
    qint64 digits = 0;
    int places = 0;
};
std::optional<Digits> digitsOf(const QString &text, bool roundStored)
{
    if (text.trimmed().isEmpty())
        return Digits{};
    const auto m = decimal().match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    QString whole = m.captured(2);
    QString fraction = m.captured(3);
    if (roundStored)
        roundProduct(whole, fraction);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.size() + fraction.size() > 15)
        return std::nullopt;
    return Digits{m.captured(1) == QLatin1String("-"), (whole + fraction).toLongLong(), int(fraction.size())};
}

QString textOf(bool negative, qint64 digits, int places)
{
    QString all = QString::number(digits).rightJustified(places + 1, QLatin1Char('0'));
    return tidy(negative, all.left(all.size() - places), all.right(places));
}
} // namespace

std::optional<QString> NumberText::product(const QString &text, int factor)
{
    const auto d = digitsOf(text, false);
    if (!d)
        return std::nullopt;
    return textOf(d->negative, d->digits * factor, d->places);
}

QString NumberText::quotient(const QString &text, int divisor)
{
    const auto d = digitsOf(text, true);
    if (!d || divisor == 0)
        return text.trimmed().isEmpty() ? QStringLiteral("0") : text;
    // digits / 10^places / divisor ends once a few more places make it whole.
    qint64 scaled = d->digits;
    for (int more = 0; more <= 3 && d->places + more <= 15 && scaled <= qint64(1e17); ++more, scaled *= 10)
        if (scaled % divisor == 0)
            return textOf(d->negative, scaled / divisor, d->places + more);
    const double v = textOf(d->negative, d->digits, d->places).toDouble() / divisor;
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}
