#pragma once
// The computations of the biorhythm graph of the calendar window, without widgets: the four
// cycles, the height of a curve, the present value of a cycle, the day count of the present
// moment, the day labels of the grid, and the texts the graph prints.

#include <QDate>
#include <QLocale>
#include <QString>

#include <array>

// 2π as the graph has always written it (seven units in the last place below the true 2π).
inline constexpr double TwoPi = 6.28318530717958;

// One biorhythm cycle: its period, the colour of its curve and of its printed present value
// (&H00BBGGRR& values), and the height at which that value is printed.
struct BiorhythmCycle {
    const char *name; // the word of the legend box: Физический, Эмоциональный, ...
    double period; // days
    quint32 curveColor;
    quint32 valueColor;
    double valueRow; // y of the graph's scale; the value lands in its box Label1(index)
};

// Physical, emotional, intellectual and intuitive, in this order (the order of the printed
// values from the top row down, and of the value boxes Label1(0) to Label1(3)).
extern const std::array<BiorhythmCycle, 4> BiorhythmCycles;

// Indices into BiorhythmCycles in the order the curves are drawn: intuitive first.
inline constexpr std::array<int, 4> CurveDrawingOrder = {3, 0, 1, 2};

// Whole days from the birth date to today; negative for a birth date after today.
int DayCount(QDate birthDate, QDate today);

// The height of a curve at day offset x from today: 50 × sin(((D + x) × TwoPi) / P).
double CycleCurveY(int dayCount, double x, double period);

// The day count of the present moment: D + h / 24 + m / 1440 + s / 86400.
double PresentDayCount(int dayCount, int hour, int minute, int second);

// The present value of a cycle, from −1 to 1: sin((t × TwoPi) / P).
double CycleValueNow(double presentDayCount, double period);

// The day of the month that the grid line x (−16 to 16) stands for: the day x days after
// today, worked out from today's day of the month and the lengths of this and the last month.
int GraphDayLabel(QDate today, int x);

// A day label as the graph prints it: a blank in the place of the sign, the digits, a blank.
QString DayLabelText(int label);

// A present value by the pattern "0.000 000": a minus sign when negative, one digit, the
// locale's decimal separator, three decimals, a blank, three decimals (rounded to six).
QString CycleValueText(double value, const QLocale &locale);

// The window's caption after a graph: "Биоритмы на <month in lower case>   <year>   года ".
QString GraphTitle(QDate today, const QLocale &locale);
