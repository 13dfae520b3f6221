#pragma once
// How long the user has lived: the months, days or hours from the typed birth date to today,
// and the check of the birth date as typed.

#include <QDate>
#include <QString>

namespace LivedCounts {

// The captions of Label9 for each count.
inline const QString MonthsUnit = QStringLiteral(" месяцев ");
inline const QString DaysUnit = QStringLiteral(" дней ");
inline const QString HoursUnit = QStringLiteral(" часов ");

// Shown, as a PlainMessage with ApplicationTitle, after a count when the birth date as typed
// fails birthDateLooksRight().
inline const QString BirthDateWarning =
    QStringLiteral("Не забывайте правильно вводить дату рождения!");

// The birth date to keep when the birth-date box loses the focus: the date that `typed` gives
// (Dates::dateFromText, a time of day dropped), else `stored` unchanged (Dates::DayZero before
// the first date).
QDate birthDateFromText(const QString &typed, QDate stored);

// The days from `birth` to `today` (today - birth); negative when birth lies after today.
qint64 days(QDate birth, QDate today);
// 12 x (year of today - year of birth) + (month of today - month of birth); the days of the
// month play no part.
qint64 months(QDate birth, QDate today);
// 24 x days(birth, today).
qint64 hours(QDate birth, QDate today);

// The text of a count for Text7: its decimal digits, "-" before a negative one, no blank.
QString countText(qint64 count);

// The check after each count, on the day, month and year as typed in `typed` (the numbers
// between its points, Dates::typedDateParts; missing ones are 0). It fails when the day is
// below 1 or above 31, the month below 1 or above 12, the day is 31 in month 2, 4, 6, 9 or 11,
// the year lies after the year of `today` or is below 1000. The 29th and 30th of February pass.
bool birthDateLooksRight(const QString &typed, QDate today);

} // namespace LivedCounts
