#pragma once
// The birth-date lists of the calendar window without widgets: the length of a month, reading a
// year typed into the year list, and reading the birth date that the three lists spell together.

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

// The days of month `month` (1 to 12) of `year` in the Gregorian calendar (28 to 31).
int MonthLength(int year, int month);

// A year as the user may write it in the year list: one to four digits with blanks around them
// allowed; one or two digits are read as the platform reads two-digit years (0 to 29 in this
// century, 30 to 99 in the last one). Nothing for any other text, and for years before 100.
std::optional<int> ReadYear(const QString &text);

// The text that the graph reads its birth date from: day "." month "." year.
QString JoinedBirthText(const QString &day, const QString &month, const QString &year);

// The date that a joined birth text names, when it names one that exists: a day number, then a
// month given as a number or by name in any letter case (the list's name, the genitive or the
// abbreviation of the locale), then a year as ReadYear takes it, separated by points. Nothing
// for a text that does not read as a real date (31 April, 29 February of a common year, a word).
std::optional<QDate> ReadBirthDate(const QString &joined, const QLocale &locale);
