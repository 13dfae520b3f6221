#pragma once
// The birth digit: the day, month and year texts joined, read as one number and reduced to a
// single digit by adding its last digit to the number formed by its other digits.

#include <QString>

#include <optional>

namespace BirthDigit {

// Shown, as a PlainMessage with ApplicationTitle, when the number read from the three texts
// cannot be reduced (see reduce()); the window then keeps its digit and BirthNumber as they were.
inline const QString OutOfRangeMessage =
    QStringLiteral("Такую дату нельзя свести к одной цифре. Проверьте день, месяц и год рождения!");

struct Result {
    double birthNumber = 0; // the final value of BirthNumber
    QString text;           // the text for Text11: numberText(birthNumber)
};

// The number that the joined texts give: Numbers::numberAtStart(day + month + year).
double joinedNumber(const QString &day, const QString &month, const QString &year);

// `value` reduced: while it is above 9, rounded to a 32-bit whole number n (a half to the even
// neighbour) and replaced by n mod 10 + n div 10; a value of 9 or less stays as it is (8.5).
// Nothing when `value` rounds outside 0 to 2,147,483,647 (below -0.5, or 2,147,483,647.5 and
// above).
std::optional<double> reduce(double value);

// The press of "Цифра Вашего рождения": reduce(joinedNumber(day, month, year)) and its text in
// the user's locale ("9", "0", "8,5"); nothing when it cannot be reduced (OutOfRangeMessage).
std::optional<Result> compute(const QString &day, const QString &month, const QString &year);

} // namespace BirthDigit
