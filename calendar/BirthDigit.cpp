/*
 * Joins three texts into one number and folds it down to a digit, with compute passing on the
 * empty result when reduce refuses.
 */
#include "calendar/BirthDigit.h"

#include "common/Numbers.h"

namespace BirthDigit {

double joinedNumber(const QString &day, const QString &month, const QString &year)
{
    return Numbers::numberAtStart(day + month + year);
}

std::optional<double> reduce(double value)
{
    const std::optional<qint32> first = Numbers::roundToInt32(value);
    if (!first || *first < 0)
        return std::nullopt;
    // The comparison is made on the value before rounding: 9.4 becomes 9, 8.5 stays 8.5.
    while (value > 9) {
        // Needs no check, since the first rounding passed and the folding never raises the value.
        const qint32 n = *Numbers::roundToInt32(value);
        // For example, 1990 becomes 199, then 28, 10 and 1.
        value = n % 10 + n / 10;
    }
    return value;
}

std::optional<Result> compute(const QString &day, const QString &month, const QString &year)
{
    const std::optional<double> digit = reduce(joinedNumber(day, month, year));
    if (!digit)
        return std::nullopt;
    return Result{*digit, Numbers::numberText(*digit)};
}

} // namespace BirthDigit
