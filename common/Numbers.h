#pragma once
// Numbers read from and written into texts the way the windows need them: the number at the
// start of a typed text, rounding with a half to the even neighbour, and the number-to-text
// conversions in the user's locale.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Numbers {

// The number at the start of `text`. Blanks (every Unicode space, tab and line break) are
// skipped wherever they stand; then come an optional + or - and ASCII digits with at most one
// point as the decimal separator, read up to the first character that cannot continue them (a
// comma, a letter, a second point, a second sign). No exponent and no other bases. A text without
// a number at its start gives 0 (never -0). Correctly rounded to the nearest double; a whole part
// too large for a double gives plus or minus infinity. Linear in the length of the text.
double numberAtStart(const QString &text);

// The whole number nearest to `value`, a half going to the even neighbour (2.5 gives 2, 3.5
// gives 4, -2.5 gives -2); 0 for -0.5 to 0.5. NaN and infinities give NaN.
double roundHalfEven(double value);

// roundHalfEven(value) as a 16-bit or 32-bit signed whole number, or nothing when it lies
// outside the range of that width (32767.5 and -32768.6 are outside 16 bits) or is NaN.
std::optional<qint16> roundToInt16(double value);
std::optional<qint32> roundToInt32(double value);

// The general conversion: plain decimal digits rounded to 15 significant digits, without
// trailing zeros of the fraction, with the decimal separator of QLocale(), a zero before it when
// there is no whole part, "-" before a negative number, and never a blank, a group separator or
// an exponent (7, 0, 8,5, -0,3, 0,3 for 0.1 + 0.2). -0 gives 0. NaN and infinities give the
// empty text.
QString numberText(double value);

// numberText(value) with a sign place: a blank before a number that is not negative (" 100",
// " 0"), the minus sign before a negative one ("-5").
QString numberTextWithSignPlace(double value);

} // namespace Numbers
