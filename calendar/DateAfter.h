#pragma once
// The date that lies a typed number of days after today.

#include <QDate>
#include <QString>

#include <optional>

namespace DateAfter {

// Shown, as a PlainMessage with ApplicationTitle, when the typed number of days rounds outside
// -32768 to 32767; the window then keeps lblNewDate as it was.
inline const QString OutOfRangeMessage = QStringLiteral("Введите число дней от -32768 до 32767!");

struct Result {
    qint16 daysAhead = 0; // N, for DaysAhead
    QDate newDate;        // today + N days, for NewDate
    QString caption;      // the caption of lblNewDate: caption(daysAhead, newDate)
};

// " Через " + N with its sign place + " дней будет " + the date in the user's short form with a
// four-digit year: " Через  100 дней будет 09.06.2016", " Через -1 дней будет 29.02.2016".
QString caption(qint16 daysAhead, QDate newDate);

// The press of "Узнать дату": N is the number at the start of `typedDays` (blanks skipped, a
// point as the decimal separator, a comma ends it, 0 when there is none) rounded with a half to
// the even neighbour; nothing when N lies outside -32768 to 32767 (OutOfRangeMessage).
std::optional<Result> compute(const QString &typedDays, QDate today);

} // namespace DateAfter
