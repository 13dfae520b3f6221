/*
 * Turns typed text into doubles, doubles into whole numbers and doubles into text. Failures show
 * in the result itself: a text without a number reads as 0, a rounding that does not fit gives no
 * value, and a non-finite number prints as empty text. Reading accepts just the point as separator
 * while writing uses the locale's, so the two are not inverses: where numberText writes "8,5",
 * numberAtStart reads back 8.
 */
#include "common/Numbers.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace Numbers {

double numberAtStart(const QString &text)
{
    // The number as read, without its blanks and sign; the leading 0 makes "", ".", ".5" and
    // "5." whole forms for std::from_chars, which is correctly rounded and linear in the length.
    std::string number = "0";
    bool negative = false;
    bool signSeen = false;
    bool digitSeen = false;
    bool pointSeen = false;
    // std::from_chars reports too large and too small with the same error and leaves the value
    // unset. A non-zero digit before the point tells them apart, since such a number is at least 1
    // and cannot be too small.
    bool wholeDigitAboveZero = false;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        const char16_t u = c.unicode();
        // A sign counts only before the first digit or point, so "- 5" gives -5 while "12-3" stops
        // at the second sign and gives 12.
        if ((u == u'+' || u == u'-') && !signSeen && !digitSeen && !pointSeen) {
            signSeen = true;
            negative = u == u'-';
        } else if (u >= u'0' && u <= u'9') {
            digitSeen = true;
            wholeDigitAboveZero = wholeDigitAboveZero || (!pointSeen && u != u'0');
            number += static_cast<char>(u);
        } else if (u == u'.' && !pointSeen) {
            pointSeen = true;
            number += '.';
        } else {
            break;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    Q_UNUSED(end)
    if (error == std::errc::result_out_of_range)
        value = wholeDigitAboveZero ? std::numeric_limits<double>::infinity() : 0.0;
    if (value == 0)
        return 0.0;
    return negative ? -value : value;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return std::numeric_limits<double>::quiet_NaN();
    const double below = std::floor(value);
    const double fraction = value - below; // exact for every double
    double nearest = below;
    // For -2.5, below is -3 and the fraction 0.5; fmod gives -1, so the odd floor moves up to -2.
    // The test is against 0 because the remainder of a negative odd number is -1, not 1.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        nearest = below + 1;
    // floor keeps the sign of -0.0; this turns it into plain 0.
    return nearest == 0 ? 0.0 : nearest;
}

namespace {

// The range is checked before the cast because converting an out-of-range double to an integer is
// undefined. The comparison relies on both limits being exact as doubles, which holds for 16 and
// 32 bits but not for the 64-bit maximum.
template <class Whole> std::optional<Whole> roundTo(double value)
{
    const double nearest = roundHalfEven(value);
    if (std::isnan(nearest) || nearest < std::numeric_limits<Whole>::min() ||
        nearest > std::numeric_limits<Whole>::max())
        return std::nullopt;
    return static_cast<Whole>(nearest);
}

} // namespace

std::optional<qint16> roundToInt16(double value)
{
    return roundTo<qint16>(value);
}

std::optional<qint32> roundToInt32(double value)
{
    return roundTo<qint32>(value);
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
    // Scientific form with 15 significant digits ("-8.50000000000000e+00"), locale-free, then
    // laid out as plain decimals.
    char buffer[40];
    // The longest result, such as "-1.00000000000000e-308", has 22 characters, so the buffer
    // cannot run out and the error needs no check.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    Q_UNUSED(error)
    const std::string scientific(buffer, end);
    const bool negative = scientific.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t exponentMark = scientific.find('e');
    std::string digits;
    for (std::size_t i = mantissaStart; i < exponentMark; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    const int exponent = std::stoi(scientific.substr(exponentMark + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string whole;
    std::string fraction;
    // The exponent places the separator among the digits: 100 has digits "1" and exponent 2, so
    // two zeros are added; 8.5 has "85" and 0, split after the 8; 0.03 has "3" and -2, so one zero
    // goes before the 3 in the fraction.
    if (exponent >= 0) {
        const std::size_t wholeLength = std::size_t(exponent) + 1;
        if (digits.size() <= wholeLength) {
            whole = digits + std::string(wholeLength - digits.size(), '0');
        } else {
            whole = digits.substr(0, wholeLength);
            fraction = digits.substr(wholeLength);
        }
    } else {
        whole = "0";
        fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    QString result = negative ? QStringLiteral("-") : QString();
    result += QString::fromLatin1(whole.data(), qsizetype(whole.size()));
    if (!fraction.empty())
        result += QLocale().decimalPoint() +
                  QString::fromLatin1(fraction.data(), qsizetype(fraction.size()));
    return result;
}

QString numberTextWithSignPlace(double value)
{
    const QString text = numberText(value);
    // Empty text from a non-finite value stays empty instead of becoming a lone blank.
    if (text.isEmpty() || text.startsWith(u'-'))
        return text;
    return u' ' + text;
}

} // namespace Numbers
