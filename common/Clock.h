#pragma once
// The one place that reads today's date and the time of day. Tests pin it.

#include <QDateTime>

namespace Clock {

QDateTime now();   // local date and time
QDate today();     // local date
QTime timeOfDay(); // local time of day

// Pins the clock at `moment` until unpin(); a pinned clock does not move.
void pin(const QDateTime &moment);
void unpin();

} // namespace Clock
