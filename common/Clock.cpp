/*
 * An invalid QDateTime means unpinned, so now() falls through to the system clock, and today() and
 * timeOfDay() follow it.
 */
#include "common/Clock.h"

namespace {
QDateTime pinnedMoment;
}

namespace Clock {

QDateTime now()
{
    return pinnedMoment.isValid() ? pinnedMoment : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

QTime timeOfDay()
{
    return now().time();
}

void pin(const QDateTime &moment)
{
    pinnedMoment = moment;
}

void unpin()
{
    pinnedMoment = QDateTime();
}

} // namespace Clock
