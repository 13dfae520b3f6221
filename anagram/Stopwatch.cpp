/*
 * Adds one second per tick to three counters, carrying upwards, and picks the indicator's state
 * from the seconds left after the carries; displayText only reads the counters.
 */
#include "anagram/Stopwatch.h"

#include <algorithm>

Stopwatch::Tick Stopwatch::tick()
{
    if (atEnd())
        return Tick::Ended;
    StopSeconds += 1;
    if (StopSeconds == 60) {
        StopSeconds = 0;
        StopMinutes += 1;
    }
    // Comes after the seconds carry so one tick can ripple through: 00:59:59 becomes 00:60:00,
    // then 01:00:00.
    if (StopMinutes == 60) {
        StopMinutes = 0;
        StopHours += 1;
    }
    if (StopSeconds < 30)
        return Tick::ShowIndicator;
    if (StopSeconds > 30)
        return Tick::HideIndicator;
    return Tick::KeepIndicator;
}

void Stopwatch::setTime(int hours, int minutes, int seconds)
{
    StopHours = qint16(std::clamp<int>(hours, 0, MaxHours));
    StopMinutes = qint16(std::clamp(minutes, 0, 59));
    StopSeconds = qint16(std::clamp(seconds, 0, 59));
}

QString Stopwatch::displayText() const
{
    const auto field = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
    };
    return field(StopHours) + u':' + field(StopMinutes) + u':' + field(StopSeconds);
}
