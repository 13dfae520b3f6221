#pragma once
// The counting of the anagram window's stopwatch, without widgets or clocks: the counters of
// hours, minutes and seconds, one second added per tick with its carries, the running
// indicator's rule, and the display text. The window (frmAnam) owns the timer that ticks it.

#include <QString>
#include <QtGlobal>

#include <limits>

class Stopwatch
{
public:
    // The hours are a 16-bit signed counter, never wrapped: the count ends at 32767:59:59.
    static constexpr qint16 MaxHours = std::numeric_limits<qint16>::max();

    // What a tick asks of the indicator, or that the count has reached its end.
    enum class Tick {
        ShowIndicator, // seconds field 00 to 29
        HideIndicator, // seconds field 31 to 59
        KeepIndicator, // seconds field 30: as it was
        Ended,         // already at 32767:59:59; nothing was counted
    };

    // One second more, minutes and hours carried; at 32767:59:59 nothing changes.
    Tick tick();

    void reset() { setTime(0, 0, 0); }
    // Sets the counters; values outside their ranges are brought to the nearest one.
    void setTime(int hours, int minutes, int seconds);

    bool atEnd() const { return StopHours == MaxHours && StopMinutes == 59 && StopSeconds == 59; }
    int hours() const { return StopHours; }
    int minutes() const { return StopMinutes; }
    int seconds() const { return StopSeconds; }

    // "hh:mm:ss", each counter with at least two digits (100:00:00 after 99 hours).
    QString displayText() const;

private:
    qint16 StopHours = 0;   // 0 to MaxHours
    qint16 StopMinutes = 0; // 0 to 59
    qint16 StopSeconds = 0; // 0 to 59
};
