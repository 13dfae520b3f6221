/*
 * Turns the texts of three lists into a checked date and works out year and month numbers along
 * the way. ReadBirthDate cuts the joined text at its outer points, passes the pieces to
 * readDigits, readMonth and ReadYear, and leaves the last check to QDate. A piece that does not
 * read comes back as an empty optional, and no state is kept between calls.
 */
#include "calendar/BirthDateLists.h"

#include <QStringList>

namespace {

// A whole number written in 1 to `maxDigits` decimal digits, nothing else.
std::optional<int> readDigits(const QString &text, int maxDigits)
{
    // The length limit also rules out overflow below: callers pass 2 or 4, so the value stays
    // within 9999.
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<int> readMonth(const QString &text, const QLocale &locale)
{
    // One or two digits are settled here, so "13" fails at once and is not tried as a name.
    if (const auto number = readDigits(text, 2))
        return *number >= 1 && *number <= 12 ? number : std::nullopt;
    const auto same = [&text](QString name) {
        // ReadBirthDate has cut the closing point off the typed text, so the locale's abbreviation
        // must lose its own to match.
        if (name.endsWith(u'.'))
            name.chop(1);
        return !name.isEmpty() && text.compare(name, Qt::CaseInsensitive) == 0;
    };
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            if (same(locale.standaloneMonthName(month, format)) ||
                same(locale.monthName(month, format)))
                return month;
        }
    }
    return std::nullopt;
}

} // namespace

int MonthLength(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

std::optional<int> ReadYear(const QString &text)
{
    const QString digits = text.trimmed();
    const auto year = readDigits(digits, 4);
    if (!year)
        return std::nullopt;
    // The number of digits decides, not the value: "29" gives 2029 and "30" gives 1930, but "0029"
    // goes on and is refused.
    if (digits.size() <= 2)
        return *year < 30 ? 2000 + *year : 1900 + *year;
    if (*year < 100)
        return std::nullopt;
    return year;
}

QString JoinedBirthText(const QString &day, const QString &month, const QString &year)
{
    return day + u'.' + month + u'.' + year;
}

std::optional<QDate> ReadBirthDate(const QString &joined, const QLocale &locale)
{
    // The day stands before the first point and the year after the last; the month is all
    // between, so an abbreviation written with its own point ("февр.") reads too.
    const qsizetype first = joined.indexOf(u'.');
    const qsizetype last = joined.lastIndexOf(u'.');
    // A single point makes both positions equal, which leaves no room for a month.
    if (first < 0 || last <= first)
        return std::nullopt;
    QString monthText = joined.mid(first + 1, last - first - 1).trimmed();
    if (monthText.endsWith(u'.'))
        monthText.chop(1);
    const auto day = readDigits(joined.left(first).trimmed(), 2);
    const auto month = readMonth(monthText.trimmed(), locale);
    const auto year = ReadYear(joined.mid(last + 1));
    if (!day || !month || !year)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}
