#pragma once
#include <QString>
#include <optional>

// Number texts as the controller sends them: integers in tenths or hundredths,
// "65535" for a failed sensor. Scaling works on the decimal digits, so it is exact.
namespace NumberText {
inline const QString kFault = QStringLiteral("65535");
inline bool isFault(const QString &text) { return text == kFault; }

// text / 10^places in its shortest decimal form; "" reads as 0; a text that is
// not a decimal number is returned as it came. A fraction of more than 15
// significant digits, a binary product that earlier clients stored
// (229.99999999999997 for 2.3), is first rounded to 15 of them.
QString divide(const QString &text, int places);
// text * 10^places for a decimal text, or none when it is no number or has more places.
std::optional<QString> multiply(const QString &text, int places);
// text * 10^places for a decimal text, keeping any places left over ("12.34", 1 gives
// "123.4"); none when it is no number. "" reads as 0.
std::optional<QString> shift(const QString &text, int places);
// The whole-number part of a decimal text, cut toward zero; none when it is no number.
std::optional<QString> whole(const QString &text);
// Whether a text reads as a decimal number; "" counts as 0.
bool isNumber(const QString &text);
// A count or code from a peer: a plain decimal integer (blanks around it
// allowed) within [low, high], else `otherwise`. Never read through a float,
// whose conversion to an integer is undefined beyond the integer's range.
qint64 integer(const QString &text, qint64 low, qint64 high, qint64 otherwise = 0);
// The same for a decimal text whose fraction is cut off ("12.7" gives 12); a
// text that is no number, or beyond [low, high], gives `otherwise`.
qint64 cutInteger(const QString &text, qint64 low, qint64 high, qint64 otherwise = 0);
} // namespace NumberText

namespace NumberText {
// A typed decimal text times `factor` (10, 60, 100, 1000 ...), computed on the
// digits so that 0.29 * 100 is 29, then cut toward zero to a whole number.
// "" and a text that is no number give "0".
QString scale(const QString &text, int factor);
// The same product kept exact and uncut: 0.27 * 60 is "16.2". "" gives "0";
// none when the text is no number or has more than 15 digits.
std::optional<QString> product(const QString &text, int factor);
// A stored decimal text over `divisor` (60 ...): a binary product that earlier
// clients stored is first rounded as `divide` rounds it; a quotient that ends
// within 15 digits is written exactly (16.2 / 60 is "0.27"), any other in the
// shortest text of its double (100 / 60 is "1.6666666666666667"). "" reads as
// 0; a text that is no number is returned as it came.
QString quotient(const QString &text, int divisor);
} // namespace NumberText
