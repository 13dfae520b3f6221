/*
 * Writes today's date into four labels of the caller, which must all be set; a change of day shows
 * only after another call.
 */
#include "common/TodayPanel.h"

#include "common/Clock.h"

#include <QLabel>
#include <QLocale>

void FillTodayPanel(const TodayPanel &panel)
{
    const QDate today = Clock::today();
    const QLocale locale;
    panel.day->setText(QString::number(today.day()));
    panel.month->setText(locale.standaloneMonthName(today.month(), QLocale::LongFormat));
    panel.year->setText(QString::number(today.year()));
    panel.weekday->setText(locale.standaloneDayName(today.dayOfWeek(), QLocale::LongFormat));
}
