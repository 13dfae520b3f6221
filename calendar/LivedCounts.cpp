/*
 * Counts the months, days or hours between two dates from the calendar alone, and checks a typed
 * date part by part, before any QDate is built from it.
 */
#include "calendar/LivedCounts.h"

#include "common/Dates.h"

namespace LivedCounts {

QDate birthDateFromText(const QString &typed, QDate stored)
{
    return Dates::dateFromText(typed).value_or(stored);
}

qint64 days(QDate birth, QDate today)
{
    return birth.daysTo(today);
}

qint64 months(QDate birth, QDate today)
{
    // Crossing into a new month counts as one: 31 January to 1 February gives 1, 1 to 31 January
    // gives 0.
    return 12 * qint64(today.year() - birth.year()) + (today.month() - birth.month());
}

qint64 hours(QDate birth, QDate today)
{
    return 24 * days(birth, today);
}

QString countText(qint64 count)
{
    return QString::number(count);
}

bool birthDateLooksRight(const QString &typed, QDate today)
{
    const Dates::DateParts parts = Dates::typedDateParts(typed);
    const bool shortMonth = parts.month == 2 || parts.month == 4 || parts.month == 6 ||
                            parts.month == 9 || parts.month == 11;
    return parts.day >= 1 && parts.day <= 31 && parts.month >= 1 && parts.month <= 12 &&
           !(parts.day == 31 && shortMonth) && parts.year <= today.year() && parts.year >= 1000;
}

} // namespace LivedCounts
