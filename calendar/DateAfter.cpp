/*
 * Rounds a typed number to whole days, adds it to the given date and words the outcome.
 */
#include "calendar/DateAfter.h"

#include "common/Dates.h"
#include "common/Numbers.h"

namespace DateAfter {

QString caption(qint16 daysAhead, QDate newDate)
{
    return QStringLiteral(" Через ") + Numbers::numberTextWithSignPlace(daysAhead) +
           QStringLiteral(" дней будет ") + Dates::shortDateText(newDate);
}

std::optional<Result> compute(const QString &typedDays, QDate today)
{
    const std::optional<qint16> n = Numbers::roundToInt16(Numbers::numberAtStart(typedDays));
    if (!n)
        return std::nullopt;
    // A negative number counts back: from 01.03.2016, -1 gives 29.02.2016.
    const QDate newDate = today.addDays(*n);
    return Result{*n, newDate, caption(*n, newDate)};
}

} // namespace DateAfter
