/*
 * Computes a biorhythm's curve points, present values and texts, with no state but a constant
 * table of cycles. The curve starts from a whole day count plus an offset, the present value from
 * a day count with the time of day as its fraction.
 */
#include "calendar/Biorhythm.h"

#include <cmath>

// The periods are the classic biorhythm periods of 23, 28 and 33 days, and 38 days for the
// intuitive cycle, as the window's annotation names them.
const std::array<BiorhythmCycle, 4> BiorhythmCycles = {{
    {"Физический", 23.0, 0x000000FF, 0x000000FF, 100.0},
    {"Эмоциональный", 28.0, 0x0000FF00, 0x0000CD00, 90.0},
    {"Интеллектуальный", 33.0, 0x00FF0000, 0x00FF0000, 80.0},
    {"Интуитивный", 38.0, 0x00000000, 0x00000000, 70.0},
}};

int DayCount(QDate birthDate, QDate today)
{
    // Negative when birthDate lies after today.
    return int(birthDate.daysTo(today));
}

double CycleCurveY(int dayCount, double x, double period)
{
    return 50 * std::sin(((dayCount + x) * TwoPi) / period);
}

double PresentDayCount(int dayCount, int hour, int minute, int second)
{
    return ((dayCount + hour / 24.0) + minute / 1440.0) + second / 86400.0;
}

double CycleValueNow(double presentDayCount, double period)
{
    return std::sin((presentDayCount * TwoPi) / period);
}

int GraphDayLabel(QDate today, int x)
{
    // 31 March with x = 1 gives 32 - 31 = 1; 1 March with x = -1 gives 0, plus February's length,
    // 28 or 29.
    const int day = today.day() + x;
    const int monthLength = today.daysInMonth();
    if (day > monthLength)
        return day - monthLength;
    if (day <= 0)
        return day + today.addMonths(-1).daysInMonth();
    return day;
}

QString DayLabelText(int label)
{
    return (label < 0 ? u"-"_qs : u" "_qs) + QString::number(std::abs(label)) + u' ';
}

QString CycleValueText(double value, const QLocale &locale)
{
    // Rounded before the sign is chosen, so -0.0000004 gives 0 millionths and no minus; -0.5 gives
    // 500000 and, with a decimal point, the text "-0.500 000".
    const long long millionths = std::llround(std::fabs(value) * 1e6);
    const auto group = [](long long three) {
        return QString::number(three).rightJustified(3, u'0');
    };
    QString text = millionths != 0 && value < 0 ? u"-"_qs : QString();
    text += QString::number(millionths / 1000000) + locale.decimalPoint();
    text += group(millionths / 1000 % 1000) + u' ' + group(millionths % 1000);
    return text;
}

QString GraphTitle(QDate today, const QLocale &locale)
{
    const QString month = locale.standaloneMonthName(today.month(), QLocale::LongFormat);
    return u"Биоритмы на "_qs + locale.toLower(month) + u"   "_qs + QString::number(today.year()) +
           u"   года "_qs;
}
