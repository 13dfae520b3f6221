#pragma once
// Dates read from and written into texts in the user's short date format (QLocale(); Russian:
// day, month and year between points), and the program's day zero.

#include <QDate>
#include <QString>

#include <optional>

namespace Dates {

// What a date holds until something sets it: 30 December 1899.
inline const QDate DayZero = QDate(1899, 12, 30);

// The first and last dates that the program reads from a text.
inline const QDate FirstDate = QDate(100, 1, 1);
inline const QDate LastDate = QDate(9999, 12, 31);

// A day, a month and a year as typed, not yet checked against the calendar.
struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;
    friend bool operator==(const DateParts &, const DateParts &) = default;
};

// The day, month and year as typed in `text`: the fields between the separators of the user's
// short date format, taken in that format's order (Russian: day.month.year). Each is the whole
// number of ASCII digits at the start of its field, blanks before it skipped; a field that is
// missing or does not begin with a digit reads as 0, and a number above 99999 reads as 99999.
// Whatever follows a number in its field (a time of day, letters) is ignored.
DateParts typedDateParts(const QString &text);

// The date that `text` gives in the user's short date format: three fields of ASCII digits
// between that format's separators (blanks allowed around each field; Russian "15.05.1990",
// "1.1.2000", "15.05. 1990"), optionally followed, after a blank, by a time of day H:mm or
// H:mm:ss, which is dropped. The year is taken as typed, without a century window. Nothing when
// the text has another form, when the fields give no day of the calendar (31.02.1990) or when
// the date lies outside FirstDate to LastDate.
std::optional<QDate> dateFromText(const QString &text);

// `date` in the user's short date format with a four-digit year (Russian "01.03.2016").
QString shortDateText(QDate date);

} // namespace Dates
